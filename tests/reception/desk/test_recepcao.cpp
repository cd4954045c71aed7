// The reception desk through the test client: the day's waiting room with its
// counters, hide items, orders and shifts, the appointments, and the calls on the
// panel (the script the browser gets, the history, the report of the send, the
// confirmation read on the sheet, and a reset that fails).
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "frame/f_main.h"
#include "frame/sessao_cadastros.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "reception/desk/f_recepcao.h"

using namespace vel;
using test::Um;

namespace {

// Unit 2 on 02/04/2025: five sheets of Dr. Marina (0000001) in every state, one of
// another professional, two consultations and two services of the day.
const std::vector<std::string> kDia = {
    "UPDATE DADOSMUNICIPIOS SET FLG_USAR_PAINEL = 'S'",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Faltas', 'VEL', 'S', 'S', 'N')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND, "
    "CD_ESPEC, CD_MEDICO, CD_USUARIO, CD_RISCO, POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO, FLG_CHAMOU_PAINEL, FLG_ESUS, "
    "FLG_GESTANTE, HR_CONCLUIU_TRIAGEM) VALUES "
    "(2, 31, '2025-04-02', '07:10', 1, 68, '001', '001', '001', '0000001', 2, 2, 'N', 'N', 'N', NULL, NULL, 'N', NULL)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND, "
    "CD_ESPEC, CD_MEDICO, CD_USUARIO, CD_RISCO, POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO, FLG_CHAMOU_PAINEL, FLG_ESUS, "
    "FLG_GESTANTE, HR_CONCLUIU_TRIAGEM) VALUES "
    "(2, 32, '2025-04-02', '07:25', 14, 47, '001', '001', '001', '0000001', 2, 4, 'N', 'S', 'N', 'S', NULL, 'N', '07:50')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND, "
    "CD_ESPEC, CD_MEDICO, CD_USUARIO, CD_RISCO, POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO, FLG_CHAMOU_PAINEL, FLG_ESUS, "
    "FLG_GESTANTE, HR_CONCLUIU_TRIAGEM) VALUES "
    "(2, 33, '2025-04-02', '07:40', 5, 71, '001', '001', '001', '0000001', 2, 3, 'S', 'S', 'S', 'S', NULL, 'N', '07:45')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND, "
    "CD_ESPEC, CD_MEDICO, CD_USUARIO, CD_RISCO, POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO, FLG_CHAMOU_PAINEL, FLG_ESUS, "
    "FLG_GESTANTE, HR_CONCLUIU_TRIAGEM) VALUES "
    "(2, 34, '2025-04-02', '08:00', 12, 39, '001', '001', '001', '0000001', 2, NULL, 'S', 'S', 'N', 'S', 'S', 'N', "
    "'08:10')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND, "
    "CD_ESPEC, CD_MEDICO, CD_USUARIO, CD_RISCO, POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO, FLG_CHAMOU_PAINEL, FLG_ESUS, "
    "FLG_GESTANTE, HR_CONCLUIU_TRIAGEM) VALUES "
    "(2, 35, '2025-04-02', '13:15', 4, 31, '001', '001', '001', '0000001', 2, NULL, 'N', 'N', 'N', NULL, NULL, 'S', NULL)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND, "
    "CD_ESPEC, CD_MEDICO, CD_USUARIO, POSCONSULTA) VALUES "
    "(2, 36, '2025-04-02', '09:00', 3, 12, '001', '001', '001', '0000002', 2, 'N')",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, DATARETORNO, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA) "
    "VALUES (901, 2, '2025-04-02', '09:00', 16, '0000001', '001', 1)",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, DATARETORNO, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA) "
    "VALUES (902, 2, '2025-04-02', '14:00', 17, '0000001', '001', 1)",
    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, DATARETORNO, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, FLG_REALIZOU) "
    "VALUES (903, 2, '2025-04-02', '09:30', 13, '0000001', '001', 'S')",
    "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, HORA, NMATRICULA, CD_SERVICO, CD_MEDICO) "
    "VALUES (901, 2, '2025-04-02', '08:30', 15, 1, '0000001')",
    "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, HORA, NMATRICULA, CD_SERVICO, CD_MEDICO) "
    "VALUES (902, 2, '2025-04-02', '10:00', 2, 2, '0000001')",
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, CD_AGENDASERV) "
    "VALUES (2, 9001, '2025-04-02', 2, '0000001', 902)",
};

