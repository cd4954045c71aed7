// TfrmSAMU ".: Atendimento Sistematizado (SAMU)": the attendances of the mobile
// emergency service of the working unit. Each is an encounter sheet marked
// FLG_SAMU 'S' with its trip row (FICHAATENDIMENTO_SAMU), its procedures and, once
// saved, the answers of the pre-hospital questionnaires (".: Complemento ::.").
// Tag 0 from the main menu; Tag above 0 records one sheet and closes.
#pragma once

#include <string>
#include <vector>

#include "documents/orientation/u_navegador.h"
#include "frame/u_marundel_controles.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

// The screen is held as value members: controls, list datasets and data sources are built with the
// form and destroyed with it. Passing this makes the form the owner of a control; it does not say
// which panel or tab sheet the control sits on. Members are built in the order written here and
// destroyed in reverse, so a member that uses another in its initialiser must stay below it.
class TfrmSAMU : public TForm {
 public:
  explicit TfrmSAMU(TComponent* owner);
  ~TfrmSAMU() override;

  // The list query of the filters given: by sheet number alone, or by period with
  // the optional patient, professional and hours (every value a parameter).
  struct TFiltros {
    // Flags, not values: the query text depends on which filters are in use, and the caller binds
    // the values afterwards. There is no flag for the period because it is the case left when
    // Ficha is false. With Paciente and Hora1 set, for instance, the caller has those two values
    // to bind besides the period.
    bool Ficha = false, Paciente = false, Medico = false, Hora1 = false, Hora2 = false;
  };
  // Static, so the text can be built and compared without creating the form or opening a dataset.
  static std::string SQLLista(const TFiltros& Filtros);

