// A session of the sheet-register tests at the family-health unit (2) on fresh
// databases prepared by a few statements, the platform clock on 12/03/2025 10:00.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "frame/f_main.h"
#include "frame/sessao_cadastros.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"

namespace vel::test {

struct SessaoFichas : SessaoCadastros {
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  explicit SessaoFichas(std::vector<std::string> antes = {}) : SessaoCadastros(Prepara(std::move(antes))) {}
  // The sheets these tests make number from 9 at the unit, numbers its demo rows leave free.
  static std::vector<std::string> Prepara(std::vector<std::string> antes) {
    antes.insert(antes.begin(), "UPDATE PK SET ID = 8 WHERE TABELA = 'FA-0000002'");
    return antes;
  }
  void AbreTela(const char* acao = "Ate_Ficha_Atendimento") {
    c->Run([acao] { MainForm().aclMenu.Find(acao)->Execute(); });
  }
  // The text of the last message box, every open box closed.
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  void Sai(const char* campo) { c->Post(campo, "exit", nlohmann::json::object()); }
  int Conta(const std::string& sql) { return std::stoi(Um(m.dbs.main, sql)); }
  // The print dialog that "Permitir Imprimir FA" opens after a save, closed without printing.
  void NaoImprime() {
    if (c->TopForm() == "frmImprime_Ficha") c->Click("btnNaoImprimir");
  }
  // Lists the sheet of the unit by its number alone.
  void Lista(int nficha) {
    c->Type("edNFicha", std::to_string(nficha));
    Sai("edNFicha");
  }
};

}  // namespace vel::test
