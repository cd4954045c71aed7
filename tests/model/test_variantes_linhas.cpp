// The kind numbers the other screens call, as a table of (class, kind, parameters, a
// row it must return) over one small fixture: the schedule's imaging and laboratory
// work lists of the day, the laboratory exams of a requisition, the sheet's evolutions
// for the print, and the answered fields and offered questionnaires of the triage, the
// consulting room, the hospitalisation and its clinical evolutions.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/u_classe_campo_customizado.h"
#include "model/u_classe_ex_req_exames.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_fichaatendimento_evolucao.h"
#include "model/u_classe_questionario.h"
#include "sessao_teste.h"
#include "support/test_databases.h"

using namespace vel;
using test::Coluna;

namespace {

// One string holds every insert, the statements parted by semicolons, so a statement added at the
// end needs a semicolon after the present last one. The rows hang together by their codes:
// schedule row 7201 leads through prescription 7101 to sheet 7001 and through RX_REQ_ITEM to RX-1,
// while 7202 leads through 7102 to the same sheet and through item 1 to LAB-1. Changing a code on
// one side only breaks the link, and the case that expects the row then fails.
constexpr const char* kFixture =
    // Sheet 7001 of unit 1 on 10/03/2026: an X-ray and a blood count prescribed, the
    // X-ray carried by imaging request RX-1; a suspended blood count that never shows.
    "INSERT INTO RX_EXAME (CD_RX_EXAME, DE_RX_EXAME) VALUES (9901, 'TORAX PA');"
    "INSERT INTO EXAMES (CD_EXAME, EXAME, CD_GRUPOEXA) VALUES (9902, 'HEMOGRAMA', 91);"
    "INSERT INTO EXAMES (CD_EXAME, EXAME, CD_GRUPOEXA) VALUES (9903, 'PLAQUETAS', 91);"
    "INSERT INTO EXAMES (CD_EXAME, EXAME, CD_GRUPOEXA) VALUES (9904, 'GLICOSE', 92);"
    "INSERT INTO EX_GRUPOEXA (CD_GRUPOEXA, NM_GRUPOEXA, FLAG_SEPARADO) VALUES (91, 'HEMATOLOGIA', 'N');"
    "INSERT INTO EX_GRUPOEXA (CD_GRUPOEXA, NM_GRUPOEXA, FLAG_SEPARADO) VALUES (92, 'BIOQUIMICA', 'S');"
    "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, CD_RAIOX) VALUES (9911, 'RX DE TORAX', 9901);"
    "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, CD_LABO) VALUES (9912, 'HEMOGRAMA COMPLETO', 9902);"
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA) VALUES (1, 7001, '2026-03-10', '08:00', 1);"
    "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CD_SERVICO) VALUES "
    "(7101, 1, 7001, 'S', 9911);"
    "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CD_SERVICO) VALUES "
    "(7102, 1, 7001, 'S', 9912);"
    "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CD_SERVICO, OBSERVACAO) VALUES "
    "(7201, 7101, '2026-03-10', '09:00', 9911, 'EM JEJUM');"
    "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CD_SERVICO) VALUES "
    "(7202, 7102, '2026-03-10', '09:30', 9912);"
    "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CD_SERVICO, FLG_OK) VALUES "
    "(7203, 7102, '2026-03-10', '10:30', 9912, 'X');"
    "INSERT INTO RX_REQUISICAO (CD_UNIDADE, RX_REQ_NUMERO, DT_REQ, HR_REQ, FLG_CHAMOU_PAINEL) VALUES "
    "(1, 'RX-1', '2026-03-10', '09:05', 'S');"
    "INSERT INTO RX_REQ_ITEM (CD_UNIDADE, RX_REQ_NUMERO, CD_RX_ITEM, CD_RX_EXAME, ID_CRONOGRAMA) VALUES "
    "(1, 'RX-1', 1, 9901, 7201);"
    // Laboratory requisition LAB-1: item 1 the blood count with its panel, item 2 a glucose
    // of a group printed apart, item 3 sent to an outside laboratory.
    "INSERT INTO EX_REQUISICAO (CD_UNIDADE, NR_REQUI, DT_REQUER, HORA_REQUER, NMATRICULA) VALUES "
    "(1, 'LAB-1', '2026-03-10', '09:40', 1);"
    "INSERT INTO EX_REQ_ITENS (CD_UNIDADE, NR_REQUI, CD_ITEM, CD_EXAME, FLAG_SITUACAO, ID_CRONOGRAMA) VALUES "
    "(1, 'LAB-1', 1, 9902, 'P', 7202);"
    "INSERT INTO EX_REQ_ITENS (CD_UNIDADE, NR_REQUI, CD_ITEM, CD_EXAME, FLAG_SITUACAO) VALUES (1, 'LAB-1', 2, 9904, 'P');"
    "INSERT INTO EX_REQ_ITENS (CD_UNIDADE, NR_REQUI, CD_ITEM, CD_EXAME, FLAG_SITUACAO, CD_LAB_EXTERNO) VALUES "
    "(1, 'LAB-1', 3, 9903, 'P', 5);"
    "INSERT INTO EX_REQ_EXAMES (CD_UNIDADE, NR_REQUI, CD_ITEM, CD_EXAME) VALUES (1, 'LAB-1', 1, 9902);"
    "INSERT INTO EX_REQ_EXAMES (CD_UNIDADE, NR_REQUI, CD_ITEM, CD_EXAME) VALUES (1, 'LAB-1', 1, 9903);"
    "INSERT INTO EX_REQ_EXAMES (CD_UNIDADE, NR_REQUI, CD_ITEM, CD_EXAME) VALUES (1, 'LAB-1', 2, 9904);"
    "INSERT INTO EX_REQ_EXAMES (CD_UNIDADE, NR_REQUI, CD_ITEM, CD_EXAME) VALUES (1, 'LAB-1', 3, 9903);"
    // The sheet's evolution.
    "INSERT INTO FICHAATENDIMENTO_EVOLUCAO (CD_UNIDADE, NFICHA, CD_ITEM, DATA, EVOLUCAO) VALUES "
    "(1, 7001, 1, '2026-03-10 10:00', 'PACIENTE ESTAVEL');"
    // Questionnaires: triage 9801, consulting room 9802 (specialty 987, both answered on the
    // sheet), hospitalisation 9803 and clinical evolution 9804 (clinic 5, hospitalisation 77).
    "INSERT INTO QUESTIONARIO (CD_QUESTIONARIO, DE_QUESTIONARIO, FLG_TRIAGEM, FLG_MODULO) VALUES (9801, 'TRIAGEM DOR', 'S', 'A');"
    "INSERT INTO QUESTIONARIO (CD_QUESTIONARIO, DE_QUESTIONARIO, FLG_FA, FLG_MODULO) VALUES (9802, 'CONSULTA DOR', 'S', 'A');"
    "INSERT INTO QUESTIONARIO (CD_QUESTIONARIO, DE_QUESTIONARIO, FLG_INTER, FLG_MODULO) VALUES (9803, 'INTERNACAO QUEDA', "
    "'S', 'H');"
    "INSERT INTO QUESTIONARIO (CD_QUESTIONARIO, DE_QUESTIONARIO, FLG_EV_CLIN, FLG_MODULO) VALUES (9804, 'EVOLUCAO QUEDA', "
    "'S', 'H');"
    "INSERT INTO ESPECIALIDADES_QUESTIONARIO (CD_ESPEC, CD_QUESTIONARIO) VALUES (987, 9801);"
    "INSERT INTO ESPECIALIDADES_QUESTIONARIO (CD_ESPEC, CD_QUESTIONARIO) VALUES (987, 9802);"
    "INSERT INTO CLINICA_QUESTIONARIO (CD_CLINICA, CD_QUESTIONARIO) VALUES (5, 9803);"
    "INSERT INTO CLINICA_QUESTIONARIO (CD_CLINICA, CD_QUESTIONARIO) VALUES (5, 9804);"
    "INSERT INTO FICHAATENDIMENTO_QUESTIONARIO (CD_UNIDADE, NFICHA, CD_QUESTIONARIO, QTD_RESPOSTAS) VALUES (1, 7001, 9801, 2);"
    "INSERT INTO FICHAATENDIMENTO_QUESTIONARIO (CD_UNIDADE, NFICHA, CD_QUESTIONARIO, QTD_RESPOSTAS) VALUES (1, 7001, 9802, 1);"
    "INSERT INTO INTER_QUESTIONARIO (ID_INTERNACAO, CD_QUESTIONARIO, QTD_RESPOSTAS) VALUES (77, 9803, 3);"
    "INSERT INTO INTER_EVOLUCAO_QUESTIONARIO (ID_INTERNACAO, ID_ITEM, CD_QUESTIONARIO, QTD_RESPOSTAS) VALUES (77, 4, 9804, 1);"
    "INSERT INTO CAMPO_CUSTOMIZADO (ID_CAMPO, ORIGEM, CD_QUESTIONARIO, ROTULO, CAMPO, FLAG_APRESENTACAO, FLAG_ORDEM) VALUES "
    "(98011, 'FICHAATENDIMENTO_CUSTOMIZADO', 9801, 'Dor', 'CTM_DOR_TRIAGEM', 'E', 1);"
    "INSERT INTO CAMPO_CUSTOMIZADO (ID_CAMPO, ORIGEM, CD_QUESTIONARIO, ROTULO, CAMPO, FLAG_APRESENTACAO, FLAG_ORDEM) VALUES "
    "(98021, 'FICHAATENDIMENTO_CUSTOMIZADO', 9802, 'Dor', 'CTM_DOR_CONSULTA', 'E', 1);"
    "INSERT INTO CAMPO_CUSTOMIZADO (ID_CAMPO, ORIGEM, CD_QUESTIONARIO, ROTULO, CAMPO, FLAG_APRESENTACAO, FLAG_ORDEM) VALUES "
    "(98031, 'INTER_CUSTOMIZADO', 9803, 'Queda', 'CTM_QUEDA', 'E', 1);"
    "INSERT INTO CAMPO_CUSTOMIZADO (ID_CAMPO, ORIGEM, CD_QUESTIONARIO, ROTULO, CAMPO, FLAG_APRESENTACAO, FLAG_ORDEM) VALUES "
    "(98041, 'INTER_EVOLUCAO_CUSTOMIZADO', 9804, 'Queda', 'CTM_QUEDA_EVOLUCAO', 'E', 1)";

}  // namespace

