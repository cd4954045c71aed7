// The data layer against real Firebird databases: embedded, and through the local
// server when the test command started one.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <thread>

#include "platform/core/after_answer.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"
#include "platform/db/clientdataset.h"
#include "platform/db/connection.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "platform/text/encoding.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

const char* kTable =
    "CREATE TABLE TIPOS (ID INTEGER NOT NULL, GRANDE BIGINT, VALOR NUMERIC(15,2), PESO DOUBLE PRECISION, "
    "UF CHAR(2), NOME VARCHAR(60), DATA DATE, HORA TIME, MOMENTO TIMESTAMP, OBS BLOB SUB_TYPE TEXT, "
    "FOTO BLOB SUB_TYPE BINARY, ATIVO BOOLEAN, CONSTRAINT PK_TIPOS PRIMARY KEY (ID))";

// A session's worth of components: connection, query, provider and client dataset.
struct Module : TComponent {
  TSQLConnection Conexao{this, "Conexao"};
  TSQLQuery sqlTipos{this, "sqlTipos"};
  TDataSetProvider dspTipos{this, "dspTipos"};
  TClientDataSet cdsTipos{this, "cdsTipos"};
  explicit Module(const std::string& location, const std::string& password = "") {
    Conexao.DatabaseName = location;
    Conexao.Password = password;
    sqlTipos.SQLConnection = &Conexao;
    sqlTipos.SetSQL("SELECT * FROM TIPOS WHERE ID >= :ID ORDER BY ID");
    dspTipos.DataSet = &sqlTipos;
    dspTipos.Options = poAllowCommandText | poPropagateChanges | poIncFieldProps;
    cdsTipos.ProviderName = "dspTipos";
    cdsTipos.FetchParams();
    // Key-only updates, as the table classes set on the delta.
    dspTipos.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
      for (TField* f : delta.Fields())
        f->SetProviderFlags(f->FieldName() == "ID" ? pfInUpdate | pfInWhere | pfInKey : pfInUpdate);
    };
  }
};

class FirebirdTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam() && !test::HaveServer())
      GTEST_SKIP() << "!!! no local Firebird server: the remote-path case is SKIPPED !!!";
    dbs = test::FreshDatabases(false);
    location = GetParam() ? test::ServerLocation(dbs.main) : dbs.main;
    password = GetParam() ? test::ServerPassword() : "";
    m = std::make_unique<Module>(location, password);
    m->Conexao.ExecuteDirect(kTable);
  }
  void TearDown() override { m.reset(); }

  void InsertRows(int n) {
    m->cdsTipos.Params.ParamByName("ID").SetAsInteger(0);
    m->cdsTipos.Open();
    for (int i = 1; i <= n; ++i) {
      m->cdsTipos.Append();
      m->cdsTipos.FieldByName("ID").SetAsInteger(i);
      m->cdsTipos.FieldByName("NOME").SetAsString("Paciente " + std::to_string(i));
      m->cdsTipos.Post();
    }
    ASSERT_EQ(m->cdsTipos.ApplyUpdates(0), 0);
    m->cdsTipos.Close();
  }
  int Count(const std::string& where = "") {
    TSQLQuery q(nullptr, "q");
    q.SQLConnection = &m->Conexao;
    q.SetSQL("SELECT COUNT(*) AS N FROM TIPOS " + where);
    q.Open();
    return q.FieldByName("N").AsInteger();
  }

  test::Databases dbs;
  std::string location, password;
  std::unique_ptr<Module> m;
};

INSTANTIATE_TEST_SUITE_P(Path, FirebirdTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Server" : "Embedded"; });

}  // namespace

TEST_P(FirebirdTest, EveryTypeRoundTripsWithAccentsAndNulls) {
  TClientDataSet& cds = m->cdsTipos;
  cds.Params.ParamByName("ID").SetAsInteger(0);
  cds.Open();
  EXPECT_EQ(cds.FieldByName("VALOR").DataType(), ftFMTBcd);
  EXPECT_EQ(cds.FieldByName("NOME").Size, 60);
  EXPECT_EQ(cds.FieldByName("UF").Size, 2);
  EXPECT_EQ(cds.FieldByName("OBS").DataType(), ftMemo);
  EXPECT_EQ(cds.FieldByName("NOME").Props.Origin, "TIPOS.NOME");
  std::string binary("\x00\x01\xFF\x80 png", 8);
  std::string longText(70000, 'x');
  longText += "çã";
  cds.Append();
  cds.FieldByName("ID").SetAsInteger(1);
  cds.FieldByName("GRANDE").SetAsLargeInt(9007199254740993LL);
  cds.FieldByName("VALOR").SetAsString("1234,56");
  cds.FieldByName("PESO").SetAsFloat(72.125);
  cds.FieldByName("UF").SetAsString("S");
  cds.FieldByName("NOME").SetAsString("João Conceição Ávila — “São Paulo” €");
  cds.FieldByName("DATA").SetAsDateTime(EncodeDate(1931, 2, 28));
  cds.FieldByName("HORA").SetAsDateTime(EncodeTime(23, 59, 58, 123));
  cds.FieldByName("MOMENTO").SetAsDateTime(EncodeDate(2026, 12, 15) + EncodeTime(8, 30, 0));
  cds.FieldByName("OBS").SetAsString(longText);
  cds.FieldByName("FOTO").SetValue(Variant::FromBlob(binary));
  cds.FieldByName("ATIVO").SetAsBoolean(true);
  cds.Post();
  cds.Append();
  cds.FieldByName("ID").SetAsInteger(2);
  cds.Post();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_EQ(cds.ChangeCount(), 0);

  TClientDataSet back(m.get(), "cdsBack");
  back.ProviderName = "dspTipos";
  back.SetCommandText("SELECT * FROM TIPOS WHERE ID = :ID");
  back.Params.ParamByName("ID").SetAsInteger(1);
  back.Open();
  ASSERT_EQ(back.RecordCount(), 1);
  EXPECT_EQ(back.FieldByName("GRANDE").AsLargeInt(), 9007199254740993LL);
  EXPECT_EQ(back.FieldByName("VALOR").AsString(), "1234,56");
  EXPECT_EQ(back.FieldByName("VALOR").Value().AsScaled(2), 123456);
  EXPECT_DOUBLE_EQ(back.FieldByName("PESO").AsFloat(), 72.125);
  EXPECT_EQ(back.FieldByName("UF").AsString(), "S ");  // trailing blanks of CHAR kept
  EXPECT_EQ(back.FieldByName("NOME").AsString(), "João Conceição Ávila — “São Paulo” €");
  EXPECT_EQ(back.FieldByName("DATA").AsString(), "28/02/1931");
  EXPECT_EQ(back.FieldByName("HORA").DisplayText(), "23:59:58");
  EXPECT_EQ(back.FieldByName("MOMENTO").AsString(), "15/12/2026 08:30:00");
  std::string obs = back.FieldByName("OBS").AsString();
  EXPECT_EQ(obs.size(), longText.size());
  EXPECT_TRUE(obs == longText) << "the long memo came back different";
  EXPECT_EQ(back.FieldByName("FOTO").Value().View(), binary);
  EXPECT_TRUE(back.FieldByName("ATIVO").AsBoolean());
  back.Params.ParamByName("ID").SetAsInteger(2);
  back.Close();
  back.Open();
  for (const char* f : {"GRANDE", "VALOR", "PESO", "UF", "NOME", "DATA", "HORA", "MOMENTO", "OBS", "FOTO", "ATIVO"})
    EXPECT_TRUE(back.FieldByName(f).IsNull()) << f;

  // Parameters take texts in the process formats as well as typed values.
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &m->Conexao;
  q.SetSQL("SELECT ID FROM TIPOS WHERE DATA = :D AND VALOR = :V AND NOME LIKE :N AND ID = :ID OR ID = :ID + 100");
  q.ParamByName("D").SetAsString("28/02/1931");
  q.ParamByName("V").SetAsString("1234,56");
  q.ParamByName("N").SetAsString("João%");
  q.ParamByName("ID").SetAsInteger(1);
  q.Open();
  EXPECT_FALSE(q.Eof());
  EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1);
}

