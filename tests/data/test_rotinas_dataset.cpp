// Dataset, grid and combo routines, and the direct statements of the session.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/u_executa_sql.h"
#include "data/u_log_servidor.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_texto_componente.h"
#include "platform/core/clock.h"
#include "data/u_trata_erro.h"
#include "platform/ui/dbcontrols.h"
#include "frame/u_dm.h"
#include "platform/text/format.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {
// Fills a dataset with the given ID and NOME pairs. The field definitions must be in place before
// CreateDataSet, which builds the columns from them. Rows are posted in list order, so without an
// index the first pair is record 1, and the cursor ends on the last row.
void Lista(TClientDataSet& cds, std::initializer_list<std::pair<int, const char*>> rows) {
  TFieldDef id, nome;
  id.Name = "ID";
  id.DataType = ftInteger;
  nome.Name = "NOME";
  nome.DataType = ftString;
  nome.Size = 20;
  cds.FieldDefs = {id, nome};
  cds.CreateDataSet();
  for (auto [i, n] : rows) {
    cds.Append();
    cds.FieldByName("ID").SetAsInteger(i);
    cds.FieldByName("NOME").SetAsString(n);
    cds.Post();
  }
}
}  // namespace

TEST(RotinasDataset, PositionsDuplicatesAndIndexes) {
  TClientDataSet cds(nullptr, "cdsLista");
  Lista(cds, {{1, "ANA"}, {2, "BIA"}, {3, "CAIO"}});
  // Three rows give position 3. After the delete two remain, so RestauraPosicao has to settle for
  // record 2, the last one left, instead of failing.
  cds.Last();
  int pos = GuardaPosicao(cds);
  EXPECT_EQ(pos, 3);
  cds.Delete();  // the refresh lost the last record
  RestauraPosicao(cds, pos);
  EXPECT_EQ(cds.RecNo(), 2);
  TClientDataSet fechado;
  // A dataset that was never opened has no current record; GuardaPosicao answers 1 for it and does
  // not throw.
  EXPECT_EQ(GuardaPosicao(fechado), 1);

  cds.Append();
  cds.FieldByName("ID").SetAsInteger(4);
  cds.FieldByName("NOME").SetAsString("ANA");
  cds.Post();
  cds.SetIndexFieldNames("NOME DESC");  // positions of the view no longer follow the records
  EXPECT_TRUE(cds.Locate("ID", 4));
  EXPECT_TRUE(RegistroDuplicado(cds, "NOME", Variant("ANA")));    // record 1 holds it too
  EXPECT_FALSE(RegistroDuplicado(cds, "NOME", Variant("ZECA")));  // nobody has it
  EXPECT_TRUE(cds.Locate("ID", 2));
  EXPECT_FALSE(RegistroDuplicado(cds, "NOME", Variant("BIA")));  // only the current record
  // The current record still has ID 2. The value is passed as text but compares equal to the
  // integer 1 of another record, so it counts as a duplicate.
  EXPECT_TRUE(RegistroDuplicado(cds, "ID", Variant("1")));

  // The two fields, ID and NOME, lead to four index definitions. Passing false to OrdenaColuna
  // sorts descending: of the IDs 1, 2 and 4, the first record becomes 4.
  CriaIndicesOrdenacao(cds);
  ASSERT_EQ(cds.IndexDefs.size(), 4u);
  OrdenaColuna(cds, "ID", false);
  cds.First();
  EXPECT_EQ(cds.FieldByName("ID").AsInteger(), 4);
  CriaIndicesOrdenacao(cds);  // has definitions: adds none
  EXPECT_EQ(cds.IndexDefs.size(), 4u);
}

TEST(RotinasDataset, JsonToDataPacket) {
  TClientDataSet cds;
  // The first object decides the columns: EXTRA appears just in the second one and is dropped,
  // which leaves three fields. Spaces around names and values are trimmed, so " CODIGO " is found
  // as CODIGO, and an empty text becomes null, as in CD_MEDICO.
  cds.SetData(
      JSONParaDataSet(R"([{" CODIGO ":"1","NOME":"  Ana  ","CD_MEDICO":""},{"CODIGO":"2","EXTRA":"x","NOME":"Bia"}])"));
  EXPECT_EQ(cds.RecordCount(), 2);
  EXPECT_EQ(cds.FieldCount(), 3);
  EXPECT_EQ(cds.FindField("EXTRA"), nullptr);
  EXPECT_EQ(cds.FieldByName("CODIGO").Size, 256);
  EXPECT_EQ(cds.FieldByName("NOME").AsString(), "Ana");
  EXPECT_TRUE(cds.FieldByName("CD_MEDICO").IsNull());
  // Rows loaded this way are original data, not pending inserts, so there is nothing to apply to a
  // database.
  EXPECT_EQ(cds.ChangeCount(), 0);
  // Valid JSON is not enough: the top level must be an array of objects. A lone object raises the
  // same EConvertError as text that cannot be parsed.
  EXPECT_THROW(JSONParaDataSet(R"({"CODIGO":"1"})"), EConvertError);
  EXPECT_THROW(JSONParaDataSet("não é json"), EConvertError);
}

