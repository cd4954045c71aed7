// The triage queue through the test client: what it lists, its hide items and
// the elderly order, the triage call, the opening of the triage by the screen
// chosen and the guard on concluded sheets, and the complements' checks.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/f_main.h"
#include "frame/sessao_cadastros.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "reception/room/f_acolhimento.h"

using namespace vel;
using test::Um;

namespace {

// Unit 2 on 02/04/2025, Dr. Marina's (0000001) sheets: waiting, triaged, aged 80,
// concluded in the consulting room, a sequel, a discharged one, one of a type
// triage does not see, and one of another professional.
const std::vector<std::string> kDiaFilaTriagem = {
    "UPDATE DADOSMUNICIPIOS SET FLG_USAR_PAINEL = 'S'",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Acolhimento', 'VEL', 'S', 'S', 'S')",
    // The screens the queue opens, which their menu entries' rights open.
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Triagem', 'VEL', 'S', 'S', 'S')",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Faltas', 'VEL', 'S', 'S', 'S')",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Extensao', 'VEL', 'S', 'S', 'S')",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'ESUS_Atendimentos', 'VEL', 'S', 'S', 'S')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_MOSTRAR_TRIAGEM, FLG_FICHA_ESUS) VALUES ('991', 'SÓ RECEPÇÃO', "
    "'N', 'X')",
    "UPDATE TIPOFICHA SET FLG_FICHA_ESUS = 'X' WHERE CD_TIPOFICHA = '002'",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_MEDICO, "
    "POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO) VALUES (2, 51, '2025-04-02', '07:10', 1, 68, '001', '0000001', 'N', "
    "'N', 'N')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_MEDICO, "
    "POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO, HR_CONCLUIU_TRIAGEM) VALUES (2, 52, '2025-04-02', '07:20', 14, 47, "
    "'002', '0000001', 'N', 'S', 'N', '07:50')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_MEDICO, "
    "POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO) VALUES (2, 53, '2025-04-02', '07:30', 5, 80, '001', '0000001', 'N', "
    "'N', 'N')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_MEDICO, "
    "POSCONSULTA, FLG_TRIAGEM, FLG_OBSERVACAO, FLG_CONSULTORIO) VALUES (2, 54, '2025-04-02', '07:40', 12, 39, '001', "
    "'0000001', 'S', 'S', 'N', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_MEDICO, "
    "POSCONSULTA, NFICHA_ANTERIOR) VALUES (2, 55, '2025-04-02', '07:50', 1, 68, '001', '0000001', 'N', 51)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_MEDICO, "
    "POSCONSULTA, DT_ALTA) VALUES (2, 56, '2025-04-02', '08:00', 3, 12, '001', '0000001', 'N', '2025-04-02')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_MEDICO, "
    "POSCONSULTA) VALUES (2, 57, '2025-04-02', '08:10', 6, 50, '991', '0000001', 'N')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_MEDICO, "
    "POSCONSULTA) VALUES (2, 58, '2025-04-02', '08:20', 2, 30, '001', '0000002', 'N')",
};

