// The call panel's messages, the script that carries them, and the day's ticket
// counter of a unit on Firebird (alone and with two desks drawing at once).
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <thread>

#include "frame/u_funcoes_js.h"
#include "platform/core/errors.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "reception/desk/u_painel_chamada.h"
#include "reception/desk/u_senha_painel.h"
#include "support/test_databases.h"

using namespace vel;

// Each case holds the built message beside the exact text expected. An empty room still keeps its
// separators, so unit 2 with sheet 9 gives "Chamar||2||9||||" and the number of pieces never
// shifts. A room typed as "000" ends up the same way as no room.
TEST(PainelChamada, MessagesOfEveryKind) {
  struct Caso {
    std::string tem, quer;
  } casos[] = {
      {MensagemChamada(2, 9, "-1"), "Chamar||2||9||-1||"},
      {MensagemChamada(2, 9, ""), "Chamar||2||9||||"},
      {MensagemChamada(2, 9, "-4"), "Chamar||2||9||-4||"},
      {MensagemChamada(2, 9, TextoConsultorio("000", "A", "B", "C")), "Chamar||2||9||||"},
      {MensagemChamada(2, 9, TextoConsultorio("7", "A", "B", "C")), "Chamar||2||9||7||"},
      {MensagemSenha(2, 1, "3"), "Chamar||2||1||#3||"},
      {MensagemSenha(2, 12, ""), "Chamar||2||12||#||"},
      {MensagemAviso(2, "  texto \n"), "Avisar||2||texto||"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.tem, c.quer);
}

TEST(PainelChamada, RoomTextReplacesTheFirstOfEachTagOnly) {
  EXPECT_EQ(TextoConsultorio("", "CONSULTA", "ANA", "URGÊNCIA"), "");
  EXPECT_EQ(TextoConsultorio("Sala 3", "CONSULTA", "ANA", "URGÊNCIA"), "Sala 3");
  EXPECT_EQ(TextoConsultorio("*Dr(a). [PROFISSIONAL]", "CONSULTA", "ANA", "URGÊNCIA"), "*Dr(a). ANA");
  // One replacement per tag: the second [TIPO_FICHA] survives as literal text, while
  // [TIPO_ATENDIMENTO] after it is still replaced.
  EXPECT_EQ(TextoConsultorio("[TIPO_FICHA] [TIPO_FICHA] [TIPO_ATENDIMENTO]", "CONSULTA", "ANA", "URG"),
            "CONSULTA [TIPO_FICHA] URG");
  // The names are replaced in the fixed order: a name holding a tag is not replaced again.
  EXPECT_EQ(TextoConsultorio("[TIPO_FICHA]-[PROFISSIONAL]", "[PROFISSIONAL]", "ANA", ""), "ANA-[PROFISSIONAL]");
  EXPECT_EQ(TextoConsultorio("[profissional]", "X", "ANA", ""), "[profissional]");  // case counts
  // A number comes back only when the whole trimmed text is one: " 12 " gives 12, but "12A" gives
  // 0 instead of 12. Eleven nines do not fit a 32-bit int and also give 0.
  for (auto [campo, quer] : std::initializer_list<std::pair<const char*, int>>{
           {"7", 7}, {" 12 ", 12}, {"12A", 0}, {"000", 0}, {"", 0}, {"*Sala [PROFISSIONAL]", 0}, {"99999999999", 0}})
    EXPECT_EQ(NumeroConsultorio(campo), quer) << campo;
}

TEST(PainelChamada, TheEncoderKeepsEveryTypedTextInsideItsLiteral) {
  EXPECT_EQ(LiteralJS("a\"b\\c"), R"("a\"b\\c")");
  // Escaping "<" alone is enough to stop the HTML parser from seeing a closing script tag inside
  // the literal.
  EXPECT_EQ(LiteralJS("</script><script>alert(1)</script>"), R"("\x3C/script>\x3Cscript>alert(1)\x3C/script>")");
  EXPECT_EQ(LiteralJS("l1\r\nl2"), R"("l1\r\nl2")");
  EXPECT_EQ(LiteralJS("a\u2028b\u2029c"), R"("a\u2028b\u2029c")");
  EXPECT_EQ(LiteralJS("ação – ok"), "\"ação – ok\"");  // other characters stay as they are
  // State 3 is a closed socket, the one case in which the script reopens it before waiting to
  // send. The message goes through the same escaping as LiteralJS.
  EXPECT_EQ(ScriptEnviaPainel("Avisar||2||\"x\"||", false),
            "if (socket.readyState == 3){  LoadWebSocket(); }waitForSocketConnection(socket,function(){     "
            "socket.send(\"Avisar||2||\\\"x\\\"||\");   }); ");
  EXPECT_NE(ScriptEnviaPainel("m", true).find("LoadWebSocketS();"), std::string::npos);
  EXPECT_EQ(ScriptAbrePainel(true), "LoadWebSocketS();");
  EXPECT_EQ(ScriptAbrePainel(false), "LoadWebSocket();");
  // By default the page chooses by the address the browser reached it at.
  EXPECT_EQ(ScriptAbrePainel(),
            "if (window.location.href.toLowerCase().indexOf('https:') >= 0) { LoadWebSocketS(); } else { "
            "LoadWebSocket(); }");
  // rfind with position 0 is a prefix test: without the second argument, sending must reopen the
  // socket by the same address check that opens it.
  EXPECT_EQ(ScriptEnviaPainel("m").rfind("if (socket.readyState == 3){  " + ScriptAbrePainel() + " }", 0), 0u);
}

namespace {

class SenhaPainel : public ::testing::Test {
 protected:
  // Runs before each test, so counters start again at 1 and the constraint one test adds cannot
  // disturb the other.
  void SetUp() override { dbs = test::FreshDatabases(false); }
  std::unique_ptr<TSQLConnection> Conecta() {
    auto c = std::make_unique<TSQLConnection>();
    c->DatabaseName = dbs.main;
    return c;
  }
  // Reads the stored counter without drawing a ticket. -1 means the day has no row.
  int Lida(TSQLConnection& c, const std::string& parametro) {
    TSQLQuery q(nullptr, "q");
    q.SQLConnection = &c;
    q.SetSQL("SELECT SENHA FROM PAINEL_SENHA WHERE PARAMETRO = :P");
    q.ParamByName("P").SetAsString(parametro);
    q.Open();
    return q.Eof() ? -1 : q.Field(0).AsInteger();
  }
  test::Databases dbs;
};

}  // namespace

TEST_F(SenhaPainel, FirstTicketOfADaySetLastAndBadTexts) {
  auto c = Conecta();
  EXPECT_EQ(ParametroSenha(2, EncodeDate(2026, 12, 17)), "2-20261217");
  const std::string hoje = "2-20261217", ontem = "2-20261216";
  EXPECT_EQ(GeraSenhaPainelConexao(*c, hoje), 1);
  EXPECT_EQ(GeraSenhaPainelConexao(*c, hoje), 2);
  EXPECT_TRUE(DefineUltimaSenhaConexao(*c, hoje, " 40 "));
  EXPECT_EQ(GeraSenhaPainelConexao(*c, hoje), 41);
  // Each bad text is tried on a day with a row and on one without, since neither an update nor an
  // insert may happen.
  for (const char* ruim : {"abc", "0", "-3", "", "  ", "12A", "99999999999"}) {
    EXPECT_FALSE(DefineUltimaSenhaConexao(*c, hoje, ruim)) << ruim;
    EXPECT_FALSE(DefineUltimaSenhaConexao(*c, ontem, ruim)) << ruim;
  }
  EXPECT_EQ(Lida(*c, hoje), 41);
  EXPECT_EQ(Lida(*c, ontem), -1);  // nothing written for a day without a row either
  // Setting a day that has no row yet creates it.
  EXPECT_TRUE(DefineUltimaSenhaConexao(*c, ontem, "5"));
  EXPECT_EQ(GeraSenhaPainelConexao(*c, ontem), 6);
  EXPECT_EQ(GeraSenhaPainelConexao(*c, "3-20261217"), 1);  // each unit counts apart

  // A counter that cannot move reaches the caller with the system's message and the cause.
  c->ExecuteDirect("ALTER TABLE PAINEL_SENHA ADD CONSTRAINT CK_SENHA_TESTE CHECK (SENHA < 42)");
  try {
    // The counter stands at 41, so this draw would store 42 and break the check SENHA < 42.
    GeraSenhaPainelConexao(*c, hoje);
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("[smBase: 1269] Erro ao gerar identificador de registro!\r-> ", 0), 0u)
        << e.what();
  }
  EXPECT_EQ(Lida(*c, hoje), 41);
}

