// A session of the patient tests at the family-health unit (2), which numbers its
// own patients (CADSOCIAL-2 from 500) and physical records (PRONTUARIO-2 from
// 7000), on fresh databases prepared by a few more statements.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "frame/f_main.h"
#include "frame/sessao_cadastros.h"
#include "frame/u_dm.h"
#include "patients/f_pacientes.h"

namespace vel::test {

struct SessaoPacientes : SessaoCadastros {
  explicit SessaoPacientes(std::vector<std::string> antes = {}) : SessaoCadastros(Prepara(std::move(antes))) {}
  static std::vector<std::string> Prepara(std::vector<std::string> antes) {
    antes.insert(antes.begin(), {"UPDATE CADUNI SET CD_UNIDADE_CADASTRO = 2 WHERE CD_UNIDADE = 2",
                                 "INSERT INTO PK (TABELA, ID) VALUES ('CADSOCIAL-2', 500)",
                                 "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('PRONTUARIO-2', 7000) MATCHING (TABELA)"});
    return antes;
  }
  // The registry screen opened from the main menu.
  void AbreTela() {
    c->Run([] { MainForm().aclMenu.Find("Cad_Pacientes")->Execute(); });
  }
  // The text of the last message box, every open box closed.
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  // A grid cell as text, numbers included.
  std::string Celula(const std::string& grade, int linha, const std::string& campo) {
    auto cols = c->Columns(grade);
    int i = static_cast<int>(std::find(cols.begin(), cols.end(), campo) - cols.begin());
    auto j = c->CellRaw(grade, linha, i);
    if (j.is_object()) j = j["t"];
    return j.is_string() ? j.get<std::string>() : j.is_null() ? std::string() : j.dump();
  }
  int Conta(const std::string& db, const std::string& sql) { return std::stoi(Um(db, sql)); }
  // Finds the patients of the name and shows the first on the record tab.
  void Procura(const std::string& nome) {
    c->Type("edNome", nome);
    c->Click("btnPesquisa");
  }
};

}  // namespace vel::test
