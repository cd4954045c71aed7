// The e-mail of a sheet's signed documents, checked at a local SMTP server (implicit
// TLS with a test authority's certificate, login required): headers decoded as a
// reader sees them, the text in iso-8859-1 with its tags replaced, the signed PDFs
// attached and the unsigned left out, FLG_EMAIL set; a server of another authority
// and a refused login fail without marking the sheet; a patient without e-mail, an
// unsigned sheet and bad addresses send nothing. The message composer's refusals
// and encodings as a table.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/net/smtp_client.h"
#include "platform/text/format.h"
#include "signing/ac_teste.h"
#include "support_sessao/sessao.h"
#include "support/pasta_fontes.h"

using namespace vel;
using namespace vel::test;
namespace fs = std::filesystem;

namespace {

// The local server: started with its certificate and the one login it takes; stopped
// by closing its standard input.
struct SmtpLocal {
  fs::path pasta;
  pid_t pid = -1;
  int entrada = -1;
  int porta = 0;
  // Forks the python server with its standard input and output on pipes and reads back the port
  // that it prints. The mailbox folder lies inside the authority's own folder, so servers of two
  // authorities keep their messages apart even with the same certificate name. Once the
  // constructor returns, the server has announced its port and the settings can be typed with it.
  SmtpLocal(const AcTeste& ac, const std::string& certificado, const std::string& usuario, const std::string& senha)
      : pasta(ac.dir / ("caixa_" + certificado)) {
    fs::create_directories(pasta);
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
    const std::string script = std::string(test::SourceDir()) + "/tests/signing/smtp_local.py";
    const std::string cert = ac.Caminho(certificado + ".pem"), chave = ac.Caminho(certificado + ".key");
    pid = fork();
    if (pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      // The child drops its copy of the write end. If it kept it, its own standard input would
      // never reach end of file when the parent closes `entrada`, and the destructor would wait
      // for ever.
      close(in[1]);
      close(out[0]);
      execl("/usr/bin/python3", "python3", "-W", "ignore", script.c_str(), "--pasta", pasta.c_str(), "--cert", cert.c_str(),
            "--chave", chave.c_str(), "--usuario", usuario.c_str(), "--senha", senha.c_str(), nullptr);
      // Reached when execl fails. _exit leaves without running the destructors and exit handlers
      // copied from the test process; the parent then reads no port and throws.
      _exit(127);
    }
    // The parent lets go of the child's ends. With out[1] still open here, the read below would
    // block instead of seeing end of file if the child died before printing.
    close(in[0]);
    close(out[1]);
    entrada = in[1];
    // One line holds the port, read a byte at a time up to the line break: "40123\n" gives 40123.
    // A server that ends without printing leaves the line empty, which becomes port 0 and the
    // exception.
    std::string linha;
    char ch;
    while (read(out[0], &ch, 1) == 1 && ch != '\n') linha += ch;
    close(out[0]);
    porta = linha.empty() ? 0 : std::stoi(linha);
    if (porta == 0) throw std::runtime_error("o servidor SMTP de teste não iniciou");
  }
  // Closing the pipe gives the server the end of file that stops it, and waitpid then blocks until
  // it has exited, so no child process is left behind between cases.
  ~SmtpLocal() {
    close(entrada);
    int st;
    waitpid(pid, &st, 0);
  }
  // Counts by extension because the envelope files (.env) lie in the same folder as the messages.
  int Recebidas() const {
    int n = 0;
    for (auto& e : fs::directory_iterator(pasta)) n += e.path().extension() == ".eml";
    return n;
  }
  // Reads in binary so that line ends and bytes arrive as the server wrote them. A file that does
  // not exist reads as an empty string, which then fails the comparison in the test.
  std::string Le(const std::string& nome) const {
    std::ifstream in(pasta / nome, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // What a reader sees of the first message (the mail library of python3).
  std::string Resumo() const {
    // The same script does the reading when called with --resumo. The quotes keep a folder name
    // with spaces as one shell argument.
    const std::string c = "/usr/bin/python3 " + std::string(test::SourceDir()) + "/tests/signing/smtp_local.py --resumo '" +
                          (pasta / "000.eml").string() + "'";
    std::string r;
    FILE* p = popen(c.c_str(), "r");
    char b[4096];
    for (size_t n; (n = fread(b, 1, sizeof b, p)) > 0;) r.append(b, n);
    pclose(p);
    return r;
  }
};

// Short byte strings stand for the PDFs, since sending compares bytes and does not render them.
// The three texts differ, so a document attached under another's name shows up as a wrong digest.
const char* const kFicha = "%PDF-1.4 ficha assinada\n";
const char* const kReceita = "%PDF-1.4 receita assinada\n";
const char* const kGuia = "%PDF-1.4 guia assinada\n";

// Two upper-case digits a byte, high half first, for the x'...' literals of the inserts: '%'
// (0x25) gives "25". The unsigned char matters: a signed byte above 127 would give a negative
// index.
std::string Hex(const std::string& b) {
  static const char* k = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : b) {
    r += k[c >> 4];
    r += k[c & 15];
  }
  return r;
}

std::string Sha256(const AcTeste& ac, const std::string& bytes) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before sha256sum reads it.
  std::ofstream(ac.dir / "h.bin", std::ios::binary) << bytes;
  const std::string s = ac.Roda("sha256sum h.bin");
  // sha256sum prints 64 hex digits and then the file name; the name is cut off.
  return s.substr(0, 64);
}

// A session plus one sheet, 9401, with a signed print, one signed and one unsigned prescription,
// and a signed guide. The order of the members counts: the session is opened on `m`, and both
// authorities put their folders under its database directory, so `m` has to be built first and
// destroyed last.
struct Envio {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u;
  AcTeste ac{fs::path(m.dbs.dir) / "ac"};
  AcTeste outra{fs::path(m.dbs.dir) / "outra", "OUTRA AC"};
  // The clock stands on the day of the inserted documents, 9 March 2026, which is also the day the
  // monitor is filtered by.
  TestClock relogio{EncodeDate(2026, 3, 9) + EncodeTime(10, 0, 0)};
  Envio() {
    ac.Servidor("smtp");
    outra.Servidor("smtp");
    // The mail client is told to trust the first authority. A server with a certificate from
    // `outra` must therefore be refused, although its certificate carries the same name.
    Settings::Process().Set("Email", "ArquivoCA", ac.Caminho("ca.pem"));
    Settings::Process().Set("Credenciais", "Chave", "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
    c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
    Executa(m.dbs.main, "UPDATE CADSOCIAL SET EMAIL = 'joana.paciente@exemplo.com.br' WHERE NMATRICULA = 1");
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, POSCONSULTA) "
            "VALUES (" +
                u + ", 9401, '2026-03-09', '09:00', 1, '001', '0000001', 'S')");
    // A filled CD_PROTOCOLO is what makes a stored print count as signed; a later test sets it to
    // NULL and the monitor reports the sheet as unsigned.
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO_PDF (CD_UNIDADE, NFICHA, CD_USUARIO, DATA, PDF_ARQUIVO, CD_PROTOCOLO) VALUES (" +
                u + ", 9401, 1, '2026-03-09', x'" + Hex(kFicha) + "', '00000000000000A1')");
    for (int r : {31, 32})
      Executa(m.dbs.main,
              "INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, NMATRICULA, DT_RECEITA, RECEITA) "
              "VALUES (" +
                  u + ", 2026, " + std::to_string(r) + ", 9401, 1, '2026-03-09', 'Uso contínuo')");
    // Prescription 31 signed; 32 printed but not signed.
    Executa(m.dbs.main,
            "INSERT INTO RECEITA_PDF (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, CD_USUARIO, DATA, PDF_ARQUIVO, "
            "CD_PROTOCOLO) VALUES (" +
                u + ", 2026, 31, 9401, 1, '2026-03-09', x'" + Hex(kReceita) + "', '00000000000000A2')");
    // CD_PROTOCOLO is left out of the insert and stays NULL. This print must not appear among the
    // attachments.
    Executa(m.dbs.main,
            "INSERT INTO RECEITA_PDF (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, CD_USUARIO, DATA, PDF_ARQUIVO) VALUES (" +
                u + ", 2026, 32, 9401, 1, '2026-03-09', x'" + Hex(std::string("%PDF-1.4 sem assinatura\n")) + "')");
    // A signed referral guide of the sheet.
    Executa(
        m.dbs.main,
        "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, NFICHA) VALUES (9402, "
        "1, 160, '2026-03-09', " +
            u + ", 9401)");
    Executa(m.dbs.main,
            "INSERT INTO ENCAMINHAMENTO_PDF (ID_GUIA_ENCA, CD_UNIDADE, CD_USUARIO, DATA, PDF_ARQUIVO, CD_PROTOCOLO) VALUES "
            "(9402, " +
                u + ", 1, '2026-03-09', x'" + Hex(kGuia) + "', '00000000000000A3')");
  }
  // These settings belong to the process and not to the fixture, so they are reset here; otherwise
  // the next test would inherit a path into this one's folder.
  ~Envio() {
    Settings::Process().Set("Email", "ArquivoCA", "");
    Settings::Process().Set("Credenciais", "Chave", "");
  }
  // The qualification is needed: inside the struct the plain name finds this member and hides the
  // free function.
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
  // The settings typed on the "Parâmetros" tab and saved.
  void Parametros(int porta, const std::string& senha = "segredo-smtp") {
    TestClient& t = *c;
    t.Click("btnParametros");
    t.Type("edNome", "Clínica São José");
    t.Type("edEmail", "ubs.centro@exemplo.gov.br");
    t.Type("edSenha", senha);
    t.Type("edServidor", "127.0.0.1");
    t.Type("edPorta", std::to_string(porta));
    // The long dash does not exist in iso-8859-1, so the subject needs UTF-8 even though the body
    // goes out in iso-8859-1.
    t.Type("edAssunto", "Seus documentos do atendimento — ficha assinada");
    // The last tag is in lower case on purpose: replacement distinguishes case, and the expected
    // text keeps "[paciente]" as typed.
    t.Type("mmMensagem",
           "Olá [PACIENTE], documentos de [DATA] em [UNIDADE] com [PROFISSIONAL] ([ESPECIALIDADE]). [paciente]");
    t.Check("chReceitas", true);
    t.Check("chGuias", true);
    t.Click("btnSalvar_SMS");
    // A fatal assertion needs a function returning void and leaves just this helper; the calling
    // test runs on.
    ASSERT_FALSE(t.HasMessage()) << t.MessageText();
  }
  void AbreAssinadas() {
    c->Run([] { AbreTela(TPedidoTela{"", "frmMonitor_Assinaturas", 0}); });
    c->Type("edData1", "09/03/2026");
    c->Type("edData2", "09/03/2026");
    c->Choose("cbSituacao", "Assinadas");
  }
};

}  // namespace

