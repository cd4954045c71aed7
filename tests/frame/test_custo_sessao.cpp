// What an idle session costs the database: no attachment of its own between
// events, the log connection included, after the unit choice and after a save;
// and the file system: no folder until the session writes a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/u_grava_dados.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

using namespace vel;

TEST(CustoSessao, AnIdleSessionHoldsNoAttachment) {
  test::Modulo m;
  auto c = m.Abre(2);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  ASSERT_EQ(c->TopForm(), "frmEscolhe_Unidade");
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);

  // The unit choice writes its audit row on the log database.
  c->DblClick("dbgUnidades");
  ASSERT_EQ(c->TopForm(), "MainForm");
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);

  // A save: the main database in a transaction, then its audit row.
  c->Run([] {
    Tdm& d = dm();
    d.cdsBairro.Close();
    d.cdsBairro.Open();
    d.cdsBairro.Append();
    d.cdsBairro.FieldByName("DESCRICAO").SetAsString("Jardim das Flores");
    d.cdsBairro.FieldByName("CD_MUNICIPIO").SetAsString("3199999");
    d.cdsBairro.Post();
    EXPECT_EQ(GravaDados({&d.cdsBairro}), 0);
    d.cdsBairro.Close();
    EXPECT_FALSE(d.Conexao.Connected());
    EXPECT_FALSE(d.CnxLog.Connected());
  });
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
  EXPECT_EQ(test::Coluna(m.dbs.main, "SELECT COUNT(*) FROM REGIAO WHERE DESCRICAO = 'Jardim das Flores'"),
            std::vector<std::string>{"1"});
  EXPECT_EQ(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'REGIAO' AND ACAO = 'INCLUIU'"),
            std::vector<std::string>{"1"});
  EXPECT_EQ(test::LinhasUnidade(m.dbs.log).size(), 1u);

  // A second session alongside: still none held while both are idle.
  auto c2 = m.Abre(2);
  c2->DblClick("dbgUnidades");
  ASSERT_EQ(c2->TopForm(), "MainForm");
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
}

// The session's folder is named at the start and made only when a file is written
// to it; the end removes it, also when code that had only its name made it.
TEST(CustoSessao, TheSessionFolderIsMadeOnlyWhenAFileIsWritten) {
  namespace fs = std::filesystem;
  test::Modulo m;
  for (bool pelo_nome : {false, true}) {
    auto c = m.Abre(2);
    c->DblClick("dbgUnidades");
    ASSERT_EQ(c->TopForm(), "MainForm");
    std::string pasta;
    c->Run([&] { pasta = uMM().CAM_SESSAO; });
    ASSERT_FALSE(pasta.empty());
    EXPECT_FALSE(fs::exists(pasta)) << pasta;
    c->Run([&] {
      if (pelo_nome) {
        fs::create_directories(uMM().CAM_SESSAO);
      } else {
        EXPECT_EQ(Session::Current().CacheFolder(), pasta);
        std::ofstream(pasta + "nota.txt") << "x";
      }
    });
    EXPECT_TRUE(fs::exists(pasta)) << pelo_nome;
    c.reset();
    EXPECT_FALSE(fs::exists(pasta)) << pelo_nome;
  }
}
