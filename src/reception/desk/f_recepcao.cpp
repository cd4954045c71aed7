/*
 * Runs the reception desk: a waiting list of open sheets, a list of appointments, a patient panel
 * and the calls to the waiting-room panel. Both lists are loaded from the one filter built by
 * Filtro(), and the button handlers act on the current row of cdsEspera or cdsAgenda, usually by
 * opening another screen with a TPedidoTela and reloading afterwards. The flag carregando_ is
 * shared by the loaders and the events, and keeps events raised by a load from acting. UniFormShow
 * must run first, since it reads the preferences, municipal parameters and permissions the
 * handlers rely on.
 */
#include "reception/desk/f_recepcao.h"

#include <filesystem>
#include <fstream>

#include "data/u_estados_tela.h"
#include "data/u_funcoes_data.h"
#include "data/u_gera_id.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_sessao_dados.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/f_pesq_profissional.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_escolhe_codigo.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "data/u_grava_dados.h"
#include "data/u_executa_sql.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_dadosmunicipios.h"
#include "model/u_classe_fichaacomp.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fotos.h"
#include "model/u_classe_procedsadt.h"
#include "model/u_classe_sadt.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reception/desk/u_painel_chamada.h"
#include "reception/desk/u_senha_painel.h"
#include "reception/sheets/u_efeito_gravacao.h"

