/*
 * Runs the screen that shows a month of service vacancies for a unit and books a patient into one
 * or more of them. The filter fields feed AtualizaAgenda, which rebuilds the calendar around
 * Data_Base, while btnMarcarConsultaClick locks the filter, loads the free vacancies into cdsLista
 * and shows the booking page. There the patient, requester and observation are typed or imported
 * from a request, and btnSalvarClick turns the selected grid rows into appointments that are
 * written together. btnCancelarClick ends a booking, whether saved or dropped, and gives the
 * filter back. Data_Base, Feriados and Dias carry the calendar's state between these steps.
 */
#include "scheduling/f_agenda_exames.h"

#include <cmath>

#include "data/u_mensagens.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_agendaserv.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_encaminhamento.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "scheduling/f_input_lote.h"
#include "scheduling/u_dm_comprovante_agendamento.h"

namespace vel {

// The form is kept per session, so its fields outlive one showing; UniFormShow therefore resets
// the date and the page instead of relying on the constructor.
TfrmAgenda_Exames& frmAgenda_Exames() { return SessionInstance<TfrmAgenda_Exames>(); }

namespace {

constexpr const char* kSecaoAgendaExames = "AGENDA_EXAME";

// Rows are matched to the controls by the name given in the class declaration, so renaming a
// control means changing both places. btnImportar and btnDesfazer share the same bounds on
// purpose: LinkMudou shows one of them at a time. The time field starts hidden and UniFormShow
// decides whether it appears.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAgenda_Exames", .Bounds = {0, 0, 1000, 640}, .Caption = ".: Agenda de Serviços"},
    {.Name = "pnFiltro", .Align = alTop, .Height = 86},
    {.Name = "lblUnidade", .Parent = "pnFiltro", .Bounds = {8, 8, 90, 17}},
    {.Name = "meCD_UNIDADE", .Parent = "pnFiltro", .Bounds = {100, 4, 70, 24}},
    {.Name = "btnBusca_Unidade", .Parent = "pnFiltro", .Bounds = {172, 4, 26, 24}, .Hint = "Pesquisar unidade"},
    {.Name = "meDE_UNIDADE", .Parent = "pnFiltro", .Bounds = {200, 4, 330, 24}},
    {.Name = "lblServico", .Parent = "pnFiltro", .Bounds = {8, 34, 90, 17}},
    {.Name = "meCD_SERVICO", .Parent = "pnFiltro", .Bounds = {100, 30, 70, 24}},
    {.Name = "btnBusca_Servico", .Parent = "pnFiltro", .Bounds = {172, 30, 26, 24}, .Hint = "Pesquisar serviço"},
    {.Name = "meDE_SERVICO", .Parent = "pnFiltro", .Bounds = {200, 30, 330, 24}},
    {.Name = "lblMedico", .Parent = "pnFiltro", .Bounds = {8, 60, 90, 17}},
    {.Name = "meCD_MEDICO", .Parent = "pnFiltro", .Bounds = {100, 56, 70, 24}},
    {.Name = "btnBusca_Medico", .Parent = "pnFiltro", .Bounds = {172, 56, 26, 24}, .Hint = "Pesquisar profissional"},
    {.Name = "meDE_MEDICO", .Parent = "pnFiltro", .Bounds = {200, 56, 330, 24}},
    {.Name = "btnAgenda", .Parent = "pnFiltro", .Bounds = {545, 4, 110, 30}, .Hint = "Calendário (F4)"},
    {.Name = "btnMarcarConsulta", .Parent = "pnFiltro", .Bounds = {660, 4, 110, 30}},
    {.Name = "btnSair", .Parent = "pnFiltro", .Bounds = {880, 4, 100, 30}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "cdpAgenda", .Parent = "tsAgenda", .Align = alClient},
    {.Name = "pnReserva", .Parent = "tsDetalhe", .Align = alTop, .Height = 136},
    {.Name = "lblSADT", .Parent = "pnReserva", .Bounds = {8, 10, 95, 17}},
    {.Name = "meID_GUIA", .Parent = "pnReserva", .Bounds = {105, 6, 80, 24}},
    {.Name = "btnImportar", .Parent = "pnReserva", .Bounds = {190, 5, 100, 26}},
    {.Name = "btnDesfazer",
     .Parent = "pnReserva",
     .Bounds = {190, 5, 100, 26},
     .Hint = "Desfazer importação",
     .Visible = false},
    {.Name = "lblHORA", .Parent = "pnReserva", .Bounds = {310, 10, 55, 17}, .Visible = false},
    {.Name = "meHORA", .Parent = "pnReserva", .Bounds = {367, 6, 60, 24}, .Visible = false},
    {.Name = "lblPaciente", .Parent = "pnReserva", .Bounds = {8, 40, 95, 17}},
    {.Name = "meNMATRICULA", .Parent = "pnReserva", .Bounds = {105, 36, 80, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "pnReserva", .Bounds = {187, 36, 26, 24}, .Hint = "Pesquisar paciente"},
    {.Name = "meNOME", .Parent = "pnReserva", .Bounds = {215, 36, 450, 24}},
    {.Name = "lblSolicitante", .Parent = "pnReserva", .Bounds = {8, 70, 95, 17}},
    {.Name = "meCD_SOLICITANTE", .Parent = "pnReserva", .Bounds = {105, 66, 80, 24}},
    {.Name = "btnBusca_Solicitante", .Parent = "pnReserva", .Bounds = {187, 66, 26, 24}},
    {.Name = "meDE_SOLICITANTE", .Parent = "pnReserva", .Bounds = {215, 66, 450, 24}},
    {.Name = "lblOBS", .Parent = "pnReserva", .Bounds = {8, 100, 95, 17}},
    {.Name = "meOBS", .Parent = "pnReserva", .Bounds = {105, 96, 560, 24}},
    {.Name = "btnSelecionar_vagas_lote", .Parent = "pnReserva", .Bounds = {680, 96, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnReserva", .Bounds = {775, 96, 90, 28}, .ScreenMask = "Agendando..."},
    {.Name = "btnCancelar", .Parent = "pnReserva", .Bounds = {870, 96, 90, 28}},
    {.Name = "lblVagas", .Parent = "tsDetalhe", .Align = alTop, .Height = 20, .FontBold = true},
    {.Name = "dbgVagas", .Parent = "tsDetalhe", .Align = alClient},
};

// Field names must match the columns of the query behind cdsLista; btnSalvarClick also reads
// DIA_SEMANA, DATA, HR_INI and HR_FIM from the same rows.
constexpr TColumnRow kColunas[] = {
    {.Field = "DIA_SEMANA", .Title = "Dia", .Width = 45},
    {.Field = "DATA", .Title = "Data", .Width = 100},
    {.Field = "QTD_VAGAS", .Title = "Total de Vagas", .Width = 100, .Alignment = taRightJustify},
    {.Field = "QTD_AGENDADA", .Title = "Agendadas", .Width = 90, .Alignment = taRightJustify},
    {.Field = "QTD_DISPONIVEL", .Title = "Disponíveis", .Width = 95, .Alignment = taRightJustify},
    {.Field = "HR_INI", .Title = "Hora Início", .Width = 90},
    {.Field = "HR_FIM", .Title = "Hora Fim", .Width = 90},
};

// Reads a typed code as a positive int, with 0 meaning "no usable code": " 12 " gives 12, while
// "", "abc", "-3" and "0" give 0. The range test comes before the cast, so a larger number yields
// 0 rather than a truncated value.
int InteiroAgendaExames(const std::string& t) {
  int64_t n = 0;
  return TryStrToInt64(Trim(t), n) && n > 0 && n < 2147483647 ? static_cast<int>(n) : 0;
}

// A session user code that is not a number becomes 0, and the preferences are then loaded for user
// 0.
int UsuarioSessaoAgendaExames() {
  int64_t u = 0;
  return TryStrToInt64(Trim(uMM().US_CODIGO), u) ? static_cast<int>(u) : 0;
}

std::string HmsAgendaExames(TDateTime t) { return FormatDateTime("hh:nn:ss", t); }

// Accepts exactly HH:MM on a 24-hour clock. "08:30" gives h = 8 and m = 30; "8:30" fails on length
// and "24:00" on range. On failure out keeps its earlier value.
bool LeHoraDigitadaAgendaExames(const std::string& t, TDateTime& out) {
  if (t.size() != 5 || t[2] != ':') return false;
  // Digits are checked before the arithmetic below, which would otherwise turn a mask blank or a
  // letter into a wrong number.
  for (int i : {0, 1, 3, 4})
    if (t[i] < '0' || t[i] > '9') return false;
  const int h = (t[0] - '0') * 10 + (t[1] - '0'), m = (t[3] - '0') * 10 + (t[4] - '0');
  if (h > 23 || m > 59) return false;
  out = EncodeTime(h, m, 0);
  return true;
}

}  // namespace

TfrmAgenda_Exames::TfrmAgenda_Exames(TComponent* owner) : TForm(owner, "frmAgenda_Exames") {
  ApplyLayout(*this, kLayout);
  // The tabs themselves are hidden, so the user changes page only through the code that calls
  // SetActivePage.
  for (TTabSheet* t : {&tsBranco, &tsAgenda, &tsDetalhe}) t->SetPageControl(&pgcPrincipal);
  pgcPrincipal.SetShowTabs(false);
  pgcPrincipal.SetActivePage(&tsBranco);
  // These fields are filled by lookups and imports, not by typing, and are skipped by the Tab key.
  // The request number is among them, so it comes in through the import menu.
  for (TEdit* e : {&meDE_UNIDADE, &meDE_SERVICO, &meDE_MEDICO, &meNOME, &meDE_SOLICITANTE, &meID_GUIA}) {
    e->SetReadOnly(true);
    e->SetTabStop(false);
  }
  // The middle part of the mask keeps the colon in the text, and "_" marks a position not yet
  // typed; btnSalvarClick depends on both to tell a complete time from a partial one.
  meHORA.SetEditMask("99:99;1;_");
  cdpAgenda.SetFirstDaySunday(true);
  cdpAgenda.SetCaptions("Dia", "Mês", "Hoje", "Semana");
  cdpAgenda.AddCategory(caMotivo, "Ausência / Feriado", 0x2828C6);
  cdpAgenda.AddCategory(caNaoAtende, "Não Atende", 0x757575);
  cdpAgenda.AddCategory(caVagas, "Vagas", 0xC06515);
  cdpAgenda.AddCategory(caDisponivel, "Disponível", 0x327D2E);
  cdpAgenda.AddCategory(caEsgotado, "Esgotado", 0x006CEF);
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgVagas.SetDataSource(&dsLista);
  dbgVagas.SetReadOnly(true);
  // Multiple row selection is what allows one booking to take several vacancies; VagasEscolhidas
  // reads that selection.
  dbgVagas.SetOptions(dgTitles | dgRowSelect | dgMultiSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgVagas, kColunas);
  dbgVagas.OnDrawColumnCell = [](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName == "QTD_DISPONIVEL") a.Color = clMoneyGreen;
  };
  // Enter on the grid saves the booking. The key is zeroed first so that it is not handled a
  // second time.
  dbgVagas.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) {
      Key = 0;
      btnSalvarClick();
    }
  };
  btnImportar.SetMenuOnClick(true);
  // The old number is cleared before the list opens, so leaving the list without a choice keeps
  // the booking unlinked. A chosen request goes through meID_GUIAExit, the same path as leaving
  // the field.
  btnImportar.AddItem("Importar de Solicitações (SADT)", [this](TComponent&) {
    meID_GUIA.SetText({});
    TResultadoTela r = AbreTela({"", "frmImporta_Guias", 0}, "Lista de Solicitações");
    if (r.ModalResult != mrOk || r.Valor("ID_GUIA_ENCA").IsNull()) return;
    meID_GUIA.SetText(r.Valor("ID_GUIA_ENCA").AsString());
    meID_GUIAExit();
  });
  btnSelecionar_vagas_lote.SetMenuOnClick(true);
  btnSelecionar_vagas_lote.AddItem("Selecionar primeiras vagas", [this](TComponent&) { SelecionaLote(false); });
  btnSelecionar_vagas_lote.AddItem("Selecionar vagas a partir da selecionada (inclusive)",
                                   [this](TComponent&) { SelecionaLote(true); });
  // Key preview lets the form see the shortcuts below before the focused control does.
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // F1 + 3 is F4, the shortcut named in the hint of btnAgenda; F1 + 1 below is F2, which looks a
    // patient up in the agenda.
    if (Key == vk::F1 + 3) {
      Key = 0;
      btnAgenda.Click();
    } else if (Key == vk::F1 + 1) {
      Key = 0;
      TResultadoTela r = AbreTela({"", "frmMostra_Paciente_Exame", 0}, "Procura Paciente na Agenda de Exames");
      if (r.ModalResult == mrOk && !r.Valor("DATA").IsNull()) {
        // The time part is dropped because Data_Base holds a whole day; the calendar then moves to
        // the day of the appointment found.
        Data_Base = std::floor(r.Valor("DATA").AsDateTime());
        AtualizaAgenda();
      }
    }
  };
  OnShow = Handler(this, &TfrmAgenda_Exames::UniFormShow);
  btnSair.OnClick = [this](TComponent&) { Close(); };
  btnAgenda.OnClick = [this](TComponent&) {
    AtualizaAgenda();
    btnMarcarConsulta.SetFocus();
  };
  btnMarcarConsulta.OnClick = [this](TComponent&) { btnMarcarConsultaClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  // Undoing an import removes only the link to the request and unlocks the fields. The patient,
  // requester and observation it filled in stay and can be edited.
  btnDesfazer.OnClick = [this](TComponent&) {
    meID_GUIA.SetText({});
    LinkMudou();
  };
  // The four code fields are checked on exit against their tables, with the description field
  // passed along. The search buttons call the service and professional handlers themselves after
  // setting a code.
  meCD_UNIDADE.OnExit = [this](TComponent&) {
    ValidaCodigoEdit("CADUNI", "CD_UNIDADE", "NOMEFANTASIA", meCD_UNIDADE, &meDE_UNIDADE, "Unidade Inválida!");
  };
  meCD_SERVICO.OnExit = [this](TComponent&) {
    ValidaCodigoEdit("CADSERVICO", "CD_SERVICO", "DE_SERVICO", meCD_SERVICO, &meDE_SERVICO, "Serviço Inválido!");
  };
  meCD_MEDICO.OnExit = [this](TComponent&) {
    ValidaCodigoEdit("CADMEDICO", "CD_MEDICO", "NOME", meCD_MEDICO, &meDE_MEDICO, "Profissional Inválido!");
  };
  meCD_SOLICITANTE.OnExit = [this](TComponent&) {
    ValidaCodigoEdit("CADMEDICO", "CD_MEDICO", "NOME", meCD_SOLICITANTE, &meDE_SOLICITANTE, "Médico Inválido!");
  };
  btnBusca_Unidade.OnClick = [this](TComponent&) {
    PesquisaEditCodigoNome("Unidade", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", meCD_UNIDADE, meDE_UNIDADE);
  };
  // With a professional chosen, only the services he has vacancies of.
  btnBusca_Servico.OnClick = [this](TComponent&) {
    // The professional's code goes in as a bound parameter, so the filter text stays constant.
    const std::string medico = Trim(meCD_MEDICO.Text());
    if (medico.empty()) PesquisaEdit("Tipos de Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", meCD_SERVICO);
    else
      PesquisaEditFiltro("Tipos de Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO",
                         " WHERE EXISTS (SELECT 1 FROM AGENDASERV_VAGAS V WHERE V.CD_SERVICO = CADSERVICO.CD_SERVICO "
                         "AND V.CD_MEDICO = :CD_MEDICO_VAGAS) ",
                         meCD_SERVICO, {{"CD_MEDICO_VAGAS", Variant(medico)}});
    meCD_SERVICO.OnExit(meCD_SERVICO);
  };
  // Shared by the booking professional and the requester. Both button handlers capture it by
  // value, because this local is gone once the constructor returns.
  auto profissional = [this](TEdit& codigo, bool doServico) {
    TfrmPesq_Profissional& p = frmPesq_Profissional();
    p.Unidade = "A";
    // The service code is a number of the filter, read as one: nothing typed reaches the query's text.
    const int servico = Servico();
    // The restriction to professionals with vacancies of the service applies only to the one being
    // booked; a requester needs none. Without a valid service the condition is empty and the
    // search is unrestricted.
    p.Condicao = doServico && servico
                     ? "EXISTS (SELECT CD_MEDICO FROM AGENDASERV_VAGAS WHERE CD_MEDICO=M.CD_MEDICO AND CD_SERVICO=" +
                           std::to_string(servico) + ")"
                     : std::string();
    if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty())
      codigo.SetText(p.cdsPesquisa.FieldByName("CD_MEDICO").AsString());
    // Cleared after the dialog closes so that the condition does not remain on the search form for
    // its next use.
    p.Condicao.clear();
  };
  btnBusca_Medico.OnClick = [this, profissional](TComponent&) {
    profissional(meCD_MEDICO, true);
    meCD_MEDICO.OnExit(meCD_MEDICO);
  };
  btnBusca_Solicitante.OnClick = [this, profissional](TComponent&) {
    profissional(meCD_SOLICITANTE, false);
    meCD_SOLICITANTE.OnExit(meCD_SOLICITANTE);
  };
  meNMATRICULA.OnExit = [this](TComponent&) { meNMATRICULAExit(); };
  btnBusca_Paciente.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) {
      meNMATRICULA.SetText(r.Valor("NMATRICULA").AsString());
      meNMATRICULAExit();
    }
    meHORA.SetFocus();
  };
  meID_GUIA.OnExit = [this](TComponent&) { meID_GUIAExit(); };
  // Moving the calendar changes the base date, and the vacancies have to be read again for the new
  // period.
  cdpAgenda.OnDateChange = [this](TCalendarPanel& c) {
    Data_Base = c.StartDate();
    AtualizaAgenda();
  };
  // Clicking an empty part of a day and clicking one of its events lead to the same place.
  cdpAgenda.OnDayClick = [this](TCalendarPanel&, TDateTime d) { AbreAgenda(d); };
  cdpAgenda.OnEventClick = [this](TCalendarPanel&, const TCalendarEvent& e) { AbreAgenda(e.StartDate); };
}