struct SessaoRecepcao : test::SessaoCadastros {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  explicit SessaoRecepcao(std::vector<std::string> mais = {}) : SessaoCadastros(Junta(std::move(mais))) {
    c->Run([] { MainForm().aclMenu.Find("Ate_Recepcao")->Execute(); });
  }
  static std::vector<std::string> Junta(std::vector<std::string> mais) {
    // Dr. Marina at the desk with her demo grants.
    std::vector<std::string> r = test::ConcessoesDemo();
    r.insert(r.end(), kDia.begin(), kDia.end());
    r.insert(r.end(), mais.begin(), mais.end());
    return r;
  }
  std::vector<std::string> Coluna(const char* grid, const char* campo) {
    std::vector<std::string> r;
    for (int i = 0; i < c->RowCount(grid); ++i) r.push_back(c->Cell(grid, i, campo));
    return r;
  }
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  int Item(const char* botao, const std::string& texto) {
    const auto& itens = c->Get(botao).props["items"];
    for (size_t i = 0; i < itens.size(); ++i)
      if (itens[i].value("t", "").find(texto) != std::string::npos) return static_cast<int>(i);
    ADD_FAILURE() << "no item " << texto << " in " << botao;
    return -1;
  }
  void Menu(const char* botao, const std::string& texto) { c->Post(botao, "item", {{"i", Item(botao, texto)}}); }
  // The panel messages the browser was given so far.
  std::vector<std::string> Enviadas() {
    std::vector<std::string> r;
    for (const std::string& s : c->Scripts()) {
      auto p = s.find("socket.send(\"");
      if (p == std::string::npos) continue;
      p += 13;
      r.push_back(s.substr(p, s.find("\");", p) - p));
    }
    return r;
  }
  // A field of every appointment row, read on the screen's dataset.
  std::vector<std::string> Agenda(const char* campo) {
    std::vector<std::string> r;
    c->Run([&] {
      TClientDataSet& a = frmRecepcao().cdsAgenda;
      const int n = a.RecNo();
      for (a.First(); !a.Eof(); a.Next()) r.push_back(a.FieldByName(campo).AsString());
      a.SetRecNo(n);
    });
    return r;
  }
  void Relata() { c->Post("ajRecepcao", "ajax", {{"name", "painel_enviado"}, {"params", nlohmann::json::object()}}); }
  void Expira() { c->Post("tmPainel", "timer", nlohmann::json::object()); }
  void Sai(const char* campo) { c->Post(campo, "exit", nlohmann::json::object()); }
  std::string Banco(const std::string& sql) { return Um(m.dbs.main, sql); }
};

}  // namespace

