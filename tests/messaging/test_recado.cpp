// Messages between users: each side's lists and the unread count on one fixture,
// through the read road of the session.
#include <gtest/gtest.h>

#include <set>

#include "model/u_classe_recado.h"
#include "support/leitura.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

std::vector<int> Ids(TClientDataSet& ds) {
  std::vector<int> r;
  for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(ds.FieldByName("ID_RECADO").AsInteger());
  return r;
}

}  // namespace

TEST(Recado, EachSideSeesItsOwnListsAndTheUnreadCount) {
  test::Databases dbs = test::FreshDatabases();
  test::Leitura l(dbs.main);
  l.Executar(
      "DELETE FROM RECADO;"
      // 10 from 1 to 2, unread; 11 read by 2; 12 deleted by its recipient 2; 13 deleted
      // by its sender 1; 14 from a user that does not exist, to 2 (newest).
      "INSERT INTO RECADO (ID_RECADO, CD_USUARIO_ORIGEM, CD_USUARIO_DESTINO, MENSAGEM, DATA, HORA, FLG_LIDO,"
      " FLG_EXCLUIDO_ORIGEM, FLG_EXCLUIDO_DESTINO) VALUES (10, 1, 2, 'a', '2026-12-10', '08:00', 'N', 'N', 'N');"
      "INSERT INTO RECADO (ID_RECADO, CD_USUARIO_ORIGEM, CD_USUARIO_DESTINO, MENSAGEM, DATA, HORA, FLG_LIDO,"
      " FLG_EXCLUIDO_ORIGEM, FLG_EXCLUIDO_DESTINO, DATA_LEITURA, HORA_LEITURA)"
      " VALUES (11, 1, 2, 'b', '2026-12-11', '08:00', 'S', 'N', 'N', '2026-12-11', '09:00');"
      "INSERT INTO RECADO (ID_RECADO, CD_USUARIO_ORIGEM, CD_USUARIO_DESTINO, MENSAGEM, DATA, HORA, FLG_LIDO,"
      " FLG_EXCLUIDO_ORIGEM, FLG_EXCLUIDO_DESTINO) VALUES (12, 1, 2, 'c', '2026-12-11', '10:00', 'N', 'N', 'S');"
      "INSERT INTO RECADO (ID_RECADO, CD_USUARIO_ORIGEM, CD_USUARIO_DESTINO, MENSAGEM, DATA, HORA, FLG_LIDO,"
      " FLG_EXCLUIDO_ORIGEM, FLG_EXCLUIDO_DESTINO) VALUES (13, 1, 2, 'd', '2026-12-12', '08:00', 'N', 'S', 'N');"
      "INSERT INTO RECADO (ID_RECADO, CD_USUARIO_ORIGEM, CD_USUARIO_DESTINO, MENSAGEM, DATA, HORA, FLG_LIDO,"
      " FLG_EXCLUIDO_ORIGEM, FLG_EXCLUIDO_DESTINO) VALUES (14, 999, 2, 'e', '2026-12-13', '08:00', 'N', 'N', 'N');");

  struct Caso {
    int variante;
    const char* param;
    int usuario;
    std::vector<int> ids;
  };
  const Caso casos[] = {
      {3, "USUARIO_DESTINO", 2, {14, 13, 10}},      // unread, not deleted by 2, newest first
      {4, "USUARIO_DESTINO", 2, {14, 13, 11, 10}},  // the read one stays, 12 is gone
      {5, "USUARIO_ORIGEM", 1, {12, 11, 10}},       // 12 still the sender's, 13 gone
      {3, "USUARIO_DESTINO", 1, {}},
  };
  for (const Caso& c : casos) {
    auto ds = l.Abre(TRecado.Get_SQL(c.variante), {{c.param, Variant(c.usuario)}});
    EXPECT_EQ(Ids(*ds), c.ids) << c.variante << " " << c.usuario;
  }
  auto conta = l.Abre(TRecado.Get_SQL(6), {{"USUARIO_DESTINO", Variant(2)}});
  EXPECT_EQ(conta->Fields()[0]->AsInteger(), 3);

  auto um = l.Abre(TRecado.Get_SQL(2), {{"ID_RECADO", Variant(14)}});
  ASSERT_EQ(um->RecordCount(), 1);
  EXPECT_EQ(um->FieldByName("USUARIO_ORIGEM").AsString(), "");
  EXPECT_FALSE(um->FieldByName("USUARIO_DESTINO").AsString().empty());
  EXPECT_EQ(l.Abre(TRecado.Get_SQL(1))->RecordCount(), 0);
  EXPECT_EQ(TRecado.Get_SQL(7), "");
}
