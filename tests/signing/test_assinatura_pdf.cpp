// The PDF signer on a small fixture PDF with an openssl-made PKCS#12 of a test CA:
// the certificate's fields (the national CPF and CNPJ fields), a wrong password,
// the signature valid for pdfsig and naming the signer, the CMS over the /ByteRange
// verified by openssl against the CA, the stamp read back as text, and a byte changed
// after signing caught.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/crypto/certificado.h"
#include "platform/pdf/assinatura_pdf.h"
#include "signing/ac_teste.h"

using namespace vel;

namespace {

// A one-page PDF with a line of text, its cross-reference table counted; `texto`
// is its content stream.
std::string PdfPequeno(const std::string& texto = "BT /F1 14 Tf 72 700 Td (ATESTADO DE TESTE) Tj ET") {
  std::vector<std::string> objetos = {
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>", "",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  objetos[3] = "<< /Length " + std::to_string(texto.size()) + " >>\nstream\n" + texto + "\nendstream";
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> pos;
  for (size_t i = 0; i < objetos.size(); ++i) {
    pos.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  const size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t p : pos) {
    char b[32];
    std::snprintf(b, sizeof b, "%010zu 00000 n \n", p);
    pdf += b;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) +
         "\n%%EOF\n";
  return pdf;
}

struct Assinatura : ::testing::Test {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vel-assinatura-" + std::to_string(getpid()));
  test::AcTeste ac{dir};
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Grava(const std::string& nome, const std::string& bytes) { std::ofstream(dir / nome, std::ios::binary) << bytes; }
};

// The DER at the start of the bytes, without the padding that follows it.
std::string Der(const std::string& b) {
  if (b.size() < 2) return b;
  size_t tam = static_cast<unsigned char>(b[1]), cab = 2;
  if (tam & 0x80) {
    const size_t n = tam & 0x7f;
    tam = 0;
    for (size_t i = 0; i < n; ++i) tam = (tam << 8) | static_cast<unsigned char>(b[2 + i]);
    cab = 2 + n;
  }
  return b.substr(0, cab + tam);
}

}  // namespace

TEST_F(Assinatura, CertificateFieldsAndAWrongPassword) {
  const std::string pf = ac.Signatario("marina", "MARINA ALVES PEREIRA:12345678909", "1234");
  const crypto::TCertificadoDigital c = crypto::TCertificadoDigital::Carrega(pf, "1234");
  EXPECT_EQ(c.NomeRazao, "MARINA ALVES PEREIRA");
  EXPECT_EQ(c.CpfCnpj, "12345678909");
  EXPECT_EQ(c.Certificadora, "AC TESTE VELANTRIO");
  std::string fp = ac.Roda("openssl x509 -in marina.pem -noout -fingerprint -sha1");
  fp = fp.substr(fp.find('=') + 1);
  fp.erase(std::remove_if(fp.begin(), fp.end(), [](char ch) { return ch == ':' || ch == '\n'; }), fp.end());
  EXPECT_EQ(c.Thumbprint, fp);
  EXPECT_GT(c.Validade, c.Inicio);
  EXPECT_THROW(crypto::TCertificadoDigital::Carrega(pf, "errada"), crypto::ESenhaCertificado);
  EXPECT_THROW(crypto::TCertificadoDigital::Carrega("não é um pfx", "1234"), Exception);
  const std::string pj = ac.Signatario("clinica", "CLINICA TESTE LTDA", "abc", "cnpj");
  EXPECT_EQ(crypto::TCertificadoDigital::Carrega(pj, "abc").CpfCnpj, "11222333000181");
}

TEST_F(Assinatura, SignedPdfVerifiesAndReadsItsStamp) {
  const crypto::TCertificadoDigital c =
      crypto::TCertificadoDigital::Carrega(ac.Signatario("marina", "MARINA ALVES PEREIRA:12345678909", "1234"), "1234");
  Grava("doc.pdf", PdfPequeno());
  const pdf::TCarimbo carimbo{"Assinado por MARINA ALVES PEREIRA - CPF: 12345678909 - Certificadora: AC TESTE VELANTRIO",
                              "Usuário: MARINA ALVES PEREIRA  21/03/2025 14:30:05 - Protocolo: 0A1B2C3D4E5F6071"};
  ASSERT_EQ(pdf::Assinar(ac.Caminho("doc.pdf"), ac.Caminho("doc_cert.pdf"), c, carimbo, "Assinatura1",
                         EncodeDate(2025, 3, 21) + EncodeTime(14, 30, 5)),
            "OK");
  const std::string sig = ac.Roda("pdfsig doc_cert.pdf 2>&1 || true");
  EXPECT_NE(sig.find("Signature is Valid."), std::string::npos) << sig;
  EXPECT_NE(sig.find("MARINA ALVES PEREIRA"), std::string::npos) << sig;
  const std::string texto = ac.Roda("pdftotext doc_cert.pdf - 2>/dev/null");
  EXPECT_NE(texto.find("Protocolo: 0A1B2C3D4E5F6071"), std::string::npos) << texto;
  EXPECT_NE(texto.find("ATESTADO DE TESTE"), std::string::npos) << texto;
  // The CMS over the bytes the /ByteRange names, verified against the test CA.
  const std::string assinado = ac.Le("doc_cert.pdf");
  const size_t br = assinado.rfind("/ByteRange");
  ASSERT_NE(br, std::string::npos);
  size_t a = 0, b = 0, c2 = 0, d = 0;
  ASSERT_EQ(std::sscanf(assinado.c_str() + assinado.find('[', br), "[ %zu %zu %zu %zu", &a, &b, &c2, &d), 4);
  Grava("dados.bin", assinado.substr(a, b) + assinado.substr(c2, d));
  const std::string hex = assinado.substr(a + b + 1, c2 - (a + b) - 2);
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  Grava("assinatura.der", Der(bytes));
  const std::string v = ac.Roda(
      "openssl cms -verify -binary -inform DER -in assinatura.der -content dados.bin -CAfile ca.pem -purpose any "
      "-out /dev/null 2>&1");
  EXPECT_NE(v.find("Verification successful"), std::string::npos) << v;
  // The original is left as it was.
  EXPECT_EQ(ac.Le("doc.pdf"), PdfPequeno());
  // A byte changed in the signed part.
  std::string alterado = assinado;
  const size_t p = alterado.find("ATESTADO DE TESTE");
  ASSERT_NE(p, std::string::npos);
  alterado[p] = 'X';
  Grava("alterado.pdf", alterado);
  const std::string sig2 = ac.Roda("pdfsig alterado.pdf 2>&1 || true");
  EXPECT_EQ(sig2.find("Signature is Valid."), std::string::npos) << sig2;
}

TEST_F(Assinatura, AnUnreadablePdfGivesTheReasonAndNoFile) {
  const crypto::TCertificadoDigital c =
      crypto::TCertificadoDigital::Carrega(ac.Signatario("marina", "MARINA ALVES PEREIRA", "1234"), "1234");
  Grava("ruim.pdf", "isto não é um PDF");
  const std::string r = pdf::Assinar(ac.Caminho("ruim.pdf"), ac.Caminho("ruim_cert.pdf"), c, {}, "A", 45000);
  EXPECT_NE(r, "OK");
  EXPECT_FALSE(std::filesystem::exists(dir / "ruim_cert.pdf"));
}

// A page whose content leaves its coordinates turned (top-down, as the report
// engine draws): the stamp still reads upright at the foot of the page.
TEST_F(Assinatura, TheStampIgnoresTheCoordinatesThePageLeftBehind) {
  const crypto::TCertificadoDigital c =
      crypto::TCertificadoDigital::Carrega(ac.Signatario("marina", "MARINA ALVES PEREIRA:12345678909", "1234"), "1234");
  Grava("virado.pdf", PdfPequeno("1 0 0 -1 0 792 cm BT /F1 14 Tf 1 0 0 -1 72 60 Tm (ATESTADO DE TESTE) Tj ET"));
  const pdf::TCarimbo carimbo{"Assinado por MARINA ALVES PEREIRA", "Protocolo: 0A1B2C3D4E5F6071"};
  ASSERT_EQ(pdf::Assinar(ac.Caminho("virado.pdf"), ac.Caminho("virado_cert.pdf"), c, carimbo, "Assinatura1",
                         EncodeDate(2025, 3, 21) + EncodeTime(14, 30, 5)),
            "OK");
  EXPECT_NE(ac.Roda("pdfsig virado_cert.pdf 2>&1 || true").find("Signature is Valid."), std::string::npos);
  // Each word's box, from the top of the page: the title near the top, the stamp
  // near the foot, both upright (a mirrored text is not read as its words).
  const std::string caixas = ac.Roda("pdftotext -bbox virado_cert.pdf - 2>/dev/null");
  auto topo = [&](const std::string& palavra) {
    const size_t p = caixas.find(">" + palavra + "<");
    if (p == std::string::npos) return -1.0;
    const size_t y = caixas.rfind("yMin=\"", p);
    return std::stod(caixas.substr(y + 6));
  };
  EXPECT_GT(topo("ATESTADO"), 0) << caixas;
  EXPECT_LT(topo("ATESTADO"), 100) << caixas;
  EXPECT_GT(topo("Protocolo:"), 740) << caixas;
  EXPECT_GT(topo("MARINA"), 740) << caixas;
}
