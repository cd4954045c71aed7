// TfrmSolicitacoes: the unit's referral guides and exam requests. The list with its
// filters, the record tab over the shared referral datasets (guide, request and
// status tabs), the commands that start, change, duplicate, delete and cancel a
// record, and the screen's settings. Callers set Tag (0 main menu, 2 observation,
// 3 encounter sheet, 4 reception and triage, 5 observed patients), the kind, the
// sheet and unit filters and the row a new record takes its first values from.
#pragma once

#include <string>
#include <vector>

#include "platform/core/variant.h"
#include "platform/db/clientdataset.h"
#include "messaging/u_envio_notificacao.h"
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
#include "referrals/u_edicao_guia.h"

namespace vel {

// The caller's row a new record starts from (the values its opener passed).
struct TOrigemSolicitacao {
  // Five loose values held as Variant, so one the caller lacks can stay absent without a reserved
  // number or date standing in for it. Code that copies them has to allow for an absent value.
  Variant Data, Paciente, Medico, Unidade, Ficha;
};

// What a new record copies from the caller's row, by the caller's Tag and the kind
// ('E' guide, 'S' request): pairs of the caller's column and the record's field,
// and whether the patient field's exit runs afterwards.
struct TCopiaOrigem {
  // Each pair reads from first to second: {"A", "B"} takes the caller's column A into the record's
  // field B. Both halves have the same type, so a swapped pair still compiles. The pointers own
  // nothing: string literals live long enough, but the c_str() of a temporary would dangle once
  // this struct is returned.
  std::vector<std::pair<const char*, const char*>> Campos;
  // Off by default, so a combination of Tag and kind that needs the exit must ask for it. The exit
  // comes after the copying because it works on the patient field, which has to hold its new value
  // by then.
  bool SaidaPaciente = false;
};
// A free function that gets the Tag as a plain number, so the copy rules can be checked without
// building the form. The kind is a char here, while TextoAviso takes it as a string; 'E' and "E"
// are not interchangeable.
TCopiaOrigem CopiaOrigemSolicitacao(int Tag, char Tipo);

// A list row counts as resolved when it has an agenda booking or is regulated;
// for a status change a blocking status counts too.
bool SolicitacaoResolvida(const Variant& Agenda, const Variant& Regulado, const Variant& Bloquear, bool ContaBloqueio);

// What the tags of a notice text stand for: the list row's values.
struct TValoresAviso {
  // These arrive as finished text, so dates and hours must already be formatted as the reader
  // should see them. With Municipio they make seven values, one for each tag listed in lbTags. A
  // new tag therefore needs a member here, a value from ValoresLinha, a replacement in
  // SubstituiTags and a mention in that label.
  std::string Paciente, Unidade, Tipo, DataAgendada, HoraAgendada, MedicoAgendado;
  // Kept as a Variant because absence changes the wording around it. With the value X,
  // "Consulta[MUNICIPIO]" becomes "Consulta em X"; with none it is just "Consulta". A text that
  // already says "em [MUNICIPIO]" would end up with the word twice.
  Variant Municipio;
};
// The text with every tag (upper case only) replaced: "[MUNICIPIO]" brings its own
// " em ", and nothing without a municipality.
std::string SubstituiTags(std::string Texto, const TValoresAviso& Valores);
// The notice text a list row gets by its kind ('E' guide, 'S' request); "" for any
// other kind.
std::string TextoAviso(const std::string& FlgTipo, const std::string& Guia, const std::string& Sadt);

// The values of a record the automatic history compares: as stored when the
// record was read, and as they are at the save.
struct TValoresHistorico {
  // One struct serves both sides of the comparison. A value added here must be filled by
  // GuardaGravados and by ValoresAtuais alike, or the side left empty makes it look changed.
  // HistoricoAutomatico takes the stored side first and the current side second; both have this
  // type, so the compiler will not notice them swapped.
  Variant TipoVaga, DeTipoVaga, Status, DeStatus, Agendada, Hora, MedicoAgendado, Avisado;
};
// The history lines a save adds for what changed, in order.
std::vector<std::string> HistoricoAutomatico(const TValoresHistorico& Gravado, const TValoresHistorico& Atual);

// The controls are direct members built in the order they are declared, each with the form as its
// owner. Declaration order matters when one member is handed to another, as cdsProEnc is to
// Edicao.
class TfrmSolicitacoes final : public TForm {
 public:
  // The default initializers below have already run when the constructor body starts, so the body
  // can use every control. Callers set Tag, the filters and the public fields only after this
  // returns, so nothing here can depend on them.
  explicit TfrmSolicitacoes(TComponent* owner);
  // Members go in the reverse of their declaration order once the body ends, so Edicao is gone
  // before the cdsProEnc dataset it was given.
  ~TfrmSolicitacoes() override;

  // The guide's letter here is "G", not the 'E' that CopiaOrigemSolicitacao and TextoAviso use.
  // Setting "E" would count as any other value and leave both kinds in.
  std::string Somente_Guias_SADT;  // "G", "S" or any other (both kinds)
  // Must be filled before a new record is started. PreencheOrigem receives only the kind, so the
  // caller's values have to reach it through the form. Set all five together, since a value left
  // alone keeps whatever was put there last.
  TOrigemSolicitacao Origem;
  bool Tem_Status_Inicial = false;
  // False once an item was refused by its release date or vacancies; a new edit of
  // an item clears it. The save stops while it is false.
  bool pode_gravar = true;
  // Starts false, so an opener that wants it must set it before showing the form.
  bool Fixar_Unidade = false;