// Opens a session on the sheets above and goes straight to the triage queue through its menu
// action. The six screens the queue can open are replaced by recorders, so a test sees which
// screen was requested and with what values without building it.
struct SessaoAcolhimentoFilaTriagem : test::SessaoCadastros {
  // Set to the day of the sheets and later than their arrival times, which run from 07:10 to
  // 08:20.
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  // Copies of the requests in the order they were made; a refused action must leave it as it was.
  std::vector<TPedidoTela> pedidos;
  // The base is built before relogio and pedidos, so the database is prepared before those members
  // exist. The recorders capture this and go in before the menu action runs.
  explicit SessaoAcolhimentoFilaTriagem(std::vector<std::string> mais = {}) : SessaoCadastros(Junta(std::move(mais))) {
    for (const char* t :
         {"frmTriagem", "frmConsulta_Triagem", "frmFalta_Ficha", "frmExtensao", "frmEvolucao_Ficha", "frmESUS_Atendimentos"})
      RegistraTela(t, [this](TPedidoTela& p) { pedidos.push_back(p); });
    c->Run([] { MainForm().aclMenu.Find("Ate_Acolhimento")->Execute(); });
  }
  // Replaces the recorders with empty functions, because they hold a pointer to this fixture and
  // would dangle after it. The names must match the constructor's list.
  ~SessaoAcolhimentoFilaTriagem() {
    for (const char* t :
         {"frmTriagem", "frmConsulta_Triagem", "frmFalta_Ficha", "frmExtensao", "frmEvolucao_Ficha", "frmESUS_Atendimentos"})
      RegistraTela(t, {});
  }
  // Static because it runs while the base is still being initialised. The extra statements go
  // after the common ones, so they can change rows those have inserted.
  static std::vector<std::string> Junta(std::vector<std::string> mais) {
    std::vector<std::string> r = kDiaFilaTriagem;
    r.insert(r.end(), mais.begin(), mais.end());
    return r;
  }
  // Sheet numbers in grid order, so comparing the result checks the sorting as well as the
  // content.
  std::vector<std::string> Fichas() {
    std::vector<std::string> r;
    for (int i = 0; i < c->RowCount("dbgEspera"); ++i) r.push_back(c->Cell("dbgEspera", i, "NFICHA"));
    return r;
  }
  // Reads the last text before closing the boxes, then answers OK until none is open, so that the
  // next click does not meet a box left over. With no message so far the result is empty.
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  // Picks a menu item by a fragment of its text and posts its index. The first match wins, so the
  // fragment must not also occur in an earlier item. No match is a non-fatal failure that names
  // the text.
  void Menu(const char* botao, const std::string& texto) {
    const auto& itens = c->Get(botao).props["items"];
    for (size_t i = 0; i < itens.size(); ++i)
      if (itens[i].value("t", "").find(texto) != std::string::npos) {
        // The event carries the position in the whole item list, so items without text count too.
        c->Post(botao, "item", {{"i", static_cast<int>(i)}});
        return;
      }
    ADD_FAILURE() << texto;
  }
  // Finds the row by sheet number, since its position moves with the order and the hide items. The
  // ASSERT leaves this helper alone: the calling test goes on with the old selection.
  void Linha(const char* nficha) {
    auto f = Fichas();
    auto it = std::find(f.begin(), f.end(), nficha);
    ASSERT_NE(it, f.end()) << nficha;
    c->SelectRow("dbgEspera", static_cast<int>(it - f.begin()));
  }
  // Collects the payloads of the socket.send calls found in the scripts, in order. One script may
  // hold several, hence the inner loop.
  std::vector<std::string> Enviadas() {
    std::vector<std::string> r;
    for (const std::string& s : c->Scripts())
      for (size_t p = s.find("socket.send(\""); p != std::string::npos; p = s.find("socket.send(\"", p + 1)) {
        // 13 is the length of socket.send(" with its quote, so ini is the first character of the
        // payload. The text then runs up to the closing quote, parenthesis and semicolon.
        const size_t ini = p + 13;
        r.push_back(s.substr(ini, s.find("\");", ini) - ini));
      }
    return r;
  }
  std::string Banco(const std::string& sql) { return Um(m.dbs.main, sql); }
};

}  // namespace

