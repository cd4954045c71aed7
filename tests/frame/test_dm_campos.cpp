// Custom fields and the column each owns, prescription-model items, and the
// questionnaire exchange archive (round trip, all-or-nothing import, hostile
// archives, the right to import).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/u_campo_customizado.h"
#include "data/u_grava_dados.h"
#include "data/u_questionario.h"
#include "frame/sessao_cadastros.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "model/u_classe_campo_customizado.h"
#include "model/u_classe_desenho_campo_customizado.h"
#include "model/u_classe_prescricao_modelo.h"
#include "model/u_classe_prescricao_modelo_item.h"
#include "model/u_classe_questionario.h"
#include "platform/archive/sevenzip.h"
#include "support/mensagens.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace fs = std::filesystem;

using test::Abre;
using test::Recusada;
using test::Um;
using Sessao = test::SessaoCadastros;

namespace {

// Firebird stores unquoted identifiers in upper case, so both names must be passed in upper case.
// A lower-case name counts 0 and looks like a missing column.
bool TemColuna(const std::string& db, const std::string& tabela, const std::string& coluna) {
  return Um(db, "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '" + tabela +
                    "' AND TRIM(RDB$FIELD_NAME) = '" + coluna + "'") == "1";
}

}  // namespace

// Needs no database: DDLCampoCustomizado is given the field before and after a change and returns
// the statements that carry the column along. Refusals are exceptions, never an empty list,
// because an empty list means that the change needs no DDL. The length boundary is tried from both
// sides of 50: 80 alters the column, 49 throws.
TEST(CampoCustomizado, StatementsForEachChangeOfAField) {
  auto campo = [](const char* origem, const char* nome, const char* tipo, int tamanho, const char* apresentacao) {
    return TCampoCustomizado{origem, nome, tipo, tamanho, apresentacao};
  };
  const auto texto50 = campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM_X", "S", 50, "E");
  using V = std::vector<std::string>;
  // A missing `antes` stands for an insert and a missing `depois` for a delete; with both present
  // the statements come from the differences between them.
  struct Caso {
    const char* nome;
    std::optional<TCampoCustomizado> antes, depois;
    // Compared as a whole and in order, so an extra statement or a swapped pair fails the case.
    V ddl;
  };
  // In "renamed, integer to text" the second statement already says CTM_Y, a name that exists only
  // once the first has run. In "other type" the lower-case names come out in upper case and type N
  // gets VARCHAR(20) although its length is 0. "Other table" goes from text to date without being
  // refused, because that column is dropped and added anew instead of converted. Presentation L
  // owns no column, so moving to or from it is a DROP or an ADD.
  const Caso casos[] = {
      {"insert", std::nullopt, texto50, V{"ALTER TABLE FICHAATENDIMENTO_CUSTOMIZADO ADD CTM_X VARCHAR(50)"}},
      {"label", std::nullopt, campo("FICHAATENDIMENTO", "CTM_L", "S", 10, "L"), V{}},
      {"other type", std::nullopt, campo("fichaatendimento", "ctm_n", "N", 0, "E"),
       V{"ALTER TABLE FICHAATENDIMENTO ADD CTM_N VARCHAR(20)"}},
      {"longer", texto50, campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM_X", "S", 80, "E"),
       V{"ALTER TABLE FICHAATENDIMENTO_CUSTOMIZADO ALTER COLUMN CTM_X TYPE VARCHAR(80)"}},
      {"renamed", texto50, campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM_Y", "S", 50, "M"),
       V{"ALTER TABLE FICHAATENDIMENTO_CUSTOMIZADO ALTER COLUMN CTM_X TO CTM_Y"}},
      {"renamed, integer to text", campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM_X", "I", 0, "E"),
       campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM_Y", "S", 20, "E"),
       V{"ALTER TABLE FICHAATENDIMENTO_CUSTOMIZADO ALTER COLUMN CTM_X TO CTM_Y",
         "ALTER TABLE FICHAATENDIMENTO_CUSTOMIZADO ALTER COLUMN CTM_Y TYPE VARCHAR(20)"}},
      {"presentation only", texto50, campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM_X", "S", 50, "B"), V{}},
      {"to a label", texto50, campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM_X", "S", 50, "L"),
       V{"ALTER TABLE FICHAATENDIMENTO_CUSTOMIZADO DROP CTM_X"}},
      {"from a label", campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM_X", "S", 50, "L"), texto50,
       V{"ALTER TABLE FICHAATENDIMENTO_CUSTOMIZADO ADD CTM_X VARCHAR(50)"}},
      {"other table", texto50, campo("FICHAATENDIMENTO", "CTM_X", "D", 0, "E"),
       V{"ALTER TABLE FICHAATENDIMENTO_CUSTOMIZADO DROP CTM_X", "ALTER TABLE FICHAATENDIMENTO ADD CTM_X DATE"}},
      {"delete", texto50, std::nullopt, V{"ALTER TABLE FICHAATENDIMENTO_CUSTOMIZADO DROP CTM_X"}},
  };
  for (const Caso& k : casos) EXPECT_EQ(DDLCampoCustomizado(k.antes, k.depois), k.ddl) << k.nome;
  // Changes that would lose answers: a shorter text, a text into a number, a date into a time.
  for (const auto& [antes, depois] : {std::pair{texto50, campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM_X", "S", 49, "E")},
                                      {texto50, campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM_Y", "I", 0, "E")},
                                      {campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM_X", "D", 0, "E"),
                                       campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM_X", "T", 0, "E")}})
    EXPECT_THROW(DDLCampoCustomizado(antes, depois), EDatabaseError) << depois.Campo << depois.FlagTipo << depois.Tamanho;
  // Names that would change what the statement does, and tables not made for it.
  for (const auto& ruim :
       {campo("FICHAATENDIMENTO_CUSTOMIZADO", "X; DROP TABLE CADSOCIAL", "S", 5, "E"),
        campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM\"X", "S", 5, "E"),
        campo("FICHAATENDIMENTO_CUSTOMIZADO", "_CTM_X", "S", 5, "E"),
        campo("FICHAATENDIMENTO_CUSTOMIZADO", "1CTM", "I", 0, "E"),
        campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM_X", "S", 0, "E"), campo("CADSOCIAL", "CTM_X", "S", 5, "E"),
        campo("FICHAATENDIMENTO_CUSTOMIZADO", "CTM_NOME_MUITO_COMPRIDO_PARA_O_FIREBIRD", "I", 0, "E")})
    EXPECT_THROW(DDLCampoCustomizado(std::nullopt, ruim), EDatabaseError) << ruim.Campo << " " << ruim.Origem;
  // A label names no column: nothing to check, nothing run.
  EXPECT_TRUE(DDLCampoCustomizado(std::nullopt, campo("CADSOCIAL", "X;Y", "S", 0, "L")).empty());
}

TEST(CampoCustomizado, TheColumnFollowsTheFieldAndKeepsItsAnswers) {
  // The row must exist before the column does: the later UPDATE writes the answer into it, and an
  // UPDATE that matches no row would fail silently.
  Sessao s({"INSERT INTO FICHAATENDIMENTO_CUSTOMIZADO (CD_UNIDADE, NFICHA) VALUES (1, 1)"});
  const std::string& db = s.m.dbs.main;
  const char* tabela = "FICHAATENDIMENTO_CUSTOMIZADO";
  test::Mensagens msgs;
  s.Run([&] {
    Tdm& d = dm();
    // The dataset opened here stays open between the Run calls below, which go on editing the same
    // record without locating it again.
    Abre(d.cdsCampo, TCampo_customizado.Get_SQL(1), {{"ORIGEM", Variant(tabela)}});
    d.cdsCampo.Append();
    // Only the first element names std::pair; its two const char* members fix the type that the
    // remaining braces convert to. That is why the length travels as the text "50".
    for (auto [c, v] : {std::pair{"ORIGEM", tabela},
                        {"ROTULO", "Queixa"},
                        {"CAMPO", "CTM_QUEIXA"},
                        {"FLAG_TIPO", "S"},
                        {"FLAG_APRESENTACAO", "E"},
                        {"TAMANHO", "50"}})
      d.cdsCampo.FieldByName(c).SetAsString(v);
    d.cdsCampo.Post();
    // The captured messages are printed on failure, since the return value alone does not tell why
    // a save was refused. An ASSERT inside the lambda leaves only the lambda, and the test goes on
    // after Run.
    ASSERT_EQ(GravaDados({&d.cdsCampo}), 0) << testing::PrintToString(msgs.Tira());
    // The test never sets ID_CAMPO, so a value here shows that the key was supplied along the way
    // and reached the open record.
    EXPECT_GT(d.cdsCampo.FieldByName("ID_CAMPO").AsInteger(), 3);
  });
  // Stops the test if the first save failed, because the next statement names the column.
  ASSERT_TRUE(TemColuna(db, tabela, "CTM_QUEIXA"));
  test::Executa(db, "UPDATE FICHAATENDIMENTO_CUSTOMIZADO SET CTM_QUEIXA = 'DOR LOMBAR' WHERE NFICHA = 1");
  s.Run([&] {
    Tdm& d = dm();
    // Renamed and longer: the answer stays.
    d.cdsCampo.Edit();
    d.cdsCampo.FieldByName("CAMPO").SetAsString("CTM_QUEIXA_PRINCIPAL");
    // Both changes go in one Post, so one save has to yield the rename and then the new type, as
    // in the statement test.
    d.cdsCampo.FieldByName("TAMANHO").SetAsInteger(80);
    d.cdsCampo.Post();
    ASSERT_EQ(GravaDados({&d.cdsCampo}), 0) << testing::PrintToString(msgs.Tira());
  });
  // The old name gone and the value readable under the new one together prove a rename; a drop
  // followed by an add would have lost the text.
  EXPECT_FALSE(TemColuna(db, tabela, "CTM_QUEIXA"));
  EXPECT_EQ(Um(db, "SELECT CTM_QUEIXA_PRINCIPAL FROM FICHAATENDIMENTO_CUSTOMIZADO WHERE NFICHA = 1"), "DOR LOMBAR");
  s.Run([&] {
    Tdm& d = dm();
    // Shorter than what it holds: the database refuses, the field stays as it was.
    d.cdsCampo.Edit();
    // The stored answer 'DOR LOMBAR' has 10 characters, so it fits in 80 but not in 5.
    d.cdsCampo.FieldByName("TAMANHO").SetAsInteger(5);
    d.cdsCampo.Post();
    EXPECT_TRUE(Recusada({&d.cdsCampo}));
    msgs.Tira();
    // Drops the refused change from the dataset. Left pending, the length of 5 would go along with
    // the next save, and the bad name could then seem refused for the wrong reason.
    d.cdsCampo.CancelUpdates();
    // A name that is no identifier is refused before any statement.
    d.cdsCampo.Edit();
    d.cdsCampo.FieldByName("CAMPO").SetAsString("X VARCHAR(1); --");
    d.cdsCampo.Post();
    EXPECT_TRUE(Recusada({&d.cdsCampo}));
    msgs.Tira();
    d.cdsCampo.CancelUpdates();
  });
  // The field's record and the real column are checked side by side after both refusals: neither
  // may move without the other.
  EXPECT_EQ(Um(db, "SELECT TAMANHO || ' ' || CAMPO FROM CAMPO_CUSTOMIZADO WHERE ROTULO = 'Queixa'"),
            "80 CTM_QUEIXA_PRINCIPAL");
  EXPECT_EQ(Um(db, "SELECT CTM_QUEIXA_PRINCIPAL FROM FICHAATENDIMENTO_CUSTOMIZADO WHERE NFICHA = 1"), "DOR LOMBAR");
  s.Run([&] {
    Tdm& d = dm();
    // Becoming a label drops the column; deleting a label touches nothing.
    d.cdsCampo.Edit();
    d.cdsCampo.FieldByName("FLAG_APRESENTACAO").SetAsString("L");
    d.cdsCampo.Post();
    ASSERT_EQ(GravaDados({&d.cdsCampo}), 0) << testing::PrintToString(msgs.Tira());
    // The label was saved just before, so its column is already gone; a second DROP for this
    // delete would fail on a column that does not exist.
    d.cdsCampo.Delete();
    ASSERT_EQ(GravaDados({&d.cdsCampo}), 0) << testing::PrintToString(msgs.Tira());
  });
  EXPECT_FALSE(TemColuna(db, tabela, "CTM_QUEIXA_PRINCIPAL"));
  EXPECT_EQ(Um(db, "SELECT COUNT(*) FROM CAMPO_CUSTOMIZADO WHERE ROTULO = 'Queixa'"), "0");
}

// Master and items are filled in memory and saved together. The items never receive the model's
// code from the test, so the join in the last query finds them only if the save passed the key on.
TEST(ModeloPrescricao, ItemsNumberedWithinTheModelAndTheNewModelsKeyReachesThem) {
  Sessao s;
  test::Mensagens msgs;
  s.Run([&] {
    Tdm& d = dm();
    Abre(d.cdsMPre, TPrescricao_modelo.Get_SQL(1));
    Abre(d.cdsItMPre, TPrescricao_modelo_item.Get_SQL(1));
    d.cdsMPre.Append();
    d.cdsMPre.FieldByName("DESCRICAO").SetAsString("GRIPE");
    d.cdsMPre.Post();
    for (int i = 0; i < 3; ++i) {
      d.cdsItMPre.Append();
      d.cdsItMPre.FieldByName("POSOLOGIA").SetAsString("ITEM " + std::to_string(i + 1));
      d.cdsItMPre.Post();
    }
    // Tag holds the last number handed out, not the number of records: it stays 3 when item 2 is
    // deleted, and returns to 3 when the append that took 4 is cancelled.
    EXPECT_EQ(d.cdsItMPre.Tag, 3);
    d.cdsItMPre.Locate("CD_PRESCRICAO_ITEM", Variant(2));
    d.cdsItMPre.Delete();
    EXPECT_EQ(d.cdsItMPre.Tag, 3);
    d.cdsItMPre.Append();
    // Counting records would give 2 + 1 = 3 here and collide with the item 3 that is still
    // present.
    EXPECT_EQ(d.cdsItMPre.FieldByName("CD_PRESCRICAO_ITEM").AsInteger(), 4);
    d.cdsItMPre.Cancel();
    EXPECT_EQ(d.cdsItMPre.Tag, 3);
    // The model is listed ahead of its items, whose rows depend on its key.
    ASSERT_EQ(GravaDados({&d.cdsMPre, &d.cdsItMPre}), 0) << testing::PrintToString(msgs.Tira());
  });
  // The gap left by item 2 stays in the database; saving does not renumber.
  EXPECT_EQ(test::Coluna(s.m.dbs.main,
                         "SELECT I.CD_PRESCRICAO_ITEM FROM PRESCRICAO_MODELO_ITEM I JOIN PRESCRICAO_MODELO M "
                         "ON M.CD_PRESCRICAO_MODELO = I.CD_PRESCRICAO_MODELO WHERE M.DESCRICAO = 'GRIPE' "
                         "ORDER BY 1"),
            (std::vector<std::string>{"1", "3"}));
}

namespace {

struct Temp {
  fs::path p;
  Temp() {
    // mkdtemp overwrites the XXXXXX in place, so it needs a writable buffer and not the temporary
    // path itself.
    std::string t = (fs::temp_directory_path() / "vel-quest-XXXXXX").string();
    p = mkdtemp(t.data());
  }
  ~Temp() { fs::remove_all(p); }
};

// The seed's questionnaire removed with its columns: the target of an import.
const std::vector<std::string> kSemQuestionario = {
    "DELETE FROM DESENHO_CAMPO_CUSTOMIZADO",
    "DELETE FROM CAMPO_CUSTOMIZADO",
    "DELETE FROM QUESTIONARIO",
    "UPDATE PK SET ID = 1 WHERE TABELA = 'QUESTIONARIO'",
    "ALTER TABLE FICHAATENDIMENTO_CUSTOMIZADO DROP CTM_FUMANTE, DROP CTM_CIGARROS",
    "DELETE FROM PERMISSAO WHERE CODIGO = 2 AND OPCAO = 'Cad_Questionarios'",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Cad_Questionarios', 'VEL', 'S', 'S', 'S')"};

// All three datasets are filtered by the same code, so they always describe one questionnaire; a
// code that does not exist leaves them open and empty.
void AbreQuestionario(Tdm& d, int codigo) {
  Abre(d.cdsQuest, TQuestionario.Get_SQL(2), {{"CD_QUESTIONARIO", Variant(codigo)}});
  Abre(d.cdsCampo, TCampo_customizado.Get_SQL(18), {{"CD_QUESTIONARIO", Variant(codigo)}});
  Abre(d.cdsDesenho, TDesenho_campo_customizado.Get_SQL(7), {{"CD_QUESTIONARIO", Variant(codigo)}});
}

}  // namespace

TEST(Questionario, ExportedArchiveImportsElsewhereWithANewCodeAllOrNothing) {
  Temp t;
  const std::string arquivo = (t.p / "Ruz_Questionario.7z").string();
  {
    Sessao a;
    test::Mensagens msgs;
    a.Run([&] {
      Tdm& d = dm();
      AbreQuestionario(d, 1);
      d.ExportaQuestionario({&d.cdsQuest, &d.cdsCampo, &d.cdsDesenho}, 1);
      EXPECT_EQ(msgs.Tira(), (std::vector<std::string>{"Exportação efetuada com sucesso!"}));
      // Copied out of the session's folder so that the second session can read it after this one
      // has gone.
      fs::copy_file(fs::path(uMM().CAM_SESSAO) / "Ruz_Questionario.7z", arquivo);
      // Nothing to export: the message, no archive.
      AbreQuestionario(d, 99);
      d.ExportaQuestionario({&d.cdsQuest, &d.cdsCampo, &d.cdsDesenho}, 1);
      EXPECT_EQ(msgs.Tira(), (std::vector<std::string>{"Tabela sem dados para exportação!"}));
    });
    // Two exports were asked for, but only the one with data may offer a download.
    ASSERT_EQ(a.c->Downloads().size(), 1u);
  }
  std::vector<std::string> nomes;
  for (auto& e : archive::List7z(arquivo, "")) nomes.push_back(e.path);
  // Sorted so that the order in which the archive lists its entries does not matter.
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (std::vector<std::string>{"CAMPO_CUSTOMIZADO.XML", "DESENHO_CAMPO_CUSTOMIZADO.XML", "QUESTIONARIO.XML"}));

  // The PK counter was set back to 1, so the next questionnaire gets code 2, different from the
  // exported 1. With the columns dropped, the import has to create them again.
  Sessao b(kSemQuestionario);
  const std::string& db = b.m.dbs.main;
  test::Mensagens msgs;
  std::vector<std::string> memo;
  // An upload as the questionnaire screen takes it: extracted, then imported.
  auto importa = [&] {
    b.Run([&] {
      Tdm& d = dm();
      std::string erro;
      std::string pasta = DescompactaQuestionario(arquivo, uMM().CAM_SESSAO, erro);
      ASSERT_FALSE(pasta.empty()) << erro;
      TClientDataSet meta(&d, "cdsMetadados"), arq(&d, "cdsArquivo");
      // Closed on both calls, so the second import does not begin with the rows left by the first.
      for (TClientDataSet* c : {&d.cdsQuest, &d.cdsCampo, &d.cdsDesenho}) c->Close();
      d.ImportaQuestionario(meta, arq, {&d.cdsQuest, &d.cdsCampo, &d.cdsDesenho}, memo, pasta);
      // Checked after the successful import and after the refused one: Tag must be back at 0
      // either way.
      EXPECT_EQ(d.cdsQuest.Tag, 0);
    });
  };
  importa();
  ASSERT_FALSE(memo.empty());
  EXPECT_EQ(memo.back(), "Importação efetuada com sucesso!") << testing::PrintToString(memo);
  EXPECT_EQ(Um(db, "SELECT CD_QUESTIONARIO || ' ' || DE_QUESTIONARIO FROM QUESTIONARIO"), "2 TABAGISMO");
  EXPECT_EQ(Um(db, "SELECT COUNT(*) FROM CAMPO_CUSTOMIZADO WHERE CD_QUESTIONARIO = 2"), "3");
  EXPECT_EQ(Um(db, "SELECT COUNT(*) FROM DESENHO_CAMPO_CUSTOMIZADO WHERE CD_QUESTIONARIO = 2"), "3");
  EXPECT_TRUE(TemColuna(db, "FICHAATENDIMENTO_CUSTOMIZADO", "CTM_FUMANTE"));
  EXPECT_TRUE(TemColuna(db, "FICHAATENDIMENTO_CUSTOMIZADO", "CTM_CIGARROS"));

  // Again: its columns and drawings exist, so nothing of it is stored.
  importa();
  // The second import is judged by its last memo line and the row counts; a questionnaire count of
  // 2 would mean that the header was stored without its fields.
  msgs.Tira();
  EXPECT_NE(memo.back(), "Importação efetuada com sucesso!");
  EXPECT_EQ(Um(db, "SELECT COUNT(*) FROM QUESTIONARIO"), "1");
  EXPECT_EQ(Um(db, "SELECT COUNT(*) FROM CAMPO_CUSTOMIZADO"), "3");
}

TEST(Questionario, HostileUploadsAndTheRightToImport) {
  Temp t;
  // 7-Zip runs inside src/sub so that ../QUESTIONARIO.XML is a real file, and -spf makes it keep
  // the path as given instead of stripping the "..".
  fs::create_directories(t.p / "src/sub");
  std::ofstream(t.p / "src/QUESTIONARIO.XML") << "<tabela nome=\"QUESTIONARIO\"/>";
  std::string cmd = "cd '" + (t.p / "src/sub").string() + "' && " + archive::Program7z() +
                    " a -spf -y ../../Ruz_Questionario_mal.7z ../QUESTIONARIO.XML >/dev/null 2>&1";
  // Without this check a failed 7-Zip run would leave no archive, and the refusal below would
  // prove nothing about the path.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  // Only INC is 'N' while ALT stays 'S', so the right to change questionnaires must not be enough
  // to import them.
  Sessao s(
      {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Cad_Questionarios', 'VEL', 'N', 'S', 'N')"});
  test::Mensagens msgs;
  s.Run([&] {
    Tdm& d = dm();
    std::string erro;
    // An entry outside the folder: refused, nothing written beside it.
    EXPECT_TRUE(DescompactaQuestionario((t.p / "Ruz_Questionario_mal.7z").string(), uMM().CAM_SESSAO, erro).empty());
    // The message has to name the "..", which ties the refusal to the entry's path and not to some
    // other error.
    EXPECT_NE(erro.find("\"..\""), std::string::npos) << erro;
    EXPECT_FALSE(fs::exists(fs::path(uMM().CAM_SESSAO) / "QUESTIONARIO.XML"));
    // Not a questionnaire archive by its name.
    EXPECT_TRUE(DescompactaQuestionario((t.p / "outro.7z").string(), uMM().CAM_SESSAO, erro).empty());
    // Without the right to include questionnaires the import does not start.
    std::vector<std::string> memo;
    TClientDataSet meta(&d, "cdsMetadados"), arq(&d, "cdsArquivo");
    EXPECT_THROW(d.ImportaQuestionario(meta, arq, {&d.cdsQuest, &d.cdsCampo, &d.cdsDesenho}, memo, t.p.string()), EAbort);
    EXPECT_EQ(msgs.Tira(), (std::vector<std::string>{"Você não tem permissão para importar questionários."}));
    EXPECT_TRUE(memo.empty());
  });
}

TEST(Questionario, CsvOnOneLinePerRecordWithoutSeparatorsInsideValues) {
  Temp t;
  TClientDataSet cds;
  // Wide enough for the 1500 characters below, so the cut to 1024 comes from GravaCSV and not from
  // the field.
  cds.FieldDefs = {FieldDef("CODIGO", ftInteger), FieldDef("TEXTO", ftString, 2000)};
  cds.CreateDataSet();
  cds.Append();
  cds.FieldByName("CODIGO").SetAsInteger(1);
  // The line break vanishes with nothing in its place, giving "linha umlinha"; the semicolon
  // becomes a comma, and ç, two bytes in UTF-8, is written as the single byte E7.
  cds.FieldByName("TEXTO").SetAsString("linha um\r\nlinha; dois ç");
  cds.Post();
  cds.Append();
  cds.FieldByName("CODIGO").SetAsInteger(2);
  cds.FieldByName("TEXTO").SetAsString(std::string(1500, 'a'));
  cds.Post();
  // The appends leave the cursor on record 2, while the expected text starts with record 1.
  cds.First();
  std::string arquivo = (t.p / "Q.CSV").string();
  GravaCSV(cds, arquivo);
  // Binary mode keeps the bytes as written, so the \r\n endings are compared too.
  std::ifstream in(arquivo, std::ios::binary);
  std::string conteudo((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(conteudo, "CODIGO;TEXTO\r\n1;linha umlinha, dois \xE7\r\n2;" + std::string(1024, 'a') + "\r\n");
}
