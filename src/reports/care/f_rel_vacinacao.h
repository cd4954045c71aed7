// TfrmRel_Vacinacao: the vaccines applied in a period, from the vaccination records
// entered directly and from the encounter sheets' vaccinations, one line each
// (analytic) or counted per vaccine (synthetic).
#pragma once

#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Vacinacao final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Vacinacao(TComponent* owner);
  ~TfrmRel_Vacinacao() override;

  TLabel lbPeriodo{this, "lbPeriodo", "Período (De/Até)"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TEdit edVacina{this, "edVacina"};
  TButton btnBusca_Vacina{this, "btnBusca_Vacina"};
  TEdit deVacina{this, "deVacina"};
  TComboBox cbDose{this, "cbDose"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnBusca_Paciente{this, "btnBusca_Paciente"};
  TEdit dePaciente{this, "dePaciente"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroarea{this, "edMicroarea"};
  TEdit edIdadeDe{this, "edIdadeDe"};
  TEdit edIdadeAte{this, "edIdadeAte"};
  TLabel lbCalcIdade{this, "lbCalcIdade", "Idade em "};
  TComboBox cbCalcIdade{this, "cbCalcIdade"};
  TEdit edMedico{this, "edMedico"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TEdit deMedico{this, "deMedico"};
  TEdit edCampanha{this, "edCampanha"};
  TButton btnBusca_Campanha{this, "btnBusca_Campanha"};
  TEdit deCampanha{this, "deCampanha"};
  TEdit edLote{this, "edLote"};
  TButton btnBusca_Lote{this, "btnBusca_Lote"};
  TLabel lbUnidade{this, "lbUnidade", "Unidade de Atendimento"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TLabel lbOrdem{this, "lbOrdem", "Ordem de Impressão"};
  TComboBox cbOrdem{this, "cbOrdem"};
  TLabel lbModelo{this, "lbModelo", "Modelo de Relatório"};
  TComboBox cbModelo{this, "cbModelo"};
  TReport Analitico{this, "Analitico"};
  TReport Sintetico{this, "Sintetico"};

  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  // The doses of the vaccine typed, "Todas" first; none (or no vaccine): hidden.
  void edVacinaExit();
  void btnBusca_LoteClick();
  // The filters in words, " | " between them (the print's filter label).
  const std::string& Descricao() const { return descricao_; }

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override { return cbModelo.ItemIndex() == 0 ? 1 : 0; }
  std::string OrdemCliente() const override;
  std::string MensagemVazio() const override { return "Nada a imprimir!"; }
  void Legendas(TReport& rep) override;

 private:
  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_;
  std::string descricao_;
};

TfrmRel_Vacinacao& frmRel_Vacinacao();

}  // namespace vel
