// The printed history of a patient: his latest attended encounters (ten unless
// told) with their evolutions, and his register sheet; each a PDF of the session's
// own folder under a name of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "pdf_impresso.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// Counts overlapping hits too, since each search resumes one character after the last: "aa" in
// "aaa" gives 2. The label counted below, "Ficha:", cannot overlap itself, so there each hit is a
// separate label.
int Conta(const std::string& texto, const std::string& trecho) {
  int n = 0;
  for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
  return n;
}

// The PDF's path ("" when nothing was printed).
std::string Imprime(TestClient& c, const char* modulo, const char* paciente, int primeiras = 0) {
  std::string arquivo;
  // The screen is opened and the folder is read in the same Run call, so the file name and the
  // folder it is joined to come from one session.
  c.Run([&] {
    TPedidoTela p{"", modulo, 0};
    p.Com("Paciente", Variant(paciente)).Com("Especialidade", Variant("000"));
    // Zero is not sent at all, which leaves the number of encounters to the module's own default.
    if (primeiras > 0) p.Com("Primeiras", Variant(primeiras));
    const Variant a = AbreTela(p).Valor("ARQUIVO");
    // A null ARQUIVO has to leave the path empty. Joined to the folder it would still give a
    // non-empty path, and callers take an empty one as "not printed".
    if (!a.IsNull()) arquivo = Session::Current().CacheFolder() + a.AsString();
  });
  return arquivo;
}

TEST(HistoricoImpresso, LatestEncountersWithTheirEvolutionsAndTheRegisterSheet) {
  // Declared before the module, so the session opens with this clock already set, and it stays
  // until the module is gone. The date falls after the newest encounter, of 12 February.
  TestClock relogio{EncodeDate(2026, 2, 20) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  std::string u;
  // The rows inserted below must belong to the unit the session is in, so its code is read from
  // the session instead of being fixed here.
  c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
  // Twelve attended encounters of patient 16, the newest with an evolution.
  for (int i = 1; i <= 12; ++i)
    test::Executa(m.dbs.main,
                  "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
                  "CD_ESPEC, CD_MEDICO, CD_CARATER_ATEND, POSCONSULTA) VALUES (" +
                      u + ", " + std::to_string(9300 + i) + ", '2026-02-" + std::to_string(i) +
                      "', '08:00', 16, 40, '001', '001', '0000001', '01', 'S')");
  // Sheet 9312 is 9300 + 12, dated the 12th. Being the newest, it is within both limits tried
  // below, so its evolution must appear in both prints.
  test::Executa(m.dbs.main,
                "INSERT INTO FICHAATENDIMENTO_EVOLUCAO (CD_UNIDADE, NFICHA, CD_ITEM, DATA, CD_MEDICO, CD_ESPEC, "
                "FLG_ANOTACAO, EVOLUCAO) VALUES (" +
                    u + ", 9312, 1, '2026-02-12 09:00', '0000001', '001', 'N', 'Acordado e orientado.')");
  struct Caso {
    // The limit asked for, and the number of encounters the print must then hold.
    int primeiras, fichas;
  };
  std::string anterior;
  // With no limit sent, the ten latest of the twelve are 9303 to 9312. With 3 they are 9310 to
  // 9312.
  for (const Caso k : {Caso{0, 10}, Caso{3, 3}}) {
    const std::string arquivo = Imprime(*c, "dmiHistorico", "16", k.primeiras);
    ASSERT_FALSE(arquivo.empty()) << k.primeiras;
    const std::string nome = std::filesystem::path(arquivo).filename().string();
    // A backward search from position 0 can only match at the start, so this is a prefix test. The
    // rest of the name is left free because it differs between prints.
    EXPECT_EQ(nome.rfind("Historico-", 0), 0u) << nome;
    // The first pass compares with an empty string. The second is the one that proves a new print
    // does not take the name of the earlier one.
    EXPECT_NE(nome, anterior);
    anterior = nome;
    const std::string texto = test::TextoDoPdf(arquivo);
    // The label is expected once for each encounter, so counting it counts the encounters printed.
    EXPECT_EQ(Conta(texto, "Ficha:"), k.fichas) << k.primeiras;
    EXPECT_NE(texto.find("9312"), std::string::npos);
    EXPECT_NE(texto.find("Acordado e orientado."), std::string::npos) << texto;
    EXPECT_EQ(texto.find("9301"), std::string::npos);  // the oldest is left out
  }
  // The register sheet uses the same helper and parameters, with no limit sent. Only the module
  // name changes.
  const std::string ficha = Imprime(*c, "dmiHistorico_Ficha", "16");
  ASSERT_FALSE(ficha.empty());
  EXPECT_EQ(std::filesystem::path(ficha).filename().string().rfind("Ficha_Cadastral-", 0), 0u);
  // The name is read from the database, so the check follows whatever the demo data calls patient
  // 16.
  const std::string nome = test::Um(m.dbs, "SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 16");
  EXPECT_NE(test::TextoDoPdf(ficha).find(nome), std::string::npos) << nome;
  // No patient: the reason is said and nothing is printed.
  EXPECT_EQ(Imprime(*c, "dmiHistorico", ""), "");
  // An empty path alone would not say why nothing was printed, so the message is checked as well.
  EXPECT_EQ(c->MessageText(), "Código de paciente inválido!");
}

}  // namespace