TEST(Recepcao, WaitingRoomCountersHideItemsOrdersAndShifts) {
  SessaoRecepcao s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRecepcao");
  EXPECT_EQ(c.Text("frmRecepcao"), ".: Recepção");
  EXPECT_EQ(c.Text("mcData"), "02/04/2025");
  // User 2 is Dr. Marina: her sheets only, the filter locked.
  EXPECT_EQ(c.Text("edMedico"), "0000001");
  EXPECT_TRUE(c.ReadOnly("edMedico"));
  EXPECT_EQ(s.Coluna("dbgEspera", "NFICHA"), (std::vector<std::string>{"31", "32", "33", "34", "35"}));
  EXPECT_EQ(c.Text("lblPacientes"), "Pacientes: 5");
  EXPECT_EQ(c.Text("lblAtendidos"), "Atendidos: 2");
  EXPECT_EQ(c.Text("lblAguardando"), "Aguardando: 3");
  EXPECT_EQ(c.Text("lblPosEspera"), "1/5 ");
  EXPECT_TRUE(c.Visible("pnPainel"));
  // Flags as icons only; a risk colour paints the row.
  auto triagem = c.CellRaw("dbgEspera", 1, 0);
  EXPECT_NE(triagem.dump().find("checked.svg"), std::string::npos) << triagem.dump();
  EXPECT_EQ(triagem.value("t", "x"), "");
  EXPECT_TRUE(c.CellRaw("dbgEspera", 0, 5).contains("bg"));

  // Hide the attended: the one still in observation stays, and the counters follow.
  s.Menu("btnFiltro", "Ocultar Atendidos");
  EXPECT_EQ(s.Coluna("dbgEspera", "NFICHA"), (std::vector<std::string>{"31", "32", "33", "35"}));
  EXPECT_EQ(c.Text("lblAtendidos"), "Atendidos: 1");
  EXPECT_EQ(c.Text("lblPacientes"), "Pacientes: 4");
  s.Menu("btnFiltro", "Ocultar Triados");
  EXPECT_EQ(s.Coluna("dbgEspera", "NFICHA"), (std::vector<std::string>{"31", "35"}));
  s.Menu("btnFiltro", "Ocultar Triados");
  s.Menu("btnFiltro", "Ocultar Atendidos");
  s.Menu("btnFiltro", "Ocultar Chamados");
  EXPECT_EQ(s.Coluna("dbgEspera", "NFICHA"), (std::vector<std::string>{"31", "35"}));
  s.Menu("btnFiltro", "Ocultar Chamados");
  s.Menu("btnFiltro", "Ocultar ESUS");
  EXPECT_EQ(s.Coluna("dbgEspera", "NFICHA"), (std::vector<std::string>{"31", "32", "33", "35"}));
  s.Menu("btnFiltro", "Ocultar ESUS");

  // Orders: by risk (no level counts as 99), by age, pregnant first.
  struct Caso {
    const char* ordem;
    std::vector<std::string> fichas;
  } casos[] = {
      {"Ordenar por Classificação de Risco", {"31", "33", "32", "34", "35"}},
      {"Ordenar por Idade Descrescente", {"33", "31", "32", "34", "35"}},
      {"Priorizar Gestantes", {"35", "31", "32", "33", "34"}},
      {" Horário Descrescente", {"35", "34", "33", "32", "31"}},
  };
  for (const auto& k : casos) {
    c.Choose("cmbOrdem", k.ordem);
    EXPECT_EQ(s.Coluna("dbgEspera", "NFICHA"), k.fichas) << k.ordem;
  }
  c.Choose("cmbOrdem", "Ordem de Chegada");

  // The morning shift holds 07:00:00 to 12:59:59; appointments from 07:00 to 12:59.
  auto turnos = c.Items("cbTurno");
  ASSERT_NE(std::find(turnos.begin(), turnos.end(), "07:00-12:59"), turnos.end());
  c.Choose("cbTurno", "07:00-12:59");
  EXPECT_EQ(s.Coluna("dbgEspera", "NFICHA"), (std::vector<std::string>{"31", "32", "33", "34"}));
  c.ChooseTab("pgcRecepcao", 1);
  c.Choose("cbAgenda", "Consultas e Procedimentos");
  EXPECT_EQ(s.Agenda("CD_AGENDA"), (std::vector<std::string>{"901", "901", "902"}));
  c.Choose("cbTurno", "Todos");
  // Both halves, by time; realised appointments drop out; a service with a request is billed.
  EXPECT_EQ(s.Coluna("dbgAgendados", "HORA"), (std::vector<std::string>{"08:30:00", "09:00:00", "10:00:00", "14:00:00"}));
  EXPECT_EQ(s.Agenda("TIPO"), (std::vector<std::string>{"P", "C", "P", "C"}));
  EXPECT_EQ(s.Agenda("FLG_FATUROU"), (std::vector<std::string>{"N", "N", "S", "N"}));
  c.Choose("cbAgenda", "Somente Procedimentos");
  EXPECT_EQ(s.Agenda("TIPO"), (std::vector<std::string>{"P", "P"}));
  c.Choose("cbAgenda", "Somente Consultas");
  EXPECT_EQ(s.Agenda("CD_AGENDA"), (std::vector<std::string>{"901", "902"}));
  // Faltou: the appointment stays, unchecked.
  c.SelectRow("dbgAgendados", 0);
  c.Click("btnFaltou");
  EXPECT_EQ(s.Banco("SELECT FLG_REALIZOU FROM AGENDA WHERE CD_AGENDA = 901"), "N");
  EXPECT_EQ(c.RowCount("dbgAgendados"), 2);
  EXPECT_NE(c.CellRaw("dbgAgendados", 0, 0).dump().find("unchecked.svg"), std::string::npos);

  // A day without sheets: empty lists and counters; actions need a row.
  c.ChooseTab("pgcRecepcao", 0);
  c.Type("mcData", "03/04/2025");
  s.Sai("mcData");
  EXPECT_EQ(c.RowCount("dbgEspera"), 0);
  EXPECT_EQ(c.Text("lblPosEspera"), "0/0 ");
  EXPECT_EQ(c.Text("lblPacientes"), "Pacientes: 0");
  c.Click("btnHistoricoChamadas");
  EXPECT_EQ(s.Msg(), "Selecione um paciente na sala de espera!");
  c.Type("mcData", "02/04/2025");
  s.Sai("mcData");
  c.SelectRow("dbgEspera", 3);  // 34: attended, no absence yet
  c.Click("btnFalta");
  EXPECT_EQ(s.Msg(),
            "Já foi lançada a Produção para esta ficha!\nCaso realmente o paciente tenha faltado, será necessário "
            "estornar a Produção!");

  // The filters come back at the next opening.
  c.Choose("cmbOrdem", "Priorizar Gestantes");
  s.Menu("btnFiltro", "Ocultar Chamados");
  c.Type("edConsultorio", "Sala 3");
  c.Click("btnSair");
  c.Run([] { MainForm().aclMenu.Find("Ate_Recepcao")->Execute(); });
  EXPECT_EQ(c.Text("cmbOrdem"), "Priorizar Gestantes");
  EXPECT_EQ(s.Coluna("dbgEspera", "NFICHA"), (std::vector<std::string>{"35", "31"}));
  EXPECT_EQ(c.Text("edConsultorio"), "Sala 3");
}