TEST_P(FirebirdTest, ReadWithParametersAndCopyIntoAnotherDataset) {
  InsertRows(5);
  TClientDataSet& cds = m->cdsTipos;
  cds.Params.ParamByName("ID").SetAsInteger(3);
  cds.Open();
  EXPECT_EQ(cds.RecordCount(), 3);
  cds.FieldByName("NOME").SetDisplayLabel("Nome");
  cds.Last();
  cds.Edit();
  cds.FieldByName("NOME").SetAsString("Alterado");
  cds.Post();

  TClientDataSet copy(m.get(), "cdsCopia");
  copy.SetData(cds.Data());
  EXPECT_EQ(copy.RecordCount(), 3);
  EXPECT_EQ(copy.ChangeCount(), 1);
  EXPECT_EQ(copy.FieldByName("NOME").DisplayLabel(), "Nome");
  EXPECT_EQ(copy.FieldByName("NOME").Props.Origin, "TIPOS.NOME");
  // The copy finds the provider by name and saves its pending change.
  copy.ProviderName = "dspTipos";
  EXPECT_EQ(copy.ApplyUpdates(0), 0);
  EXPECT_EQ(Count("WHERE NOME = 'Alterado'"), 1);
}

// An open with neither a data packet nor a provider asks for a provider before it
// fails; an open that has either is never asked.
TEST_P(FirebirdTest, AnOpenWithNeitherPacketNorProviderAsksForAProviderFirst) {
  InsertRows(2);
  TClientDataSet cds(m.get(), "cdsOutro");
  int pedidos = 0;
  std::string nome;  // what the handler names
  cds.OnMissingProvider = [&](TClientDataSet& d) {
    ++pedidos;
    d.ProviderName = nome;
  };
  cds.SetCommandText("SELECT * FROM TIPOS WHERE ID >= :ID ORDER BY ID");
  cds.Params.ParamByName("ID").SetAsInteger(0);
  try {
    cds.Open();
    ADD_FAILURE() << "opened without a provider";
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "cdsOutro: Missing data provider or data packet");
  }
  EXPECT_EQ(pedidos, 1);
  nome = "dspTipos";
  cds.Open();
  EXPECT_EQ(cds.RecordCount(), 2);
  EXPECT_EQ(pedidos, 2);
  cds.Close();
  cds.Open();  // its provider named
  EXPECT_EQ(pedidos, 2);
  // Filled by a packet, or made from a structure: nothing to ask.
  TDataPacket p = cds.Data();
  cds.ProviderName.clear();
  cds.SetData(p);
  EXPECT_EQ(cds.RecordCount(), 2);
  cds.Close();
  cds.FieldDefs = {FieldDef("ID", ftInteger)};
  cds.CreateDataSet();
  EXPECT_TRUE(cds.Active());
  EXPECT_EQ(pedidos, 2);
  EXPECT_EQ(cds.ProviderName, "");
}

// A record's texts are made together: each value read keeps its text alone, past
// the record, the dataset and the other values made with it.
TEST_P(FirebirdTest, EachTextOfARecordOutlivesTheRecordAndItsNeighbours) {
  InsertRows(3);
  TClientDataSet& cds = m->cdsTipos;
  cds.SetCommandText(
      "SELECT ID, NOME, UF, CAST('SP' AS CHAR(2)) AS ESTADO, CAST('' AS VARCHAR(5)) AS VAZIO, "
      "CAST('Ávila' AS VARCHAR(10) CHARACTER SET OCTETS) AS BYTES FROM TIPOS WHERE ID >= :ID ORDER BY ID");
  cds.Params.ParamByName("ID").SetAsInteger(0);
  cds.Open();
  std::vector<Variant> nomes, estados;
  for (; !cds.Eof(); cds.Next()) {
    nomes.push_back(cds.FieldByName("NOME").Value());
    estados.push_back(cds.FieldByName("ESTADO").Value());
  }
  cds.First();
  EXPECT_TRUE(cds.FieldByName("UF").IsNull());
  EXPECT_EQ(cds.FieldByName("VAZIO").Value().Type(), VarType::String);
  EXPECT_EQ(cds.FieldByName("VAZIO").AsString(), "");
  EXPECT_EQ(cds.FieldByName("BYTES").Value().Type(), VarType::Blob);
  EXPECT_EQ(cds.FieldByName("BYTES").Value().View(), "Ávila");
  // One value of the record replaced, the others read on.
  cds.Edit();
  cds.FieldByName("NOME").SetAsString("Outro");
  cds.Post();
  EXPECT_EQ(cds.FieldByName("ESTADO").AsString(), "SP");
  cds.Close();
  // Room freed and taken again while the copies live.
  std::vector<std::string> outros(200, std::string(40, 'z'));
  estados.erase(estados.begin() + 1);
  Variant copia = nomes[2];
  nomes.pop_back();
  ASSERT_EQ(nomes.size(), 2u);
  EXPECT_EQ(nomes[0].AsString(), "Paciente 1");
  EXPECT_EQ(nomes[1].AsString(), "Paciente 2");
  EXPECT_EQ(copia.AsString(), "Paciente 3");
  for (const Variant& e : estados) EXPECT_EQ(e.AsString(), "SP");
}

