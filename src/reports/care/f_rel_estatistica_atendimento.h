// TfrmRel_Estatistica_Atendimento: the attendances of a period counted by one of
// fifteen groupings, in two steps. "Consulta" checks the filters, counts into the
// grouping's dataset and shows its chart; "Imprimir" prints that count (no query of
// its own) and returns to "Parâmetros". Any change of a filter returns the form to
// ready to consult ("Imprimir" disabled), so a print never shows counts of another
// period or scope.
#pragma once

#include <string>

#include "platform/ui/chart.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reports/care/u_estatistica_atendimento.h"
#include "reports/framework/f_rel_base.h"

namespace vel {

class TfrmRel_Estatistica_Atendimento final : public TfrmRel_Base {
 public:
  explicit TfrmRel_Estatistica_Atendimento(TComponent* owner);
  ~TfrmRel_Estatistica_Atendimento() override;

  TButton btnConsulta{this, "btnConsulta", "Consulta"};
  TCheckBox cbGrafico{this, "cbGrafico", "Imprimir Gráfico"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsPrincipal{this, "tsPrincipal", "Parâmetros"};
  TLabel lbRelatorio{this, "lbRelatorio", "Escolha o relatório desejado"};
  TComboBox cbRelatorio{this, "cbRelatorio"};
  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TLabel lbA{this, "lbA", "à"};
  TDateEdit edData2{this, "edData2"};
  TCheckBox chPos{this, "chPos", "Considerar somente Fichas Concluídas"};
  TLabel lbPaciente{this, "lbPaciente", "Filtro Pacientes"};
  TComboBox cbPaciente{this, "cbPaciente"};
  TLabel lbUnidade{this, "lbUnidade", "Opção"};
  TComboBox cbUnidade{this, "cbUnidade"};
  TPanel PnUnidades{this, "PnUnidades"};
  TLabel lbUnidades{this, "lbUnidades", " Informe as Unidades separadas por \",\" caso sejam mais de uma "};
  TEdit edUnidades{this, "edUnidades"};
  TButton btnBusca_Unidade{this, "btnBusca_Unidade"};
  TEdit meAux1{this, "meAux1"};
  TLabel lbEspecialidade{this, "lbEspecialidade", "Especialidade(s) ( Separar por vírgula se desejar mais de uma )"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnBusca_Especialidade{this, "btnBusca_Especialidade"};
  TLabel lbProfissional{this, "lbProfissional", "Profissional(is) ( Separar por vírgula se desejar mais de um )"};
  TEdit edProfissional{this, "edProfissional"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional"};
  TLabel lbTipoAtendimento{this, "lbTipoAtendimento",
                           "Tipo(s) de Atendimento ( Separar por vírgula se desejar mais de um )"};
  TEdit edTipoAtendimento{this, "edTipoAtendimento"};
  TButton btnBusca_TipoAtendimento{this, "btnBusca_TipoAtendimento"};
  TLabel lbTipoFicha{this, "lbTipoFicha", "Tipo(s) de Ficha ( Separar por vírgula se desejar mais de um )"};
  TEdit edTipoFicha{this, "edTipoFicha"};
  TButton btnBusca_TipoFicha{this, "btnBusca_TipoFicha"};
  TLabel lbCarater{this, "lbCarater", "Caráter(es) do Atendimento ( Separar por vírgula se desejar mais de um )"};
  TEdit edCarater{this, "edCarater"};
  TButton btnBusca_Carater{this, "btnBusca_Carater"};
  TLabel lbConvenio{this, "lbConvenio", "Convênio(s) do Atendimento ( Separar por vírgula se desejar mais de um )"};
  TEdit edConvenio{this, "edConvenio"};
  TButton btnBusca_Convenio{this, "btnBusca_Convenio"};
  TLabel lbLimite{this, "lbLimite", "Imprimir apenas as primeiras:"};
  TNumberEdit edLimiteQTD{this, "edLimiteQTD"};
  TLabel lbTodas{this, "lbTodas", "0 = Todas"};

  // The chart pages (tab headers hidden) and their charts.
  TTabSheet tsTipoFicha{this, "tsTipoFicha"}, tsTipoAtend{this, "tsTipoAtend"}, tsProf{this, "tsProf"},
      tsEspec{this, "tsEspec"}, tsMun{this, "tsMun"}, tsProfEspec{this, "tsProfEspec"}, tsConvenio{this, "tsConvenio"},
      tsRisco{this, "tsRisco"}, tsCID{this, "tsCID"}, tsCID2{this, "tsCID2"}, tsCaratAtend{this, "tsCaratAtend"},
      tsCBO{this, "tsCBO"}, tsCIAP{this, "tsCIAP"}, tsFaixaSexo{this, "tsFaixaSexo"};
  TChartView chtTipoFicha{this, "chtTipoFicha"}, chtTipoAtend{this, "chtTipoAtend"}, chtProf{this, "chtProf"},
      chtEspec{this, "chtEspec"}, chtMun{this, "chtMun"}, chtProfEspec{this, "chtProfEspec"},
      chtConvenio{this, "chtConvenio"}, chtRisco{this, "chtRisco"}, chtCID{this, "chtCID"}, chtCID2{this, "chtCID2"},
      chtCaratAtend{this, "chtCaratAtend"}, chtCBO{this, "chtCBO"}, chtCIAP{this, "chtCIAP"},
      chtFaixaSexo{this, "chtFaixaSexo"};

  TClientDataSet cdsTipoFicha{this, "cdsTipoFicha"}, cdsTipoAtend{this, "cdsTipoAtend"}, cdsProf{this, "cdsProf"},
      cdsEspec{this, "cdsEspec"}, cdsMun{this, "cdsMun"}, cdsProfEspec{this, "cdsProfEspec"},
      cdsProfEspecAtend{this, "cdsProfEspecAtend"}, cdsConv{this, "cdsConv"}, cdsRisco{this, "cdsRisco"},
      cdsCID{this, "cdsCID"}, cdsCID2{this, "cdsCID2"}, cdsCaratAtend{this, "cdsCaratAtend"}, cdsCBO{this, "cdsCBO"},
      cdsCBO2{this, "cdsCBO2"}, cdsCIAP{this, "cdsCIAP"}, cdsFxEta{this, "cdsFxEta"}, cdsM{this, "cdsM"}, cdsF{this, "cdsF"};

  TReport Rel_TipFic{this, "Rel_TipFic"}, Rel_TipAte{this, "Rel_TipAte"}, Rel_Pro{this, "Rel_Pro"}, Rel_Esp{this, "Rel_Esp"},
      Rel_Mun{this, "Rel_Mun"}, Rel_ProEsp{this, "Rel_ProEsp"}, Rel_ProEspAte{this, "Rel_ProEspAte"},
      Rel_Conv{this, "Rel_Conv"}, Rel_Risco{this, "Rel_Risco"}, Rel_CIDFai{this, "Rel_CIDFai"}, Rel_CID{this, "Rel_CID"},
      Rel_CarAte{this, "Rel_CarAte"}, Rel_CBO{this, "Rel_CBO"}, rel_CIAP{this, "rel_CIAP"}, Rel_FaiSex{this, "Rel_FaiSex"};

  // The grouping chosen (1 to 15).
  int Agrupamento() const { return cbRelatorio.ItemIndex() + 1; }
  void btnConsultaClick();
  // The checks and the grouping's count into its dataset, nothing shown; false when a
  // check or a filter stopped it (its message shown).
  bool Conta();
  void btnImprimirClick() override;
  // Back to ready to consult: "Imprimir" disabled and the parameter page shown.
  void Pronto();
  // The filters as the statements take them (throws EConvertError for a unit list
  // item that is no whole number).
  TFiltrosEstatistica Filtros() const;
  // The grouping's dataset (nullptr for the groupings counted elsewhere).
  TClientDataSet* Dados(int agrupamento);

 protected:
  std::span<const TModeloRel> Modelos() const override;
  size_t ModeloAtual() const override { return static_cast<size_t>(cbRelatorio.ItemIndex()); }
  bool MontaSQL(std::string& sql, TCondicoesRel& c) override;
  void AoMostrar() override;

 private:
  void cbRelatorioChange();
  void Fecha();
  void CoresRisco();
  void BuscaUnidade();
  // The groupings counted in the form: the characters' table and the CBO by age.
  void ContaCarater(const TFiltrosEstatistica& f);
  void ContaCbo(const TFiltrosEstatistica& f);
  // Grouping 9: the rows of the three sources folded into three sexes by 21 bands,
  // then the chart's series (Prepara_Grafico_FxEta).
  void ContaFaixaSexo(const TFiltrosEstatistica& f);
  void Prepara_Grafico_FxEta();
  void Busca(const char* titulo, const char* tabela, const char* chave, const char* nome, TEdit& edit);

  TFiltroPeriodo periodo_;
  TEscopoUnidade escopo_;
  report::DataSetPipeline ppTipoFicha{"TipoFicha", cdsTipoFicha}, ppTipoAtend{"TipoAtend", cdsTipoAtend},
      ppProf{"Prof", cdsProf}, ppEspec{"Espec", cdsEspec}, ppMun{"Mun", cdsMun}, ppProfEspec{"ProfEspec", cdsProfEspec},
      ppProfEspecAtend{"ProfEspecAtend", cdsProfEspecAtend}, ppConv{"Conv", cdsConv}, ppRisco{"Risco", cdsRisco},
      ppCID{"CID", cdsCID}, ppCID2{"CID2", cdsCID2}, ppCaratAtend{"CaratAtend", cdsCaratAtend}, ppCBO{"CBO", cdsCBO},
      ppCBO2{"CBO2", cdsCBO2}, ppCIAP{"CIAP", cdsCIAP}, ppFxEta{"FxEta", cdsFxEta}, ppM{"M", cdsM}, ppF{"F", cdsF};
};

TfrmRel_Estatistica_Atendimento& frmRel_Estatistica_Atendimento();

}  // namespace vel