TEST(EmailAssinatura, MailsTheSignedSheetPrescriptionAndGuideAndMarksTheSheet) {
  Envio k;
  SmtpLocal smtp(k.ac, "smtp", "ubs.centro@exemplo.gov.br", "segredo-smtp");
  TestClient& c = *k.c;
  k.AbreAssinadas();
  k.Parametros(smtp.porta);
  // The list is already filled by the filters of AbreAssinadas, without a click on btnPesquisa.
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnEnviar");
  EXPECT_EQ(c.MessageText(), "Documento(s) enviados(s) com sucesso!");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT FLG_EMAIL FROM FICHAATENDIMENTO WHERE NFICHA = 9401"), "S");
  ASSERT_EQ(smtp.Recebidas(), 1);
  // The envelope as the server recorded it, apart from the headers: sender, recipient and the
  // login used.
  EXPECT_EQ(smtp.Le("000.env"),
            "MAIL FROM:ubs.centro@exemplo.gov.br\nRCPT TO:joana.paciente@exemplo.com.br\nLOGIN:ubs.centro@exemplo.gov.br\n");
  // The names come from the database, so the expected text follows the demo data instead of
  // repeating it.
  const std::string nome = k.Um("SELECT NOME FROM CADSOCIAL WHERE NMATRICULA = 1");
  const std::string unidade = k.Um("SELECT NOMEFANTASIA FROM CADUNI WHERE CD_UNIDADE = " + k.u);
  const std::string medico = k.Um("SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = '0000001'");
  const std::string espec = k.Um("SELECT ESPECIFICACAO FROM ESPECIALIDADES WHERE CD_ESPEC = '001'");
  const std::string ficha = "FICHA_" + k.u + "-9401_cert.pdf", receita = "RECEITA_" + k.u + "-2026-31_cert.pdf",
                    guia = "ENCAMINHA_" + k.u + "-9402_cert.pdf";
  // The whole summary is compared at once, so a fourth attachment (prescription 32), a missing one
  // or another order fails. Each attachment line carries the name twice, the size, the digest and
  // the description; the sheet's size is 24 bytes.
  EXPECT_EQ(smtp.Resumo(),
            "From: Clínica São José <ubs.centro@exemplo.gov.br>\n"
            "Reply-To: ubs.centro@exemplo.gov.br\n"
            "To: joana.paciente@exemplo.com.br\n"
            "Subject: Seus documentos do atendimento — ficha assinada\n"
            "Charset: iso-8859-1\n"
            "Texto: Olá " +
                nome + ", documentos de 09/03/2026 em " + unidade + " com " + medico + " (" + espec +
                "). [paciente]\n"
                "Anexo: application/pdf " +
                ficha + " " + ficha + " " + std::to_string(std::strlen(kFicha)) + " " + Sha256(k.ac, kFicha) +
                " Arquivo Anexo: " + ficha + "\n" + "Anexo: application/pdf " + receita + " " + receita + " " +
                std::to_string(std::strlen(kReceita)) + " " + Sha256(k.ac, kReceita) + " Arquivo Anexo: " + receita + "\n" +
                "Anexo: application/pdf " + guia + " " + guia + " " + std::to_string(std::strlen(kGuia)) + " " +
                Sha256(k.ac, kGuia) + " Arquivo Anexo: " + guia + "\n");
  // The raw text: headers encoded, nothing in clear beyond ASCII.
  const std::string bruto = smtp.Le("000.eml");
  EXPECT_NE(bruto.find("Subject: =?UTF-8?B?"), std::string::npos);
  // The unsigned type makes a byte such as 0xE1 compare as 225 and fail; as a signed char it would
  // be negative and pass.
  for (unsigned char ch : bruto) ASSERT_LT(ch, 128);
}

