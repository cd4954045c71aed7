/*
 * Runs the screen that lists a day's booked appointments, marks attendance, deletes bookings and
 * opens their prints. The filter fields and the date go through Filtro and DataDoDia into the
 * query that AtualizaLista opens in cdsLista. Each move in that list reaches LinhaMudou, which
 * loads the selected appointment into cdsAgeCon, a dataset of the shared data module. Marca and
 * btnExcluirClick change that dataset, save it with GravaDados and then refill the list.
 * CarregaHorarios has to run before AtualizaLista when the day changes, because the chosen hour
 * range is part of the filter. Options are read in UniFormShow and written back in UniFormClose.
 */
#include "scheduling/f_consultas_agendadas.h"

#include <cmath>

#include "data/u_estados_tela.h"
#include "data/u_executa_sql.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_trata_erro.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_agenda.h"
#include "model/u_classe_agenda_vagas.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_permissoes.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "scheduling/u_consultas_agendadas.h"
#include "scheduling/u_dm_comprovante_agendamento.h"

namespace vel {

TfrmConsultas_Agendadas& frmConsultas_Agendadas() { return SessionInstance<TfrmConsultas_Agendadas>(); }

namespace {

// One section name serves two sets of options: those stored under user 0, which are shared, and
// those stored under the current user. Changing the text would leave the saved values of both sets
// unread.
constexpr const char* kSecaoConsultasAgendadas = "AGENDA_CONSULTA";
// Taken as the message when user 0 has no MENSAGEM stored. The words in brackets are shown, edited
// and saved here as plain text; nothing in this code fills them in.
constexpr const char* kMensagemPadrao =
    "[PACIENTE], consulta marcada para [DATA_AGENDADA] as [HORA_AGENDADA] em [UNIDADE] com [MEDICO_AGENDADO] - "
    "[ESPECIALIDADE]";

// Rows refer to controls and parents by name, so a renamed control needs its row changed too. The
// filter works in pairs: a hidden edit such as edCd_Unidade holds the code that Filtro reads,
// while the visible edNomeFantasia beside it holds the name for the user. Clearing just the
// visible one would leave the filter active.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsultas_Agendadas", .Bounds = {0, 0, 1100, 660}, .Caption = ".: Agendamento de Consultas"},
    {.Name = "pnBotoes", .Align = alTop, .Height = 42},
    {.Name = "btnIncluir", .Parent = "pnBotoes", .Bounds = {5, 6, 80, 30}},
    {.Name = "btnAlterar", .Parent = "pnBotoes", .Bounds = {88, 6, 80, 30}},
    {.Name = "btnExcluir", .Parent = "pnBotoes", .Bounds = {171, 6, 80, 30}},
    {.Name = "btnPlanilha", .Parent = "pnBotoes", .Bounds = {254, 6, 95, 30}},
    {.Name = "btnGeraFA", .Parent = "pnBotoes", .Bounds = {352, 6, 105, 30}, .ScreenMask = "Gerando fichas..."},
    {.Name = "cbkTodas", .Parent = "pnBotoes", .Bounds = {460, 11, 95, 22}, .Tag = 1},
    {.Name = "btnNotificacao", .Parent = "pnBotoes", .Bounds = {558, 6, 110, 30}},
    {.Name = "btnParametros", .Parent = "pnBotoes", .Bounds = {671, 6, 95, 30}, .Hint = "Parâmetros"},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {769, 6, 80, 30}, .ScreenMask = "Gravando..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {852, 6, 80, 30}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {1005, 6, 80, 30}, .Tag = 88},
    {.Name = "pnNavegacao", .Align = alBottom, .Height = 34, .Visible = false},
    {.Name = "btnPrimeiro", .Parent = "pnNavegacao", .Bounds = {5, 4, 40, 26}},
    {.Name = "btnAnterior", .Parent = "pnNavegacao", .Bounds = {48, 4, 40, 26}},
    {.Name = "btnProximo", .Parent = "pnNavegacao", .Bounds = {91, 4, 40, 26}},
    {.Name = "btnUltimo", .Parent = "pnNavegacao", .Bounds = {134, 4, 40, 26}},
    {.Name = "lblRegistro", .Parent = "pnNavegacao", .Bounds = {185, 9, 100, 17}},
    {.Name = "pgcPrincipal", .Align = alClient},
    // The list.
    {.Name = "pnFiltro", .Parent = "tsVisualizar", .Align = alTop, .Height = 94},
    {.Name = "lblData", .Parent = "pnFiltro", .Bounds = {8, 10, 40, 17}},
    {.Name = "btnAnterior_Data", .Parent = "pnFiltro", .Bounds = {50, 6, 28, 24}, .Hint = "Dia anterior", .Tag = 88},
    {.Name = "edData", .Parent = "pnFiltro", .Bounds = {80, 6, 95, 24}},
    {.Name = "btnProximo_Data", .Parent = "pnFiltro", .Bounds = {177, 6, 28, 24}, .Hint = "Próximo dia", .Tag = 88},
    {.Name = "lblHora", .Parent = "pnFiltro", .Bounds = {220, 10, 55, 17}},
    {.Name = "cbHora", .Parent = "pnFiltro", .Bounds = {277, 6, 130, 24}, .Tag = 3},
    {.Name = "pmnGrid", .Parent = "pnFiltro", .Bounds = {420, 4, 130, 28}},
    {.Name = "lblFiltroUnidade", .Parent = "pnFiltro", .Bounds = {8, 40, 90, 17}},
    {.Name = "edCd_Unidade", .Parent = "pnFiltro", .Bounds = {0, 0, 10, 10}, .Visible = false},
    {.Name = "edNomeFantasia", .Parent = "pnFiltro", .Bounds = {100, 36, 330, 24}, .Tag = 1},
    {.Name = "lblFiltroMedico", .Parent = "pnFiltro", .Bounds = {8, 68, 90, 17}},
    {.Name = "edCd_Medico", .Parent = "pnFiltro", .Bounds = {0, 0, 10, 10}, .Visible = false},
    {.Name = "edMedico", .Parent = "pnFiltro", .Bounds = {100, 64, 330, 24}, .Tag = 1},
    {.Name = "lblFiltroEspec", .Parent = "pnFiltro", .Bounds = {445, 40, 90, 17}},
    {.Name = "edCd_Espec", .Parent = "pnFiltro", .Bounds = {0, 0, 10, 10}, .Visible = false},
    {.Name = "edEspecialidade", .Parent = "pnFiltro", .Bounds = {537, 36, 300, 24}, .Tag = 1},
    {.Name = "lblFiltroTipo", .Parent = "pnFiltro", .Bounds = {445, 68, 90, 17}},
    {.Name = "edCd_Tipo_vaga", .Parent = "pnFiltro", .Bounds = {0, 0, 10, 10}, .Visible = false},
    {.Name = "edTipo_Vaga", .Parent = "pnFiltro", .Bounds = {537, 64, 300, 24}, .Tag = 1},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},
    // Parameters.
    {.Name = "lblParametros", .Parent = "tsParametros", .Bounds = {16, 10, 400, 20}, .FontBold = true},
    {.Name = "cbHistorico", .Parent = "tsParametros", .Bounds = {24, 40, 320, 22}},
    {.Name = "cbFaltas", .Parent = "tsParametros", .Bounds = {24, 64, 320, 22}},
    {.Name = "cbAtualizar_Cadastro", .Parent = "tsParametros", .Bounds = {24, 88, 220, 22}},
    {.Name = "lblDias", .Parent = "tsParametros", .Bounds = {250, 91, 130, 17}},
    {.Name = "edDias", .Parent = "tsParametros", .Bounds = {380, 87, 50, 24}},
    {.Name = "lblDias2", .Parent = "tsParametros", .Bounds = {436, 91, 40, 17}},
    {.Name = "cbSim", .Parent = "tsParametros", .Bounds = {24, 112, 320, 22}},
    {.Name = "cbImpressora", .Parent = "tsParametros", .Bounds = {24, 136, 320, 22}},
    {.Name = "cbMostrar_Ficha", .Parent = "tsParametros", .Bounds = {24, 160, 320, 22}},
    {.Name = "lblNotificacao", .Parent = "tsParametros", .Bounds = {16, 196, 400, 20}, .FontBold = true},
    {.Name = "chSMS", .Parent = "tsParametros", .Bounds = {24, 222, 200, 22}},
    {.Name = "btnPlanoSMS", .Parent = "tsParametros", .Bounds = {226, 220, 60, 26}, .Tag = 88},
    {.Name = "lblSMS2", .Parent = "tsParametros", .Bounds = {290, 225, 10, 17}},
    {.Name = "chWhatsapp", .Parent = "tsParametros", .Bounds = {24, 250, 200, 22}},
    {.Name = "btnPlanoWhats", .Parent = "tsParametros", .Bounds = {226, 248, 60, 26}, .Tag = 88},
    {.Name = "lblWhats2", .Parent = "tsParametros", .Bounds = {290, 253, 10, 17}},
    {.Name = "chAplicativo", .Parent = "tsParametros", .Bounds = {24, 278, 360, 22}},
    {.Name = "lblMensagem", .Parent = "tsParametros", .Bounds = {24, 308, 100, 17}},
    {.Name = "mmMensagem", .Parent = "tsParametros", .Bounds = {24, 328, 700, 90}, .Tag = 1},
    {.Name = "lblTags", .Parent = "tsParametros", .Bounds = {24, 422, 900, 17}},
    {.Name = "btnSalvar_SMS", .Parent = "tsParametros", .Bounds = {24, 452, 100, 30}, .Tag = 88},
};

