// The booking page of the consultation agenda: the free vacancies of the filters,
// the patient and the links of the booking, and the save of one appointment per
// chosen vacancy (with its encounter sheet when the municipality asks for one),
// all in one transaction.
#include <cmath>

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_agenda.h"
#include "model/u_classe_espera.h"
#include "model/u_classe_fichaatendimento.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "scheduling/f_agenda_consultas.h"
#include "scheduling/f_input_lote.h"
#include "scheduling/u_dm_comprovante_agendamento.h"

namespace vel {

namespace {

// btnImportar and btnDesfazer share one place, so just one of them may be visible at a time;
// LinksMudaram and the link methods see to that. cbGestante starts at 670: meNOME ends at 215 +
// 450 = 665 beside it, but at 795 when widened to 580, so the wide name is used only while the box
// is hidden.
constexpr TLayoutRow kReserva[] = {
    {.Name = "pnReserva", .Parent = "tsDetalhe", .Align = alTop, .Height = 168},
    {.Name = "lblLinks", .Parent = "pnReserva", .Bounds = {8, 10, 95, 17}},
    {.Name = "meID_GUIA", .Parent = "pnReserva", .Bounds = {105, 6, 70, 24}, .Hint = "Guia"},
    {.Name = "meNFICHA", .Parent = "pnReserva", .Bounds = {178, 6, 70, 24}, .Hint = "Ficha de atendimento"},
    {.Name = "meID_ESPERA", .Parent = "pnReserva", .Bounds = {251, 6, 70, 24}, .Hint = "Lista de espera"},
    {.Name = "btnImportar", .Parent = "pnReserva", .Bounds = {325, 5, 100, 26}},
    {.Name = "btnDesfazer",
     .Parent = "pnReserva",
     .Bounds = {325, 5, 100, 26},
     .Hint = "Desfazer importação",
     .Visible = false},
    {.Name = "lblHORA", .Parent = "pnReserva", .Bounds = {440, 10, 55, 17}, .Visible = false},
    {.Name = "meHORA", .Parent = "pnReserva", .Bounds = {497, 6, 60, 24}, .Visible = false},
    {.Name = "lblPaciente", .Parent = "pnReserva", .Bounds = {8, 40, 95, 17}},
    {.Name = "meNMATRICULA", .Parent = "pnReserva", .Bounds = {105, 36, 80, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "pnReserva", .Bounds = {187, 36, 26, 24}, .Hint = "Pesquisar paciente"},
    {.Name = "meNOME", .Parent = "pnReserva", .Bounds = {215, 36, 450, 24}},
    {.Name = "cbGestante", .Parent = "pnReserva", .Bounds = {670, 36, 130, 24}, .Visible = false},
    {.Name = "lblSolicitante", .Parent = "pnReserva", .Bounds = {8, 70, 95, 17}},
    {.Name = "meCD_SOLICITANTE", .Parent = "pnReserva", .Bounds = {105, 66, 80, 24}},
    {.Name = "btnBusca_Solicitante",
     .Parent = "pnReserva",
     .Bounds = {187, 66, 26, 24},
     .Hint = "Pesquisar profissional solicitante"},
    {.Name = "meDE_SOLICITANTE", .Parent = "pnReserva", .Bounds = {215, 66, 450, 24}},
    {.Name = "lblConvenio", .Parent = "pnReserva", .Bounds = {8, 100, 95, 17}},
    {.Name = "meCD_CONVENIO", .Parent = "pnReserva", .Bounds = {105, 96, 80, 24}},
    {.Name = "btnBusca_Convenio", .Parent = "pnReserva", .Bounds = {187, 96, 26, 24}, .Hint = "Pesquisar convênio"},
    {.Name = "meDE_CONVENIO", .Parent = "pnReserva", .Bounds = {215, 96, 450, 24}},
    {.Name = "lblOBS", .Parent = "pnReserva", .Bounds = {8, 130, 95, 17}},
    {.Name = "meOBS", .Parent = "pnReserva", .Bounds = {105, 126, 560, 24}},
    {.Name = "btnSelecionar_vagas_lote", .Parent = "pnReserva", .Bounds = {680, 126, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnReserva", .Bounds = {775, 126, 90, 28}, .ScreenMask = "Agendando..."},
    {.Name = "btnCancelar", .Parent = "pnReserva", .Bounds = {870, 126, 90, 28}},
    {.Name = "lblVagas", .Parent = "tsDetalhe", .Align = alTop, .Height = 20, .FontBold = true},
    {.Name = "dbgVagas", .Parent = "tsDetalhe", .Align = alClient},
};

// The grid shows a part of each row. btnSalvarClick also reads CD_UNIDADE, CD_MEDICO, NOME,
// CD_ESPEC, DESCEXCLI, CD_CONSULTORIO, CD_TIPO_VAGA and CD_TIPO_ATEND from the same cdsLista, so
// the query needs those columns even though they have no title here.
constexpr TColumnRow kColunas[] = {
    {.Field = "DIA_SEMANA", .Title = "Dia", .Width = 45},
    {.Field = "DATA", .Title = "Data", .Width = 100},
    {.Field = "QTD_VAGAS", .Title = "Vagas", .Width = 60, .Alignment = taRightJustify},
    {.Field = "QTD_AGENDADA", .Title = "Agendadas", .Width = 90, .Alignment = taRightJustify},
    {.Field = "QTD_DISPONIVEL", .Title = "Disponíveis", .Width = 95, .Alignment = taRightJustify},
    {.Field = "HR_INI", .Title = "Início", .Width = 90},
    {.Field = "HR_FIM", .Title = "Fim", .Width = 90},
};

std::string Hms(TDateTime t) { return FormatDateTime("hh:nn:ss", t); }

// "hh:mm" as a time of day; false when it is not one.
bool LeHoraDigitada(const std::string& t, TDateTime& out) {
  // The shape is strict, two digits on each side of the colon: "08:30" goes on, "8:30" is refused.
  // The size test comes first, so the fixed positions read below exist.
  if (t.size() != 5 || t[2] != ':') return false;
  for (int i : {0, 1, 3, 4})
    if (t[i] < '0' || t[i] > '9') return false;
  // "14:05" gives h = 1 * 10 + 4 = 14 and m = 0 * 10 + 5 = 5. The last time accepted is "23:59";
  // "24:00" fails on the hour, and out is left untouched by a refusal.
  const int h = (t[0] - '0') * 10 + (t[1] - '0'), m = (t[3] - '0') * 10 + (t[4] - '0');
  if (h > 23 || m > 59) return false;
  out = EncodeTime(h, m, 0);
  return true;
}

}  // namespace

// Lays out the booking page and ties its controls to their methods. The pickers call
// meID_GUIAExit, meNFICHAExit and meID_ESPERAExit directly, so no OnExit is set here for those
// edits.
void TfrmAgenda_Consultas::MontaReserva() {
  ApplyLayout(*this, kReserva);
  // These edits are filled by lookups and imports, not by typing. Without a tab stop the keyboard
  // goes straight through the fields that can be entered.
  for (TEdit* e : {&meID_GUIA, &meNFICHA, &meID_ESPERA, &meNOME, &meDE_SOLICITANTE, &meDE_CONVENIO}) {
    e->SetReadOnly(true);
    e->SetTabStop(false);
  }
  // The mask keeps the colon in the text and marks a blank position with "_". btnSalvarClick
  // relies on both: an untouched field reads "__:__" and counts as no time typed.
  meHORA.SetEditMask("99:99;1;_");
  cbGestante.SetStyle(csDropDownList);
  // The positions matter: meNMATRICULAExit selects 0 for blank, 1 for "Gestante" and 2 for "Não
  // Gestante", and btnSalvarClick compares the text "Gestante". A changed item must be changed
  // there too.
  cbGestante.SetItems({"", "Gestante", "Não Gestante"});
  btnImportar.SetMenuOnClick(true);
  btnImportar.AddItem("Importar de Guias/Solicitações (SADT)", [this](TComponent&) { pmnGuiaClick(); });
  btnImportar.AddItem("Importar de Fichas de Atendimento", [this](TComponent&) { pmnFAClick(); });
  btnImportar.AddItem("Importar da Lista de Espera", [this](TComponent&) { pmnEsperaClick(); });
  btnSelecionar_vagas_lote.SetMenuOnClick(true);
  btnSelecionar_vagas_lote.AddItem("Selecionar primeiras vagas", [this](TComponent&) { SelecionaLote(false); });
  btnSelecionar_vagas_lote.AddItem("Selecionar vagas a partir da selecionada (inclusive)",
                                   [this](TComponent&) { SelecionaLote(true); });
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgVagas.SetDataSource(&dsLista);
  dbgVagas.SetReadOnly(true);
  // Multiple selection is what lets one save book several vacancies; VagasEscolhidas reads it
  // back.
  dbgVagas.SetOptions(dgTitles | dgRowSelect | dgMultiSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgVagas, kColunas);
  dbgVagas.OnDrawColumnCell = [](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName == "QTD_DISPONIVEL") a.Color = clMoneyGreen;
  };
  dbgVagas.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) {
      // Zeroing the key marks Enter as handled, so it does nothing more after the save has run.
      Key = 0;
      btnSalvarClick();
    }
  };
  btnMarcarConsulta.OnClick = [this](TComponent&) { btnMarcarConsultaClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnDesfazer.OnClick = [this](TComponent&) { btnDesfazerClick(); };
  meNMATRICULA.OnExit = [this](TComponent&) { meNMATRICULAExit(); };
  btnBusca_Paciente.OnClick = [this](TComponent&) { btnBusca_PacienteClick(); };
  meCD_SOLICITANTE.OnExit = [this](TComponent&) { meCD_SOLICITANTEExit(); };
  btnBusca_Solicitante.OnClick = [this](TComponent&) { btnBusca_SolicitanteClick(); };
  meCD_CONVENIO.OnExit = [this](TComponent&) { meCD_CONVENIOExit(); };
  btnBusca_Convenio.OnClick = [this](TComponent&) { btnBusca_ConvenioClick(); };
  // Leaving the note lands on the grid, where Enter saves, so a booking can be finished from the
  // keyboard.
  meOBS.OnExit = [this](TComponent&) { dbgVagas.SetFocus(); };
}

// The selection is made of bookmarks into cdsLista, so it is dropped together with the rows it
// points to.
void TfrmAgenda_Consultas::FechaReserva() {
  cdsLista.Close();
  dbgVagas.ClearSelection();
}

// --- opening the page ---

void TfrmAgenda_Consultas::btnMarcarConsultaClick() {
  // The right is the server's to check, whatever the button showed.
  if (!dm().VerificaPermissaoBotao("Age_Agenda_Consulta", UsuarioAtualSessao(), "INC")) {
    Mensagem("Usuário sem permissão para agendar consultas!", 0);
    return;
  }
  struct TObrigatorio {
    TEdit& edit;
    const char* mensagem;
  };
  // The order of the list is the order of the checks: the first blank filter gives its message,
  // takes the focus and ends the click. A booking needs these four filters, although the calendar
  // can do with fewer.
  for (const TObrigatorio& o :
       {TObrigatorio{meCD_UNIDADE, "Informe a unidade!"}, TObrigatorio{meCD_MEDICO, "Informe o profissional!"},
        TObrigatorio{meCD_ESPEC, "Informe a especialidade!"}, TObrigatorio{meCD_TIPO_VAGA, "Informe o tipo de vaga!"}}) {
    if (Trim(o.edit.Text()).empty()) {
      Mensagem(o.mensagem, 2);
      o.edit.SetFocus();
      return;
    }
  }
  // A filter that is not blank may still hold no usable code; the conversion then gives 0, which
  // the next two checks catch.
  const TFiltroAgenda f = Filtro();
  if (f.Unidade == 0) {
    Mensagem("Unidade Inválida!", 2);
    meCD_UNIDADE.SetFocus();
    return;
  }
  // The description is compared with the literal text shown for an unknown type, so the wording
  // must stay the same wherever that text is written.
  if (f.TipoVaga == 0 || meDE_TIPO_VAGA.Text() == "Tipo Inválido !") {
    Mensagem("Tipo de Vaga inválida!", 2);
    meCD_TIPO_VAGA.SetFocus();
    return;
  }
  // An exclusive vacancy type is compared with the unit of the session, not with the unit typed in
  // the filter. An empty UnidadeExclusiva means the type has no such limit.
  if (!UnidadeExclusiva.empty() && InteiroPositivo(UnidadeExclusiva) != UnidadeAtualSessao()) {
    Mensagem("Este tipo de vaga é exclusivo para a unidade \r" + NomeUnidadeExclusiva + "!", 1);
    meCD_TIPO_VAGA.SetFocus();
    return;
  }
  // Back to the state without a patient: no pregnancy choice and the name at full width.
  // meNMATRICULAExit shows the box again when the patient calls for it.
  cbGestante.SetItemIndex(0);
  cbGestante.SetVisible(false);
  meNOME.SetWidth(580);
  LeListaVagas();
  pgcPrincipal.SetActivePage(&tsDetalhe);
  // The filters are locked while the page is open, because the listed vacancies were read with
  // them and the save still takes the specialty from meCD_ESPEC. btnCancelarClick unlocks them.
  pnFiltro.SetEnabled(false);
  for (TEdit* e : {&meNMATRICULA, &meNOME, &meID_GUIA, &meNFICHA, &meID_ESPERA, &meHORA, &meOBS}) e->SetText({});
  PacienteSexo.clear();
  PacienteNascimento = 0;
  // Must come after the link edits are emptied, since it reads them: with no link it enables the
  // patient fields again, and meNMATRICULA can then take the focus.
  LinksMudaram();
  meNMATRICULA.SetFocus();
}

// Reads the free vacancies for the current filters, with today's date passed to the query. The
// session's shared cdsGet_Data runs it and is closed again at once; the page works on the rows
// handed to cdsLista. It also serves to refresh the list when a save finds the places gone.
void TfrmAgenda_Consultas::LeListaVagas() {
  TConsultaLivres q = MontaVagasLivres(Filtro(), Date());
  Tdm& d = dm();
  cdsLista.Close();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(q.SQL);
  for (const TParam& p : q.Params) d.cdsGet_Data.Params.ParamByName(p.Name).SetValue(p.Value);
  d.cdsGet_Data.OpenSetDataTo(cdsLista);
  d.cdsGet_Data.Close();
  // Old bookmarks belong to the previous rows, so a selection must not outlive a reload.
  dbgVagas.ClearSelection();
}

// --- patient, requester and health plan ---

void TfrmAgenda_Consultas::meNMATRICULAExit() {
  const std::string texto = Trim(meNMATRICULA.Text());
  // A blank code is no error here, so the field can be left freely; btnSalvarClick is where the
  // patient is demanded.
  if (texto.empty()) return;
  const int paciente = InteiroPositivo(texto);
  Tdm& d = dm();
  bool achou = false;
  // The columns are copied to locals because cdsGet_Values is shared by the session and is closed
  // before the plan lookup and the other screens run.
  std::string gestante, convenio, flutuante;
  TDateTime alterou = 0;
  if (paciente != 0) {
    d.cdsGet_Values.Close();
    d.cdsGet_Values.SetCommandText(
        "SELECT NOME, SEXO, DATANASCIMENTO, GESTANTE, CD_CONVENIO, FLG_FLUTUANTE, DT_ALTEROU FROM CADSOCIAL "
        "WHERE NMATRICULA = :NMATRICULA");
    d.cdsGet_Values.Params.ParamByName("NMATRICULA").SetAsInteger(paciente);
    d.cdsGet_Values.Open();
    achou = !d.cdsGet_Values.IsEmpty();
    if (achou) {
      meNOME.SetText(d.cdsGet_Values.FieldByName("NOME").AsString());
      PacienteSexo = Trim(d.cdsGet_Values.FieldByName("SEXO").AsString());
      // Zero stands for an unknown birth date throughout this page: the pregnancy choice is then
      // hidden, the age counts as 0, and the save passes a null.
      PacienteNascimento = d.cdsGet_Values.FieldByName("DATANASCIMENTO").IsNull()
                               ? 0
                               : d.cdsGet_Values.FieldByName("DATANASCIMENTO").AsDateTime();
      gestante = Trim(d.cdsGet_Values.FieldByName("GESTANTE").AsString());
      convenio = Trim(d.cdsGet_Values.FieldByName("CD_CONVENIO").AsString());
      flutuante = Trim(d.cdsGet_Values.FieldByName("FLG_FLUTUANTE").AsString());
      alterou =
          d.cdsGet_Values.FieldByName("DT_ALTEROU").IsNull() ? 0 : d.cdsGet_Values.FieldByName("DT_ALTEROU").AsDateTime();
    }
    d.cdsGet_Values.Close();
  }
  // The name, sex and birth date of an earlier patient are wiped, so they can't be combined with a
  // wrong code. The empty name also makes btnSalvarClick refuse the booking.
  if (!achou) {
    meNOME.SetText({});
    PacienteSexo.clear();
    PacienteNascimento = 0;
    Mensagem("Código de paciente inválido!", 0);
    meNMATRICULA.SetFocus();
    return;
  }
  // The unit's health plans: the patient's own plan is proposed.
  const bool atendeConvenio = Trim(d.cdsUA.Active() && !d.cdsUA.IsEmpty() && d.cdsUA.FindField("FLG_ATENDE_CONVENIO")
                                       ? d.cdsUA.FieldByName("FLG_ATENDE_CONVENIO").AsString()
                                       : std::string()) == "S";
  // A plan is proposed only when the municipality uses plans, the unit accepts them and the
  // patient has one; otherwise a plan left from before is cleared. Setting the text doesn't run
  // the leaving rule, so it is called to fill in the description.
  if (ComConvenio && atendeConvenio && !convenio.empty()) {
    meCD_CONVENIO.SetText(convenio);
    meCD_CONVENIOExit();
  } else {
    meCD_CONVENIO.SetText({});
    meDE_CONVENIO.SetText({});
  }
  if (cbHistorico.Checked() && TelaRegistrada("frmMostra_Paciente_Consulta")) {
    TPedidoTela p{"", "frmMostra_Paciente_Consulta", 0};
    AbreTela(p.Com("NMATRICULA", Variant(paciente)).Com("NOME", Variant(meNOME.Text())).Com("FUTUROS", Variant(false)));
  }
  if (cbFaltas.Checked() && TelaRegistrada("frmFaltas_Paciente")) {
    TPedidoTela p{"", "frmFaltas_Paciente", 0};
    AbreTela(p.Com("NMATRICULA", Variant(paciente)));
  }
  if (cbAtualizar_Cadastro.Checked()) {
    const std::string dias = Trim(edDias.Text());
    const int limite = InteiroPositivo(dias);
    // The registration opens when no limit is given, when the last change is unknown, or when it
    // is older than the limit. With 30 days, a change 30 days ago doesn't open it and one 31 days
    // ago does. The time of day is cut off so that whole days are compared.
    if (dias.empty() || alterou == 0 || Date() - std::floor(alterou) > limite) {
      TPedidoTela p{"", flutuante == "T" ? "frmPaciente_Flutuante" : "frmPaciente", 2};
      if (TelaRegistrada(p.Tela)) AbreTela(p.Com("NMATRICULA", Variant(paciente)));
    }
  }
  // The pregnancy choice, for women of 10 to 55 whole years (of 365.25 days).
  const double anos =
      PacienteNascimento == 0 ? -1 : std::floor((std::floor(Date()) - std::floor(PacienteNascimento)) / 365.25);
  const bool mostra = PacienteSexo == "F" && anos >= 10 && anos <= 55;
  cbGestante.SetItemIndex(mostra ? (gestante == "T" ? 1 : 2) : 0);
  cbGestante.SetVisible(mostra);
  meNOME.SetWidth(mostra ? 450 : 580);
}

// The leaving rule runs even when the search is cancelled, so the code in the field is read again
// either way. On a choice it also loads sex, birth date and plan, which the search result isn't
// asked for.
void TfrmAgenda_Consultas::btnBusca_PacienteClick() {
  TPedidoTela p{"", "frmPesq_Paciente", 0};
  TResultadoTela r = AbreTela(p, "Pesquisa de Pacientes");
  if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) {
    meNMATRICULA.SetText(r.Valor("NMATRICULA").AsString());
    if (!r.Valor("NOME").IsNull()) meNOME.SetText(r.Valor("NOME").AsString());
  }
  meNMATRICULAExit();
}

void TfrmAgenda_Consultas::meCD_SOLICITANTEExit() {
  ValidaCodigoEdit("CADMEDICO", "CD_MEDICO", "NOME", meCD_SOLICITANTE, &meDE_SOLICITANTE, "Médico Inválido!");
}

void TfrmAgenda_Consultas::btnBusca_SolicitanteClick() {
  TfrmPesq_Profissional& p = frmPesq_Profissional();
  p.Unidade = "T";
  // The result is read from the search form's own dataset after it has closed, hence the checks
  // that it is open and has a row.
  if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty())
    meCD_SOLICITANTE.SetText(p.cdsPesquisa.FieldByName("CD_MEDICO").AsString());
  meCD_SOLICITANTEExit();
  dbgVagas.SetFocus();
}