int TfrmAgenda_Exames::Unidade() const { return InteiroAgendaExames(meCD_UNIDADE.Text()); }
int TfrmAgenda_Exames::Servico() const { return InteiroAgendaExames(meCD_SERVICO.Text()); }

// Brings the form to its starting state: preferences, today's date, the blank page, the current
// unit and the rules that depend on the municipality and on the user.
void TfrmAgenda_Exames::UniFormShow() {
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioSessaoAgendaExames(), kSecaoAgendaExames);
  // The preferences are read between CarregaPreferencias and FechaPreferencias. A missing flag
  // counts as FALSE, and a missing number of days stays empty, which meNMATRICULAExit treats as
  // "no limit set".
  parMostrarHistorico = UpperCase(d.GetPreferencia("MOSTRAR_HISTORICO", "FALSE")) == "TRUE";
  parAtualizarCadastro = UpperCase(d.GetPreferencia("ATUALIZA_PACIENTE", "FALSE")) == "TRUE";
  parDias = d.GetPreferencia("DIAS", "");
  d.FechaPreferencias();
  Data_Base = Date();
  cdpAgenda.SetStartDate(Data_Base);
  pgcPrincipal.SetActivePage(&tsBranco);
  pnFiltro.SetEnabled(true);
  // Code and name come from the same record, so no lookup is needed to fill the description.
  if (d.cdsUA.Active() && !d.cdsUA.IsEmpty()) {
    meCD_UNIDADE.SetText(d.cdsUA.FieldByName("CD_UNIDADE").AsString());
    meDE_UNIDADE.SetText(d.cdsUA.FieldByName("NOMEFANTASIA").AsString());
  }
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TDadosMunicipios.Get_SQL(1));
  d.cdsGet_Values.Open();
  // With no row or no such column the flag stays empty, which hides the time field just as any
  // value other than "1" does. Bookings then take the start time of the vacancy.
  TField* f = d.cdsGet_Values.IsEmpty() ? nullptr : d.cdsGet_Values.FindField("FLAG_AGENDA_TIPO_HORA");
  Flag_Agenda_Tipo_Hora = f ? Trim(f->AsString()) : std::string();
  d.cdsGet_Values.Close();
  meHORA.SetVisible(Flag_Agenda_Tipo_Hora == "1");
  lblHORA.SetVisible(Flag_Agenda_Tipo_Hora == "1");
  // A user who is a professional works on his own agenda: his code is filled in, the field is
  // locked and the search button disabled. Calling the exit handler brings in the name.
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  meCD_MEDICO.SetReadOnly(!medico.empty());
  btnBusca_Medico.SetEnabled(medico.empty());
  if (!medico.empty()) {
    meCD_MEDICO.SetText(medico);
    meCD_MEDICO.OnExit(meCD_MEDICO);
  }
  meCD_UNIDADE.SetFocus();
}