namespace {

// A stored history layout that binds the encounter's procedures and diagnoses, the
// patient's appointments and the municipality's heading.
constexpr const char* kLayoutRegistros =
    R"({"format":"velantrio-report","version":1,"pipeline":"Lista","bands":{)"
    R"("pageHeader":{"height":6,"items":[{"type":"text","pipeline":"Cab","field":"CLIENTE","x":0,"y":0,"width":150,"height":5},)"
    R"({"type":"text","pipeline":"Agenda","field":"DIA_SEMANA","x":160,"y":0,"width":20,"height":5}]},)"
    R"("detail":{"height":12,"items":[{"type":"text","field":"NFICHA","x":0,"y":0,"width":30,"height":5},)"
    R"({"type":"subreport","name":"subProced","pipeline":"Proced","masterKey":"CD_UNIDADE;NFICHA","detailKey":"CD_UNIDADE;NFICHA",)"
    R"("x":0,"y":5,"width":100,"bands":{"detail":{"height":5,"items":[{"type":"text","field":"CD_PROCED","x":0,"y":0,"width":40,"height":5}]}}},)"
    R"({"type":"subreport","name":"subHipo","pipeline":"Hipotese","masterKey":"CD_UNIDADE;NFICHA","detailKey":"CD_UNIDADE;NFICHA",)"
    R"("x":100,"y":5,"width":100,"bands":{"detail":{"height":5,"items":[{"type":"text","field":"CD_CID","x":0,"y":0,"width":40,"height":5}]}}}]}}})";

}  // namespace

// Patients 16 and 17 get one encounter each, with different procedure codes. Printing patient 16
// must bring the records tied to sheet 9321 and none of those tied to 9322.
TEST(HistoricoImpresso, AStoredLayoutReachesTheEncountersOtherRecordsAndTheAppointments) {
  // The appointment inserted below is for 4 March, so with this clock it is still ahead.
  TestClock relogio{EncodeDate(2026, 2, 20) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  std::string u;
  c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
  // The encounters go in before the procedures and diagnosis that point to them by unit and sheet
  // number. The layout is placed inside a quoted SQL text, so it must not contain a single quote.
  for (const std::string& sql : std::vector<std::string>{
           "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_ESPEC, "
           "CD_MEDICO, CD_CARATER_ATEND, POSCONSULTA) VALUES (" +
               u + ", 9321, '2026-02-10', '08:00', 16, 40, '001', '001', '0000001', '01', 'S')",
           "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_ESPEC, "
           "CD_MEDICO, CD_CARATER_ATEND, POSCONSULTA) VALUES (" +
               u + ", 9322, '2026-02-11', '08:00', 17, 40, '001', '001', '0000001', '01', 'S')",
           "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (" + u + ", 9321, 1, '0301010064')",
           "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (" + u + ", 9322, 1, '0301010072')",
           "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (" + u + ", 9321, 'J06.9')",
           // A Wednesday.
           "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, DATARETORNO, HORA, NMATRICULA) VALUES (99321, " + u +
               ", '2026-03-04', '09:00', 16)",
           "INSERT INTO RELATORIO (NOME, DESCRICAO, ORIGEM, FLG_PADRAO, LAYOUT) VALUES ('PRONT_REG', 'PRONTUARIO', "
           "'LIS_PRONTUARIO', 'S', '" +
               std::string(kLayoutRegistros) + "')"})
    test::Executa(m.dbs.main, sql);
  const std::string arquivo = Imprime(*c, "dmiHistorico", "16");
  ASSERT_FALSE(arquivo.empty());
  const std::string texto = test::TextoDoPdf(arquivo);
  EXPECT_NE(texto.find("9321"), std::string::npos) << texto;
  // The subreports are linked by both CD_UNIDADE and NFICHA, so this code and the CID below show
  // that the rows of sheet 9321 were found through that link.
  EXPECT_NE(texto.find("0301010064"), std::string::npos) << texto;
  EXPECT_NE(texto.find("J06.9"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("0301010072"), std::string::npos) << texto;  // another patient's encounter
  // Only the date 2026-03-04 was stored, so the weekday's text has to be derived from it before
  // the page header can show it.
  EXPECT_NE(texto.find("QUA"), std::string::npos) << texto;
  const std::string cliente = test::Um(m.dbs, "SELECT FIRST 1 CLIENTE FROM DADOSMUNICIPIOS");
  // Searching for an empty string succeeds in any text, so without this check the last expectation
  // would pass even with no heading printed.
  ASSERT_FALSE(cliente.empty());
  EXPECT_NE(texto.find(cliente), std::string::npos) << texto;
}