namespace vel {

TfrmRecepcao& frmRecepcao() { return SessionInstance<TfrmRecepcao>(); }

namespace {

constexpr const char* kSecao = "RECEPCAO";
constexpr const char* kImgSim = "imgs/fichas/checked.svg";
constexpr const char* kImgNao = "imgs/fichas/unchecked.svg";
constexpr const char* kSemLinha = "Selecione um paciente na sala de espera!";
// A TColor keeps blue in the high byte: 232 * 65536 + 228 * 256 + 224 = 15262944.
constexpr TColor kLinhaServico = 15262944;  // procedure rows (224, 228, 232)

// These captions, the preference names below and the member pointers in Filtro() are matched by
// position. A new option must be added at the same place in all three.
const char* const kOcultar[] = {"Ocultar Triados", "Ocultar Atendidos", "Ocultar Chamados", "Ocultar ESUS Lançado"};
const char* const kPrefOcultar[] = {"OcultarTriados", "OcultarAtendidos", "OcultarChamados", "OcultarESUS"};

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRecepcao", .Bounds = {0, 0, 1100, 640}, .Caption = ".: Recepção"},
    {.Name = "pnFiltro", .Align = alTop, .Height = 62},
    {.Name = "mcData", .Parent = "pnFiltro", .Bounds = {8, 2, 110, 56}},
    {.Name = "cbTurno", .Parent = "pnFiltro", .Bounds = {124, 2, 130, 56}},
    {.Name = "edMedico", .Parent = "pnFiltro", .Bounds = {260, 2, 100, 56}},
    {.Name = "btnBusca_Medico", .Parent = "pnFiltro", .Bounds = {362, 28, 26, 26}, .Caption = "...", .Tag = 88},
    {.Name = "btnAtualizar", .Parent = "pnFiltro", .Bounds = {400, 26, 100, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnSair", .Parent = "pnFiltro", .Bounds = {506, 26, 100, 28}},
};

// The desk's own labels of the patient panel, then the tabs.
constexpr TLayoutRow kLayoutAbas[] = {
    {.Name = "lblMunicipio", .Parent = "pnPaciente", .Bounds = {104, 72, 170, 18}},
    {.Name = "lblPai", .Parent = "pnPaciente", .Bounds = {280, 72, 420, 18}},
    {.Name = "lblCPF", .Parent = "pnPaciente", .Bounds = {104, 92, 170, 18}},
    {.Name = "lblArea", .Parent = "pnPaciente", .Bounds = {280, 92, 420, 18}},
    {.Name = "pgcRecepcao", .Align = alClient},
    {.Name = "tsAtendimento", .Parent = "pgcRecepcao", .Caption = "   Atendimento   "},
    {.Name = "tsAgendamento", .Parent = "pgcRecepcao", .Caption = "   Agendamento   "},
    {.Name = "pnEspera", .Parent = "tsAtendimento", .Align = alTop, .Height = 36, .Color = 0x00808000},
    {.Name = "lblEspera",
     .Parent = "pnEspera",
     .Bounds = {8, 8, 140, 20},
     .Caption = ".: Sala de Espera",
     .FontBold = true,
     .FontColor = clWhite},
    {.Name = "lblPosEspera", .Parent = "pnEspera", .Bounds = {150, 8, 90, 20}, .Caption = "0/0 ", .FontColor = clWhite},
    {.Name = "cmbOrdem", .Parent = "pnEspera", .Bounds = {250, 2, 260, 32}},
    {.Name = "btnFiltro", .Parent = "pnEspera", .Bounds = {516, 3, 110, 28}, .Tag = 55},
    {.Name = "pnContadores", .Parent = "tsAtendimento", .Align = alRight, .Width = 150},
    {.Name = "lblPacientes",
     .Parent = "pnContadores",
     .Bounds = {8, 10, 140, 20},
     .Caption = "Pacientes: 0",
     .FontBold = true},
    {.Name = "lblAtendidos", .Parent = "pnContadores", .Bounds = {8, 34, 140, 20}, .Caption = "Atendidos: 0"},
    {.Name = "lblAguardando", .Parent = "pnContadores", .Bounds = {8, 58, 140, 20}, .Caption = "Aguardando: 0"},
    {.Name = "UniImage1",
     .Parent = "pnContadores",
     .Bounds = {20, 90, 100, 100},
     .Hint = "Duplo clique: atendimentos por situação"},
    {.Name = "pnBotoes", .Parent = "tsAtendimento", .Align = alBottom, .Height = 42},
    {.Name = "btnNovaFA", .Parent = "pnBotoes", .Bounds = {5, 7, 90, 28}},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {100, 7, 110, 28}},
    {.Name = "btnAgendar", .Parent = "pnBotoes", .Bounds = {215, 7, 100, 28}},
    {.Name = "btnPainel", .Parent = "pnBotoes", .Bounds = {320, 7, 90, 28}},
    {.Name = "btnAvisar", .Parent = "pnBotoes", .Bounds = {415, 7, 90, 28}},
    {.Name = "btnFalta", .Parent = "pnBotoes", .Bounds = {510, 7, 90, 28}},
    {.Name = "btnTriagem", .Parent = "pnBotoes", .Bounds = {605, 7, 90, 28}},
    {.Name = "btnPos", .Parent = "pnBotoes", .Bounds = {700, 7, 110, 28}},
    {.Name = "btnAcompanhantes", .Parent = "pnBotoes", .Bounds = {815, 7, 120, 28}},
    {.Name = "pnPainel", .Parent = "tsAtendimento", .Align = alBottom, .Height = 62},
    {.Name = "edConsultorio",
     .Parent = "pnPainel",
     .Bounds = {8, 2, 180, 56},
     .Hint = "Em branco, chama para Consultório não informado\rPreenchido, chama para Consultório [conteúdo]\r"
             "Iniciado por *, chama o próprio texto\rTags: [TIPO_FICHA], [TIPO_ATENDIMENTO], [PROFISSIONAL]"},
    {.Name = "edGuiche",
     .Parent = "pnPainel",
     .Bounds = {194, 2, 120, 56},
     .Hint = "Em branco, chama para Guichê não informado\rPreenchido, chama para Guichê [conteúdo]"},
    {.Name = "lblUltimo", .Parent = "pnPainel", .Bounds = {322, 30, 500, 20}, .Caption = "...", .FontBold = true},
    {.Name = "btnHistoricoChamadas", .Parent = "pnPainel", .Bounds = {830, 26, 100, 28}},
    {.Name = "dbgEspera", .Parent = "tsAtendimento", .Align = alClient},
    {.Name = "pnAgenda", .Parent = "tsAgendamento", .Align = alTop, .Height = 36, .Color = 0x00808000},
    {.Name = "lblAgendados",
     .Parent = "pnAgenda",
     .Bounds = {8, 8, 190, 20},
     .Caption = ".: Pacientes Agendados",
     .FontBold = true,
     .FontColor = clWhite},
    {.Name = "lblPosAgenda", .Parent = "pnAgenda", .Bounds = {200, 8, 70, 20}, .Caption = "0/0 ", .FontColor = clWhite},
    {.Name = "lblMostrar", .Parent = "pnAgenda", .Bounds = {280, 8, 60, 20}, .Caption = "Mostrar:", .FontColor = clWhite},
    {.Name = "cbAgenda", .Parent = "pnAgenda", .Bounds = {342, 2, 260, 32}},
    {.Name = "pnBotoesAgenda", .Parent = "tsAgendamento", .Align = alBottom, .Height = 42},
    {.Name = "btnCompareceu", .Parent = "pnBotoesAgenda", .Bounds = {5, 7, 110, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnFaltou", .Parent = "pnBotoesAgenda", .Bounds = {120, 7, 110, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "dbgAgendados", .Parent = "tsAgendamento", .Align = alClient},
};

constexpr TColumnRow kColunasEspera[] = {
    {.Field = "FLG_TRIAGEM", .Title = "Triag.", .Width = 50},
    {.Field = "POSCONSULTA", .Title = "Atend.", .Width = 50},
    {.Field = "FLG_OBSERVACAO", .Title = "Obser.", .Width = 50},
    {.Field = "NFICHA", .Title = "Ficha", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "HORA", .Title = "Abertura", .Width = 80},
    {.Field = "NOME", .Title = "Paciente", .Width = 300},
    {.Field = "IDADE", .Title = "Idade", .Width = 50, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 220},
    {.Field = "FLG_CHAMOU_PAINEL", .Title = "Chamou", .Width = 60},
    {.Field = "USUARIO", .Title = "Usuário ", .Width = 120},
};

constexpr TColumnRow kColunasAgenda[] = {
    {.Field = "FLG_REALIZOU", .Title = "FA", .Width = 40},
    {.Field = "HORA", .Title = "Horário", .Width = 80},
    {.Field = "DE_TIPO_VAGA", .Title = "Vaga", .Width = 120},
    {.Field = "NMATRICULA",
     .Title = "Matrícula",
     .Width = 80,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 280},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 220},
    {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 200},
};

// A dataset of the session's data modules, opened by its query with values bound.
void AbreDados(TClientDataSet& cds, const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> ps) {
  // The dataset is closed before its SQL changes, and the values are bound by name after the new
  // SQL is set and before opening. An empty list suits a query without parameters.
  cds.Close();
  cds.SetCommandText(sql);
  for (auto& [n, v] : ps) cds.Params.ParamByName(n).SetValue(v);
  cds.Open();
}

// Runs one statement with parameters on the session's connection.
int Executa(TSQLConnection& c, const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> ps) {
  // A fresh TParams is empty, so each parameter is created here, whereas AbreDados finds those of
  // the dataset by name.
  TParams p;
  for (auto& [n, v] : ps) p.CreateParam(n).SetValue(v);
  return c.Execute(sql, p);
}

}  // namespace

TfrmRecepcao::TfrmRecepcao(TComponent* owner)
    : TfrmSala_Espera(owner, "frmRecepcao", "ajRecepcao"), oculta_(btnFiltro, kOcultar, kPrefOcultar) {
  // The layout comes in two passes around PoePaciente(): kLayoutAbas holds labels whose parent is
  // pnPaciente, and the tabs fill what is left once the filter and the patient panel have their
  // place.
  ApplyLayout(*this, kLayout);
  PoePaciente();
  // The name opens the patient's register.
  dbtNOME.SetHint("Clique para abrir o cadastro do paciente");
  dbtNOME.SetFontColor(clBlue);
  ApplyLayout(*this, kLayoutAbas);
  PreparaSala();
  dsAgenda.SetDataSet(&cdsAgenda);
  // Without this, typing in a bound control could put the appointment list into edit state; the
  // list is changed only by SQL and reloaded.
  dsAgenda.AutoEdit = false;
  edMedico.SetFieldLabel("Profissional");
  edConsultorio.SetFieldLabel("Consultório");
  edGuiche.SetFieldLabel("Guichê");
  PoeOrdens(kOrdensEspera);
  for (const char* a : {"Consultas e Procedimentos", "Somente Consultas", "Somente Procedimentos"}) cbAgenda.AddItem(a);
  cbAgenda.SetStyle(csDropDownList);
  // Starts on "Somente Consultas"; UniFormShow replaces it when a valid preference is stored. The
  // items must be added before an index can be chosen.
  cbAgenda.SetItemIndex(1);
  UniImage1.SetUrl("imgs/recepcao/situacao.svg");
  UniImage1.SetStretch(true);
  // A change to any hide option reloads both lists, because the options are part of the filter.
  oculta_.Liga([this](int) { btnAtualizarClick(); });
  btnPainel.AddItem("Chamar Paciente para Triagem", [this](TComponent&) { UniMenuItem1Click(); });
  btnPainel.AddItem("Chamar Paciente para Consulta", [this](TComponent&) { UniMenuItem2Click(); });
  btnPainel.AddItem("Chamar Senha para Guichê", [this](TComponent&) { ChamarSenhaparaGuich1Click(); });
  btnPainel.AddItem("Definir Última/Próxima Senha", [this](TComponent&) { mnpUltimaClick(); });
  btnPainel.SetMenuOnClick(true);
  btnImprimir.AddItem("Normal", [this](TComponent&) { mnpNormalClick(); });
  btnImprimir.AddItem("FA Preenchida", [this](TComponent&) { mnpPreenchidaClick(); });
  btnImprimir.SetMenuOnClick(true);
  btnAgendar.AddItem("Consulta", [this](TComponent&) { Consulta1Click(); });
  btnAgendar.AddItem("Procedimento", [this](TComponent&) { Procedimento1Click(); });
  btnAgendar.SetMenuOnClick(true);

  PoeColunas(kColunasEspera, dgTitles | dgRowSelect | dgColumnResize | dgRowLines,
             {"FLG_TRIAGEM", "POSCONSULTA", "FLG_OBSERVACAO", "FLG_CHAMOU_PAINEL"});
  dbgAgendados.SetDataSource(&dsAgenda);
  dbgAgendados.SetReadOnly(true);
  dbgAgendados.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgAgendados, kColunasAgenda);
  // FLG_REALIZOU has three states: "S" shows the checked image, "N" the unchecked one, and
  // anything else an empty cell, for an appointment not yet settled. The text is cleared first so
  // that the letter does not show beside the image.
  dbgAgendados.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    a.Color = TextoCampo(cdsAgenda, "TIPO") == "P" ? kLinhaServico : clWhite;
    a.FontColor = clBlack;
    if (col.FieldName == "FLG_REALIZOU") {
      const std::string v = TextoCampo(cdsAgenda, "FLG_REALIZOU");
      a.Text = std::string();
      if (v == "S") a.ImageUrl = kImgSim;
      else if (v == "N") a.ImageUrl = kImgNao;
    }
  };
  // Copying and counting rows moves through the dataset and would fire this for each row. While
  // carregando_ is set the label is left alone, and the loader writes it once at the end.
  cdsEspera.AfterScroll = [this](TDataSet&) {
    if (!carregando_) MostraPosicaoSala(cdsEspera, lblPosEspera);
  };
  cdsAgenda.AfterScroll = [this](TDataSet&) {
    if (!carregando_) MostraPosicaoSala(cdsAgenda, lblPosAgenda);
  };