TEST(FilaTriagem, ListHideItemsAndTheElderlyFirst) {
  SessaoAcolhimentoFilaTriagem s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmAcolhimento");
  EXPECT_EQ(c.Text("frmAcolhimento"), ".: Acolhimento");
  // The queue opens filtered by the user's linked professional, which is why sheet 58, of 0000002,
  // is missing from the lists below.
  EXPECT_EQ(c.Text("edMedico"), "0000001");
  // Hidden by default: triaged, attended, extended and observed sheets.
  EXPECT_EQ(s.Fichas(), (std::vector<std::string>{"51", "53"}));
  for (const char* i : {"Ocultar Triados", "Ocultar Atendidos", "Ocultar Extendidos", "Ocultar Observados"})
    s.Menu("pmnFiltros", i);
  // Never a sequel, a discharged sheet or a type triage does not see.
  EXPECT_EQ(s.Fichas(), (std::vector<std::string>{"51", "52", "53", "54"}));
  // Sheets 52 and 54 carry FLG_TRIAGEM 'S'; 51 and 53 are the two still waiting.
  EXPECT_EQ(c.Text("pnAtendidos"), "Triados: 2");
  EXPECT_EQ(c.Text("pnAguardando"), "Aguardando: 2");
  c.Choose("cmbOrdem", "Idosos + Chegada");
  // Sheet 53, aged 80, passes 51, aged 68, who arrived twenty minutes earlier. 52 and 54 follow,
  // at 07:20 and 07:40.
  EXPECT_EQ(s.Fichas(), (std::vector<std::string>{"53", "51", "52", "54"}));
  c.Choose("cmbOrdem", "Tipo de Ficha");
  EXPECT_TRUE(c.Visible("cmbFiltro"));
  c.Choose("cmbOrdem", "Ordem de Chegada");
  EXPECT_FALSE(c.Visible("cmbFiltro"));
  // Every professional's sheets once the code is cleared; an unknown one is refused.
  c.Type("edMedico", "9999999");
  // Typing does not stand for leaving the field, so the exit that triggers the lookup is posted
  // separately.
  c.Post("edMedico", "exit", nlohmann::json::object());
  EXPECT_EQ(s.Msg(), "Médico não encontrado");
  EXPECT_EQ(c.Text("edMedico"), "");
  // The refused code leaves the field empty, which lifts the filter: 58 joins the list. 55, 56 and
  // 57 stay out, as their exclusion does not depend on the professional.
  EXPECT_EQ(s.Fichas(), (std::vector<std::string>{"51", "52", "53", "54", "58"}));
  // The hide items come back at the next opening.
  c.Click("btnSair");
  c.Run([] { MainForm().aclMenu.Find("Ate_Acolhimento")->Execute(); });
  EXPECT_EQ(c.Text("edMedico"), "0000001");
  // 52 and 54 are still listed, so the four items keep the state they were left in. The
  // professional does not: it is the linked one again and 58 is gone.
  EXPECT_EQ(s.Fichas(), (std::vector<std::string>{"51", "52", "53", "54"}));
}

TEST(FilaTriagem, TriageCallSentOnceWithItsRoom) {
  SessaoAcolhimentoFilaTriagem s;
  TestClient& c = *s.c;
  struct Caso {
    const char *sala, *destino, *senha;
  } casos[] = {{"", "-1", "0"}, {"3", "3", "3"}, {"000", "000", "0"}};
  // The room travels as typed but is stored as a number: "000" is sent as 000 and saved as 0. An
  // empty room is sent as -1 and also saved as 0.
  for (const Caso& k : casos) {
    c.Type("edConsultorio", k.sala);
    s.Linha("51");
    // Enviadas rereads the scripts gathered so far, including those of earlier cases, so the check
    // is on the growth: one click, one message.
    const size_t antes = s.Enviadas().size();
    c.Click("btnPainel");
    ASSERT_EQ(s.Enviadas().size(), antes + 1) << k.sala;
    EXPECT_EQ(s.Enviadas().back(), std::string("Chamar||2||51||") + k.destino + "||");
    // The highest CD_CHAMADA is the call just made; earlier cases leave their own rows for the
    // same sheet.
    EXPECT_EQ(s.Banco("SELECT FIRST 1 FLG_ORIGEM || '/' || SENHA FROM CHAMADAS WHERE NFICHA = 51 ORDER BY CD_CHAMADA "
                      "DESC"),
              std::string("T/") + k.senha);
  }
  EXPECT_NE(s.Banco("SELECT HR_CHAMOU_TRIAGEM FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 51"), "");
}