// Reads the month of Data_Base again and redraws the calendar. Only the unit is required; an empty
// professional or a service of 0 is passed on to the vacancy query as it is.
void TfrmAgenda_Exames::AtualizaAgenda() {
  if (Trim(meCD_UNIDADE.Text()).empty() || Unidade() == 0) {
    Mensagem("Informe a unidade!", 2);
    meCD_UNIDADE.SetFocus();
    return;
  }
  const std::string medico = Trim(meCD_MEDICO.Text());
  // Kept in a member because AbreAgenda later tests the clicked day against this list.
  Feriados = LeFeriadosMes(Unidade(), Data_Base);
  std::vector<TAusenciaAgenda> ausencias;
  // Absences belong to one professional, so without one the list stays empty.
  if (!medico.empty()) ausencias = LeAusencias(Unidade(), medico);
  Dias = MontaDiasAgenda(Data_Base, LeVagasServicoMes(Unidade(), medico, Servico(), Data_Base), Feriados, ausencias, true);
  cdpAgenda.SetStartDate(Data_Base);
  pgcPrincipal.SetActivePage(&tsAgenda);
  // Old events are removed first; otherwise a second refresh would add the same days again on top
  // of them.
  cdpAgenda.ClearEvents();
  for (const auto& dia : Dias)
    for (const auto& e : EventosDoDia(dia)) cdpAgenda.AddEvent(e.Categoria, e.Titulo, dia.Dia, dia.Dia);
}