// A form opened from the desk loads and closes preferences of its own: the desk
// still closes afterwards, and keeps what it stores.
TEST(Recepcao, ClosesAfterAFormItOpenedClosedItsPreferences) {
  SessaoRecepcao s(
      {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Triagem', 'VEL', 'S', 'S', 'S')"});
  TestClient& c = *s.c;
  c.SelectRow("dbgEspera", 0);
  c.Click("btnTriagem");
  ASSERT_EQ(c.TopForm(), "frmTriagem");
  c.Click("frmTriagem.btnSair");
  while (c.HasMessage()) c.Answer(mrYes);
  ASSERT_EQ(c.TopForm(), "frmRecepcao");
  c.Type("edConsultorio", "Sala 5");
  const size_t antes = c.Messages().size();
  c.Click("btnSair");
  EXPECT_EQ(c.Messages().size(), antes) << c.Messages().back();
  EXPECT_NE(c.TopForm(), "frmRecepcao");
  c.Run([] { MainForm().aclMenu.Find("Ate_Recepcao")->Execute(); });
  EXPECT_EQ(c.Text("edConsultorio"), "Sala 5");
}

TEST(Recepcao, CallsReachTheBrowserAndTheHistory) {
  SessaoRecepcao s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRecepcao");
  // The panel's socket opens with the screen.
  EXPECT_TRUE(std::any_of(c.Scripts().begin(), c.Scripts().end(),
                          [](const std::string& x) { return x.find("LoadWebSocket();") != std::string::npos; }));
  c.SelectRow("dbgEspera", 0);  // 31, João
  s.Menu("btnPainel", "Chamar Paciente para Triagem");
  ASSERT_FALSE(s.Enviadas().empty());
  EXPECT_EQ(s.Enviadas().back(), "Chamar||2||31||-1||");
  EXPECT_EQ(s.Banco("SELECT FLG_ORIGEM || '/' || SENHA || '/' || FLG_MOSTROU FROM CHAMADAS WHERE NFICHA = 31"), "T/0/N");
  EXPECT_EQ(s.Banco("SELECT COALESCE(FLG_CHAMOU_PAINEL, 'nulo') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 31"),
            "nulo");
  EXPECT_NE(s.Banco("SELECT HR_CHAMOU_TRIAGEM FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 31"), "");
  EXPECT_EQ(c.Text("lblUltimo"), "...");
  s.Relata();  // the browser sent it
  EXPECT_EQ(c.Text("lblUltimo"), "Último chamado : JOÃO BATISTA DOS SANTOS - Triagem");
  EXPECT_FALSE(c.Enabled("tmPainel"));  // nothing left to wait for

  // Consultation call: the room text with its tag replaced, the room number kept.
  c.Type("edConsultorio", "*Dr(a). [PROFISSIONAL]");
  c.SelectRow("dbgEspera", 1);  // 32
  s.Menu("btnPainel", "Chamar Paciente para Consulta");
  EXPECT_EQ(s.Enviadas().back(), "Chamar||2||32||*Dr(a). MARINA ALVES PEREIRA||");
  EXPECT_EQ(s.Banco("SELECT FLG_ORIGEM || '/' || SENHA FROM CHAMADAS WHERE NFICHA = 32"), "C/0");
  c.Type("edConsultorio", "7");
  s.Menu("btnPainel", "Chamar Paciente para Consulta");
  EXPECT_EQ(s.Enviadas().back(), "Chamar||2||32||7||");
  EXPECT_EQ(s.Banco("SELECT MAX(SENHA) FROM CHAMADAS WHERE NFICHA = 32 AND FLG_ORIGEM = 'C'"), "7");

  // Tickets: the first of the day is 1, then 2; the desk as typed after "#".
  c.Type("edGuiche", "3");
  s.Menu("btnPainel", "Chamar Senha para Guichê");
  EXPECT_EQ(s.Enviadas().back(), "Chamar||2||1||#3||");
  s.Relata();
  EXPECT_EQ(c.Text("lblUltimo"), "Última senha: 1");
  s.Menu("btnPainel", "Chamar Senha para Guichê");
  EXPECT_EQ(s.Enviadas().back(), "Chamar||2||2||#3||");
  // No report within the wait: the user is told.
  s.Expira();
  EXPECT_EQ(s.Msg(), "Esta senha não foi mostrada no painel! Tente novamente..");
  EXPECT_EQ(c.Text("lblUltimo"), "Última senha: 1");

  // Setting the last ticket: bad texts write nothing, 40 gives 41 next.
  for (const char* texto : {"abc", "0", "-3", "40"}) {
    s.Menu("btnPainel", "Definir Última/Próxima Senha");
    ASSERT_EQ(c.TopForm(), "frmInputTexto");
    c.Type("edTexto", texto);
    c.Click("btnOK");
    s.Msg();
  }
  s.Menu("btnPainel", "Chamar Senha para Guichê");
  EXPECT_EQ(s.Enviadas().back(), "Chamar||2||41||#3||");

  // A notice with quotes reaches the panel as typed; an empty one sends nothing.
  const size_t antes = s.Enviadas().size();
  c.Click("btnAvisar");
  ASSERT_EQ(c.TopForm(), "frmInputMemo");
  c.Type("mmTexto", "   ");
  c.Click("btnOK");
  EXPECT_EQ(s.Enviadas().size(), antes);
  c.Click("btnAvisar");
  c.Type("mmTexto", "Vacina \"gripe\" na sala 2 </script>");
  c.AnswerNext(mrYes);
  c.Click("btnOK");
  ASSERT_EQ(s.Enviadas().size(), antes + 1);
  EXPECT_EQ(s.Enviadas().back(), R"(Avisar||2||Vacina \"gripe\" na sala 2 \x3C/script>||)");
  s.Relata();
  EXPECT_EQ(c.Text("lblUltimo"), "Último Aviso : Vacina \"gripe\" na sala 2 </script>");
  EXPECT_EQ(s.Banco("SELECT COUNT(*) FROM CHAMADAS WHERE FLG_ORIGEM = 'P' AND DT_CHAMADA = '2025-04-02'"), "3");
}

TEST(Recepcao, ConfirmationIsReadOnTheSheetAndAFailedResetSendsNothing) {
  SessaoRecepcao s({"UPDATE DADOSMUNICIPIOS SET FLG_PAINEL_CONFIRMACAO = 'S'"});
  TestClient& c = *s.c;
  c.SelectRow("dbgEspera", 0);
  s.Menu("btnPainel", "Chamar Paciente para Triagem");
  EXPECT_EQ(c.Mask().value_or(""), "Aguarde...");
  s.Relata();
  s.Expira();  // the panel side never set the flag
  EXPECT_EQ(s.Msg(), "Este chamado não foi mostrado no painel! Tente novamente.");
  EXPECT_FALSE(c.Mask().has_value());
  // Shown this time: the panel side sets the flag while the desk waits.
  s.Menu("btnPainel", "Chamar Paciente para Triagem");
  test::Executa(s.m.dbs.main, "UPDATE FICHAATENDIMENTO SET FLG_CHAMOU_PAINEL = 'S' WHERE CD_UNIDADE = 2 AND NFICHA = 31");
  s.Relata();
  s.Expira();
  EXPECT_FALSE(c.HasMessage());
  EXPECT_EQ(c.Text("lblUltimo"), "Último paciente chamado : JOÃO BATISTA DOS SANTOS - Triagem");

  // A reset that fails leaves no history row and sends nothing.
  test::Executa(s.m.dbs.main,
                "ALTER TABLE FICHAATENDIMENTO ADD CONSTRAINT CK_TESTE_CHAMADA CHECK (HR_CHAMOU_CONSULTA IS NULL)");
  const size_t antes = s.Enviadas().size();
  const std::string chamadas = s.Banco("SELECT COUNT(*) FROM CHAMADAS");
  s.Menu("btnPainel", "Chamar Paciente para Consulta");
  EXPECT_NE(s.Msg().find("Não foi possível registrar o chamado!"), std::string::npos);
  EXPECT_EQ(s.Enviadas().size(), antes);
  EXPECT_EQ(s.Banco("SELECT COUNT(*) FROM CHAMADAS"), chamadas);
}

TEST(Recepcao, PatientPanelKeepsTheAppointmentsToItsPatient) {
  SessaoRecepcao s;
  TestClient& c = *s.c;
  EXPECT_FALSE(c.Visible("pnPaciente"));
  c.ChooseTab("pgcRecepcao", 1);
  c.Choose("cbAgenda", "Consultas e Procedimentos");
  ASSERT_EQ(s.Agenda("NMATRICULA"), (std::vector<std::string>{"15", "16", "2", "17"}));
  c.SelectRow("dbgAgendados", 1);
  c.DblClick("dbgAgendados");
  EXPECT_TRUE(c.Visible("pnPaciente"));
  EXPECT_EQ(c.Text("lblMatricula"), "Matrícula: 16");
  EXPECT_FALSE(c.Text("dbtNOME").empty());
  EXPECT_NE(c.Get("imgFoto").props.dump().find("sem_foto"), std::string::npos);
  EXPECT_EQ(s.Agenda("NMATRICULA"), (std::vector<std::string>{"16"}));
  // Hidden, the panel keeps its patient: the appointments stay that patient's.
  c.Click("btnOcultar");
  EXPECT_FALSE(c.Visible("pnPaciente"));
  c.Click("btnAtualizar");
  EXPECT_EQ(s.Agenda("NMATRICULA"), (std::vector<std::string>{"16"}));
  // A waiting-room patient with a photo.
  c.ChooseTab("pgcRecepcao", 0);
  c.SelectRow("dbgEspera", 0);
  c.DblClick("dbgEspera");
  EXPECT_EQ(c.Text("lblMatricula"), "Matrícula: 1");
  EXPECT_EQ(s.Agenda("NMATRICULA"), (std::vector<std::string>{}));
  // The companions of the row's sheet, in their dialog.
  c.Click("btnAcompanhantes");
  EXPECT_EQ(c.TopForm(), "frmAcompanhantes");
}

// Presence at a service appointment in the request mode: the request, its one
// procedure and the appointment's mark are one save; a billed appointment is
// only marked; a save that fails leaves neither request nor mark.
TEST(Recepcao, PresenceThroughARequestIsOneSave) {
  SessaoRecepcao s({"UPDATE DADOSMUNICIPIOS SET FLG_CONF_PRESENCA_EXAME = 'F'",
                    "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, HORA, NMATRICULA, CD_SERVICO, CD_MEDICO) "
                    "VALUES (903, 2, '2025-04-02', '11:00', 3, 1, '0000001')"});
  TestClient& c = *s.c;
  c.ChooseTab("pgcRecepcao", 1);
  c.Choose("cbAgenda", "Somente Procedimentos");
  auto linha = [&](const char* agenda) {
    auto a = s.Agenda("CD_AGENDA");
    auto it = std::find(a.begin(), a.end(), agenda);
    EXPECT_NE(it, a.end()) << agenda;
    c.SelectRow("dbgAgendados", static_cast<int>(it - a.begin()));
  };
  linha("901");
  c.Click("btnCompareceu");
  EXPECT_FALSE(c.HasMessage()) << s.Msg();
  EXPECT_EQ(s.Banco("SELECT FLG_REALIZOU FROM AGENDASERV WHERE CD_AGENDA = 901"), "S");
  EXPECT_EQ(s.Banco("SELECT S.NMATRICULA || '/' || S.CD_CARATER_ATEND || '/' || P.CD_PROCED || '/' || P.QTD FROM SADT S "
                    "JOIN PROCEDSADT P ON P.CD_UNIDADE = S.CD_UNIDADE AND P.NFICHA = S.NFICHA WHERE S.CD_AGENDASERV = 901"),
            "15/01/0202020380/1");
  EXPECT_EQ(s.Agenda("CD_AGENDA"), (std::vector<std::string>{"902", "903"}));

  // Billed already (a request points to it): marked, no request added.
  linha("902");
  c.Click("btnCompareceu");
  EXPECT_EQ(s.Banco("SELECT FLG_REALIZOU FROM AGENDASERV WHERE CD_AGENDA = 902"), "S");
  EXPECT_EQ(s.Banco("SELECT COUNT(*) FROM SADT WHERE CD_AGENDASERV = 902"), "1");
  EXPECT_EQ(s.Banco("SELECT COUNT(*) FROM PROCEDSADT WHERE CD_UNIDADE = 2 AND NFICHA = 9001"), "0");

  // The procedure row is refused by the database: nothing of the save stays.
  test::Executa(s.m.dbs.main, "ALTER TABLE PROCEDSADT ADD CONSTRAINT CK_TESTE_QTD CHECK (QTD > 1)");
  linha("903");
  c.Click("btnCompareceu");
  EXPECT_FALSE(s.Msg().empty());
  EXPECT_EQ(s.Banco("SELECT COALESCE(FLG_REALIZOU, 'nulo') FROM AGENDASERV WHERE CD_AGENDA = 903"), "nulo");
  EXPECT_EQ(s.Banco("SELECT COUNT(*) FROM SADT WHERE CD_AGENDASERV = 903"), "0");
}

// Presence with a sheet ("G"): the register opens for the appointment's patient
// without "Cancelar", and the sheet's save links the service appointment to the
// sheet and marks it realised; a refused save marks nothing.
TEST(Recepcao, PresenceWithASheetLinksTheAppointmentInTheSheetsSave) {
  for (bool recusa : {true, false}) {
    SCOPED_TRACE(recusa);
    std::vector<std::string> antes = {"UPDATE DADOSMUNICIPIOS SET FLG_CONF_PRESENCA_EXAME = 'G'",
                                      "UPDATE CADUNI SET FLG_EXPORTA_ESUS_CDS = 'N', FLG_AVISO_PSF = 'N'",
                                      "UPDATE PERMISSAO SET INC = 'S' WHERE CODIGO = 2 AND OPCAO = 'Ate_Ficha_Atendimento'"};
    if (recusa)
      antes.insert(antes.end(), {"CREATE EXCEPTION E_RECUSA 'Agenda bloqueada'",
                                 "CREATE TRIGGER T_RECUSA FOR AGENDASERV BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END"});
    SessaoRecepcao s(antes);
    TestClient& c = *s.c;
    c.ChooseTab("pgcRecepcao", 1);
    c.Choose("cbAgenda", "Somente Procedimentos");
    auto a = s.Agenda("CD_AGENDA");
    auto it = std::find(a.begin(), a.end(), "901");
    ASSERT_NE(it, a.end());
    c.SelectRow("dbgAgendados", static_cast<int>(it - a.begin()));
    c.Click("btnCompareceu");
    ASSERT_EQ(c.TopForm(), "frmFicha_Atendimento");
    EXPECT_FALSE(c.Enabled("btnCancelar"));
    EXPECT_EQ(c.Text("dbeNMATRICULA"), "15");
    s.Msg();
    c.Type("dbeCD_ESPEC", "001");
    s.Sai("dbeCD_ESPEC");
    s.Msg();
    c.Click("btnSalvar");
    for (int i = 0; i < 8 && c.HasMessage(); ++i) {
      const std::string t = c.MessageText();
      c.Answer(t.find("Deseja") != std::string::npos ? mrNo : mrOk);
    }
    const std::string nficha =
        s.Banco("SELECT COALESCE(MAX(NFICHA), 0) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NMATRICULA = 15");
    if (recusa) {
      EXPECT_TRUE(c.IsShown("frmFicha_Atendimento"));
      EXPECT_EQ(nficha, "0");
      EXPECT_EQ(
          s.Banco("SELECT COALESCE(FLG_REALIZOU, '-') || '|' || COALESCE(NFICHA, 0) FROM AGENDASERV WHERE CD_AGENDA = 901"),
          "-|0");
    } else {
      ASSERT_NE(nficha, "0");
      EXPECT_EQ(s.Banco("SELECT FLG_REALIZOU || '|' || NFICHA FROM AGENDASERV WHERE CD_AGENDA = 901"), "S|" + nficha);
      EXPECT_EQ(s.Banco("SELECT AGENDAEX FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = " + nficha), "901");
    }
  }
}

// The situation summary from the desk's image: situations and their counts,
// the filters by double-click, the shift taken from the clock.
TEST(Recepcao, SummaryBySituation) {
  SessaoRecepcao s(
      {"INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA, CD_MEDICO, "
       "POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO, DT_ALTA) VALUES "
       "(2, 37, '2025-04-02', '08:20', 6, '001', '0000001', 'S', 'S', 'S', '2025-04-02')"});
  TestClient& c = *s.c;
  c.DblClick("UniImage1");
  ASSERT_EQ(c.TopForm(), "frmResumo_FA");
  EXPECT_EQ(c.Text("frmResumo_FA"), ".: Atendimentos por Situação");
  // 10:00 lies inside the first shift that holds it; the morning leaves 35 (13:15) out.
  EXPECT_EQ(c.Text("frmResumo_FA.cbTurno"), "07:00-17:00");
  EXPECT_EQ(c.Text("frmResumo_FA.lblTotal"), "7");
  c.Choose("frmResumo_FA.cbTurno", "07:00-12:59");
  EXPECT_EQ(s.Coluna("frmResumo_FA.dbgEspera", "NFICHA"), (std::vector<std::string>{"31", "32", "33", "34", "36", "37"}));
  EXPECT_EQ(s.Coluna("frmResumo_FA.dbgEspera", "SITUACAO"),
            (std::vector<std::string>{"AGUARDANDO TRIAGEM", "AGUARDANDO CONSULTA", "EM OBSERVAÇÃO", "LIBERADO",
                                      "AGUARDANDO TRIAGEM", "LIBERADO"}));
  struct Caso {
    const char* painel;
    const char* rotulo;
    std::vector<std::string> fichas;
    std::vector<std::string> contas;  // total, triage, consultation, observation, released
  } casos[] = {
      {"pnEmObservacao", "Mostrando pacientes em Observação", {"33"}, {"1", "0", "0", "1", "0"}},
      {"pnLiberados", "Mostrando pacientes Liberados", {"34", "37"}, {"2", "0", "0", "0", "2"}},
      {"pnAguardandoTriagem", "Mostrando pacientes aguardando Triagem", {"31", "36"}, {"2", "2", "0", "0", "0"}},
      {"pnAguardandoConsulta", "Mostrando pacientes aguardando Consulta", {"32"}, {"1", "0", "1", "0", "0"}},
      {"pnTotal",
       "Mostrando todos os pacientes independente da Situação",
       {"31", "32", "33", "34", "36", "37"},
       {"6", "2", "1", "1", "2"}},
  };
  for (const Caso& k : casos) {
    c.DblClick(std::string("frmResumo_FA.") + k.painel);
    EXPECT_EQ(c.Text("frmResumo_FA.lblFiltro"), k.rotulo);
    EXPECT_EQ(s.Coluna("frmResumo_FA.dbgEspera", "NFICHA"), k.fichas) << k.painel;
    std::vector<std::string> contas;
    for (const char* l : {"lblTotal", "lblAguardandoTriagem", "lblAguardandoConsulta", "lblEmObservacao", "lblLiberados"})
      contas.push_back(c.Text(std::string("frmResumo_FA.") + l));
    EXPECT_EQ(contas, k.contas) << k.painel;
  }
  // The whole day, then another date: every situation again.
  c.DblClick("frmResumo_FA.pnLiberados");
  c.Choose("frmResumo_FA.cbTurno", "Todos");
  EXPECT_EQ(c.Text("frmResumo_FA.lblTotal"), "7");
  c.Post("frmResumo_FA.mcData", "change", {{"v", "2025-04-03"}});
  EXPECT_EQ(c.Text("frmResumo_FA.lblTotal"), "0");
  EXPECT_EQ(c.Text("frmResumo_FA.lblFiltro"), "Mostrando todos os pacientes independente da Situação");
  c.Click("frmResumo_FA.btnSair");

  // A shift is not chosen exactly at its start: at 13:00 the afternoon is not, at
  // 07:00 none is.
  for (auto [hora, turno] : {std::pair{13, "07:00-17:00"}, {7, "Todos"}}) {
    s.relogio.Set(EncodeDate(2025, 4, 2) + EncodeTime(hora, 0, 0));
    c.DblClick("UniImage1");
    EXPECT_EQ(c.Text("frmResumo_FA.cbTurno"), turno);
    c.Click("frmResumo_FA.btnSair");
  }
}

// An absence put the sheet's patient into the session's cdsPaciente by a copy;
// the screens that open that dataset by its own query later in the session still
// show their patient.
TEST(Recepcao, AnAbsenceLeavesThePatientScreensOfTheSessionWorking) {
  SessaoRecepcao s(
      {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) "
       "VALUES (2, 'Ate_Hiperdia', 'VEL', 'S', 'S', 'N')",
       "UPDATE CADSOCIAL SET HIPERTENSO = 'T', DIABETICO = 'F', INSULINA = 'F' WHERE NMATRICULA = 5"});
  TestClient& c = *s.c;
  const std::string nome = s.Banco("SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 5");
  // Sheet 31 (João) missed: saved once, then opened again and cancelled.
  for (bool salva : {true, false}) {
    c.SelectRow("dbgEspera", 0);
    ASSERT_EQ(c.Cell("dbgEspera", 0, "NFICHA"), "31");
    c.Click("btnFalta");
    ASSERT_EQ(c.TopForm(), "frmFalta_Ficha") << s.Msg();
    if (salva) {
      c.Choose("dblCD_MOTIVO_FALTA", "PACIENTE NÃO COMPARECEU");
      c.Click("frmFalta_Ficha.btnSalvar");
      EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
    } else {
      c.Click("frmFalta_Ficha.btnCancelar");
      EXPECT_FALSE(c.HasMessage()) << s.Msg();
    }
    ASSERT_EQ(c.TopForm(), "frmRecepcao");
  }
  EXPECT_EQ(s.Banco("SELECT CD_MOTIVO_FALTA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 31"), "1");

  // HIPERDIA: sheet 33's patient, with the diagnosis stored.
  c.Run([] { MainForm().aclMenu.Find("Ate_Hiperdia")->Execute(); });
  ASSERT_EQ(c.TopForm(), "frmHiperdia");
  c.Type("edNFicha", "33");
  c.Click("btnPesquisa");
  ASSERT_FALSE(c.HasMessage()) << s.Msg();
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnLancamentos");
  ASSERT_FALSE(c.HasMessage()) << s.Msg();
  EXPECT_NE(c.Text("lblPacienteFicha").find(nome), std::string::npos) << c.Text("lblPacienteFicha");
  EXPECT_TRUE(c.Checked("dbkHIPERTENSO"));
  EXPECT_FALSE(c.Checked("dbkDIABETICO"));
  c.Click("frmHiperdia.btnCancelar");
  EXPECT_FALSE(c.HasMessage()) << s.Msg();
  c.Click("frmHiperdia.btnSair");
  while (c.HasMessage()) c.Answer(mrYes);

  // The patient register: the record of the patient listed.
  c.Run([] { MainForm().aclMenu.Find("Cad_Pacientes")->Execute(); });
  ASSERT_EQ(c.TopForm(), "frmPaciente");
  c.Type("edPaciente", "5");
  c.Click("btnPesquisa");
  ASSERT_FALSE(c.HasMessage()) << s.Msg();
  EXPECT_EQ(c.Text("dbeNOME"), nome);
  EXPECT_TRUE(c.Checked("chkHIPERTENSO"));
}
