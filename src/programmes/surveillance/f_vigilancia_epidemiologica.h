// TfrmVigilancia_Epidemiologica ".: Vigilância Epidemiológica": the surveillance
// entries, notifications ("NT") of a notifiable disease and visits ("VS") made
// because of one, listed by registration number, sheet or period, patient, CID and
// professional; each with its CID, result, isolation period and, for visits, the
// place and address. Printed as a list ("VIGEPID") or a notification sheet
// ("FICNOT"). Tag above 0 is an encounter sheet of the working unit (the
// post-consultation's "Notificação"): its entry is edited, or a new one begins with
// the sheet's patient and first CID locked, and the screen closes after the save.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "documents/orientation/u_navegador.h"
#include "frame/u_marundel_controles.h"
#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reports/framework/u_report.h"

namespace vel {

// The list's filters: the first given of registration number and sheet wins over
// the rest.
struct TFiltrosVigilancia {
  std::optional<int64_t> registro{}, ficha{};
  int unidade = 0;  // the working unit, for the sheet
  TDateTime de = 0, ate = 0;
  std::optional<int64_t> paciente{};
  std::string cid{}, medico{};
};
struct TConsultaVigilancia {
  std::string sql;
  std::vector<std::pair<std::string, Variant>> params;
};

class TfrmVigilancia_Epidemiologica final : public TForm {
 public:
  explicit TfrmVigilancia_Epidemiologica(TComponent* owner);
  ~TfrmVigilancia_Epidemiologica() override;

