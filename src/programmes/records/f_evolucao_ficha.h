// The entries of one encounter sheet of the working unit, usually of a patient in
// observation: TfrmEvolucao_Ficha ".: Evolução Clínica" (clinical evolutions) and
// TfrmAnotacao_Ficha ".: Anotações de Enfermagem ::." (nursing notes), one screen
// over FICHAATENDIMENTO_EVOLUCAO told apart by FLG_ANOTACAO. An entry holds the
// professional and specialty, vital signs, tubes and drains, the patient's
// situation and the text, and the procedures performed then (PRODUCAO rows with
// CD_EVOLUCAO); glucose and both pressures bring their procedures by the unit's
// billing defaults (FAT_EVOLUCOES). Entries are written once, never edited here.
//
// Opening: NFICHA, and Tag 0 browse, 1 start an entry at once when the sheet has
// none, 2 review (no Inserir), 10 close after a successful save.
#pragma once

#include <string>
#include <vector>

#include "documents/orientation/u_navegador.h"
#include "platform/db/clientdataset.h"
#include "platform/report/dataset_pipeline.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "programmes/records/u_regras_evolucao.h"
#include "reception/triage/u_grade_producao.h"
#include "reports/framework/u_report.h"

namespace vel {

// Anotacao: false clinical evolutions, true nursing notes.
template <bool Anotacao>
class TfrmLancamento_Ficha final : public TForm {
 public:
  // Explicit, so a component pointer never turns into a form by accident. Members are built in
  // declaration order before the constructor body runs, which makes the body the first place where
  // any two of them can be linked.
  explicit TfrmLancamento_Ficha(TComponent* owner);
  // The body runs while every member still exists; afterwards they are destroyed from the last
  // declared to the first.
  ~TfrmLancamento_Ficha() override;

  // Not a constructor argument: the caller sets it after getting the form and before showing it.
  // The value stays on the object until overwritten, so a reused form needs it set again for the
  // next sheet.
  int NFICHA = 0;