  // Setting a combo from code can raise OnChange too. The guard keeps UniFormShow from reloading
  // the lists for each value it restores.
  auto refaz = [this](TComponent&) {
    if (!carregando_) btnAtualizarClick();
  };
  cmbOrdem.OnChange = refaz;
  cbAgenda.OnChange = refaz;
  edMedico.OnExit = [this](TComponent&) { edMedicoExit(); };
  btnBusca_Medico.OnClick = [this](TComponent&) {
    // Leaving the search without a choice keeps the filter, so there is nothing to reload.
    if (!EscolheProfissional(edMedico)) return;
    btnAtualizarClick();
  };
  btnNovaFA.OnClick = [this](TComponent&) { btnNovaFAClick(); };
  btnTriagem.OnClick = [this](TComponent&) { btnTriagemClick(); };
  btnPos.OnClick = [this](TComponent&) { btnPosClick(); };
  btnAvisar.OnClick = [this](TComponent&) { btnAvisarClick(); };
  btnHistoricoChamadas.OnClick = [this](TComponent&) { btnHistoricoChamadasClick(); };
  btnCompareceu.OnClick = [this](TComponent&) { btnCompareceuClick(); };
  btnFaltou.OnClick = [this](TComponent&) { btnFaltouClick(); };
  UniImage1.OnDblClick = [this](TComponent&) { UniImage1DblClick(); };
  btnAcompanhantes.OnClick = [this](TComponent&) { Acompanhantes1Click(); };
  dbgAgendados.OnDblClick = [this](TComponent&) { dbgAgendadosDblClick(); };
  dbtNOME.OnClick = [this](TComponent&) { dbtNOMEClick(); };
  btnOcultar.OnClick = [this](TComponent&) { btnOcultarClick(); };
}