TEST(EmailAssinatura, AnotherAuthorityOrARefusedLoginSendsNothingAndLeavesTheSheet) {
  Envio k;
  // One thing is wrong in each case: the authority in the first, the typed password in the second.
  // `motivo` is a fragment of the message, enough to tell the two failures apart.
  struct Caso {
    const char* nome;
    bool outraAc;
    const char* senha;
    const char* motivo;
  } casos[] = {
      {"certificado de outra autoridade", true, "segredo-smtp", "certificate"},
      {"senha recusada", false, "errada", "recusou o usuário ou a senha"},
  };
  TestClient& c = *k.c;
  k.AbreAssinadas();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Started anew for each case, with its own mailbox and port, which is why the parameters are
    // typed again after it. The server expects the same login in both cases.
    SmtpLocal smtp(caso.outraAc ? k.outra : k.ac, "smtp", "ubs.centro@exemplo.gov.br", "segredo-smtp");
    k.Parametros(smtp.porta, caso.senha);
    c.Click("btnEnviar");
    EXPECT_NE(c.MessageText().find("Falha no envio do email"), std::string::npos) << c.MessageText();
    EXPECT_NE(c.MessageText().find(caso.motivo), std::string::npos) << c.MessageText();
    FechaMensagens(c);
    EXPECT_EQ(smtp.Recebidas(), 0);
    // NULL is turned into "-", so an unmarked sheet can be told from one with an empty or set
    // flag.
    EXPECT_EQ(k.Um("SELECT COALESCE(FLG_EMAIL, '-') FROM FICHAATENDIMENTO WHERE NFICHA = 9401"), "-");
  }
}