void TfrmAgenda_Consultas::meCD_CONVENIOExit() {
  // Text that is not a positive number is stopped before the table lookup. A blank field passes,
  // since a plan is optional.
  if (!Trim(meCD_CONVENIO.Text()).empty() && InteiroPositivo(meCD_CONVENIO.Text()) == 0) {
    meCD_CONVENIO.SetText({});
    meDE_CONVENIO.SetText({});
    Mensagem("Convênio Inválido!", 2);
    return;
  }
  ValidaCodigoEdit("CONVENIOS", "CD_CONVENIO", "NOME", meCD_CONVENIO, &meDE_CONVENIO, "Convênio Inválido!");
}

void TfrmAgenda_Consultas::btnBusca_ConvenioClick() {
  PesquisaEditCodigoNome("Convênio", "CONVENIOS", "CD_CONVENIO", "NOME", meCD_CONVENIO, meDE_CONVENIO);
  meCD_CONVENIOExit();
  dbgVagas.SetFocus();
}

// --- links (the import pickers come with their own screens) ---

namespace {

// A link's row read by its key into the session's cdsGet_Values; false when none.
bool LeLigacao(const std::string& sql, const char* param, int valor, int unidade = 0) {
  // The dataset is left open in both outcomes: the caller reads its values through Coluna and must
  // then close it. The unit parameter is set only when one is passed, because only the sheet's
  // query has it.
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(sql);
  d.cdsGet_Values.Params.ParamByName(param).SetAsInteger(valor);
  if (unidade) d.cdsGet_Values.Params.ParamByName("CD_UNIDADE").SetAsInteger(unidade);
  d.cdsGet_Values.Open();
  return !d.cdsGet_Values.IsEmpty();
}

// A column that the query doesn't return reads as empty, the same as a blank one, so the callers
// need no separate check.
std::string Coluna(const char* campo) {
  TField* f = dm().cdsGet_Values.FindField(campo);
  return f ? Trim(f->AsString()) : std::string();
}

}  // namespace