// Each Field has to be a column of the query built by MontaListaDia. DE_TIPO_VAGA, NOMEFANTASIA,
// MEDICO and ESPECIFICACAO are also looked up by field name in AtualizaLista, which shows or hides
// them according to the filter.
constexpr TColumnRow kColunas[] = {
    {.Field = "FLG_FA", .Title = "FA", .Width = 35},
    {.Field = "HORA", .Title = "Hora", .Width = 80},
    {.Field = "DE_TIPO_VAGA", .Title = "Tipo", .Width = 110},
    {.Field = "NMATRICULA", .Title = "Matrícula", .Width = 75, .Alignment = taRightJustify},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 260},
    {.Field = "SEXO", .Title = "Sexo", .Width = 40},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 90},
    {.Field = "CELULAR", .Title = "Celular", .Width = 110},
    {.Field = "NOMEFANTASIA", .Title = "Unidade", .Width = 180},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
    {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 150},
    {.Field = "PRONTUARIO_FISICO", .Title = "Pront. Físico", .Width = 90},
    {.Field = "MUNICIPIO", .Title = "Município", .Width = 130},
    {.Field = "CD_AGENDA", .Title = "Cód/Ordem", .Width = 80, .Alignment = taRightJustify},
    {.Field = "NFICHA", .Title = "F.A.", .Width = 70, .Alignment = taRightJustify},
    {.Field = "CONVENIO", .Title = "Convênio", .Width = 120},
    {.Field = "USUARIO_INCLUIU", .Title = "Incluído por", .Width = 110},
    {.Field = "USUARIO_ALTEROU", .Title = "Alterado por", .Width = 110},
    {.Field = "FLG_SMS", .Title = "SMS", .Width = 40},
    {.Field = "DATA_SMS", .Title = "Dt. Envio", .Width = 85},
    {.Field = "HORA_SMS", .Title = "Hr. Envio", .Width = 70},
    {.Field = "RETORNO_SMS", .Title = "Retorno SMS", .Width = 150},
    {.Field = "ENTREGA_SMS", .Title = "Situação SMS", .Width = 100},
    {.Field = "DE_MOTIVO_FALTA", .Title = "Motivo da Falta (FA)", .Width = 180},
};