TEST_P(FirebirdTest, TwoDatasetsInOneTransactionLeaveNothingWhenTheSecondFails) {
  InsertRows(2);
  TClientDataSet& a = m->cdsTipos;
  TClientDataSet b(m.get(), "cdsB");
  b.ProviderName = "dspTipos";
  a.Params.ParamByName("ID").SetAsInteger(0);
  b.SetCommandText("SELECT * FROM TIPOS WHERE ID >= :ID ORDER BY ID");
  b.Params.ParamByName("ID").SetAsInteger(0);
  a.Open();
  b.Open();
  a.Append();
  a.FieldByName("ID").SetAsInteger(10);
  a.Post();
  b.Append();
  b.FieldByName("ID").SetAsInteger(1);  // the key exists: the insert fails
  b.Post();
  TDataPacket keepA = a.Data(), keepB = b.Data();

  m->Conexao.StartTransaction();
  EXPECT_EQ(a.ApplyUpdates(0), 0);
  std::string error;
  b.OnReconcileError = [&](TClientDataSet&, EUpdateError& e, TUpdateKind, TReconcileAction&) { error = e.what(); };
  EXPECT_EQ(b.ApplyUpdates(0), 1);
  EXPECT_NE(error.find("PK_TIPOS"), std::string::npos) << error;
  m->Conexao.Rollback();
  a.SetData(keepA);
  b.SetData(keepB);

  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(a.ChangeCount(), 1);
  EXPECT_TRUE(a.Locate("ID", 10));
  EXPECT_FALSE(m->Conexao.InTransaction());
}

TEST_P(FirebirdTest, KeySetBeforeUpdateComesBackAndVanishedRowsAreErrors) {
  InsertRows(3);
  int next = 100;
  m->dspTipos.BeforeUpdateRecord = [&](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
    for (TField* f : delta.Fields())
      f->SetProviderFlags(f->FieldName() == "ID" ? pfInUpdate | pfInWhere | pfInKey : pfInUpdate);
    if (kind == ukInsert && delta.FieldByName("ID").AsInteger() <= 0) delta.FieldByName("ID").SetNewValue(++next);
  };
  TClientDataSet& cds = m->cdsTipos;
  cds.Params.ParamByName("ID").SetAsInteger(0);
  cds.Open();
  cds.Append();
  cds.FieldByName("ID").SetAsInteger(0);
  cds.FieldByName("NOME").SetAsString("Novo");
  cds.Post();
  EXPECT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_EQ(cds.FieldByName("ID").AsInteger(), 101);
  EXPECT_EQ(cds.ChangeCount(), 0);

  // Another connection removes rows 1 and 2 while this dataset still shows them.
  {
    TSQLConnection other;
    other.DatabaseName = location;
    other.Password = password;
    other.ExecuteDirect("DELETE FROM TIPOS WHERE ID IN (1, 2)");
  }
  cds.Locate("ID", 1);
  cds.Edit();
  cds.FieldByName("NOME").SetAsString("Sumiu");
  cds.Post();
  cds.Locate("ID", 2);
  cds.Delete();
  cds.Locate("ID", 3);
  cds.Edit();
  cds.FieldByName("NOME").SetAsString("Existe");
  cds.Post();
  std::vector<std::string> errors;
  int updateErrors = 0;
  m->dspTipos.OnUpdateError = [&](TDataSetProvider&, TClientDataSet&, EUpdateError&, TUpdateKind, TResolverResponse&) {
    ++updateErrors;
  };
  cds.OnReconcileError = [&](TClientDataSet&, EUpdateError& e, TUpdateKind k, TReconcileAction& a) {
    errors.push_back(e.what());
    if (k == ukDelete) a = raCancel;
  };
  EXPECT_EQ(cds.ApplyUpdates(-1), 2);
  EXPECT_EQ(updateErrors, 2);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "Record not found or changed by another user");
  // Own transaction with errors over -1: the good record is committed, the bad
  // ones stay in the change log (the cancelled delete is back in the view).
  EXPECT_EQ(Count("WHERE NOME = 'Existe'"), 1);
  EXPECT_EQ(cds.ChangeCount(), 1);
  EXPECT_TRUE(cds.Locate("ID", 2));
}

// Every character of WIN1252 in a text column, a text blob and a statement's literal:
// read back as written, and stored as the engine stores them (the bytes of WIN1252);
// a text for an OCTETS column keeps its UTF-8 bytes.
TEST_P(FirebirdTest, EveryWin1252CharacterRoundTripsAndIsStoredInWin1252) {
  m->Conexao.ExecuteDirect(
      "CREATE TABLE TEXTOS (ID INTEGER NOT NULL PRIMARY KEY, T VARCHAR(300), B BLOB SUB_TYPE TEXT, "
      "O VARCHAR(20) CHARACTER SET OCTETS)");
  // U+0020..U+007E, the 27 assigned codes of 0x80..0x9F, U+00A0..U+00FF.
  const char32_t altos[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                            0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
  const unsigned char codigos[] = {0x80, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8E, 0x91,
                                   0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9E, 0x9F};
  std::string todos, bytes;
  for (char32_t c = 0x20; c < 0x7F; ++c) AppendUtf8(todos, c), bytes += static_cast<char>(c);
  for (size_t k = 0; k < std::size(altos); ++k) AppendUtf8(todos, altos[k]), bytes += static_cast<char>(codigos[k]);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) AppendUtf8(todos, c), bytes += static_cast<char>(c);
  ASSERT_EQ(Utf8Length(todos), 95u + 27u + 96u);
  TParams p;
  p.CreateParam("ID").SetAsInteger(1);
  p.CreateParam("T").SetAsString(todos);
  p.CreateParam("B").SetAsString(todos + "\n" + todos);
  p.CreateParam("O").SetAsString("Ávila");
  ASSERT_EQ(m->Conexao.Execute("INSERT INTO TEXTOS (ID, T, B, O) VALUES (:ID, :T, :B, :O)", p), 1);
  std::string literal;
  for (char c : todos) literal += c == '\'' ? std::string("''") : std::string(1, c);
  m->Conexao.ExecuteDirect("INSERT INTO TEXTOS (ID, T, B) VALUES (2, '" + literal + "', '" + literal + "')");
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &m->Conexao;
  q.SetSQL(
      "SELECT ID, T, B, O, CAST(T AS VARCHAR(300) CHARACTER SET OCTETS) AS GUARDADO, CHAR_LENGTH(T) AS N, "
      "OCTET_LENGTH(B) AS NB FROM TEXTOS ORDER BY ID");
  q.Open();
  for (int id = 1; id <= 2; ++id, q.Next()) {
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("T").AsString(), todos) << id;
    EXPECT_EQ(q.FieldByName("B").AsString(), id == 1 ? todos + "\n" + todos : todos) << id;
    EXPECT_EQ(q.FieldByName("GUARDADO").Value().View(), bytes) << id;
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 218) << id;
    EXPECT_EQ(q.FieldByName("NB").AsInteger(), id == 1 ? 437 : 218) << id;
    if (id == 1) {
      EXPECT_EQ(q.FieldByName("O").Value().View(), "Ávila");
      EXPECT_EQ(q.FieldByName("O").Value().Type(), VarType::Blob);
    }
  }
  // A statement's literal cast to bytes: its UTF-8 bytes, as it always was.
  q.Close();
  q.SetSQL("SELECT CAST('Ávila €' AS VARCHAR(20) CHARACTER SET OCTETS) AS L, 'São João' AS S FROM RDB$DATABASE");
  q.Open();
  EXPECT_EQ(q.FieldByName("L").Value().View(), "Ávila €");
  EXPECT_EQ(q.FieldByName("S").AsString(), "São João");
}