// After a confirmed import: the patient and requester come from the link.
void TfrmAgenda_Consultas::pmnGuiaClick() {
  // This right works the other way round from the booking right: a user who holds it can't import
  // guides, and the click simply ends.
  if (dm().VerificaPermissaoBotao("AGE_BLOQUEAR_AGENDA_GUIA", UsuarioAtualSessao(), "BLQ")) return;
  meID_GUIA.SetText({});
  TResultadoTela r = AbreTela({"", "frmImporta_Guias", 0}, "Lista de Solicitações");
  if (r.ModalResult != mrOk || r.Valor("ID_GUIA_ENCA").IsNull()) return;
  meID_GUIA.SetText(r.Valor("ID_GUIA_ENCA").AsString());
  meID_GUIAExit();
}

void TfrmAgenda_Consultas::pmnFAClick() {
  meNFICHA.SetText({});
  TResultadoTela r = AbreTela({"", "frmPesq_FichaAtendimento", 2}, "Pesquisa de Fichas de Atendimento");
  if (r.ModalResult != mrOk || r.Valor("NFICHA").IsNull()) return;
  meNFICHA.SetText(r.Valor("NFICHA").AsString());
  meNFICHAExit();
}

void TfrmAgenda_Consultas::pmnEsperaClick() {
  meID_ESPERA.SetText({});
  TPedidoTela p{"", "frmImporta_Espera", 0};
  // Com adds the values to p itself, so the result of the chain need not be kept. The waiting list
  // is opened with the professional and specialty of the filters.
  p.Com("CD_MEDICO", Variant(Trim(meCD_MEDICO.Text()))).Com("CD_ESPEC", Variant(Trim(meCD_ESPEC.Text())));
  TResultadoTela r = AbreTela(std::move(p), "Lista de Espera");
  if (r.ModalResult != mrOk || r.Valor("ID_ESPERA").IsNull()) return;
  meID_ESPERA.SetText(r.Valor("ID_ESPERA").AsString());
  meID_ESPERAExit();
}

