// Helpers of the main form's tests: statements and counts on the test databases
// outside the session, and the audit rows of entering and leaving units. Their
// bodies are compiled once, in sessao_main.cpp (library vel_test_sessao).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/testclient.h"
#include "support/test_databases.h"
#include "support_sessao/sessao.h"

namespace vel::test {

void Executa(const std::string& db, const std::string& sql);

std::vector<std::string> Coluna(const std::string& db, const std::string& sql);

// The texts of the unit audit rows ("ENTROU NO MÓDULO ...", "SAIU DO MÓDULO ..."), in order.
std::vector<std::string> LinhasUnidade(const std::string& log);

// A profile (10) with two rows, a user of that profile (4) who also keeps a
// personal row, and a user (5) whose only rows belong to another module.
void PreparaPerfis(const Databases& dbs);

// The first value of a query on the main database ("<nada>" without rows).
std::string Um(const Databases& dbs, const std::string& sql);

// A session of the demo's user 1 past the unit choice: at the unit of that code,
// or at the first unit offered.
std::unique_ptr<TestClient> SessaoNaUnidade(Modulo& m, const std::string& unidade = "");

// The viewer's PDF of the last print as text (pdftotext -layout), the viewer
// closed; empty when no viewer is open.
std::string TextoUltimaImpressao(TestClient& c);

// An installation setting (user code 0) of a notification section ("SMS",
// "WHATSAPP"), a credential enciphered as the settings form stores it.
void PreferenciaInstalacao(TestClient& c, const char* Secao, const char* Chave, const std::string& Valor, bool Segredo);
// The installation's SMS (the JSON platform) and WhatsApp settings of the notice tests.
void PreferenciasAviso(TestClient& c);

// Closes the open message boxes with OK.
void FechaMensagens(TestClient& c);

// Clicks `botao` with the `passo`-th write to the database at `banco` failing (as
// TFaultInjection::FailNth counts them), then lifts the fault; whether it fired.
bool ClicaComFalha(TestClient& c, const std::string& botao, int passo, const std::string& banco);

}  // namespace vel::test