// A character WIN1252 has no code for cannot be stored: the statement fails with a
// database error that says which, and nothing is written, whether it came as a
// parameter, a blob's text or a literal.
TEST_P(FirebirdTest, ATextWin1252CannotHoldIsRefusedAndNothingIsWritten) {
  m->Conexao.ExecuteDirect("CREATE TABLE TEXTOS (ID INTEGER NOT NULL PRIMARY KEY, T VARCHAR(40), B BLOB SUB_TYPE TEXT)");
  struct Caso {
    const char* texto;
    const char* coluna;
    bool literal;
    const char* mostrado;  // in the message, when it came as a parameter
  };
  const Caso casos[] = {
      {"seta → aqui", "T", false, "\"→\" (U+2192)"}, {"emoji 😀", "T", false, "\"😀\" (U+1F600)"},
      {"código \xc2\x81", "T", false, "(U+0081)"},   {"Straße ẞ", "B", false, "\"ẞ\" (U+1E9E)"},
      {"seta → aqui", "T", true, nullptr},           {"ẞ", "B", true, nullptr},
  };
  for (const Caso& k : casos) {
    try {
      if (k.literal) {
        m->Conexao.ExecuteDirect(std::string("INSERT INTO TEXTOS (ID, ") + k.coluna + ") VALUES (1, '" + k.texto + "')");
      } else {
        TParams p;
        p.CreateParam("V").SetAsString(k.texto);
        m->Conexao.Execute(std::string("INSERT INTO TEXTOS (ID, ") + k.coluna + ") VALUES (1, :V)", p);
      }
      ADD_FAILURE() << k.texto << ": stored";
    } catch (const EFirebirdError& e) {
      EXPECT_TRUE(IsValidUtf8(e.what())) << e.what();
      if (k.mostrado) {
        EXPECT_NE(std::string(e.what()).find(k.mostrado), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("WIN1252"), std::string::npos) << e.what();
      }
    }
    EXPECT_EQ(m->Conexao.Execute("DELETE FROM TEXTOS", TParams()), 0) << k.texto;
  }
}

// Accents in searches and order: LIKE, CONTAINING, STARTING WITH and UPPER with a
// parameter or a literal find what they found, and the column's collation orders
// (WIN1252's codes: unaccented capitals, small letters, then the accented ones).
TEST_P(FirebirdTest, AccentedSearchesAndOrderAreTheColumnCollations) {
  m->Conexao.ExecuteDirect("CREATE TABLE NOMES (ID INTEGER NOT NULL PRIMARY KEY, T VARCHAR(40))");
  const char* nomes[] = {"JOSÉ ÁVILA", "JOSE AVILA", "joão çá", "ÉRICA", "ZÉLIA", "Ávila", "avila"};
  for (int i = 0; i < 7; ++i) {
    TParams p;
    p.CreateParam("ID").SetAsInteger(i + 1);
    p.CreateParam("T").SetAsString(nomes[i]);
    m->Conexao.Execute("INSERT INTO NOMES (ID, T) VALUES (:ID, :T)", p);
  }
  auto ids = [&](const std::string& where, const char* valor) {
    TSQLQuery q(nullptr, "q");
    q.SQLConnection = &m->Conexao;
    q.SetSQL("SELECT ID FROM NOMES " + where);
    if (valor) q.ParamByName("P").SetAsString(valor);
    q.Open();
    std::string r;
    for (; !q.Eof(); q.Next()) r += (r.empty() ? "" : " ") + q.FieldByName("ID").AsString();
    return r;
  };
  struct Caso {
    const char* where;
    const char* valor;
    const char* achados;
  };
  const Caso casos[] = {
      {"WHERE T LIKE :P ORDER BY ID", "JOSÉ%", "1"},
      {"WHERE T LIKE 'JOSÉ%' ORDER BY ID", nullptr, "1"},
      {"WHERE T CONTAINING :P ORDER BY ID", "ávila", "1 6"},
      {"WHERE T CONTAINING 'ÇÁ' ORDER BY ID", nullptr, "3"},
      {"WHERE T STARTING WITH :P ORDER BY ID", "jo", "3"},
      {"WHERE UPPER(T) = :P ORDER BY ID", "JOÃO ÇÁ", "3"},
      {"WHERE T = :P ORDER BY ID", "ÉRICA", "4"},
      {"ORDER BY T", nullptr, "2 1 5 7 3 6 4"},
  };
  for (const Caso& k : casos) EXPECT_EQ(ids(k.where, k.valor), k.achados) << k.where;
}

// A key already taken, told with its accented value: the message is UTF-8.
TEST_P(FirebirdTest, AnEngineMessageQuotingAnAccentedValueIsUtf8) {
  m->Conexao.ExecuteDirect("CREATE TABLE NOMES (T VARCHAR(40) NOT NULL PRIMARY KEY)");
  TParams p;
  p.CreateParam("T").SetAsString("JOSÉ ÁVILA");
  m->Conexao.Execute("INSERT INTO NOMES (T) VALUES (:T)", p);
  try {
    m->Conexao.Execute("INSERT INTO NOMES (T) VALUES (:T)", p);
    ADD_FAILURE() << "stored twice";
  } catch (const EFirebirdError& e) {
    EXPECT_TRUE(IsUniqueViolation(e)) << e.what();
    EXPECT_NE(std::string(e.what()).find("JOSÉ ÁVILA"), std::string::npos) << e.what();
  }
}

