// TfrmRel_Procedimentos_Geral: the procedures the current unit performed in a period,
// counted over the sheets' procedures, other attendances and production, with their
// unit and total values in the SUS or the private table, as one list or by health plan.
#pragma once

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Procedimentos_Geral final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Procedimentos_Geral(TComponent* owner);
  ~TfrmRel_Procedimentos_Geral() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TEdit edProced{this, "edProced"};
  TButton btnPesquisa_Procedimento{this, "btnPesquisa_Procedimento"};
  TEdit deProced{this, "deProced"};
  TEdit edConvenio{this, "edConvenio"};
  TButton btnPesquisa_Convenio{this, "btnPesquisa_Convenio"};
  TEdit deConvenio{this, "deConvenio"};
  TCheckBox cxAgrupado{this, "cxAgrupado", "Agrupar Procedimentos por Convênio"};
  TLabel lbValor{this, "lbValor", "Mostrar no Relatório"};
  TComboBox cbValor{this, "cbValor"};
  TReport repRel{this, "repRel"};
  TReport repAgrupado{this, "repAgrupado"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // The plan's abbreviation, or nothing (no message) for an unknown code.
  void edConvenioExit();

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override { return cxAgrupado.Checked() ? 1 : 0; }
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;
  void Passes(TReport& rep) override;

 private:
  TFiltroPeriodo periodo_;
};

TfrmRel_Procedimentos_Geral& frmRel_Procedimentos_Geral();

}  // namespace vel
