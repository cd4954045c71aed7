// Epidemiological surveillance: the list's filter precedence, the save rules, the
// entry of an encounter (its patient locked, and its first CID when it has one), and
// the two prints.
#include <gtest/gtest.h>

#include <string>

#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "pdf_impresso.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "programmes/surveillance/f_vigilancia_epidemiologica.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// Pesquisa is called without a session or a database: it turns the filters into SQL text and a
// list of parameters. The names are compared as a sequence, so their order is tested as well as
// which filters were used.
TEST(Vigilancia, FilterPrecedenceRegistrationThenSheetThenTheRest) {
  const TDateTime d1 = EncodeDate(2025, 3, 1), d2 = EncodeDate(2025, 3, 31);
  struct Caso {
    const char* nome;
    TFiltrosVigilancia f;
    // The names expected, in order; an empty list means no filter was applied.
    std::vector<std::string> params;
  };
  // In the first case registration 7 drops all the other filters, sheet 3 included. In the second
  // the sheet keeps only the unit, which it needs as the other half of its key. In the last, a
  // start date without an end and a CID of one space both count as not filled in.
  const Caso casos[] = {
      {"registration wins",
       {.registro = 7, .ficha = 3, .unidade = 1, .de = d1, .ate = d2, .paciente = 12, .cid = "a90"},
       {"ID_VIG_EPIDEMIOLOGICA"}},
      {"sheet over the rest",
       {.ficha = 3, .unidade = 1, .de = d1, .ate = d2, .paciente = 12, .medico = "1"},
       {"CD_UNIDADE", "NFICHA"}},
      {"period, patient, professional, CID",
       {.de = d1, .ate = d2, .paciente = 12, .cid = "a90", .medico = "0000001"},
       {"DATA1", "DATA2", "NMATRICULA", "CD_MEDICO", "CD_CID"}},
      {"one date alone is no period", {.de = d1, .cid = " "}, {}},
  };
  for (const Caso& k : casos) {
    const TConsultaVigilancia q = TfrmVigilancia_Epidemiologica::Pesquisa(k.f);
    std::vector<std::string> nomes;
    for (auto& [n, v] : q.params) nomes.push_back(n);
    EXPECT_EQ(nomes, k.params) << k.nome;
    EXPECT_EQ(q.sql.find("'a90'"), std::string::npos) << "values travel as parameters";
  }
  // The CID is the only filter here, so its parameter is the last one. It was given as "a90" and
  // must leave as "A90".
  EXPECT_EQ(TfrmVigilancia_Epidemiologica::Pesquisa({.cid = "a90"}).params.back().second.AsString(), "A90");
}

