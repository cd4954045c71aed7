// TfrmRel_Resumo_Mensal_Hora: a month of the current unit's encounter sheets, one
// line per day with the sheets opened in each hour and the day's total, and the
// totals per weekday with the number of days of each that had attendances.
#pragma once

#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Resumo_Mensal_Hora final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Resumo_Mensal_Hora(TComponent* owner);
  ~TfrmRel_Resumo_Mensal_Hora() override;

  TEdit edProfissional{this, "edProfissional"};
  TButton btnPesquisa_Profissional{this, "btnPesquisa_Profissional"};
  TEdit deProfissional{this, "deProfissional"};
  TEdit edEspec{this, "edEspec"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade"};
  TEdit deNome{this, "deNome"};
  TEdit edAno{this, "edAno"};
  TLabel lbMes{this, "lbMes", "Mês"};
  TComboBox cbMes{this, "cbMes"};
  TClientDataSet cdsRelSemana{this, "cdsRelSemana"};
  TReport ppResMensal{this, "ppResMensal"};

  void btnImprimirClick() override;
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;

 protected:
  std::span<const TModeloRel> Modelos() const override;
  void AoMostrar() override;
  // The days and the weekdays for the manager.
  std::vector<TClientDataSet*> DadosLayout() override { return {&cdsRel, &cdsRelSemana}; }

 private:
  // The unit, the month and the typed professional and specialty, bound.
  bool Condicoes(TCondicoesRel& c);
  void CompletaMes();
  void DiasPorSemana();

  int ano_ = 0, mes_ = 0;
  report::DataSetPipeline ppRelSemana_{"RelSemana", cdsRelSemana};
};

TfrmRel_Resumo_Mensal_Hora& frmRel_Resumo_Mensal_Hora();

}  // namespace vel