  // The controls are held by value, with the form passed as owner. Their lifetime is the form's,
  // so nothing may delete them separately.
  TPanel pnTopo{this, "pnTopo"};
  TButton btnInserir{this, "btnInserir", "Inserir"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnLayout{this, "btnLayout", "Layout"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsCadastro{this, "tsCadastro", "   Cadastro   "};
  TTabSheet tsVisualizar{this, "tsVisualizar", "   Visualizar   "};

  // Entry.
  TLabel lblDados{this, "lblDados"};
  TPageControl pgcCadastro{this, "pgcCadastro"};
  TTabSheet tsEvolucao{this, "tsEvolucao", "   Evolução do Paciente   "};
  TTabSheet tsProcedimentos{this, "tsProcedimentos", "   Procedimentos Realizados/Faturamento   "};
  TTabSheet tsDetalhes{this, "tsDetalhes", "   Detalhes do Atendimento Principal   "};
  // No dataset is given here. cdsEvolucao is declared further down and does not exist yet at this
  // point, so it could not be linked in this initialiser.
  TDataSource dsFAEvo{this, "dsFAEvo"};
  TLabel lblData{this, "lblData", "Horário do Lançamento"};
  TDBEdit dbeDATA{this, "dbeDATA"};
  TLabel lblMedico{this, "lblMedico", "Profissional"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBuscaMedico{this, "btnBuscaMedico", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TLabel lblEspec{this, "lblEspec", "Especialidade"};
  TDBEdit dbeCD_ESPEC{this, "dbeCD_ESPEC"};
  TButton btnBuscaEspec{this, "btnBuscaEspec", "..."};
  TDBEdit dbeESPEC{this, "dbeESPEC"};
  TLabel lblPressao{this, "lblPressao", "P.A. (mmHg)"};
  TDBEdit dbePRESSAO1{this, "dbePRESSAO1"};
  TLabel lblX{this, "lblX", "X"};
  TDBEdit dbePRESSAO2{this, "dbePRESSAO2"};
  TLabel lblTemperatura{this, "lblTemperatura", "Temp (°C)"};
  TDBEdit dbeTEMPERATURA{this, "dbeTEMPERATURA"};
  TLabel lblBpm{this, "lblBpm", "Pulso (BPM)"};
  TDBEdit dbeBPM{this, "dbeBPM"};
  TLabel lblRpm{this, "lblRpm", "Resp. (RPM)"};
  TDBEdit dbeRPM{this, "dbeRPM"};
  TLabel lblGlicemia{this, "lblGlicemia", "Glic. (mg/dl)"};
  TDBEdit dbeGLICEMIA_CAPILAR{this, "dbeGLICEMIA_CAPILAR"};
  TLabel lblSaturacao{this, "lblSaturacao", "Satur. (%)"};
  TDBEdit dbeSATURACAO{this, "dbeSATURACAO"};
  TLabel lblSng{this, "lblSng", "Sonda SNG"};
  TDBEdit dbeSONDA_SNG{this, "dbeSONDA_SNG"};
  TLabel lblSvd{this, "lblSvd", "Sonda SVD"};
  TDBEdit dbeSONDA_SVD{this, "dbeSONDA_SVD"};
  TLabel lblDreno{this, "lblDreno", "Dreno"};
  TDBEdit dbeDRENO{this, "dbeDRENO"};
  TLabel lblFracao{this, "lblFracao", "Fração Oxigênio"};
  TDBEdit dbeFRACAO_O2{this, "dbeFRACAO_O2"};
  TLabel lblFezes{this, "lblFezes", "Fezes"};
  TDBEdit dbeFEZES{this, "dbeFEZES"};
  TLabel lblSituacao{this, "lblSituacao", "Situação"};
  TClientDataSet cdsLisSit{this, "cdsLisSit"};
  TDataSource dsLisSit{this, "dsLisSit"};
  TDBLookupComboBox dblCD_SITUACAO{this, "dblCD_SITUACAO"};
  TLabel lblEvolucao{this, "lblEvolucao", "Evolução do Paciente"};
  TDBMemo dbmEVOLUCAO{this, "dbmEVOLUCAO"};

  // Procedures.
  TButton btnIncluirProd{this, "btnIncluirProd", "[Insert] - Incluir"};
  TButton btnProcedProd{this, "btnProcedProd", "[F7] - Procedimento"};
  TButton btnExcluirProd{this, "btnExcluirProd", "[Delete] - Excluir"};
  TButton btnCidProd{this, "btnCidProd", "[F8] - CID"};
  TButton btnEspecProd{this, "btnEspecProd", "[F4] - Especialidade"};
  TButton btnProfProd{this, "btnProfProd", "[F2] - Profissional"};
  TButton btnServProd{this, "btnServProd", "[F9] - Serv./Classif."};
  TDataSource dsEnf{this, "dsEnf"};
  TDBGrid dbgProducao{this, "dbgProducao"};
  // Built without arguments, so it knows nothing of this form's grid, buttons or datasets until
  // code hands them over.
  TGradeProducao GradeProducao;

  // The sheet.
  TClientDataSet cdsFicAte{this, "cdsFicAte"};
  TDataSource dsFicAte{this, "dsFicAte"};
  TLabel lblDescricao{this, "lblDescricao", "Descrição do Atendimento"};
  TDBMemo dbmDESCEXCLI{this, "dbmDESCEXCLI"};
  TLabel lblConduta{this, "lblConduta", "Conduta Médica"};
  TDBMemo dbmCONDUTA{this, "dbmCONDUTA"};

  // List.
  TLabel lblCabecalho{this, "lblCabecalho"};
  TLabel lblCabecalho2{this, "lblCabecalho2"};
  // Declared for both values of Anotacao, as are all the other members. A difference between the
  // two screens therefore has to be made in the method bodies, by testing Anotacao.
  TCheckBox chAnotacoes{this, "chAnotacoes", "Considerar também Anotações"};
  // Separate from cdsEvolucao: the navigator is built on this list and the report pipeline on the
  // other, so moving here does not by itself change the entry to be printed.
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDBGrid dbgLista{this, "dbgLista"};

  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TPanel pnNavegar{this, "pnNavegar"};
  // Must stay below pnNavegar and cdsLista, which it receives already constructed. It also gets
  // the form while that is still being built, so its constructor must not touch members declared
  // after it.
  TNavegador Navegador{*this, pnNavegar, cdsLista, 0, 2};

  TClientDataSet cdsAuxProd{this, "cdsAuxProd"};
  TClientDataSet cdsEvolucao{this, "cdsEvolucao"};
  TReport repEvolucao{this, "repEvolucao"};
  // Both pipelines take a dataset declared above them. Moving cdsEvolucao below this line would
  // pass an object not yet constructed.
  report::DataSetPipeline ppEvolucao{"Evolucao", cdsEvolucao};
  report::DataSetPipeline ppFicha{"Ficha", cdsFicAte};

  TFaturamentoEvolucao Faturamento;

  void Inserir();
  // Returns nothing, so a caller cannot learn from the call itself whether the entry was stored.
  void Salvar();
  void Cancelar();
  void Imprimir();
  void Layout();
  void LeLista();

 private:
  void UniFormShow();
  void UniFormClose();
  void CarregaLancamento();
  void ProfissionalSaiu();
  void BuscaProfissional();
  // Receives only which vital sign is meant, not its value; the measurement has to come from the
  // form's own state.
  void Automatico(TCampoVital campo);
  // Const, like TipoCih: the datasets are direct members, so neither query can call a method that
  // would modify them.
  bool Editando() const;
  int TipoCih() const;
  // A plain flag, not a counter: if nested code set and cleared it, the inner clear would end it
  // for the outer code too.
  bool carregando_ = false;
};

using TfrmEvolucao_Ficha = TfrmLancamento_Ficha<false>;
using TfrmAnotacao_Ficha = TfrmLancamento_Ficha<true>;
// Stops each including file from generating the class again. The member bodies are not in this
// header, so one source file has to define them and explicitly instantiate both forms, or linking
// fails.
extern template class TfrmLancamento_Ficha<false>;
extern template class TfrmLancamento_Ficha<true>;

// Returns a reference, so the caller does not own the form and must not delete it. The two forms
// are unrelated types: setting NFICHA on one leaves the other unchanged.
TfrmEvolucao_Ficha& frmEvolucao_Ficha();
TfrmAnotacao_Ficha& frmAnotacao_Ficha();

}  // namespace vel