  // In these declarations the string repeats the member's own name. Keep the two equal when
  // renaming, since code that looks a control up by name sees the string and not the identifier.
  TPanel pnTopo{this, "pnTopo"};
  TButton btnInserir{this, "btnInserir", "Inserir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnParametros{this, "btnParametros", "Parâmetros"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};
  TTabSheet tsParametros{this, "tsParametros", "Parâmetros de Configuração e Comportamento do Sistema"};
  TButton btnOkParametros{this, "btnOkParametros", "OK"};

  // List.
  TPanel pnFiltros{this, "pnFiltros"};
  TLabel lblFicha{this, "lblFicha", "Ficha"};
  TEdit edFicha{this, "edFicha"};
  TLabel lblPeriodo{this, "lblPeriodo", "Período (De/Até)"};
  TDateEdit edData1{this, "edData1"};
  TDateEdit edData2{this, "edData2"};
  TLabel lblPaciente{this, "lblPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesqPaciente{this, "btnPesqPaciente", "..."};
  TLabel lblProfissional{this, "lblProfissional", "Profissional"};
  TEdit edMedico{this, "edMedico"};
  TButton btnPesqMedico{this, "btnPesqMedico", "..."};
  TLabel lblHora{this, "lblHora", "Hora (De/Até)"};
  // The hours are plain text edits, unlike the dates beside them, so what is typed arrives as a
  // string and has to be checked as an hour before it can be bound.
  TEdit edHora1{this, "edHora1"};
  TEdit edHora2{this, "edHora2"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  // Shared by the grid, through dsLista, and by Navegador, so moving the current row in one is a
  // move for the other.
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDBGrid dbgLista{this, "dbgLista"};

  // Record.
  TPageControl pgcCadastro{this, "pgcCadastro"};
  TTabSheet tsAtendimento{this, "tsAtendimento", " .: Atendimento ::."};
  TTabSheet tsDeslocamento{this, "tsDeslocamento", ".: Deslocamento ::."};
  TTabSheet tsProcedimentos{this, "tsProcedimentos", ".: Procedimentos ::."};
  TTabSheet tsComplemento{this, "tsComplemento", ".: Complemento ::."};
  // The class declares no datasets of its own for these three sources, unlike the list, the
  // lookups and the questionnaires, which have theirs beside them.
  TDataSource dsSAMU{this, "dsSAMU"};
  TDataSource dsFicSAMU{this, "dsFicSAMU"};
  TDataSource dsProSAMU{this, "dsProSAMU"};
  // Lookup lists with a source each, for combos that show a description beside a typed code. They
  // are separate from the record, so reloading one does not touch the sheet being edited.
  TClientDataSet cdsLisTip{this, "cdsLisTip"};
  TClientDataSet cdsLisEsp{this, "cdsLisEsp"};
  TClientDataSet cdsLisCar{this, "cdsLisCar"};
  TDataSource dsLisTip{this, "dsLisTip"};
  TDataSource dsLisEsp{this, "dsLisEsp"};
  TDataSource dsLisCar{this, "dsLisCar"};
  // No data source is declared for this one, so no bound control of the form displays it through a
  // member here; code has to read it row by row.
  TClientDataSet cdsProPad{this, "cdsProPad"};

  TLabel lblData{this, "lblData", "Data / Horário"};
  // Date and hour share one label but are two fields of the record, each bound by its own control.
  TDBDateEdit dbeDATA{this, "dbeDATA"};
  TDBEdit dbeHORA{this, "dbeHORA"};
  TLabel lblTipoFicha{this, "lblTipoFicha", "Tipo de Ficha"};
  TDBEdit dbeCD_TIPOFICHA{this, "dbeCD_TIPOFICHA"};
  TButton btnBuscaTipoFicha{this, "btnBuscaTipoFicha", "..."};
  // The same code can be typed in the edit, found with the button or picked in this combo. The
  // three are views of one value, and NormalizaCodigo takes both the edit and the lookup for that
  // reason.
  TDBLookupComboBox dblTIPOFICHA{this, "dblTIPOFICHA"};
  TLabel lblPacienteFicha{this, "lblPacienteFicha", "Paciente"};
  TDBEdit dbeNMATRICULA{this, "dbeNMATRICULA"};
  TButton btnBuscaPaciente{this, "btnBuscaPaciente", "..."};
  TDBEdit dbePACIENTE{this, "dbePACIENTE"};
  TLabel lblNascimento{this, "lblNascimento", "Nascimento"};
  TDBEdit dbeDATANASCIMENTO{this, "dbeDATANASCIMENTO"};
  TButton btnCadastroPaciente{this, "btnCadastroPaciente", "Cadastro"};
  TLabel lblMedico{this, "lblMedico", " Médico / Profissional "};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBuscaMedico{this, "btnBuscaMedico", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblEspec{this, "lblEspec", "Especialidade"};
  TDBEdit dbeCD_ESPEC{this, "dbeCD_ESPEC"};
  TButton btnBuscaEspec{this, "btnBuscaEspec", "..."};
  TDBLookupComboBox dblESPECIFICACAO{this, "dblESPECIFICACAO"};
  TLabel lblCompartilhado{this, "lblCompartilhado", "Compartilhado?"};
  // Shows a text while the field keeps its code; the items are added as pairs of text and value.
  TUniMarundelDBComboBox dbcFLG_COMPARTILHADO{this, "dbcFLG_COMPARTILHADO"};
  // A panel of its own, so the label, code, button and name of the second professional can be
  // shown or hidden in one step.
  TPanel pnSegundo{this, "pnSegundo"};
  TLabel lblSegundo{this, "lblSegundo", "Segundo Profissional (quanto atendimento Compartilhado)"};
  TDBEdit dbeCD_MEDICO_COMP{this, "dbeCD_MEDICO_COMP"};
  TButton btnBuscaMedicoComp{this, "btnBuscaMedicoComp", "..."};
  TDBEdit dbeMEDICO_COMP{this, "dbeMEDICO_COMP"};
  TPanel pnChamado{this, "pnChamado"};
  TLabel lblCarater{this, "lblCarater", "Caráter do Atendimento"};
  TDBEdit dbeCD_CARATER_ATEND{this, "dbeCD_CARATER_ATEND"};
  TButton btnBuscaCarater{this, "btnBuscaCarater", "..."};
  TDBLookupComboBox dblDE_CARATER_ATEND{this, "dblDE_CARATER_ATEND"};
  TLabel lblRisco{this, "lblRisco", "Classe de Risco"};
  TUniMarundelDBComboBox dbcFLG_RISCO{this, "dbcFLG_RISCO"};
  TLabel lblLocal{this, "lblLocal", "Local de Ocorrência"};
  TUniMarundelDBComboBox dbcFLG_LOCAL{this, "dbcFLG_LOCAL"};
  TLabel lblOrigem{this, "lblOrigem", "Tipo de Chamada"};
  TUniMarundelDBComboBox dbcFLG_ORIGEM{this, "dbcFLG_ORIGEM"};
  TLabel lblStatus{this, "lblStatus", "Status"};
  TUniMarundelDBComboBox dbcFLG_STATUS{this, "dbcFLG_STATUS"};

  TLabel lblViatura{this, "lblViatura", "Viatura"};
  TDBEdit dbeCD_VEICULO{this, "dbeCD_VEICULO"};
  TButton btnBuscaVeiculo{this, "btnBuscaVeiculo", "..."};
  TDBEdit dbeVEICULO{this, "dbeVEICULO"};
  TLabel lblMotorista{this, "lblMotorista", "Motorista"};
  TDBEdit dbeCD_MOTORISTA{this, "dbeCD_MOTORISTA"};
  TButton btnBuscaMotorista{this, "btnBuscaMotorista", "..."};
  TDBEdit dbeMOTORISTA{this, "dbeMOTORISTA"};
  TLabel lblKm{this, "lblKm", " Km Saída / Chegada / Rodado  "};
  TDBEdit dbeKM_SAIDA{this, "dbeKM_SAIDA"};
  TDBEdit dbeKM_CHEGADA{this, "dbeKM_CHEGADA"};
  TDBEdit dbeKM_RODADO{this, "dbeKM_RODADO"};
  TLabel lblDestino{this, "lblDestino", "Destino Final"};
  TDBEdit dbeCD_DESTINO{this, "dbeCD_DESTINO"};
  TButton btnBuscaDestino{this, "btnBuscaDestino", "..."};
  TDBEdit dbeDE_DESTINO{this, "dbeDE_DESTINO"};
  TLabel lblIntercorrencias{this, "lblIntercorrencias", " Intercorrências "};
  TDBMemo dbmRECEITA{this, "dbmRECEITA"};

  TGroupBox gbSinais{this, "gbSinais", "Sinais Vitais"};
  TLabel lblTemp{this, "lblTemp", "Temp. (ºC)"};
  TDBEdit dbeTEMPERATURA{this, "dbeTEMPERATURA"};
  TLabel lblPA{this, "lblPA", "P.A. (mmHg)"};
  // One label covers both edits: the reading is kept as two fields, so neither part has to be cut
  // out of a text.
  TDBEdit dbePRESSAO1{this, "dbePRESSAO1"};
  TDBEdit dbePRESSAO2{this, "dbePRESSAO2"};
  TLabel lblSatur{this, "lblSatur", "Satur. (%)"};
  TDBEdit dbeSATURACAO{this, "dbeSATURACAO"};
  TLabel lblPulso{this, "lblPulso", "Pulso (BPM)"};
  TDBEdit dbeBPM{this, "dbeBPM"};
  TLabel lblResp{this, "lblResp", "Resp. (RPM)"};
  TDBEdit dbeRPM{this, "dbeRPM"};
  TLabel lblGlicemia{this, "lblGlicemia", "Glicemia (mg/dl)"};
  TDBEdit dbeGLICEMIA_CAPILAR{this, "dbeGLICEMIA_CAPILAR"};
  TUniMarundelDBComboBox dbcGLICEMIA_TIPO{this, "dbcGLICEMIA_TIPO"};
  TLabel lblRelatos{this, "lblRelatos", "Relatos e Observações"};
  TDBMemo dbmDESCEXCLI{this, "dbmDESCEXCLI"};
  TGroupBox gbProcedimentos{this, "gbProcedimentos", "Procedimentos"};
  TPanel pnBotoesProc{this, "pnBotoesProc"};
  // These captions tell the user the shortcut keys, so a change in the key handling must be
  // repeated in them.
  TButton btnProcIncluir{this, "btnProcIncluir", "[Insert] - Incluir"};
  TButton btnProcProcedimento{this, "btnProcProcedimento", "[F2] - Procedimento"};
  TButton btnProcCID{this, "btnProcCID", "[F4] - CID"};
  TButton btnProcServico{this, "btnProcServico", "[F6] - Serviços/Classif."};
  TButton btnProcCIDSec{this, "btnProcCIDSec", "[F7] - CID SEC"};
  TButton btnProcExcluir{this, "btnProcExcluir", "[Delete] - Excluir"};
  TDBGrid dbgProcedimentos{this, "dbgProcedimentos"};

  // Complement: the questionnaires of the saved sheet.
  TLabel lblQuestionarios{this, "lblQuestionarios", "Questionários Diponíveis "};
  TClientDataSet cdsQuest{this, "cdsQuest"};
  TDataSource dsQuest{this, "dsQuest"};
  TDBGrid dbgQuest{this, "dbgQuest"};
  TButton btnResponder{this, "btnResponder", "Responder"};
  TButton btnExcluirRespostas{this, "btnExcluirRespostas", "Excluir Respostas"};
  TButton btnImprimirRespostas{this, "btnImprimirRespostas", "Imprimir"};
  // An unbound memo, unlike the two memos of the record: its text changes only when code sets it,
  // and must be refreshed when another questionnaire becomes current.
  TMemo mmResumo{this, "mmResumo"};

  // Bottom bar.
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};
  // Not bound to a field, so the choice belongs to the open screen and is not saved with the
  // sheet.
  TCheckBox cbImprimirSalvar{this, "cbImprimirSalvar", "Imprimir Ficha ao Salvar"};
  TPanel pnNavegar{this, "pnNavegar"};
  // Built from pnNavegar and cdsLista, which must therefore stay declared above it.
  TNavegador Navegador{*this, pnNavegar, cdsLista, 0, 2};

  bool vFat_Sinais = true;

  // The actions are public and return nothing, so other code can run them without a click but has
  // to read the result from the form or its datasets.
  void Pesquisa();
  void Inserir();
  void Alterar();
  void Excluir();
  void Salvar();
  void Cancelar();
  void Imprimir();
  void AtualizaComplemento();
  void Responder();
  void ExcluirRespostas();
  void ImprimirRespostas();

 private:
  void UniFormShow();
  // Takes the number as a Variant, which can also hold null, so a field's value can be passed
  // without converting it first.
  void AbreFicha(const Variant& NFicha);
  void LayoutCompartilhado();
  void EspecialidadeDoProfissional();
  void ProcedimentosPadrao();
  // One routine for the fields that pair a code with a lookup: the field, the format, the message
  // and the controls come from the caller, so the rule is written once.
  void NormalizaCodigo(const char* Campo, const char* Formato, TDBLookupComboBox& Lookup, const char* Mensagem,
                       TDBEdit& Edit);
  void ImprimeFicha(const Variant& NFicha, const std::string& Layout);
  // Inside this class the name hides the free function EmEdicao that takes a dataset. A method
  // that needs that one has to write vel::EmEdicao.
  bool EmEdicao() const;
  bool ProfissionalTravado() const;
};

// Hands out a reference, so the caller does not own the form and must not delete it.
TfrmSAMU& frmSAMU();

}  // namespace vel