  static TConsultaVigilancia Pesquisa(const TFiltrosVigilancia& f);
  // The first check the entry fails ("" when none): patient, place of a visit, CID.
  static std::string Verifica(const std::string& Paciente, const std::string& Tipo, const std::string& Local,
                              const std::string& Cid);

  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnInserir{this, "btnInserir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnFicha{this, "btnFicha", "Ficha"};
  TMenuButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TPanel pnNavegar{this, "pnNavegar"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsLista{this, "tsLista", "   Lista   "};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};

  TPanel pnFiltros{this, "pnFiltros"};
  TLabel lblRegistroFiltro{this, "lblRegistroFiltro", "Registro"};
  TEdit edRegistro{this, "edRegistro"};
  TLabel lblFicha{this, "lblFicha", "Ficha"};
  TEdit edFicha{this, "edFicha"};
  TLabel lblPeriodo{this, "lblPeriodo", "Período (De/Até)"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lblPacienteFiltro{this, "lblPacienteFiltro", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesqPaciente{this, "btnPesqPaciente", "..."};
  TLabel lblCidFiltro{this, "lblCidFiltro", "CID"};
  TEdit edCID{this, "edCID"};
  TButton btnPesqCID{this, "btnPesqCID", "..."};
  TLabel lblMedicoFiltro{this, "lblMedicoFiltro", "Profissional"};
  TEdit edMedico{this, "edMedico"};
  TButton btnPesqMedico{this, "btnPesqMedico", "..."};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDBGrid dbgLista{this, "dbgLista"};
  TNavegador Navegador{*this, pnNavegar, cdsLista, 0, 2};

  TDataSource dsVigEpid{this, "dsVigEpid"};
  TLabel lblFichaDetalhe{this, "lblFichaDetalhe"};
  TLabel lblID{this, "lblID", "Registro"};
  TDBEdit dbeID_VIG_EPIDEMIOLOGICA{this, "dbeID_VIG_EPIDEMIOLOGICA"};
  TLabel lblData{this, "lblData", "Data"};
  TDBDateEdit dbeDATA_LANCTO{this, "dbeDATA_LANCTO"};
  TLabel lblTipo{this, "lblTipo", "Tipo"};
  TUniMarundelDBComboBox cbTIPO_LANCTO{this, "cbTIPO_LANCTO"};
  TLabel lblSinam{this, "lblSinam", "SINAM"};
  TDBEdit dbeCD_SINAM{this, "dbeCD_SINAM"};
  TLabel lblLocal{this, "lblLocal", "Local"};
  TUniMarundelDBComboBox cbCD_LOCAL{this, "cbCD_LOCAL"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TButton btnBuscaPaciente{this, "btnBuscaPaciente", "..."};
  TDBEdit dbeNOME{this, "dbeNOME"};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBuscaMedico{this, "btnBuscaMedico", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblCid{this, "lblCid", "CID"};
  TDBEdit dbeCD_CID{this, "dbeCD_CID"};
  TButton btnBuscaCID{this, "btnBuscaCID", "..."};
  TDBEdit dbeCID{this, "dbeCID"};
  TLabel lblSintoma{this, "lblSintoma", "Início dos Sintomas"};
  TDBDateEdit dbeDT_INICIO_SINTOMA{this, "dbeDT_INICIO_SINTOMA"};
  TLabel lblColeta{this, "lblColeta", "Coleta"};
  TDBDateEdit dbeDT_COLETA{this, "dbeDT_COLETA"};
  TLabel lblResultado{this, "lblResultado", "Resultado"};
  TUniMarundelDBComboBox cbFLG_RESULTADO{this, "cbFLG_RESULTADO"};
  TDBCheckBox dbkFLG_TEVE_ANTERIORMENTE{this, "dbkFLG_TEVE_ANTERIORMENTE", "Já teve anteriormente"};
  TPanel pnPeriodo{this, "pnPeriodo"};
  TLabel lblTempo{this, "lblTempo", "Tempo aproximado"};
  TDBEdit dbeFLG_TEMPO_QTD{this, "dbeFLG_TEMPO_QTD"};
  TUniMarundelDBComboBox cbFLG_TEMPO_TIPO{this, "cbFLG_TEMPO_TIPO"};
  TPanel pnEndereco{this, "pnEndereco"};
  TLabel lblEndereco{this, "lblEndereco", "Endereço"};
  TDBEdit dbeENDERECO{this, "dbeENDERECO"};
  TLabel lblNumero{this, "lblNumero", "Número"};
  TDBEdit dbeNUMERO{this, "dbeNUMERO"};
  TLabel lblComplemento{this, "lblComplemento", "Complemento"};
  TDBEdit dbeCOMPLEMENTO{this, "dbeCOMPLEMENTO"};
  TLabel lblBairro{this, "lblBairro", "Bairro"};
  TDBEdit dbeCD_BAIRRO{this, "dbeCD_BAIRRO"};
  TButton btnBuscaBairro{this, "btnBuscaBairro", "..."};
  TDBEdit dbeBAIRRO{this, "dbeBAIRRO"};
  TLabel lblCep{this, "lblCep", "CEP"};
  TDBEdit dbeCEP{this, "dbeCEP"};
  TLabel lblIsolamento{this, "lblIsolamento", "Isolamento De"};
  TDBDateEdit dbeDT_INICIO_ISOLAMENTO{this, "dbeDT_INICIO_ISOLAMENTO"};
  TLabel lblAte{this, "lblAte", "Até"};
  TDBDateEdit dbeDT_FIM_ISOLAMENTO{this, "dbeDT_FIM_ISOLAMENTO"};
  TLabel lblRelato{this, "lblRelato", "Relato/Observação"};
  TDBMemo dbmDE_ATENDIMENTO{this, "dbmDE_ATENDIMENTO"};

  TClientDataSet cdsFicha{this, "cdsFicha"};
  TReport repRel{this, "repRel"};
  TReport FichaNotif{this, "FichaNotif"};
  report::DataSetPipeline ppFicha{"Ficha", cdsFicha};
  report::DataSetPipeline ppCab_;

  void Pesquisar();
  void Inserir();
  void Alterar();
  void Excluir();
  void Salvar();
  void Cancelar();
  void Imprimir();
  void ImprimirFicha();

 private:
  void UniFormShow();
  void CarregaEntrada();
  void AjustaTipo();
  void TravaFicha();
  bool Editando() const;
  bool carregando_ = false;
};

TfrmVigilancia_Epidemiologica& frmVigilancia_Epidemiologica();

}  // namespace vel
