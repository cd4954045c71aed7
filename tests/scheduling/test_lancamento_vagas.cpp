// The vacancy posting screens from their menu actions: the request's checks, the
// posting with the type grid and its conflicts, the weekday filter, Alterar, the
// deletes that leave booked blocks, the recount, and the service posting with its
// moved block and preparation text.
#include <gtest/gtest.h>

#include <tuple>

#include "data/u_faixa_texto.h"
#include "frame/f_main.h"
#include "frame/f_pesq_profissional.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/ui/actions.h"
#include "scheduling/f_ausencia_profissional.h"
#include "scheduling/f_lancamento_vagas_consulta.h"
#include "scheduling/u_agenda_consultas.h"
#include "scheduling/u_lancamento_vagas.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

std::string UmLancamentoVagas(test::Modulo& m, const std::string& sql) { return test::Um(m.dbs, sql); }

// The type grid's row of a type gets a quantity.
void Quantidade(TestClient& c, const std::string& tipo, const std::string& qtd) {
  // The row is found by the type's description and selected first, because the one edit edQTD_Grid
  // writes to the selected row. Other rows keep their quantities, so a test has to reset them if
  // they matter.
  for (int r = 0; r < c.RowCount("dbgTipo"); ++r)
    if (c.Cell("dbgTipo", r, "DE_TIPO_VAGA") == tipo) {
      c.SelectRow("dbgTipo", r);
      c.Type("edQTD_Grid", qtd);
      return;
    }
  // Reached only when no row matched; nothing was typed and the test goes on with the failure
  // recorded.
  ADD_FAILURE() << "no type " << tipo;
}

// The defaults make a valid request: Monday 12 to Friday 16 May 2031, 08:00 to 12:00, on Monday
// and Tuesday. A test names just the fields it wants to differ, so a refusal can be traced to
// them.
struct Pedido {
  const char* de = "12/05/2031";
  const char* ate = "16/05/2031";
  const char* hi = "08:00";
  const char* hf = "12:00";
  std::vector<const char*> dias = {"cbSeg", "cbTer"};
};

// Fills the request but leaves the quantities and the interval to the caller.
void Preenche(TestClient& c, const Pedido& p) {
  c.Type("meCD_UNIDADE", "2");
  c.Type("meCD_MEDICO", "0000001");
  c.Type("meCD_ESPEC", "1");
  c.Type("meDT_INICIO", p.de);
  c.Type("meDT_FIM", p.ate);
  c.Type("meHR_INICIO", p.hi);
  c.Type("meHR_FIM", p.hf);
  // Boxes are only ticked, not cleared, so days ticked earlier on the same form would stay in the
  // request.
  for (const char* d : p.dias) c.Check(d, true);
}

// Opens a screen through its menu action and hands the session to the caller. The checks are
// non-fatal since the function returns a value, so a wrong screen shows up here first and then in
// the caller's steps.
std::unique_ptr<TestClient> Abre(test::Modulo& m, const char* acao, const char* tela) {
  auto c = test::SessaoNaUnidade(m);
  EXPECT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([acao] { MainForm().aclMenu.Find(acao)->Execute(); });
  EXPECT_EQ(c->TopForm(), tela);
  return c;
}

}  // namespace

