// TfrmTriagem ".: Triagem (Pré Atendimento)": the working unit's encounter sheets
// by period and filters, painted by their risk level, and the triage of one sheet:
// professional and specialty, vital signs, pregnancy data, reason and report, risk
// level and the procedures performed, saved with the sheet in one transaction.
// Tag 0 lists (main menu); Tag 1 opens the sheet written in edNFicha at once and
// closes after a successful save (the queues and the sheet-creation screen).
#pragma once

#include <string>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"
#include "reception/triage/u_grade_producao.h"
#include "reception/triage/u_producao_triagem.h"

namespace vel {

// Declared by name only: nothing in this header uses its layout, so code that reads or fills the
// filters has to include the full definition itself.
struct TFiltrosTriagem;

// The components are values, not pointers, built in declaration order before the constructor body
// runs and destroyed in reverse after the destructor body. A member may therefore rely only on
// those declared above it. The string after the owner repeats the member's name, so a rename has
// to change both.
class TfrmTriagem : public TForm {
 public:
  // The initializers below give each component its owner, name and sometimes a caption; they link
  // no data source to a dataset and attach no handler, so that wiring has to happen once the
  // members exist. Being explicit, the constructor is not used to turn a TComponent pointer into a
  // form silently.
  explicit TfrmTriagem(TComponent* owner);
  ~TfrmTriagem() override;

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsLista{this, "tsLista", "Lista"};
  TTabSheet tsFicha{this, "tsFicha", "Ficha"};
  TTabSheet tsParametros{this, "tsParametros", "Parâmetros"};