// Verifica returns the message of the first rule broken, or an empty text when the entry may be
// saved. The first case breaks several rules and must report only the patient. Type "NT" with no
// place goes straight to the CID rule, because the place is asked only of "VS".
TEST(Vigilancia, SaveRulesInOrder) {
  struct Caso {
    const char *paciente, *tipo, *local, *cid, *erro;
  };
  const Caso casos[] = {
      {"", "VS", "", "", "O paciente é obrigatório!"},
      {"12", "VS", "", "", "O local da visita é obrigatório!"},
      {"12", "VS", "04", "", "O CID é obrigatório!"},
      {"12", "NT", "", "", "O CID é obrigatório!"},
      {"12", "NT", "", "A90", ""},
      {"12", "VS", "04", "A90", ""},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(TfrmVigilancia_Epidemiologica::Verifica(k.paciente, k.tipo, k.local, k.cid), k.erro)
        << k.paciente << k.tipo << k.local << k.cid;
}

// An encounter's entry keeps the encounter's type and patient, and its CID when the
// sheet has one; from a sheet without a diagnosis the CID is typed (it is required).
TEST(Vigilancia, EncounterEntryIsPrefilledLockedSavedThenEdited) {
  TestClock relogio{EncodeDate(2025, 3, 20) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  std::string u;
  c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
  struct Caso {
    int ficha;
    const char* cidFicha;  // the sheet's diagnosis, "" for none
    // The second number follows from the first case having saved exactly one record, so the cases
    // depend on their order. A case added before them, or more records in the demo data, would
    // shift both.
    const char* id;        // after the demo's records, 4314 the highest
  } casos[] = {{9201, "A90", "4315"}, {9202, "", "4316"}};
  for (const Caso& k : casos) {
    const std::string ficha = std::to_string(k.ficha);
    // Looks at the first character, so an empty text means the sheet has no diagnosis.
    const bool temCid = *k.cidFicha != 0;
    SCOPED_TRACE(ficha);
    test::Executa(m.dbs.main, "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA) VALUES (" + u +
                                  ", " + ficha + ", '2025-03-20', '09:00', 12)");
    // Inserted before the screen opens, because the prefilled CID and its lock are checked right
    // after opening.
    if (temCid)
      test::Executa(m.dbs.main, "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (" + u + ", " + ficha + ", '" +
                                    k.cidFicha + "')");
    // The sheet number goes in the request's third value. The same call opens a new entry the
    // first time and the saved one the second.
    auto abre = [&] { c->Run([&] { AbreTela({"", "frmVigilancia_Epidemiologica", k.ficha}, "Vigilância"); }); };
    abre();
    ASSERT_EQ(c->TopForm(), "frmVigilancia_Epidemiologica");
    EXPECT_EQ(c->Text("frmVigilancia_Epidemiologica"), ".: Vigilância Epidemiológica");
    EXPECT_EQ(c->Text("dbeNMATRICULA"), "12");
    EXPECT_EQ(c->Text("dbeCD_CID"), k.cidFicha);
    EXPECT_FALSE(c->Enabled("dbeNMATRICULA"));
    EXPECT_FALSE(c->Enabled("btnBuscaPaciente"));
    EXPECT_FALSE(c->Enabled("cbTIPO_LANCTO"));
    // The CID is locked only when the sheet supplied it. Without one it must stay open, since it
    // is required and could not be filled in otherwise.
    EXPECT_EQ(c->Enabled("dbeCD_CID"), !temCid);
    EXPECT_EQ(c->Enabled("btnBuscaCID"), !temCid);
    // This entry is a notification, so the SINAM number is shown and the place of visit is hidden.
    // A visit shows the reverse.
    EXPECT_TRUE(c->Visible("dbeCD_SINAM"));
    EXPECT_FALSE(c->Visible("cbCD_LOCAL"));
    c->Type("dbeCD_SINAM", "2025000999");
    // The refused save must leave the screen open with what was typed, as the next save completes
    // the same entry with only the CID added.
    if (!temCid) {
      c->Click("btnSalvar");
      EXPECT_EQ(c->MessageText(), "O CID é obrigatório!");
      test::FechaMensagens(*c);
      c->Type("dbeCD_CID", "I10");
    }
    c->Click("btnSalvar");
    EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
    test::FechaMensagens(*c);
    EXPECT_FALSE(c->IsShown("frmVigilancia_Epidemiologica"));
    const std::string id = test::Um(m.dbs, "SELECT ID_VIG_EPIDEMIOLOGICA FROM VIG_EPIDEMIOLOGICA WHERE NFICHA = " + ficha);
    EXPECT_EQ(id, k.id);
    // The type and patient were never typed, so "NT" and 12 can only come from the encounter's
    // entry. The second case gives "NT 12 I10 2025000999".
    EXPECT_EQ(test::Um(m.dbs,
                       "SELECT TIPO_LANCTO || ' ' || NMATRICULA || ' ' || CD_CID || ' ' || CD_SINAM FROM "
                       "VIG_EPIDEMIOLOGICA WHERE NFICHA = " +
                           ficha),
              std::string("NT 12 ") + (temCid ? k.cidFicha : "I10") + " 2025000999");
    // Opened again for the sheet: its entry is edited, the CID locked as before.
    abre();
    ASSERT_EQ(c->TopForm(), "frmVigilancia_Epidemiologica");
    // The same number as before shows that reopening found the saved entry and did not start
    // another for the sheet.
    EXPECT_EQ(c->Text("dbeID_VIG_EPIDEMIOLOGICA"), id);
    EXPECT_TRUE(c->Enabled("btnSalvar"));
    EXPECT_FALSE(c->Enabled("dbeNMATRICULA"));
    // In the second case the saved entry already holds I10, yet the field stays open: the lock
    // follows the sheet's own diagnosis, not the CID stored in the entry.
    EXPECT_EQ(c->Enabled("dbeCD_CID"), !temCid);
    c->Click("btnCancelar");
    EXPECT_FALSE(c->IsShown("frmVigilancia_Epidemiologica"));
  }
  // One log row for each of the two saves. The refused save and the two cancelled reopenings must
  // add none.
  EXPECT_EQ(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'VIG_EPIDEMIOLOGICA'").front(), "2");
}

TEST(Vigilancia, MenuListsFiltersRefusesAVisitWithoutPlaceAndPrints) {
  TestClock relogio{EncodeDate(2025, 3, 20) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  // Zero stands for no encounter, so the screen opens for searching and not on an entry.
  c->Run([] { AbreTela({"", "frmVigilancia_Epidemiologica", 0}, "Vigilância"); });
  ASSERT_EQ(c->TopForm(), "frmVigilancia_Epidemiologica");
  c->Type("edPaciente", "12");
  c->Type("edData1", "01/03/2025");
  // Both dates are typed because one alone is ignored as a period.
  c->Type("edData2", "31/03/2025");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 2);
  EXPECT_EQ(c->Cell("dbgLista", 0, "DE_TIPO"), "NOTIFICAÇÃO");
  EXPECT_EQ(c->Cell("dbgLista", 1, "DE_TIPO"), "VISITA");
  // The patient and the dates stay filled in, so getting a single row shows on screen that the
  // registration overrides them.
  c->Type("edRegistro", "2");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_TRUE(c->Visible("cbCD_LOCAL"));
  EXPECT_FALSE(c->Visible("dbeCD_SINAM"));
  // A visit without its place is refused and kept.
  c->Click("btnAlterar");
  // Empties the place of a visit that already had one, to break the rule on an edit rather than on
  // a new entry.
  c->Choose("cbCD_LOCAL", "");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "O local da visita é obrigatório!");
  test::FechaMensagens(*c);
  // Read from the database while the edit is still open: the refused save must not have written
  // the empty place.
  EXPECT_EQ(test::Um(m.dbs, "SELECT CD_LOCAL FROM VIG_EPIDEMIOLOGICA WHERE ID_VIG_EPIDEMIOLOGICA = 2"), "04");
  c->Click("btnCancelar");
  // The list and the notification sheet print with their built-in designs.
  c->Click("btnImprimir");
  // Checked before the text is read, so a refused print fails here with its reason shown.
  ASSERT_FALSE(c->HasMessage()) << c->MessageText();
  const std::string lista = test::TextoImpresso(*c);
  EXPECT_NE(lista.find("Relação de Casos de Epidemia"), std::string::npos) << lista;
  EXPECT_NE(lista.find("Quantidade:"), std::string::npos) << lista;
  c->Click("btnFicha");
  ASSERT_FALSE(c->HasMessage()) << c->MessageText();
  const std::string ficha = test::TextoImpresso(*c);
  // The list still holds only registration 2, a visit, and its sheet carries the notification
  // heading all the same.
  EXPECT_NE(ficha.find("FICHA DE NOTIFICAÇÃO"), std::string::npos) << ficha;
  EXPECT_NE(ficha.find("IDENTIFICAÇÃO DO PACIENTE"), std::string::npos) << ficha;
  EXPECT_NE(ficha.find("Assinatura do Paciente"), std::string::npos) << ficha;
}

}  // namespace