// Ties a stored option key to a check box through a pointer to member, so that loading and saving
// can walk the same table on whichever form instance is at hand.
struct TPreferenciaCaixa {
  const char* chave;
  TCheckBox TfrmConsultas_Agendadas::*caixa;
};
// UniFormShow and UniFormClose both loop over this table, so a new personal check box needs just
// one more row to be loaded and saved. The keys are what is stored: renaming one makes the box
// fall back to its default, FALSE.
const TPreferenciaCaixa kCaixasUsuario[] = {
    {"FOCAR_SIM", &TfrmConsultas_Agendadas::cbSim},
    {"IMPRIME_DIRETO", &TfrmConsultas_Agendadas::cbImpressora},
    {"MOSTRAR_HISTORICO", &TfrmConsultas_Agendadas::cbHistorico},
    {"MOSTRAR_FALTAS", &TfrmConsultas_Agendadas::cbFaltas},
    {"ATUALIZA_PACIENTE", &TfrmConsultas_Agendadas::cbAtualizar_Cadastro},
    {"MOSTRAR_FICHA", &TfrmConsultas_Agendadas::cbMostrar_Ficha},
};

}  // namespace

TfrmConsultas_Agendadas::TfrmConsultas_Agendadas(TComponent* owner) : TForm(owner, "frmConsultas_Agendadas") {
  ApplyLayout(*this, kLayout);
  for (TTabSheet* t : {&tsCadastro, &tsVisualizar, &tsParametros}) t->SetPageControl(&pgcPrincipal);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  cbHora.SetStyle(csDropDownList);
  mmMensagem.SetReadOnly(false);

  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  AddColumns(dbgLista, kColunas);
  // Comes after AddColumns, so the grid already has its columns when sorting is switched on.
  HabilitaOrdenacaoGrid(dbgLista);
  // A title sorts by its column, ascending then descending; the indexes are made on the first click.
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (!TemRegistros(cdsLista)) return;
    CriaIndicesOrdenacao(cdsLista);
    // The current index name tells which way to sort. With HORA, the first click finds another
    // index and sorts ascending; the second finds HORA_index_asc and sorts descending; the third
    // no longer finds it and sorts ascending again. The suffix must therefore match the names used
    // by CriaIndicesOrdenacao and OrdenaColuna.
    const bool asc = cdsLista.IndexName() != c.FieldName + "_index_asc";
    OrdenaColuna(cdsLista, c.FieldName, asc);
  };
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    // A patient marked as absent is red, and a row with a reason for absence is gray. Red is
    // tested first, so a row that has both is red.
    if (TextoCampo(cdsLista, "FLG_REALIZOU") == "N") a.FontColor = clRed;
    else if (!TextoCampo(cdsLista, "CD_MOTIVO_FALTA").empty()) a.FontColor = clGray;
  };
  // Switching the page is enough, because LinhaMudou has already loaded the selected row's
  // appointment into cdsAgeCon.
  dbgLista.OnDblClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) pgcPrincipal.SetActivePage(&tsCadastro);
  };
  cdsLista.AfterScroll = [this](TDataSet&) { LinhaMudou(); };

  pmnGrid.SetMenuOnClick(true);
  // The order of these items matters: UniFormShow enables or disables the first three by index, so
  // a new item belongs after them or the indexes there must change.
  pmnGrid.AddItem("Compareceu para Consulta", [this](TComponent&) { Compareceu(); });
  pmnGrid.AddItem("Gerar FA deste Agendamento", [this](TComponent&) { GerarFAdesteAgendamento(); });
  pmnGrid.AddItem("Não Compareceu para Consulta", [this](TComponent&) { NaoCompareceu(); });
  pmnGrid.AddItem("Reagendar (trocar data/hora)", [this](TComponent&) { ReagendarDaLista(); });
  btnPlanilha.SetMenuOnClick(true);
  btnPlanilha.AddItem("Planilhas de Atendimento", [this](TComponent&) { Planilhas(); });
  btnPlanilha.AddItem("Relatório de Agendamento", [this](TComponent&) { RelatorioAgendamento(); });
  btnPlanilha.AddItem("Comprovante", [this](TComponent&) { ImprimeComprovante(); });
  btnPlanilha.AddItem("Layout do Comprovante", [this](TComponent&) { LayoutComprovante(); });
  btnNotificacao.SetMenuOnClick(true);
  btnNotificacao.AddItem("Enviar Notificação para o paciente selecionado", [this](TComponent&) { EnviaSelecionado(); });
  btnNotificacao.AddItem("Enviar Notificação para todos os pacientes listados", [this](TComponent&) { EnviaTodos(); });
  btnNotificacao.AddItem("Consultar situação do Notificação para o paciente selecionado",
                         [this](TComponent&) { ConsultaSelecionado(); });
  btnNotificacao.AddItem("Consultar situação do Notificação para todos os pacientes listados",
                         [this](TComponent&) { ConsultaTodos(); });

  OnShow = Handler(this, &TfrmConsultas_Agendadas::UniFormShow);
  OnClose = [this](TForm&, TCloseAction&) { UniFormClose(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnGeraFA.OnClick = [this](TComponent&) { btnGeraFAClick(); };
  btnParametros.OnClick = [this](TComponent&) { MostraParametros(true); };
  // Leaves the parameters page without writing anything. The values stay in the controls until
  // UniFormClose compares and stores them.
  btnSalvar_SMS.OnClick = [this](TComponent&) { MostraParametros(false); };
  btnAnterior_Data.OnClick = [this](TComponent&) { MudaDia(-1); };
  btnProximo_Data.OnClick = [this](TComponent&) { MudaDia(1); };
  // The four navigation buttons just move cdsLista. Its AfterScroll event then updates the counter
  // and loads the appointment, so no button has to do it.
  btnPrimeiro.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.First();
  };
  btnAnterior.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.Prior();
  };
  btnProximo.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.Next();
  };
  btnUltimo.OnClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) cdsLista.Last();
  };
  cbHora.OnChange = [this](TComponent&) {
    // CarregaHorarios changes the items and the index of this combo itself; the flag keeps those
    // changes from refilling the list halfway through.
    if (!CarregandoHoras) AtualizaLista();
  };
  for (TButton* b : {&btnPlanoSMS, &btnPlanoWhats})
    b->OnClick = [](TComponent&) { AbreTela({"", "frmConfig_SMS", 1}, "Configurações de Notificação"); };
  MontaCadastro();
}

