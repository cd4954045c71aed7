// The signature monitor on the real database with a test CA's certificate: a run
// signs a finished sheet, its two prescriptions and its referral guide (four
// protocols, each in DOCUMENTO_PROTOCOLO with the signed PDF, valid for pdfsig), a
// second run signs nothing again; the certificate cases (valid, expired, expiring today, wrong password,
// another thumbprint, none); the protocol's form and a drawn code that already
// exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "messaging/u_credenciais.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/crypto/certificado.h"
#include "platform/text/format.h"
#include "signing/ac_teste.h"
#include "signing/f_monitor_assinatura.h"
#include "signing/u_dm_assinatura.h"
#include "support_sessao/sessao.h"
#include "support/expressao.h"

using namespace vel;
using namespace vel::test;

namespace {

// Hex for the x'...' literals, two digits a byte. The certificate file is binary, so bytes above
// 127 are common; as unsigned they index the table correctly, 0xA7 giving "A7".
std::string HexMonitorAssinatura(const std::string& b) {
  static const char* k = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : b) {
    r += k[c >> 4];
    r += k[c & 15];
  }
  return r;
}

// A session of user 1 with a registered certificate and one unsigned sheet, 9401, that has two
// prescriptions and a guide. Members are built in the order written: the authority needs the
// database folder, the certificate file needs the authority, and the loaded certificate needs the
// file.
struct Monitor {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u;
  AcTeste ac{std::filesystem::path(m.dbs.dir) / "ac"};
  std::string pfx = ac.Signatario("marina", "MARINA ALVES PEREIRA:12345678909", "1234");
  // Loaded here so that the tests know the thumbprint and the validity dates that the file really
  // has.
  crypto::TCertificadoDigital cert = crypto::TCertificadoDigital::Carrega(pfx, "1234");
  // Today's date is kept because the certificate is issued during the test; the hour is fixed so
  // that the result does not depend on when the test runs.
  TestClock relogio{DateOf(Now()) + EncodeTime(10, 0, 0)};
  Monitor() {
    // The demo's signed sheet aside: these cases begin with nothing signed.
    Executa(m.dbs.main, "DELETE FROM FICHAATENDIMENTO_PDF WHERE CD_PROTOCOLO IS NOT NULL");
    // With the table empty, the counts in the tests are absolute: 4 after a full run, 0 when
    // nothing was signed.
    Executa(m.dbs.main, "DELETE FROM DOCUMENTO_PROTOCOLO");
    // Made PDFs go under the test database's folder. The setting belongs to the process, so the
    // destructor resets it.
    Settings::Process().Set("Relatorios", "PastaPdf", (std::filesystem::path(m.dbs.dir) / "PDF").string());
    c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
    Registra(cert.Thumbprint, FormatDateTime("dd/mm/yyyy hh:nn:ss", cert.Validade));
    const std::string hoje = FormatDateTime("yyyy-mm-dd", Date());
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, POSCONSULTA) "
            "VALUES (" +
                u + ", 9401, '" + hoje + "', '09:00', 1, '001', '0000001', 'S')");
    // The print is stored without CD_PROTOCOLO, so the sheet counts as printed and waiting for a
    // signature.
    Executa(m.dbs.main, "INSERT INTO FICHAATENDIMENTO_PDF (CD_UNIDADE, NFICHA, CD_USUARIO, DATA, PDF_ARQUIVO) VALUES (" + u +
                            ", 9401, 1, '" + hoje + "', x'" + HexMonitorAssinatura(ac.Roda("cat /dev/null") + PdfFicha()) +
                            "')");
    // These prescriptions get no row in RECEITA_PDF, so the run has to make their PDFs before it
    // can sign them.
    for (int r : {31, 32})
      Executa(m.dbs.main,
              "INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, NMATRICULA, DT_RECEITA, RECEITA) "
              "VALUES (" +
                  u + ", 2025, " + std::to_string(r) + ", 9401, 1, '" + hoje + "', 'Uso contínuo')");
    // A referral guide of the sheet, of a type with a print layout: its PDF is made first.
    Executa(m.dbs.main,
            "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, "
            "NFICHA, CD_MEDICO, CD_CBO) VALUES (9402, 1, 160, '" +
                hoje + "', 1, " + u + ", 9401, '0000001', '225120')");
  }
  ~Monitor() { Settings::Process().Set("Relatorios", "PastaPdf", ""); }
  // Replaces the certificate of user 1: the old row goes first, so a second call leaves one
  // registration and not two. The stored file stays the same whatever the arguments, which lets a
  // test register an id or an expiry that disagrees with the file.
  void Registra(const std::string& id, const std::string& vencimento) {
    Executa(m.dbs.main, "DELETE FROM USUARIO_CERTIFICADO WHERE CD_USUARIO = 1");
    Executa(m.dbs.main,
            "INSERT INTO USUARIO_CERTIFICADO (CD_USUARIO, CR_TIPO, CR_ID, CR_VENCIMENTO, CR_NOME_RAZAO, "
            "CR_CPF_CNPJ, CR_ARQUIVO) VALUES (1, '0', '" +
                id + "', '" + vencimento + "', 'MARINA ALVES PEREIRA', '12345678909', x'" + HexMonitorAssinatura(pfx) +
                "')");
  }
  // Writes the objects one after another, noting the byte offset of each, and then the
  // cross-reference table from those offsets. The offsets must be exact, as a reader of the PDF
  // jumps to them.
  static std::string PdfFicha() {
    // A one-page PDF: the sheet's stored print.
    std::vector<std::string> o = {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << >> /Contents 4 0 R >>",
                                  "<< /Length 0 >>\nstream\n\nendstream"};
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> pos;
    for (size_t i = 0; i < o.size(); ++i) {
      // Taken before the object is appended, so it is the object's first byte. The header line has
      // 9 bytes, which makes the first entry 0000000009.
      pos.push_back(pdf.size());
      pdf += std::to_string(i + 1) + " 0 obj\n" + o[i] + "\nendobj\n";
    }
    const size_t x = pdf.size();
    // Five entries: the free entry that heads the table and the four objects. Another object would
    // change this 5 and the /Size in the trailer.
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    for (size_t p : pos) {
      char b[32];
      // An entry must be exactly 20 bytes, since readers find it by multiplication: 10 digits, a
      // space, 5 digits, a space, "n", a space and the line break.
      std::snprintf(b, sizeof b, "%010zu 00000 n \n", p);
      pdf += b;
    }
    return pdf + "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + std::to_string(x) + "\n%%EOF\n";
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
  // Asks for the state of user 1's certificate under the given password and ends the preparation
  // within the same Run, so one check leaves nothing prepared for the next. The state is copied
  // out before Termina.
  TdmAssinatura::TEstado Prepara(const std::string& senha) {
    TdmAssinatura::TEstado e{};
    c->Run([&] {
      e = dmAssinatura().Prepara(1, senha).Estado;
      dmAssinatura().Termina();
    });
    return e;
  }
};

}  // namespace