void TfrmRecepcao::UniFormShow() {
  Tdm& d = dm();
  // Held until all the fields are filled, so that the lists are loaded once, by the call at the
  // end, with the complete filter.
  carregando_ = true;
  ConfiguraFormulario(*this, "Ate_Recepcao");
  LePreferenciasSala(kSecao);
  int64_t n = 0;
  // Only 0, 1 and 2 are valid, one for each entry of cbAgenda. A stored "7" or "abc" leaves the
  // combo as it is.
  if (TryStrToInt64(d.GetPreferencia("AGENDA", "1"), n) && n >= 0 && n < 3) cbAgenda.SetItemIndex(static_cast<int>(n));
  oculta_.Le();

  // The values come back in the order of the names, so index 0 belongs to FLG_FAP_FORA_CONSULTORIO
  // and index 3 to FLG_PAINEL_CONFIRMACAO. The third is kept as text because btnCompareceuClick
  // tells "G", "F" and other values apart.
  const auto municipio = ParametrosMunicipio(
      {"FLG_FAP_FORA_CONSULTORIO", "FLG_TRIAGEM_APOS_CONSULTA", "FLG_CONF_PRESENCA_EXAME", "FLG_PAINEL_CONFIRMACAO"});
  Permite_Imprimir = municipio[0] == "S";
  Permite_Abrir_Confirmada = municipio[1] == "S";
  Apos_Confirmar_Exame = municipio[2];
  Exige_Confirmacao = municipio[3] == "S";

  // Without a user number there is nothing to look up, and the buttons keep the visibility they
  // had.
  if (const int u = UsuarioAtualSessao(); u > 0) {
    btnNovaFA.SetVisible(d.VerificaPermissaoBotao("Ate_Ficha_Atendimento", u, "INC"));
    btnFalta.SetVisible(d.VerificaPermissaoBotao("Ate_Faltas", u, "INC"));
    btnTriagem.SetVisible(d.VerificaPermissaoBotao("Ate_Triagem", u, "INC"));
    btnPos.SetVisible(d.VerificaPermissaoBotao("Ate_Pos_Consulta", u, "INC"));
    // A blocked user has no filled print here.
    auto& itens = btnImprimir.Items();
    // The form is reused within the session and may be shown again. The size test makes the
    // removal happen once: after pop_back one item is left, and a second showing must not take
    // "Normal" away too. It relies on "FA Preenchida" being the last item.
    if (itens.size() == 2 && d.VerificaPermissaoBotao("Vel_Bloquear_FAP_Recepcao", u, "BLQ")) {
      itens.pop_back();
      btnImprimir.Changed();
    }
  }
  CarregaComboTurno(cbTurno);
  pgcRecepcao.SetActivePage(&tsAtendimento);
  // A user who is a professional sees only their own code: the field is read-only and its search
  // button disabled. For other users the text is empty and both stay open.
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  edMedico.SetText(medico);
  edMedico.SetReadOnly(!medico.empty());
  btnBusca_Medico.SetEnabled(medico.empty());
  PreparaPainel(btnPainel);
  mcData.SetText(FormatDateTime("dd/mm/yyyy", Date()));
  carregando_ = false;
  btnAtualizarClick();
}

void TfrmRecepcao::UniFormClose() {
  Tdm& d = dm();
  const int u = UsuarioAtualSessao();
  // ItemIndex is -1 when nothing is selected; max stores 0 then, which UniFormShow accepts.
  d.SetPreferencia("AGENDA", std::to_string(std::max(cbAgenda.ItemIndex(), 0)), kSecao, u);
  oculta_.Grava(kSecao, u);
  GravaPreferenciasSala(kSecao, Trim(edConsultorio.Text()));
}

TFiltroRecepcao TfrmRecepcao::Filtro() const {
  TFiltroRecepcao f;
  PreencheFiltro(f);
  // The pointers follow the order of kOcultar: the first option fills OcultarTriados, the last
  // OcultarESUS.
  oculta_.Copia(f, {&TFiltroRecepcao::OcultarTriados, &TFiltroRecepcao::OcultarAtendidos, &TFiltroRecepcao::OcultarChamados,
                    &TFiltroRecepcao::OcultarESUS});
  f.Agenda = std::max(cbAgenda.ItemIndex(), 0);
  // Once a patient has been loaded, the filter carries that patient until another is chosen. This
  // is how a double click on a row narrows the appointments.
  if (TemRegistros(cdsPaciente)) f.Paciente = cdsPaciente.FieldByName("NMATRICULA").Value();
  return f;
}