// Gives the day typed in edData, or false with Data untouched when the text is not a date. Callers
// stop on false, so a half-typed date leaves the current list in place. The floor removes any time
// of day: 45000.75 becomes 45000, which lets the value be compared as a whole day.
bool TfrmConsultas_Agendadas::DataDoDia(TDateTime& Data) const {
  TDateTime d = 0;
  if (!TryStrToDate(Trim(edData.Text()), d)) return false;
  Data = std::floor(d);
  return true;
}

// Collects the filter from the hidden code fields. A zero number or an empty text means that this
// key does not restrict the list, and AtualizaLista relies on the same convention when it chooses
// columns.
TFiltroAgenda TfrmConsultas_Agendadas::Filtro() const {
  TFiltroAgenda f;
  f.Unidade = InteiroPositivo(edCd_Unidade.Text());
  f.Medico = Trim(edCd_Medico.Text());
  f.Especialidade = Trim(edCd_Espec.Text());
  f.TipoVaga = InteiroPositivo(edCd_Tipo_vaga.Text());
  const std::string faixa = Trim(cbHora.Text());
  if (!cbHora.Items().empty() && faixa != "Todos" && faixa.size() == 11 && faixa[5] == '-') {
    f.HoraIni = faixa.substr(0, 5);
    f.HoraFim = faixa.substr(6, 5);
  }
  return f;
}

// Prepares the screen each time it is shown: tabs and mode, stored options, municipal flags, and
// finally the hours and the list. The order counts, since several settings are applied after
// ModoConsulta so that they have the last word.
void TfrmConsultas_Agendadas::UniFormShow() {
  Tdm& d = dm();
  AplicaPermissaoBotoes(*this, "Age_Agenda_Consulta");
  pnNavegacao.SetVisible(false);
  tsParametros.SetTabVisible(false);
  tsCadastro.SetTabVisible(true);
  tsVisualizar.SetTabVisible(true);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  Reagendando = false;
  ModoConsulta(*this);

  // The shared channels and message, then the user's own options.
  d.CarregaPreferencias(0, kSecaoConsultasAgendadas);
  // The values as read are kept in the Lido fields, because UniFormClose compares them with the
  // controls to know whether the shared options changed. Upper case makes a stored "true" equal to
  // the TRUE built there, so it does not count as a change.
  SMSLido = UpperCase(d.GetPreferencia("ENVIAR_SMS", "TRUE"));
  WhatsLido = UpperCase(d.GetPreferencia("ENVIAR_WHATS", "FALSE"));
  AplicativoLido = UpperCase(d.GetPreferencia("ENVIAR_APLICATIVO", "FALSE"));
  MensagemLida = d.GetPreferencia("MENSAGEM", kMensagemPadrao);
  chSMS.SetChecked(SMSLido == "TRUE");
  chWhatsapp.SetChecked(WhatsLido == "TRUE");
  chAplicativo.SetChecked(AplicativoLido == "TRUE");
  mmMensagem.SetText(MensagemLida);
  // The shared set is closed before the same section is loaded again for the current user, as both
  // go through the same preference calls of the data module.
  d.FechaPreferencias();
  const int usuario = UsuarioAtualSessao();
  d.CarregaPreferencias(usuario, kSecaoConsultasAgendadas);
  for (const auto& p : kCaixasUsuario) {
    const std::string v = d.GetPreferencia(p.chave, "FALSE");
    (this->*p.caixa).SetChecked((p.caixa == &TfrmConsultas_Agendadas::cbMostrar_Ficha ? UpperCase(v) : v) == "TRUE");
  }
  edDias.SetText(d.GetPreferencia("DIAS", ""));
  d.FechaPreferencias();

  // The answers are read by position, p[0] to p[4], so the order of these names and the
  // assignments below must change together.
  const std::vector<std::string> p = ParametrosMunicipio(
      {"FLAG_AGENDA_FA", "FLAG_AGENDA_TIPO_HORA", "FLG_AGC_DUPLICIDADE", "FLG_AGC_FUTURO", "FLG_AGC_FALTA"});
  Flag_Agenda_FA = p[0];
  // Assigned just while empty, so a value the form already holds survives later openings, unlike
  // the other flags, which are read afresh each time.
  if (Flag_Agenda_Tipo_Hora.empty()) Flag_Agenda_Tipo_Hora = p[1];
  Duplicidade = p[2];
  Futuros = p[3];
  Vigencia = p[4];
  const bool fa = Flag_Agenda_FA == "S";
  // Without the flag, both attendance marks and the making of a sheet are disabled, while the
  // fourth item, rescheduling, stays available.
  for (int i : {0, 1, 2}) pmnGrid.Items()[static_cast<size_t>(i)].Enabled = fa;
  pmnGrid.SetMenuOnClick(true);

  // The field is looked up with FindField before it is read, so a unit dataset that is closed,
  // empty or lacks the column simply counts as not taking insurance and the four insurance
  // controls are hidden.
  const bool convenio = d.cdsUA.Active() && !d.cdsUA.IsEmpty() && d.cdsUA.FindField("FLG_ATENDE_CONVENIO") &&
                        Trim(d.cdsUA.FieldByName("FLG_ATENDE_CONVENIO").AsString()) == "S";
  for (TControl* c : std::initializer_list<TControl*>{&lblConvenio, &dbeCD_CONVENIO, &btnBusca_Convenio, &dbeCONVENIO})
    c->SetVisible(convenio);
  // The blocking option hides nothing: it only stops the sheets being made here.
  btnGeraFA.SetEnabled(!d.VerificaPermissaoBotao("Vel_Bloquear_Gera_FA_Agenda", usuario, "BLQ"));

  // The hours go first: they reset the combo to its first item, and AtualizaLista reads the hour
  // range from there.
  CarregaHorarios();
  AtualizaLista();

  TClientDataSet& esp = dmLista().cdsLisEsp;
  esp.Close();
  d.cdsGet_Data.OpenSetDataTo("SELECT * FROM ESPECIALIDADES", {}, esp);

  const bool profissional = !Trim(uMM().Us_Usuario_medico).empty();
  // The tags depend on whether Us_Usuario_medico is filled, and they are set before ModoConsulta
  // goes over the form again.
  dbeCD_MEDICO.Tag = profissional ? 1 : 0;
  btnBusca_Medico.Tag = profissional ? 66 : 0;
  ModoConsulta(*this);
  // Repeated because ModoConsulta has just run again; the blocking permission must be the last
  // thing to decide the state of this button.
  btnGeraFA.SetEnabled(!d.VerificaPermissaoBotao("Vel_Bloquear_Gera_FA_Agenda", usuario, "BLQ"));
}