void TfrmAgenda_Consultas::meID_GUIAExit() {
  const int guia = InteiroPositivo(meID_GUIA.Text());
  if (Trim(meID_GUIA.Text()).empty()) return;
  // A code that isn't a positive number skips the query and gets the same message as an unknown
  // guide.
  if (!guia || !LeLigacao("SELECT NMATRICULA, CD_MEDICO FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = :ID_GUIA_ENCA",
                          "ID_GUIA_ENCA", guia)) {
    dm().cdsGet_Values.Close();
    meID_GUIA.SetText({});
    LinksMudaram();
    Mensagem("Não existe guia com este código!", 0);
    return;
  }
  // Both values must be copied before meNMATRICULAExit runs, because it reads the patient through
  // the same cdsGet_Values and would replace this row.
  const std::string paciente = Coluna("NMATRICULA"), medico = Coluna("CD_MEDICO");
  dm().cdsGet_Values.Close();
  meNMATRICULA.SetText(paciente);
  meNMATRICULAExit();
  meCD_SOLICITANTE.SetText(medico);
  meCD_SOLICITANTEExit();
  LinksMudaram();
  // Must follow LinksMudaram, which always hides this button; in the other order the import could
  // not be undone from the page.
  btnDesfazer.SetVisible(true);
  (meHORA.Visible() ? static_cast<TControl&>(meHORA) : btnSalvar).SetFocus();
}