void TfrmRecepcao::btnAtualizarClick() {
  // With an invalid date neither list is touched, and the rows already shown stay.
  if (!DataValida()) return;
  AbreEspera();
  AbreAgenda();
}

void TfrmRecepcao::AbreEspera() {
  // The position is taken before the rows are replaced and put back after the count, so a reload
  // does not throw the user back to the first row.
  const int posicao = GuardaPosicao(cdsEspera);
  carregando_ = true;
  try {
    CopiaListaSala(ConsultaEspera(Filtro()), cdsEspera);
  } catch (...) {
    // The flag must be dropped before the error goes on; left set, it would keep the combos and
    // position labels from responding afterwards.
    carregando_ = false;
    throw;
  }
  // Counted while carregando_ is still set, and before the position is restored, because the count
  // reads through the same dataset.
  const TContadoresEspera n = ContaEspera(cdsEspera);
  RestauraPosicao(cdsEspera, posicao);
  carregando_ = false;
  lblPacientes.SetCaption("Pacientes: " + std::to_string(n.Pacientes));
  lblAtendidos.SetCaption("Atendidos: " + std::to_string(n.Atendidos));
  lblAguardando.SetCaption("Aguardando: " + std::to_string(n.Aguardando));
  MostraPosicaoSala(cdsEspera, lblPosEspera);
}

void TfrmRecepcao::AbreAgenda() {
  // Unlike AbreEspera, no position is saved here, as the filter may have moved to another
  // patient's appointments.
  carregando_ = true;
  try {
    CopiaListaSala(ConsultaAgenda(Filtro()), cdsAgenda);
  } catch (...) {
    carregando_ = false;
    throw;
  }
  carregando_ = false;
  MostraPosicaoSala(cdsAgenda, lblPosAgenda);
}

// A professional's user alters a concluded sheet only where the municipality lets
// triage follow the consultation.
bool TfrmRecepcao::PodeAlterar() {
  if (!TemLinhaEspera()) return false;
  // Us_Usuario_medico is compared as text: "" and "0" are not greater than "0", while "12" is. So
  // the block falls on users linked to a professional, and other users pass even on a concluded
  // sheet.
  if (!Permite_Abrir_Confirmada &&
      (TextoCampo(cdsEspera, "FLG_CONSULTORIO") == "S" || TextoCampo(cdsEspera, "POSCONSULTA") == "S") &&
      Trim(uMM().Us_Usuario_medico) > "0") {
    Mensagem("Essa ficha de atendimento já foi Concluída e não pode ser mais alterada!", 2);
    return false;
  }
  return true;
}

bool TfrmRecepcao::TemLinhaEspera() {
  // The tab counts too: on the appointments tab the answer is false even if the waiting list has
  // rows, so that no action falls on a row the user cannot see. The message is given here, and
  // callers just return.
  if (pgcRecepcao.ActivePage() == &tsAtendimento && TemRegistros(cdsEspera)) return true;
  Mensagem(kSemLinha, 2);
  return false;
}

void TfrmRecepcao::edMedicoExit() {
  // A professional's own code cannot change, so leaving the field needs no check and no reload.
  if (edMedico.ReadOnly()) return;
  ConfereMedico("Profissional não encontrado");
  btnAtualizarClick();
}

void TfrmRecepcao::btnNovaFAClick() {
  AbreTela({"", "frmFicha_Atendimento", 1}, "Ficha de Atendimento");
  AbreAtiva();
}

void TfrmRecepcao::btnFaltaClick() {
  // Reloads only when AbreFalta reports true; a cancelled dialog leaves the list as it is.
  if (TemLinhaEspera() && AbreFalta()) AbreEspera();
}

void TfrmRecepcao::btnTriagemClick() {
  if (!PodeAlterar()) return;
  TPedidoTela p{"", "frmTriagem", 1};
  // The sheet number goes under two names, NFICHA and edNFicha; btnPosClick sends only the second.
  p.Com("NFICHA", cdsEspera.FieldByName("NFICHA").Value());
  AbreTela(p.Com("edNFicha", cdsEspera.FieldByName("NFICHA").Value()), "Triagem");
  AbreEspera();
}

void TfrmRecepcao::btnPosClick() {
  if (!PodeAlterar()) return;
  TPedidoTela p{"", "frmPos_Consulta", 1};
  AbreTela(p.Com("edNFicha", cdsEspera.FieldByName("NFICHA").Value()), "Pós Consulta");
  AbreEspera();
}

