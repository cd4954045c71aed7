// TfrmAtividade_Coletiva: the collective activities of a unit (COLETIVA with its
// professionals, participants and the production row that bills it), on the
// register frame. Modes (Tag): 0 the menu; 1 the exporter (a new activity, Cancelar
// closes); 2 the export hub (the activity the caller loaded, closing after a save
// or Cancelar).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/u_marundel_controles.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "registers/f_cadastro.h"
#include "reports/framework/u_report.h"

namespace vel {

// Declares a form that joins TForm with the TTelaCadastro hooks, so a shared frame drives search,
// insert, edit, delete and save while this class supplies the datasets, texts and rules. Three
// static functions take plain values and use no form state: they build the list query, find the
// first failing save check and list the activity types. The editing state sits in member controls,
// two child datasets for professionals and participants, a data source for the production row, and
// a few flags. Public handlers act on that same state and take no arguments, so the form must hold
// the record concerned before they are called.
class TfrmAtividade_Coletiva final : public TForm, public TTelaCadastro {
 public:
  explicit TfrmAtividade_Coletiva(TComponent* owner);
  ~TfrmAtividade_Coletiva() override;

  // The list filters, every value bound (Numero alone when given).
  struct TFiltros {
    // Dates and the form number travel as text, so Pesquisa does the conversion and an unreadable
    // value surfaces there as EConvertError. Each field starts empty.
    std::string Numero, Data1, Data2, Medico, Local;
    int Unidade = 0;
  };
  // The list query; throws EConvertError for a number or date that is none.
  static TComandoCadastro Pesquisa(const TFiltros& Filtros);
  // The first failing save check (1-13) of the values; 0 when all pass.
  struct TDadosVerificacao {
    // These flags have no default values: a plain local TDadosVerificacao holds indeterminate
    // bools, while one created with empty braces starts with them all false. Positional
    // initialisation depends on the declaration order, so reordering fields silently changes what
    // such a caller passes.
    bool Data, Inep, Cnes, Local, Medico, Cbo, Tipo;
    bool Pse;  // a PSE box ticked
    // Visibility is kept apart from the Tem flags below, so a hidden group can be told from one
    // that is shown but empty: with TemTema false, ReuniaoVisivel says which of the two it is.
    bool ReuniaoVisivel, PublicoVisivel, TemasVisivel, PraticasVisiveis;
    bool TemTema, TemPublico, TemTemaSaude, TemPratica, OutroProc, Sigtap;
    bool ObrigaTema, ObrigaPratica;
    bool TemParticipantes;
    std::string TipoCodigo;
    // A flag despite its name: the number of participants itself is not passed in.
    bool QtdParticipantes;
  };
  // The lowest failing check wins: if checks 3 and 9 both fail, the result is 3, and 9 appears
  // only once 3 has been put right. Renumbering or reordering the checks therefore changes what
  // the caller is told.
  static int PrimeiraFalha(const TDadosVerificacao& d);
  // The activity types the list offers with or without "Educação" alone.
  static std::vector<std::string> TiposAtividade(bool SoEducacao);