TEST_P(FirebirdTest, BadInputGivesClearErrorsAndAppliesNothing) {
  InsertRows(1);
  TSQLQuery q(nullptr, "qErro");
  q.SQLConnection = &m->Conexao;
  q.SetSQL("SELEC * FROM TIPOS");
  try {
    q.Open();
    FAIL();
  } catch (const EFirebirdError& e) {
    EXPECT_EQ(e.SQLCode, -104);
    EXPECT_NE(std::string(e.what()).find("Token unknown"), std::string::npos) << e.what();
  }
  q.SetSQL("SELECT NAO_EXISTE FROM TIPOS");
  try {
    q.Open();
    FAIL();
  } catch (const EFirebirdError& e) {
    EXPECT_NE(std::string(e.what()).find("Column unknown\nNAO_EXISTE"), std::string::npos) << e.what();
  }
  q.SetSQL("SELECT * FROM TIPOS WHERE ID = :ID");
  try {
    q.Open();
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "qErro: No value for parameter 'ID'");
  }
  q.ParamByName("ID").SetAsString("abc");
  EXPECT_THROW(q.Open(), EFirebirdError);  // conversion error from Firebird
  EXPECT_FALSE(q.Active());

  TClientDataSet& cds = m->cdsTipos;
  cds.Params.ParamByName("ID").SetAsInteger(0);
  cds.Open();
  EXPECT_THROW(cds.FieldByName("NAO_EXISTE"), EDatabaseError);
  cds.Append();
  EXPECT_THROW(cds.FieldByName("DATA").SetAsString("32/13/2020"), EConvertError);
  cds.FieldByName("ID").SetAsInteger(2);
  cds.FieldByName("NOME").SetAsString(std::string(61, 'a'));  // cut to the field's size
  cds.Post();
  cds.Append();
  cds.FieldByName("ID").SetAsInteger(3);
  cds.Post();
  cds.Append();
  cds.FieldByName("ID").SetAsInteger(1);  // duplicate key, applied last
  cds.Post();
  EXPECT_EQ(cds.ApplyUpdates(0), 1);
  EXPECT_EQ(Count(), 1);  // the provider's own transaction was undone whole
  EXPECT_EQ(cds.ChangeCount(), 3);
}

// Rows read from one table and written to another name none of its columns: the save
// is refused instead of writing an empty row (or nothing) and looking saved.
TEST_P(FirebirdTest, RowsOfAnotherTableAreRefusedNotWrittenEmpty) {
  m->Conexao.ExecuteDirect("CREATE TABLE OUTRA (ID INTEGER, NOME VARCHAR(60))");
  m->dspTipos.OnGetTableName = [](TDataSetProvider&, TClientDataSet&, std::string& t) { t = "OUTRA"; };
  TClientDataSet& cds = m->cdsTipos;
  cds.Params.ParamByName("ID").SetAsInteger(0);
  cds.Open();
  cds.Append();
  cds.FieldByName("ID").SetAsInteger(7);
  cds.FieldByName("NOME").SetAsString("SETE");
  cds.Post();
  EXPECT_EQ(cds.ApplyUpdates(0), 1);
  EXPECT_EQ(cds.ChangeCount(), 1);
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &m->Conexao;
  q.SetSQL("SELECT COUNT(*) AS N FROM OUTRA");
  q.Open();
  EXPECT_EQ(q.FieldByName("N").AsInteger(), 0);
}

TEST(FirebirdConnection, ClosesWhenIdleAndCountsConnects) {
  auto dbs = test::FreshDatabases(false);
  TSQLConnection c;
  c.DatabaseName = dbs.main;
  c.KeepConnection = false;
  int connects = 0, disconnects = 0;
  c.AfterConnect = [&](TSQLConnection&) { ++connects; };
  c.AfterDisconnect = [&](TSQLConnection&) { ++disconnects; };
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL("SELECT CURRENT_DATE AS HOJE FROM RDB$DATABASE");
  q.Open();
  EXPECT_TRUE(c.Connected());
  q.Close();
  EXPECT_FALSE(c.Connected());
  c.StartTransaction();
  q.Open();
  q.Close();
  EXPECT_TRUE(c.Connected());  // the transaction keeps it
  c.Commit();
  EXPECT_FALSE(c.Connected());
  EXPECT_EQ(connects, 2);
  EXPECT_EQ(disconnects, 2);
  EXPECT_EQ(c.OdsVersion(), "12.0");
  EXPECT_NE(c.ServerVersion().find("3.0"), std::string::npos);
}

TEST(FirebirdConnection, ParallelSessionsOnOneDatabase) {
  auto dbs = test::FreshDatabases(false);
  {
    TSQLConnection c;
    c.DatabaseName = dbs.main;
    c.ExecuteDirect("CREATE TABLE CONTA (ID INTEGER NOT NULL PRIMARY KEY, SESSAO INTEGER)");
  }
  std::vector<std::thread> threads;
  for (int s = 0; s < 8; ++s) {
    threads.emplace_back([&, s] {
      TSQLConnection c;
      c.DatabaseName = dbs.main;
      TParams p;
      for (int i = 0; i < 25; ++i) {
        p.CreateParam("ID").SetAsInteger(s * 1000 + i);
        p.CreateParam("S").SetAsInteger(s);
        c.Execute("INSERT INTO CONTA (ID, SESSAO) VALUES (:ID, :S)", p);
      }
    });
  }
  for (auto& t : threads) t.join();
  TSQLConnection c;
  c.DatabaseName = dbs.main;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL("SELECT COUNT(*) AS N, COUNT(DISTINCT SESSAO) AS S FROM CONTA");
  q.Open();
  EXPECT_EQ(q.FieldByName("N").AsInteger(), 200);
  EXPECT_EQ(q.FieldByName("S").AsInteger(), 8);
}