void TfrmRecepcao::btnCompareceuClick() {
  // The path depends on TIPO and on Apos_Confirmar_Exame. A consultation opens a new sheet; a
  // procedure opens a sheet with "G", builds a request with "F", and with any other value is
  // marked at once. With an empty list only the reload runs.
  if (TemRegistros(cdsAgenda)) {
    const std::string tipo = TextoCampo(cdsAgenda, "TIPO");
    if (tipo == "C") {
      // The new sheet takes the appointment; saving it marks the appointment realised.
      TPedidoTela p{"", "frmFicha_Atendimento", 2};
      // FindField gives null for a column the query did not return, so such a field is left out of
      // the request instead of failing.
      for (const char* c : {"NMATRICULA", "CD_TIPOFICHA", "PACIENTE", "CD_MEDICO", "MEDICO", "CD_ESPEC", "CD_TIPO_ATEND",
                            "CD_TIPO_ATEND_ESP", "CD_AGENDA", "FLG_GESTANTE", "CD_CONVENIO"})
        if (TField* f = cdsAgenda.FindField(c)) p.Com(c, f->Value());
      AbreTela(p, "Ficha de Atendimento");
    } else if (tipo == "P" && Apos_Confirmar_Exame == "G") {
      // The service goes into the new sheet (AGENDAEX): the sheet's save marks it
      // realised and links it, in the same transaction.
      TPedidoTela p{"", "frmFicha_Atendimento", 5};
      for (const char* c : {"NMATRICULA", "CD_MEDICO", "CD_AGENDA", "CD_SERVICO", "CD_PROCED"})
        if (TField* f = cdsAgenda.FindField(c)) p.Com(c, f->Value());
      AbreTela(p, "Ficha de Atendimento");
    } else if (tipo == "P" && Apos_Confirmar_Exame == "F") {
      // False also comes back when the save fails. In either case the method ends without the
      // reload.
      if (!PresencaRequisicao()) return;
    } else if (tipo == "P") {
      TSQLConnection& c = SessaoDados().ConexaoBanco();
      Executa(c, "UPDATE AGENDASERV SET FLG_REALIZOU = 'S' WHERE CD_AGENDA = :CD_AGENDA",
              {{"CD_AGENDA", cdsAgenda.FieldByName("CD_AGENDA").Value()}});
    }
  }
  btnAtualizarClick();
}

// Presence at an exam or procedure that bills through a request: the request of
// the appointment (a new one, or the existing one with its procedures replaced)
// gets the appointment's procedure once, and the appointment is marked realised
// in the same save. False when the user was sent to enter it by hand.
bool TfrmRecepcao::PresencaRequisicao() {
  const Variant agenda = cdsAgenda.FieldByName("CD_AGENDA").Value();
  // The code is captured by value, because the lambda may run later, inside the save, and must not
  // depend on the row cdsAgenda is on by then.
  auto marca = [agenda]() {
    TParams p;
    p.CreateParam("CD_AGENDA").SetValue(agenda);
    ExecutaSQLComErro("UPDATE AGENDASERV SET FLG_REALIZOU = 'S' WHERE CD_AGENDA = :CD_AGENDA", p);
  };
  // An appointment already billed, or without a procedure, needs no request, so only the mark is
  // written. True lets the caller reload the list.
  if (TextoCampo(cdsAgenda, "FLG_FATUROU") == "S" || TextoCampo(cdsAgenda, "CD_PROCED").empty()) {
    marca();
    return true;
  }
  TdmVel& v = dmVel();
  TClientDataSet& r = v.cdsSADT;
  TClientDataSet& pr = v.cdsProSADT;
  struct Fecha {
    TClientDataSet &a, &b;
    // Runs on every way out, including errors. Pending edits are cancelled before closing, and the
    // procedures close before their request. The object is declared before efeito, so efeito is
    // destroyed first, while both datasets are still open.
    ~Fecha() {
      if (a.Active() && (a.State() == dsEdit || a.State() == dsInsert)) a.Cancel();
      if (b.Active() && (b.State() == dsEdit || b.State() == dsInsert)) b.Cancel();
      b.Close();
      a.Close();
    }
  } fecha{r, pr};
  bool postou = false;
  try {
    AbreDados(r, TSadt.Get_SQL(13), {{"CD_AGENDA", agenda}});
    if (!r.IsEmpty()) {
      r.Edit();
      AbreDados(pr, TProcedsadt.Get_SQL(2),
                {{"CD_UNIDADE", r.FieldByName("CD_UNIDADE").Value()}, {"NFICHA", r.FieldByName("NFICHA").Value()}});
      while (!pr.IsEmpty()) pr.Delete();
    } else {
      r.Append();
      r.FieldByName("CD_UNIDADE").SetAsInteger(UnidadeAtualSessao());
      // The procedure row copies this number and the unit further down, so both rows carry the
      // same key when they go to the save.
      r.FieldByName("NFICHA").SetAsInteger(0);
      r.FieldByName("DATA").SetValue(cdsAgenda.FieldByName("DATA").Value());
      r.FieldByName("NMATRICULA").SetValue(cdsAgenda.FieldByName("NMATRICULA").Value());
      r.FieldByName("CD_MEDICO").SetValue(cdsAgenda.FieldByName("CD_MEDICO").Value());
      r.FieldByName("CD_AGENDASERV").SetValue(agenda);
      r.FieldByName("CD_CARATER_ATEND").SetAsString("01");
      // Opened only to give the append below a dataset to write into; the query takes no values.
      AbreDados(pr, TProcedsadt.Get_SQL(1), {});
    }
    // Shared by both branches, and it relies on them having filled CD_UNIDADE and NFICHA in r,
    // which tie the procedure to its request.
    pr.Append();
    pr.FieldByName("CODIGO").SetAsInteger(0);
    pr.FieldByName("CD_UNIDADE").SetValue(r.FieldByName("CD_UNIDADE").Value());
    pr.FieldByName("NFICHA").SetValue(r.FieldByName("NFICHA").Value());
    pr.FieldByName("CD_PROCED").SetAsString(TextoCampo(cdsAgenda, "CD_PROCED"));
    pr.FieldByName("QTD").SetAsInteger(1);
    // Posting settles the rows in the client datasets only; the database is written by GravaDados
    // at the end. Until then, dropping out leaves the stored request unchanged.
    r.Post();
    pr.Post();
    postou = true;
  } catch (const std::exception&) {
    // Any error while opening or filling the rows leads to manual entry instead of an error
    // message; the destructor of fecha discards what was half filled.
    postou = false;
  }
  if (!postou) {
    // Entered by hand on the other-attendances screen.
    AbreTela({"", "frmOutros_Atendimentos", 1}, "Outros Atendimentos");
    pgcRecepcao.SetActivePage(&tsAgendamento);
    return false;
  }
  // The request, its procedure and the appointment's mark commit together.
  bool marcou = false;
  // Must stay alive until GravaDados returns. Replaced procedures also reach it as deletions and
  // are passed over; the one appended row is the insert that triggers the mark, and marcou keeps
  // it from running twice.
  TEfeitoNaGravacao efeito(v.dspProSADT, [&](TClientDataSet&, TUpdateKind kind) {
    if (kind != ukInsert || marcou) return;
    marca();
    marcou = true;
  });
  return GravaDados({&r, &pr}) == 0;
}