TEST_F(SenhaPainel, TwoDesksDrawingAHundredEachGetDistinctTickets) {
  std::vector<int> senhas;
  std::vector<std::string> erros;
  std::mutex mu;
  std::vector<std::thread> guiches;
  for (int g = 0; g < 2; ++g) {
    guiches.emplace_back([&] {
      try {
        // Each thread has its own connection, so the two desks compete in the database and not
        // over a shared object.
        auto c = Conecta();
        for (int i = 0; i < 100; ++i) {
          int s = GeraSenhaPainelConexao(*c, "2-20261217");
          // Locked only after the draw: the mutex guards the vector and must not serialise the
          // draws under test.
          std::lock_guard lock(mu);
          senhas.push_back(s);
        }
      } catch (const std::exception& e) {
        // An exception leaving a thread would terminate the whole program, so its text is kept for
        // the main thread to report.
        std::lock_guard lock(mu);
        erros.push_back(e.what());
      }
    });
  }
  for (auto& t : guiches) t.join();
  ASSERT_TRUE(erros.empty()) << erros.front();
  std::sort(senhas.begin(), senhas.end());
  std::vector<int> quer(200);
  for (int i = 0; i < 200; ++i) quer[i] = i + 1;
  // Comparing with exactly 1 to 200 catches a repeated ticket as well as a skipped one.
  EXPECT_EQ(senhas, quer);
}