// Opens the appointments of one day with the current filter. A holiday opens nothing, though the
// clicked day still becomes the base date.
void TfrmAgenda_Exames::AbreAgenda(TDateTime Data) {
  Data_Base = std::floor(Data);
  if (!EhFeriado(Data_Base, Feriados)) {
    TPedidoTela p{"", "frmExames_Agendados", 0};
    p.Com("DATA", Variant::FromDate(Data_Base))
        .Com("CD_UNIDADE", Variant(Trim(meCD_UNIDADE.Text())))
        .Com("NOMEFANTASIA", Variant(meDE_UNIDADE.Text()))
        .Com("CD_MEDICO", Variant(Trim(meCD_MEDICO.Text())))
        .Com("MEDICO", Variant(meDE_MEDICO.Text()))
        .Com("CD_SERVICO", Variant(Trim(meCD_SERVICO.Text())))
        .Com("SERVICO", Variant(meDE_SERVICO.Text()))
        .Com("FLAG_AGENDA_TIPO_HORA", Variant(Flag_Agenda_Tipo_Hora));
    AbreTela(std::move(p), "Agendamento de Serviços");
  }
  // Runs after the day's screen has closed, so bookings changed there show in the calendar's
  // counts.
  AtualizaAgenda();
}

// Starts a booking. The calendar can do with a unit alone, but an appointment needs a unit, a
// service and a professional; the first one left empty gets the message and the focus.
void TfrmAgenda_Exames::btnMarcarConsultaClick() {
  struct TObrigatorio {
    TEdit& edit;
    const char* mensagem;
  };
  for (const TObrigatorio& o :
       {TObrigatorio{meCD_UNIDADE, "Informe a unidade!"}, TObrigatorio{meCD_SERVICO, "Informe o serviço!"},
        TObrigatorio{meCD_MEDICO, "Informe o profissional!"}}) {
    if (Trim(o.edit.Text()).empty()) {
      Mensagem(o.mensagem, 2);
      o.edit.SetFocus();
      return;
    }
  }
  // The list is read from the filter fields, which are then disabled so that they cannot drift
  // from the vacancies on screen while the booking is open.
  LeListaVagas();
  pgcPrincipal.SetActivePage(&tsDetalhe);
  pnFiltro.SetEnabled(false);
  // Removes what the previous booking left behind, including its request number, which
  // btnCancelarClick does not clear.
  for (TEdit* e : {&meNMATRICULA, &meNOME, &meHORA, &meOBS, &meID_GUIA, &meCD_SOLICITANTE, &meDE_SOLICITANTE})
    e->SetText({});
  // Must follow the clearing and precede the focus: with the number empty it enables the patient
  // field again if an earlier import had locked it.
  LinkMudou();
  meNMATRICULA.SetFocus();
}

