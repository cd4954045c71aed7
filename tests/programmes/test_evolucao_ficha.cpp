// Clinical evolutions and nursing notes of a sheet: the automatic procedures of
// the vital signs, the death follow-up, the entry's checks and its one save with
// its procedures, and the item numbering of two users writing on one sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "pdf_impresso.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "programmes/records/u_regras_evolucao.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// A pure rule, checked without screen or database: from the field just filled, the signs of the
// entry, the billing settings and the codes the sheet already has comes one procedure code, or an
// empty text when nothing is to be launched.
TEST(Evolucao, AutomaticProcedureByBillingDefaultsAndWhatIsThere) {
  using C = TCampoVital;
  struct Caso {
    const char* nome;
    C campo;
    TSinaisEvolucao s;
    TFaturamentoEvolucao f;
    std::vector<std::string> existentes;
    const char* esperado;
  };
  const TSinaisEvolucao glic{.profissional = "0000001", .glicemia = true};
  // The pressure procedure needs both readings; a case with pressao1 alone expects no code.
  const TSinaisEvolucao ambas{.profissional = "0000001", .pressao1 = true, .pressao2 = true};
  const TFaturamentoEvolucao padrao;
  // With repetition off, only the same code on the sheet holds the new one back: 0301100039 blocks
  // a second 0301100039 but not the glucose code 0214010015.
  const TFaturamentoEvolucao semRepetir{.RepetirFicha = false};
  const Caso casos[] = {
      {"glucose", C::Glicemia, glic, padrao, {}, "0214010015"},
      {"both pressures", C::Pressao, ambas, padrao, {}, "0301100039"},
      {"one pressure only", C::Pressao, {.profissional = "0000001", .pressao1 = true}, padrao, {}, ""},
      {"glucose box left empty", C::Glicemia, {.profissional = "0000001", .pressao1 = true}, padrao, {}, ""},
      {"no professional", C::Glicemia, {.glicemia = true}, padrao, {}, ""},
      {"Procedimentos off", C::Glicemia, glic, {.Procedimentos = false}, {}, ""},
      {"plan with TIPO_CIH",
       C::Pressao,
       {.profissional = "1", .pressao1 = true, .pressao2 = true, .tipoCih = 2},
       padrao,
       {},
       ""},
      {"repeated by default", C::Pressao, ambas, padrao, {"0301100039"}, "0301100039"},
      {"Repetir_Ficha off, the sheet has it", C::Pressao, ambas, semRepetir, {"0301100039"}, ""},
      {"Repetir_Ficha off, another code", C::Glicemia, glic, semRepetir, {"0301100039"}, "0214010015"},
  };
  for (const Caso& k : casos) EXPECT_EQ(ProcedimentoAutomatico(k.campo, k.s, k.f, k.existentes), k.esperado) << k.nome;
}

TEST(Evolucao, DeathFollowUpByKindFloatingPatientAndObservation) {
  struct Caso {
    bool anotacao;
    const char* situacao;
    const char* flutuante;
    const char* observacao;
    // The first flag is set for a death unless the patient is floating ("T"; an empty value counts
    // as not floating). The second needs a death, an evolution and not a note, and observation
    // "S". They are independent: a floating patient in observation gives {false, true}.
    TSeguimentoObito esperado;
  };
  const Caso casos[] = {
      {false, "Óbito", "F", "S", {true, true}},  {false, "ÓBITO", "T", "S", {false, true}},
      {false, "ÓBITO", "", "", {true, false}},   {true, "ÓBITO", "F", "S", {true, false}},
      {true, "ÓBITO", "T", "S", {false, false}}, {false, "ESTÁVEL", "F", "S", {false, false}},
  };
  // The situation goes through SituacaoObito first, which has to accept "Óbito" as well as
  // "ÓBITO", accented capital included.
  for (const Caso& k : casos)
    EXPECT_EQ(SeguimentoObito(k.anotacao, SituacaoObito(k.situacao), k.flutuante, k.observacao), k.esperado)
        << k.situacao << " " << k.anotacao << " " << k.flutuante << " " << k.observacao;
}