// Discards an appointment still being inserted or edited, stores the options and closes the lists.
// This is the one place here where changed options are written.
void TfrmConsultas_Agendadas::UniFormClose() {
  Tdm& d = dm();
  TdmVel& v = dmVel();
  // cdsAgeCon belongs to the shared data module, so an unfinished edit is cancelled before closing
  // instead of being left there for its next user.
  if (v.cdsAgeCon.State() == dsInsert || v.cdsAgeCon.State() == dsEdit) v.cdsAgeCon.Cancel();
  v.cdsAgeCon.Close();
  // The shared channels and message only when changed, and only by who may change the agenda.
  const std::string sms = chSMS.Checked() ? "TRUE" : "FALSE", whats = chWhatsapp.Checked() ? "TRUE" : "FALSE",
                    app = chAplicativo.Checked() ? "TRUE" : "FALSE", msg = mmMensagem.Text();
  const int usuario = UsuarioAtualSessao();
  // The comparison comes first, so the permission is looked up just when something differs.
  // Without that permission the shared values stay as stored, while the personal options below are
  // saved regardless.
  if ((sms != SMSLido || whats != WhatsLido || app != AplicativoLido || msg != MensagemLida) &&
      d.VerificaPermissaoBotao("Age_Agenda_Consulta", usuario, "ALT")) {
    d.CarregaPreferencias(0, kSecaoConsultasAgendadas);
    d.SetPreferencia("ENVIAR_SMS", sms, kSecaoConsultasAgendadas, 0);
    d.SetPreferencia("ENVIAR_APLICATIVO", app, kSecaoConsultasAgendadas, 0);
    d.SetPreferencia("ENVIAR_WHATS", whats, kSecaoConsultasAgendadas, 0);
    d.SetPreferencia("MENSAGEM", msg, kSecaoConsultasAgendadas, 0);
    d.GravaPreferencias();
  }
  // The section is loaded again for the current user, so that the personal values do not land
  // among those of user 0.
  d.CarregaPreferencias(usuario, kSecaoConsultasAgendadas);
  for (const auto& p : kCaixasUsuario)
    d.SetPreferencia(p.chave, (this->*p.caixa).Checked() ? "TRUE" : "FALSE", kSecaoConsultasAgendadas, usuario);
  d.SetPreferencia("DIAS", Trim(edDias.Text()), kSecaoConsultasAgendadas, usuario);
  d.GravaPreferencias();
  cdsLista.Close();
  cdsVagas.Close();
}

void TfrmConsultas_Agendadas::CarregaHorarios() {
  CarregandoHoras = true;
  std::vector<std::string> itens;
  cbHora.SetEnabled(true);
  TDateTime dia = 0;
  const TFiltroAgenda f = Filtro();
  if (f.Unidade && !f.Medico.empty() && !f.Especialidade.empty() && f.TipoVaga && DataDoDia(dia)) {
    std::vector<std::string> horarios;
    Tdm& d = dm();
    d.cdsGet_Values.Close();
    d.cdsGet_Values.SetCommandText(TAgenda_vagas.Get_SQL(4));
    d.cdsGet_Values.Params.ParamByName("CD_UNIDADE").SetAsInteger(f.Unidade);
    d.cdsGet_Values.Params.ParamByName("CD_MEDICO").SetAsString(f.Medico);
    d.cdsGet_Values.Params.ParamByName("CD_ESPEC").SetAsString(f.Especialidade);
    d.cdsGet_Values.Params.ParamByName("CD_TIPO_VAGA").SetAsInteger(f.TipoVaga);
    d.cdsGet_Values.Params.ParamByName("DATA").SetAsDate(dia);
    d.cdsGet_Values.Open();
    // Each block becomes one item in the form that Filtro takes apart: 08:00 to 08:30 gives
    // 08:00-08:30. A change to this format has to be made in both methods.
    for (d.cdsGet_Values.First(); !d.cdsGet_Values.Eof(); d.cdsGet_Values.Next())
      horarios.push_back(FormatDateTime("hh:nn", d.cdsGet_Values.FieldByName("HR_INI").AsDateTime()) + "-" +
                         FormatDateTime("hh:nn", d.cdsGet_Values.FieldByName("HR_FIM").AsDateTime()));
    d.cdsGet_Values.Close();
    if (!horarios.empty()) {
      itens.push_back("Todos");
      itens.insert(itens.end(), horarios.begin(), horarios.end());
    }
  } else {
    itens.push_back("Todos");
  }
  cbHora.SetItems(itens);
  if (!itens.empty()) cbHora.SetItemIndex(0);
  // A day without blocks for the four keys has no hour choice.
  cbHora.Tag = itens.empty() ? 0 : 3;
  cbHora.SetEnabled(!itens.empty());
  CarregandoHoras = false;
}

