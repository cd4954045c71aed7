// The certificate print: its PDF as the patient reads it (pdftotext), kept once in
// ATESTADO_PDF however often it is made, user "0" stored as -107, a signed PDF left
// as it was signed, a certificate of another unit not found, and the print shown
// in the viewer.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "documents/certificates/u_dm_atestado.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

// Runs pdftotext and gathers what it prints: the final "-" sends the text to standard output, and
// -layout keeps the words placed as on the page. If the pipe can't be opened the result is empty,
// so the caller's text checks fail instead of the test crashing.
std::string Texto(const std::string& pdf) {
  std::string saida;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r"), pclose);
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) saida.append(buf, n);
  return saida;
}

// Member order matters: the session c is built from m and pasta from m's directory, so m comes
// first and is destroyed last.
struct ImpressaoAtestadoImpressao {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u;
  std::filesystem::path pasta = std::filesystem::path(m.dbs.dir) / "PDF";
  TestClock relogio{EncodeDate(2025, 3, 21) + EncodeTime(14, 30, 5)};
  ImpressaoAtestadoImpressao() {
    // The setting belongs to the whole process, not to this fixture, so the destructor blanks it;
    // otherwise later tests would still be pointed at this fixture's folder.
    Settings::Process().Set("Relatorios", "PastaPdf", pasta.string());
    c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
    // The sheet's professional (0000001) differs from the certificate's (0000004), so the name
    // expected on the PDF shows which of the two is printed.
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO) VALUES (" + u +
                ", 9501, '2025-03-20', '09:00', 1, '001', '0000001')");
    Executa(m.dbs.main,
            "UPDATE CADMEDICO SET TIPCODIGO = 'CRM', NUMEROCR = '45123', UFCR = 'MG' WHERE CD_MEDICO = '0000004'");
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO_ATESTADO (CD_UNIDADE, NFICHA, CD_ATESTADO, FLG_TIPO, CD_CID, QT_DIAS, CD_MEDICO, "
            "DE_TEXTO) VALUES (" +
                u +
                ", 9501, 57, 'A', 'J06.9', 2, '0000004', 'Atesto, para os devidos fins, que o Sr. JOÃO BATISTA DOS SANTOS "
                "deverá permanecer afastado por 2 dias.')");
  }
  ~ImpressaoAtestadoImpressao() { Settings::Process().Set("Relatorios", "PastaPdf", ""); }
  // Prints one certificate of sheet 9501 inside the session and returns the PDF's path, or "" when
  // the certificate isn't found.
  std::string Gera(const std::string& atestado) {
    std::string r;
    c->Run([&] {
      TdmiAtestado& d = dmiAtestado();
      d.Ficha = "9501";
      d.Atestado = atestado;
      r = d.GerarPDF();
    });
    return r;
  }
};

}  // namespace