// One session serves the whole table, so each case starts with Incluir and ends with Cancelar.
// Nothing may reach AGENDA_VAGAS, which is checked once at the end.
TEST(LancamentoVagas, BadRequestsAreRefusedAsTyped) {
  TestClock relogio(EncodeDate(2031, 5, 5) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = Abre(m, "Age_Lancamento_Vagas", "frmLancamento_Vagas_Consulta");
  struct Caso {
    const char* nome;
    Pedido p;
    const char* qtd;
    // An empty string differs from null: the interval box is ticked and the field is left blank.
    const char* intervalo;  // null: no interval
    const char* mensagem;
  };
  // Each entry spoils one aspect of the default request. In the last, 5 slots of 15 minutes from
  // 23:00 would end at 24:14, although the typed end of 23:30 is itself valid.
  const Caso casos[] = {
      {"periodo", {.de = "", .ate = "16/05/2031"}, "2", nullptr, "Período inválido!"},
      {"datas invertidas",
       {.de = "16/05/2031", .ate = "12/05/2031"},
       "2",
       nullptr,
       "A data final deve ser maior que a inicial!"},
      {"hora", {.hi = "25:00"}, "2", nullptr, "Horas inválidas!"},
      {"horas invertidas", {.hi = "12:00", .hf = "08:00"}, "2", nullptr, "O horário final deve ser maior que o inicial!"},
      {"sem dia", {.dias = {}}, "2", nullptr, "Selecione pelo menos 1 dia da semana para o agendamento!"},
      {"sem quantidade", {}, "0", nullptr, "Informe a quantidade de vagas para pelo menos 1 tipo de vaga!"},
      {"negativa", {}, "-1", nullptr, "A quantidade de vagas não pode ser negativa!"},
      {"intervalo vazio", {}, "2", "", "Informe um intervalo ou desmarque a opção de definir intervalo!"},
      {"passa da meia-noite",
       {.hi = "23:00", .hf = "23:30"},
       "5",
       "00:15",
       "Os horários das vagas passam das 23:59! Reduza a quantidade ou o intervalo."},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    c->Click("btnIncluir");
    // Fatal, since the cases left in the table would be typed into the wrong screen.
    ASSERT_EQ(c->TopForm(), "frmLancamento_Vagas_Consulta");
    test::FechaMensagens(*c);
    Preenche(*c, k.p);
    Quantidade(*c, "CONSULTA", k.qtd);
    // Set in both directions, so the interval box of one case cannot carry over to the next.
    c->Check("chIntervalo", k.intervalo != nullptr);
    if (k.intervalo) c->Type("meIntervalo", k.intervalo);
    c->Click("btnSalvar");
    EXPECT_EQ(c->MessageText(), k.mensagem);
    test::FechaMensagens(*c);
    EXPECT_EQ(c->Text("meDT_FIM"), k.p.ate);  // the request stays as typed
    // Leaves the refused request, so that the next Incluir starts a new one.
    c->Click("btnCancelar");
  }
  // Counts from 2031 on, the year of the requests, so the demo's own earlier blocks do not disturb
  // the result.
  EXPECT_EQ(UmLancamentoVagas(m, "SELECT COUNT(*) FROM AGENDA_VAGAS WHERE DATA >= '2031-01-01'"), "0");
}

// One continuous story in which each step rests on the rows left by the one before: 4 blocks on
// Monday and Tuesday, 4 slots on Wednesday, one booking, then the deletes. A change in an early
// step shifts the counts further down.
TEST(LancamentoVagas, PostListChangeDeleteAndRecount) {
  TestClock relogio(EncodeDate(2031, 5, 5) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = Abre(m, "Age_Lancamento_Vagas", "frmLancamento_Vagas_Consulta");
  // The list opens on the current month up to today, and the clock stands at 5 May 2031.
  EXPECT_EQ(c->Text("edDT_INICIO"), "01/05/2031");
  EXPECT_EQ(c->Text("edDT_FIM"), "05/05/2031");

  // Mondays and Tuesdays of a week, two types: two rows a day with the same hours.
  c->Click("btnIncluir");
  Preenche(*c, {});
  // The typed "1" is filled up to the three characters of the stored code, and the description is
  // looked up from it.
  EXPECT_EQ(c->Text("meCD_ESPEC"), "001");
  EXPECT_EQ(c->Text("meESPECIFICACAO"), "CLÍNICO GERAL");
  Quantidade(*c, "CONSULTA", "3");
  Quantidade(*c, "RETORNO", "2");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  // Two days with two types are 4 rows, and 2 x (3 + 2) places make 10. MIN and MAX show that the
  // blocks keep the typed hours.
  EXPECT_EQ(UmLancamentoVagas(m,
                              "SELECT COUNT(*) || '|' || SUM(QTD_VAGAS) || '|' || MIN(HR_INI) || '|' || MAX(HR_FIM) FROM "
                              "AGENDA_VAGAS WHERE DATA BETWEEN '2031-05-12' AND '2031-05-16'"),
            "4|10|08:00:00.0000|12:00:00.0000");
  // One audit row for each inserted block, not one for the posting as a whole.
  EXPECT_EQ(
      std::stoi(
          test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'AGENDA_VAGAS' AND ACAO = 'INCLUIU'").front()),
      4);
  EXPECT_NE(UmLancamentoVagas(m, "SELECT MIN(CD_USUARIO_INC) FROM AGENDA_VAGAS WHERE DATA = '2031-05-12'"), "");
  // The list shows the posted period.
  EXPECT_EQ(c->Text("edDT_INICIO"), "12/05/2031");
  EXPECT_EQ(c->RowCount("dbgLista"), 4);
  EXPECT_EQ(c->Cell("dbgLista", 0, "DIA_SEMANA"), "SEG");

  // 12:00 meets the 08:00-12:00 block on Monday; a Wednesday-only request does not.
  c->Click("btnIncluir");
  // The ends of a block count as taken: a request from 12:00 meets one that ends at 12:00.
  Preenche(*c, {.hi = "12:00", .hf = "13:00", .dias = {"cbSeg"}});
  Quantidade(*c, "CONSULTA", "1");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(),
            "Existe conflito de horários na agenda do profissional para o período e o horário inicial que você está "
            "informando!");
  test::FechaMensagens(*c);
  // The refused request is still on the form, so changing the day is enough to leave the conflict;
  // Tuesday was not ticked in this request.
  c->Check("cbSeg", false);
  c->Check("cbQua", true);
  // With an interval the slots, not the typed end, decide the hours checked.
  c->Check("chIntervalo", true);
  // From 07:00, 4 slots of 15 minutes run to 07:59, past the typed end of 07:30.
  c->Type("meIntervalo", "00:15");
  c->Type("meHR_INICIO", "07:00");
  c->Type("meHR_FIM", "07:30");
  Quantidade(*c, "CONSULTA", "4");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  // Four rows of one place each, the last ending at 07:59.
  EXPECT_EQ(UmLancamentoVagas(m, "SELECT COUNT(*) || '|' || MAX(HR_FIM) FROM AGENDA_VAGAS WHERE DATA = '2031-05-14'"),
            "4|07:59:00.0000");
  c->Click("btnIncluir");
  // 07:50 to 07:55 lies after the 07:30 typed before but inside the stored slot from 07:45 to
  // 07:59, so the conflict proves that the real hours were saved and are compared.
  Preenche(*c, {.hi = "07:50", .hf = "07:55", .dias = {"cbQua"}});
  Quantidade(*c, "CONSULTA", "1");
  c->Click("btnSalvar");
  EXPECT_NE(c->MessageText().find("Existe conflito de horários"), std::string::npos);
  test::FechaMensagens(*c);
  // The refusal leaves the form in its insert state; cancelling gives the list and its filters
  // back.
  c->Click("btnCancelar");

  // Weekdays: none checked lists nothing.
  c->Type("edDT_INICIO", "12/05/2031");
  c->Type("edDT_FIM", "16/05/2031");
  // The weekday boxes of the filter are separate from those of the request, ch... here and cb...
  // there.
  for (const char* d : {"chDom", "chSeg", "chTer", "chQua", "chQui", "chSex", "chSab"}) c->Check(d, false);
  c->Click("btnPesquisa");
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  c->Check("chSeg", true);
  c->Click("btnPesquisa");
  // Monday alone: its CONSULTA block and its RETORNO block.
  EXPECT_EQ(c->RowCount("dbgLista"), 2);

  // A booking inside Monday's CONSULTA block; the recount finds it.
  test::Executa(m.dbs.main,
                "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, "
                "HORA) VALUES (9800, 2, '0000001', '001', 1, 3, '2031-05-12', '12:00')");
  c->Click("btnAtualizar");
  EXPECT_EQ(c->MessageText(), "Atualização realizada com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(UmLancamentoVagas(m, "SELECT QTD_AGENDADA FROM AGENDA_VAGAS WHERE DATA = '2031-05-12' AND CD_TIPO_VAGA = 1"),
            "1");
  // Same day and hours but another type: the booking counts only for the block of its own type.
  EXPECT_EQ(UmLancamentoVagas(m, "SELECT QTD_AGENDADA FROM AGENDA_VAGAS WHERE DATA = '2031-05-12' AND CD_TIPO_VAGA = 2"),
            "0");

  // Alterar: a quantity below the booked one is refused; the booked one is accepted.
  int linha = -1;
  // The filter still shows Monday only, so at most one row can match.
  for (int r = 0; r < c->RowCount("dbgLista"); ++r)
    if (c->Cell("dbgLista", r, "DE_TIPO_VAGA") == "CONSULTA") linha = r;
  // With linha still at -1 the selection below would have no row, so the test stops here.
  ASSERT_GE(linha, 0);
  c->SelectRow("dbgLista", linha);
  c->Click("btnAlterar");
  // A block with a booking keeps its hours; only the quantity can change.
  EXPECT_FALSE(c->Enabled("dbeHR_INI"));
  // Zero is below the one booking, and the form stays open after the refusal so that the next
  // value can be typed.
  c->Type("dbeQTD_VAGAS", "0");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Informe a quantidade de vagas!");
  test::FechaMensagens(*c);
  // The lowest quantity accepted for this block: as many places as are booked, down from 3.
  c->Type("dbeQTD_VAGAS", "1");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(UmLancamentoVagas(m, "SELECT QTD_VAGAS FROM AGENDA_VAGAS WHERE DATA = '2031-05-12' AND CD_TIPO_VAGA = 1"), "1");

  // Excluir on the booked block does nothing and says nothing.
  for (int r = 0; r < c->RowCount("dbgLista"); ++r)
    if (c->Cell("dbgLista", r, "DE_TIPO_VAGA") == "CONSULTA") c->SelectRow("dbgLista", r);
  // The answer is set before the click because the confirmation is asked while the click is being
  // handled.
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_FALSE(c->HasMessage());
  // Both Monday rows are still there, so the neighbouring RETORNO block was not deleted in its
  // place.
  EXPECT_EQ(UmLancamentoVagas(m, "SELECT COUNT(*) FROM AGENDA_VAGAS WHERE DATA = '2031-05-12'"), "2");
  // "Excluir Todos" over every weekday of the week: the booked block stays.
  for (const char* d : {"chDom", "chSeg", "chTer", "chQua", "chQui", "chSex", "chSab"}) c->Check(d, true);
  c->Click("btnPesquisa");
  // Two rows for Monday, two for Tuesday and four slots for Wednesday.
  EXPECT_EQ(c->RowCount("dbgLista"), 8);
  c->Check("cbExcluirTodos", true);
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  // Seven of the eight rows go. A block that has to stay does not stop the others and is reported
  // in the count.
  EXPECT_EQ(c->MessageText(), "Exclusão concluída. 1 vaga(s) não foram excluídas por terem agendamentos ou por erro.");
  test::FechaMensagens(*c);
  EXPECT_EQ(UmLancamentoVagas(m, "SELECT COUNT(*) FROM AGENDA_VAGAS WHERE DATA BETWEEN '2031-05-12' AND '2031-05-16'"), "1");
  // The grid is read again by the delete itself; no search is clicked in between.
  EXPECT_EQ(c->RowCount("dbgLista"), 1);
}

// Posts a service's blocks, moves one and edits the preparation text in one session. The later
// steps need the two blocks posted at the start.
TEST(LancamentoVagas, ServicePostingMovePreparationAndPermissions) {
  TestClock relogio(EncodeDate(2031, 5, 5) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = Abre(m, "Age_Exames_Vagas", "frmLancamento_Vagas_Exame");
  c->Click("btnIncluir");
  c->Type("meCD_UNIDADE", "2");
  c->Type("meCD_MEDICO", "0000002");
  c->Type("meCD_SERVICO", "1");
  EXPECT_NE(c->Text("meDE_SERVICO"), "Serviço Inválido !");
  c->Type("meDT_INICIO", "12/05/2031");
  c->Type("meDT_FIM", "13/05/2031");
  c->Type("meHR_INICIO", "08:00");
  c->Type("meHR_FIM", "10:00");
  c->Check("cbSeg", true);
  c->Check("cbTer", true);
  // A text that is no number is refused, and the rest of the request stays, so only the quantity
  // is typed again.
  c->Type("meQUANTIDADE", "x");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Quantidade de vagas inválida!");
  test::FechaMensagens(*c);
  c->Type("meQUANTIDADE", "5");
  c->Click("btnSalvar");
  // Looks at the last message only, so others raised during the posting would not fail the test.
  EXPECT_EQ(c->Messages().back(), "Lançamento Efetuado com Sucesso!");
  test::FechaMensagens(*c);
  // Two days with 5 places each give 2 rows and 10 places, with none booked yet.
  EXPECT_EQ(
      UmLancamentoVagas(m,
                        "SELECT COUNT(*) || '|' || SUM(QTD_VAGAS) || '|' || SUM(QTD_AGENDADA) FROM AGENDASERV_VAGAS WHERE "
                        "DATA BETWEEN '2031-05-12' AND '2031-05-13'"),
      "2|10|0");
  // The quantity stays for the next request.
  c->Click("btnIncluir");
  EXPECT_EQ(c->Text("meQUANTIDADE"), "5");
  c->Click("btnCancelar");

  // A filter code that names nothing is cleared.
  c->Type("edCD_SERVICO", "999");
  // The lookup runs when the code is typed; no search is needed to get the message.
  EXPECT_EQ(c->MessageText(), "Serviço não encontrado!");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->Text("edCD_SERVICO"), "");
  // A block without bookings moves; onto another block of the professional it is refused.
  c->Type("edDT_INICIO", "12/05/2031");
  c->Type("edDT_FIM", "13/05/2031");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 2);
  // Row 0 is the block of the 12th, the only one of the two that can move onto the 13th.
  c->SelectRow("dbgLista", 0);
  c->Click("btnAlterar");
  // Open for editing because nothing is booked in this block, unlike the booked one in the test
  // above.
  EXPECT_TRUE(c->Enabled("dbeHR_INI"));
  c->Type("dbeDATA", "13/05/2031");
  // 09:00 to 11:00 overlaps the 08:00 to 10:00 block already on the 13th.
  c->Type("dbeHR_INI", "09:00");
  c->Type("dbeHR_FIM", "11:00");
  c->Click("btnSalvar");
  EXPECT_NE(c->MessageText().find("Existe conflito de horários"), std::string::npos);
  test::FechaMensagens(*c);
  // The same edit goes on with free hours; the date of the 13th typed before stays.
  c->Type("dbeHR_INI", "14:00");
  c->Type("dbeHR_FIM", "16:00");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  // The block was moved, not copied or lost: the 13th now holds its own and the one from the 12th.
  EXPECT_EQ(UmLancamentoVagas(m, "SELECT COUNT(*) FROM AGENDASERV_VAGAS WHERE DATA = '2031-05-13'"), "2");

  // "Preparo": a text creates the unit's row; an empty text removes it.
  c->SelectRow("dbgLista", 0);
  c->Click("btnParametros");
  ASSERT_EQ(c->TopForm(), "frmPreparo_Exame");
  c->Type("dbmDE_PREPARO", "Jejum de 8 horas.");
  c->Click("btnOk");
  EXPECT_EQ(UmLancamentoVagas(m, "SELECT DE_PREPARO FROM AGENDASERV_PREPARO WHERE CD_UNIDADE = 2 AND CD_SERVICO = 1"),
            "Jejum de 8 horas.");
  c->Click("btnParametros");
  // Blanks alone count as an empty text, so the row is removed instead of being saved with two
  // spaces.
  c->Type("dbmDE_PREPARO", "  ");
  c->Click("btnOk");
  EXPECT_EQ(UmLancamentoVagas(m, "SELECT COUNT(*) FROM AGENDASERV_PREPARO WHERE CD_UNIDADE = 2 AND CD_SERVICO = 1"), "0");
}

// "Excluir Todos" and "Preparo" ask the server for the rights of the screen's
// option; "Atualizar Quantidades" stays open to every user of the screen.
TEST(LancamentoVagas, DeleteAllAndPreparationNeedTheirRights) {
  TestClock relogio(EncodeDate(2031, 5, 5) + EncodeTime(9, 0, 0));
  test::Modulo m;
  // User 2 may insert and change on the consultation screen but not delete; on the service screen,
  // set below, the user may delete but not change. Each refusal can thus come only from the one
  // right that is missing.
  test::Executa(m.dbs.main,
                "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES "
                "(2, 'Age_Lancamento_Vagas', 'VEL', 'S', 'S', 'N')");
  test::Executa(m.dbs.main,
                "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES "
                "(2, 'Age_Exames_Vagas', 'VEL', 'S', 'N', 'S')");
  // A service block of the professional-user's own.
  test::Executa(m.dbs.main,
                "INSERT INTO AGENDASERV_VAGAS (CD_UNIDADE, CD_MEDICO, CD_SERVICO, DATA, HR_INI, HR_FIM, "
                "QTD_VAGAS, QTD_AGENDADA) VALUES (2, '0000001', 1, '2026-12-15', '14:00', '15:00', 4, 0)");
  // Opened as user 2, the one the rights above belong to, so the unit has to be picked by hand
  // here.
  auto c = m.Abre(2);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  for (int r = 0; r < c->RowCount("dbgUnidades"); ++r)
    if (c->Cell("dbgUnidades", r, "NOMEFANTASIA") == "ESF VILA NOVA") c->SelectRow("dbgUnidades", r);
  c->Click("btnok");
  // The screen is requested by name instead of through the menu action that the other tests use.
  c->Run([] { AbreTela(TPedidoTela{"", "frmLancamento_Vagas_Consulta", 0}); });
  ASSERT_EQ(c->TopForm(), "frmLancamento_Vagas_Consulta");
  c->Type("edDT_INICIO", "14/12/2026");
  c->Type("edDT_FIM", "18/12/2026");
  c->Click("btnPesquisa");
  // The list must hold something, or an unchanged count after the refused delete would prove
  // nothing.
  ASSERT_GT(c->RowCount("dbgLista"), 0);
  const std::string antes = UmLancamentoVagas(m, "SELECT COUNT(*) FROM AGENDA_VAGAS");
  // Sets the box and calls the handler directly, so the check inside the handler is tested
  // whatever state the button is in on the screen.
  c->Run([] {
    TfrmLancamento_Vagas_Consulta& f = frmLancamento_Vagas_Consulta();
    f.cbExcluirTodos.SetChecked(true);
    f.btnExcluirClick();
  });
  EXPECT_EQ(c->MessageText(), "Você não possui permissão para excluir os lançamentos!");
  test::FechaMensagens(*c);
  EXPECT_EQ(UmLancamentoVagas(m, "SELECT COUNT(*) FROM AGENDA_VAGAS"), antes);
  // The same user without the delete right: the recount has to work all the same.
  c->Click("btnAtualizar");
  EXPECT_EQ(c->MessageText(), "Atualização realizada com sucesso!");
  test::FechaMensagens(*c);
  c->Click("btnSair");

  c->Run([] { AbreTela(TPedidoTela{"", "frmLancamento_Vagas_Exame", 0}); });
  ASSERT_EQ(c->TopForm(), "frmLancamento_Vagas_Exame");
  c->Type("edDT_INICIO", "14/12/2026");
  c->Type("edDT_FIM", "18/12/2026");
  c->Click("btnPesquisa");
  ASSERT_GT(c->RowCount("dbgLista"), 0);
  // Changing the preparation needs the change right, which this user lacks here although the
  // delete right is given.
  c->Click("btnParametros");
  EXPECT_EQ(c->MessageText(), "Você não possui permissão para alterar o preparo!");
  test::FechaMensagens(*c);
  EXPECT_NE(c->TopForm(), "frmPreparo_Exame");
}

// A unit, service or vacancy type code past INTEGER is taken as a text that is not a
// number: the lists' filters refuse it or match nothing, the lookups find nothing.
TEST(LancamentoVagas, ACodePastItsColumnIsTakenAsATextThatIsNoNumber) {
  // Goes through the three filter fields by pointer to member, so each is tried alone with the
  // others left empty.
  for (std::string TFiltroVagas::*campo : {&TFiltroVagas::Unidade, &TFiltroVagas::Codigo, &TFiltroVagas::Tipo})
    test::ConfereFaixaInteiro([campo](const std::string& v) {
      // Codigo is a number only when the list is of services; without Servico it holds a specialty
      // code, which is text. The flag is therefore set for that field alone.
      TFiltroVagas f{.Servico = campo == &TFiltroVagas::Codigo};
      f.*campo = v;
      return MontaComandoVagas(f).Erro;
    });
  test::ConfereFaixaInteiro([](const std::string& v) {
    TfrmAusencia_Profissionais::TFiltros f;
    f.Unidade = v;
    // An unusable unit becomes -1, a code that matches no row. It is turned into a text because
    // the helper takes an empty string for a value that was accepted.
    const int64_t u = TfrmAusencia_Profissionais::Pesquisa(f).Params.ParamByName("CD_UNIDADE").Value.AsInt64();
    return u == -1 ? std::string("nenhuma") : std::string();
  });

  TestClock relogio(EncodeDate(2031, 5, 5) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = Abre(m, "Age_Exames_Vagas", "frmLancamento_Vagas_Exame");
  const std::string tela = "frmLancamento_Vagas_Exame";
  // The filters of the list are tried before Incluir, the fields of the request after it.
  for (const char* edit : {"edCD_UNIDADE", "edCD_SERVICO"}) test::ConfereFaixaInteiro(*c, tela, edit, [] {});
  c->Click("btnIncluir");
  for (const char* edit : {"meCD_UNIDADE", "meCD_SERVICO"}) test::ConfereFaixaInteiro(*c, tela, edit, [] {});
  c->Click("btnCancelar");
  c->Click("btnSair");
  c->Run([] { AbreTela(TPedidoTela{"", "frmImporta_Espera", 0}); });
  ASSERT_EQ(c->TopForm(), "frmImporta_Espera");
  // This field is judged by the search, so the helper gets the button click as its action; the
  // edits above need none.
  test::ConfereFaixaInteiro(*c, "frmImporta_Espera", "edCd_Tipo_Vaga", [&] { c->Click("btnPesquisa"); });
}

// A professional or specialty code longer than its text column: the vacancy list
// refuses it as it refuses a number past INTEGER, the lookups find nobody, the waiting
// lists refuse it with their own message, the calendar's reads and the professional
// picker's specialty find none, where the engine stopped each statement with its
// truncation error.
TEST(LancamentoVagas, ATextCodePastItsColumnIsNobodysCode) {
  // Codigo is tried with Servico left unset, so here it is a specialty. Each entry joins the
  // field, the width of its column and the message expected for a longer text.
  for (auto [campo, tamanho, recusa] : {std::tuple{&TFiltroVagas::Medico, kTamMedico, "Profissional inválido!"},
                                        std::tuple{&TFiltroVagas::Codigo, kTamEspecialidade, "Especialidade inválida!"}})
    test::ConfereTamanhoTexto(
        [campo](const std::string& v) {
          TFiltroVagas f;
          f.*campo = v;
          return MontaComandoVagas(f).Erro;
        },
        tamanho, recusa);

  TestClock relogio(EncodeDate(2031, 5, 5) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = Abre(m, "Age_Exames_Vagas", "frmLancamento_Vagas_Exame");
  // No message is passed here, unlike for the waiting lists below, which refuse with a text of
  // their own.
  test::ConfereTamanhoTexto(
      *c, "frmLancamento_Vagas_Exame", "edCD_MEDICO", [] {}, kTamMedico);
  c->Click("btnSair");
  // One character over the column's width, the shortest text that does not fit. Only one of the
  // two codes is too long in each round, so a result is not owed to the other.
  for (auto [medico, espec] : {std::pair{std::string(kTamMedico + 1, 'Z'), std::string()},
                               std::pair{std::string(), std::string(kTamEspecialidade + 1, 'Z')}}) {
    TFiltroAgenda f{.Unidade = 1, .Medico = medico, .Especialidade = espec};
    c->Run([&] {
      EXPECT_TRUE(LeVagasMes(f, EncodeDate(2031, 5, 1)).empty());
      EXPECT_TRUE(LeHorarios(f, EncodeDate(2031, 5, 1)).empty());
      // Asked only in the round that has a professional code; in the other it is empty.
      if (!medico.empty()) EXPECT_FALSE(ProfissionalDaAgenda(1, medico, "").Achou);
    });
    // This function only builds the statement, so it is executed here as well, to show that the
    // engine takes its parameters and returns no rows.
    const TConsultaLivres l = MontaVagasLivres(f, EncodeDate(2031, 5, 5));
    EXPECT_EQ(test::Executa(*c, l.SQL, l.Params), "0 linhas");
  }
  for (auto [tela, recusaMedico, recusaEspec] :
       {std::tuple{"frmLista_Espera", "Médico não Cadastrado !", "Especialidade Inválida !"},
        std::tuple{"frmImporta_Espera", "Profissional Inválido!", "Especialidade Inválida!"}}) {
    // Copies the name into the lambda's own variable, since a structured binding is not captured
    // by name in C++17.
    c->Run([t = tela] { AbreTela(TPedidoTela{"", t, 0}); });
    ASSERT_EQ(c->TopForm(), tela);
    // Edits and buttons are addressed with their form's name, so a control of the same name on
    // another open form is not taken.
    const std::string p = std::string(tela) + ".";
    // The two screens spell the name of this edit with different letter case.
    const std::string medico = std::string(tela) == "frmLista_Espera" ? "edCd_Medico" : "edCD_MEDICO";
    test::ConfereTamanhoTexto(
        *c, tela, p + medico, [&] { c->Click(p + "btnPesquisa"); }, kTamMedico, recusaMedico);
    test::ConfereTamanhoTexto(
        *c, tela, p + "edCd_Espec", [&] { c->Click(p + "btnPesquisa"); }, kTamEspecialidade, recusaEspec);
    // Closed before the next round, so the top form checked there is the newly opened one.
    test::FechaTela(*c, tela);
  }
  // The picker of professionals offered with a specialty nobody has.
  c->Run([] {
    TfrmPesq_Profissional& p = frmPesq_Profissional();
    p.Unidade = "A";
    // The fields are set before ShowModal, so the picker opens with the specialty already in
    // place.
    p.Especialidade = std::string(kTamEspecialidade + 1, 'Z');
    p.ShowModal();
  });
  ASSERT_EQ(c->TopForm(), "frmPesq_Profissional");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  EXPECT_FALSE(c->Checked("frmPesq_Profissional.chFiltro"));  // none of that specialty: every professional
  test::FechaTela(*c, "frmPesq_Profissional");
}
