// Dr. Camila (user 23) in her room at UBS CENTRO, the clock on a fixed morning: the
// session of the dental screens' tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/sessao_cadastros.h"
#include "frame/sessao_main.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"

namespace vel::test {

struct SessaoOdonto {
  Modulo m;
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  std::unique_ptr<TestClient> c;
  explicit SessaoOdonto(const std::vector<std::string>& antes = {}) {
    for (const std::string& sql : antes) Executa(m.dbs.main, sql);
    c = m.Abre(23);
    if (c->IsShown("frmEscolhe_Unidade")) c->Click("btnok");  // her only unit is taken at once
  }
  void Abre(int nficha, bool sair = true) {
    c->Run([nficha, sair] {
      TPedidoTela p{"", "frmConsulta_Odonto", 0};
      AbreTela(p.Com("NFICHA", Variant(nficha)).Com("btnSair.Visible", Variant(sair)));
    });
  }
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs.main, sql); }
  std::string Ficha(const std::string& colunas) {
    return Um("SELECT " + colunas + " FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 1 AND NFICHA = 3402");
  }
  // A value typed into the triage copy of the sheet.
  void DigitaTriagem(const char* campo, double valor) {
    Run([&] {
      TClientDataSet& t = dmVel().cdsTri;
      if (!EmEdicao(t)) t.Edit();
      t.FieldByName(campo).SetAsFloat(valor);
    });
  }
  void Run(const std::function<void()>& corpo) {
    c->Run([&] {
      try {
        corpo();
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    });
  }
};

}  // namespace vel::test
