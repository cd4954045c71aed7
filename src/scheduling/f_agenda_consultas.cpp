/*
 * Shows the places of an agenda on a calendar, for the unit, professional, specialty and vacancy
 * type in the filter, and opens a clicked day's consultations. The exits of the code edits check
 * the codes and fill in the descriptions, and Filtro turns the texts into the filter of the
 * queries. AtualizaAgenda reads holidays, absences and places into Dias, from which
 * AtualizaCalendario draws; DataAgenda is the date both the reading and the calendar start from.
 * Showing the form loads the user's preferences and the municipality's parameters, and closing it
 * saves the preferences.
 */
#include "scheduling/f_agenda_consultas.h"

#include <cmath>
#include <utility>

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_tipo_vaga.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmAgenda_Consultas& frmAgenda_Consultas() { return SessionInstance<TfrmAgenda_Consultas>(); }

namespace {

// Loading on show and saving on close must use the same section, or the saved preferences are not
// found again.
constexpr const char* kSecao = "AGENDA_CONSULTA";

// The time range label and box start hidden; meCD_TIPO_VAGAExit shows them once there are ranges
// to choose from.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAgenda_Consultas", .Bounds = {0, 0, 1000, 640}, .Caption = ".: Agenda de Consultas"},
    {.Name = "pnFiltro", .Align = alTop, .Height = 112},
    {.Name = "lblUnidade", .Parent = "pnFiltro", .Bounds = {8, 8, 90, 17}},
    {.Name = "meCD_UNIDADE", .Parent = "pnFiltro", .Bounds = {100, 4, 70, 24}},
    {.Name = "btnBusca_Unidade", .Parent = "pnFiltro", .Bounds = {172, 4, 26, 24}, .Hint = "Pesquisar unidade"},
    {.Name = "meDE_UNIDADE", .Parent = "pnFiltro", .Bounds = {200, 4, 330, 24}},
    {.Name = "lblMedico", .Parent = "pnFiltro", .Bounds = {8, 34, 90, 17}},
    {.Name = "meCD_MEDICO", .Parent = "pnFiltro", .Bounds = {100, 30, 70, 24}},
    {.Name = "btnBusca_Medico", .Parent = "pnFiltro", .Bounds = {172, 30, 26, 24}, .Hint = "Pesquisar profissional"},
    {.Name = "meDE_MEDICO", .Parent = "pnFiltro", .Bounds = {200, 30, 330, 24}},
    {.Name = "lblEspec", .Parent = "pnFiltro", .Bounds = {8, 60, 90, 17}},
    {.Name = "meCD_ESPEC", .Parent = "pnFiltro", .Bounds = {100, 56, 70, 24}},
    {.Name = "btnBusca_Especialidade", .Parent = "pnFiltro", .Bounds = {172, 56, 26, 24}, .Hint = "Pesquisar especialidade"},
    {.Name = "meDE_ESPEC", .Parent = "pnFiltro", .Bounds = {200, 56, 330, 24}},
    {.Name = "lblTipo_Vaga", .Parent = "pnFiltro", .Bounds = {8, 86, 90, 17}},
    {.Name = "meCD_TIPO_VAGA", .Parent = "pnFiltro", .Bounds = {100, 82, 70, 24}},
    {.Name = "btnBusca_Tipo_Vaga", .Parent = "pnFiltro", .Bounds = {172, 82, 26, 24}, .Hint = "Pesquisar tipo de vaga"},
    {.Name = "meDE_TIPO_VAGA", .Parent = "pnFiltro", .Bounds = {200, 82, 330, 24}},
    {.Name = "lblHorario", .Parent = "pnFiltro", .Bounds = {545, 86, 55, 17}, .Visible = false},
    {.Name = "cbHorario", .Parent = "pnFiltro", .Bounds = {600, 82, 130, 24}, .Visible = false},
    {.Name = "btnAgenda", .Parent = "pnFiltro", .Bounds = {545, 4, 110, 30}, .Hint = "Calendário (F4)"},
    {.Name = "btnMarcarConsulta", .Parent = "pnFiltro", .Bounds = {660, 4, 110, 30}, .Hint = "Agendar (F5)"},
    {.Name = "btnListaEspera", .Parent = "pnFiltro", .Bounds = {775, 4, 100, 30}, .Hint = "Lista de espera (F2)"},
    {.Name = "btnParametros", .Parent = "pnFiltro", .Bounds = {545, 42, 110, 30}},
    {.Name = "btnSair", .Parent = "pnFiltro", .Bounds = {880, 4, 100, 30}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "cdpAgenda", .Parent = "tsAgenda", .Align = alClient},
    {.Name = "lblParametros", .Parent = "tsParametros", .Bounds = {16, 12, 400, 20}, .FontBold = true},
    {.Name = "lblAposPaciente", .Parent = "tsParametros", .Bounds = {16, 44, 300, 17}, .FontBold = true},
    {.Name = "cbHistorico", .Parent = "tsParametros", .Bounds = {24, 66, 320, 22}},
    {.Name = "cbFaltas", .Parent = "tsParametros", .Bounds = {24, 90, 320, 22}},
    {.Name = "cbAtualizar_Cadastro", .Parent = "tsParametros", .Bounds = {24, 114, 220, 22}},
    {.Name = "lblDias", .Parent = "tsParametros", .Bounds = {250, 117, 130, 17}},
    {.Name = "edDias", .Parent = "tsParametros", .Bounds = {380, 113, 50, 24}},
    {.Name = "lblDias2", .Parent = "tsParametros", .Bounds = {436, 117, 40, 17}},
    {.Name = "lblComprovante", .Parent = "tsParametros", .Bounds = {16, 150, 300, 17}, .FontBold = true},
    {.Name = "cbSim", .Parent = "tsParametros", .Bounds = {24, 172, 320, 22}},
    {.Name = "cbImpressora", .Parent = "tsParametros", .Bounds = {24, 196, 320, 22}},
    {.Name = "btnSalvar_Parametros", .Parent = "tsParametros", .Bounds = {24, 236, 100, 30}},
};