TEST(RotinasDataset, CombosAndDirectStatementsInASession) {
  test::Modulo m;
  auto c = m.Abre(2);
  c->Run([] {
    Tdm& d = dm();
    // A shift around the clock's time: the running one is chosen.
    TestClock relogio(EncodeDate(2026, 3, 10) + EncodeTime(10, 30, 0));
    // The table is emptied first so that the shift inserted next is the only one and the item
    // counts below are exact.
    EXPECT_TRUE(ExecutaSQL("DELETE FROM TURNO"));
    ExecutaSQLComErro("INSERT INTO TURNO (CD_TURNO, DESCRICAO, HORAINI, HORAFIM) VALUES (7, 'AGORA', '09:30', '11:30')");
    TComboBox combo(nullptr, "cbTurno");
    CarregaComboTurno(combo);
    ASSERT_EQ(combo.Items().size(), 2u);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(combo.Tag, 0);
    EXPECT_TRUE(ExecutaSQL("DELETE FROM TURNO"));
    CarregaComboTurno(combo);
    EXPECT_EQ(combo.Text(), "Todos");

    // Day shifts and a night shift that runs past midnight; the bounds belong
    // to no shift, and the first matching shift wins.
    EXPECT_TRUE(ExecutaSQLLista(
        {"INSERT INTO TURNO (CD_TURNO, DESCRICAO, HORAINI, HORAFIM) VALUES (1, 'MANHÃ', '07:00', '13:00')",
         "INSERT INTO TURNO (CD_TURNO, DESCRICAO, HORAINI, HORAFIM) VALUES (2, 'TARDE', '13:00', '19:00')",
         "INSERT INTO TURNO (CD_TURNO, DESCRICAO, HORAINI, HORAFIM) VALUES (3, 'NOITE', '19:00', '07:00')",
         "INSERT INTO TURNO (CD_TURNO, DESCRICAO, HORAINI, HORAFIM) VALUES (4, 'PLANTÃO', '06:00', '12:00')"}));
    // A time of day and the combo text expected at that time.
    struct Caso {
      int h, m;
      const char* escolhido;
    };
    const Caso casos[] = {{10, 0, "07:00-13:00"}, {15, 0, "13:00-19:00"}, {22, 0, "19:00-07:00"},
                          {2, 0, "19:00-07:00"},  {0, 0, "19:00-07:00"},  {6, 30, "19:00-07:00"},
                          {13, 0, "Todos"},       {19, 0, "Todos"},       {7, 0, "06:00-12:00"}};
    for (const Caso& c : casos) {
      relogio.Set(EncodeDate(2026, 3, 10) + EncodeTime(c.h, c.m, 0));
      CarregaComboTurno(combo);
      ASSERT_EQ(combo.Items().size(), 5u);
      EXPECT_EQ(combo.Text(), c.escolhido) << c.h << ":" << c.m;
    }
    EXPECT_TRUE(ExecutaSQL("DELETE FROM TURNO WHERE CD_TURNO = 3"));
    relogio.Set(EncodeDate(2026, 3, 10) + EncodeTime(2, 0, 0));
    CarregaComboTurno(combo);
    EXPECT_EQ(combo.Text(), "Todos");
    EXPECT_TRUE(ExecutaSQL("DELETE FROM TURNO"));

    CarregaComboSQL(combo, d.cdsGet_Values, "SELECT CD_UNIDADE, NOMEFANTASIA FROM CADUNI ORDER BY CD_UNIDADE", "CD_UNIDADE",
                    "NOMEFANTASIA", true, true);
    ASSERT_GE(combo.Items().size(), 3u);
    EXPECT_EQ(combo.Items()[0], "Todos");
    EXPECT_EQ(combo.ItemObject(0), 0);
    EXPECT_GT(combo.ItemObject(1), 0);
    EXPECT_FALSE(d.cdsGet_Values.Active());

    // ExecutaSQL and ExecutaSQLLista report a failure by returning false, the list also when a
    // later statement is the bad one. ExecutaSQLComErro lets the database error through. TURNO is
    // already empty here, so the DELETE in the list changes no rows.
    EXPECT_FALSE(ExecutaSQL("UPDATE TABELA_QUE_NAO_EXISTE SET X = 1"));
    EXPECT_FALSE(ExecutaSQLLista({"DELETE FROM TURNO", "SELEC"}));
    EXPECT_THROW(ExecutaSQLComErro("SELEC"), EFirebirdError);
    // The statement and the database's text go to the server log, not into the message.
    const std::string log = (std::filesystem::temp_directory_path() / ("vel_sql_" + std::to_string(::getpid()))).string();
    DefineArquivoLogServidor(log);
    try {
      RetornaDadosSQL("SELECT NADA FROM CADUNI");
      FAIL();
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(std::string(e.what()), "[SM_BASE: 374] Erro de Execução de SQL.");
      // The user's message is checked as well as the exception's own text: neither may carry the
      // statement.
      auto m = TraduzExcecao(e);
      ASSERT_TRUE(m);
      EXPECT_EQ(m->Texto.find("SELECT"), std::string::npos) << m->Texto;
    }
    DefineArquivoLogServidor("");
    {
      // The inner block closes the stream before the file is removed.
      std::ifstream in(log);
      std::stringstream ss;
      ss << in.rdbuf();
      EXPECT_NE(ss.str().find("SELECT NADA FROM CADUNI"), std::string::npos);
      EXPECT_NE(ss.str().find("NADA"), std::string::npos);
    }
    std::filesystem::remove(log);
    TClientDataSet r;
    // The query result is a data packet, which a dataset outside the data module can load by
    // itself.
    r.SetData(RetornaDadosSQL("SELECT CD_UNIDADE FROM CADUNI"));
    EXPECT_GE(r.RecordCount(), 2);
  });
}

