// Saving a unit and a professional through their providers with GravaDados: the
// class's provider flags on the delta, the record written, one audit row each.
#include <gtest/gtest.h>

#include "data/u_grava_dados.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "model/u_classe_cadmedico.h"
#include "model/u_classe_caduni.h"
#include "platform/db/query.h"
#include "platform/db/triplet.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// A register triplet as the session's data modules keep them.
struct Registro : TDataModule {
  TSQLQuery sql;
  TDataSetProvider dsp;
  TClientDataSet cds;
  Registro(TComponent* owner, const std::string& stem, const TClasse_Base& classe, const std::string& tabela,
           const std::string& sqlTexto)
      : TDataModule(owner, "dm" + stem), sql(this, "sql" + stem), dsp(this, "dsp" + stem), cds(this, "cds" + stem) {
    // The link comes first and the SQL next, because FetchParams fills the client data set's
    // parameters from the provider's query; the unit case then finds CD_UNIDADE by name before it
    // opens.
    LinkTriplet(sql, dsp, &cds, dm().Conexao, poPropagateChanges | poAllowCommandText);
    sql.SetSQL(sqlTexto);
    cds.FetchParams();
    // The handler keeps a reference to classe, so that object must outlive the triplet; the audit
    // handler below holds its own copy of tabela.
    dsp.BeforeUpdateRecord = [&classe](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
      classe.SetProviderFlags(delta);
    };
    dsp.AfterUpdateRecord = [tabela](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind k) {
      dm().Log(uMM().US_LOGIN, tabela, delta, k);
    };
  }
};

// Reads the audit rows of one table over a connection of its own, in ID order, each as "ACAO|LOG";
// a table without rows gives an empty vector.
std::vector<std::string> Logs(const std::string& db, const std::string& tabela) {
  TSQLConnection c;
  c.DatabaseName = db;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL("SELECT ACAO, LOG FROM LOG WHERE TABELA = :T ORDER BY ID");
  q.ParamByName("T").SetAsString(tabela);
  q.Open();
  std::vector<std::string> out;
  for (; !q.Eof(); q.Next()) out.push_back(q.FieldByName("ACAO").AsString() + "|" + q.FieldByName("LOG").AsString());
  return out;
}

}  // namespace

TEST(GravacaoAuditoria, UnitAndProfessionalSavedWithTheirAuditRows) {
  test::Modulo m;
  auto c = m.Abre(2);
  // A failed ASSERT inside the lambda leaves only the lambda, which must therefore return void.
  c->Run([&] {
    Registro unidade(&Session::Current().Root(), "Unidade", TCaduni, "CADUNI", TCaduni.Get_SQL(2));
    unidade.cds.Params.ParamByName("CD_UNIDADE").SetAsInteger(1);
    unidade.cds.Open();
    ASSERT_EQ(unidade.cds.RecordCount(), 1);
    // Read before Edit overwrites it, since the audit text must quote the old value; an empty one
    // is expected as "Em branco".
    std::string antigo = unidade.cds.FieldByName("TEL").AsString();
    unidade.cds.Edit();
    unidade.cds.FieldByName("TEL").SetAsString("(31)3333-4444");
    unidade.cds.Post();
    // Post only records the change in the client data set; GravaDados sends it on, and 0 is the
    // result expected of a save without errors.
    ASSERT_EQ(GravaDados({&unidade.cds}), 0);

    Registro medico(&Session::Current().Root(), "Medico", TCadmedico, "CADMEDICO", TCadmedico.Get_SQL(1));
    medico.cds.Open();
    medico.cds.Append();
    medico.cds.FieldByName("CD_MEDICO").SetAsString("0000900");
    medico.cds.FieldByName("NOME").SetAsString("JOSÉ DA SILVA TESTE");
    medico.cds.FieldByName("FLG_ATIVO").SetAsString("T");
    medico.cds.Post();
    ASSERT_EQ(GravaDados({&medico.cds}), 0);

    auto logsUni = Logs(m.dbs.log, "CADUNI");
    ASSERT_EQ(logsUni.size(), 1u);
    // rfind with position 0 tests a prefix: the action, the bar added by Logs, then the old key.
    EXPECT_EQ(logsUni[0].rfind("ALTEROU|Old PK: CD_UNIDADE=1\r\n", 0), 0u) << logsUni[0];
    EXPECT_NE(
        logsUni[0].find("TEL -> Old=" + (antigo.empty() ? std::string("Em branco") : antigo) + " -> New=(31)3333-4444"),
        std::string::npos)
        << logsUni[0];
    auto logsMed = Logs(m.dbs.log, "CADMEDICO");
    ASSERT_EQ(logsMed.size(), 1u);
    // An inserted record has no old key, so its text starts directly at the arrow with the new
    // one.
    EXPECT_EQ(logsMed[0].rfind("INCLUIU| -> New PK: CD_MEDICO=0000900\r\n", 0), 0u) << logsMed[0];
    EXPECT_NE(logsMed[0].find("NOME=JOSÉ DA SILVA TESTE"), std::string::npos);
  });
}