// Reopens the list for the current filter and day, puts the cursor back and brings the columns,
// the navigation bar and the loaded appointment into line. An invalid date returns early and
// leaves the old rows on screen.
void TfrmConsultas_Agendadas::AtualizaLista() {
  TDateTime dia = 0;
  if (!DataDoDia(dia)) return;
  // Taken before the dataset closes, since the position is lost with it.
  const int posicao = GuardaPosicao(cdsLista);
  const TConsultaLivres q = MontaListaDia(Filtro(), dia, UnidadeAtualSessao());
  std::vector<std::pair<std::string, Variant>> params;
  for (const TParam& p : q.Params) params.emplace_back(p.Name, p.Value);
  // The event is detached while the dataset is closed and reopened, otherwise LinhaMudou could
  // load an appointment for a row that is about to be replaced.
  cdsLista.AfterScroll = {};
  cdsLista.Close();
  dm().cdsGet_Data.OpenSetDataTo(q.SQL, params, cdsLista);
  cdsLista.AfterScroll = [this](TDataSet&) { LinhaMudou(); };
  RestauraPosicao(cdsLista, posicao);
  const TFiltroAgenda f = Filtro();
  auto coluna = [&](const char* campo, bool visivel) {
    if (TColumn* c = dbgLista.ColumnByField(campo)) c->Visible = visivel;
  };
  // A key fixed by the filter would repeat the same value on all rows, so its column is shown just
  // while that key is open. Choosing a professional, for example, hides MEDICO.
  coluna("DE_TIPO_VAGA", f.TipoVaga == 0);
  coluna("NOMEFANTASIA", f.Unidade == 0);
  coluna("MEDICO", f.Medico.empty());
  coluna("ESPECIFICACAO", f.Especialidade.empty());
  dbgLista.Refresh();
  pnNavegacao.SetVisible(!cdsLista.IsEmpty());
  // Called directly so that the counter and the appointment are right even when no scroll event
  // came, as with an empty list, which must show 0/0.
  LinhaMudou();
}

// Brings the counter and cdsAgeCon into line with the selected row. With an empty list it returns
// before loading, so cdsAgeCon may still hold the previous appointment; this is why deletion and
// the receipt test cdsLista as well.
void TfrmConsultas_Agendadas::LinhaMudou() {
  if (!TemRegistros(cdsLista)) {
    lblRegistro.SetCaption("0/0");
    return;
  }
  TdmVel& v = dmVel();
  // Loading would close the dataset and lose what is being typed, so nothing is loaded during an
  // insert or edit.
  if (v.cdsAgeCon.State() == dsInsert || v.cdsAgeCon.State() == dsEdit) return;
  ContadorRegistros(cdsLista, lblRegistro);
  btnImportar.SetVisible(false);
  CarregaAgendamento(cdsLista.FieldByName("CD_AGENDA").Value());
}

// Opens cdsAgeCon on a single appointment, replacing whatever it held; callers must have finished
// any edit. The SQL is set before the parameter because CD_AGENDA is a parameter of that SQL. A
// key that no longer exists gives an empty dataset, which Marca checks for.
void TfrmConsultas_Agendadas::CarregaAgendamento(const Variant& Chave) {
  TClientDataSet& a = dmVel().cdsAgeCon;
  a.Close();
  a.SetCommandText(TAgenda.Get_SQL(2));
  a.Params.ParamByName("CD_AGENDA").SetValue(Chave);
  a.Open();
}

// Moves by whole days across month ends: 31/01 plus 1 gives 01/02. The hours are rebuilt before
// the list, so that a range chosen for the old day does not filter the new one.
void TfrmConsultas_Agendadas::MudaDia(int Dias) {
  TDateTime dia = 0;
  if (!DataDoDia(dia)) return;
  edData.SetText(DateToStr(dia + Dias));
  CarregaHorarios();
  AtualizaLista();
}

// Switches between the parameters page and the normal pages. In each direction the target page is
// made visible before it is activated.
void TfrmConsultas_Agendadas::MostraParametros(bool Mostra) {
  if (Mostra) {
    tsParametros.SetTabVisible(true);
    tsCadastro.SetTabVisible(false);
    tsVisualizar.SetTabVisible(false);
    pgcPrincipal.SetActivePage(&tsParametros);
    pnNavegacao.SetVisible(false);
    // The message is kept aside and put back after the mode change, so whatever ModoEdicao does to
    // the memo cannot lose the text.
    const std::string texto = mmMensagem.Text();
    ModoEdicao(*this);
    mmMensagem.SetText(texto);
    mmMensagem.SetReadOnly(false);
    // Saving and cancelling act on an appointment, and none is being edited on this page, so just
    // leaving stays enabled after ModoEdicao.
    btnSalvar.SetEnabled(false);
    btnCancelar.SetEnabled(false);
    btnSair.SetEnabled(true);
    return;
  }
  tsCadastro.SetTabVisible(true);
  tsVisualizar.SetTabVisible(true);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  tsParametros.SetTabVisible(false);
  const std::string texto = mmMensagem.Text();
  ModoConsulta(*this);
  mmMensagem.SetText(texto);
  mmMensagem.SetReadOnly(false);
  // ModoConsulta has just run, so the blocking permission is applied to the button once more.
  btnGeraFA.SetEnabled(!dm().VerificaPermissaoBotao("Vel_Bloquear_Gera_FA_Agenda", UsuarioAtualSessao(), "BLQ"));
  pnNavegacao.SetVisible(TemRegistros(cdsLista));
}

// --- attendance marks ---

void TfrmConsultas_Agendadas::Compareceu() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  // A reason for absence means the sheet already records the patient as missing, so presence
  // cannot be marked over it. A sheet without such a reason does not stop this mark.
  if (!TextoCampo(cdsLista, "CD_MOTIVO_FALTA").empty()) {
    Mensagem(
        "Já foi gerada uma Ficha de Atendimento e lançada Falta para o paciente selecionado. \rA operação será "
        "cancelada!",
        1);
    return;
  }
  Marca("S");
}

