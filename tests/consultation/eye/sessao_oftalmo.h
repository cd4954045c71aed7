// What the eye consultation tests share: a session at a unit on the test's clock,
// the screen opened by its name on a sheet, the messages answered, one value read.
#pragma once

#include <memory>
#include <string>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "support_sessao/sessao.h"

namespace vel::test {

struct SessaoOftalmo {
  SessaoOftalmo(const char* Tela, const char* Unidade) : tela(Tela), c(SessaoNaUnidade(m, Unidade)) {}

  const char* tela;
  Modulo m;
  std::unique_ptr<TestClient> c;
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};

  void Abre(int nficha) {
    c->Run([this, nficha] {
      TPedidoTela p{"", tela, 0};
      AbreTela(p.Com("NFICHA", Variant(nficha)));
    });
  }
  // The last message shown, every open one answered.
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
};

}  // namespace vel::test