// A sheet in observation of the session's unit, without entries.
struct Ficha {
  // Kept as text because both go straight into SQL strings; n must stay numeric, since
  // AbreEvolucaoFicha converts it with std::stoi. NovaFicha fills u.
  std::string u, n = "9101";
};
Ficha NovaFicha(test::Modulo& m, TestClient& c, const char* extra = "") {
  Ficha f;
  // The unit comes from the session's own data module, so it is read inside Run. It has to be
  // there before the INSERT below is put together.
  c.Run([&] { f.u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
  // Later checks lean on these values: FLG_OBSERVACAO 'S' lets a death discharge the sheet,
  // patient 16 reappears in PRODUCAO, and the date is the day the tests set their clock to.
  test::Executa(m.dbs.main,
                "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_ESPEC, "
                "CD_MEDICO, CD_CARATER_ATEND, FLG_OBSERVACAO) VALUES (" +
                    f.u + ", " + f.n + ", '2025-03-12', '08:00', 16, 40, '001', '001', '0000001', '01', 'S')");
  // The extra statement runs after the sheet exists; the default empty text runs nothing. A null
  // pointer must not be passed, as the first character is read.
  if (*extra) test::Executa(m.dbs.main, extra);
  return f;
}

// The sheet number travels as the NFICHA parameter, an integer. The tag changes how the screen
// behaves: with 10 it closes itself after a save, with the default 0 it stays open.
void AbreEvolucaoFicha(TestClient& c, const char* tela, const Ficha& f, int tag = 0) {
  c.Run([&] {
    TPedidoTela p{"", tela, tag};
    AbreTela(p.Com("NFICHA", Variant(std::stoi(f.n))), "Evolução");
  });
}

// Starts an entry with the professional and glucose typed.
void Comeca(TestClient& c) {
  c.Click("btnInserir");
  c.Type("dbeCD_MEDICO", "0000001");
  // The exit event is posted separately after the typing; the tests then add their own vital
  // signs, text and situation.
  c.Post("dbeCD_MEDICO", "exit", Json::object());
}

TEST(Evolucao, EntryChecksInOrderThenSavesWithItsProcedures) {
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  const Ficha f = NovaFicha(m, *c);
  AbreEvolucaoFicha(*c, "frmEvolucao_Ficha", f);
  ASSERT_EQ(c->TopForm(), "frmEvolucao_Ficha");
  EXPECT_EQ(c->Text("frmEvolucao_Ficha"), ".: Evolução Clínica");
  EXPECT_EQ(c->RowCount("dbgLista"), 0);
  Comeca(*c);
  EXPECT_EQ(c->Text("dbeCD_ESPEC"), "001");  // his only posting at the unit
  // Each vital sign is typed and then left, and the procedure grid is read after the exit: glucose
  // brings the first row, the second pressure the other.
  c->Type("dbeGLICEMIA_CAPILAR", "180");
  c->Post("dbeGLICEMIA_CAPILAR", "exit", Json::object());
  ASSERT_FALSE(c->HasMessage()) << c->MessageText();
  c->Type("dbePRESSAO1", "130");
  c->Post("dbePRESSAO1", "exit", Json::object());
  ASSERT_FALSE(c->HasMessage()) << c->MessageText();
  ASSERT_EQ(c->RowCount("dbgProducao"), 1);  // one pressure brings nothing
  c->Type("dbePRESSAO2", "85");
  c->Post("dbePRESSAO2", "exit", Json::object());
  ASSERT_FALSE(c->HasMessage()) << c->MessageText();
  ASSERT_EQ(c->RowCount("dbgProducao"), 2);
  EXPECT_EQ(c->Cell("dbgProducao", 0, "CD_PROCED"), "0214010015");
  EXPECT_EQ(c->Cell("dbgProducao", 1, "CD_PROCED"), "0301100039");

  // The checks, in their order; nothing is stored meanwhile.
  c->Type("dbeCD_MEDICO", "");
  const char* mensagens[] = {"Informe o profissional responsável pelo lançamento!",
                             "Informe o conteúdo da Evolução antes de confirmar!",
                             "Informe a situação do Paciente antes de confirmar!"};
  // Each refusal is answered by filling in just what it asked for, so the next click gets to the
  // next check. The situation, asked for last, is chosen after the loop, once the count has shown
  // that no refused save stored anything.
  for (const char* msg : mensagens) {
    c->Click("btnSalvar");
    EXPECT_EQ(c->MessageText(), msg);
    test::FechaMensagens(*c);
    if (std::string(msg).find("profissional") != std::string::npos) c->Type("dbeCD_MEDICO", "0000001");
    if (std::string(msg).find("conteúdo") != std::string::npos) c->Type("dbmEVOLUCAO", "Paciente estável, hidratado.");
  }
  const std::string chave = " WHERE CD_UNIDADE = " + f.u + " AND NFICHA = " + f.n;
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM FICHAATENDIMENTO_EVOLUCAO" + chave), "0");
  c->Choose("dblCD_SITUACAO", "ESTÁVEL");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  // The columns are joined into one text, and in SQL a NULL among them makes the whole NULL, so a
  // column left unwritten fails the comparison too. The N marks an evolution, not a nursing note.
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT CD_ITEM || ' ' || FLG_ANOTACAO || ' ' || GLICEMIA_CAPILAR || ' ' || CD_MEDICO FROM "
                     "FICHAATENDIMENTO_EVOLUCAO" +
                         chave),
            "1 N 180 0000001");
  // CD_EVOLUCAO ties both procedures to item 1 of the evolution; the patient 16 is the sheet's.
  EXPECT_EQ(test::Coluna(m.dbs.main,
                         "SELECT CD_PROCED || ' ' || CD_EVOLUCAO || ' ' || CD_ESPEC || ' ' || NMATRICULA FROM "
                         "PRODUCAO" +
                             chave + " ORDER BY CD_PROCED"),
            (std::vector<std::string>{"0214010015 1 001 16", "0301100039 1 001 16"}));
  EXPECT_EQ(c->RowCount("dbgLista"), 1);
  c->Click("btnImprimir");
  // Reading the print also closes the viewer. Without an open viewer the text is empty and the
  // three searches below fail.
  const std::string texto = test::TextoImpresso(*c);
  EXPECT_NE(texto.find("EVOLUÇÃO CLÍNICA"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Paciente estável, hidratado."), std::string::npos) << texto;
  EXPECT_NE(texto.find("Total de Visitas:"), std::string::npos) << texto;
  // The sheet stays in observation.
  EXPECT_EQ(test::Um(m.dbs, "SELECT FLG_OBSERVACAO FROM FICHAATENDIMENTO" + chave), "S");
}

TEST(Evolucao, TwoUsersOnOneSheetBothKeepTheirEntries) {
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  auto a = test::SessaoNaUnidade(m);
  // Both sessions share one module and so one database, which is what lets their item numbers
  // collide.
  auto b = test::SessaoNaUnidade(m);
  ASSERT_FALSE(a->Ended() || b->Ended());
  const Ficha f = NovaFicha(m, *a);
  // Both entries are filled in before either is saved. Saving inside this loop would let the
  // second user begin after the first was stored, and there would be no clash to test.
  for (TestClient* c : {a.get(), b.get()}) {
    AbreEvolucaoFicha(*c, "frmEvolucao_Ficha", f);
    Comeca(*c);
    c->Type("dbeGLICEMIA_CAPILAR", "150");
    c->Post("dbeGLICEMIA_CAPILAR", "exit", Json::object());
    c->Type("dbmEVOLUCAO", "Sem queixas.");
    c->Choose("dblCD_SITUACAO", "ESTÁVEL");
  }
  // Both drew item 1 when they began; the second save takes the next one.
  for (TestClient* c : {a.get(), b.get()}) {
    c->Click("btnSalvar");
    EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
    test::FechaMensagens(*c);
  }
  const std::string chave = " WHERE CD_UNIDADE = " + f.u + " AND NFICHA = " + f.n;
  EXPECT_EQ(test::Coluna(m.dbs.main, "SELECT CD_ITEM FROM FICHAATENDIMENTO_EVOLUCAO" + chave + " ORDER BY CD_ITEM"),
            (std::vector<std::string>{"1", "2"}));
  // The procedure has to follow the number its entry finally got. If the second save renumbered
  // only the evolution, this would read 1 and 1.
  EXPECT_EQ(test::Coluna(m.dbs.main, "SELECT CD_EVOLUCAO FROM PRODUCAO" + chave + " ORDER BY CD_EVOLUCAO"),
            (std::vector<std::string>{"1", "2"}));
}

TEST(Evolucao, DischargedSheetRefusesAndDeathDischargesOnlyFromEvolutions) {
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended());
  // The patient must not be floating, otherwise the question about the register would not come up.
  const Ficha f = NovaFicha(m, *c, "UPDATE CADSOCIAL SET FLG_FLUTUANTE = 'F' WHERE NMATRICULA = 16");
  const std::string chave = " WHERE CD_UNIDADE = " + f.u + " AND NFICHA = " + f.n;
  // A note of death: the register is offered, the sheet stays in observation.
  for (const char* tela : {"frmAnotacao_Ficha", "frmEvolucao_Ficha"}) {
    AbreEvolucaoFicha(*c, tela, f, 10);
    ASSERT_EQ(c->TopForm(), tela);
    Comeca(*c);
    c->Type("dbmEVOLUCAO", "Constatado o óbito.");
    c->Choose("dblCD_SITUACAO", "ÓBITO");
    c->Click("btnSalvar");
    ASSERT_TRUE(c->HasMessage());
    EXPECT_EQ(c->MessageText(),
              "Você informou que o paciente veio a óbito!\nDeseja atualizar essa informação no cadastro do mesmo?");
    // Declining to update the register does not cancel the save; the success message follows
    // without another click.
    c->Answer(mrNo);
    EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
    test::FechaMensagens(*c);
    EXPECT_FALSE(c->IsShown(tela));  // Tag 10 closes after the save
    const bool nota = std::string(tela) == "frmAnotacao_Ficha";
    // COALESCE and TRIM turn a NULL or blank flag into an empty text, so "S/" reads as in
    // observation without a discharge date, and "/2025-03-12" as flag cleared and discharged on
    // the clock's day.
    EXPECT_EQ(test::Um(m.dbs,
                       "SELECT COALESCE(TRIM(FLG_OBSERVACAO), '') || '/' || COALESCE(DT_ALTA, '') FROM "
                       "FICHAATENDIMENTO" +
                           chave),
              nota ? "S/" : "/2025-03-12");
  }
  // Items in order: the note (S) is item 1, the evolution (N) item 2, both numbered in one
  // sequence on the sheet.
  EXPECT_EQ(test::Um(m.dbs, "SELECT LIST(FLG_ANOTACAO) FROM (SELECT FLG_ANOTACAO FROM FICHAATENDIMENTO_EVOLUCAO" + chave +
                                " ORDER BY CD_ITEM)"),
            "S,N");
  // Discharged now: no more entries of either kind.
  for (const char* tela : {"frmEvolucao_Ficha", "frmAnotacao_Ficha"}) {
    AbreEvolucaoFicha(*c, tela, f);
    // The refusal already comes on insert, before anything can be typed, and Salvar stays
    // disabled. Opened without tag 10 and with no save, the screen has to be closed by hand.
    c->Click("btnInserir");
    EXPECT_EQ(c->MessageText(),
              std::string("Este paciente já teve alta. Não será possível lançar ") +
                  (std::string(tela) == "frmEvolucao_Ficha" ? "sua evolução clínica!" : "Anotações de Enfermagem!"));
    test::FechaMensagens(*c);
    EXPECT_FALSE(c->Enabled("btnSalvar"));
    c->CloseForm(tela);
  }
}

}  // namespace