TEST(EmailAssinatura, NothingIsSentWithoutAddressOrSignature) {
  Envio k;
  SmtpLocal smtp(k.ac, "smtp", "ubs.centro@exemplo.gov.br", "segredo-smtp");
  TestClient& c = *k.c;
  k.AbreAssinadas();
  k.Parametros(smtp.porta);
  // Each case: a change before the list is read, and one after (the list keeps its row).
  struct Caso {
    const char* nome;
    // `antes` runs before the search and `depois` after it. The third case needs both: it first
    // restores a good address left broken by the second case, then removes the signature while the
    // row is already listed under "Assinadas".
    std::string antes, depois;
    std::string mensagem;
  } casos[] = {
      {"sem email", "UPDATE CADSOCIAL SET EMAIL = '  ' WHERE NMATRICULA = 1", "", "Este paciente não tem email informado!"},
      {"email com quebra de linha",
       "UPDATE CADSOCIAL SET EMAIL = 'a@b.com' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Bcc: c@d.com' WHERE NMATRICULA = 1",
       "", "O email do paciente é inválido"},
      {"ficha sem assinatura", "UPDATE CADSOCIAL SET EMAIL = 'joana.paciente@exemplo.com.br' WHERE NMATRICULA = 1",
       "UPDATE FICHAATENDIMENTO_PDF SET CD_PROTOCOLO = NULL WHERE NFICHA = 9401",
       "A ficha de atendimento ainda não foi assinada!"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Executa(k.m.dbs.main, caso.antes);
    c.Click("btnPesquisa");
    if (!caso.depois.empty()) Executa(k.m.dbs.main, caso.depois);
    ASSERT_EQ(c.RowCount("dbgLista"), 1);
    c.Click("btnEnviar");
    EXPECT_NE(c.MessageText().find(caso.mensagem), std::string::npos) << c.MessageText();
    FechaMensagens(c);
  }
  // Counted once after the loop, as the three cases share one server and none may deliver.
  EXPECT_EQ(smtp.Recebidas(), 0);
  EXPECT_EQ(k.Um("SELECT COALESCE(FLG_EMAIL, '-') FROM FICHAATENDIMENTO WHERE NFICHA = 9401"), "-");
}

TEST(EmailAssinatura, ComposerRefusesLineBreaksAndBadAddressesAndEncodesHeaders) {
  // Each refused row spoils a single field, so a case that passes points at the one check it is
  // about. The line-break rows try to add a Bcc header through the name and the subject.
  struct Caso {
    const char* nome;
    std::string remetenteNome, remetente, destino, assunto;
    bool aceito;
  } casos[] = {
      {"simples", "UBS", "a@b.com", "c@d.com.br", "Documentos", true},
      {"nome com quebra", "UBS\r\nBcc: x@y.com", "a@b.com", "c@d.com", "Documentos", false},
      {"assunto com quebra", "UBS", "a@b.com", "c@d.com", "Oi\nBcc: x@y.com", false},
      {"destino sem arroba", "UBS", "a@b.com", "c.d.com", "Oi", false},
      {"destino com dois arrobas", "UBS", "a@b.com", "c@d@e.com", "Oi", false},
      {"destino com espaço", "UBS", "a@b.com", "c d@e.com", "Oi", false},
      {"destino com colchete", "UBS", "a@b.com", "c@e.com>", "Oi", false},
      {"remetente vazio", "UBS", "", "c@d.com", "Oi", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    net::Email m{.RemetenteNome = k.remetenteNome,
                 .RemetenteEmail = k.remetente,
                 .Destinatario = k.destino,
                 .Assunto = k.assunto,
                 .Corpo = "Olá"};
    if (k.aceito) {
      const std::string t = net::MontaMensagem(m, "Mon, 09 Mar 2026 10:00:00 -0300", "F");
      EXPECT_NE(t.find("From: \"UBS\" <a@b.com>\r\nReply-To: <a@b.com>\r\nTo: <c@d.com.br>\r\nSubject: Documentos\r\n"),
                std::string::npos)
          << t;
      // The body "Olá" shows both steps: in iso-8859-1 the last letter is the single byte E1,
      // which quoted-printable writes as "=E1". Left in UTF-8 it would come out as "=C3=A1".
      EXPECT_NE(t.find("charset=iso-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\nOl=E1\r\n"),
                std::string::npos)
          << t;
    } else {
      // The refusal comes from composing the message, before a connection is involved.
      EXPECT_THROW(net::MontaMensagem(m, "x", "F"), net::ESmtpError);
    }
  }
  // A long name in accented letters: encoded words of whole characters, folded lines.
  const std::string h = net::CabecalhoCodificado(std::string(40, 'a') + "ção" + std::string(40, 'e'));
  // Walks the folded lines: `j` is the end of the current one and j + 2 skips its line break. On
  // the last line `j` becomes the full length, and the next start lies beyond it and ends the
  // loop.
  for (size_t i = 0, j; i < h.size(); i = j + 2) {
    j = h.find("\r\n", i);
    if (j == std::string::npos) j = h.size();
    // 76 characters is the limit that the standard for encoded words sets for a header line.
    EXPECT_LE(j - i, 76u) << h;
  }
  EXPECT_EQ(h.rfind("=?UTF-8?B?", 0), 0u);
}
