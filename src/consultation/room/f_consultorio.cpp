/*
 * Runs a professional's waiting room: it lists the day's sheets and lets the user call a patient,
 * record an absence, open the consultation or go on to related screens. The base form holds the
 * list cdsEspera, the filters and the common steps, while this class adds the columns, the query's
 * filter and the rules of each button. UniFormShow loads the settings and then, through
 * edMedicoChange, reads the first list. Actions on a patient use the current row of cdsEspera and
 * read the list again once something may have changed. When the municipality forces the order,
 * calling, consulting and recording an absence first move to the top of a fresh list.
 */
#include "consultation/room/f_consultorio.h"

#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadmedico.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_fichaatendimento.h"
#include "platform/core/datetime.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reception/desk/u_painel_chamada.h"

namespace vel {

TfrmConsultorio& frmConsultorio() { return SessionInstance<TfrmConsultorio>(); }

namespace {

constexpr const char* kSecao = "CONSULTORIO";
constexpr const char* kImgProtocolo = "imgs/fichas/protocolo.svg";
// These captions and the preference names below are parallel arrays. The same order is assumed by
// the member list in Filtro and by the literal index 2, Ocultar Atendidos, in UniFormShow and
// AbreLista, so an item cannot be moved in one place alone.
const char* const kItens[] = {"Mostrar somente Meus", "Mostrar somente Triados", "Ocultar Atendidos", "Ocultar Observados"};
const char* const kPrefItens[] = {"MEUS", "TRIAGEM", "AGUARDANDO", "OBSERVADOS"};
constexpr const char* kFalta =
    "Já foi lançada uma falta para o paciente nesse atendimento!\rPara visualizar o motivo ou defazer o lançamento de "
    "falta, clique no botão \"Falta\"";
constexpr const char* kNaoAtendido =
    "Este paciente ainda não foi atendido!\rSomente será possível assinar eletronicamente após atendimento.";

// The hidden edMedico and lblMEDICO_NOME hold the professional's code and name for the handlers;
// the user never sees them.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsultorio", .Bounds = {0, 0, 1150, 680}, .Caption = ".: Consultório"},
    {.Name = "pnFiltro", .Align = alTop, .Height = 62},
    {.Name = "mcData", .Parent = "pnFiltro", .Bounds = {8, 2, 110, 56}},
    {.Name = "cbTurno", .Parent = "pnFiltro", .Bounds = {124, 2, 130, 56}},
    {.Name = "cmbOrdem", .Parent = "pnFiltro", .Bounds = {260, 2, 200, 56}},
    {.Name = "cmbFiltro", .Parent = "pnFiltro", .Bounds = {466, 2, 200, 56}},
    {.Name = "pmnFiltros", .Parent = "pnFiltro", .Bounds = {672, 26, 100, 28}},
    {.Name = "btnAtualizar", .Parent = "pnFiltro", .Bounds = {778, 26, 100, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnSair", .Parent = "pnFiltro", .Bounds = {884, 26, 90, 28}},
    {.Name = "lblMEDICO_NOME", .Parent = "pnFiltro", .Bounds = {8, 2, 1, 1}, .Visible = false},
    {.Name = "edMedico", .Parent = "pnFiltro", .Bounds = {8, 2, 1, 1}, .Visible = false},
};

// The patient panel's area and risk factors, then the buttons.
constexpr TLayoutRow kBotoes[] = {
    {.Name = "lblArea", .Parent = "pnPaciente", .Bounds = {104, 72, 400, 18}},
    {.Name = "lblFatores", .Parent = "pnPaciente", .Bounds = {104, 92, 700, 18}, .FontColor = clMaroon},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnPainel", .Parent = "pnBotoes", .Bounds = {5, 7, 170, 28}},
    {.Name = "btnFalta", .Parent = "pnBotoes", .Bounds = {180, 7, 100, 28}},
    {.Name = "btnConsulta",
     .Parent = "pnBotoes",
     .Bounds = {285, 7, 110, 28},
     .ScreenMask = "Aguarde, preparando ambiente ..."},
    {.Name = "btnAgendamento", .Parent = "pnBotoes", .Bounds = {400, 7, 120, 28}},
    {.Name = "btnFicha_Atendimento", .Parent = "pnBotoes", .Bounds = {525, 7, 100, 28}},
    {.Name = "btnPlanilha", .Parent = "pnBotoes", .Bounds = {630, 7, 100, 28}},
};

constexpr TLayoutRow kCertificado[] = {
    {.Name = "btnEmail", .Parent = "pnCertificado", .Bounds = {455, 5, 150, 28}},
    {.Name = "btnMonitorAssinaturas", .Parent = "pnCertificado", .Bounds = {610, 5, 180, 28}},
};

// The array order is the order of the columns on screen. The kColuna constants are column
// definitions taken from outside this file, so changing one may affect more than this grid.
constexpr TColumnRow kColunas[] = {
    {.Field = "POSCONSULTA", .Title = "Atend.", .Width = 50},
    {.Field = "ORDEM_ATENDIMENTO", .Title = "Ord.", .Width = 40, .Alignment = taRightJustify},
    kColunaFichaSala,
    kColunaAberturaSala,
    {.Field = "NOME", .Title = "Paciente", .Width = 280},
    kColunaIdadeSala,
    kColunaEsusSala,
    kColunaTriagemSala,
    kColunaChamouSala,
    {.Field = "HR_CONCLUIU_TRIAGEM", .Title = "Concl. Triagem", .Width = 100},
    {.Field = "DE_TIPO_ATEND", .Title = "Tipo de Atendimento", .Width = 150},
    {.Field = "TIPOFICHA", .Title = "Tipo de Ficha", .Width = 150},
    {.Field = "HORA_AGENDA", .Title = "Agendado", .Width = 75},
    kColunaEsperaSala,
    {.Field = "FLG_OBSERVACAO", .Title = "Obs.", .Width = 40},
    kColunaHiperdiaSala,
};

}  // namespace

TfrmConsultorio::TfrmConsultorio(TComponent* owner)
    : TfrmSala_Atendimento(owner, "frmConsultorio", "ajConsultorio", kItens, kPrefItens,
                           "Selecione um paciente na sala de espera!") {
  PoeLayout(kLayout, 420, kBotoes, kCertificado);
  PreparaAtendimento([](int) { return true; });
  PoeOrdens(kOrdensConsultorio);
  cmbFiltro.SetFieldLabel("Tipo de Atendimento");
  edConsultorio.SetFieldLabel(".: Consultório:");
  PoeColunas(kColunas, dgTitles | dgRowSelect | dgColumnResize | dgColumnMove | dgRowLines,
             {"POSCONSULTA", "FLG_TRIAGEM", "FLG_CHAMOU_PAINEL", "FLG_ESUS", "FLG_OBSERVACAO", "FLG_HIPERDIA"});
  // From the opening of the sheet to the end of the consultation, or to now.
  CalculaEspera("HR_CONCLUIU_CONSULTA", false);
  // The type filter only makes sense while the list is ordered by type of attendance, so it
  // appears and disappears with that choice. carregando_ keeps changes made during the opening
  // from reading the list before date and professional are set.
  cmbOrdem.OnChange = [this](TComponent&) {
    cmbFiltro.SetVisible(cmbOrdem.ItemIndex() == kOrdemTipoAtendimento);
    if (!carregando_) btnAtualizarClick();
  };
  btnConsulta.OnClick = [this](TComponent&) { btnConsultaClick(); };
  btnEmail.OnClick = [this](TComponent&) { btnEmailClick(); };
  btnMonitorAssinaturas.OnClick = [this](TComponent&) { btnMonitorAssinaturasClick(); };
  btnHistoricoChamadas.OnClick = [this](TComponent&) { btnHistoricoChamadasClick(); };
  btnFicha_Atendimento.OnClick = [this](TComponent&) { btnFicha_AtendimentoClick(); };
  btnAgendamento.OnClick = [this](TComponent&) { btnAgendamentoClick(); };
  btnPlanilha.OnClick = [this](TComponent&) { btnPlanilhaClick(); };
}

// A signed sheet shows its protocol instead of the tick.
void TfrmConsultorio::PintaColuna(const TColumn& Coluna, TCellAttribs& Celula) {
  // The protocol is read from the current record of cdsEspera, so this relies on the dataset
  // standing on the row being painted. Sheets without a protocol keep the image already chosen.
  if (Coluna.FieldName == "POSCONSULTA" && !TextoCampo(cdsEspera, "CD_PROTOCOLO").empty()) Celula.ImageUrl = kImgProtocolo;
}

// The order matters: stored preferences come first, the municipality's rules then override them,
// and the date and professional are filled in before the single list read at the end.
void TfrmConsultorio::UniFormShow() {
  carregando_ = true;
  ConfiguraFormulario(*this);
  LePreferenciasSala(kSecao);
  cmbFiltro.SetVisible(cmbOrdem.ItemIndex() == kOrdemTipoAtendimento);
  itens_.Le();

  // The values come back in the order the names are given: index 0 is the reopening rule, kept as
  // text for RecusaReabertura, and index 1 is the forced order, on only for S.
  const auto municipio = ParametrosMunicipio({"FLG_CPERMITE_REABRIR_CONSULTA", "FLG_FORCA_PRIMEIRO"});
  Reabrir_Consulta = municipio[0];
  Forca_Primeiro = municipio[1] == "S";

  // The certificate bar: only for a user with a certificate.
  MostraCertificado(true);

  CarregaComboTurno(cbTurno);
  // This has to follow the reading of the preferences, or a saved order or filter would undo it.
  // The order combo and the menu item are disabled as well as set, so the user cannot leave the
  // risk order or hide the attended patients.
  if (Forca_Primeiro) {
    // The next patient is always the first of the risk order.
    DefineItem(2, false);
    pmnFiltros.Items()[2].Enabled = false;
    cmbOrdem.SetItemIndex(kOrdemRisco);
    cmbOrdem.SetEnabled(false);
    cmbFiltro.SetVisible(false);
    btnPainel.SetCaption("Chamar próximo paciente");
  }
  PreparaPainel(btnPainel);
  mcData.SetText(FormatDateTime("dd/mm/yyyy", Date()));
  edMedico.SetText(Trim(uMM().Us_Usuario_medico));
  // Cleared just before the explicit load, so later changes of order refresh the list normally.
  carregando_ = false;
  edMedicoChange();
  dbgEspera.SetFocus();
}

// Saves the filter items for the current user, and the room's preferences together with the room
// typed in.
void TfrmConsultorio::UniFormClose() {
  itens_.Grava(kSecao, UsuarioAtualSessao());
  GravaPreferenciasSala(kSecao, Trim(edConsultorio.Text()));
}

// Looks up the professional's name and post and then reads the list; both paths end in
// btnAtualizarClick, so an empty code still gives a list.
void TfrmConsultorio::edMedicoChange() {
  const std::string codigo = Trim(edMedico.Text());
  if (codigo.empty()) {
    btnAtualizarClick();
    return;
  }
  TClientDataSet& v = dm().cdsGet_Values;
  // The shared dataset may still be open from another lookup, and it is closed before its command
  // is replaced.
  v.Close();
  v.SetCommandText(TCadmedico.Get_SQL(2));
  v.Params.ParamByName("CD_MEDICO").SetAsString(codigo);
  v.Open();
  // A code without a record leaves the name, the post and the title as they were.
  if (!v.IsEmpty()) {
    lblMEDICO_NOME.SetCaption(TextoCampo(v, "NOME"));
    Cargo_Profissional = TextoCampo(v, "CARGO");
    lblTitulo.SetCaption(".: Sala de Espera - " + TextoCampo(v, "NOME"));
  }
  // Closed before the refresh, so the shared dataset is free while the list is being read.
  v.Close();
  btnAtualizarClick();
}

TFiltroConsultorio TfrmConsultorio::Filtro() const {
  TFiltroConsultorio f;
  PreencheFiltro(f);
  f.Cargo = Cargo_Profissional;
  // The items are matched to the members by position: item 0 goes to SomenteMeus and item 3 to
  // OcultarObservados.
  itens_.Copia(f, {&TFiltroConsultorio::SomenteMeus, &TFiltroConsultorio::SomenteTriados,
                   &TFiltroConsultorio::OcultarAtendidos, &TFiltroConsultorio::OcultarObservados});
  return f;
}

// With an invalid date the query is not run and the list on screen stays.
void TfrmConsultorio::btnAtualizarClick() {
  if (DataValida()) AbreLista();
}

void TfrmConsultorio::AbreLista() {
  // The counters from the fetched rows: attended, waiting and both.
  int atendidos = 0, aguardando = 0;
  LeLista(ConsultaConsultorio(Filtro(), &condicao_), "POSCONSULTA", atendidos, aguardando);
  MostraContadores("Atendidos", atendidos, aguardando);
  // The counters are shown only while attended patients are listed. With those rows filtered out,
  // the attended count and the total would describe just part of the day.
  for (TLabel* l : {&pnPacientes, &pnAtendidos, &pnAguardando}) l->SetVisible(!itens_[2]);
  // The types of attendance of the list as it stands.
  if (cmbFiltro.Visible())
    CarregaTipos(
        "SELECT DISTINCT F.CD_TIPO_ATEND, TA.DE_TIPO_ATEND FROM FICHAATENDIMENTO F LEFT JOIN FICHAATENDIMENTO FA ON "
        "FA.CD_UNIDADE = F.CD_UNIDADE AND FA.NFICHA = F.NFICHA_ANTERIOR INNER JOIN TU_TIPO_ATENDIMENTO TA ON "
        "TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO ",
        "CD_TIPO_ATEND", "DE_TIPO_ATEND");
  MostraPosicao();
}

void TfrmConsultorio::AplicaFiltroTipo() { FiltraTipo("CD_TIPO_ATEND", 2); }

// In forced mode the row the user selected is dropped in favour of the first of a list read at
// that moment, so patients who arrived or left since the last refresh are taken into account. The
// list may turn out empty, which is why callers test TemLinha afterwards and not before.
void TfrmConsultorio::PrimeiroSeForcado() {
  if (!Forca_Primeiro) return;
  AbreLista();
  if (cdsEspera.Active()) cdsEspera.First();
}

// Decides whether this professional may go on with the current sheet. Only a generic sheet,
// FLG_GENERICO S, has to be claimed, since several professionals can have it in their lists. If
// someone else already has it, quem brings the name for the message, the list is read again and
// false stops the caller. Consulta tells a claim for the consultation from one for a call and
// selects the wording.
bool TfrmConsultorio::Assume(bool Consulta) {
  if (TextoCampo(cdsEspera, "FLG_GENERICO") != "S") return true;
  std::string quem;
  if (AssumeFichaGenerica(cdsEspera.FieldByName("CD_UNIDADE").AsInteger(), cdsEspera.FieldByName("NFICHA").AsInteger(),
                          Trim(edMedico.Text()), Consulta, quem))
    return true;
  Mensagem(std::string(Consulta ? "Este paciente já foi atendido pelo profissional: "
                                : "Este paciente já foi chamado pelo profissional: ") +
               "\r" + quem + "\rChame o próximo da lista!",
           Consulta ? 0 : 2);
  AbreLista();
  return false;
}

void TfrmConsultorio::btnPainelClick() {
  // The room is checked first because both its number and its text go into the call.
  if (Trim(edConsultorio.Text()).empty()) {
    Mensagem("Informe o consultório antes de chamar um paciente!", 2);
    return;
  }
  PrimeiroSeForcado();
  if (!TemLinha()) return;
  // Claiming comes before calling, so a patient taken by a colleague is not announced a second
  // time.
  if (!Assume(false)) return;
  const std::string sala = edConsultorio.Text();
  if (ChamaFicha(true, NumeroConsultorio(sala), sala)) ReabreLista();
}

// Opens the consultation after passing the checks in turn: a row to work on, permission to reopen,
// no absence recorded, and the claim of a generic sheet. The claim comes last, so a sheet refused
// for another reason is not taken by this professional.
void TfrmConsultorio::btnConsultaClick() {
  PrimeiroSeForcado();
  if (!TemLinha()) return;
  if (TextoCampo(cdsEspera, "POSCONSULTA") == "S") {
    TField& fim = cdsEspera.FieldByName("HR_CONCLUIU_CONSULTA");
    // An empty answer means that the consultation may be reopened; otherwise the text is the
    // reason shown to the user. A null end time is passed as a flag with 0 in its place, so the
    // field is not read as a date when it has no value.
    const std::string recusa = RecusaReabertura(Reabrir_Consulta, !TextoCampo(cdsEspera, "CD_PROTOCOLO").empty(),
                                                !fim.IsNull(), fim.IsNull() ? 0 : fim.AsDateTime(), Now());
    if (!recusa.empty()) {
      Mensagem(recusa, 0);
      return;
    }
  }
  if (!TextoCampo(cdsEspera, "CD_MOTIVO_FALTA").empty()) {
    Mensagem(kFalta, 2);
    return;
  }
  if (!Assume(true)) return;
  // The sheet number and the concluded state are copied into locals before the calls that follow,
  // so the request does not depend on the row still being current.
  const Variant nficha = cdsEspera.FieldByName("NFICHA").Value();
  const bool concluida = TextoCampo(cdsEspera, "POSCONSULTA") == "S";
  // The screen depends on the consulting-room type stored with the sheet and on the current unit.
  const std::string tela = TelaConsulta(TextoCampo(CarregaFichaPos(), "FLG_TIPO_CONSULTORIO"), UnidadeAtualSessao());
  TPedidoTela p{"", tela, 0};
  // The consultation screen's btnSair is hidden when the sheet was already concluded and shown for
  // one still in progress.
  p.Com("NFICHA", nficha).Com("btnSair.Visible", Variant(!concluida));
  AbreTela(p, "Consulta");
  // Read again however the screen was left, since the consultation may have changed the sheet's
  // state.
  ReabreLista();
}

void TfrmConsultorio::btnFaltaClick() {
  PrimeiroSeForcado();
  // The absence screen opens only with a row selected, and the list is read again only when
  // AbreFalta reports success.
  if (TemLinha() && AbreFalta()) ReabreLista();
}

void TfrmConsultorio::btnAssinarFichaClick() { AssinaFicha(false); }

// Checks that the sheet is attended, then signed, then that the patient has an email, and stops at
// the first one missing, so the user sees the earliest step still to be done. The sending is left
// to the signature monitor, opened with this sheet's number.
void TfrmConsultorio::btnEmailClick() {
  if (!TemLinha("Selecione um paciente na sala de espera")) return;
  if (TextoCampo(cdsEspera, "POSCONSULTA") != "S") {
    Mensagem(kNaoAtendido, 2);
    return;
  }
  if (TextoCampo(cdsEspera, "CD_PROTOCOLO").empty()) {
    Mensagem("Esta ficha ainda não foi assinada eletronicamente!\rSomente será possível enviar após assinatura.", 2);
    return;
  }
  if (TextoCampo(cdsEspera, "EMAIL").empty()) {
    Mensagem("Este paciente não tem email informado!", 2);
    return;
  }
  TPedidoTela m{"", "frmMonitor_Assinaturas", 2};
  AbreTela(m.Com("edNFicha", cdsEspera.FieldByName("NFICHA").Value()), "Monitor de Assinaturas");
  btnAtualizarClick();
}

void TfrmConsultorio::btnMonitorAssinaturasClick() {
  AbreTela({"", "frmMonitor_Assinaturas", 0}, "Monitor de Assinaturas");
  btnAtualizarClick();
}

void TfrmConsultorio::btnHistoricoChamadasClick() {
  if (TemLinha()) AbreHistoricoChamadas();
}

void TfrmConsultorio::btnFicha_AtendimentoClick() {
  AbreTela({"", "frmFicha_Atendimento", 5}, "Ficha de Atendimento");
  btnAtualizarClick();
}

void TfrmConsultorio::btnAgendamentoClick() { AbreTela({"", "frmAgenda_Consultas", 0}, "Agenda de Consultas"); }

void TfrmConsultorio::btnPlanilhaClick() {
  const std::string turno = cbTurno.Text();
  // A shift is used only when its text starts like 07:00-13:00: at least 11 characters with the
  // hyphen at position 5. That gives 07:00 from position 0 and 13:00 from position 6, and any text
  // after them is ignored. Other text, such as a caption without hours, becomes the whole day from
  // 00:00 to 23:59. Testing the length first keeps the index and the later substr calls within the
  // text.
  const bool todos = turno.size() < 11 || turno[5] != '-';
  TPedidoTela p{"", "frmRel_Planilha_Profissional", 0};
  p.Com("edData", Variant(Trim(mcData.Text())))
      .Com("edCD_MEDICO", Variant(Trim(edMedico.Text())))
      .Com("deDE_MEDICO", Variant(lblMEDICO_NOME.Caption()))
      .Com("edHora1", Variant(todos ? std::string("00:00") : turno.substr(0, 5)))
      .Com("edHora2", Variant(todos ? std::string("23:59") : turno.substr(6, 5)));
  AbreTela(p, "Planilha de Atendimento por Profissional");
}

// Opening a sheet takes the same path as the button, so the same refusals apply.
void TfrmConsultorio::AbreFicha() { btnConsultaClick(); }

// The panel's risk factors of the patient read.
void TfrmConsultorio::MostraPaciente() {
  auto campo = [this](const char* c) { return TextoCampo(cdsPaciente, c); };
  struct Fator {
    const char *campo, *valor, *texto;
  };
  // The fields do not share one mark for yes: the first four use T and the rest S, so a new row
  // must state the value its own field stores.
  static const Fator kFatores[] = {
      {"GESTANTE", "T", "Gestante"},
      {"HIPERTENSO", "T", "Hipertenso"},
      {"DIABETICO", "T", "Diabetes"},
      {"INSULINA", "T", "Insulinodependente"},
      {"DEF_AUDITIVA", "S", "Def. Auditivo"},
      {"DEF_MENTAL", "S", "Def. Mental"},
      {"ESUS_MORADOR_RUA", "S", "Morador de Rua"},
  };
  std::string fatores;
  // The comma is written only from the second match on. GESTANTE with T and DEF_MENTAL with S give
  // Gestante, Def. Mental, and no match at all leaves the text empty, shown as Nenhum.
  for (const Fator& f : kFatores)
    if (campo(f.campo) == f.valor) fatores += (fatores.empty() ? "" : ", ") + std::string(f.texto);
  lblFatores.SetCaption("Fatores de Risco: " + (fatores.empty() ? std::string("Nenhum") : fatores));
  // The panel is shown last, once its caption belongs to the patient just read.
  pnPaciente.SetVisible(true);
}

}  // namespace vel