void TfrmConsultas_Agendadas::NaoCompareceu() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (!TextoCampo(cdsLista, "CD_MOTIVO_FALTA").empty()) {
    Mensagem("Já foi gerada Ficha de Atendimento e lançada Falta para o paciente selecionado. \rA operação será cancelada!",
             1);
    return;
  }
  // Stricter than Compareceu: once a sheet exists, the absence has to be entered there, so the
  // list cannot contradict the sheet.
  if (TextoCampo(cdsLista, "FLG_FA") == "S") {
    Mensagem(
        "Já foi gerada Ficha de Atendimento para o paciente selecionado.\rPara informar falta, faça pela Ficha de "
        "Atendimento! \rA operação será cancelada!",
        1);
    return;
  }
  Marca("N");
}

// Through the appointment dataset: the change has its audit row, and a failure is told.
void TfrmConsultas_Agendadas::Marca(const char* Valor) {
  TClientDataSet& a = dmVel().cdsAgeCon;
  try {
    // Reads the row again before editing, so the mark is put on the appointment as it is now
    // stored and one deleted meanwhile is noticed.
    CarregaAgendamento(cdsLista.FieldByName("CD_AGENDA").Value());
    if (a.IsEmpty()) {
      Mensagem("Este agendamento não existe mais!", 0);
      AtualizaLista();
      return;
    }
    a.Edit();
    a.FieldByName("FLG_REALIZOU").SetAsString(Valor);
    a.Post();
    // A nonzero result means the save failed; the method ends without refilling the list.
    if (GravaDados({&a}) != 0) return;
  } catch (const EAbort&) {
    if (a.State() == dsEdit) a.Cancel();
    return;
  } catch (const std::exception& e) {
    if (a.State() == dsEdit) a.Cancel();
    Mensagem(std::string("Não foi possível registrar a presença do paciente!\r\r") + e.what(), 1);
    return;
  }
  AtualizaLista();
}

// --- deletion ---