TEST(MonitorAssinatura, ARunSignsTheSheetItsPrescriptionsAndItsGuideOnceEach) {
  Monitor k;
  TestClient& c = *k.c;
  c.Run([] {
    TPedidoTela p{"", "frmMonitor_Assinaturas", 0};
    AbreTela(p);
  });
  ASSERT_EQ(c.TopForm(), "frmMonitor_Assinaturas");
  EXPECT_EQ(c.Text("frmMonitor_Assinaturas"), ".: Monitor de Assinaturas");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  // Checked inside Run because the form and its dataset belong to the session. The counts show
  // that the prescriptions and the guide were found although they have no stored PDF yet.
  c.Run([] {
    TClientDataSet& l = frmMonitor_Assinaturas().cdsLista;
    EXPECT_EQ(l.FieldByName("QTD_RECEITAS").AsString() + "|" + l.FieldByName("QTD_GUIAS").AsString(), "2|1");
  });
  c.Click("btnAssinar");
  ASSERT_EQ(c.TopForm(), "frmInputSenhaCertificado");
  c.Type("edSenha", "1234");
  c.Click("btnOK");
  EXPECT_EQ(c.MessageText(), "Documento(s) assinado(s) com sucesso!") << c.Text("mmErros");
  FechaMensagens(c);
  // One sheet, two prescriptions and one guide make 4 protocols; the distinct origins show that
  // the three kinds took part.
  EXPECT_EQ(k.Um("SELECT COUNT(*) || '|' || MIN(SISTEMA) || '|' || LIST(DISTINCT ORIGEM) FROM DOCUMENTO_PROTOCOLO"),
            "4|QUVO_VEL|ENCAMINHAMENTO_PDF,FICHAATENDIMENTO_PDF,RECEITA_PDF");
  for (const std::string& p : Coluna(k.m.dbs.main, "SELECT CD_PROTOCOLO FROM DOCUMENTO_PROTOCOLO"))
    EXPECT_TRUE(Casa(p, "[0-9A-F]{16}")) << p;
  // Every stored PDF carries a protocol that DOCUMENTO_PROTOCOLO holds, and the thumbprint.
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM (SELECT CD_PROTOCOLO, PDF_CERTIFICADO FROM FICHAATENDIMENTO_PDF UNION ALL SELECT "
                 "CD_PROTOCOLO, PDF_CERTIFICADO FROM RECEITA_PDF UNION ALL SELECT CD_PROTOCOLO, PDF_CERTIFICADO FROM "
                 "ENCAMINHAMENTO_PDF) X JOIN DOCUMENTO_PROTOCOLO D ON D.CD_PROTOCOLO = X.CD_PROTOCOLO WHERE "
                 "X.PDF_CERTIFICADO = '" +
                 k.cert.Thumbprint + "'"),
            "4");
  // The log lies in a database of its own and must hold one entry for each protocol drawn.
  EXPECT_EQ(Coluna(k.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'DOCUMENTO_PROTOCOLO'").front(), "4");
  // The stored sheet is a valid signed PDF whose stamp reads the protocol.
  const std::string protocolo = k.Um("SELECT CD_PROTOCOLO FROM FICHAATENDIMENTO_PDF WHERE NFICHA = 9401");
  // Copies the stored PDF to a file in the authority's folder, where the command-line tools run.
  // The session's general-purpose dataset is closed before its command is changed, and the values
  // are closed again at the end.
  k.c->Run([&] {
    Tdm& d = dm();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText("SELECT PDF_ARQUIVO FROM FICHAATENDIMENTO_PDF WHERE NFICHA = 9401");
    d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
    std::ofstream(k.ac.dir / "ficha_cert.pdf", std::ios::binary) << d.cdsGet_Values.FieldByName("PDF_ARQUIVO").AsString();
    d.cdsGet_Values.Close();
  });
  // "|| true" takes the exit status of pdfsig out of play, so the text it prints decides the
  // result.
  EXPECT_NE(k.ac.Roda("pdfsig ficha_cert.pdf 2>&1 || true").find("Signature is Valid."), std::string::npos);
  EXPECT_NE(k.ac.Roda("pdftotext ficha_cert.pdf - 2>/dev/null").find("Protocolo: " + protocolo), std::string::npos);
  // The guide, made by its print module, signed the same way.
  const std::string guia = k.Um("SELECT CD_PROTOCOLO FROM ENCAMINHAMENTO_PDF WHERE ID_GUIA_ENCA = 9402");
  // Fatal on purpose: with an empty protocol the search below would look for a bare "Protocolo: "
  // and could match without proving anything.
  ASSERT_EQ(guia.size(), 16u);
  k.c->Run([&] {
    Tdm& d = dm();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText("SELECT PDF_ARQUIVO FROM ENCAMINHAMENTO_PDF WHERE ID_GUIA_ENCA = 9402");
    d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
    std::ofstream(k.ac.dir / "guia_cert.pdf", std::ios::binary) << d.cdsGet_Values.FieldByName("PDF_ARQUIVO").AsString();
    d.cdsGet_Values.Close();
  });
  EXPECT_NE(k.ac.Roda("pdfsig guia_cert.pdf 2>&1 || true").find("Signature is Valid."), std::string::npos);
  const std::string textoGuia = k.ac.Roda("pdftotext guia_cert.pdf - 2>/dev/null");
  EXPECT_NE(textoGuia.find("Protocolo: " + guia), std::string::npos) << textoGuia;
  // This text is not in the inserted rows, which name the guide's type by number, so finding it
  // shows that the guide's own layout was printed.
  EXPECT_NE(textoGuia.find("CONSULTA EM CARDIOLOGIA"), std::string::npos) << textoGuia;
  // The signed sheet leaves the waiting list; the documents are not signed again.
  EXPECT_EQ(c.RowCount("dbgLista"), 0);
  // Starts at -1 so that a lambda that stops at its assertion cannot be mistaken for a run that
  // signed nothing, which gives 0.
  int mais = -1;
  std::vector<std::string> erros;
  c.Run([&] {
    // The data module is called directly, since the list no longer offers the sheet. The order is
    // fixed: Prepara has to answer Pronto before AssinaFicha, and Termina closes the run.
    // AssinaFicha returns how many documents it signed this time.
    TdmAssinatura& a = dmAssinatura();
    ASSERT_EQ(a.Prepara(1, "1234").Estado, TdmAssinatura::TEstado::Pronto);
    mais = a.AssinaFicha(std::stoi(k.u), 9401, "JOÃO", erros);
    a.Termina();
  });
  EXPECT_EQ(mais, 0);
  EXPECT_TRUE(erros.empty());
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM DOCUMENTO_PROTOCOLO"), "4");
}

// The cases share one clock and one registration, and each starts from what the one before left;
// moving a case changes what it tests.
TEST(MonitorAssinatura, CertificateCases) {
  Monitor k;
  using E = TdmAssinatura::TEstado;
  // The registered expiry is text in this format; it is kept here for the last case, after another
  // one has replaced it with a date far ahead.
  const std::string vence = FormatDateTime("dd/mm/yyyy hh:nn:ss", k.cert.Validade);
  EXPECT_EQ(k.Prepara("1234"), E::Pronto);
  EXPECT_EQ(k.Prepara("errada"), E::SenhaInvalida);
  // Expiring today, before its hour: still in force.
  k.relogio.Set(DateOf(k.cert.Validade) + EncodeTime(0, 0, 1));
  EXPECT_EQ(k.Prepara("1234"), E::Pronto);
  // Past its moment: not offered at all.
  k.relogio.Set(k.cert.Validade + 1.0 / 86400 * 2);
  EXPECT_EQ(k.Prepara("1234"), E::SemCertificado);
  // Registered with a later expiry than the file's: the file's own date counts.
  k.Registra(k.cert.Thumbprint, "01/01/2999 00:00:00");
  // The clock is still past the file's expiry. The registration now gets the certificate offered,
  // and the date inside the file then rejects it; that is why the state is Vencido here and
  // SemCertificado above.
  EXPECT_EQ(k.Prepara("1234"), E::Vencido);
  k.relogio.Set(DateOf(Now()) - 400);
  // One day after the file's start, so the expiry can no longer explain the answer; what differs
  // now is the registered id.
  k.relogio.Set(k.cert.Inicio + 1);
  k.Registra("0000000000000000000000000000000000000000", vence);
  EXPECT_EQ(k.Prepara("1234"), E::Invalido);
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM DOCUMENTO_PROTOCOLO"), "0");
}

TEST(MonitorAssinatura, WrongPasswordIsForgottenAndNoCertificateDrawsNoProtocol) {
  Monitor k;
  TestClient& c = *k.c;
  c.Run([] { AbreTela(TPedidoTela{"", "frmMonitor_Assinaturas", 0}); });
  c.Click("btnPesquisa");
  c.Click("btnAssinar");
  c.Type("edSenha", "errada");
  c.Click("btnOK");
  EXPECT_EQ(c.MessageText(), "Senha inválida para o certificado!");
  FechaMensagens(c);
  // A refused password must not stay in the session, or the next run would use it again without
  // asking. The next click relies on this, as it expects the password form.
  c.Run([] { EXPECT_TRUE(dm().Senha_Certificado.empty()); });
  // No password typed.
  c.Click("btnAssinar");
  c.Click("btnCancelar");
  EXPECT_EQ(c.MessageText(), "Senha inválida ou não informada!");
  FechaMensagens(c);
  // The right password follows, so the message can come from nothing but the missing registration.
  Executa(k.m.dbs.main, "DELETE FROM USUARIO_CERTIFICADO");
  c.Click("btnAssinar");
  c.Type("edSenha", "1234");
  c.Click("btnOK");
  EXPECT_NE(c.MessageText().find("Nenhum certificado digital válido"), std::string::npos) << c.MessageText();
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM DOCUMENTO_PROTOCOLO"), "0");
  // Checked besides the protocols: a print marked as signed without a protocol row would pass the
  // first count.
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_PDF WHERE CD_PROTOCOLO IS NOT NULL"), "0");
}

TEST(MonitorAssinatura, ProtocolsAreSixteenHexAndADrawnCodeInUseIsDrawnAgain) {
  Monitor k;
  // Occupies the code that the first scripted draw will return.
  Executa(k.m.dbs.main, "INSERT INTO DOCUMENTO_PROTOCOLO (CD_PROTOCOLO, SISTEMA) VALUES ('AAAAAAAAAAAAAAAA', 'QUVO_VEL')");
  std::string codigo;
  k.c->Run([&] {
    TdmAssinatura& a = dmAssinatura();
    // The first draw collides with the stored row and the second is free, so NovoProtocolo must
    // draw exactly twice; a third draw would read past the end of this list.
    std::vector<std::string> sorteios = {"AAAAAAAAAAAAAAAA", "0123456789ABCDEF"};
    size_t i = 0;
    a.SorteiaProtocolo = [&] { return sorteios[i++]; };
    codigo = a.NovoProtocolo();
    // The hook refers to the local `sorteios` and `i`, while the data module outlives this block.
    // Left in place, a later draw would use destroyed variables.
    a.SorteiaProtocolo = nullptr;
  });
  EXPECT_EQ(codigo, "0123456789ABCDEF");
  std::set<std::string> vistos;
  // Sixteen hex digits are 64 bits, so a repeat among 50 random draws is practically impossible;
  // one here would mean that the generator repeats itself.
  for (int i = 0; i < 50; ++i) {
    const std::string p = TdmAssinatura::ProtocoloAleatorio();
    EXPECT_TRUE(Casa(p, "[0-9A-F]{16}")) << p;
    vistos.insert(p);
  }
  EXPECT_EQ(vistos.size(), 50u);
}

TEST(MonitorAssinatura, MailSettingsKeepThePasswordEncipheredAndNeverShowIt) {
  Monitor k;
  // Needed for the password to be enciphered when the settings are saved; reset at the end, as the
  // setting belongs to the process.
  Settings::Process().Set("Credenciais", "Chave", "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
  // A password kept in clear before is still read, and enciphered at the next save.
  Executa(k.m.dbs.main,
          "INSERT INTO USUARIO_PREFERENCIA (CD_USUARIO, TELA, OPCAO, VALOR) VALUES (1, 'EMAIL', 'SENHA', "
          "'antiga')");
  TestClient& c = *k.c;
  c.Run([] { AbreTela(TPedidoTela{"", "frmMonitor_Assinaturas", 0}); });
  c.Click("btnParametros");
  EXPECT_EQ(c.Text("edSenha"), "");
  // Just the password was stored beforehand, so this text and the two boxes below show the
  // defaults of the tab.
  EXPECT_EQ(c.Text("mmMensagem"), "Documentos referentes ao atendimento realizado dia [DATA] em [UNIDADE]");
  EXPECT_TRUE(c.Checked("chFA"));
  EXPECT_FALSE(c.Checked("chAtestados"));
  // The password field is left untouched. Saving must then keep the stored password and not
  // replace it with the blank field; the last check of the test reads it back.
  c.Type("edNome", "UBS Centro");
  c.Type("edServidor", "smtp.exemplo.gov.br");
  c.Check("chAtestados", true);
  c.Click("btnSalvar_SMS");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  const std::string guardada = k.Um(
      "SELECT VALOR FROM USUARIO_PREFERENCIA WHERE CD_USUARIO = 1 AND TELA = 'EMAIL' AND "
      "OPCAO = 'SENHA'");
  // rfind from position 0 tests the beginning of the text. The prefix tells an enciphered value
  // from one kept in clear, and the next line makes sure that the old text is not still inside.
  EXPECT_EQ(guardada.rfind("gcm1:", 0), 0u) << guardada;
  EXPECT_EQ(guardada.find("antiga"), std::string::npos);
  // The inner ORDER BY fixes the order in which LIST joins the rows, so the result can be compared
  // as one string. A ticked box is stored as TRUE.
  EXPECT_EQ(k.Um("SELECT LIST(OPCAO || '=' || VALOR, ';') FROM (SELECT * FROM USUARIO_PREFERENCIA WHERE CD_USUARIO = 1 "
                 "AND TELA = 'EMAIL' AND OPCAO IN ('NOME', 'SERVIDOR', 'ANEXA_ATESTADO') ORDER BY OPCAO)"),
            "ANEXA_ATESTADO=TRUE;NOME=UBS Centro;SERVIDOR=smtp.exemplo.gov.br");
  c.Click("btnParametros");
  EXPECT_EQ(c.Text("edSenha"), "");
  c.Run([] {
    // The preferences have to be loaded before one can be read, and are closed afterwards.
    // LeCredencial is given the same screen and option that the value was stored under.
    dm().CarregaPreferencias(1, "EMAIL");
    EXPECT_EQ(LeCredencial(dm().GetPreferencia("Senha", ""), "EMAIL", "Senha"), "antiga");
    dm().FechaPreferencias();
  });
  Settings::Process().Set("Credenciais", "Chave", "");
}

// A caller signing one sheet (Tag 1) whose print was never stored: the filled-sheet
// print makes it first, it is signed, and the signed sheet is printed after the run;
// "Imprimir" prints the current sheet and needs one.
TEST(MonitorAssinatura, AMissingSheetPdfIsMadeSignedAndPrintedAfterTheRun) {
  Monitor k;
  const std::string hoje = FormatDateTime("yyyy-mm-dd", Date());
  Executa(k.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, CD_TIPOFICHA, "
          "POSCONSULTA, RECEITA) VALUES (" +
              k.u + ", 9402, '" + hoje + "', '09:30', 1, '001', '0000001', (SELECT FIRST 1 CD_TIPOFICHA FROM TIPOFICHA " +
              "ORDER BY CD_TIPOFICHA), 'S', 'Tosse seca há dois dias.')");
  // Sets the layout on every type, so it does not matter which one the subquery above picked for
  // the sheet.
  Executa(k.m.dbs.main, "UPDATE TIPOFICHA SET LAYOUT_PREENCHIDO = 'FA_PREENCHIDA'");
  TestClient& c = *k.c;
  c.Run([] {
    TPedidoTela p{"", "frmMonitor_Assinaturas", 1};
    // The caller hands over the sheet number and the password, so the run starts on opening,
    // without a search or the password form.
    AbreTela(p.Com("edNFicha", Variant(9402)).Com("Senha_Certificado", Variant("1234")));
  });
  // One signing shows the sheet once: the caller prints it when the monitor closes,
  // the monitor itself opens no viewer.
  auto viewers = [&] {
    int n = 0;
    std::vector<std::string> msgs;
    while (c.HasMessage() || c.TopForm() == "frmImpressao") {
      if (c.TopForm() == "frmImpressao") {
        ++n;
        c.Click("frmImpressao.btnSair");
      } else {
        msgs.push_back(c.MessageText());
        c.Answer(mrOk);
      }
    }
    return std::make_pair(n, msgs);
  };
  const auto [doMonitor, avisos] = viewers();
  EXPECT_EQ(doMonitor, 0);
  EXPECT_EQ(avisos, std::vector<std::string>{"Documento(s) assinado(s) com sucesso!"}) << c.Text("mmErros");
  EXPECT_NE(c.TopForm(), "frmMonitor_Assinaturas");  // a caller's run closes the monitor
  // Plays the caller's part: after the monitor has closed, it opens the filled-sheet print itself
  // for the same sheet.
  c.Run([] {
    TPedidoTela f{"", "dmiFAPreenchida", 0};
    AbreTela(f.Com("Ficha", Variant("9402")), "FA Preenchida");
  });
  EXPECT_EQ(viewers().first, 1);  // the caller's print of the signed sheet
  // The join counts the sheet only if its protocol really exists and was drawn for this kind of
  // document; 1 also rules out a second stored print.
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_PDF F JOIN DOCUMENTO_PROTOCOLO D ON D.CD_PROTOCOLO = "
                 "F.CD_PROTOCOLO WHERE F.NFICHA = 9402 AND D.ORIGEM = 'FICHAATENDIMENTO_PDF'"),
            "1");
  k.c->Run([&] {
    Tdm& d = dm();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText("SELECT PDF_ARQUIVO FROM FICHAATENDIMENTO_PDF WHERE NFICHA = 9402");
    d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
    std::ofstream(k.ac.dir / "gerada_cert.pdf", std::ios::binary) << d.cdsGet_Values.FieldByName("PDF_ARQUIVO").AsString();
    d.cdsGet_Values.Close();
  });
  EXPECT_NE(k.ac.Roda("pdfsig gerada_cert.pdf 2>&1 || true").find("Signature is Valid."), std::string::npos);
  // The words come from the RECEITA column of the inserted sheet, which shows that the signed PDF
  // was made from the sheet's data.
  EXPECT_NE(k.ac.Roda("pdftotext gerada_cert.pdf - 2>/dev/null").find("Tosse seca"), std::string::npos);
  // From the menu: "Imprimir" needs a row, then shows the sheet's signed print.
  c.Run([] { AbreTela(TPedidoTela{"", "frmMonitor_Assinaturas", 0}); });
  ASSERT_EQ(c.TopForm(), "frmMonitor_Assinaturas");
  // No sheet has this number, so the list becomes empty and "Imprimir" has no current row.
  c.Type("edNFicha", "999999");
  c.Click("btnPesquisa");
  c.Click("btnImprimir");
  EXPECT_EQ(c.MessageText(), "Primeiro localize a ficha de atendimento!");
  FechaMensagens(c);
  c.Type("edNFicha", "9402");
  // The sheet was signed above and has left the waiting list, so it is found under "Assinadas".
  c.Choose("cbSituacao", "Assinadas");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnImprimir");
  EXPECT_EQ(c.TopForm(), "frmImpressao");
  c.Click("frmImpressao.btnSair");
}