// Fills cdsLista with the free vacancies for the filter, passing today as the reference date
// instead of Data_Base, so the month shown in the calendar does not matter here.
void TfrmAgenda_Exames::LeListaVagas() {
  const TConsultaLivres q = MontaVagasServicoLivres(Unidade(), Trim(meCD_MEDICO.Text()), Servico(), Date());
  std::vector<std::pair<std::string, Variant>> params;
  for (const TParam& p : q.Params) params.emplace_back(p.Name, p.Value);
  cdsLista.Close();
  dm().cdsGet_Data.OpenSetDataTo(q.SQL, params, cdsLista);
  // A selection made on the previous rows has no meaning for the new ones.
  dbgVagas.ClearSelection();
}

// Loads the typed patient and, depending on preferences, opens the history and the registration
// screen. An empty field is left alone without a message, so the user can move on and fill it
// later.
void TfrmAgenda_Exames::meNMATRICULAExit() {
  const std::string texto = Trim(meNMATRICULA.Text());
  if (texto.empty()) return;
  Tdm& d = dm();
  d.cdsPaciente.Close();
  // A code that is not a positive number skips the query and leaves the dataset closed, which the
  // next test reports in the same way as a patient not found.
  if (const int paciente = InteiroAgendaExames(texto))
    d.cdsGet_Data.OpenSetDataTo(TCadsocial.Get_SQL(2),
                                std::vector<std::pair<std::string, Variant>>{{"NMATRICULA", Variant(paciente)}},
                                d.cdsPaciente);
  if (!d.cdsPaciente.Active() || d.cdsPaciente.IsEmpty()) {
    meNOME.SetText({});
    Mensagem("Código de paciente inválido!", 0);
    meNMATRICULA.SetFocus();
    return;
  }
  meNOME.SetText(d.cdsPaciente.FieldByName("NOME").AsString());
  const Variant codigo = d.cdsPaciente.FieldByName("NMATRICULA").Value();
  if (parMostrarHistorico) {
    TPedidoTela p{"", "frmMostra_Paciente_Exame", 0};
    AbreTela(p.Com("NMATRICULA", codigo).Com("NOME", Variant(meNOME.Text())), "Procura Paciente na Agenda de Exames");
  }
  if (parAtualizarCadastro) {
    TField& alterou = d.cdsPaciente.FieldByName("DT_ALTEROU");
    // Decides whether the registration is fresh enough to skip its screen. With parDias "30", a
    // change 30 days ago is recent and one 31 days ago is not. An empty parDias or a missing
    // change date counts as not recent, so the screen opens.
    const bool recente = !Trim(parDias).empty() && !alterou.IsNull() &&
                         Date() - std::floor(alterou.AsDateTime()) <= InteiroAgendaExames(parDias);
    if (!recente) {
      // The flag picks which of the two registration screens fits this patient.
      const bool flutuante = Trim(d.cdsPaciente.FieldByName("FLG_FLUTUANTE").AsString()) == "T";
      TPedidoTela p{"", flutuante ? "frmPaciente_Flutuante" : "frmPaciente", 2};
      AbreTela(p.Com("NMATRICULA", codigo), "Cadastro do Paciente");
    }
  }
}

