// The texts of audit rows, built from real provider deltas.
#include <gtest/gtest.h>

#include "frame/u_log_auditoria.h"
#include "platform/db/provider.h"
#include "platform/db/triplet.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

// The fixture is the dataset chain itself: query, provider and client dataset, all owned by this
// component. Each ApplyUpdates on cdsTeste passes its changed row through the provider, whose
// after-update handler appends one audit row to logs, so the index in logs follows the order of
// the applied changes.
struct Modulo : TComponent {
  TSQLConnection Conexao{this, "Conexao"};
  TSQLQuery sqlTeste{this, "sqlTeste"};
  TDataSetProvider dspTeste{this, "dspTeste"};
  TClientDataSet cdsTeste{this, "cdsTeste"};
  std::vector<TRegistroLog> logs;
  explicit Modulo(const std::string& db) {
    Conexao.DatabaseName = db;
    Conexao.ExecuteDirect(
        "CREATE TABLE TESTE (CD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30), NASC DATE, ATIVO BOOLEAN, "
        "PESO NUMERIC(9,2), SENHA VARCHAR(20), OBS VARCHAR(10))");
    LinkTriplet(sqlTeste, dspTeste, &cdsTeste, Conexao, 0);
    sqlTeste.SetSQL("SELECT * FROM TESTE");
    dspTeste.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& d, TUpdateKind, bool&) {
      // Only CD goes into the WHERE of the generated statements. The other fields are written but
      // never used to locate the row.
      for (TField* f : d.Fields())
        f->SetProviderFlags(f->FieldName() == "CD" ? pfInUpdate | pfInWhere | pfInKey : pfInUpdate);
    };
    dspTeste.AfterUpdateRecord = [this](TDataSetProvider&, TClientDataSet&, TClientDataSet& d, TUpdateKind k) {
      // The padded lower-case table name is deliberate: the row must come out as TESTE, trimmed
      // and in capitals.
      logs.push_back(MontaLogRegistro(" teste ", d, k, std::vector<std::string>{"CD"}));
    };
  }
};

}  // namespace

TEST(LogAuditoria, InsertModifyClearAndDeleteTexts) {
  auto dbs = test::FreshDatabases(false);
  Modulo m(dbs.main);
  TClientDataSet& cds = m.cdsTeste;
  cds.Open();
  cds.Append();
  cds.FieldByName("CD").SetAsInteger(12);
  cds.FieldByName("NOME").SetAsString("Ana");
  cds.FieldByName("NASC").SetAsDateTime(EncodeDate(2024, 3, 5));
  cds.FieldByName("ATIVO").SetAsBoolean(true);
  cds.FieldByName("PESO").SetAsString("3,5");
  cds.FieldByName("SENHA").SetAsString("segredo");
  cds.Post();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  // ASSERT, because the lines below index logs[0].
  ASSERT_EQ(m.logs.size(), 1u);
  EXPECT_EQ(m.logs[0].Acao, "INCLUIU");
  EXPECT_EQ(m.logs[0].Tabela, "TESTE");
  // OBS was never filled, so it gets no line. The password shows only asterisks, and 3,5 comes out
  // as 3.50 with the column's two decimals.
  EXPECT_EQ(m.logs[0].Texto,
            " -> New PK: CD=12\r\n\r\n---[ Registro Incluído (Web)]---\r\n\r\nCD=12\r\nNOME=Ana\r\nNASC=05/03/2024\r\n"
            "ATIVO=True\r\nPESO=3.50\r\nSENHA=******\r\n");

  cds.Edit();
  cds.FieldByName("NOME").SetAsString("Bia");
  cds.FieldByName("SENHA").SetAsString("outro");
  cds.Post();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_EQ(m.logs[1].Acao, "ALTEROU");
  // An update lists only the changed fields. The password line tells that it changed, with both
  // values masked.
  EXPECT_EQ(m.logs[1].Texto,
            "Old PK: CD=12\r\n\r\n---[ Campo(s) Alterado(s) (Web)]---\r\n\r\nNOME -> Old=Ana -> New=Bia\r\n"
            "SENHA -> Old=****** -> New=******\r\n");

  cds.Edit();
  cds.FieldByName("NOME").Clear();
  cds.Post();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_NE(m.logs[2].Texto.find("NOME -> Old=Bia -> New=Apagou\r\n"), std::string::npos) << m.logs[2].Texto;

  cds.Delete();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_EQ(m.logs[3].Acao, "EXCLUIU");
  // rfind with position 0 matches only at the start, so this checks the beginning of the text and
  // leaves the remaining field lines open.
  EXPECT_EQ(m.logs[3].Texto.rfind("Old PK: CD=12\r\n\r\n---[ Registro Excluído (Web)]---\r\n\r\nCD=12\r\n", 0), 0u)
      << m.logs[3].Texto;

  // A table the catalogue does not know still gets its field lines.
  cds.Append();
  cds.FieldByName("CD").SetAsInteger(13);
  cds.Post();
  // The handler runs during ApplyUpdates, so replacing it after Post still affects this row. With
  // nullopt instead of a key list, the error sentence takes the place of the key line.
  m.dspTeste.AfterUpdateRecord = [&](TDataSetProvider&, TClientDataSet&, TClientDataSet& d, TUpdateKind k) {
    m.logs.push_back(MontaLogRegistro("TESTE", d, k, std::nullopt));
  };
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_EQ(m.logs[4].Texto,
            "Tabela não existe... Erro no processo de LOG\r\n\r\n---[ Registro Incluído (Web)]---\r\n\r\nCD=13\r\n");
}