  TPanel pnTopo{this, "pnTopo"};
  // Captions and member names cross over here: this menu button reads "Inserir", while the button
  // that reads "Incluir" is btnNovo. Go by the member name when tracing a command from the screen
  // to the code.
  TMenuButton btnIncluir{this, "btnIncluir", "Inserir"};
  TButton btnNovo{this, "btnNovo", "Incluir"};
  TButton btnAlterar{this, "btnAlterar", "Alterar"};
  TButton btnHistorico{this, "btnHistorico", "Situação/Histórico"};
  TButton btnExcluir{this, "btnExcluir", "Excluir"};
  TButton btnParametros{this, "btnParametros", "Parâmetros"};
  TButton btnDuplicar{this, "btnDuplicar", "Duplicar"};
  TMenuButton btnImprimir{this, "btnImprimir", "Imprimir"};
  TButton btnViagem{this, "btnViagem", "Transporte"};
  TMenuButton btnLayout{this, "btnLayout", "Layout"};
  TMenuButton btnNotificacao{this, "btnNotificacao", "Notificação"};
  TPanel pnRodape{this, "pnRodape"};
  TButton btnSair{this, "btnSair", "Sair"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TPanel pnNavegar{this, "pnNavegar"};
  TButton btnPrimeiro{this, "btnPrimeiro", "<<"};
  TButton btnAnterior{this, "btnAnterior", "<"};
  TButton btnProximo{this, "btnProximo", ">"};
  TButton btnUltimo{this, "btnUltimo", ">>"};
  // The starting text is the reading for an empty list, position 0 of 0. A plain label follows no
  // dataset, so code has to rewrite it whenever the row or the number of rows changes.
  TLabel lblRegistro{this, "lblRegistro", "0/0"};

  // The sheets below are owned by the form, not by this page control. Declaring them here does not
  // by itself place them on its pages.
  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  TTabSheet tsVisualizar{this, "tsVisualizar"};
  TTabSheet tsCadastro{this, "tsCadastro"};
  TTabSheet tsParametros{this, "tsParametros"};
  TTabSheet tsResumo{this, "tsResumo"};
  TTabSheet tsConf_Notificacao{this, "tsConf_Notificacao"};

  // Filters.
  TPanel pnFiltro{this, "pnFiltro"};
  TLabel lbID_GUIA_ENCA{this, "lbID_GUIA_ENCA", "Código"};
  TEdit edID_GUIA_ENCA{this, "edID_GUIA_ENCA"};
  TLabel lbSolicitacao{this, "lbSolicitacao", "Solicitação (De / Até)"};
  TDateEdit edDT_GUIA_ENCA_DE{this, "edDT_GUIA_ENCA_DE"};
  TDateEdit edDT_GUIA_ENCA_ATE{this, "edDT_GUIA_ENCA_ATE"};
  TLabel lbUnidade{this, "lbUnidade", "Unidade"};
  // One of the filters an opener may fill in beforehand, so it can hold a value the user never
  // typed.
  TEdit edCD_UNIDADE{this, "edCD_UNIDADE"};
  TSpeedButton btnPesquisa_Unidade{this, "btnPesquisa_Unidade", "..."};
  TLabel lbPaciente{this, "lbPaciente", "Paciente"};
  TEdit edNMATRICULA{this, "edNMATRICULA"};
  TSpeedButton btnPesquisa_Paciente{this, "btnPesquisa_Paciente", "..."};
  TLabel lbTipo{this, "lbTipo", "Tipo"};
  TEdit edCD_ENCAM{this, "edCD_ENCAM"};
  TSpeedButton btnPesquisa_Tipo{this, "btnPesquisa_Tipo", "..."};
  TLabel lbDestino{this, "lbDestino", "Destino"};
  TEdit edCD_DESTINO{this, "edCD_DESTINO"};
  TSpeedButton btnPesquisa_Destino{this, "btnPesquisa_Destino", "..."};
  TLabel lbStatusFiltro{this, "lbStatusFiltro", "Status"};
  TEdit edID_ENCA_STATUS{this, "edID_ENCA_STATUS"};
  TSpeedButton btnPesquisa_Status{this, "btnPesquisa_Status", "..."};
  TLabel lbVaga{this, "lbVaga", "Vaga"};
  TEdit edCD_ENCAM_TIPO_VAGA{this, "edCD_ENCAM_TIPO_VAGA"};
  TSpeedButton btnPesquisa_Tipo_Vaga{this, "btnPesquisa_Tipo_Vaga", "..."};
  // The sheet filter has no label beside it, unlike the other filters. It is one that callers set,
  // so a list that seems too short may be narrowed by a value kept here.
  TEdit edNFICHA{this, "edNFICHA"};
  TLabel lbCiente{this, "lbCiente", "Paciente Ciente?"};
  TComboBox cbPACIENTE_CIENTE{this, "cbPACIENTE_CIENTE"};
  TLabel lbLiberacao{this, "lbLiberacao", "Liberação (De / até)"};
  // Easy to confuse with the next range: DATAAGEND is the release range ("Liberação"), while
  // DATA_AGENDADA is the booking range ("Agendamento"). Crossing the two would still compile and
  // would filter by the wrong date.
  TDateEdit edDATAAGEND_DE{this, "edDATAAGEND_DE"};
  TDateEdit edDATAAGEND_ATE{this, "edDATAAGEND_ATE"};
  TLabel lbAgendamento{this, "lbAgendamento", "Agendamento (De / até)"};
  TDateEdit edDATA_AGENDADA_DE{this, "edDATA_AGENDADA_DE"};
  TDateEdit edDATA_AGENDADA_ATE{this, "edDATA_AGENDADA_ATE"};
  TButton btnPesquisa{this, "btnPesquisa", "Pesquisa"};
  // ValoresLinha and EnviaLinha take no row argument, so the position of this dataset's cursor is
  // a hidden input to them. Code that walks the list changes which row they see.
  TClientDataSet cdsLista{this, "cdsLista"};
  TDataSource dsLista{this, "dsLista"};
  TDBGrid dbgLista{this, "dbgLista"};

  // Record tab.
  TPanel pnCabecalho{this, "pnCabecalho"};
  TLabel lbDetalhes{this, "lbDetalhes", "Detalhes da Guia de Encaminhamento/Solicitação"};
  TLabel lbStatus{this, "lbStatus"};
  TPageControl pgcDetalhe{this, "pgcDetalhe"};
  TTabSheet tsDetalhe_Guia{this, "tsDetalhe_Guia"};
  TTabSheet tsDetalhe_SADT{this, "tsDetalhe_SADT"};
  TTabSheet tsDetalhe_Historico{this, "tsDetalhe_Historico"};
  // The guide has a second level of tabs, which the request does not. That is why FocaCampo takes
  // a sub-tab for the guide's control and none for the request's.
  TPageControl pgcGuia{this, "pgcGuia"};
  TTabSheet tsGuia_Geral{this, "tsGuia_Geral"};
  TTabSheet tsGuia_Referencia{this, "tsGuia_Referencia"};
  TTabSheet tsGuia_Mais{this, "tsGuia_Mais"};

  // Guide, general.
  TLabel lbDT_E{this, "lbDT_E", "Solicitação"};
  // Controls ending in _E belong to the guide tab, _S to the request tab, _H to the status tab and
  // _R to the summary. They are separate objects even where they show the same kind of value, so a
  // change of behaviour usually has to be made on each twin.
  TDBDateEdit dbeDT_GUIA_ENCA_E{this, "dbeDT_GUIA_ENCA_E"};
  TLabel lbTipo_E{this, "lbTipo_E", "Tipo de Encaminhamento"};
  TDBEdit dbeCD_ENCAM_E{this, "dbeCD_ENCAM_E"};
  TSpeedButton btnBusca_Tipo_E{this, "btnBusca_Tipo_E", "..."};
  // A second way to give the type, beside the code edit. The types on offer go by kind:
  // CarregaTiposEncaminhamento takes 'E' for guides, 'S' for requests and 'T' for all. It is
  // static, so it is told the kind and not which form is asking.
  TDBLookupComboBox dblCD_ENCAM_E{this, "dblCD_ENCAM_E"};
  TLabel lbPaciente_E{this, "lbPaciente_E", "Paciente - [F4] - Histórico/Repetir"};
  TDBEdit dbeNMATRICULA_E{this, "dbeNMATRICULA_E"};
  TSpeedButton btnBusca_Paciente_E{this, "btnBusca_Paciente_E", "..."};
  TDBEdit dbeNOME_E{this, "dbeNOME_E"};
  TLabel lbGestacao_E{this, "lbGestacao_E", " Cód. SisPreNatal "};
  TDBEdit dbeCD_GESTACAO_E{this, "dbeCD_GESTACAO_E"};
  TSpeedButton sbBuscaGestacao_E{this, "sbBuscaGestacao_E", "..."};
  TLabel lbMedico_E{this, "lbMedico_E", "Profissional Solicitante"};
  TDBEdit dbeCD_MEDICO_E{this, "dbeCD_MEDICO_E"};
  TSpeedButton btnBusca_Medico_E{this, "btnBusca_Medico_E", "..."};
  TDBEdit dbeMEDICO_E{this, "dbeMEDICO_E"};
  TPanel pnGuia_Unidade{this, "pnGuia_Unidade"};
  TLabel lbUnidade_E{this, "lbUnidade_E", "Unidade Solicitante"};
  TDBEdit dbeCD_UNIDADE_E{this, "dbeCD_UNIDADE_E"};
  TSpeedButton btnBusca_Unidade_E{this, "btnBusca_Unidade_E", "..."};
  TDBEdit dbeNOMEFANTASIA_E{this, "dbeNOMEFANTASIA_E"};
  TLabel lbVaga_E{this, "lbVaga_E", "Tipo de Vaga/Prioridade"};
  TDBEdit dbeCD_ENCA_TIPO_VAGA_E{this, "dbeCD_ENCA_TIPO_VAGA_E"};
  TSpeedButton btnBusca_Vaga_E{this, "btnBusca_Vaga_E", "..."};
  TDBEdit dbeDE_ENCA_TIPO_VAGA_E{this, "dbeDE_ENCA_TIPO_VAGA_E"};
  TLabel lbHipotese_E{this, "lbHipotese_E", "Hipótese Diagnóstica/CID"};
  TDBEdit dbeHIPOTESE_E{this, "dbeHIPOTESE_E"};
  TDBEdit dbeCD_CID_E{this, "dbeCD_CID_E"};
  TSpeedButton btnBusca_CID_E{this, "btnBusca_CID_E", "..."};
  TLabel lbDestino_E{this, "lbDestino_E", "Destino"};
  TDBEdit dbeCD_DESTINO_E{this, "dbeCD_DESTINO_E"};
  TSpeedButton btnBusca_Local{this, "btnBusca_Local", "..."};
  TDBEdit dbeLUGAR_E{this, "dbeLUGAR_E"};
  TLabel lbCBO_E{this, "lbCBO_E", "CBO/Especialidade"};
  TDBEdit dbeCD_CBO_E{this, "dbeCD_CBO_E"};
  TSpeedButton btnBusca_CBO{this, "btnBusca_CBO", "..."};
  TDBEdit dbeDE_CBO_E{this, "dbeDE_CBO_E"};
  TLabel lbServico_E{this, "lbServico_E", "Serviço Solicitado"};
  TDBEdit dbeCD_SERVICO_E{this, "dbeCD_SERVICO_E"};
  TSpeedButton btnBusca_Procedimento{this, "btnBusca_Procedimento", "..."};
  TDBEdit dbePROCEDIMENTO_E{this, "dbePROCEDIMENTO_E"};
  TLabel lbAgendada_E{this, "lbAgendada_E", "Data e Hora Agendada"};
  // The booking date and hour can also be reached through the _H controls of the status tab, so a
  // rule for them has to cover both places.
  TDBDateEdit dbeDATA_AGENDADA_E{this, "dbeDATA_AGENDADA_E"};
  TDBEdit dbeHORA_AGENDADA_E{this, "dbeHORA_AGENDADA_E"};
  TLabel lbMedicoAgendado_E{this, "lbMedicoAgendado_E", "Profissional Agendado"};
  TDBEdit dbeMEDICO_AGENDADO_E{this, "dbeMEDICO_AGENDADO_E"};
  TSpeedButton btnBusca_Medico_Agendado_E{this, "btnBusca_Medico_Agendado_E", "..."};
  // The values in this panel are plain labels bound to no dataset. They keep the previous guide's
  // figures until UltimaDoTipo is run again, so a change of patient or type has to trigger it.
  TPanel pnGuiaHistorico{this, "pnGuiaHistorico"};
  TLabel lbUltimaT{this, "lbUltimaT", "Última Guia mesmo Tipo: "};
  TLabel lblUltimaT{this, "lblUltimaT"};
  TLabel lbHa{this, "lbHa", "há"};
  TLabel lblDiasT{this, "lblDiasT"};
  TLabel lbDias{this, "lbDias", "dias"};
  TLabel lbGuiaT{this, "lbGuiaT", "Código:"};
  TLabel lblGuiaT{this, "lblGuiaT"};
  TLabel lbSituacaoT{this, "lbSituacaoT", "Situação:"};
  TLabel lblSituacaoT{this, "lblSituacaoT"};
  TSpeedButton btnUltimaGuia{this, "btnUltimaGuia", "..."};

  // Guide, reference.
  TLabel lbReferencia{this, "lbReferencia", "Ponto de Referência"};
  TDBEdit dbePONTO_REFERENCIA{this, "dbePONTO_REFERENCIA"};
  TLabel lbAcompanhante{this, "lbAcompanhante", "Acompanhante"};
  TDBEdit dbeACOMPANHANTE{this, "dbeACOMPANHANTE"};
  TLabel lbResumo{this, "lbResumo", "Resumo da História Clínica"};
  TDBMemo dbmRESUMO{this, "dbmRESUMO"};
  TLabel lbHipoteseMemo{this, "lbHipoteseMemo", "Hipótese Diagnóstica"};
  TDBMemo dbmHIPOTESE{this, "dbmHIPOTESE"};
  TLabel lbSolicitacaoMemo{this, "lbSolicitacaoMemo", "Solicitação"};
  TDBMemo dbmSOLICITACAO{this, "dbmSOLICITACAO"};
  TLabel lbRelevancia{this, "lbRelevancia", "Relevância do Exame"};
  // The first of six regulation scale fields. All six appear again with the _R ending on the
  // summary, so a change to their choices belongs in both sets.
  TDBComboBox dbcFLG_RELEVANCIA_EXAME{this, "dbcFLG_RELEVANCIA_EXAME"};
  TLabel lbInjuria{this, "lbInjuria", "Injúria Tecidual"};
  TDBComboBox dbcFLG_INJURIA_TECIDUAL{this, "dbcFLG_INJURIA_TECIDUAL"};
  TLabel lbComorbidades{this, "lbComorbidades", "Comorbidades"};
  TDBComboBox dbcFLG_COMORBIDADES{this, "dbcFLG_COMORBIDADES"};
  TLabel lbCronicidade{this, "lbCronicidade", "Cronicidade"};
  TDBComboBox dbcFLG_CRONICIDADE{this, "dbcFLG_CRONICIDADE"};
  TLabel lbSintomatologia{this, "lbSintomatologia", "Sintomatologia"};
  TDBComboBox dbcFLG_SINTOMATOLOGIA{this, "dbcFLG_SINTOMATOLOGIA"};
  TLabel lbMorbidade{this, "lbMorbidade", "Morbidade"};
  TDBComboBox dbcFLG_MORBIDADE{this, "dbcFLG_MORBIDADE"};

  // Guide, more.
  TLabel lbQueixa{this, "lbQueixa", "Queixa e Duração"};
  TDBMemo dbmQUEIXA{this, "dbmQUEIXA"};
  TLabel lbExamesRealizados{this, "lbExamesRealizados", "Exames Realizados"};
  TDBMemo dbmEXAMES_REALIZADOS{this, "dbmEXAMES_REALIZADOS"};
  TLabel lbExamesComplementares{this, "lbExamesComplementares", "Exames Complementares"};
  TDBMemo dbmEXAMES_COMPLEMENTARES{this, "dbmEXAMES_COMPLEMENTARES"};
  TLabel lbConduta{this, "lbConduta", "Conduta"};
  TDBMemo dbmCONDUTA{this, "dbmCONDUTA"};
  TLabel lbJustificativa_E{this, "lbJustificativa_E", "Justificativa"};
  TDBMemo dbmJUSTIFICATIVA_E{this, "dbmJUSTIFICATIVA_E"};

  // Request.
  TLabel lbDT_S{this, "lbDT_S", "Solicitação"};
  TDBDateEdit dbeDT_GUIA_ENCA_S{this, "dbeDT_GUIA_ENCA_S"};
  TLabel lbTipo_S{this, "lbTipo_S", "Tipo de Solicitação"};
  TDBEdit dbeCD_ENCAM_S{this, "dbeCD_ENCAM_S"};
  TSpeedButton btnBusca_Tipo_S{this, "btnBusca_Tipo_S", "..."};
  TDBLookupComboBox dblCD_ENCAM_S{this, "dblCD_ENCAM_S"};
  TLabel lbPaciente_S{this, "lbPaciente_S", "Paciente - [F4] Histórico/Repetir"};
  TDBEdit dbeNMATRICULA_S{this, "dbeNMATRICULA_S"};
  TSpeedButton btnBusca_Paciente_S{this, "btnBusca_Paciente_S", "..."};
  TDBEdit dbeNOME_S{this, "dbeNOME_S"};
  TLabel lbGestacao_S{this, "lbGestacao_S", " Cód. SisPreNatal "};
  TDBEdit dbeCD_GESTACAO_S{this, "dbeCD_GESTACAO_S"};
  TSpeedButton sbBuscaGestacao_S{this, "sbBuscaGestacao_S", "..."};
  TLabel lbMedico_S{this, "lbMedico_S", "Profissional Solicitante"};
  TDBEdit dbeCD_MEDICO_S{this, "dbeCD_MEDICO_S"};
  TSpeedButton btnBusca_Medico_S{this, "btnBusca_Medico_S", "..."};
  TDBEdit dbeMEDICO_S{this, "dbeMEDICO_S"};
  TLabel lbVaga_S{this, "lbVaga_S", "Tipo de Vaga/Prioridade"};
  TDBEdit dbeCD_ENCA_TIPO_VAGA_S{this, "dbeCD_ENCA_TIPO_VAGA_S"};
  TSpeedButton btnBusca_Vaga_S{this, "btnBusca_Vaga_S", "..."};
  TDBEdit dbeDE_ENCA_TIPO_VAGA_S{this, "dbeDE_ENCA_TIPO_VAGA_S"};
  TLabel lbHipotese_S{this, "lbHipotese_S", " Hipótese Diagnóstica/CID Principal/CID Secundário "};
  TDBEdit dbeHIPOTESE_S{this, "dbeHIPOTESE_S"};
  TDBEdit dbeCD_CID_S{this, "dbeCD_CID_S"};
  TSpeedButton btnBusca_CID_S{this, "btnBusca_CID_S", "..."};
  // Only the request tab has a control for a secondary CID; the guide tab has just the main one.
  // Checks shared by both kinds cannot expect a guide counterpart.
  TDBEdit dbeCD_CID_SEC{this, "dbeCD_CID_SEC"};
  TSpeedButton btnBusca_CID_S_Sec{this, "btnBusca_CID_S_Sec", "..."};
  TLabel lbJustificativa_S{this, "lbJustificativa_S", "Justificativa"};
  TDBEdit dbeJUSTIFICATIVA_S{this, "dbeJUSTIFICATIVA_S"};
  TPanel pnSADT_Unidade{this, "pnSADT_Unidade"};
  TLabel lbUnidade_S{this, "lbUnidade_S", "Unidade Solicitante"};
  TDBEdit dbeCD_UNIDADE_S{this, "dbeCD_UNIDADE_S"};
  TSpeedButton btnBusca_Unidade_S{this, "btnBusca_Unidade_S", "..."};
  TDBEdit dbeNOMEFANTASIA_S{this, "dbeNOMEFANTASIA_S"};
  TLabel lbLocal_S{this, "lbLocal_S", "Local"};
  TDBEdit dbeCD_DESTINO_S{this, "dbeCD_DESTINO_S"};
  TSpeedButton btnBusca_Local_S{this, "btnBusca_Local_S", "..."};
  TDBEdit dbeLUGAR_S{this, "dbeLUGAR_S"};
  TPanel pnConvenios{this, "pnConvenios"};
  TLabel lbConvenios{this, "lbConvenios", "     Serviços Solicitados"};
  TSpeedButton sbServ_Incluir{this, "sbServ_Incluir", "[Insert] - Incluir"};
  TSpeedButton sbServ_Servico{this, "sbServ_Servico", "[F2] - Serviço"};
  TSpeedButton sbServ_Excluir{this, "sbServ_Excluir", "[Delete] - Excluir"};
  TSpeedButton sbServ_Modelos{this, "sbServ_Modelos", "[F7] - Modelos"};
  TSpeedButton sbServ_MaisComuns{this, "sbServ_MaisComuns", "[F8] - Mais Comuns"};
  // F4 has two meanings on this tab: choosing among the services here, and history or repeat in
  // the patient field, as lbPaciente_S says. Key handling therefore has to depend on which control
  // has the focus.
  TSpeedButton sbEscolher{this, "sbEscolher", "[F4] - Escolher"};
  TDBGrid dbgServicos{this, "dbgServicos"};
  // Unlike the guide's history panel, this one uses data-bound edits. Its figures come from a
  // dataset row and follow it from item to item, where the guide's labels must be rewritten by
  // code.
  TPanel pnSADTHistorico{this, "pnSADTHistorico"};
  TLabel lbUltimaS{this, "lbUltimaS", "Última SADT mesmo Serviço: "};
  TDBEdit dbeDT_ULTIMA{this, "dbeDT_ULTIMA"};
  TLabel lbHaS{this, "lbHaS", "há"};
  TDBEdit dbeDIAS{this, "dbeDIAS"};
  TLabel lbDiasS{this, "lbDiasS", "dias"};
  TLabel lbCodigoS{this, "lbCodigoS", "Código:"};
  TDBEdit dbeID_ANTERIOR{this, "dbeID_ANTERIOR"};
  TLabel lbSituacaoS{this, "lbSituacaoS", "Situação:"};
  TDBEdit dbeSTATUS_ANTERIOR{this, "dbeSTATUS_ANTERIOR"};
  TSpeedButton btnUltimaSADT{this, "btnUltimaSADT", "..."};

  // Status and history.
  TPanel pnSituacao{this, "pnSituacao"};
  TLabel lbSituacao{this, "lbSituacao", "Status/Situação do Pedido"};
  TDBEdit dbeID_ENCA_STATUS{this, "dbeID_ENCA_STATUS"};
  TSpeedButton btnBusca_Status{this, "btnBusca_Status", "..."};
  TDBEdit dbeDE_ENCA_STATUS{this, "dbeDE_ENCA_STATUS"};
  TButton btnBusca_Cotas{this, "btnBusca_Cotas", "Resumo/Cotas"};
  TPanel pnAgendamento{this, "pnAgendamento"};
  TLabel lbHorario{this, "lbHorario", "Horário Agendado"};
  TDBDateEdit dbeDATA_AGENDADA_H{this, "dbeDATA_AGENDADA_H"};
  TDBEdit dbeHORA_AGENDADA_H{this, "dbeHORA_AGENDADA_H"};
  TLabel lbMedicoAgendado_H{this, "lbMedicoAgendado_H", "Profissional Agendado"};
  TDBEdit dbeMEDICO_AGENDADO_H{this, "dbeMEDICO_AGENDADO_H"};
  TSpeedButton btnBusca_Medico_Agendado_1{this, "btnBusca_Medico_Agendado_1", "..."};
  TPanel pnCiencia{this, "pnCiencia"};
  TLabel lbCiencia{this, "lbCiencia", "Ciência"};
  TDBCheckBox dbxFLG_PACIENTE_AVISADO{this, "dbxFLG_PACIENTE_AVISADO", "Paciente \"Ciente\""};
  TLabel lbDesde{this, "lbDesde", "Desde"};
  TDBDateEdit dbeDT_PACIENTE_AVISO{this, "dbeDT_PACIENTE_AVISO"};
  TLabel lbContato{this, "lbContato", "Contato/Observação"};
  TDBEdit dbeOBS_PACIENTE_AVISO{this, "dbeOBS_PACIENTE_AVISO"};
  TLabel lbSobre{this, "lbSobre", "(sobre a Situação Atual)"};
  TPanel pnHistorico{this, "pnHistorico"};
  TLabel lbHistorico{this, "lbHistorico", "Histórico"};
  // A plain edit, not a data-bound one. What is typed here is in no dataset until code copies it,
  // so text left in the box is not yet part of the record.
  TEdit edHistorico{this, "edHistorico"};
  TButton btnBusca_Incluir_Historico{this, "btnBusca_Incluir_Historico", "Incluir no Histórico"};
  TDBGrid dbgHistorico{this, "dbgHistorico"};
  TLabel lbComentario{this, "lbComentario", "Comentário Completo"};
  TDBMemo dbmCOMENTARIO{this, "dbmCOMENTARIO"};
  TButton btnBusca_Incluir_Anexos{this, "btnBusca_Incluir_Anexos", "Anexos"};

  // Settings.
  TLabel lbParametros{this, "lbParametros", ".: Parâmetros de configurações"};
  TLabel lbFiltro_Solicitacao{this, "lbFiltro_Solicitacao", "Filtro Padrão (Data de Solicitação)"};
  // The settings combos are not data-bound. CarregaConfiguracao and GravaConfiguracao carry their
  // values by hand, so a new setting needs a line in both as well as its control.
  TComboBox cbFiltro_Solicitacao{this, "cbFiltro_Solicitacao"};
  TLabel lbMostrar_Historico{this, "lbMostrar_Historico", "Mostrar Histórico de Guias ao Informar o Paciente?"};
  TComboBox cbMostrar_Historico{this, "cbMostrar_Historico"};
  TLabel lbVerificar_Cota{this, "lbVerificar_Cota", "Verificar Cotas por Local do Encaminhamento?"};
  TComboBox cbVerificar_Cota{this, "cbVerificar_Cota"};
  TLabel lbReplicar_Ultimo{this, "lbReplicar_Ultimo", "Replicar Último Lançamento ao Incluir?"};
  TComboBox cbReplicar_Ultimo{this, "cbReplicar_Ultimo"};
  TLabel lbLancar_Producao{this, "lbLancar_Producao", "Lançar Produção Diária ao Salvar?"};
  TComboBox cbLancar_Producao{this, "cbLancar_Producao"};
  TLabel lbFiltrar_Agendamento{this, "lbFiltrar_Agendamento", "Permitir Filtrar por Data Agendada?"};
  TComboBox cbFiltrar_Agendamento{this, "cbFiltrar_Agendamento"};
  TLabel lbEscolher_Modelo{this, "lbEscolher_Modelo", "Permitir escolher Modelos de Impressão independente do Tipo?"};
  TComboBox cbEscolher_Modelo{this, "cbEscolher_Modelo"};
  TLabel lbObrigar_Agendamento{this, "lbObrigar_Agendamento", "Obrigar Data de Agendamento?"};
  TComboBox cbObrigar_Agendamento{this, "cbObrigar_Agendamento"};
  TLabel lbUnidadeSolicitanteSADT{this, "lbUnidadeSolicitanteSADT", "Tirar a Unidade Solicitante como Automático em SADT?"};
  TComboBox cbUnidadeSolicitanteSADT{this, "cbUnidadeSolicitanteSADT"};
  // The user reads "Voltar", but the handler is btnSalvarParametroClick. It is the only button
  // declared with these settings, so no separate save button is offered next to it.
  TButton btnSalvarParametro{this, "btnSalvarParametro", "Voltar"};

  // Notice settings, shared by every user.
  TLabel lbConfNotificacao{this, "lbConfNotificacao", ".: Configurações Notificação"};
  TLabel lbMensagemGuia{this, "lbMensagemGuia", "Mensagem Guia:"};
  TMemo mmMensagemGuia{this, "mmMensagemGuia"};
  TLabel lbMensagemSADT{this, "lbMensagemSADT", "Mensagem SADT:"};
  TMemo mmMensagemSADT{this, "mmMensagemSADT"};
  // The two literals are joined into one string, so the space that ends the first one is needed
  // between "e" and the last tag.
  TLabel lbTags{this, "lbTags",
                "Tags disponíveis: [PACIENTE], [UNIDADE], [TIPO], [MUNICIPIO], [DATA_AGENDADA], [HORA_AGENDADA] e "
                "[MEDICO_AGENDADO]."};
  TLabel lbObsTags{this, "lbObsTags", "Obs.: Tags sempre em MAIÚSCULAS."};
  TLabel lbParametrosEnvio{this, "lbParametrosEnvio", "Parâmetros para Envio de Notificação"};
  // The caption stops in the middle of a sentence on purpose: the check box, the "Plano" button
  // and the label with the closing bracket read as one line. Moving or hiding one of the three
  // means doing the same to the others. The WhatsApp row is built the same way.
  TCheckBox chSMS{this, "chSMS", "Enviar por SMS ( requer "};
  TButton btnSMS{this, "btnSMS", "Plano"};
  TLabel lbSMSFim{this, "lbSMSFim", ")"};
  TCheckBox chWhatsapp{this, "chWhatsapp", "Enviar por WhatsApp ( requer "};
  TButton btnWhatsApp{this, "btnWhatsApp", "Plano"};
  TLabel lbWhatsFim{this, "lbWhatsFim", ")"};
  // The only one of the three channels without a plan button, so code that treats the channels
  // alike has no third button to reach.
  TCheckBox chAplicativo{this, "chAplicativo", "Enviar via Aplicativo Cidadão (Marundel)"};
  TButton btnSalvar_SMS{this, "btnSalvar_SMS", "Voltar"};

  // Summary of a resolved record.
  TLabel lbResumoTitulo{this, "lbResumoTitulo", "Detalhes da Guia de Encaminhamento e Solicitações"};
  TLabel lbDataCadastro{this, "lbDataCadastro", "Data do Cadastro:"};
  TDBDateEdit dbeDT_GUIA_CADASTRO_R{this, "dbeDT_GUIA_CADASTRO_R"};
  TPageControl pgcResumo{this, "pgcResumo"};
  TTabSheet tsResumo_Geral{this, "tsResumo_Geral"};
  TTabSheet tsResumo_Referencia{this, "tsResumo_Referencia"};
  TTabSheet tsResumo_Situacao{this, "tsResumo_Situacao"};
  TLabel lbDataR{this, "lbDataR", "Data"};
  // The date of the request, not the registration date shown by dbeDT_GUIA_CADASTRO_R; the two can
  // differ.
  TDBDateEdit dbeDT_GUIA_ENCA_R{this, "dbeDT_GUIA_ENCA_R"};
  TLabel lbTipoR{this, "lbTipoR", "Tipo de Solicitação"};
  TDBEdit dbeDESCRICAO_R{this, "dbeDESCRICAO_R"};
  TLabel lbVagaR{this, "lbVagaR", "Tipo de Vaga / Prioridade"};
  TDBEdit dbeDE_ENCA_TIPO_VAGA_R{this, "dbeDE_ENCA_TIPO_VAGA_R"};
  TLabel lbPacienteR{this, "lbPacienteR", "Paciente"};
  TDBEdit dbeNOME_R{this, "dbeNOME_R"};
  TLabel lbMedicoR{this, "lbMedicoR", "Profissional Solicitante"};
  TDBEdit dbeMEDICO_R{this, "dbeMEDICO_R"};
  TLabel lbUnidadeR{this, "lbUnidadeR", "Unidade Solicitante"};
  TDBEdit dbeNOMEFANTASIA_R{this, "dbeNOMEFANTASIA_R"};
  TLabel lbProcedimentosR{this, "lbProcedimentosR", "  Lista de Procedimentos Solicitados"};
  // The summary has its own item and history datasets. Filling them for a listed record leaves the
  // rows of the editor's cdsProEnc alone.
  TClientDataSet cdsProc{this, "cdsProc"};
  TDataSource dsProc{this, "dsProc"};
  TDBGrid dbgProc{this, "dbgProc"};
  TLabel lbReferenciaR{this, "lbReferenciaR", "Ponto de Referência"};
  TDBEdit dbePONTO_REFERENCIA_R{this, "dbePONTO_REFERENCIA_R"};
  TLabel lbAcompanhanteR{this, "lbAcompanhanteR", "Acompanhante"};
  TDBEdit dbeACOMPANHANTE_R{this, "dbeACOMPANHANTE_R"};
  TLabel lbResumoR{this, "lbResumoR", "Resumo da História Clínica e Exames já Realizados"};
  TDBMemo dbmRESUMO_R{this, "dbmRESUMO_R"};
  TLabel lbHipoteseR{this, "lbHipoteseR", "Hipótese Diagnóstica"};
  TDBMemo dbmHIPOTESE_R{this, "dbmHIPOTESE_R"};
  TLabel lbSolicitacaoR{this, "lbSolicitacaoR", "Solicitação"};
  TDBMemo dbmSOLICITACAO_R{this, "dbmSOLICITACAO_R"};
  TLabel lbEscalaR{this, "lbEscalaR", "Escala Regulatória"};
  TDBComboBox dbcFLG_RELEVANCIA_EXAME_R{this, "dbcFLG_RELEVANCIA_EXAME_R"};
  TDBComboBox dbcFLG_INJURIA_TECIDUAL_R{this, "dbcFLG_INJURIA_TECIDUAL_R"};
  TDBComboBox dbcFLG_COMORBIDADES_R{this, "dbcFLG_COMORBIDADES_R"};
  TDBComboBox dbcFLG_CRONICIDADE_R{this, "dbcFLG_CRONICIDADE_R"};
  TDBComboBox dbcFLG_SINTOMATOLOGIA_R{this, "dbcFLG_SINTOMATOLOGIA_R"};
  TDBComboBox dbcFLG_MORBIDADE_R{this, "dbcFLG_MORBIDADE_R"};
  TLabel lbSituacaoR{this, "lbSituacaoR", "Situação Atual da Guia"};
  TDBEdit dbeDE_ENCA_STATUS_R{this, "dbeDE_ENCA_STATUS_R"};
  TLabel lbAgendadaR{this, "lbAgendadaR", "Data e Hora Agendada"};
  TDBDateEdit dbeDATA_AGENDADA_R{this, "dbeDATA_AGENDADA_R"};
  TDBEdit dbeHORA_AGENDADA_R{this, "dbeHORA_AGENDADA_R"};
  TLabel lbMedicoAgendadoR{this, "lbMedicoAgendadoR", "Médico Agendado"};
  TDBEdit dbeMEDICO_AGENDADO_R{this, "dbeMEDICO_AGENDADO_R"};
  TLabel lbDtAgendamentoR{this, "lbDtAgendamentoR", "Dt. Agendamento"};
  // Same DATAAGEND name as the filter captioned "Liberação", but here the caption is "Dt.
  // Agendamento". The booked date and hour are the DATA_AGENDADA and HORA_AGENDADA controls.
  TDBDateEdit dbeDATAAGEND_R{this, "dbeDATAAGEND_R"};
  TLabel lbHistoricoR{this, "lbHistoricoR", "  Histórico"};
  TClientDataSet cdsHist{this, "cdsHist"};
  TDataSource dsHist{this, "dsHist"};
  TDBGrid dbgHist{this, "dbgHist"};
  TLabel lbHistoricoDetalhadoR{this, "lbHistoricoDetalhadoR", "Histórico Detalhado"};
  TDBMemo dbmCOMENTARIO_R{this, "dbmCOMENTARIO_R"};
  // Holds the notice fields, the part of the summary that can still be edited. Code that locks the
  // summary's controls has to leave these out.
  TPanel pnResumoCiencia{this, "pnResumoCiencia"};
  // Ends in _RESUMO instead of the _R used by the other summary controls, so a search by suffix
  // misses it.
  TDBCheckBox dbxFLG_PACIENTE_AVISADO_RESUMO{this, "dbxFLG_PACIENTE_AVISADO_RESUMO", "Paciente \"Ciente\""};
  TLabel lbSobreR{this, "lbSobreR", "(sobre a Situação Atual)"};
  TLabel lbDesdeR{this, "lbDesdeR", "Desde"};
  TDBDateEdit dbeDT_PACIENTE_AVISO_R{this, "dbeDT_PACIENTE_AVISO_R"};
  TLabel lbContatoR{this, "lbContatoR", "Contato/Observação"};
  TDBEdit dbeOBS_PACIENTE_AVISO_R{this, "dbeOBS_PACIENTE_AVISO_R"};

  // These three sources have no dataset of their own among the form's members, because the guide,
  // its long texts and its history use the shared referral datasets. A change made there is
  // visible to whatever else uses them.
  TDataSource dsEnc{this, "dsEnc"};
  TDataSource dsEncBlob{this, "dsEncBlob"};
  TDataSource dsEncHis{this, "dsEncHis"};
  // The item rows belong to this form, unlike the shared datasets above. This must stay declared
  // before Edicao, which receives it while being constructed.
  TClientDataSet cdsProEnc{this, "cdsProEnc"};
  TDataSource dsProEnc{this, "dsProEnc"};
  // The item rules of the referral editors, with the last request of the service.
  TEdicaoGuia Edicao{*this, cdsProEnc, 'E', true};

  // Commands.
  void Pesquisa();
  // Tag and Origem must already be set, since the fields to copy are chosen by the caller's Tag
  // together with kind 'E'. NovaSADT does the same for 'S', and the two kinds may copy different
  // fields.
  void NovaGuia();
  void NovaSADT();
  void btnAlterarClick();
  // The status change uses the stricter test of SolicitacaoResolvida, with ContaBloqueio true. A
  // row with no booking and not regulated, but with a blocking status, counts as resolved here and
  // as unresolved when the flag is false.
  void btnHistoricoClick();
  void btnDuplicarClick();
  void btnExcluirClick();
  void btnCancelarClick();
  // The automatic history depends on order: gravados_ has to be compared with ValoresAtuais before
  // GuardaGravados runs again. Refreshed first, both sides would be equal and no change would be
  // recorded. A false pode_gravar also stops the save.
  void btnSalvarClick();
  void IncluiHistorico();
  // The summary of the list's record (its items and history), the notice fields
  // editable.
  void MostraResumo();
  void btnViagemClick();
  // Notices to the selected row or to every listed one, and their delivery.
  void EnviaNotificacao(bool Todos);
  void ConsultaNotificacao(bool Todos);
  // The record (0), its receipt (1) or the listing (2).
  void Imprime(int Qual);
  // Procedure rows from a referral model, from the common procedures.
  void IncluiProcedimentosModelo();
  void IncluiProcedimentosComuns();
  // The record's kind loads the active types of the kind ('E', 'S') or all ('T').
  static void CarregaTiposEncaminhamento(char Tipo);
  // The patient field's exit of the guide ('E') or request ('S') tab; false when the
  // code was refused.
  bool SaidaPaciente(char Tipo);

 private:
  // The stored values of the record being changed (empty for a new one).
  TValoresHistorico gravados_;
  // Tells a new record from a changed one whose stored values all happen to be empty. gravados_
  // looks the same in both cases, so emptiness alone cannot decide it.
  bool temGravados_ = false;
  // Belongs after the record is loaded and before the user can edit it. Taken later, it would keep
  // edited values as the stored ones and their changes would be lost to the history.
  void GuardaGravados();
  // Returns a fresh copy and, being const, leaves gravados_ as it was, so it can be called at any
  // point of an edit.
  TValoresHistorico ValoresAtuais() const;
  bool ConfereGravacao();
  // One check can serve both kinds by naming the guide's control and the request's control
  // together. Guia and Sadt have the same pointer type, so passing them in the wrong order
  // compiles and would send the user to the other tab.
  bool FocaCampo(const std::string& Mensagem, TControl* Guia, TTabSheet* SubGuia, TControl* Sadt);
  // The place for whatever depends on Tag, the kind or the preset filters, because callers set
  // these after construction and before the form is shown.
  void UniFormShow();
  void CarregaConfiguracao();
  void GravaConfiguracao();
  // Kept apart from CarregaConfiguracao because notice settings are common to all users: what
  // GravaNotificacao stores changes the texts and channels for everyone.
  void CarregaNotificacao();
  void GravaNotificacao();
  TValoresAviso ValoresLinha() const;
  // The count is passed by reference, so a run over several rows adds up in one total. The caller
  // creates it once before the first row; a new one for each row would report only the last.
  void EnviaLinha(TContagemAviso& Contagem);
  void CarregaRegistro();
  void ModoTela(bool Edicao);
  void Estado(bool Edicao);
  void AbreVazios();
  // Takes only the kind; the Tag and the source values come from the form itself.
  // CopiaOrigemSolicitacao says which column goes to which field.
  void PreencheOrigem(char Tipo);
  void MostraDetalhe(char Tipo);
  void AbreEdicao();
  // An empty list has no current row to act on, so commands that work on the selected record need
  // this answer first.
  bool ListaComLinha() const;
  // Returns nothing, while SaidaPaciente returns false for a refused code. A caller cannot learn
  // from this one whether the type was accepted.
  void SaidaTipo(char Tipo);
  void UltimaDoTipo();
  // The control comes in as an argument because the booking can be edited on more than one tab,
  // and the check has to point back to the one in use.
  bool ConfereAgendada(TControl& Foco);
  // One method stands behind several search buttons, told apart by a bare number. The compiler
  // cannot catch a wrong one, so the number given by a button and the case that handles it must be
  // changed together.
  void BuscaCampo(int Qual);
  void BuscaPaciente(char Tipo);
  // Takes the edit as an argument so that the guide's and the request's hypothesis fields can
  // share it. Key is passed by value, so changing it inside does not cancel the keystroke for the
  // caller.
  void ChaveHipotese(TDBEdit& Hipotese, int Key);
  void AplicaTrava();
  void btnParametrosClick();
  void btnSalvarParametroClick();
  void btnBusca_CotasClick();
};

// Gives a reference, so callers have no null to test and must not delete the form. Public fields
// set through it stay set on that object, so each opener should set the ones it relies on.
TfrmSolicitacoes& frmSolicitacoes();

}  // namespace vel