void TfrmConsultas_Agendadas::btnExcluirClick() {
  TdmVel& v = dmVel();
  TClientDataSet& a = v.cdsAgeCon;
  if (!a.Active() || a.IsEmpty() || !TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja excluir este agendamento?", TMsgDlgType::mtConfirmation, mbYesNo) != mrYes) return;
  TClientDataSet& fa = v.cdsFicAte;
  try {
    // The series: every appointment of the patient with this unit, professional,
    // specialty and type from this day on; what is announced is what is deleted.
    const Variant chave = cdsLista.FieldByName("CD_AGENDA").Value();
    // The parameters carry the names used by the series query, so the loop below can pass them on
    // by name. A key added here must exist in that query too.
    TParams serie;
    serie.CreateParam("CD_UNIDADE").SetValue(cdsLista.FieldByName("CD_UNIDADE").Value());
    serie.CreateParam("CD_MEDICO").SetValue(cdsLista.FieldByName("CD_MEDICO").Value());
    serie.CreateParam("CD_ESPEC").SetValue(cdsLista.FieldByName("CD_ESPEC").Value());
    serie.CreateParam("NMATRICULA").SetValue(cdsLista.FieldByName("NMATRICULA").Value());
    serie.CreateParam("CD_TIPO_VAGA").SetValue(cdsLista.FieldByName("CD_TIPO_VAGA").Value());
    serie.CreateParam("DATARETORNO").SetValue(cdsLista.FieldByName("DATARETORNO").Value());
    a.Close();
    a.SetCommandText(TAgenda.Get_SQL(13));
    for (const TParam& p : serie) a.Params.ParamByName(p.Name).SetValue(p.Value);
    a.Open();
    // Counts the appointments other than the selected one: with 4 rows including it, the result is
    // 3. If the selected one is not found, nothing is subtracted.
    const int outros = a.RecordCount() - (a.Locate("CD_AGENDA", chave) ? 1 : 0);
    bool todos = false;
    if (outros >= 1) {
      todos = MensagemConfirmacao("Existem mais " + std::to_string(outros) +
                                      " agendamentos posteriores para o mesmo paciente!\r\rDeseja também excluí-los?",
                                  TMsgDlgType::mtConfirmation, mbYesNo) == mrYes;
    }
    // With no others, or when the user keeps them, cdsAgeCon is reopened on the selected
    // appointment alone. Otherwise it stays on the series, so the loops below serve both cases.
    if (!todos) CarregaAgendamento(chave);
    // The sheet of each appointment: a billed one stays, any other goes with it.
    std::vector<std::pair<int, int>> fichas;  // unit, sheet
    for (a.First(); !a.Eof(); a.Next()) {
      const int nficha = InteiroPositivo(TextoCampo(a, "NFICHA"));
      // An appointment without a sheet number needs no question; it is deleted with the rest.
      if (!nficha) continue;
      const int unidade = a.FieldByName("CD_UNIDADE").AsInteger();
      fa.Close();
      fa.SetCommandText(TFichaatendimento.Get_SQL(2));
      fa.Params.ParamByName("CD_UNIDADE").SetAsInteger(unidade);
      fa.Params.ParamByName("NFICHA").SetAsInteger(nficha);
      fa.Open();
      if (fa.IsEmpty()) continue;
      // POSCONSULTA "S" counts as billed just when there is no reason for absence. A sheet with
      // both is treated as not billed and goes with its appointment.
      const bool faturada = TextoCampo(fa, "POSCONSULTA") == "S" && TextoCampo(fa, "CD_MOTIVO_FALTA").empty();
      // The date is added just when the series is being deleted, where several questions may
      // follow one another and the user must know which day each is about.
      const std::string quando =
          todos ? " de " + FormatDateTime("dd/mm/yyyy", a.FieldByName("DATARETORNO").AsDateTime()) : std::string();
      if (faturada) {
        if (MensagemConfirmacao("Já foi gerada uma Ficha de Atendimento para este agendamento" + quando +
                                    ", que inclusive foi faturada. \rCaso continue, a ficha gerada NÃO será "
                                    "excluída!\rDeseja continuar?",
                                TMsgDlgType::mtConfirmation, mbYesNo) != mrYes) {
          fa.Close();
          a.Close();
          LinhaMudou();
          return;
        }
      } else {
        if (MensagemConfirmacao("Já foi gerada uma Ficha de Atendimento para este agendamento" + quando +
                                    ". \rCaso continue, a ficha gerada também SERÁ excluída!\rDeseja continuar?",
                                TMsgDlgType::mtConfirmation, mbYesNo) != mrYes) {
          fa.Close();
          a.Close();
          LinhaMudou();
          return;
        }
        // Just remembered here: fa is reused for the next sheet, so the deletion has to wait until
        // the questions are over.
        fichas.emplace_back(unidade, nficha);
      }
    }
    fa.Close();
    // The sheets to delete in one dataset, saved with the appointments.
    std::vector<TClientDataSet*> grava;
    if (!fichas.empty()) {
      std::string sql = TFichaatendimento.Get_SQL(1);
      // This text must match the filter inside Get_SQL(1) character for character, since it is
      // what gets replaced. Otherwise the parameters :U0, :F0 and so on would not be in the
      // statement. Two sheets give WHERE ((F.CD_UNIDADE = :U0) AND (F.NFICHA = :F0)) OR
      // ((F.CD_UNIDADE = :U1) AND (F.NFICHA = :F1)).
      const std::string vazia = "WHERE (F.CD_UNIDADE = -1) AND (F.NFICHA = -1)";
      std::string onde = "WHERE ";
      for (size_t i = 0; i < fichas.size(); ++i)
        onde += std::string(i ? " OR " : "") + "((F.CD_UNIDADE = :U" + std::to_string(i) + ") AND (F.NFICHA = :F" +
                std::to_string(i) + "))";
      sql = ReplaceAll(sql, vazia, onde);
      fa.SetCommandText(sql);
      for (size_t i = 0; i < fichas.size(); ++i) {
        fa.Params.ParamByName("U" + std::to_string(i)).SetAsInteger(fichas[i].first);
        fa.Params.ParamByName("F" + std::to_string(i)).SetAsInteger(fichas[i].second);
      }
      fa.Open();
      // Deleting shortens the dataset, so the loop returns to the first row until none is left
      // instead of stepping with Next, which could skip rows.
      while (!fa.IsEmpty()) {
        fa.First();
        fa.Delete();
      }
      grava.push_back(&fa);
    }
    while (!a.IsEmpty()) {
      a.First();
      a.Delete();
    }
    // The appointments come after the sheets, and both go to a single GravaDados call. With no
    // sheet to delete, fa is left out of the list.
    grava.push_back(&a);
    const int erros = GravaDados(grava);
    fa.Close();
    // After a failed save the list is not refilled, because its rows are still the stored ones;
    // the selected appointment is just loaded again.
    if (erros != 0) {
      a.Close();
      LinhaMudou();
      return;
    }
  } catch (const EAbort&) {
    fa.Close();
    a.Close();
    LinhaMudou();
    return;
  } catch (const std::exception&) {
    fa.Close();
    a.Close();
    Mensagem("Impossível excluir este registro!", 0);
    LinhaMudou();
    return;
  }
  AtualizaLista();
}

// --- prints ---

void TfrmConsultas_Agendadas::ImprimeComprovante() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  // Both datasets are tested, because cdsAgeCon can keep an earlier appointment while the list is
  // empty.
  if (!a.Active() || a.IsEmpty() || !TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (MensagemConfirmacao("Deseja imprimir comprovante de agendamento para o paciente?", TMsgDlgType::mtConfirmation,
                          mbYesNo) != mrYes)
    return;
  TdmiComprovante& r = dmiComprovante();
  r.CD_AGENDA = cdsLista.FieldByName("CD_AGENDA").AsString();
  r.Direto = false;
  r.ImprimirConsulta();
}

// The layout manager of the receipt, on its empty structure.
void TfrmConsultas_Agendadas::LayoutComprovante() { dmiComprovante().AbreLayout(*this); }

void TfrmConsultas_Agendadas::Planilhas() {
  // Judged by the selected row alone: it must be marked as present, or the sheet is not opened.
  if (!TemRegistros(cdsLista) || TextoCampo(cdsLista, "FLG_REALIZOU") != "S") {
    Mensagem("Gere as Fichas de Atendimento antes de imprimir a planilha do profissional!", 2);
    return;
  }
  TPedidoTela p{"", "frmRel_Planilha_Profissional", 1};
  // The screen receives the values of the filter fields, not those of the selected row, so an open
  // filter is passed on as empty text.
  p.Com("CD_MEDICO", Variant(Trim(edCd_Medico.Text())))
      .Com("MEDICO", Variant(edMedico.Text()))
      .Com("CD_ESPEC", Variant(Trim(edCd_Espec.Text())))
      .Com("ESPECIALIDADE", Variant(edEspecialidade.Text()))
      .Com("DATA_AGENDA", Variant(Trim(edData.Text())));
  AbreTela(std::move(p), "Planilha do Profissional");
}

// Needs no row in the list, unlike Planilhas: just the date and the professional of the filter are
// handed over, so the report can be opened for an empty day too.
void TfrmConsultas_Agendadas::RelatorioAgendamento() {
  TPedidoTela p{"", "frmRel_Agendamento_Consulta", 1};
  p.Com("DATA_AGENDA", Variant(Trim(edData.Text())))
      .Com("CD_MEDICO", Variant(Trim(edCd_Medico.Text())))
      .Com("MEDICO", Variant(edMedico.Text()))
      .Com("PAGINA_FILTRO", Variant(2));
  AbreTela(std::move(p), "Relatório de Agendamento de Consultas");
}

}  // namespace vel