TEST(ImpressaoAtestado, PdfReadsAsTheCertificateAndItsRowIsKeptOnce) {
  ImpressaoAtestadoImpressao k;
  const std::string arquivo = k.Gera("57");
  EXPECT_EQ(std::filesystem::path(arquivo).filename().string(), "ATESTADO_" + k.u + "-9501-57.pdf");
  ASSERT_TRUE(std::filesystem::exists(arquivo)) << arquivo;
  const std::string t = Texto(arquivo);
  const std::string unidade = Um(k.m.dbs, "SELECT NOMEFANTASIA FROM CADUNI WHERE CD_UNIDADE = " + k.u);
  const std::string municipio =
      Um(k.m.dbs,
         "SELECT M.MUNICIPIO FROM CADUNI U JOIN CADMUN M ON M.CD_MUNICIPIO = U.CD_MUNICIPIO WHERE U.CD_UNIDADE = " + k.u);
  // The certificate's sentence is looked for in two pieces, so a line break after "permanecer"
  // doesn't fail the check. The unit and town come from the database, not from literals.
  const std::vector<std::string> textos = {"ATESTADO",
                                           "SUS -",
                                           "UNIDADE:",
                                           unidade,
                                           "CGC......:",
                                           "GESTOR.:",
                                           "DIR....:",
                                           "MUNICÍPIO:",
                                           municipio,
                                           "deverá permanecer",
                                           "afastado por 2 dias.",
                                           "SIMONE APARECIDA ROCHA",
                                           "CRM",
                                           "45123",
                                           "Assinatura do Paciente",
                                           "CID:",
                                           "J06.9"};
  for (const std::string& s : textos) EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  // One unit is one day: the clock goes from 21 to 22 March at the same 14:30:05, so the stored
  // date tells which print wrote last.
  k.relogio.Advance(1);
  EXPECT_EQ(k.Gera("57"), arquivo);
  // One row with the second print's date means that the row was updated, not added again. The 24
  // characters hold the date, the time and four decimals.
  EXPECT_EQ(Um(k.m.dbs, "SELECT COUNT(*) || '|' || MIN(CAST(DATA AS VARCHAR(24))) FROM ATESTADO_PDF WHERE CD_ATESTADO = 57"),
            "1|2025-03-22 14:30:05.0000");
  EXPECT_EQ(Um(k.m.dbs, "SELECT CD_USUARIO FROM ATESTADO_PDF WHERE CD_ATESTADO = 57"), "1");
  // Both prints are audited, the insert and the update, though the table keeps one row.
  EXPECT_EQ(Coluna(k.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'ATESTADO_PDF'").front(), "2");
}

TEST(ImpressaoAtestado, UserZeroIsStoredAsMinus107AndASignedPdfIsLeftAlone) {
  ImpressaoAtestadoImpressao k;
  k.c->Run([] { uMM().US_CODIGO = "0"; });
  // Stops here on failure, as the UPDATE below needs the row this print stores.
  ASSERT_NE(k.Gera("57"), "");
  EXPECT_EQ(Um(k.m.dbs, "SELECT CD_USUARIO FROM ATESTADO_PDF WHERE CD_ATESTADO = 57"), "-107");
  // Each value differs from what a new print would write, so any overwrite shows: the date, for
  // one, would become 2025-03-22 instead of 2025-03-01.
  Executa(k.m.dbs.main,
          "UPDATE ATESTADO_PDF SET PDF_CERTIFICADO = 'ASSINADO', CD_PROTOCOLO = 'P1', DATA = '2025-03-01', PDF_ARQUIVO = "
          "'assinado' WHERE CD_ATESTADO = 57");
  k.relogio.Advance(1);
  k.Gera("57");
  EXPECT_EQ(Um(k.m.dbs,
               "SELECT CAST(DATA AS DATE) || '|' || PDF_CERTIFICADO || '|' || CD_PROTOCOLO || '|' || "
               "CAST(PDF_ARQUIVO AS VARCHAR(20)) FROM ATESTADO_PDF WHERE CD_ATESTADO = 57"),
            "2025-03-01|ASSINADO|P1|assinado");
}

TEST(ImpressaoAtestado, AnotherUnitsCertificateIsNotFoundAndThePrintOpensTheViewer) {
  ImpressaoAtestadoImpressao k;
  // The fixture inserts only certificate 57, so 999 has no row to print.
  EXPECT_EQ(k.Gera("999"), "");
  EXPECT_TRUE(k.c->HasMessage());
  // Cleared here so that the HasMessage check at the end speaks only of the second print.
  FechaMensagens(*k.c);
  // Counts the whole table: the refused print must not leave even an empty row.
  EXPECT_EQ(Um(k.m.dbs, "SELECT COUNT(*) FROM ATESTADO_PDF"), "0");
  // Through its opener, as the consultation screens print.
  k.c->Run([] {
    TPedidoTela p{"", "dmiAtestado", 0};
    AbreTela(p.Com("FICHA", Variant("9501")).Com("ATESTADO", Variant("57")));
  });
  EXPECT_FALSE(k.c->HasMessage());
  EXPECT_EQ(k.c->TopForm(), "frmImpressao");
}