  // The controls are members held by value, with the form passed as their owner, so nothing else
  // may delete them. Their initialisers run in declaration order, after both base classes have
  // been built.
  TLabel lblNumero{this, "lblNumero", "Nº Ficha"};
  TEdit edNumero{this, "edNumero"};
  TLabel lblPeriodo{this, "lblPeriodo", "Período"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TEdit edMedico{this, "edMedico"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico", "..."};
  TLabel lblLocal{this, "lblLocal", "Local"};
  TEdit edLocal{this, "edLocal"};

  TButton btnDuplicar{this, "btnDuplicar", "Duplicar"};
  TButton btnFicha{this, "btnFicha", "Ficha"};
  TMenuButton btnLayout{this, "btnLayout", "Layout"};

  TPageControl pgcCadastro{this, "pgcCadastro"};
  TTabSheet tsGeral{this, "tsGeral", ".: Geral :."};
  TTabSheet tsESUS{this, "tsESUS", ".: ESUS :."};
  TTabSheet tsParticipantes{this, "tsParticipantes", ".: Participantes :."};
  TTabSheet tsFaturamento{this, "tsFaturamento", ".: Faturamento :."};

  // General tab.
  TLabel lblDATA{this, "lblDATA", "Data"};
  TDBDateEdit dbeDATA{this, "dbeDATA"};
  TLabel lblHR_INICIO{this, "lblHR_INICIO", "Início"};
  TDBEdit dbeHR_INICIO{this, "dbeHR_INICIO"};
  TLabel lblHR_FIM{this, "lblHR_FIM", "Fim"};
  TDBEdit dbeHR_FIM{this, "dbeHR_FIM"};
  TLabel lblINEP{this, "lblINEP", "INEP"};
  TDBEdit dbeCD_INEP_LOCAL{this, "dbeCD_INEP_LOCAL"};
  TButton btnBusca_INEP{this, "btnBusca_INEP", "[F2] - INEP"};
  TLabel lblCNES{this, "lblCNES", "CNES"};
  TDBEdit dbeCD_CNES_LOCAL{this, "dbeCD_CNES_LOCAL"};
  TButton btnBusca_CNES{this, "btnBusca_CNES", "[F2] - CNES "};
  TLabel lblDE_LOCAL{this, "lblDE_LOCAL", "Local"};
  TDBEdit dbeDE_LOCAL{this, "dbeDE_LOCAL"};
  TLabel lblCD_MEDICO{this, "lblCD_MEDICO", "Profissional Responsável"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblCD_CBO{this, "lblCD_CBO", "CBO"};
  TDBEdit dbeCD_CBO{this, "dbeCD_CBO"};
  TButton btnBusca_CBO{this, "btnBusca_CBO", "..."};
  TLabel lblQTD_PARTICIPANTES{this, "lblQTD_PARTICIPANTES", "Nº Participantes"};
  TDBEdit dbeQTD_PARTICIPANTES{this, "dbeQTD_PARTICIPANTES"};
  TGroupBox gbPSE{this, "gbPSE", "Prog. Saúde na Escola"};
  // Pse in TDadosVerificacao stands for this box and the next together: one tick is enough to make
  // it true.
  TDBCheckBox dbxFLG_SE_ESCOLA{this, "dbxFLG_SE_ESCOLA"};
  TDBCheckBox dbxFLG_SE_SAUDE{this, "dbxFLG_SE_SAUDE"};
  TLabel lblOBSERVACAO{this, "lblOBSERVACAO", "Observação"};
  TDBMemo dbmOBSERVACAO{this, "dbmOBSERVACAO"};
  TPanel pnDemais{this, "pnDemais"};
  TLabel lblDemais{this, "lblDemais", "     Profissionais Participantes"};
  TButton sbProfissionais_Incluir{this, "sbProfissionais_Incluir", "[Insert] - Incluir"};
  TButton sbProfissionais_Profissionais{this, "sbProfissionais_Profissionais", "[F2] - Profissional"};
  TButton sbProfissionais_CBO{this, "sbProfissionais_CBO", "[F8] - CBO"};
  TButton sbProfissionais_Excluir{this, "sbProfissionais_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgProfissionais{this, "dbgProfissionais"};
  TClientDataSet cdsACProf{this, "cdsACProf"};
  TDataSource dsACProf{this, "dsACProf"};

  // e-SUS tab.
  TLabel lblFLG_ATIVIDADE{this, "lblFLG_ATIVIDADE", "Atividade"};
  TUniMarundelDBComboBox dbcFLG_ATIVIDADE{this, "dbcFLG_ATIVIDADE"};
  TGroupBox gbTemaReuniao{this, "gbTemaReuniao", "Tema para Reunião"};
  TGroupBox gbPublico{this, "gbPublico", "Público Alvo"};
  TGroupBox gbTemas{this, "gbTemas", "Temas para Saúde"};
  TGroupBox gbPraticas{this, "gbPraticas", "Práticas em Saúde"};
  // A separate field from dbeCD_PROCED on the billing tab, which edits the production row.
  TDBEdit dbeCD_PROCED1{this, "dbeCD_PROCED1"};
  TButton btnBusca_Procedimento1{this, "btnBusca_Procedimento1", "..."};
  // The code boxes, one per flag column, named dbx + the column.
  std::vector<std::unique_ptr<TDBCheckBox>> Caixas;
  // Takes the bare column name, without the dbx prefix. The boxes are held through unique_ptr, so
  // a pointer to one stays valid when Caixas grows, but not after its element is removed or the
  // form is destroyed.
  TDBCheckBox* Caixa(const std::string& Coluna);

  // Participants tab.
  TButton sbParticipantes_Incluir{this, "sbParticipantes_Incluir", "[Insert] - Incluir"};
  TButton sbParticipantes_Pacientes{this, "sbParticipantes_Pacientes", "[F2] - Pacientes"};
  TButton sbParticipantes_Excluir{this, "sbParticipantes_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgParticipantes{this, "dbgParticipantes"};
  TClientDataSet cdsACPac{this, "cdsACPac"};
  TDataSource dsACPac{this, "dsACPac"};

  // Billing tab (the current production row).
  TDataSource dsProd{this, "dsProd"};
  TLabel lblP_MEDICO{this, "lblP_MEDICO", "Profissional"};
  TDBEdit dbeP_MEDICO{this, "dbeP_MEDICO"};
  TLabel lblCD_ESPEC{this, "lblCD_ESPEC", "Especialidade"};
  TDBEdit dbeCD_ESPEC{this, "dbeCD_ESPEC"};
  TButton btnBusca_Espec{this, "btnBusca_Espec", "..."};
  TDBEdit dbeESPECIFICACAO{this, "dbeESPECIFICACAO"};
  TLabel lblP_CBO{this, "lblP_CBO", "CBO"};
  TDBEdit dbeP_CBO{this, "dbeP_CBO"};
  TLabel lblCD_PROCED{this, "lblCD_PROCED", "Procedimento"};
  TDBEdit dbeCD_PROCED{this, "dbeCD_PROCED"};
  TButton btnBusca_Procedimento{this, "btnBusca_Procedimento", "..."};
  TDBEdit dbePROCED{this, "dbePROCED"};
  TLabel lblQTD{this, "lblQTD", "Qtde."};
  TDBEdit dbeQTD{this, "dbeQTD"};
  TLabel lblCD_SERVICO{this, "lblCD_SERVICO", "Serviço / Classificação"};
  TDBEdit dbeCD_SERVICO{this, "dbeCD_SERVICO"};
  TDBEdit dbeCD_CLASS{this, "dbeCD_CLASS"};
  TButton btnBusca_ServClass{this, "btnBusca_ServClass", "..."};
  TDBEdit dbeDE_CLASS{this, "dbeDE_CLASS"};

  TReport repFicha{this, "repFicha"};
  TClientDataSet cdsFicha{this, "cdsFicha"};
  // Must stay below cdsFicha: members are built in declaration order and destroyed in reverse, so
  // the dataset exists before the pipeline receives it and outlives it.
  report::DataSetPipeline ppFicha_{"Ficha", cdsFicha};

  // Both start false; they correspond to ObrigaTema and ObrigaPratica in the save checks.
  bool Obriga_Tema = false, Obriga_Pratica = false;

  // The handlers callers and tests reach.
  void btnDuplicarClick();
  void btnFichaClick();
  void RegrasTipo();
  void RegrasPSE();
  void sbParticipantes_IncluirClick();
  void sbParticipantes_PacientesClick();
  void sbProfissionais_IncluirClick();
  void dbeCD_MEDICOExit();
  void dbeCD_INEP_LOCALExit();
  void dbeCD_CNES_LOCALExit();
  // A participant by registration number, as the patient search would give it
  // (the CNS rule applied): false when it was not added.
  bool AdicionaParticipante(const Variant& Matricula);

 protected:
  TClientDataSet& Cadastro() override;
  const TClasse_Base& Classe() const override;
  TTextosCadastro Textos() const override;
  TComandoCadastro MontaPesquisa() override;
  bool Verifica() override;
  std::string PerguntaExclusao() override;
  void AoMostrar() override;
  void AposInserir() override;
  bool PodeAlterar() override;
  void AposAlterar() override;
  bool PodeExcluir() override;
  // Gravar is a modifiable reference, so the override can change the list of datasets the caller
  // holds.
  bool Exclui(std::vector<TClientDataSet*>& Gravar) override;
  void AposSalvar(bool Salvou) override;
  void AposSalvarComSucesso() override;
  void AposRolar() override;
  void ParametrosRegistro(TClientDataSet& Cds) override;
  // Returns raw pointers, which carry no ownership: the caller must not delete the datasets.
  std::vector<TClientDataSet*> DatasetsGravacao() override;
  // The date edit serves as the name field here and also receives the focus on insertion.
  TControl* CampoNome() override { return &dbeDATA; }
  TControl* FocoInclusao() override { return &dbeDATA; }
  bool SomenteInclusao() const override { return false; }
  // Both arguments are ignored and the list is empty, so this register contributes no commands for
  // unifying two records.
  std::vector<TComandoCadastro> ComandosUnificar(const std::string&, const std::string&) override { return {}; }

 private:
  void AbreFilhos(bool Vazios);
  void AbreProducao(bool Vazio);
  void PostagensProfissional(bool Trocar);
  void Cancelar();
  void AposMostrar();
  void ImprimeLista();
  bool Editavel() const;
  std::string TipoAtual();
  void CopiaEspecialidade(TClientDataSet& Postagens);
  void EnableSave(bool v);
  bool bloqueado_ = false;
  // Set around a post made by the form itself, so it has to return to false afterwards or later
  // posts would be taken for the empty row.
  bool postandoVazio_ = false;  // the empty row a grid edits, posted at once
  bool pacienteVazio_ = false;
  int salvo_ = 0;
};

// Gives access through a function returning a reference, so callers have no pointer to test for
// null.
TfrmAtividade_Coletiva& frmAtividade_Coletiva();

}  // namespace vel