void TfrmAgenda_Consultas::meNFICHAExit() {
  const int ficha = InteiroPositivo(meNFICHA.Text());
  if (Trim(meNFICHA.Text()).empty()) return;
  // The sheet is looked up by its number within the session's unit, so both parts of the key are
  // needed.
  if (!ficha || !LeLigacao("SELECT NMATRICULA, CD_MEDICO, CD_CONVENIO FROM FICHAATENDIMENTO WHERE CD_UNIDADE = "
                           ":CD_UNIDADE AND NFICHA = :NFICHA",
                           "NFICHA", ficha, UnidadeAtualSessao())) {
    dm().cdsGet_Values.Close();
    meNFICHA.SetText({});
    LinksMudaram();
    Mensagem("Não existe ficha de atendimento com este código!", 0);
    return;
  }
  const std::string paciente = Coluna("NMATRICULA"), medico = Coluna("CD_MEDICO"), convenio = Coluna("CD_CONVENIO");
  dm().cdsGet_Values.Close();
  meNMATRICULA.SetText(paciente);
  meNMATRICULAExit();
  meCD_SOLICITANTE.SetText(medico);
  meCD_SOLICITANTEExit();
  // Comes after the patient on purpose: meNMATRICULAExit proposes the patient's own plan or clears
  // the field, and the plan of the sheet must have the last word.
  if (ComConvenio) {
    meCD_CONVENIO.SetText(convenio);
    meCD_CONVENIOExit();
  }
  LinksMudaram();
  btnDesfazer.SetVisible(true);
}