// The request the booking comes from: its patient and requester.
void TfrmAgenda_Exames::meID_GUIAExit() {
  const std::string texto = Trim(meID_GUIA.Text());
  if (texto.empty()) {
    LinkMudou();
    return;
  }
  Tdm& d = dm();
  bool achou = false;
  std::string paciente, medico, servicos;
  // The request's services: its patient and requester, and their names for the observation.
  if (const int guia = InteiroAgendaExames(texto)) {
    TClientDataSet& v = d.cdsGet_Values;
    v.Close();
    v.SetCommandText(TEncaminhamento.Get_SQL(25));
    v.Params.ParamByName("ID_GUIA_ENCA").SetAsInteger(guia);
    v.Open();
    // Patient and requester are taken from the first row; the loop below goes through all rows
    // just for the procedure names.
    achou = !v.IsEmpty();
    if (achou) {
      paciente = Trim(v.FieldByName("NMATRICULA").AsString());
      medico = Trim(v.FieldByName("CD_MEDICO").AsString());
    }
    // Builds a comma-separated list and skips blank names, so "A", "" and "B" become "A, B" with
    // no stray separator.
    for (; !v.Eof(); v.Next()) {
      const std::string nome = Trim(v.FieldByName("PROCEDIMENTO").AsString());
      if (nome.empty()) continue;
      if (!servicos.empty()) servicos += ", ";
      servicos += nome;
    }
    v.Close();
  }
  // Covers a number that cannot be read as well as a request with no rows. The number is cleared
  // before LinkMudou so that the fields are unlocked for a manual booking.
  if (!achou) {
    meID_GUIA.SetText({});
    LinkMudou();
    Mensagem("Não existe guia com este código!", 2);
    return;
  }
  meNMATRICULA.SetText(paciente);
  // Loads the name of the patient just set, and may open the history and registration screens
  // before the import goes on.
  meNMATRICULAExit();
  meCD_SOLICITANTE.SetText(medico);
  meCD_SOLICITANTE.OnExit(meCD_SOLICITANTE);
  // An observation already typed wins over the list of services.
  if (Trim(meOBS.Text()).empty()) meOBS.SetText(servicos);
  LinkMudou();
  (meHORA.Visible() ? static_cast<TControl&>(meHORA) : btnSalvar).SetFocus();
}