  // List tab: filters.
  TPanel pnFiltros{this, "pnFiltros"};
  TLabel lbNFicha{this, "lbNFicha", "Ficha"};
  TEdit edNFicha{this, "edNFicha"};
  TLabel lbPeriodo{this, "lbPeriodo", "Período"};
  // Both ends of the period share the one label above. These are date boxes, unlike the hour boxes
  // further down.
  TDateEdit edDataIni{this, "edDataIni"};
  TDateEdit edDataFim{this, "edDataFim"};
  TLabel lbPaciente{this, "lbPaciente", "Paciente"};
  TEdit edPaciente{this, "edPaciente"};
  TButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente", "..."};
  TLabel lbMedico{this, "lbMedico", "Profissional"};
  TEdit edMedico{this, "edMedico"};
  TButton btnPesquisa_Medico{this, "btnPesquisa_Medico", "..."};
  TLabel lbEspec{this, "lbEspec", "Especialidade"};
  TEdit edEspec{this, "edEspec"};
  TButton btnPesquisa_Espec{this, "btnPesquisa_Espec", "..."};
  TLabel lbTipo{this, "lbTipo", "Tipo"};
  TEdit edTipo{this, "edTipo"};
  TButton btnPesquisa_Tipo{this, "btnPesquisa_Tipo", "..."};
  TLabel lbConvenio{this, "lbConvenio", "Convênio"};
  TEdit edConvenio{this, "edConvenio"};
  TButton btnPesquisa_Convenio{this, "btnPesquisa_Convenio", "..."};
  TLabel lbCarater{this, "lbCarater", "Caráter"};
  TEdit edCarater{this, "edCarater"};
  TButton btnPesquisa_Carater{this, "btnPesquisa_Carater", "..."};
  TLabel lbHorario{this, "lbHorario", "Horário (De/Até)"};
  // The hours are plain text boxes, with nothing in their type that limits the content to a time.
  // Code that filters by them has to cope with empty and malformed text, at either end of the
  // range.
  TEdit edHoraIni{this, "edHoraIni"};
  TEdit edHoraFim{this, "edHoraFim"};
  TLabel lbSituacao{this, "lbSituacao", "Situação da Ficha"};
  TComboBox cbSituacao{this, "cbSituacao"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  // The list has its own dataset, apart from the sheet being entered, so moving through the rows
  // and editing a sheet are separate states.
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDBGrid dbgLista{this, "dbgLista"};
  TLabel lblRegistro{this, "lblRegistro", "0/0"};

  // Sheet tab.
  TPanel pnCabecalho{this, "pnCabecalho"};
  TLabel lbDetalhes{this, "lbDetalhes", "Detalhes da Triagem (Pré Atendimento)"};
  TLabel lbFichaInfo{this, "lbFichaInfo"};
  // A second page control with its own active page: changing between assessment, reports and
  // procedures does not change the page of pgcPrincipal, and opening a sheet may need both to be
  // set.
  TPageControl pgcFicha{this, "pgcFicha"};
  TTabSheet tsAvaliacao{this, "tsAvaliacao", "Avaliação"};
  TTabSheet tsRelatos{this, "tsRelatos", "Relatos e Observações"};
  TTabSheet tsProcedimentos{this, "tsProcedimentos", "Procedimentos Realizados"};
  // Only the data source is a member here; the form declares no dataset for it, as is also the
  // case for dsLisRis and dsEnf. The datasets behind these three have to outlive their use by the
  // controls.
  TDataSource dsTri{this, "dsTri"};
  // Kept in a dataset of its own so that the earlier values can be shown without touching the row
  // being edited.
  TClientDataSet cdsAnterior{this, "cdsAnterior"};  // the patient's previous triage
  TDataSource dsAnterior{this, "dsAnterior"};
  TLabel lbMedicoTri{this, "lbMedicoTri", "Profissional Triagem"};
  TDBEdit dbeCD_MEDICO_TRIAGEM{this, "dbeCD_MEDICO_TRIAGEM"};
  TDBEdit dbeMEDICO_TRIAGEM{this, "dbeMEDICO_TRIAGEM"};
  TLabel lbEspecTri{this, "lbEspecTri", "Especialidade"};
  TDBEdit dbeCD_ESPEC_TRIAGEM{this, "dbeCD_ESPEC_TRIAGEM"};
  TDBEdit dbeESPEC_TRIAGEM{this, "dbeESPEC_TRIAGEM"};
  TLabel lbPeso{this, "lbPeso", "Peso (Kg)"};
  TDBEdit dbePESO{this, "dbePESO"};
  TLabel lbAltura{this, "lbAltura", "Altura (cm)"};
  // The caption asks for centimetres while the body mass index is defined on metres, so the height
  // has to be divided by 100 before squaring: 70 kg and 170 cm give 70 / (1.7 x 1.7) = 24.2.
  TDBEdit dbeESTATURA{this, "dbeESTATURA"};
  TLabel lbImc{this, "lbImc", "Índice (IMC)"};
  TDBEdit dbeIMC{this, "dbeIMC"};
  TDBEdit dbeMSG_IMC{this, "dbeMSG_IMC"};
  TLabel lbTemp{this, "lbTemp", "Temp. (ºC)"};
  TDBEdit dbeTEMPERATURA{this, "dbeTEMPERATURA"};
  TLabel lbQuadril{this, "lbQuadril", "Quadril (cm)"};
  TDBEdit dbeQUADRIL{this, "dbeQUADRIL"};
  TLabel lbPressao{this, "lbPressao", "P. A. (mmHg)"};
  // One label serves two separate boxes, so each of the two pressure values can be filled or left
  // empty without the other.
  TDBEdit dbePRESSAO1{this, "dbePRESSAO1"};
  TDBEdit dbePRESSAO2{this, "dbePRESSAO2"};
  TLabel lbGlicemia{this, "lbGlicemia", "Glicemia (mg/dl)"};
  TDBEdit dbeGLICEMIA_CAPILAR{this, "dbeGLICEMIA_CAPILAR"};
  TLabel lbSaturacao{this, "lbSaturacao", "Satur. (%)"};
  TDBEdit dbeSATURACAO{this, "dbeSATURACAO"};
  TLabel lbCintura{this, "lbCintura", "Cintura (cm)"};
  TDBEdit dbeCINTURA{this, "dbeCINTURA"};
  TDBComboBox dbcGLICEMIA_TIPO{this, "dbcGLICEMIA_TIPO"};
  TLabel lbHbGlic{this, "lbHbGlic", "H.Glic. (%)"};
  TDBEdit dbeHEMOGLOBINA_GLIC{this, "dbeHEMOGLOBINA_GLIC"};
  TLabel lbBpm{this, "lbBpm", "Pulso (BPM)"};
  TDBEdit dbeBPM{this, "dbeBPM"};
  TLabel lbRpm{this, "lbRpm", "Resp. (RPM)"};
  TDBEdit dbeRPM{this, "dbeRPM"};
  TLabel lbPerCefalico{this, "lbPerCefalico", "P.Cefál. (cm)"};
  TDBEdit dbePER_ENCEFALICO{this, "dbePER_ENCEFALICO"};
  TLabel lbPerToraxico{this, "lbPerToraxico", "P. Tórax (cm)"};
  TDBEdit dbePER_TORAXICO{this, "dbePER_TORAXICO"};
  TLabel lbDor{this, "lbDor", "Dor (0 a 10)"};
  TDBEdit dbeDOR_10{this, "dbeDOR_10"};
  TLabel lbAlergia{this, "lbAlergia", "Alergias (se possuir)"};
  TDBEdit dbeALERGIA{this, "dbeALERGIA"};
  TLabel lbGestante{this, "lbGestante", "Gestante"};
  TDBComboBox dbcFLG_GESTANTE{this, "dbcFLG_GESTANTE"};
  // A plain edit among data-bound controls: text put here does not reach a dataset by itself,
  // whereas the combo box before it is bound to a field.
  TEdit edNaoGestante{this, "edNaoGestante"};
  TPanel pnGestacao{this, "pnGestacao"};
  TLabel lbGestacao{this, "lbGestacao", "Código SisPreNatal"};
  TDBEdit dbeCD_GESTACAO{this, "dbeCD_GESTACAO"};
  TButton btnPesqGestacao{this, "btnPesqGestacao", "..."};
  TLabel lbIG{this, "lbIG", "I.G. (semanas)"};
  TDBEdit dbeIDADE_GESTACIONAL{this, "dbeIDADE_GESTACIONAL"};
  TLabel lbAltUt{this, "lbAltUt", "Alt. Ut. (cm)"};
  TDBEdit dbeALT_UTERINA{this, "dbeALT_UTERINA"};
  TLabel lbBcf{this, "lbBcf", "BCF (BPM)"};
  TDBEdit dbeBPM_FETO{this, "dbeBPM_FETO"};
  TLabel lbDorGestacao{this, "lbDorGestacao", "Dor (0 a 10)"};
  TDBEdit dbeDOR_10_Gestacao{this, "dbeDOR_10_Gestacao"};
  TLabel lbMfFeto{this, "lbMfFeto", "Mov. Fetal"};
  TDBComboBox dbcMF_FETO{this, "dbcMF_FETO"};
  TLabel lbSangVaginal{this, "lbSangVaginal", "Sng. Vaginal"};
  TDBComboBox dbcSANG_VAGINAL{this, "dbcSANG_VAGINAL"};
  TLabel lbContUterina{this, "lbContUterina", "Cont.Uterina"};
  TDBComboBox dbcCONT_UTERINA{this, "dbcCONT_UTERINA"};
  TLabel lbPerdLiquido{this, "lbPerdLiquido", "Perda Líquido"};
  TDBComboBox dbcPERD_LIQUIDO{this, "dbcPERD_LIQUIDO"};
  TLabel lbApresentacao{this, "lbApresentacao", "Apresentação"};
  TDBEdit dbeAPRESENTACAO{this, "dbeAPRESENTACAO"};
  TLabel lbEdema{this, "lbEdema", "Edema"};
  TDBEdit dbeEDEMA{this, "dbeEDEMA"};
  TLabel lbMamas{this, "lbMamas", "Mamas"};
  TDBEdit dbeMAMAS{this, "dbeMAMAS"};
  TLabel lbProteinuria{this, "lbProteinuria", "Proteinúria"};
  TDBEdit dbePROTEINURIA{this, "dbePROTEINURIA"};
  TLabel lbRisco{this, "lbRisco", "Classificação de Risco:"};
  TDataSource dsLisRis{this, "dsLisRis"};
  // A lookup box works with two sides, the list it offers and the field it writes. The list's
  // source is declared just above, so it already exists when this control is built.
  TDBLookupComboBox dblCD_RISCO{this, "dblCD_RISCO"};
  TDBCheckBox dbkFLG_OBSERVACAO{this, "dbkFLG_OBSERVACAO", "Paciente em Observação"};
  TDBCheckBox dbkPOSCONSULTA{this, "dbkPOSCONSULTA", "Atendimento Concluído"};
  TLabel lbCiap{this, "lbCiap", "Motivo da Consulta (CIAP)"};
  TDBEdit dbeCD_SIA_S{this, "dbeCD_SIA_S"};
  TDBEdit dbeDE_CIAP_S{this, "dbeDE_CIAP_S"};
  TLabel lbReceita{this, "lbReceita", "Subjetivo (Relato do Paciente)"};
  TDBMemo dbmRECEITA{this, "dbmRECEITA"};
  TLabel lbConduta{this, "lbConduta", "Objetivo (Conduta da Triagem)"};
  TDBMemo dbmCONDUTA_TRIAGEM{this, "dbmCONDUTA_TRIAGEM"};
  // GradeProducao receives the grid and the dataset as separate arguments and does not compare
  // them, so the grid has to show the same dataset that is handed over; otherwise keys pressed on
  // one set of rows would act on another.
  TDataSource dsEnf{this, "dsEnf"};
  TDBGrid dbgProducao{this, "dbgProducao"};
  TPanel pnBotoesProducao{this, "pnBotoesProducao"};
  // The key names in these captions are fixed text, while the keys themselves come from
  // GradeProducao.Teclas. The defaults agree: the procedure key is 0x70 + 6 = 0x76, which is F7. A
  // different key set needs new captions too.
  TButton btnIncluirProd{this, "btnIncluirProd", "[Insert] - Incluir"};
  TButton btnProcedProd{this, "btnProcedProd", "[F7] - Procedimento"};
  TButton btnExcluirProd{this, "btnExcluirProd", "[Delete] - Excluir"};
  TButton btnEspecProd{this, "btnEspecProd", "[F4] - Especialidade"};
  TButton btnProfProd{this, "btnProfProd", "[F2] - Profissional"};
  TButton btnServProd{this, "btnServProd", "[F8] - Serv./Classif."};
  // Its Liga stores the addresses of the grid and dataset and leaves its own address in the button
  // and key handlers, so it has to stay in place while they can fire. The form has no CID button;
  // that entry may stay null, and the default CID key of 0 keeps the picker off the keyboard.
  TGradeProducao GradeProducao;

  // Parameters tab.
  TLabel lbOrdem{this, "lbOrdem", "Ordem das Fichas Listadas"};
  TComboBox cbOrdem{this, "cbOrdem"};
  // An unbound screen setting, distinct from dbkPOSCONSULTA, which is the data-bound mark on the
  // sheet itself.
  TCheckBox chPosConsulta{this, "chPosConsulta", "Permite Concluir o Atendimento"};
  TButton btnOkParametros{this, "btnOkParametros", "OK"};

  // Buttons.
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnLancamentos{this, "btnLancamentos", "Lançamentos"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnParametros{this, "btnParametros", "Parâmetros"};
  TButton btnFalta{this, "btnFalta", "Falta"};
  TButton btnESUS{this, "btnESUS", "ESUS"};
  TMenuButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TMenuButton btnComplementos{this, "btnComplementos", "Complementos"};
  TButton btnPesqProfTri{this, "btnPesqProfTri", "..."};
  TButton btnPesqEspecTri{this, "btnPesqEspecTri", "..."};
  TButton btnPesqCiap{this, "btnPesqCiap", "..."};
  TButton btnSair{this, "btnSair", "Sair"};

  void Pesquisa();
  void Lancamentos();
  void Salvar();
  // The caller names the trigger explicitly, so a new box that should bring rows needs its own
  // TGatilhoProducao value passed here.
  void Cancelar();
  // The rows a left box brings (the table of automatic procedures).
  void AutomaticosDe(TGatilhoProducao gatilho);
  TParametrosProducao Parametros;
  TLancamentoAutomatico Automaticos;

 private:
  void UniFormShow();
  void UniFormClose();
  void CarregaFicha();
  void AtualizaPosicao();
  void ColoreRisco();
  void GestanteVisivel();
  // Takes nothing and returns bool, the shape Liga expects for its editavel test; that test is
  // asked again at each key or click, so the answer has to reflect the present moment.
  bool Editando() const;
  // The current list row's sheet, for the entries to other screens ("" when none).
  std::string FichaAtual() const;
  void AbreComplemento(const char* tela, const char* titulo, int tag);
  void Sintomas();
  void PesquisaGestacao();
  void ProfissionalSaiu();
  void NFichaSaiu();
  std::string profTriagem_;
  // These start as true and the two permissions below as false, so until something assigns them
  // the procedure switches are on and the permissions are withheld.
  bool procAutomatico_ = true, procClassificacao_ = true, procEscuta_ = true;
  bool permiteAbrirConfirmada_ = false, permiteImprimir_ = false;
};

// Gives a reference, not ownership: callers must not delete the form, and there is no null result
// to test for.
TfrmTriagem& frmTriagem();

}  // namespace vel