// Opening for a user linked to a professional names the professional and lists the
// day's sheets at once; the hours narrow the list; a whole first date fills an empty
// second one; the "OK" column is a box, ticked for the sheets of the run.
TEST(MonitorAssinatura, OpeningSearchesTheUsersProfessionalAndTheFiltersNarrowTheList) {
  Monitor k;
  const std::string hoje = FormatDateTime("yyyy-mm-dd", Date());
  // Each text fills the first three values after the unit, which is why the columns are listed in
  // this order. With the fixture's 9401 at 09:00 the first professional has two sheets; 9404
  // belongs to another and must stay out of the list.
  for (const char* f : {"9403, '14:00', '0000001'", "9404, '10:00', '0000002'"})
    Executa(k.m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, HORA, CD_MEDICO, DATA, NMATRICULA, CD_ESPEC, POSCONSULTA) "
            "VALUES (" +
                k.u + ", " + f + ", '" + hoje + "', 1, '001', 'S')");
  TestClient& c = *k.c;
  c.Run([] {
    // Has to be set before the form opens, because the search under test happens on opening.
    uMM().Us_Usuario_medico = "0000001";
    AbreTela(TPedidoTela{"", "frmMonitor_Assinaturas", 0});
  });
  ASSERT_EQ(c.TopForm(), "frmMonitor_Assinaturas");
  EXPECT_EQ(c.Text("lblMEDICO_NOME"), "MARINA ALVES PEREIRA");
  ASSERT_EQ(c.RowCount("dbgLista"), 2);  // her two sheets of the day, searched without a click
  // The later hour comes first: 9403 at 14:00, then 9401 at 09:00.
  EXPECT_EQ(c.Cell("dbgLista", 0, "NFICHA") + "|" + c.Cell("dbgLista", 1, "NFICHA"), "9403|9401");
  // The first column holds a picture and not a text, so its raw value is read. The row starts
  // ticked, and a double click on the list unticks it.
  EXPECT_EQ(c.CellRaw("dbgLista", 0, 0).value("img", ""), "imgs/fichas/checked.svg");
  c.DblClick("dbgLista");
  EXPECT_EQ(c.CellRaw("dbgLista", 0, 0).value("img", ""), "imgs/fichas/unchecked.svg");
  EXPECT_EQ(c.Text("lblRegistro"), "1/2");

  // Sheets expected for a range of hours, in list order. Both ends are included: 09:00 to 14:00
  // finds both sheets, while 14:01 already leaves out the one at 14:00. A blank end leaves that
  // side open.
  struct Caso {
    const char *de, *ate;
    std::vector<std::string> fichas;
  } casos[] = {
      {"10:00", "", {"9403"}},
      {"", "12:00", {"9401"}},
      {"09:00", "14:00", {"9403", "9401"}},
      {"14:01", "", {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.de) + "-" + caso.ate);
    c.Type("edHora1", caso.de);
    c.Type("edHora2", caso.ate);
    c.Click("btnPesquisa");
    std::vector<std::string> fichas;
    for (int i = 0; i < c.RowCount("dbgLista"); ++i) fichas.push_back(c.Cell("dbgLista", i, "NFICHA"));
    EXPECT_EQ(fichas, caso.fichas);
  }

  const std::string ontem = FormatDateTime("dd/mm/yyyy", Date() - 1);
  // Emptied first, since the first date is copied only into an empty second one.
  c.Type("edData2", "");
  c.Type("edData1", ontem);
  EXPECT_EQ(c.Text("edData2"), ontem);
  c.Type("edData2", FormatDateTime("dd/mm/yyyy", Date()));
  // A week earlier than today: the second date, already whole, must keep today's value and so
  // leave a range of eight days.
  c.Type("edData1", FormatDateTime("dd/mm/yyyy", Date() - 7));
  EXPECT_EQ(c.Text("edData2"), FormatDateTime("dd/mm/yyyy", Date()));  // a whole second date stays
  c.Run([] { uMM().Us_Usuario_medico.clear(); });
}

// A caller with a Tag other than 0, 1 and 2 signs what the monitor lists (the list it
// keeps for the session) and closes it.
TEST(MonitorAssinatura, AnyOtherTagSignsTheListedSheets) {
  Monitor k;
  TestClient& c = *k.c;
  // Tag 0, as from the menu: the search fills the list, nothing is signed, and the form is closed.
  c.Run([] { AbreTela(TPedidoTela{"", "frmMonitor_Assinaturas", 0}); });
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnSair");
  c.Run([] {
    TPedidoTela p{"", "frmMonitor_Assinaturas", 3};
    // No sheet number is passed, so what gets signed is the list left by the search above. The
    // password comes with the request and no form asks for it.
    AbreTela(p.Com("Senha_Certificado", Variant("1234")));
  });
  EXPECT_EQ(c.MessageText(), "Documento(s) assinado(s) com sucesso!");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmMonitor_Assinaturas");
  // The message alone would not show which sheet was signed; the stored protocol does.
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_PDF WHERE NFICHA = 9401 AND CD_PROTOCOLO IS NOT NULL"), "1");
}
