/*
 * Runs the waiting list of the embracement room: the user narrows it by date, shift, professional,
 * type and status, then acts on the selected sheet. Showing the form loads preferences and
 * municipality parameters before the first reading of the list; closing it writes preferences
 * back. Refreshes go through btnAtualizarClick, and AbreLista reads the rows, the counters and the
 * type filter. The sheet actions follow one pattern: require a selected row of cdsEspera, test its
 * status flags, then hand its number to another screen in a TPedidoTela, in many cases refreshing
 * the list afterwards.
 */
#include "reception/room/f_acolhimento.h"

#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_procedficha.h"
#include "platform/core/datetime.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reception/desk/u_painel_chamada.h"

namespace vel {

TfrmAcolhimento& frmAcolhimento() { return SessionInstance<TfrmAcolhimento>(); }

namespace {

// The filter menu's items, their settings and their defaults.
const char* const kItens[] = {"Ocultar Triados", "Ocultar Atendidos", "Ocultar Extendidos", "Ocultar Observados",
                              "Usar tela de Lançamento Resumido"};
// Runs parallel to kItens and kPadraoItens: position i in the three arrays is the same menu item.
// Filtro() takes positions 0 to 3 and btnTriagemClick reads position 4, so a new item inserted in
// the middle shifts the meaning of those indexes.
const char* const kPrefItens[] = {"TRIADOS", "ATENDIDOS", "EXTENDIDOS", "OBSERVADOS", "MODO"};
const char* const kPadraoItens[] = {"TRUE", "TRUE", "TRUE", "TRUE", "FALSE"};
// The same section is read in UniFormShow and written in UniFormClose; both must use it or saved
// choices would not come back.
constexpr const char* kSecaoAcolhimento = "ACOLHIMENTO";
constexpr const char* kLocalize = "Primeiro localize a ficha de atendimento!";
constexpr const char* kLocalizeUma = "Primeiro localize uma ficha de atendimento!";
constexpr const char* kConcluida = "Essa ficha de atendimento já foi Concluída e não pode ser mais alterada!";
constexpr const char* kForaObservacao = "O paciente escolhido não está em Observação!";

// Bounds are left, top, width and height. In the filter row a control starts where the one before
// it ends plus a small gap: cmbFiltro at 640 with width 180 ends at 820, and pmnFiltros starts at
// 826. Widening one control means moving those to its right.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAcolhimento", .Bounds = {0, 0, 1150, 680}, .Caption = ".: Acolhimento"},
    {.Name = "pnFiltro", .Align = alTop, .Height = 62},
    {.Name = "mcData", .Parent = "pnFiltro", .Bounds = {8, 2, 110, 56}},
    {.Name = "cbTurno", .Parent = "pnFiltro", .Bounds = {124, 2, 130, 56}},
    {.Name = "edMedico", .Parent = "pnFiltro", .Bounds = {260, 2, 100, 56}},
    {.Name = "btnBusca_Medico", .Parent = "pnFiltro", .Bounds = {362, 28, 26, 26}, .Caption = "..."},
    {.Name = "cmbOrdem", .Parent = "pnFiltro", .Bounds = {394, 2, 240, 56}},
    {.Name = "cmbFiltro", .Parent = "pnFiltro", .Bounds = {640, 2, 180, 56}},
    {.Name = "pmnFiltros", .Parent = "pnFiltro", .Bounds = {826, 26, 100, 28}},
    {.Name = "btnAtualizar", .Parent = "pnFiltro", .Bounds = {932, 26, 100, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnSair", .Parent = "pnFiltro", .Bounds = {1038, 26, 90, 28}},
};

// The patient panel's area, then the buttons.
constexpr TLayoutRow kBotoes[] = {
    {.Name = "lblArea", .Parent = "pnPaciente", .Bounds = {104, 72, 400, 18}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnPainel", .Parent = "pnBotoes", .Bounds = {5, 7, 100, 28}},
    {.Name = "btnFalta", .Parent = "pnBotoes", .Bounds = {110, 7, 90, 28}},
    {.Name = "btnTriagem", .Parent = "pnBotoes", .Bounds = {205, 7, 100, 28}},
    {.Name = "btnComplementos", .Parent = "pnBotoes", .Bounds = {310, 7, 140, 28}},
    {.Name = "btnExtensao", .Parent = "pnBotoes", .Bounds = {455, 7, 100, 28}},
    {.Name = "btnNovaFA", .Parent = "pnBotoes", .Bounds = {560, 7, 100, 28}},
    {.Name = "btnFA", .Parent = "pnBotoes", .Bounds = {665, 7, 90, 28}},
    {.Name = "btnAgendar", .Parent = "pnBotoes", .Bounds = {760, 7, 110, 28}},
};

constexpr TLayoutRow kCertificado[] = {
    {.Name = "btnMonitorAssinaturas", .Parent = "pnCertificado", .Bounds = {455, 5, 180, 28}},
};

constexpr TColumnRow kColunas[] = {
    kColunaTriagemSala,
    {.Field = "POSCONSULTA", .Title = "Atend.", .Width = 45},
    kColunaEsusSala,
    {.Field = "FLG_EXTENSAO", .Title = "Extens.", .Width = 50},
    {.Field = "FLG_OBSERVACAO", .Title = "Obser.", .Width = 50},
    kColunaFichaSala,
    kColunaAberturaSala,
    {.Field = "NMATRICULA",
     .Title = "Matrícula",
     .Width = 75,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "NOME", .Title = "Paciente", .Width = 260},
    kColunaIdadeSala,
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
    kColunaChamouSala,
    {.Field = "HR_CHAMOU_TRIAGEM", .Title = "p/ Triagem", .Width = 75},
    kColunaEsperaSala,
    {.Field = "IMPRESSA", .Title = "Imp.", .Width = 40},
    kColunaHiperdiaSala,
};

}  // namespace

TfrmAcolhimento::TfrmAcolhimento(TComponent* owner)
    : TfrmSala_Atendimento(owner, "frmAcolhimento", "ajAcolhimento", kItens, kPrefItens, kLocalize) {
  // The three tables are applied together, before the captions, menus and columns set below.
  PoeLayout(kLayout, 300, kBotoes, kCertificado);
  // The last item changes the triage screen only.
  PreparaAtendimento([](int i) { return i < 4; });
  edMedico.SetFieldLabel("Profissional");
  PoeOrdens(kOrdensAcolhimento);
  cmbFiltro.SetFieldLabel("Filtro");
  edConsultorio.SetFieldLabel("Painel ");
  btnComplementos.AddItem("Pós Consulta", [this](TComponent&) { PsConsulta1Click(); });
  btnComplementos.AddItem("ESUS", [this](TComponent&) { ESUS1Click(); });
  btnComplementos.AddItem("Pré Natal", [this](TComponent&) { PrNatal1Click(); });
  btnComplementos.AddItem("Evolução Clínica", [this](TComponent&) { EvoluoClnica1Click(); });
  btnComplementos.AddItem("Prescrições", [this](TComponent&) { mnPrescreverClick(); });
  btnComplementos.AddItem("Receitas", [this](TComponent&) { Rectas1Click(); });
  btnComplementos.AddItem("Guia/SADT", [this](TComponent&) { GuiaSADT1Click(); });
  // Unlike the entries above it, this one works without a selected row, so it captures nothing
  // from the form.
  btnComplementos.AddItem("Monitor de Prescrições", [](TComponent&) {
    AbreTela({"", "frmMonitor_Prescricao", 0}, "Monitor de Prescrições");
  });
  btnComplementos.SetMenuOnClick(true);
  btnFA.AddItem("Normal", [this](TComponent&) { mnpNormalClick(); });
  btnFA.AddItem("FA Preenchida", [this](TComponent&) { mnpPreenchidaClick(); });
  btnFA.SetMenuOnClick(true);
  // Both agenda entries reload the list after the call, because a booking may have been made from
  // a screen that knows nothing of this one.
  btnAgendar.AddItem("Consulta", [this](TComponent&) {
    AbreTela({"", "frmAgenda_Consultas", 0}, "Agenda de Consultas");
    Reabre();
  });
  btnAgendar.AddItem("Procedimento", [this](TComponent&) {
    AbreTela({"", "frmAgenda_Exames", 0}, "Agenda de Exames/Procedimentos");
    Reabre();
  });
  btnAgendar.SetMenuOnClick(true);

  PoeColunas(
      kColunas, dgTitles | dgRowSelect | dgColumnResize | dgColumnMove | dgRowLines,
      {"FLG_TRIAGEM", "POSCONSULTA", "FLG_ESUS", "FLG_EXTENSAO", "FLG_OBSERVACAO", "FLG_CHAMOU_PAINEL", "FLG_HIPERDIA"});
  // From the opening of the sheet to the end of the triage, or to now.
  CalculaEspera("HR_CONCLUIU_TRIAGEM", true);
  // UniFormShow holds carregando_ true while it fills the controls, so a change of order during
  // that time does not read the list with half-set filters.
  cmbOrdem.OnChange = [this](TComponent&) {
    if (!carregando_) btnAtualizarClick();
  };
  edMedico.OnExit = [this](TComponent&) { edMedicoExit(); };
  btnBusca_Medico.OnClick = [this](TComponent&) {
    // A cancelled choice leaves the focus and the list as they were.
    if (!EscolheProfissional(edMedico)) return;
    cbTurno.SetFocus();
    btnAtualizarClick();
  };
  btnTriagem.OnClick = [this](TComponent&) { btnTriagemClick(); };
  btnExtensao.OnClick = [this](TComponent&) { btnExtensaoClick(); };
  btnNovaFA.OnClick = [this](TComponent&) {
    AbreTela({"", "frmFicha_Atendimento", 5}, "Ficha de Atendimento");
    btnAtualizarClick();
  };
  btnMonitorAssinaturas.OnClick = [this](TComponent&) {
    AbreTela({"", "frmMonitor_Assinaturas", 0}, "Monitor de Assinaturas");
    btnAtualizarClick();
  };
  btnHistoricoChamadas.OnClick = [this](TComponent&) {
    if (TemLinha("Selecione um paciente na sala de espera!")) AbreHistoricoChamadas();
  };
}

void TfrmAcolhimento::UniFormShow() {
  // Stays true until the filters are complete; the single reading of the list at the end then uses
  // the final values.
  carregando_ = true;
  ConfiguraFormulario(*this, "Ate_Acolhimento");
  LePreferenciasSala(kSecaoAcolhimento);
  itens_.Le(kPadraoItens);

  // The values come back by position, in the order the names are asked for: 0 frees the filled
  // print, 1 frees opening a concluded sheet. Reordering the names would swap the two permissions.
  const auto municipio = ParametrosMunicipio({"FLG_FAP_FORA_CONSULTORIO", "FLG_TRIAGEM_APOS_CONSULTA"});
  Permite_Imprimir = municipio[0] == "S";
  Permite_Abrir_Confirmada = municipio[1] == "S";
  CarregaComboTurno(cbTurno);

  // The certificate bar: a user with a certificate and a professional.
  MostraCertificado(ComProfissional());

  edMedico.SetText(Trim(uMM().Us_Usuario_medico));
  // With no professional to propose, the focus goes to the field that needs one; otherwise it
  // moves on to the shift.
  if (Trim(edMedico.Text()).empty()) edMedico.SetFocus();
  else cbTurno.SetFocus();
  mcData.SetText(FormatDateTime("dd/mm/yyyy", Date()));
  // Must come before PreparaPainel and any later user change, or the order combo would stay
  // without effect.
  carregando_ = false;
  btnAtualizarClick();
  PreparaPainel(btnPainel);
}

void TfrmAcolhimento::UniFormClose() {
  itens_.Grava(kSecaoAcolhimento, UsuarioAtualSessao());
  // cdsPos lives in the dmVel data module and not on this form, so it is closed here by hand.
  dmVel().cdsPos.Close();
  GravaPreferenciasSala(kSecaoAcolhimento, edConsultorio.Text());
}

TFiltroAcolhimento TfrmAcolhimento::Filtro() const {
  TFiltroAcolhimento f;
  PreencheFiltro(f);
  // With an empty shift combo there is no shift to choose, so the list must not be narrowed by
  // one.
  if (cbTurno.Items().empty()) f.Turno.clear();
  // The members are matched to the menu items by position: item 0 sets OcultarTriados, item 3 sets
  // OcultarObservados. The fifth item is left out because it does not filter the list.
  itens_.Copia(f, {&TFiltroAcolhimento::OcultarTriados, &TFiltroAcolhimento::OcultarAtendidos,
                   &TFiltroAcolhimento::OcultarExtendidos, &TFiltroAcolhimento::OcultarObservados});
  return f;
}

void TfrmAcolhimento::btnAtualizarClick() {
  // When DataValida() refuses the date, the list on screen is left untouched.
  if (DataValida()) ReabreLista();
}

void TfrmAcolhimento::Reabre() { btnAtualizarClick(); }

void TfrmAcolhimento::AbreLista() {
  // The counters from the fetched rows: triaged, waiting and both.
  int triados = 0, aguardando = 0;
  // Passing condicao_ by address hands out the condition of this very query, so this call has to
  // run before the type filter is loaded below.
  LeLista(ConsultaAcolhimento(Filtro(), &condicao_), "FLG_TRIAGEM", triados, aguardando);
  MostraContadores("Triados", triados, aguardando);
  // The order is recognised by its index in the combo, so the entries of kOrdensAcolhimento must
  // keep the positions that kOrdemTipoAtend and kOrdemTipoFicha stand for.
  const int ordem = cmbOrdem.ItemIndex();
  cmbFiltro.SetVisible(ordem == kOrdemTipoAtend || ordem == kOrdemTipoFicha);
  // The types of the list as it stands, of attendance or of sheet by the order.
  if (cmbFiltro.Visible()) {
    // Both texts end before any WHERE and bring in CADMEDICO as M without selecting from it; a
    // condition that names an alias fails if its join is removed. The INNER JOIN on the type table
    // leaves out sheets without a type, so the combo gets no blank entry from them.
    if (ordem == kOrdemTipoFicha)
      CarregaTipos(
          "SELECT DISTINCT F.CD_TIPOFICHA AS CODIGO, T.TIPOFICHA AS TEXTO FROM FICHAATENDIMENTO F INNER JOIN "
          "TIPOFICHA T ON T.CD_TIPOFICHA = F.CD_TIPOFICHA LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO ",
          "CODIGO", "TEXTO");
    else
      CarregaTipos(
          "SELECT DISTINCT F.CD_TIPO_ATEND AS CODIGO, TA.DE_TIPO_ATEND AS TEXTO FROM FICHAATENDIMENTO F INNER JOIN "
          "TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND LEFT JOIN TIPOFICHA T ON "
          "T.CD_TIPOFICHA = F.CD_TIPOFICHA LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO ",
          "CODIGO", "TEXTO");
  }
  MostraPosicao();
}

void TfrmAcolhimento::AplicaFiltroTipo() {
  // The column has to be the one AbreLista selected as CODIGO for the same order; otherwise a
  // sheet type code would be compared with attendance types.
  FiltraTipo(cmbOrdem.ItemIndex() == kOrdemTipoFicha ? "CD_TIPOFICHA" : "CD_TIPO_ATEND", 3);
}

bool TfrmAcolhimento::Concluida() const {
  // The cast is needed because this method is const and TextoCampo is given a non-const dataset.
  TClientDataSet& e = const_cast<TClientDataSet&>(cdsEspera);
  // Either flag is enough: the sheet was finished in the consulting room or its consultation was
  // recorded.
  return TextoCampo(e, "FLG_CONSULTORIO") == "S" || TextoCampo(e, "POSCONSULTA") == "S";
}

// A user linked to a professional (the code compares above "0" as text).
bool TfrmAcolhimento::ComProfissional() const { return Trim(uMM().Us_Usuario_medico) > "0"; }

void TfrmAcolhimento::edMedicoExit() {
  // The list is read again after the check whatever it finds, as its result is not used here.
  ConfereMedico("Médico não encontrado");
  btnAtualizarClick();
}

// The call to triage: the room field's text, or triage ("-1") when it is empty.
void TfrmAcolhimento::btnPainelClick() {
  if (!TemLinha("Selecione um paciente na sala de espera!")) return;
  const std::string sala = edConsultorio.Text();
  // The trim only decides whether the field is blank: "3" is sent as "3", while an empty field or
  // one with just spaces is sent as "-1". The list is refreshed only when the call went through.
  if (!ChamaFicha(false, NumeroConsultorio(sala), Trim(sala).empty() ? std::string("-1") : sala)) return;
  btnAtualizarClick();
}

void TfrmAcolhimento::btnTriagemClick() {
  if (!TemLinha("Selecione um paciente na sala de espera!")) return;
  // The three conditions must hold together to refuse the sheet. With FLG_TRIAGEM_APOS_CONSULTA at
  // 'S', a concluded sheet opens for everyone; without it, only users linked to a professional are
  // stopped.
  if (!Permite_Abrir_Confirmada && Concluida() && ComProfissional()) {
    Mensagem(kConcluida, 2);
    return;
  }
  const Variant nficha = cdsEspera.FieldByName("NFICHA").Value();
  // Item 4 is the summary entry mode, which opens frmTriagem and passes the number under two
  // names. The full embracement screen reads NFICHA alone.
  if (itens_[4]) {
    TPedidoTela p{"", "frmTriagem", 1};
    p.Com("NFICHA", nficha).Com("edNFicha", nficha);
    AbreTela(p, "Triagem");
  } else {
    TPedidoTela p{"", "frmConsulta_Triagem", 1};
    AbreTela(p.Com("NFICHA", nficha), "Acolhimento");
  }
  btnAtualizarClick();
}

void TfrmAcolhimento::btnFaltaClick() {
  if (!TemLinha()) return;
  // Stricter than btnTriagemClick: the municipality parameter does not lift the block on a
  // concluded sheet here.
  if (Concluida() && ComProfissional()) {
    Mensagem(kConcluida, 2);
    return;
  }
  if (AbreFalta()) btnAtualizarClick();
}

// Only a sheet the user's own professional concluded.
void TfrmAcolhimento::btnAssinarFichaClick() { AssinaFicha(true); }

void TfrmAcolhimento::btnExtensaoClick() {
  if (!TemLinha()) return;
  // An extension continues a recorded consultation, so POSCONSULTA must already be 'S'.
  if (TextoCampo(cdsEspera, "POSCONSULTA") != "S") {
    Mensagem("A consulta ainda não foi lançada!", 2);
    return;
  }
  TPedidoTela p{"", "frmExtensao", 1};
  AbreTela(p.Com("edNFicha", cdsEspera.FieldByName("NFICHA").Value()), "Extensão");
}

void TfrmAcolhimento::PsConsulta1Click() {
  if (!TemLinha()) return;
  // Tests FLG_CONSULTORIO alone and not Concluida(): a sheet with only POSCONSULTA at 'S' can be
  // opened again here, since this is the screen that deals with that step.
  if (!Permite_Abrir_Confirmada && TextoCampo(cdsEspera, "FLG_CONSULTORIO") == "S") {
    Mensagem("Essa ficha de atendimento foi Concluída via Consultório e não pode ser alterada!", 2);
    return;
  }
  CarregaFichaPos();
  TPedidoTela p{"", "frmPos_Consulta", 1};
  AbreTela(p.Com("edNFicha", cdsEspera.FieldByName("NFICHA").Value()), "Pós Consulta");
  btnAtualizarClick();
}

void TfrmAcolhimento::ESUS1Click() {
  if (!TemLinha()) return;
  if (TextoCampo(cdsEspera, "FLG_FICHA_ESUS") == "X") {
    Mensagem("O tipo dessa ficha não se aplica ao ESUS!", 2);
    return;
  }
  // The unit and the number are kept before CarregaFichaPos runs, and the query and the request
  // below use these copies.
  const Variant unidade = cdsEspera.FieldByName("CD_UNIDADE").Value();
  const Variant nficha = cdsEspera.FieldByName("NFICHA").Value();
  CarregaFichaPos();
  TPedidoTela p{"", "frmESUS_Atendimentos", 3};
  p.Com("edNFicha", nficha);
  // For a sheet not yet concluded, Libera_ESUS is not sent at all, which is different from sending
  // false.
  if (TextoCampo(cdsEspera, "POSCONSULTA") == "S") {
    // A concluded sheet without procedures frees the e-SUS entry.
    TClientDataSet& v = dm().cdsGet_Values;
    // cdsGet_Values is shared through dm(), so it may still hold another query; it is closed
    // before the text is changed and again once the answer is taken.
    v.Close();
    v.SetCommandText(TProcedficha.Get_SQL(2));
    v.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
    v.Params.ParamByName("NFICHA").SetValue(nficha);
    v.Open();
    // Read before the Close below: no procedure rows gives true, one or more gives false.
    p.Com("Libera_ESUS", Variant(v.IsEmpty()));
    v.Close();
  }
  AbreTela(p, "Atendimento e-SUS");
  btnAtualizarClick();
}

void TfrmAcolhimento::PrNatal1Click() {
  if (!TemLinha()) return;
  // Looks at the flag on the row in the list, so a correction made on the sheet counts here only
  // after the list is read again.
  if (TextoCampo(cdsEspera, "FLG_GESTANTE") != "S") {
    Mensagem(
        "O paciente deste atendimento não foi marcado como gestante na abertura! Caso realmente esteja gestante, "
        "favor conferir na ficha gerada.",
        1);
    return;
  }
  TPedidoTela p{"", "frmSisPreNatal", 20};
  AbreTela(p.Com("edFicha", cdsEspera.FieldByName("NFICHA").Value()), "SisPreNatal");
  btnAtualizarClick();
}

void TfrmAcolhimento::EvoluoClnica1Click() {
  if (!TemLinha()) return;
  // The same condition guards mnPrescreverClick: evolution and prescriptions are for patients
  // under observation.
  if (TextoCampo(cdsEspera, "FLG_OBSERVACAO") != "S") {
    Mensagem(kForaObservacao, 2);
    return;
  }
  TPedidoTela p{"", "frmEvolucao_Ficha", 0};
  AbreTela(p.Com("NFICHA", cdsEspera.FieldByName("NFICHA").Value()), "Evolução Clínica");
}

void TfrmAcolhimento::mnPrescreverClick() {
  if (!TemLinha()) return;
  if (TextoCampo(cdsEspera, "FLG_OBSERVACAO") != "S") {
    Mensagem(kForaObservacao, 2);
    return;
  }
  TPedidoTela p{"", "frmPrescricao", 0};
  AbreTela(p.Com("NFICHA", cdsEspera.FieldByName("NFICHA").Value()), "Prescrições");
}

void TfrmAcolhimento::Rectas1Click() {
  // A selected row is the only condition; the sheet's status does not matter for prescriptions to
  // take home or for the guide below.
  if (!TemLinha(kLocalizeUma)) return;
  TPedidoTela p{"", "frmReceita", 0};
  AbreTela(p.Com("NFICHA", cdsEspera.FieldByName("NFICHA").Value()), "Receitas");
}

void TfrmAcolhimento::GuiaSADT1Click() {
  if (!TemLinha(kLocalizeUma)) return;
  TPedidoTela p{"", "frmSolicitacoes", 4};
  // These four go under their column names; the number and the unit are then repeated under the
  // names of edit fields, so both sets must be kept in step.
  for (const char* c : {"NMATRICULA", "CD_MEDICO", "CD_UNIDADE", "NFICHA"}) p.Com(c, cdsEspera.FieldByName(c).Value());
  p.Com("edNFICHA", cdsEspera.FieldByName("NFICHA").Value())
      .Com("edCD_UNIDADE", cdsEspera.FieldByName("CD_UNIDADE").Value());
  AbreTela(p, "Guia/SADT");
}

void TfrmAcolhimento::mnpNormalClick() {
  if (TemLinha()) ImprimeFicha();
}

void TfrmAcolhimento::mnpPreenchidaClick() {
  if (!TemLinha()) return;
  // Printing is refused only when both fail: the sheet was not finished in the consulting room and
  // FLG_FAP_FORA_CONSULTORIO is not 'S'.
  if (TextoCampo(cdsEspera, "FLG_CONSULTORIO") != "S" && !Permite_Imprimir) {
    Mensagem("Essa ficha de atendimento só pode ser impressa pela tela de Consultório!", 2);
    return;
  }
  TPedidoTela p{"", "dmiFAPreenchida", 0};
  // The number travels as text here, unlike the other requests, which pass the field's value as it
  // is.
  p.Com("Ficha", Variant(cdsEspera.FieldByName("NFICHA").AsString())).Com("DiretoImpressora", Variant(true));
  AbreTela(p, "FA Preenchida");
}

// Goes through the button's handler, so opening a sheet this way meets the same checks and the
// same choice of screen.
void TfrmAcolhimento::AbreFicha() { btnTriagemClick(); }

}  // namespace vel