// The engine keeps one page cache for each open database, sized by the attachment that
// opens it: every attachment to the location asks for the size given to it, a change
// counts from the next opening, and another database or a server's keeps its own.
TEST(FirebirdConnection, EachDatabaseOpensWithThePageCacheAskedForIt) {
  auto dbs = test::FreshDatabases(false);
  const auto paginas = test::PaginasDeCache;
  TSQLConnection::SetPageCache(dbs.main, 3000);
  TSQLConnection::SetPageCache(dbs.log, 0);
  EXPECT_EQ(TSQLConnection::EngineConfig(dbs.main), "DefaultDbCachePages = 3000");
  EXPECT_EQ(TSQLConnection::EngineConfig(dbs.log), "");
  EXPECT_EQ(paginas(dbs.main), 3000);
  const int padrao = paginas(dbs.log);
  EXPECT_NE(padrao, 3000);
  EXPECT_GT(padrao, 0);
  // Open (pooled): the size it was opened with, until it closes.
  TSQLConnection::SetPageCache(dbs.main, 5000);
  EXPECT_EQ(paginas(dbs.main), 3000);
  TSQLConnection::ClosePool();
  EXPECT_EQ(paginas(dbs.main), 5000);
  TSQLConnection::SetPageCache(dbs.main, 0);
  TSQLConnection::ClosePool();
  EXPECT_EQ(paginas(dbs.main), padrao);
  // A server's database: its server's configuration sizes it, nothing is asked.
  for (const char* servidor : {"localhost:/dados/pxr.fdb", "db01/3051:/dados/pxr.fdb", "inet://db01/dados/pxr.fdb"}) {
    TSQLConnection::SetPageCache(servidor, 3000);
    EXPECT_EQ(TSQLConnection::PageCache(servidor), 0) << servidor;
    EXPECT_EQ(TSQLConnection::EngineConfig(servidor), "") << servidor;
    TSQLConnection::SetPageCache(servidor, 0);
  }
  if (test::HaveServer()) {
    const std::string remoto = test::ServerLocation(dbs.fotos);
    TSQLConnection::SetPageCache(remoto, 3000);
    TSQLConnection c;
    c.DatabaseName = remoto;
    c.Password = test::ServerPassword();
    EXPECT_NO_THROW(c.ExecuteDirect("SELECT 1 FROM RDB$DATABASE"));
    TSQLConnection::SetPageCache(remoto, 0);
  }
}

// [Banco] PaginasCache: a number of pages in the engine's range, 0 for its default;
// anything else gives the default and says so in Portuguese.
TEST(FirebirdConnection, ThePageCacheSettingFallsBackToItsDefaultWithAMessage) {
  if (std::getenv(Settings::EnvName("Banco", "PaginasCache").c_str()))
    GTEST_SKIP() << "VEL_BANCO_PAGINASCACHE is set: the setting's cases read it instead";
  struct Caso {
    const char* valor;
    int paginas;
    bool problema;
  };
  const int padrao = TSQLConnection::kDefaultPageCache;
  const Caso casos[] = {
      {"", padrao, false},
      {"8192", 8192, false},
      {" 4096 ", 4096, false},
      {"0", 0, false},
      {"50", 50, false},
      {"262144", 262144, false},
      {"49", padrao, true},
      {"262145", padrao, true},
      {"-1", padrao, true},
      {"muitas", padrao, true},
      {"16384k", padrao, true},
      {"1e4", padrao, true},
      {"99999999999999999999", padrao, true},
  };
  Settings& s = Settings::Process();
  const std::string antes = s.Get("Banco", "PaginasCache");
  for (const Caso& k : casos) {
    s.Set("Banco", "PaginasCache", k.valor);
    std::string problema;
    EXPECT_EQ(TSQLConnection::ConfiguredPageCache(&problema), k.paginas) << k.valor;
    if (k.problema) {
      EXPECT_EQ(problema, std::string("Valor inválido em [Banco] PaginasCache: \"") + k.valor +
                              "\". Informe um número de páginas de 50 a 262144 (0: o padrão do Firebird); usando 16384.");
    } else {
      EXPECT_EQ(problema, "") << k.valor;
    }
  }
  s.Set("Banco", "PaginasCache", antes);
}

// The errors worth a second attempt, told apart by the database's own codes.
TEST(FirebirdConnection, LockConflictsAndUniqueViolationsAreToldApart) {
  auto dbs = test::FreshDatabases(false);
  TSQLConnection a, b;
  a.DatabaseName = b.DatabaseName = dbs.main;
  b.LockTimeout = 0;
  a.ExecuteDirect("CREATE TABLE CONTA (ID INTEGER NOT NULL PRIMARY KEY, N INTEGER)");
  a.ExecuteDirect("INSERT INTO CONTA (ID, N) VALUES (1, 0)");
  auto falha = [](auto&& f) -> EFirebirdError {
    try {
      f();
    } catch (const EFirebirdError& e) {
      return e;
    }
    ADD_FAILURE() << "no error";
    return EFirebirdError("", 0, 0);
  };
  a.StartTransaction();
  a.ExecuteDirect("UPDATE CONTA SET N = 1 WHERE ID = 1");
  EFirebirdError lock = falha([&] { b.ExecuteDirect("UPDATE CONTA SET N = 2 WHERE ID = 1"); });
  a.Commit();
  EFirebirdError dup = falha([&] { b.ExecuteDirect("INSERT INTO CONTA (ID, N) VALUES (1, 0)"); });
  EFirebirdError sintaxe = falha([&] { b.ExecuteDirect("SELEC 1"); });
  EXPECT_TRUE(IsLockConflict(lock)) << lock.ErrorCode;
  EXPECT_FALSE(IsUniqueViolation(lock));
  EXPECT_TRUE(IsUniqueViolation(dup)) << dup.ErrorCode;
  EXPECT_FALSE(IsLockConflict(dup));
  EXPECT_FALSE(IsLockConflict(sintaxe));
  EXPECT_FALSE(IsUniqueViolation(sintaxe));
}

TEST(FirebirdParams, NamedParametersSkipLiteralsAndComments) {
  ParsedSQL p =
      ParseParams("SELECT ':X', \"A:B\" FROM T /* :C */ WHERE A = :A -- :D\n AND B = :b AND C = :A AND D::INT = 1");
  EXPECT_EQ(p.text, "SELECT ':X', \"A:B\" FROM T /* :C */ WHERE A = ? -- :D\n AND B = ? AND C = ? AND D::INT = 1");
  EXPECT_EQ(p.names, (std::vector<std::string>{"A", "b", "A"}));
  EXPECT_EQ(p.unique, (std::vector<std::string>{"A", "b"}));
}

// The texts come back parsed from the process's table after their first parse:
// each must still give its own names, also texts that differ late or only in a
// literal, a case or a comment, asked in turn and again.
TEST(FirebirdParams, EachTextKeepsItsOwnParametersWhenAskedAgain) {
  struct Caso {
    std::string sql, text;
    std::vector<std::string> names, unique;
  };
  const std::string longo = "SELECT " + std::string(3000, 'X') + " FROM T WHERE A = ";
  const std::vector<Caso> casos = {
      {"SELECT * FROM T WHERE A = :A", "SELECT * FROM T WHERE A = ?", {"A"}, {"A"}},
      {"SELECT * FROM T WHERE A = :B", "SELECT * FROM T WHERE A = ?", {"B"}, {"B"}},
      {"SELECT * FROM T WHERE A = :a", "SELECT * FROM T WHERE A = ?", {"a"}, {"a"}},
      {"SELECT * FROM T WHERE A = ':A'", "SELECT * FROM T WHERE A = ':A'", {}, {}},
      {"SELECT * FROM T WHERE A = :A AND B = :B AND C = :A",
       "SELECT * FROM T WHERE A = ? AND B = ? AND C = ?",
       {"A", "B", "A"},
       {"A", "B"}},
      {"SELECT * FROM T /* :A */ WHERE A = 1", "SELECT * FROM T /* :A */ WHERE A = 1", {}, {}},
      {longo + ":P1", longo + "?", {"P1"}, {"P1"}},
      {longo + ":P2", longo + "?", {"P2"}, {"P2"}},
      {"", "", {}, {}},
  };
  for (int volta = 0; volta < 3; ++volta) {
    for (const Caso& c : casos) {
      ParsedSQL p = ParseParams(c.sql);
      EXPECT_EQ(p.text, c.text) << c.sql.substr(0, 60);
      EXPECT_EQ(p.names, c.names) << c.sql.substr(0, 60);
      EXPECT_EQ(p.unique, c.unique) << c.sql.substr(0, 60);
      // A caller that changes its copy changes nobody else's.
      p.names.clear();
      p.text += " changed";
    }
  }
}