void TfrmAgenda_Consultas::meID_ESPERAExit() {
  const int espera = InteiroPositivo(meID_ESPERA.Text());
  if (Trim(meID_ESPERA.Text()).empty()) return;
  // Only the entries still waiting.
  if (!espera || !LeLigacao(TEspera.Get_SQL(2), "ID_ESPERA", espera)) {
    dm().cdsGet_Values.Close();
    meID_ESPERA.SetText({});
    LinksMudaram();
    Mensagem("Não existe espera com este código!", 0);
    return;
  }
  const std::string paciente = Coluna("NMATRICULA"), medico = Coluna("CD_MEDICO");
  dm().cdsGet_Values.Close();
  meNMATRICULA.SetText(paciente);
  meNMATRICULAExit();
  meCD_SOLICITANTE.SetText(medico);
  meCD_SOLICITANTEExit();
  LinksMudaram();
  btnDesfazer.SetVisible(true);
  (meHORA.Visible() ? static_cast<TControl&>(meHORA) : btnSalvar).SetFocus();
}

void TfrmAgenda_Consultas::LinksMudaram() {
  // One link is enough to lock the patient and requester, which then come from the linked record.
  // Import is offered only while there is none, so a booking carries one imported link at a time.
  const bool livre = Trim(meID_GUIA.Text()).empty() && Trim(meNFICHA.Text()).empty() && Trim(meID_ESPERA.Text()).empty();
  for (TControl* c :
       std::initializer_list<TControl*>{&meNMATRICULA, &btnBusca_Paciente, &meCD_SOLICITANTE, &btnBusca_Solicitante})
    c->SetEnabled(livre);
  btnImportar.SetVisible(livre);
  btnDesfazer.SetVisible(false);
}

// Undo removes the links only. The patient and requester that came with them stay in the edits and
// can now be changed by hand.
void TfrmAgenda_Consultas::btnDesfazerClick() {
  for (TEdit* e : {&meID_GUIA, &meNFICHA, &meID_ESPERA}) e->SetText({});
  LinksMudaram();
}

// A batch of n vacancies from the first row, or from the current one (inclusive).
void TfrmAgenda_Consultas::SelecionaLote(bool APartirDaAtual) {
  const int n = PerguntaLote();
  if (n <= 0 || !cdsLista.Active() || cdsLista.IsEmpty()) return;
  if (!APartirDaAtual) cdsLista.First();
  // RecNo counts from 1 and the grid is given positions from 0. With the fourth row current and n
  // = 3, inicio is 3 and the positions 3, 4 and 5 select the fourth to sixth rows.
  const int inicio = cdsLista.RecNo() - 1;
  std::vector<int> linhas;
  for (int i = 0; i < n; ++i) linhas.push_back(inicio + i);
  dbgVagas.ClearSelection();
  dbgVagas.SelectRowsAt(linhas);
  dbgVagas.SetFocus();
}