TEST(TextoComponente, BuildsDataAwareControlsFromTheirText) {
  // The form is the place where names are looked up: "DataSource = dsFicha" in the text below
  // resolves to ds, so ds has to exist under that name before the text is read.
  TForm f(nullptr, "frmQuestionario");
  TClientDataSet cds(&f, "cdsFicha");
  TDataSource ds(&f, "dsFicha");
  ds.SetDataSet(&cds);
  // Covers nested objects, a set, a string list in parentheses and a label made of pieces: #39 is
  // the quote character and + joins two literals, giving Peso (kg) d'Ávila fim.
  const std::string texto =
      "object pnCampos: TUniPanel\n"
      "  Left = 8\n  Top = 16\n  Width = 400\n  Height = 120\n"
      "  object edPeso: TUniDBNumberEdit\n"
      "    Left = 120\n    Top = 40\n    Width = 80\n"
      "    DataField = 'PESO'\n    DataSource = dsFicha\n"
      "    FieldLabel = 'Peso (kg) d'#39'Ávila' + ' fim'\n"
      "    Font.Style = [fsBold]\n"
      "  end\n"
      "  object cbSexo: TUniComboBox\n"
      "    Items.Strings = (\n      'F'\n      'M')\n"
      "  end\n"
      "end\n";
  // Returns the outermost component. The nested ones are reached through the form, under the names
  // given in the text.
  TComponent& c = TextoParaComponente(texto, f);
  EXPECT_EQ(c.Name(), "pnCampos");
  auto* peso = f.Find<TDBNumberEdit>("edPeso");
  ASSERT_NE(peso, nullptr);
  EXPECT_EQ(peso->Left(), 120);
  EXPECT_EQ(peso->FieldLabel(), "Peso (kg) d'Ávila fim");
  EXPECT_EQ(peso->DataSource(), &ds);
  EXPECT_EQ(peso->DataField(), "PESO");
  EXPECT_EQ(f.Find<TComboBox>("cbSexo")->Items().size(), 2u);

  // In the first text, a is valid and the failure comes at the unknown class of b inside it; the
  // second text ends without its "end". The count must be the same after both errors.
  int antes = f.ComponentCount();
  EXPECT_THROW(TextoParaComponente("object a: TUniPanel\n object b: TDesconhecido\n end\nend", f), EConvertError);
  EXPECT_THROW(TextoParaComponente("object x: TUniEdit\n Left = 1\n", f), EConvertError);
  EXPECT_EQ(f.ComponentCount(), antes);  // nothing half-built stays
}