// Concluded sheets: a linked professional may open the triage only with the
// municipal switch, and never the absence; a user without one may do both.
TEST(FilaTriagem, TriageAndAbsenceOfConcludedSheets) {
  // Each setting gets a fresh session and database, as the switch is set among the preparing
  // statements.
  for (bool apos : {false, true}) {
    SessaoAcolhimentoFilaTriagem s(
        {std::string("UPDATE DADOSMUNICIPIOS SET FLG_TRIAGEM_APOS_CONSULTA = '") + (apos ? "S" : "N") + "'"});
    TestClient& c = *s.c;
    // Sheet 54 is both attended and triaged, so either hide item alone would keep it off the list
    // and Linha would fail.
    s.Menu("pmnFiltros", "Ocultar Atendidos");
    s.Menu("pmnFiltros", "Ocultar Triados");
    s.Linha("54");
    c.Click("btnTriagem");
    if (apos) {
      ASSERT_EQ(s.pedidos.size(), 1u);
      EXPECT_EQ(s.pedidos.back().Tela, "frmConsulta_Triagem");
    } else {
      EXPECT_EQ(s.Msg(), "Essa ficha de atendimento já foi Concluída e não pode ser mais alterada!");
      EXPECT_TRUE(s.pedidos.empty());
    }
    s.Linha("54");
    c.Click("btnFalta");
    // The absence is refused under both settings: the municipal switch lifts the guard for the
    // triage but not for this button.
    EXPECT_EQ(s.Msg(), "Essa ficha de atendimento já foi Concluída e não pode ser mais alterada!") << apos;
    // Without a linked professional: the triage opens (the short screen when chosen).
    c.Run([] { uMM().Us_Usuario_medico = ""; });
    // This item changes the screen that btnTriagem opens, from frmConsulta_Triagem to frmTriagem.
    s.Menu("pmnFiltros", "Usar tela de Lançamento Resumido");
    s.Linha("54");
    // With the switch on, one request is already recorded from the first half; with it off there
    // is none.
    const size_t antes = s.pedidos.size();
    c.Click("btnTriagem");
    ASSERT_EQ(s.pedidos.size(), antes + 1);
    EXPECT_EQ(s.pedidos.back().Tela, "frmTriagem");
    EXPECT_EQ(s.pedidos.back().Valor("edNFicha").AsString(), "54");
  }
}

TEST(FilaTriagem, ComplementsRefuseWhatDoesNotApply) {
  SessaoAcolhimentoFilaTriagem s;
  TestClient& c = *s.c;
  // Sheet 52 is triaged and has to be shown for the ESUS case below.
  s.Menu("pmnFiltros", "Ocultar Triados");
  s.Linha("51");
  struct Caso {
    const char *ficha, *item, *msg;
  } casos[] = {
      {"51", "Evolução Clínica", "O paciente escolhido não está em Observação!"},
      {"51", "Prescrições", "O paciente escolhido não está em Observação!"},
      {"52", "ESUS", "O tipo dessa ficha não se aplica ao ESUS!"},
      {"51", "Pré Natal",
       "O paciente deste atendimento não foi marcado como gestante na abertura! Caso realmente esteja gestante, favor "
       "conferir na ficha gerada."},
  };
  // Sheet 51 has FLG_OBSERVACAO 'N', which refuses the first two items. Sheet 52 is of type 002,
  // which the preparation marks 'X' in FLG_FICHA_ESUS.
  for (const Caso& k : casos) {
    s.Linha(k.ficha);
    s.Menu("btnComplementos", k.item);
    EXPECT_EQ(s.Msg(), k.msg) << k.item;
  }
  s.Linha("51");
  c.Click("btnExtensao");
  EXPECT_EQ(s.Msg(), "A consulta ainda não foi lançada!");
  // Covers the four menu refusals and the extension at once: none of them may have requested a
  // screen.
  EXPECT_TRUE(s.pedidos.empty());
  // The item that refused 52 opens for 51, whose type 001 the preparation does not mark.
  s.Menu("btnComplementos", "ESUS");
  ASSERT_EQ(s.pedidos.size(), 1u);
  EXPECT_EQ(s.pedidos[0].Tag, 3);
}
