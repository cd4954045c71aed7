#include "support_sessao/leituras_evento.h"

#include "data/u_sessao_dados.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace vel::test {

TLidoNoEvento LidoNoEvento(TestClient& c, const std::string& banco, const std::function<void()>& evento) {
  TLidoNoEvento r;
  std::function<void(TSQLConnection&)> antes;
  c.Run([&] {
    TSQLConnection& con = SessaoDados().ConexaoBanco();
    antes = con.AfterConnect;
    con.AfterConnect = [&](TSQLConnection& x) {
      ++r.Conexoes;
      if (antes) antes(x);
    };
  });
  SetCursorWatcher([&](const std::string& db, const std::string&, const std::vector<Variant>&) {
    if (db == banco) ++r.Cursores;
  });
  struct Solta {
    TestClient& c;
    std::function<void(TSQLConnection&)>& antes;
    ~Solta() {
      SetCursorWatcher(nullptr);
      c.Run([&] { SessaoDados().ConexaoBanco().AfterConnect = antes; });
    }
  };
  {
    Solta solta{c, antes};
    evento();
  }
  r.AnexosPresos = TSQLConnection::AttachmentsInUse();
  return r;
}

}  // namespace vel::test
