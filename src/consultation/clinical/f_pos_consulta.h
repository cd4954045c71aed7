// TfrmPos_Consulta ".: Lançamento de Pós Consulta [F.A.'s]": what an encounter sheet
// produced, recorded after the attendance for sheets not concluded in the consulting
// room: the procedures of the sheet's professional (or of its health plan), the
// production of other professionals, diagnoses, triage data and texts.
//
// Tag 0 from the menu; 1 opens the entry of the sheet in edNFicha, 2 its absence,
// 3 its e-SUS complement. The list holds the working unit's sheets; "Lançamentos"
// opens the chosen one (with its default procedures), "Salvar" writes the sheet,
// diagnoses, procedures and production in one transaction and "Estornar" takes them
// all back in one.
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reception/sheets/f_fichas_unidade.h"
#include "reception/triage/u_grade_producao.h"
#include "reception/triage/u_producao_triagem.h"

namespace vel {

// Each control is a value member that takes the form as owner and its own identifier as name, so
// renaming a member means changing the string too. Members are built in declaration order after
// the base class and destroyed in reverse, and their lifetime is the form's: none may be deleted
// separately.
class TfrmPos_Consulta final : public TfrmFichas_Unidade {
 public:
  explicit TfrmPos_Consulta(TComponent* owner);
  ~TfrmPos_Consulta() override;

  // The declaration gives a data source only its owner and name. A dataset has to be attached to
  // it before bound controls can show a row.
  TDataSource dsPos{this, "dsPos"};
  TClientDataSet cdsProConv{this, "cdsProConv"};
  TDataSource dsProFic{this, "dsProFic"};
  TDataSource dsProConv{this, "dsProConv"};
  TDataSource dsEnf{this, "dsEnf"};
  // A separate dataset from cdsProConv, despite the close name. Both stand before the grids and
  // edits, so they are still alive while those controls are being destroyed.
  TClientDataSet cdsConv{this, "cdsConv"};

  TButton btnLancamentos{this, "btnLancamentos", "Lançamentos"};
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnEstornar{this, "btnEstornar", "Estornar"};
  TButton btnFalta{this, "btnFalta", "Falta"};
  TButton btnLayout{this, "btnLayout", "Layout"};
  TButton btnESUS{this, "btnESUS", "ESUS"};
  TButton btnReceita{this, "btnReceita", "Receita"};
  TMenuButton btnComplementos{this, "btnComplementos", "Complementos"};
  TCheckBox chProxima{this, "chProxima", "Próxima Ficha ao Salvar"};
  // Carries the same caption as btnImprimir, but holds a yes or no state for later reading, while
  // the button is a command.
  TCheckBox chImprime{this, "chImprime", "Imprimir"};

  // List tab.
  TEdit edHora1{this, "edHora1"};
  TEdit edHora2{this, "edHora2"};
  // The filter boxes on this tab are plain edits, not data-aware ones: typing in them changes no
  // dataset, and the text counts only once code reads it.
  TEdit edMedico{this, "edMedico"};
  TEdit edEspecialidade{this, "edEspecialidade"};
  TButton btnPesquisa_Especialidade{this, "btnPesquisa_Especialidade"};
  TEdit edTipo{this, "edTipo"};
  TButton btnPesquisa_Tipo{this, "btnPesquisa_Tipo"};
  TEdit edConvenio{this, "edConvenio"};
  TButton btnPesquisa_Convenio{this, "btnPesquisa_Convenio"};
  TEdit edCarater{this, "edCarater"};
  TButton btnPesquisa_Carater{this, "btnPesquisa_Carater"};
  TComboBox cbSituacao{this, "cbSituacao"};

  // Entry tab: the sheet's header.
  TDBEdit dbeMEDICO_FICHA{this, "dbeMEDICO_FICHA"};
  TLabel lblCadastro{this, "lblCadastro"};
  TPageControl pgcCadastro{this, "pgcCadastro"};