// Brings the controls in line with the request number. While a request is linked, its patient and
// requester cannot be edited and the button offers to undo; otherwise the fields are open and the
// button offers to import. Call it after changing meID_GUIA.
void TfrmAgenda_Exames::LinkMudou() {
  const bool livre = Trim(meID_GUIA.Text()).empty();
  for (TControl* c :
       std::initializer_list<TControl*>{&meNMATRICULA, &btnBusca_Paciente, &meCD_SOLICITANTE, &btnBusca_Solicitante})
    c->SetEnabled(livre);
  btnImportar.SetVisible(livre);
  btnDesfazer.SetVisible(!livre);
}

// Selects as many consecutive vacancies as the user asks for, from the top of the list or from the
// current row. A count of zero or less changes nothing.
void TfrmAgenda_Exames::SelecionaLote(bool APartirDaAtual) {
  const int n = PerguntaLote();
  if (n <= 0 || !cdsLista.Active() || cdsLista.IsEmpty()) return;
  if (!APartirDaAtual) cdsLista.First();
  // RecNo counts from 1 and the grid rows here from 0. On record 4 with a count of 3, inicio is 3
  // and rows 3, 4 and 5 are selected.
  const int inicio = cdsLista.RecNo() - 1;
  std::vector<int> linhas;
  for (int i = 0; i < n; ++i) linhas.push_back(inicio + i);
  dbgVagas.ClearSelection();
  dbgVagas.SelectRowsAt(linhas);
  dbgVagas.SetFocus();
}

// Returns the record numbers of the selected rows, or the current row when none is selected, so a
// single vacancy needs no explicit selection. A closed or empty list gives an empty result.
std::vector<int> TfrmAgenda_Exames::VagasEscolhidas() {
  std::vector<int> r;
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return r;
  // Reading record numbers moves the cursor, so the position is saved here and restored below; the
  // fallback to the current row depends on it.
  const TBookmark atual = cdsLista.GetBookmark();
  for (const TBookmark& b : dbgVagas.SelectedRows()) {
    if (!cdsLista.BookmarkValid(b)) continue;
    cdsLista.GotoBookmark(b);
    r.push_back(cdsLista.RecNo());
  }
  if (cdsLista.BookmarkValid(atual)) cdsLista.GotoBookmark(atual);
  if (r.empty()) r.push_back(cdsLista.RecNo());
  return r;
}