// Loads the fixture once into fresh databases, then takes each case of the table through the same
// steps: ask the class for the SQL of the kind, open it with the case's parameters, read one
// column, sort it and compare it with the expected values. The cases only read, so their order
// does not matter, but they share the rows: an insert added for one case can change what another
// returns.
TEST(VariantesLinhas, EachKindReturnsItsRowsOverTheFixture) {
  // Declared before the reader that is built on its main database, so it is destroyed after it.
  test::Databases dbs = test::FreshDatabases();
  test::Leitura dm(dbs.main);
  dm.Executar(kFixture);
  // The day on the schedule rows of the fixture, 2026-03-10. The two dates have to change
  // together, or kinds 21 and 22 find no row for the day.
  const Variant dia = Variant::FromDate(EncodeDate(2026, 3, 10));
  // The key of the fixture's sheet, the unit first and the sheet number second. The cases pick
  // ficha[0] for CD_UNIDADE and ficha[1] for NFICHA.
  const Variant ficha[] = {Variant(1), Variant(7001)};
  // The cases fill this struct by position, so reordering the fields means reordering every entry
  // of the table.
  struct Caso {
    // Serves the failure messages only. It is typed by hand beside the object, so the two must be
    // kept in step or a failure points at the wrong class.
    const char* classe;
    // A reference to the table object named in the case, not a copy, so one loop can serve several
    // classes through their common base.
    const TClasse_Base& tabela;
    // The number has a meaning only within its class: 5 is the evolutions for print in one, the
    // triage's answered fields in another and the consulting room's questionnaires in a third.
    int tipo;
    // Parameter names with their values, from none to four, which is as many as the switch below
    // passes on.
    std::vector<std::pair<const char*, Variant>> params;
    // One column is enough to tell which rows came back when the fixture gives them different
    // values. The answer counts are 2 for the triage, 1 for the consulting room and 3 for the
    // hospitalisation, so QT_RESPOSTAS of 2 shows that kind 4 read the triage's record.
    const char* coluna;
    // Sorted as text, not as numbers: "10" would have to stand before "9". A value is written once
    // for each row that returns it, and an empty list states that the kind must return no row.
    std::vector<std::string> linhas;  // the column's values, sorted
  };
  // Some cases prove what is left out. In the first case of kind 13, group 91 brings 9902 and 9903
  // from item 1, and exam 9904 brings item 2. Item 3 also holds 9903 but went to an outside
  // laboratory; if it were let in, 9903 would appear twice and the comparison would fail. The
  // second case asks for group 92 alone, whose FLAG_SEPARADO is 'S', and gets nothing. Likewise
  // %DOR% matches two questionnaires by name, yet kind 11 must list neither, as both have
  // FLG_MODULO 'A'.
  const std::vector<Caso> casos = {
      // Imaging and laboratory work lists of the day, of the unit or of every unit (0);
      // the suspended dose never shows.
      {"TFichaatendimento_cronograma",
       TFichaatendimento_cronograma,
       21,
       {{"CD_UNIDADE", Variant(1)}, {"DATA", dia}},
       "RX_REQ_NUMERO",
       {"RX-1"}},
      {"TFichaatendimento_cronograma",
       TFichaatendimento_cronograma,
       21,
       {{"CD_UNIDADE", Variant(0)}, {"DATA", dia}},
       "OBSERVACAO",
       {"EM JEJUM"}},
      {"TFichaatendimento_cronograma",
       TFichaatendimento_cronograma,
       21,
       {{"CD_UNIDADE", Variant(2)}, {"DATA", dia}},
       "ID_CRONOGRAMA",
       {}},
      {"TFichaatendimento_cronograma",
       TFichaatendimento_cronograma,
       22,
       {{"CD_UNIDADE", Variant(1)}, {"DATA", dia}},
       "NR_REQUI",
       {"LAB-1"}},
      {"TFichaatendimento_cronograma",
       TFichaatendimento_cronograma,
       22,
       {{"CD_UNIDADE", Variant(0)}, {"DATA", dia}},
       "ID_CRONOGRAMA",
       {"7202"}},
      // The requisition's exams: 13 the item's exam and its unseparated group, never an
      // outside laboratory's; 15 one exam's report rows; 16 the row's exam or the group
      // with the item's exam; 17 the rows whose exam or item's exam is the one asked.
      {"TEx_req_exames",
       TEx_req_exames,
       13,
       {{"CD_UNIDADE", Variant(1)},
        {"NR_REQUI", Variant("LAB-1")},
        {"CD_EXAME", Variant(9904)},
        {"CD_GRUPOEXA", Variant(91)}},
       "CD_EXAME",
       {"9902", "9903", "9904"}},
      {"TEx_req_exames",
       TEx_req_exames,
       13,
       {{"CD_UNIDADE", Variant(1)}, {"NR_REQUI", Variant("LAB-1")}, {"CD_EXAME", Variant(0)}, {"CD_GRUPOEXA", Variant(92)}},
       "CD_EXAME",
       {}},
      {"TEx_req_exames",
       TEx_req_exames,
       15,
       {{"CD_UNIDADE", Variant(1)}, {"NR_REQUI", Variant("LAB-1")}, {"TODOS", Variant("N")}, {"EXAME", Variant(9903)}},
       "CD_ITEM",
       {"1", "3"}},
      {"TEx_req_exames",
       TEx_req_exames,
       16,
       {{"CD_UNIDADE", Variant(1)},
        {"NR_REQUI", Variant("LAB-1")},
        {"CD_EXAME", Variant(9904)},
        {"CD_GRUPOEXA", Variant(0)}},
       "EXAME_PRINCIPAL",
       {"9904"}},
      {"TEx_req_exames",
       TEx_req_exames,
       17,
       {{"CD_UNIDADE", Variant(1)}, {"NR_REQUI", Variant("LAB-1")}, {"CD_EXAME", Variant(9902)}},
       "CD_EXAME",
       {"9902", "9903"}},
      // The sheet's evolutions with the print columns.
      {"TFichaatendimento_evolucao",
       TFichaatendimento_evolucao,
       5,
       {{"CD_UNIDADE", ficha[0]}, {"NFICHA", ficha[1]}},
       "EVOLUCAO",
       {"PACIENTE ESTAVEL"}},
      // Answered fields: 5 triage, 6 consulting room, 9 hospitalisation, 13 its clinical evolution.
      {"TCampo_customizado",
       TCampo_customizado,
       5,
       {{"CD_UNIDADE", ficha[0]}, {"NFICHA", ficha[1]}, {"CD_ESPEC", Variant(987)}},
       "CAMPO",
       {"CTM_DOR_TRIAGEM"}},
      {"TCampo_customizado",
       TCampo_customizado,
       6,
       {{"CD_UNIDADE", ficha[0]}, {"NFICHA", ficha[1]}, {"CD_ESPEC", Variant(987)}},
       "CAMPO",
       {"CTM_DOR_CONSULTA"}},
      {"TCampo_customizado",
       TCampo_customizado,
       9,
       {{"ID_INTERNACAO", Variant(77)}, {"CD_CLINICA", Variant(5)}},
       "CAMPO",
       {"CTM_QUEDA"}},
      {"TCampo_customizado",
       TCampo_customizado,
       13,
       {{"ID_INTERNACAO", Variant(77)}, {"ID_ITEM", Variant(4)}, {"CD_CLINICA", Variant(5)}},
       "CAMPO",
       {"CTM_QUEDA_EVOLUCAO"}},
      // Offered questionnaires and the hospital module's lists.
      {"TQuestionario",
       TQuestionario,
       4,
       {{"CD_UNIDADE", ficha[0]}, {"NFICHA", ficha[1]}, {"CD_ESPEC", Variant(987)}},
       "QT_RESPOSTAS",
       {"2"}},
      {"TQuestionario",
       TQuestionario,
       5,
       {{"CD_UNIDADE", ficha[0]}, {"NFICHA", ficha[1]}, {"CD_ESPEC", Variant(987)}},
       "CD_QUESTIONARIO",
       {"9802"}},
      {"TQuestionario",
       TQuestionario,
       6,
       {{"ID_INTERNACAO", Variant(77)}, {"CD_CLINICA", Variant(5)}},
       "QT_RESPOSTAS",
       {"3"}},
      {"TQuestionario", TQuestionario, 7, {}, "QTD_CLINICAS", {"1", "1"}},
      {"TQuestionario", TQuestionario, 11, {{"DE_QUESTIONARIO", Variant("%QUEDA%")}}, "QTD_QUESTOES", {"1", "1"}},
      {"TQuestionario", TQuestionario, 11, {{"DE_QUESTIONARIO", Variant("%DOR%")}}, "CD_QUESTIONARIO", {}},
      {"TQuestionario",
       TQuestionario,
       12,
       {{"ID_INTERNACAO", Variant(77)}, {"ID_ITEM", Variant(4)}, {"CD_CLINICA", Variant(5)}},
       "CD_QUESTIONARIO",
       {"9804"}},
      {"TQuestionario", TQuestionario, 13, {{"DE_QUESTIONARIO", Variant("INTERNACAO%")}}, "QTD_CLINICAS", {"1"}},
      {"TQuestionario", TQuestionario, 14, {{"CD_QUESTIONARIO", Variant(9804)}}, "DE_QUESTIONARIO", {"EVOLUCAO QUEDA"}},
  };
  for (const Caso& k : casos) {
    const std::string sql = k.tabela.Get_SQL(k.tipo);
    // Without SQL there is nothing to open. ASSERT leaves the whole test here, so the cases after
    // this one do not run.
    ASSERT_FALSE(sql.empty()) << k.classe << " " << k.tipo;
    std::unique_ptr<TClientDataSet> r;
    // The parameters go to Abre as a braced list, whose length is fixed when the code is compiled,
    // while the vector's size is known only at run time. Hence one call is written out for each
    // size.
    switch (k.params.size()) {
      case 0: r = dm.Abre(sql); break;
      case 1: r = dm.Abre(sql, {k.params[0]}); break;
      case 2: r = dm.Abre(sql, {k.params[0], k.params[1]}); break;
      case 3: r = dm.Abre(sql, {k.params[0], k.params[1], k.params[2]}); break;
      // Takes exactly four parameters. A case with five would land here and lose its last one
      // without notice, so it needs a branch of its own.
      default: r = dm.Abre(sql, {k.params[0], k.params[1], k.params[2], k.params[3]}); break;
    }
    std::vector<std::string> linhas = Coluna(*r, k.coluna);
    // The cases do not check row order, so sorting keeps a different order from the engine from
    // failing them.
    std::sort(linhas.begin(), linhas.end());
    // Compares values and row count together. For kind 17 with exam 9902, item 1 gives 9902 by its
    // own exam and 9903 by the item's exam, while the 9903 of item 3 must stay out, which leaves
    // exactly two values. EXPECT lets the loop go on, so one run reports every case whose rows
    // differ.
    EXPECT_EQ(linhas, k.linhas) << k.classe << " kind " << k.tipo;
  }
}