  // Billing.
  TTabSheet tsFaturamento{this, "tsFaturamento"};
  TPanel pnPedeProfissional{this, "pnPedeProfissional"};
  TDBEdit dbeCD_MEDICO{this, "dbeCD_MEDICO"};
  TButton btnBusca_Medico{this, "btnBusca_Medico", "..."};
  TDBEdit dbeMEDICO{this, "dbeMEDICO"};
  TDBLookupComboBox dblRisco{this, "dblRisco"};
  TDBCheckBox dbxFLG_OBSERVACAO{this, "dbxFLG_OBSERVACAO", "Paciente em Observação"};
  // A second page control, apart from pgcCadastro, for the three procedure tabs: the sheet's
  // professional, other professionals and the health plan.
  TPageControl pgcFaturamento{this, "pgcFaturamento"};
  TTabSheet tsProcProfissional{this, "tsProcProfissional"};
  TPanel pnBotoesProc{this, "pnBotoesProc"};
  // The key in brackets is only caption text. Key presses reach the form through a separate
  // handler, so a changed shortcut has to be changed in both places.
  TButton sbProc_Incluir{this, "sbProc_Incluir", "[Insert] - Incluir"};
  TButton sbProc_Proc{this, "sbProc_Proc", "[F2] - Procedimento"};
  TButton sbProc_CID{this, "sbProc_CID", "[F4] - CID"};
  TButton sbProc_ServClassif{this, "sbProc_ServClassif", "[F7] - Serv./Classif."};
  TButton sbProc_Duplicar{this, "sbProc_Duplicar", "[F8] - Duplicar"};
  TButton sbProc_Dente{this, "sbProc_Dente", "[F9] - Dente"};
  TButton sbProc_Excluir{this, "sbProc_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgProcedimentos_Profissional{this, "dbgProcedimentos_Profissional"};
  TPanel pnRAAS{this, "pnRAAS"};
  TLabel lblRAAS{this, "lblRAAS", "Complemento RAAS para o Procedimento"};
  TDBEdit dbeDT_ADMISSAO_RAAS{this, "dbeDT_ADMISSAO_RAAS"};
  TDBEdit dbeCD_ORIGEM_RAAS{this, "dbeCD_ORIGEM_RAAS"};
  TButton btnBusca_Origem{this, "btnBusca_Origem", "..."};
  // The origin code is data-bound but this description is a plain edit, as is the destination's.
  // Moving to another row therefore leaves the old text in place until code rewrites it.
  TEdit edDE_ORIGEM_RAAS{this, "edDE_ORIGEM_RAAS"};
  // Also not data-bound: a choice made here reaches the row only when code copies it, and a newly
  // selected row does not move the combo by itself.
  TComboBox cbLocalRAAS{this, "cbLocalRAAS"};
  TDBEdit dbeCD_DESTINO_RAAS{this, "dbeCD_DESTINO_RAAS"};
  TButton btnBusca_Destino{this, "btnBusca_Destino", "..."};
  TEdit edDE_DESTINO_RAAS{this, "edDE_DESTINO_RAAS"};
  TDBEdit dbeDT_CONCLUSAO_RAAS{this, "dbeDT_CONCLUSAO_RAAS"};
  TDBEdit dbeCD_AUTORIZACAO{this, "dbeCD_AUTORIZACAO"};
  TTabSheet tsProcOutros{this, "tsProcOutros"};
  TPanel pnBotoesOutros{this, "pnBotoesOutros"};
  // The keys mean other things here than on the professional's tab: F2 is the professional instead
  // of the procedure, F7 the procedure instead of Serv./Classif., and F8 Serv./Classif. instead of
  // duplicating.
  TButton sbProcO_Incluir{this, "sbProcO_Incluir", "[Insert] - Incluir"};
  TButton sbProcO_Profissional{this, "sbProcO_Profissional", "[F2] - Profissional"};
  TButton sbProcO_Especialidade{this, "sbProcO_Especialidade", "[F4] - Especialidade"};
  TButton sbProcO_Procedimento{this, "sbProcO_Procedimento", "[F7] - Procedimento"};
  TButton sbProcO_ServClassif{this, "sbProcO_ServClassif", "[F8] - Serv./Classif."};
  TButton sbProcO_Excluir{this, "sbProcO_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgProcedimentos_Outros{this, "dbgProcedimentos_Outros"};
  TTabSheet tsConvenio{this, "tsConvenio"};
  TLabel lblConvenio{this, "lblConvenio"};
  TPanel pnBotoesConv{this, "pnBotoesConv"};
  TButton sbConv_Incluir{this, "sbConv_Incluir", "[Insert] - Incluir"};
  TButton sbConv_Proc{this, "sbConv_Proc", "[F2] - Procedimento"};
  TButton sbConv_CID{this, "sbConv_CID", "[F4] - CID"};
  // F7 differs again on this tab, while Insert, F2, F4 and Delete match the professional's tab.
  TButton sbConv_ProcSUS{this, "sbConv_ProcSUS", "[F7] - Proc. SUS"};
  TButton sbConv_Excluir{this, "sbConv_Excluir", "[Delete] - Excluir"};
  TDBGrid dbgProcedimentos_Convenio{this, "dbgProcedimentos_Convenio"};

  // Texts.
  TTabSheet tsRelatos{this, "tsRelatos"};
  TDBMemo dbmCONDUTA_TRIAGEM{this, "dbmCONDUTA_TRIAGEM"};
  TDBMemo dbmDESCEXCLI{this, "dbmDESCEXCLI"};
  TLabel lblRestrito{this, "lblRestrito", "<<RESTRITO>> Visível apenas pelo módulo Consultório"};
  TDBMemo dbmCONDUTA{this, "dbmCONDUTA"};

  // Triage.
  TTabSheet tsTriagem{this, "tsTriagem"};
  TPanel pnTriagem{this, "pnTriagem"};
  TDBEdit dbeCD_SIA_S{this, "dbeCD_SIA_S"};
  TButton btnBusca_CIAP{this, "btnBusca_CIAP", "..."};
  TDBEdit dbeDE_CIAP_S{this, "dbeDE_CIAP_S"};
  TDBEdit dbePESO{this, "dbePESO"};
  TDBEdit dbeESTATURA{this, "dbeESTATURA"};
  TDBEdit dbeIMC{this, "dbeIMC"};
  TDBEdit dbeCINTURA{this, "dbeCINTURA"};
  TDBEdit dbeTEMPERATURA{this, "dbeTEMPERATURA"};
  TDBEdit dbePRESSAO1{this, "dbePRESSAO1"};
  TDBEdit dbePRESSAO2{this, "dbePRESSAO2"};
  TDBEdit dbeGLICEMIA_CAPILAR{this, "dbeGLICEMIA_CAPILAR"};
  TDBComboBox dbcGLICEMIA_TIPO{this, "dbcGLICEMIA_TIPO"};
  TDBEdit dbeSATURACAO{this, "dbeSATURACAO"};
  TDBEdit dbeBPM{this, "dbeBPM"};
  TDBEdit dbeRPM{this, "dbeRPM"};
  TDBEdit dbeDOR_10{this, "dbeDOR_10"};
  TDBEdit dbeALERGIA{this, "dbeALERGIA"};
  TDBComboBox dbcGESTANTE{this, "dbcGESTANTE"};
  TDBEdit dbeCD_GESTACAO{this, "dbeCD_GESTACAO"};
  TButton btnBusca_Gestacao{this, "btnBusca_Gestacao", "..."};
  TDBEdit dbeIDADE_GESTACIONAL{this, "dbeIDADE_GESTACIONAL"};
  TDBEdit dbeCD_MEDICO_TRIAGEM{this, "dbeCD_MEDICO_TRIAGEM"};
  TButton btnBusca_Profissional{this, "btnBusca_Profissional", "..."};
  TDBEdit dbeMEDICO_TRIAGEM{this, "dbeMEDICO_TRIAGEM"};
  TDBEdit dbeCD_ESPEC_TRIAGEM{this, "dbeCD_ESPEC_TRIAGEM"};
  TButton btnBusca_Espec{this, "btnBusca_Espec", "..."};
  TDBEdit dbeESPEC_TRIAGEM{this, "dbeESPEC_TRIAGEM"};

  void btnPesquisaClick();
  void btnLancamentosClick();
  void btnSalvarClick() override;
  void btnCancelarClick() override;
  void btnEstornarClick();
  void btnFaltaClick();
  void btnESUSClick();
  void btnImprimirClick();
  // The automatic production rows that leaving a triage box brings.
  void Automaticos(TGatilhoProducao Gatilho);
  TParametrosProducao ParametrosProducao() const;
  // A member rather than a local of Automaticos, so whatever it holds lasts from one trigger to
  // the next for as long as the form lives.
  TLancamentoAutomatico Lancamento;

  // Settings read when the form shows.
  bool Bloquear_CNS = false, Permite_Imprimir = false;
  bool vFat_Sinais = true, vFat_APS = true;
  // Codes are kept as text because the leading zero counts: as a number, 0301040079 would shrink
  // to the nine digits 301040079, and 090 to 90, and neither would match the stored text again.
  std::string vProc_Escuta = "0301040079", vEspec_Padrao = "090";

 private:
  // Base class code that calls Pesquisa lands in the button's own handler, so both routes run the
  // same search and a change to it belongs in btnPesquisaClick.
  void Pesquisa() override { btnPesquisaClick(); }
  void LimpaFiltros() override;
  void UniFormShow();
  // A dataset raises this event on opening as well as on each move, so the code must cope with an
  // empty list and stay light.
  void cdsListaAfterScroll() override;
  void Abrir_Lancamentos(bool Padrao);
  void Lancar_Procedimentos_Padrao();
  bool Gravar_Lancamentos(char Modo);
  void LeFicha();
  // The three texts are raw pointers. A filter built in a std::string must stay alive until the
  // call returns.
  void AbreComplemento(const char* Tela, const char* Titulo, const char* Filtro);
  bool ExigeLinha(const char* Texto, bool NaLista);
  bool Convenio() const;
  bool Generico() const;
  bool Editando() const;
  void MostraRAAS();
  void DescricoesRAAS();
  // Key comes by reference so that the handler can set it to 0, the usual way to keep the grid
  // from also acting on a key such as Insert or Delete.
  void ProcTecla(int& Key);
  void ConvTecla(int& Key);
  // The dataset and the Sus flag travel as separate arguments, here and in the next two methods.
  // The compiler cannot catch a mismatched pair, so each caller must keep them in step.
  void ProcIncluir(TClientDataSet& cds, bool Sus);
  void ProcPesquisa(TClientDataSet& cds, bool Sus);
  void ProcCID(TClientDataSet& cds, bool Sus);
  // This method and the next two take no dataset, unlike the shared ones above: the health plan
  // tab has no buttons for Serv./Classif., duplicating or tooth.
  void ProcServClassif();
  void ProcDuplicar();
  void ProcDente();
  void ProfissionalTriagem();
  void PesquisaProfissional(bool Triagem);

  // Declared after the controls, so it is built once they exist and destroyed before them. Keep it
  // below any control it is tied to.
  TGradeProducao GradeOutros;
  // False from the start, so the panel's initial state has to agree with it.
  bool raasVisivel_ = false;
};

// Hands out a reference, so callers have no null to test for.
TfrmPos_Consulta& frmPos_Consulta();

}  // namespace vel