// Checks the booking, prepares one appointment per chosen vacancy in cdsAgeExa and writes them all
// after a single confirmation. Until that confirmation the rows exist only in the dataset, so
// closing it on an early return discards the whole batch.
void TfrmAgenda_Exames::btnSalvarClick() {
  TdmVel& v = dmVel();
  if (cdsLista.Active() && cdsLista.IsEmpty()) {
    Mensagem("Não existe vaga disponível!", 2);
    btnCancelar.SetFocus();
    return;
  }
  const int paciente = InteiroAgendaExames(meNMATRICULA.Text());
  // The name is required too, because it is filled only after the patient's code has been found.
  if (Trim(meNMATRICULA.Text()).empty() || paciente == 0 || Trim(meNOME.Text()).empty()) {
    Mensagem("Informe o paciente!", 2);
    meNMATRICULA.SetFocus();
    return;
  }
  std::string confirma = "Confirma agendamento para o paciente  \r\r" + meNOME.Text();
  TClientDataSet& a = v.cdsAgeExa;
  a.Close();
  a.SetCommandText(TAgendaServ.Get_SQL(1));
  a.Open();
  const std::string hora = Trim(meHORA.Text());
  // A time counts as typed only when complete. If it is blank or still holds a "_", the start of
  // the vacancy is used instead.
  const bool comHora = hora.size() == 5 && hora.find('_') == std::string::npos;
  int posicao = 0;
  // The record numbers were collected beforehand, so moving the cursor inside the loop does not
  // disturb the selection being read.
  for (int linha : VagasEscolhidas()) {
    cdsLista.SetRecNo(linha);
    const TDateTime ini = cdsLista.FieldByName("HR_INI").AsDateTime(), fim = cdsLista.FieldByName("HR_FIM").AsDateTime();
    const TDateTime data = cdsLista.FieldByName("DATA").AsDateTime();
    const std::string dia = cdsLista.FieldByName("DIA_SEMANA").AsString() + " " + FormatDateTime("dd/mm/yyyy", data);
    TDateTime h = ini;
    if (comHora) {
      // The typed time must fall within this vacancy, both ends included. Times are fractions of a
      // day, and the 1e-9 margin, under a tenth of a millisecond, keeps rounding from refusing a
      // time equal to a limit. With several vacancies the same time must fit them all.
      if (!LeHoraDigitadaAgendaExames(hora, h) || h < TimeOf(ini) - 1e-9 || h > TimeOf(fim) + 1e-9) {
        a.Close();
        Mensagem("Hora inválida para a vaga selecionada!\r\rDeve ser entre " + HmsAgendaExames(ini) + " e " +
                     HmsAgendaExames(fim),
                 2);
        meHORA.SetFocus();
        return;
      }
      confirma += "\r\rPara: " + dia + " às " + hora;
    } else {
      confirma += "\r\r para: " + dia + " às " + HmsAgendaExames(ini);
    }
    // A refusal for one vacancy abandons the batch, including rows already prepared, and leaves
    // the booking page open for another choice.
    if (!v.Verifica_Agenda_Procedimento_Paciente(cdsLista.FieldByName("CD_UNIDADE").AsInteger(), paciente,
                                                 std::to_string(Servico()), data, "A", "A")) {
      a.Close();
      return;
    }
    a.Append();
    // Provisional keys 0, -1, -2 and so on keep the pending rows distinct within the dataset.
    a.FieldByName("CD_AGENDA").SetAsInteger(-posicao);
    a.FieldByName("CD_UNIDADE").SetValue(cdsLista.FieldByName("CD_UNIDADE").Value());
    a.FieldByName("DATAEXAME").SetValue(Variant::FromDate(data));
    // Holds the typed time when there is one, otherwise the start of the vacancy.
    a.FieldByName("HORA").SetValue(Variant::FromTime(TimeOf(h)));
    a.FieldByName("CD_MEDICO").SetValue(cdsLista.FieldByName("CD_MEDICO").Value());
    a.FieldByName("CD_SERVICO").SetValue(cdsLista.FieldByName("CD_SERVICO").Value());
    a.FieldByName("NMATRICULA").SetAsInteger(paciente);
    // The request the booking came from stays with the appointment.
    if (const int guia = InteiroAgendaExames(meID_GUIA.Text())) a.FieldByName("ID_GUIA_ENCA").SetAsInteger(guia);
    if (!Trim(meOBS.Text()).empty()) a.FieldByName("OBSER").SetAsString(Trim(meOBS.Text()));
    // An EAbort is a silent cancellation, so the batch is dropped without a further message; other
    // exceptions pass through.
    try {
      a.Post();
    } catch (const EAbort&) {
      a.Close();
      return;
    }
    ++posicao;
  }
  if (MensagemConfirmacao(confirma, TMsgDlgType::mtConfirmation, mbYesNo) == mrYes) {
    const TdmVel::TGravacaoAgenda r = v.GravaAgendamentos({&a});
    if (r == TdmVel::TGravacaoAgenda::Gravada) {
      // Index 0 stands for the first row of the batch; its saved key replaces the provisional one
      // and identifies the notice to print.
      CD_AGENDA = std::to_string(v.ChaveAgendaGravada(0));
      a.Close();
      if (MensagemConfirmacao("Deseja imprimir aviso do agendamento para o paciente ?", TMsgDlgType::mtConfirmation,
                              mbYesNo) == mrYes) {
        TdmComprovante_Procedimento& c = dmComprovante_Procedimento();
        c.CD_AGENDA = CD_AGENDA;
        c.Direto = false;
        c.ImprimirProcedimento();
      }
      Mensagem("Agendamento realizado com sucesso!", 2);
    }
  }
  a.Close();
  // Reached after a yes, a no or a write that did not succeed, so in all three cases the booking
  // page closes and the filter is released.
  btnCancelarClick();
}

// Leaves the booking page and frees the filter. The filter is enabled first because AtualizaAgenda
// may need to put the focus on the unit field.
void TfrmAgenda_Exames::btnCancelarClick() {
  pnFiltro.SetEnabled(true);
  meNMATRICULA.SetText({});
  meNOME.SetText({});
  cdsLista.Close();
  dbgVagas.ClearSelection();
  // A non-empty Dias means a calendar was already built, so it is read again and shows the new
  // bookings. Someone who went straight to booking returns to the blank page.
  if (!Dias.empty()) AtualizaAgenda();
  else pgcPrincipal.SetActivePage(&tsBranco);
  btnAgenda.SetEnabled(true);
  btnMarcarConsulta.SetEnabled(true);
}

}  // namespace vel