std::vector<int> TfrmAgenda_Consultas::VagasEscolhidas() {
  std::vector<int> r;
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return r;
  // Reading the selection moves the cursor, so the current row is kept and restored. The restore
  // must come before the fallback below, which takes the row the cursor is on.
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

// --- saving ---

void TfrmAgenda_Consultas::btnSalvarClick() {
  TdmVel& v = dmVel();
  if (!dm().VerificaPermissaoBotao("Age_Agenda_Consulta", UsuarioAtualSessao(), "INC")) {
    Mensagem("Usuário sem permissão para agendar consultas!", 0);
    return;
  }
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Não existe vaga disponível!", 2);
    btnCancelar.SetFocus();
    return;
  }
  const int paciente = InteiroPositivo(meNMATRICULA.Text());
  if (Trim(meNMATRICULA.Text()).empty()) {
    Mensagem("Informe o paciente!", 2);
    meNMATRICULA.SetFocus();
    return;
  }
  // The name is filled when a patient is found, so an empty one means the code was never read
  // successfully.
  if (paciente == 0 || Trim(meNOME.Text()).empty()) {
    Mensagem("Código de paciente inválido!", 0);
    meNMATRICULA.SetFocus();
    return;
  }
  // The question grows inside the loop below, one line per vacancy, and is asked once for the
  // whole batch.
  std::string confirma = "Confirma agendamento para o paciente  \r\r" + meNOME.Text();
  const std::vector<int> linhas = VagasEscolhidas();
  // The specialty's sex and age limits.
  TClientDataSet& esp = dmLista().cdsLisEsp;
  const std::string espec = Trim(meCD_ESPEC.Text());
  if (!esp.Active() || !esp.Locate("CD_ESPEC", {Variant(espec)})) return;
  const std::string sexo = Trim(esp.FieldByName("SEXO").AsString());
  // Only "M" or "F" counts as a limit. A patient whose sex is blank doesn't match either and is
  // refused by such a specialty.
  if ((sexo == "M" || sexo == "F") && sexo != PacienteSexo) {
    Mensagem(
        "Sexo incompatível com a especialidade da ficha!\r\rSexo do paciente: " + PacienteSexo + "\r" + "Exigido: " + sexo,
        0);
    meNMATRICULA.SetFocus();
    return;
  }
  // The age is taken on the day of the first chosen vacancy, not today. Both limits are inclusive:
  // with 12 and 18, ages 12 and 18 pass while 11 and 19 don't. A null limit isn't checked, and an
  // unknown birth date counts as age 0.
  cdsLista.SetRecNo(linhas.front());
  const int idade =
      PacienteNascimento == 0 ? 0 : CalculaIdade(cdsLista.FieldByName("DATA").AsDateTime(), PacienteNascimento);
  TField& de = esp.FieldByName("IDADE_DE");
  TField& ate = esp.FieldByName("IDADE_ATE");
  const std::string idadeTexto =
      "Idade incompatível com a especialidade da ficha!\r\rIdade do paciente: " + std::to_string(idade) + "\r";
  if (!de.IsNull() && idade < de.AsInteger()) {
    Mensagem(idadeTexto + "Idade mínima exigida: " + de.AsString(), 0);
    meNMATRICULA.SetFocus();
    return;
  }
  if (!ate.IsNull() && idade > ate.AsInteger()) {
    Mensagem(idadeTexto + "Idade máxima permitida: " + ate.AsString(), 0);
    meNMATRICULA.SetFocus();
    return;
  }

  // The appointments are first gathered in this dataset and stored only by GravaConsultas, so a
  // refusal in the loop closes it and drops the rows added so far.
  TClientDataSet& a = v.cdsAgeCon;
  a.Close();
  a.SetCommandText(TAgenda.Get_SQL(1));
  a.Open();
  const std::string horaDigitada = Trim(meHORA.Text());
  const bool comHora = horaDigitada.size() == 5 && horaDigitada.find('_') == std::string::npos;
  int posicao = 0;
  for (int linha : linhas) {
    cdsLista.SetRecNo(linha);
    const TDateTime hrIni = cdsLista.FieldByName("HR_INI").AsDateTime();
    const TDateTime hrFim = cdsLista.FieldByName("HR_FIM").AsDateTime();
    const TDateTime data = cdsLista.FieldByName("DATA").AsDateTime();
    const std::string dia = cdsLista.FieldByName("DIA_SEMANA").AsString() + " " + FormatDateTime("dd/mm/yyyy", data);
    TDateTime hora = hrIni;
    if (comHora) {
      TDateTime h = 0;
      // A typed time must fit the block of each chosen vacancy, or the whole batch stops. Times
      // are fractions of a day, and 1e-9 of a day is under a tenth of a millisecond: it absorbs
      // rounding so that a time equal to the start or end is accepted.
      if (!LeHoraDigitada(horaDigitada, h) || h < hrIni - 1e-9 || h > hrFim + 1e-9) {
        a.Close();
        Mensagem("Hora inválida para a vaga selecionada!\r\rDeve ser entre " + Hms(hrIni) + " e " + Hms(hrFim), 2);
        meHORA.SetFocus();
        return;
      }
      hora = h;
      confirma += "\r\rPara: " + dia + " às " + horaDigitada;
    } else if (TipoHora == "3") {
      // After the latest appointment already in the block.
      Tdm& d = dm();
      d.cdsGet_Values.Close();
      d.cdsGet_Values.SetCommandText(TAgenda.Get_SQL(4));
      d.cdsGet_Values.Params.ParamByName("CD_UNIDADE").SetValue(cdsLista.FieldByName("CD_UNIDADE").Value());
      d.cdsGet_Values.Params.ParamByName("CD_MEDICO").SetValue(cdsLista.FieldByName("CD_MEDICO").Value());
      d.cdsGet_Values.Params.ParamByName("CD_ESPEC").SetValue(cdsLista.FieldByName("CD_ESPEC").Value());
      d.cdsGet_Values.Params.ParamByName("DATA").SetAsDate(data);
      d.cdsGet_Values.Params.ParamByName("HR_INI").SetAsTime(hrIni);
      d.cdsGet_Values.Params.ParamByName("HR_FIM").SetAsTime(hrFim);
      d.cdsGet_Values.Open();
      // With no row or a null the block has no earlier appointment to follow, and hora keeps the
      // start of the block.
      if (!d.cdsGet_Values.IsEmpty() && !d.cdsGet_Values.Field(0).IsNull()) hora = d.cdsGet_Values.Field(0).AsDateTime();
      d.cdsGet_Values.Close();
      confirma += "\r\rPara: " + dia + " às " + FormatDateTime("hh:nn", hora);
    } else {
      confirma += "\r\r para: " + dia + " às " + Hms(hrIni);
    }
    if (!v.Verifica_Agenda_Paciente(cdsLista.FieldByName("CD_UNIDADE").AsInteger(), paciente, espec, data, Duplicidade,
                                    Futuros, Vigencia)) {
      a.Close();
      return;
    }
    a.Append();
    // A column missing from the dataset is skipped without an error, so a misspelt name here would
    // go unnoticed.
    auto poe = [&](const char* campo, const Variant& valor) {
      if (TField* f = a.FindField(campo)) f->SetValue(valor);
    };
    // Temporary keys that differ within the batch: three vacancies get 0, -1 and -2. The stored
    // key is asked for after the save.
    poe("CD_AGENDA", Variant(-posicao));
    poe("CD_UNIDADE", Variant(cdsLista.FieldByName("CD_UNIDADE").AsInteger()));
    poe("DATARETORNO", Variant::FromDate(data));
    poe("HORA", Variant::FromTime(TimeOf(hora)));
    poe("CD_MEDICO", cdsLista.FieldByName("CD_MEDICO").Value());
    poe("MEDICO", cdsLista.FieldByName("NOME").Value());
    poe("CD_ESPEC", cdsLista.FieldByName("CD_ESPEC").Value());
    poe("DESCEXCLI", cdsLista.FieldByName("DESCEXCLI").Value());
    poe("CD_CONSULTORIO", cdsLista.FieldByName("CD_CONSULTORIO").Value());
    poe("CD_TIPO_VAGA", cdsLista.FieldByName("CD_TIPO_VAGA").Value());
    poe("CD_TIPO_ATEND", cdsLista.FieldByName("CD_TIPO_ATEND").Value());
    poe("NMATRICULA", Variant(paciente));
    poe("PACIENTE", Variant(meNOME.Text()));
    // The optional columns are set only when they have a value, so a blank edit stores a null and
    // not a 0 or an empty text.
    if (const int c = InteiroPositivo(meCD_CONVENIO.Text())) poe("CD_CONVENIO", Variant(c));
    if (const int g = InteiroPositivo(meID_GUIA.Text())) poe("ID_GUIA_ENCA", Variant(g));
    if (const int e = InteiroPositivo(meID_ESPERA.Text())) poe("ID_ESPERA", Variant(e));
    if (!Trim(meCD_SOLICITANTE.Text()).empty()) poe("CD_MEDICO_SOLICITANTE", Variant(Trim(meCD_SOLICITANTE.Text())));
    if (!Trim(meOBS.Text()).empty()) poe("OBS", Variant(Trim(meOBS.Text())));
    // Visibility is tested as well, so the choice counts only for a patient it was offered to.
    if (cbGestante.Visible() && cbGestante.Text() == "Gestante") poe("FLG_GESTANTE", Variant("S"));
    a.Post();
    ++posicao;
  }
  // Answering no gives up the booking: the gathered rows are dropped and the page is left, exactly
  // as after a save.
  if (MensagemConfirmacao(confirma, TMsgDlgType::mtConfirmation, mbYesNo) != mrYes) {
    a.Close();
    btnCancelarClick();
    btnAgendaClick();
    return;
  }
  // The appointments' sheets go in the same save; a sheet the rules refuse (they say
  // why) stores nothing: the page stays.
  const std::string fichaAnterior = Trim(meNFICHA.Text());
  // The callback completes an encounter sheet from its appointment and from the page: plan and
  // pregnancy from the appointment, the earlier sheet from the imported link, and the note into
  // RECEITA. It reads the edits, so they must not be cleared before this call returns.
  const TdmVel::TGravacaoAgenda r = GravaConsultas(
      FlagAgendaFA == "S", PacienteNascimento != 0 ? Variant::FromDateTime(PacienteNascimento) : Variant::Null(),
      [&](TClientDataSet& ag, TClientDataSet& ficha) {
        auto poe = [&](const char* campo, const Variant& valor) {
          if (TField* f = ficha.FindField(campo)) f->SetValue(valor);
        };
        if (!ag.FieldByName("CD_CONVENIO").IsNull()) poe("CD_CONVENIO", ag.FieldByName("CD_CONVENIO").Value());
        if (!ag.FieldByName("FLG_GESTANTE").IsNull()) poe("FLG_GESTANTE", ag.FieldByName("FLG_GESTANTE").Value());
        if (!fichaAnterior.empty()) poe("NFICHA_ANTERIOR", Variant(InteiroPositivo(fichaAnterior)));
        if (!Trim(meOBS.Text()).empty()) poe("RECEITA", Variant(Trim(meOBS.Text())));
      });
  if (r != TdmVel::TGravacaoAgenda::Gravada) {
    // Nothing was stored: the page stays, with the places as they are now.
    if (r == TdmVel::TGravacaoAgenda::SemVagas) LeListaVagas();
    return;
  }
  // Position 0 is the first vacancy of the batch, in the order the rows were appended, so the
  // receipt is for that one even when several were booked.
  UltimaAgenda = static_cast<int>(v.ChaveAgendaGravada(0));
  a.Close();
  // The receipt of the first appointment: without asking when printed straight to the printer.
  if ((cbImpressora.Checked() && cbSim.Checked()) ||
      MensagemConfirmacao("Deseja imprimir aviso do agendamento para o paciente?", TMsgDlgType::mtConfirmation, mbYesNo) ==
          mrYes) {
    // With both boxes ticked the receipt prints without a question; with one or none the user is
    // asked. Direto follows cbImpressora alone, so a yes with that box clear doesn't go straight
    // to the printer.
    TdmiComprovante& r = dmiComprovante();
    r.CD_AGENDA = std::to_string(UltimaAgenda);
    r.Direto = cbImpressora.Checked();
    r.ImprimirConsulta();
  }
  Mensagem("Agendamento realizado com sucesso!", 2);
  btnCancelarClick();
  btnAgendaClick();
}

// Leaves the booking page, both on cancel and after a save. The fields cleared here are only some
// of them: btnMarcarConsultaClick empties meNFICHA, meID_ESPERA, meHORA and meOBS when the page
// next opens.
void TfrmAgenda_Consultas::btnCancelarClick() {
  pnFiltro.SetEnabled(true);
  for (TEdit* e : {&meNMATRICULA, &meNOME, &meCD_SOLICITANTE, &meDE_SOLICITANTE, &meID_GUIA}) e->SetText({});
  FechaReserva();
  // An empty day table means no calendar has been built yet, so the blank page is shown; otherwise
  // the agenda is refreshed, as a booking may have changed its counts.
  if (!Dias.empty()) AtualizaAgenda();
  else pgcPrincipal.SetActivePage(&tsBranco);
  btnAgenda.SetEnabled(true);
  // The right is asked for again rather than assumed, so the button follows the user's present
  // permission.
  btnMarcarConsulta.SetEnabled(dm().VerificaPermissaoBotao("Age_Agenda_Consulta", UsuarioAtualSessao(), "INC"));
  if (!Dias.empty()) pgcPrincipal.SetActivePage(&tsAgenda);
  btnMarcarConsulta.SetFocus();
}

}  // namespace vel