// Ties a preference key to its check box through a member pointer. Loading and saving both walk
// this one table, so a box added to it is handled in both directions.
struct TPreferenciaAgenda {
  const char* chave;
  TCheckBox TfrmAgenda_Consultas::*caixa;
};
const TPreferenciaAgenda kCaixas[] = {
    {"FOCAR_SIM", &TfrmAgenda_Consultas::cbSim},
    {"IMPRIME_DIRETO", &TfrmAgenda_Consultas::cbImpressora},
    {"MOSTRAR_HISTORICO", &TfrmAgenda_Consultas::cbHistorico},
    {"MOSTRAR_FALTAS", &TfrmAgenda_Consultas::cbFaltas},
    {"ATUALIZA_PACIENTE", &TfrmAgenda_Consultas::cbAtualizar_Cadastro},
};

// The first column of a one-row look-up by key; empty when there is no row.
std::string Busca(const std::string& sql, const char* param, const Variant& valor, bool* achou = nullptr) {
  // Works on the data module's shared look-up dataset, closing it before and after, so a caller
  // must not be reading from that dataset itself. `achou` tells a missing row from a row whose
  // first column is empty, as both return an empty string.
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(sql);
  d.cdsGet_Values.Params.ParamByName(param).SetValue(valor);
  d.cdsGet_Values.Open();
  const bool tem = !d.cdsGet_Values.IsEmpty();
  std::string r = tem ? d.cdsGet_Values.Field(0).AsString() : std::string();
  d.cdsGet_Values.Close();
  if (achou) *achou = tem;
  return r;
}

}  // namespace