// Two sessions' queries and datasets set the same texts, which the process keeps
// once: each still binds its own values, a text set afresh in one leaves the other
// as it was, and after the process's table of texts has been filled and emptied
// again by thousands of others, both still run what they were given.
TEST_P(FirebirdTest, SessionsSharingATextKeepTheirOwnValuesAndTexts) {
  InsertRows(6);
  Module outra(location, password);
  auto ids = [](TClientDataSet& c) {
    std::vector<int> v;
    for (c.First(); !c.Eof(); c.Next()) v.push_back(c.FieldByName("ID").AsInteger());
    return v;
  };
  auto le = [&](TClientDataSet& c, int id) {
    c.Close();
    c.Params.ParamByName("ID").SetAsInteger(id);
    c.Open();
    return ids(c);
  };
  const std::string menores = "SELECT * FROM TIPOS WHERE ID <= :ID ORDER BY ID";
  for (int volta = 0; volta < 2; ++volta) {
    EXPECT_EQ(le(m->cdsTipos, 5), (std::vector<int>{5, 6}));
    EXPECT_EQ(le(outra.cdsTipos, 2), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(m->sqlTipos.SQL(), outra.sqlTipos.SQL());
    // One session's own text; the other keeps the one it had.
    outra.cdsTipos.Close();
    outra.cdsTipos.SetCommandText(menores);
    EXPECT_EQ(le(outra.cdsTipos, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(le(m->cdsTipos, 4), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(m->cdsTipos.CommandText(), "");
    EXPECT_EQ(outra.cdsTipos.CommandText(), menores);
    // Thousands of other texts, as made with values inside them.
    for (int i = 0; i < 5000; ++i)
      EXPECT_EQ(ParseParams("SELECT " + std::to_string(i) + " FROM RDB$DATABASE WHERE 1 = :P").unique.size(), 1u);
    EXPECT_EQ(le(outra.cdsTipos, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(le(m->cdsTipos, 6), (std::vector<int>{6}));
    outra.cdsTipos.Close();
    outra.cdsTipos.SetCommandText("");
    outra.sqlTipos.SetSQL("SELECT * FROM TIPOS WHERE ID >= :ID ORDER BY ID");
    outra.cdsTipos.FetchParams();
  }
  TSQLQuery direta(nullptr, "q");
  direta.SQLConnection = &m->Conexao;
  direta.SetSQL(menores);
  direta.Params.ParamByName("ID").SetAsInteger(1);
  direta.Open();
  EXPECT_EQ(direta.FieldByName("ID").AsInteger(), 1);
  EXPECT_EQ(direta.SQL(), menores);
}

// A dataset that only hands its answers over gives them straight from the provider;
// what it gives is what opening it and taking its data gave: the structure with its
// properties, the records, and with PacketRecords the rest still to read.
TEST_P(FirebirdTest, AHandedOverAnswerIsTheOpenedDatasetsOwn) {
  InsertRows(5);
  TClientDataSet simples(m.get(), "cdsSimples"), aberto(m.get(), "cdsAberto");
  simples.ProviderName = aberto.ProviderName = "dspTipos";
  int aberturas = 0;
  aberto.AfterOpen = [&](TDataSet&) { ++aberturas; };  // handlers: the dataset itself opens
  for (TClientDataSet* c : {&simples, &aberto}) {
    c->FetchParams();
    c->Params.ParamByName("ID").SetAsInteger(2);
  }
  for (int pacote : {-1, 2}) {
    simples.PacketRecords = aberto.PacketRecords = pacote;
    const TDataPacket a = simples.FetchPacket(), b = aberto.FetchPacket();
    EXPECT_FALSE(simples.Active());
    ASSERT_EQ(a->defs.size(), b->defs.size());
    for (size_t i = 0; i < a->defs.size(); ++i) {
      const TFieldDef &x = a->defs[i], &y = b->defs[i];
      EXPECT_EQ(x.Name, y.Name);
      EXPECT_EQ(x.DataType, y.DataType) << x.Name;
      EXPECT_EQ(x.Size, y.Size) << x.Name;
      EXPECT_EQ(x.Scale, y.Scale) << x.Name;
      EXPECT_EQ(x.Props.Alignment, y.Props.Alignment) << x.Name;
      EXPECT_EQ(x.Props.Origin, y.Props.Origin) << x.Name;
      EXPECT_EQ(x.Props.Required, y.Props.Required) << x.Name;
    }
    ASSERT_EQ(a.RecordCount(), pacote < 0 ? 4 : 2);
    ASSERT_EQ(b.RecordCount(), a.RecordCount());
    for (int r = 0; r < a.RecordCount(); ++r) EXPECT_EQ(a->records[r].v[1].AsString(), b->records[r].v[1].AsString());
    EXPECT_EQ(static_cast<bool>(a->rest), pacote > 0);
    // The destination reads on where the packet stopped.
    TClientDataSet destino(m.get(), "cdsDestino");
    destino.PacketRecords = pacote;
    destino.SetData(a);
    EXPECT_EQ(destino.RecordCount(), 4);
    EXPECT_EQ(destino.FieldByName("VALOR").Props.Alignment, taRightJustify);
    destino.Last();
    EXPECT_EQ(destino.FieldByName("ID").AsInteger(), 5);
  }
  EXPECT_EQ(aberturas, 2);
}

// A list let go of inside a session's event (reopened on another answer, then
// edited, refreshed, closed or emptied) shows none of its records again, though
// they are freed only once the event is over; outside an event they go at once;
// and relisting over and over keeps no old list.
TEST_P(FirebirdTest, AReplacedListIsNeverSeenAgainAndGoesAfterTheEvent) {
  InsertRows(200);
  TClientDataSet& cds = m->cdsTipos;
  auto abre = [&](int de) {
    cds.Close();
    cds.Params.ParamByName("ID").SetAsInteger(de);
    cds.Open();
  };
  auto vistos = [&] {
    std::vector<int> r;
    if (!cds.Active()) return r;
    for (cds.First(); !cds.Eof(); cds.Next()) r.push_back(cds.FieldByName("ID").AsInteger());
    return r;
  };
  std::vector<int> novos;
  for (int i = 151; i <= 200; ++i) novos.push_back(i);
  struct Caso {
    const char* nome;
    std::function<void()> depois;
    std::vector<int> vistos;
    size_t entregues;  // lists waiting for the event's end
  };
  const Caso casos[] = {
      {"reaberta", [] {}, novos, 1},
      {"editada",
       [&] {
         cds.First();
         cds.Edit();
         cds.FieldByName("NOME").SetAsString("Editado");
         cds.Post();
         EXPECT_EQ(cds.FieldByName("NOME").AsString(), "Editado");
         EXPECT_EQ(cds.ChangeCount(), 1);
         cds.CancelUpdates();
       },
       novos, 1},
      {"atualizada", [&] { cds.Refresh(); }, novos, 2},
      {"fechada", [&] { cds.Close(); }, {}, 2},
      {"esvaziada", [&] { cds.EmptyDataSet(); }, {}, 2},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    {
      TAnswerScope evento;
      abre(1);
      ASSERT_EQ(cds.RecordCount(), 200);
      abre(151);
      k.depois();
      EXPECT_EQ(vistos(), k.vistos);
      if (cds.Active()) {
        EXPECT_FALSE(cds.Locate("ID", Variant(1), 0));
        EXPECT_EQ(cds.RecordCount(), static_cast<int>(k.vistos.size()));
        if (!k.vistos.empty()) {
          EXPECT_EQ(cds.FieldByName("NOME").AsString(), "Paciente 200");
        }
      }
      EXPECT_EQ(TAnswerScope::Held(), k.entregues);
    }
    EXPECT_EQ(TAnswerScope::Held(), 0u);
    cds.Close();
  }
  abre(1);
  abre(151);
  EXPECT_EQ(TAnswerScope::Held(), 0u);
  EXPECT_EQ(vistos(), novos);

  auto relista = [&] {
    TAnswerScope evento;
    abre(1);
    ASSERT_EQ(cds.RecordCount(), 200);
  };
  for (int i = 0; i < 5; ++i) relista();
  const long antes = static_cast<long>(mallinfo2().uordblks);
  for (int i = 0; i < 40; ++i) relista();
  // One list of 200 records kept each time would be more than 2 MiB.
  EXPECT_LT(static_cast<long>(mallinfo2().uordblks) - antes, 256 * 1024);
}

// A structure told once is known for the next dataset that asks, without connecting;
// a change of the table's columns is seen at once, also by the statements prepared
// before it.
TEST_P(FirebirdTest, AToldStructureNeedsNoConnectionUntilTheTableChanges) {
  m->Conexao.KeepConnection = false;
  m->Conexao.Close();
  int conexoes = 0;
  m->Conexao.AfterConnect = [&](TSQLConnection&) { ++conexoes; };
  auto colunas = [&] {
    TClientDataSet c(m.get(), "cdsEstrutura");
    c.ProviderName = "dspTipos";
    c.SetCommandText("SELECT * FROM TIPOS WHERE ID = :ID");
    c.UpdateFieldDefs();
    return c.FieldDefs.size();
  };
  const size_t antes = colunas();
  EXPECT_EQ(conexoes, 1);
  EXPECT_EQ(colunas(), antes);
  EXPECT_EQ(conexoes, 1);
  m->Conexao.ExecuteDirect("ALTER TABLE TIPOS ADD EXTRA INTEGER");
  EXPECT_EQ(colunas(), antes + 1);
  // The structure told is the answer's: the dataset opens with it.
  TClientDataSet c(m.get(), "cdsAberto");
  c.ProviderName = "dspTipos";
  c.SetCommandText("SELECT * FROM TIPOS WHERE ID = :ID");
  c.UpdateFieldDefs();
  for (const TFieldDef& d : std::vector<TFieldDef>(c.FieldDefs)) c.CreateField(d);
  c.Params.ParamByName("ID").SetAsInteger(1);
  c.Open();
  EXPECT_NE(c.FindField("EXTRA"), nullptr);
  EXPECT_TRUE(c.IsEmpty());
}

// A dataset reopened with another statement finds the new answer's fields by name,
// not the old ones; fields made in another order than the answer's columns each
// read their own column.
TEST_P(FirebirdTest, FieldsByNameFollowAReopenWithAnotherStatement) {
  InsertRows(2);
  TClientDataSet& cds = m->cdsTipos;
  cds.Params.ParamByName("ID").SetAsInteger(2);
  cds.Open();
  EXPECT_EQ(cds.FieldByName("nome").AsString(), "Paciente 2");
  EXPECT_EQ(cds.FieldByName("Foto").Index(), 10);
  cds.Close();
  cds.SetCommandText(
      "SELECT NOME AS PACIENTE, ID AS CODIGO, UF, DATA, HORA, PESO, VALOR, GRANDE, ATIVO FROM TIPOS WHERE ID >= :ID");
  cds.Open();
  EXPECT_EQ(cds.FindField("NOME"), nullptr);
  EXPECT_EQ(cds.FindField("FOTO"), nullptr);
  EXPECT_EQ(cds.FieldByName("paciente").AsString(), "Paciente 2");
  EXPECT_EQ(cds.FieldByName("Codigo").AsInteger(), 2);
  EXPECT_EQ(cds.FieldByName("ATIVO").Index(), 8);
  cds.Close();

  TClientDataSet inv(m.get(), "cdsInvertido");
  inv.ProviderName = "dspTipos";
  inv.SetCommandText("SELECT * FROM TIPOS WHERE ID >= :ID ORDER BY ID");
  inv.UpdateFieldDefs();
  const std::vector<TFieldDef> defs(inv.FieldDefs.rbegin(), inv.FieldDefs.rend());
  for (const TFieldDef& d : defs) inv.CreateField(d);
  inv.Params.ParamByName("ID").SetAsInteger(1);
  inv.Open();
  EXPECT_EQ(inv.FieldByName("id").AsInteger(), 1);
  EXPECT_EQ(inv.FieldByName("NOME").AsString(), "Paciente 1");
  EXPECT_EQ(inv.FieldByName("ID").Index(), 11);
  inv.Next();
  EXPECT_EQ(inv.FieldByName("nome").AsString(), "Paciente 2");
}