void TfrmRecepcao::btnFaltouClick() {
  if (!TemRegistros(cdsAgenda)) return;
  // The two kinds of appointment live in different tables, so the kind picks the statement: "C"
  // goes to AGENDA and the rest to AGENDASERV. The same CD_AGENDA sent to the wrong table could
  // mark someone else's appointment.
  const bool consulta = TextoCampo(cdsAgenda, "TIPO") == "C";
  Executa(SessaoDados().ConexaoBanco(),
          consulta ? "UPDATE AGENDA SET FLG_REALIZOU = 'N' WHERE CD_AGENDA = :CD_AGENDA"
                   : "UPDATE AGENDASERV SET FLG_REALIZOU = 'N' WHERE CD_AGENDA = :CD_AGENDA",
          {{"CD_AGENDA", cdsAgenda.FieldByName("CD_AGENDA").Value()}});
  btnAtualizarClick();
}

void TfrmRecepcao::UniImage1DblClick() { AbreTela({"", "frmResumo_FA", 0}, "Atendimentos por Situação"); }

void TfrmRecepcao::btnHistoricoChamadasClick() {
  if (TemLinhaEspera()) AbreHistoricoChamadas();
}

void TfrmRecepcao::AbreAtiva() {
  // Reloads just the tab in view; the other list keeps its rows until its own next load.
  if (pgcRecepcao.ActivePage() == &tsAgendamento) AbreAgenda();
  else AbreEspera();
}

// ---- prints, bookings, companions

void TfrmRecepcao::mnpNormalClick() {
  // Looks at the list alone and not at the tab, unlike TemLinhaEspera, so the print also works
  // from the appointments tab.
  if (!TemRegistros(cdsEspera)) {
    Mensagem("Primeiro localize a ficha de atendimento!", 2);
    return;
  }
  ImprimeFicha();
}

void TfrmRecepcao::mnpPreenchidaClick() {
  if (!TemRegistros(cdsEspera)) {
    Mensagem("Primeiro localize a ficha de atendimento!", 2);
    return;
  }
  // A sheet flagged by the consulting room prints here only when FLG_FAP_FORA_CONSULTORIO is "S"
  // for the municipality; other sheets print either way.
  if (TextoCampo(cdsEspera, "FLG_CONSULTORIO") == "S" && !Permite_Imprimir) {
    Mensagem("Essa ficha de atendimento só pode ser impressa pela tela de Consultório!", 2);
    return;
  }
  // Kept in scope to the end of the method, so it covers the whole AbreTela call, even when that
  // fails.
  TMascaraSessao mascara;
  TPedidoTela p{"", "dmiFAPreenchida", 0};
  p.Com("Ficha", Variant(cdsEspera.FieldByName("NFICHA").AsString())).Com("DiretoImpressora", Variant(true));
  AbreTela(p, "FA Preenchida");
}

void TfrmRecepcao::Consulta1Click() {
  AbreTela({"", "frmAgenda_Consultas", 0}, "Agenda de Consultas");
  AbreAtiva();
}

void TfrmRecepcao::Procedimento1Click() {
  AbreTela({"", "frmAgenda_Exames", 0}, "Agenda de Exames/Procedimentos");
  AbreAtiva();
}

// The dialog loads the sheet and its companions and saves them itself (Tag 1),
// staying open when the save fails.
void TfrmRecepcao::Acompanhantes1Click() {
  if (!TemLinhaEspera()) return;
  TdmVel& v = dmVel();
  struct Fecha {
    TdmVel& v;
    // The datasets belong to the shared data module and would stay open after the dialog. The
    // destructor closes them however AbreTela ends, companions before the sheet.
    ~Fecha() {
      v.cdsFicAco.Close();
      v.cdsFicAte.Close();
    }
  } fecha{v};
  TPedidoTela p{"", "frmAcompanhantes", 1};
  p.Com("CD_UNIDADE", cdsEspera.FieldByName("CD_UNIDADE").Value()).Com("NFICHA", cdsEspera.FieldByName("NFICHA").Value());
  AbreTela(p, "Acompanhantes");
}

// ---- patient panel

void TfrmRecepcao::MostraPaciente(const Variant& NMatricula) {
  // A row without a patient code changes nothing: the panel and the filter keep the patient loaded
  // before.
  if (NMatricula.IsNull()) return;
  // Must come first, as the captions below are read from the row it loads into cdsPaciente.
  CarregaPaciente(NMatricula);
  auto campo = [this](const char* c) { return TextoCampo(cdsPaciente, c); };
  lblMunicipio.SetCaption("Município: " + campo("MUNICIPIO"));
  lblCPF.SetCaption("CPF: " + campo("CPF"));
  lblPai.SetCaption("Pai: " + campo("PAI"));

  pnPaciente.SetVisible(true);
}