TfrmAgenda_Consultas::TfrmAgenda_Consultas(TComponent* owner) : TForm(owner, "frmAgenda_Consultas") {
  ApplyLayout(*this, kLayout);
  // With the tabs hidden, only code changes the page: the blank sheet stands while no calendar is
  // built, the agenda sheet once there is one.
  for (TTabSheet* t : {&tsDetalhe, &tsAgenda, &tsParametros, &tsBranco}) t->SetPageControl(&pgcPrincipal);
  pgcPrincipal.SetShowTabs(false);
  pgcPrincipal.SetActivePage(&tsBranco);
  for (TEdit* e : {&meDE_UNIDADE, &meDE_MEDICO, &meDE_ESPEC, &meDE_TIPO_VAGA}) {
    e->SetReadOnly(true);
    e->SetTabStop(false);
  }
  cbHorario.SetStyle(csDropDownList);
  cdpAgenda.SetFirstDaySunday(true);
  cdpAgenda.SetCaptions("Dia", "Mês", "Hoje", "Semana");
  // Colours of the categories: absence or holiday, closed, counts, free places, full.
  cdpAgenda.AddCategory(caMotivo, "Ausência / Feriado", 0x2828C6);
  cdpAgenda.AddCategory(caNaoAtende, "Não Atende", 0x757575);
  cdpAgenda.AddCategory(caVagas, "Vagas", 0xC06515);
  cdpAgenda.AddCategory(caDisponivel, "Disponível", 0x327D2E);
  cdpAgenda.AddCategory(caEsgotado, "Esgotado", 0x006CEF);
  SetKeyPreview(true);

  OnShow = Handler(this, &TfrmAgenda_Consultas::UniFormShow);
  OnClose = [this](TForm&, TCloseAction&) { UniFormClose(); };
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) { UniFormKeyDown(Key); };
  btnAgenda.OnClick = [this](TComponent&) { btnAgendaClick(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnParametros.OnClick = [this](TComponent&) { pgcPrincipal.SetActivePage(&tsParametros); };
  // This button only leaves the page; the values are saved when the form closes. Empty Dias means
  // that no calendar is built, so it goes back to the blank sheet.
  btnSalvar_Parametros.OnClick = [this](TComponent&) { pgcPrincipal.SetActivePage(Dias.empty() ? &tsBranco : &tsAgenda); };
  btnListaEspera.OnClick = [this](TComponent&) { btnListaEsperaClick(); };
  meCD_UNIDADE.OnExit = [this](TComponent&) { meCD_UNIDADEExit(); };
  meCD_MEDICO.OnExit = [this](TComponent&) { meCD_MEDICOExit(); };
  meCD_ESPEC.OnExit = [this](TComponent&) { meCD_ESPECExit(); };
  meCD_TIPO_VAGA.OnExit = [this](TComponent&) { meCD_TIPO_VAGAExit(); };
  btnBusca_Unidade.OnClick = [this](TComponent&) { btnBusca_UnidadeClick(); };
  btnBusca_Medico.OnClick = [this](TComponent&) { btnBusca_MedicoClick(); };
  btnBusca_Especialidade.OnClick = [this](TComponent&) { btnBusca_EspecialidadeClick(); };
  btnBusca_Tipo_Vaga.OnClick = [this](TComponent&) { btnBusca_Tipo_VagaClick(); };
  cbHorario.OnChange = [this](TComponent&) { cbHorarioChange(); };
  // Moving the calendar to another period makes its start date the new DataAgenda and reads the
  // data again for it.
  cdpAgenda.OnDateChange = [this](TCalendarPanel& c) {
    DataAgenda = c.StartDate();
    AtualizaAgenda();
  };
  cdpAgenda.OnDayClick = [this](TCalendarPanel&, TDateTime d) { AbreAgenda(d); };
  cdpAgenda.OnEventClick = [this](TCalendarPanel&, const TCalendarEvent& e) { AbreAgenda(e.StartDate); };
  MontaReserva();
}

// Reads the edits as they stand, without checking codes against the tables. A unit or vacancy type
// of 0 counts as not given, which the callers test for.
TFiltroAgenda TfrmAgenda_Consultas::Filtro() const {
  TFiltroAgenda f;
  f.Unidade = InteiroPositivo(meCD_UNIDADE.Text());
  f.Medico = Trim(meCD_MEDICO.Text());
  f.Especialidade = Trim(meCD_ESPEC.Text());
  f.TipoVaga = InteiroPositivo(meCD_TIPO_VAGA.Text());
  const std::string faixa = Trim(cbHorario.Text());
  if (!cbHorario.Items().empty() && !faixa.empty() && faixa != "Todos" && faixa.size() == 11 && faixa[5] == '-') {
    f.HoraIni = faixa.substr(0, 5);
    f.HoraFim = faixa.substr(6, 5);
  }
  return f;
}

void TfrmAgenda_Consultas::UniFormShow() {
  Tdm& d = dm();
  DataAgenda = Date();
  pgcPrincipal.SetActivePage(&tsBranco);
  // Days left from an earlier showing are dropped, so the form opens on the blank sheet with today
  // as its date.
  Dias.clear();
  FechaReserva();
  pnFiltro.SetEnabled(true);
  const int usuario = UsuarioAtualSessao();
  // Must come before the reads below. A box is checked only by the text "TRUE"; a key never saved
  // falls back to "FALSE".
  d.CarregaPreferencias(usuario, kSecao);
  for (const auto& p : kCaixas) (this->*p.caixa).SetChecked(d.GetPreferencia(p.chave, "FALSE") == "TRUE");
  edDias.SetText(d.GetPreferencia("DIAS", ""));
  // Booking needs the INC right of the screen's option.
  btnMarcarConsulta.SetEnabled(d.VerificaPermissaoBotao("Age_Agenda_Consulta", usuario, "INC"));
  // A user blocked from importing requests does not see the import of guides enabled.
  btnImportar.Items()[0].Enabled = !d.VerificaPermissaoBotao("AGE_BLOQUEAR_AGENDA_GUIA", usuario, "BLQ");
  btnImportar.SetMenuOnClick(true);
  // The values are taken by position, p[0] for the first name to p[7] for the last, so a name
  // inserted in the middle shifts the indexes after it.
  const std::vector<std::string> p =
      ParametrosMunicipio({"FLAG_AGENDA_TIPO_HORA", "FLAG_AGENDA_FA", "FLG_AGENDAR_OUTRA_UNIDADE", "FLG_AGC_DUPLICIDADE",
                           "FLG_AGC_FUTURO", "FLG_AGC_FALTA", "CD_UNIDADE_INTERNA", "FLG_FALTA_AGENDA"});
  TipoHora = p[0];
  FlagAgendaFA = p[1];
  FlagOutraUnidade = p[2];
  Duplicidade = p[3];
  Futuros = p[4];
  Vigencia = p[5];
  // Any value in CD_UNIDADE_INTERNA enables the CONVENIO edit and its search.
  ComConvenio = !p[6].empty();
  const std::string faltas = p[7];
  meCD_CONVENIO.SetEnabled(ComConvenio);
  btnBusca_Convenio.SetEnabled(ComConvenio);
  meHORA.SetVisible(TipoHora == "1");
  lblHORA.SetVisible(TipoHora == "1");
  // A municipality value of "S" or "N" overrides the user's preference and locks the box, so this
  // has to run after the preferences are loaded. Any other value leaves the choice to the user.
  if (faltas == "S" || faltas == "N") {
    cbFaltas.SetChecked(faltas == "S");
    cbFaltas.SetEnabled(false);
  }
  // The session's unit is the starting filter; without a current row the unit edits are left as
  // they were.
  if (d.cdsUA.Active() && !d.cdsUA.IsEmpty()) {
    meCD_UNIDADE.SetText(d.cdsUA.FieldByName("CD_UNIDADE").AsString());
    meDE_UNIDADE.SetText(d.cdsUA.FieldByName("NOMEFANTASIA").AsString());
  }
  // Only "N" ties the user to the unit filled in above; an empty parameter allows another unit.
  const bool outra = FlagOutraUnidade != "N";
  meCD_UNIDADE.SetReadOnly(!outra);
  btnBusca_Unidade.SetEnabled(outra);
  // A professional-user works on his own agenda.
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  // The code cannot be changed here, so the name is looked up directly. The other branch lifts a
  // lock that an earlier showing may have set.
  if (!medico.empty()) {
    meCD_MEDICO.SetText(medico);
    meCD_MEDICO.SetReadOnly(true);
    btnBusca_Medico.SetEnabled(false);
    meDE_MEDICO.SetText(Busca("SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO", "CD_MEDICO", Variant(medico)));
  } else {
    meCD_MEDICO.SetReadOnly(false);
    btnBusca_Medico.SetEnabled(true);
  }
  // The specialty list is read again at each showing: the query runs on the shared dataset, which
  // hands its rows to the list's own dataset and is then closed.
  TClientDataSet& esp = dmLista().cdsLisEsp;
  esp.Close();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText("SELECT * FROM ESPECIALIDADES");
  d.cdsGet_Data.OpenSetDataTo(esp);
  d.cdsGet_Data.Close();
  meCD_UNIDADE.SetFocus();
}

void TfrmAgenda_Consultas::UniFormClose() {
  Tdm& d = dm();
  const int usuario = UsuarioAtualSessao();
  // Each value is set first, and the single GravaPreferencias call after the loop and DIAS covers
  // them all.
  for (const auto& p : kCaixas) d.SetPreferencia(p.chave, (this->*p.caixa).Checked() ? "TRUE" : "FALSE", kSecao, usuario);
  d.SetPreferencia("DIAS", Trim(edDias.Text()), kSecao, usuario);
  d.GravaPreferencias();
  FechaReserva();
}

// Function keys have consecutive codes, so F1 + 1 is F2 and F1 + 4 is F5. Key is zeroed before the
// action, marking the press as handled even if the action opens another screen.
void TfrmAgenda_Consultas::UniFormKeyDown(int& Key) {
  switch (Key) {
    case vk::F1 + 1:
      Key = 0;
      btnListaEspera.Click();
      break;
    case vk::F1 + 2:
      Key = 0;
      // A row chosen in the finder moves the agenda to its date.
      if (TResultadoTela r = AbreTela({"", "frmMostra_Paciente_Consulta", 0}, "Procura Paciente na Agenda de Consultas");
          r.ModalResult == mrOk && !r.Valor("DATA").IsNull() && !Trim(meCD_UNIDADE.Text()).empty()) {
        // The whole part of a date value is the day and the fraction the time, so 45000.75 becomes
        // 45000. Without a unit the chosen row is ignored, since AtualizaAgenda could not read an
        // agenda for it.
        DataAgenda = std::floor(r.Valor("DATA").AsDateTime());
        AtualizaAgenda();
      }
      break;
    case vk::F1 + 3:
      Key = 0;
      btnAgenda.Click();
      break;
    case vk::F1 + 4:
      Key = 0;
      // Refused like the button when booking is not allowed.
      if (btnMarcarConsulta.Enabled() && btnMarcarConsulta.Visible()) btnMarcarConsulta.Click();
      break;
    default: break;
  }
}

void TfrmAgenda_Consultas::btnAgendaClick() {
  AtualizaAgenda();
  btnMarcarConsulta.SetFocus();
}

// Rebuilds the calendar from the filter and DataAgenda. Without a valid unit it returns before
// changing anything, so a calendar already built keeps its days.
void TfrmAgenda_Consultas::AtualizaAgenda() {
  const TFiltroAgenda f = Filtro();
  if (Trim(meCD_UNIDADE.Text()).empty() || f.Unidade == 0) {
    Mensagem("Informe uma Unidade de Saúde para o Agendamento!", 2);
    meCD_UNIDADE.SetFocus();
    return;
  }
  // Kept in a member because AbreAgenda later tests the clicked day against it; it has to be read
  // for the same unit and date as Dias.
  Feriados = LeFeriadosMes(f.Unidade, DataAgenda);
  // Absences only while a professional is in the filter.
  std::vector<TAusenciaAgenda> ausencias;
  if (!f.Medico.empty()) ausencias = LeAusencias(f.Unidade, f.Medico);
  Dias = MontaDiasAgenda(DataAgenda, LeVagasMes(f, DataAgenda), Feriados, ausencias);
  cdpAgenda.SetStartDate(DataAgenda);
  pgcPrincipal.SetActivePage(&tsAgenda);
  AtualizaCalendario();
}

// Draws from Dias alone, without reading the database. The old events are cleared first, or a
// redraw would show them twice; each event starts and ends on its own day.
void TfrmAgenda_Consultas::AtualizaCalendario() {
  cdpAgenda.ClearEvents();
  for (const auto& d : Dias)
    for (const auto& e : EventosDoDia(d)) cdpAgenda.AddEvent(e.Categoria, e.Titulo, d.Dia, d.Dia);
}

// Serves clicks on a day and on an event alike. The time is cut off first, so that the holiday
// test and the DATA parameter get a plain day.
void TfrmAgenda_Consultas::AbreAgenda(TDateTime Data) {
  DataAgenda = std::floor(Data);
  // A holiday opens no consultations; the click only moves DataAgenda there and rebuilds the
  // calendar.
  if (!EhFeriado(DataAgenda, Feriados)) {
    // The day's scheduled consultations, with the filters as they stand.
    TPedidoTela p{"", "frmConsultas_Agendadas", 0};
    p.Com("DATA", Variant::FromDate(DataAgenda))
        .Com("CD_UNIDADE", Variant(Trim(meCD_UNIDADE.Text())))
        .Com("NOMEFANTASIA", Variant(meDE_UNIDADE.Text()))
        .Com("CD_MEDICO", Variant(Trim(meCD_MEDICO.Text())))
        .Com("MEDICO", Variant(meDE_MEDICO.Text()))
        .Com("CD_ESPEC", Variant(Trim(meCD_ESPEC.Text())))
        .Com("ESPECIALIDADE", Variant(meDE_ESPEC.Text()))
        .Com("CD_TIPO_VAGA", Variant(Trim(meCD_TIPO_VAGA.Text())))
        .Com("TIPO_VAGA", Variant(meDE_TIPO_VAGA.Text()))
        .Com("FLAG_AGENDA_TIPO_HORA", Variant(TipoHora));
    // When the screen is not registered, the click goes straight on to the refresh below.
    if (TelaRegistrada("frmConsultas_Agendadas")) AbreTela(std::move(p));
  }
  // Read again after the screen returns, so that changes made there to the day's places appear on
  // the calendar.
  AtualizaAgenda();
}

void TfrmAgenda_Consultas::btnListaEsperaClick() {
  // Passes the professional, specialty and vacancy type with their descriptions, but not the unit;
  // a filter left blank goes as an empty text.
  TPedidoTela p{"", "frmLista_Espera", 0};
  p.Com("CD_MEDICO", Variant(Trim(meCD_MEDICO.Text())))
      .Com("MEDICO", Variant(meDE_MEDICO.Text()))
      .Com("CD_ESPEC", Variant(Trim(meCD_ESPEC.Text())))
      .Com("ESPECIALIDADE", Variant(meDE_ESPEC.Text()))
      .Com("CD_TIPO_VAGA", Variant(Trim(meCD_TIPO_VAGA.Text())))
      .Com("TIPO_VAGA", Variant(meDE_TIPO_VAGA.Text()));
  AbreTela(std::move(p), "Lista de Espera");
}

// Changing the time range closes the calendar until it is built again.
void TfrmAgenda_Consultas::FechaCalendario() {
  FechaReserva();
  // Dias has to be emptied along with the events, because the parameters page uses it to decide
  // whether there is a calendar to return to.
  Dias.clear();
  cdpAgenda.ClearEvents();
  pgcPrincipal.SetActivePage(&tsBranco);
}

void TfrmAgenda_Consultas::cbHorarioChange() { FechaCalendario(); }

// --- filters ---

void TfrmAgenda_Consultas::meCD_UNIDADEExit() {
  // A filled code that does not give a positive number, such as "0", is refused here without a
  // query. A blank one goes on to ValidaCodigoEdit.
  if (!Trim(meCD_UNIDADE.Text()).empty() && InteiroPositivo(meCD_UNIDADE.Text()) == 0) {
    meCD_UNIDADE.SetText({});
    meDE_UNIDADE.SetText({});
    Mensagem("Unidade Inválida!", 2);
    return;
  }
  ValidaCodigoEdit("CADUNI", "CD_UNIDADE", "NOMEFANTASIA", meCD_UNIDADE, &meDE_UNIDADE, "Unidade Inválida!");
}

void TfrmAgenda_Consultas::meCD_MEDICOExit() {
  const std::string codigo = Trim(meCD_MEDICO.Text());
  if (codigo.empty()) {
    meDE_MEDICO.SetText({});
    return;
  }
  // The unit and specialty now in the filter take part in the look-up, so the same professional
  // code can give a different result after either changes.
  const TProfissionalAgenda p = ProfissionalDaAgenda(InteiroPositivo(meCD_UNIDADE.Text()), codigo, Trim(meCD_ESPEC.Text()));
  if (!p.Achou) {
    meDE_MEDICO.SetText("Médico não Cadastrado !");
    meCD_MEDICO.SetFocus();
    // Run again by the search as it closes, a code still unknown is told without
    // the search opening in turn: cancelled, it would reopen without end.
    if (!buscandoMedico_) btnBusca_MedicoClick();
    return;
  }
  meDE_MEDICO.SetText(p.Nome);
  // The professional's postings at the unit give the specialty.
  meCD_ESPEC.SetText(p.Especialidade);
  // The exit handler is called directly because it pads the code just written and looks up its
  // description.
  if (p.Lotado) meCD_ESPECExit();
}

void TfrmAgenda_Consultas::meCD_ESPECExit() {
  std::string codigo = Trim(meCD_ESPEC.Text());
  int64_t n = 0;
  // Numeric codes shorter than three digits are padded with zeros: "7" becomes "007" and "12"
  // becomes "012". Codes with letters or with three or more characters stay as typed, and the sign
  // test keeps "-5" from becoming "0-5".
  if (!codigo.empty() && codigo.size() < 3 && TryStrToInt64(codigo, n) && n >= 0) {
    codigo = std::string(3 - codigo.size(), '0') + codigo;
    meCD_ESPEC.SetText(codigo);
  }
  ValidaCodigoEdit("ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", meCD_ESPEC, &meDE_ESPEC, "Especialidade Inválida!");
}

void TfrmAgenda_Consultas::meCD_TIPO_VAGAExit() {
  const std::string codigo = Trim(meCD_TIPO_VAGA.Text());
  // Cleared before any return, so that a blank or unknown type does not keep the exclusive unit of
  // the type entered before.
  UnidadeExclusiva.clear();
  NomeUnidadeExclusiva.clear();
  if (codigo.empty()) {
    meDE_TIPO_VAGA.SetText({});
    return;
  }
  const int tipo = InteiroPositivo(codigo);
  Tdm& d = dm();
  bool achou = false;
  // A code that is not a positive number skips the query and ends in the same message as a type
  // with no row.
  if (tipo != 0) {
    d.cdsGet_Values.Close();
    // The outer join keeps a vacancy type that has no unit; UnidadeExclusiva and its name are then
    // left empty.
    d.cdsGet_Values.SetCommandText(
        "SELECT T.DE_TIPO_VAGA, T.CD_UNIDADE, U.NOMEFANTASIA FROM TIPO_VAGA T "
        "LEFT JOIN CADUNI U ON U.CD_UNIDADE = T.CD_UNIDADE WHERE T.CD_TIPO_VAGA = :CD_TIPO_VAGA");
    d.cdsGet_Values.Params.ParamByName("CD_TIPO_VAGA").SetAsInteger(tipo);
    d.cdsGet_Values.Open();
    achou = !d.cdsGet_Values.IsEmpty();
    if (achou) {
      meDE_TIPO_VAGA.SetText(d.cdsGet_Values.FieldByName("DE_TIPO_VAGA").AsString());
      UnidadeExclusiva = Trim(d.cdsGet_Values.FieldByName("CD_UNIDADE").AsString());
      NomeUnidadeExclusiva = Trim(d.cdsGet_Values.FieldByName("NOMEFANTASIA").AsString());
    }
    d.cdsGet_Values.Close();
  }
  if (!achou) {
    meDE_TIPO_VAGA.SetText("Tipo Inválido !");
    meCD_TIPO_VAGA.SetFocus();
    return;
  }
  const TFiltroAgenda f = Filtro();
  // Time ranges depend on the unit, professional and specialty as well as the type, so they are
  // read only when all are filled in.
  if (f.Unidade != 0 && !f.Medico.empty() && !f.Especialidade.empty()) {
    cbHorario.Clear();
    // DataAgenda is 0 until it is first set, and today's date stands in for it then.
    const std::vector<std::string> faixas = LeHorarios(f, DataAgenda ? DataAgenda : Date());
    if (!faixas.empty()) {
      cbHorario.AddItem("Todos");
      for (const auto& h : faixas) cbHorario.AddItem(h);
    }
    cbHorario.SetVisible(!faixas.empty());
    lblHorario.SetVisible(!faixas.empty());
  } else {
    cbHorario.AddItem("Todos");
  }
  if (!cbHorario.Items().empty()) cbHorario.SetItemIndex(0);
}

void TfrmAgenda_Consultas::btnBusca_UnidadeClick() {
  // The exit check runs after the search even when nothing was chosen, so the code and description
  // are validated either way.
  PesquisaEditCodigoNome("Unidade", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", meCD_UNIDADE, meDE_UNIDADE);
  meCD_UNIDADEExit();
}

void TfrmAgenda_Consultas::btnBusca_MedicoClick() {
  TfrmPesq_Profissional& p = frmPesq_Profissional();
  const std::string unidade = Trim(meCD_UNIDADE.Text());
  const bool daSessao =
      dm().cdsUA.Active() && !dm().cdsUA.IsEmpty() && Trim(dm().cdsUA.FieldByName("CD_UNIDADE").AsString()) == unidade;
  // The finder gets the unit's code only when it is a positive number other than the session's own
  // unit. With session unit 5, "8" is passed as "8", while "5" or a blank gives "A".
  p.Unidade = !unidade.empty() && !daSessao && InteiroPositivo(unidade) != 0 ? unidade : "A";
  p.Especialidade = Trim(meCD_ESPEC.Text());
  // A cancelled or empty search leaves the code as it was, and the exit below still checks it.
  if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty()) {
    meCD_MEDICO.SetText(p.cdsPesquisa.FieldByName("CD_MEDICO").AsString());
  }
  // Tells meCD_MEDICOExit not to open this search again for an unknown code. The earlier value is
  // put back on both paths: left true after an exception, it would stop later exits from opening
  // the search.
  const bool buscando = std::exchange(buscandoMedico_, true);
  try {
    meCD_MEDICOExit();
  } catch (...) {
    buscandoMedico_ = buscando;
    throw;
  }
  buscandoMedico_ = buscando;
  meCD_ESPEC.SetFocus();
}

void TfrmAgenda_Consultas::btnBusca_EspecialidadeClick() {
  PesquisaEditCodigoNome("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", meCD_ESPEC, meDE_ESPEC);
  meCD_ESPECExit();
}

void TfrmAgenda_Consultas::btnBusca_Tipo_VagaClick() {
  PesquisaEditCodigoNome("Tipo de Vaga", "TIPO_VAGA", "CD_TIPO_VAGA", "DE_TIPO_VAGA", meCD_TIPO_VAGA, meDE_TIPO_VAGA);
  // More than the description depends on this call: it also sets the exclusive unit and fills the
  // list of time ranges for the chosen type.
  meCD_TIPO_VAGAExit();
}

}  // namespace vel