void TfrmRecepcao::dbgEsperaDblClick() {
  if (!TemRegistros(cdsEspera)) return;
  MostraPaciente(cdsEspera.FieldByName("NMATRICULA").Value());
  // The patient just loaded is now part of Filtro(), so the appointments are read again for that
  // patient. The waiting list is not reloaded, and the user keeps the row.
  AbreAgenda();
}

void TfrmRecepcao::dbgAgendadosDblClick() {
  if (!TemRegistros(cdsAgenda)) return;
  MostraPaciente(cdsAgenda.FieldByName("NMATRICULA").Value());
  AbreAgenda();
}

void TfrmRecepcao::dbtNOMEClick() {
  if (!TemRegistros(cdsPaciente)) return;
  // "T" marks a patient of the floating population, who has a separate register; any other value
  // opens the ordinary one. The code is sent both as NMATRICULA and as edPaciente.
  const bool flutuante = TextoCampo(cdsPaciente, "FLG_FLUTUANTE") == "T";
  TPedidoTela p{"", flutuante ? "frmPaciente_Flutuante" : "frmPaciente", 2};
  p.Com("NMATRICULA", cdsPaciente.FieldByName("NMATRICULA").Value())
      .Com("edPaciente", cdsPaciente.FieldByName("NMATRICULA").Value());
  AbreTela(p, flutuante ? "Cadastro de População Flutuante" : "Cadastro de Pacientes");
}

// Hiding keeps the patient: the appointments stay that patient's.
void TfrmRecepcao::btnOcultarClick() { pnPaciente.SetVisible(false); }

// ---- call panel

void TfrmRecepcao::Chama(bool Consulta) {
  if (!TemLinhaEspera()) return;
  const std::string sala = TextoConsultorio(Trim(edConsultorio.Text()), TextoCampo(cdsEspera, "TIPOFICHA"),
                                            TextoCampo(cdsEspera, "MEDICO"), TextoCampo(cdsEspera, "DE_TIPO_ATEND"));
  // A triage call passes 0 and "-1" where a consultation passes the room number and text, so what
  // is typed in edConsultorio affects consultations only. When ChamaFicha returns false the list
  // is not reloaded.
  if (!ChamaFicha(Consulta, Consulta ? NumeroConsultorio(edConsultorio.Text()) : 0, Consulta ? sala : "-1",
                  Exige_Confirmacao))
    return;
  AbreEspera();
}

void TfrmRecepcao::UniMenuItem1Click() { Chama(false); }
void TfrmRecepcao::UniMenuItem2Click() { Chama(true); }

void TfrmRecepcao::ChamarSenhaparaGuich1Click() {
  const int unidade = UnidadeAtualSessao();
  int senha = 0;
  try {
    // Drawn in a try of its own: if no number can be had, the reason is shown and nothing is
    // registered or sent.
    senha = GeraSenhaPainel(ParametroSenha(unidade, Date()));
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return;
  }
  try {
    const bool linha = TemRegistros(cdsEspera);
    // A ticket can be called with the waiting list empty; the call is then registered with unit 0
    // and sheet 0. When Registra returns false nothing is sent to the panel.
    if (!painel_.Registra(linha ? cdsEspera.FieldByName("CD_UNIDADE").AsInteger() : 0,
                          linha ? cdsEspera.FieldByName("NFICHA").AsInteger() : 0, senha, "P", nullptr))
      return;
    painel_.Envia(MensagemSenha(unidade, senha, edGuiche.Text()), "Última senha: " + std::to_string(senha),
                  "Esta senha não foi mostrada no painel! Tente novamente..");
    AbreEspera();
  } catch (const std::exception&) {
    Mensagem("Esta senha não foi mostrada no painel! Tente novamente..", 1);
  }
}

void TfrmRecepcao::mnpUltimaClick() {
  const std::string texto = Trim(InputTexto(".: Painel de senhas", "Informe a última senha:"));
  if (texto.empty()) return;
  // Uses the same unit and day parameter as ChamarSenhaparaGuich1Click, so the number set here is
  // the one the next call starts from. Blank input, or a cancelled prompt that returns it, has
  // already ended the method.
  if (!DefineUltimaSenha(ParametroSenha(UnidadeAtualSessao(), Date()), texto))
    Mensagem("Informe um número de senha maior que zero!", 2);
}

void TfrmRecepcao::btnAvisarClick() {
  const std::string texto = Trim(InputMemo("Informe o conteúdo do aviso:", "Aviso"));
  if (texto.empty()) return;
  // The notice goes to a public panel, so the text is shown back and only an explicit yes sends
  // it. A blank notice never gets this far.
  if (MensagemConfirmacao("Deseja realmente enviar o aviso: \r\r\"" + texto + "\"\r\rpara o painel de Chamadas?",
                          mtConfirmation, mbYesNo) != mrYes)
    return;
  try {
    painel_.Envia(MensagemAviso(UnidadeAtualSessao(), texto), "Último Aviso : " + texto,
                  "Este aviso não foi mostrado no painel! Tente novamente..");
  } catch (const std::exception&) {
    Mensagem("Este aviso não foi mostrado no painel! Tente novamente..", 1);
  }
}

}  // namespace vel
