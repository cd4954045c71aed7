// The national registry lookup through the test client against local TLS peers:
// the registry's query service and the token service, which demands a client
// certificate of the test authority. The checks of both variants, the answers
// read into the list (and the registry's refusals), the institution's
// certificate checks and the token kept for the opening, and the import of a
// found person into the patient registry screen and the floating register.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "data/u_funcoes_texto.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "patients/cadsus/f_pesq_paciente_cns.h"
#include "patients/cadsus/f_pesq_paciente_cns_certificado.h"
#include "patients/cadsus/u_cadsus.h"
#include "patients/sessao_pacientes.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/crypto/certificado.h"
#include "platform/net/http_client.h"
#include "platform/text/format.h"
#include "platform/ui/label.h"
#include "support/https_local.h"
#include "support/pasta_fontes.h"

using namespace vel;
using test::Um;

namespace {

// Reads a canned answer whole from the source tree, so the tests do not depend on the working
// directory. A file that cannot be opened yields an empty string here, not a test failure.
std::string Resposta(const std::string& nome) {
  std::ifstream in(std::string(test::SourceDir()) + "/tests/patients/cadsus/respostas/" + nome);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Two uppercase digits per byte, high half first: 0x3A gives '3' (0x3A >> 4) and then 'A' (0x3A &
// 15 = 10). The loop variable is unsigned because a signed byte from 0x80 up would index the digit
// table with a negative number.
std::string Hex(const std::string& bytes) {
  static const char* k = "0123456789ABCDEF";
  std::string r;
  for (unsigned char b : bytes) {
    r += k[b >> 4];
    r += k[b & 15];
  }
  return r;
}

// The account variant posts to the first path and the certificate variant to the second, both on
// the registry peer. The third is fetched from the token peer before a certificate query.
constexpr const char* kConta = "/cadsus/PDQSupplier";
constexpr const char* kJwt = "/cadsus/v2/PDQSupplierJWT";
constexpr const char* kToken = "/api/osb/token";

// A municipality whose code begins with the registry's six digits, and a district of it.
std::vector<std::string> Fixture() {
  // The UPDATE fixes the starting state of every session: an account, no certificate on file and
  // the bus flag at 'N'. Tests that need a certificate add it through Certificado; the others rely
  // on its absence, which makes the patient screen open the account variant.
  return {"INSERT INTO CADMUN (CD_MUNICIPIO, MUNICIPIO, UF) VALUES ('3188880', 'VILA DO TESTE', 'MG')",
          "INSERT INTO REGIAO (CD_BAIRRO, DESCRICAO, CD_MUNICIPIO) VALUES ('91001', 'CENTRO DA VILA', '3188880')",
          "UPDATE DADOSMUNICIPIOS SET CNS_USUARIO = 'usuario.municipio', CNS_SENHA = 's3nh@', CR_ARQUIVO = NULL, "
          "CR_VENCIMENTO = NULL, FLG_CNS_BARRAMENTO = 'N'"};
}

// One database session with two TLS peers of its own. The base class is built first, with the
// fixture rows, then the peers, and only then does the constructor body write their addresses into
// the settings.
struct Sessao : test::SessaoPacientes {
  test::HttpsLocal registro, token;
  Sessao() : SessaoPacientes(Fixture()) {
    // Only the token peer asks for a client certificate; the registry peer takes requests from
    // either variant.
    token.ExigeCertificadoCliente();
    // The settings belong to the whole process, so each session writes all four values again. This
    // also undoes what an earlier test left there, such as the empty or refused address of the
    // failure cases.
    Settings& s = Settings::Process();
    s.Set("Cadsus", "Endereco", registro.Base());
    s.Set("Cadsus", "EnderecoToken", token.Base());
    s.Set("Cadsus", "ArquivoCA", test::HttpsLocal::CAFile());
    // A small limit, so that the case of the silent registry runs into its timeout without holding
    // up the suite.
    s.Set("Cadsus", "TempoTotal", "1");
    // Both query paths give the same two persons, so rows expected from one variant hold for the
    // other as well.
    registro.Responde(kConta, Resposta("duas_pessoas.xml"));
    registro.Responde(kJwt, Resposta("duas_pessoas.xml"));
    token.Responde(kToken, R"({"access_token":"tk-123.abc","token_type":"Bearer","expires_in":1800})");
  }
  // The dialog opened by its name, as the callers open it; the result is kept.
  TResultadoTela resultado;
  // Run comes back while the dialog is still open, and AbreTela delivers its result only when the
  // dialog closes. The result therefore goes into a member, to be read after the click that closes
  // the dialog, and the lambda holds copies of the arguments.
  void Abre(const std::string& tela, TValoresTela valores = {}) {
    c->Run([this, tela, valores] {
      TPedidoTela p{"", tela, 0};
      p.Valores = valores;
      resultado = vel::AbreTela(std::move(p));
    });
  }
  // The messages shown since `desde`, every box closed.
  std::vector<std::string> Msgs(size_t desde) {
    while (c->HasMessage()) c->Answer(mrOk);
    // Messages accumulate over the whole session, so `desde` must be a count taken with N() before
    // the action under test; the range then holds just what that action showed.
    return {c->Messages().begin() + static_cast<long>(desde), c->Messages().end()};
  }
  size_t N() const { return c->Messages().size(); }
  // One field of every row of the open dialog's list, in list order.
  std::vector<std::string> Lista(const char* campo) {
    // Reads the dataset behind the grid and not its cells, so a field can be checked whether or
    // not it has a column. One of the two dialogs must be on top: any top form other than the
    // account dialog is taken to be the certificate one.
    std::vector<std::string> r;
    Run([&] {
      TfrmPesq_Paciente_CNS& d =
          c->TopForm() == "frmPesq_Paciente_CNS" ? frmPesq_Paciente_CNS() : frmPesq_Paciente_CNS_Certificado();
      TClientDataSet& l = d.cdsLista;
      for (l.First(); !l.Eof(); l.Next()) r.push_back(l.FieldByName(campo).AsString());
      // Puts the cursor back on the first row, since the walk leaves it past the end and the
      // dialog's selection follows this dataset.
      l.First();
    });
    return r;
  }
  // Stores the file as a hexadecimal blob literal, with the id and password placed straight
  // between quotes, so neither may contain a quote. The recorded expiry lies far ahead; the tests
  // decide whether a certificate is still valid by setting the clock against the date inside the
  // file.
  void Certificado(const std::string& pfx, const std::string& id, const std::string& senha) {
    test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET CR_ARQUIVO = x'" + Hex(pfx) + "', CR_ID = '" + id +
                                  "', CR_SENHA = '" + senha +
                                  "', CR_CPF_CNPJ = '12345678000199', "
                                  "CR_VENCIMENTO = '31/12/2099'");
  }
};

// The institution's record must carry the thumbprint of the stored file. It is computed from the
// generated file, so the expected id follows whatever certificate the test authority issues.
std::string Thumbprint(const std::string& pfx, const std::string& senha) {
  return crypto::TCertificadoDigital::Carrega(pfx, senha).Thumbprint;
}

}  // namespace

// Runs the same typed fields through both dialogs. They differ in two ways: a birth date alone
// gets a message of its own only in the account variant, and incomplete names stop only that
// variant, while the other goes on to look for its certificate.
TEST(ConsultaCadsus, TheChecksOfBothVariantsBeforeAnythingIsSent) {
  Sessao s;
  TestClient& c = *s.c;
  // The certificate variant shows this once the typed fields have passed, because the fixture has
  // no certificate. Seeing it first therefore proves that no field check objected.
  const std::string sem =
      "Não há informações do Certificado. Faça o preenchimento no cadastro da instituição e tente novamente!";
  struct {
    const char *nome, *nascimento, *mae, *conta, *certificado, *foco;
  } casos[] = {
      {"", "", "", "Informe ao menos um parâmetro para pesquisa!", "Informe ao menos um parâmetro para pesquisa!", "edNome"},
      {"JOSE DA SILVA", "", "",
       "Ao informar o Nome do Paciente, é obrigatório informar mais o Nome da Mãe ou Nascimento do mesmo!",
       "Ao informar o Nome do Paciente, é obrigatório informar mais o Nome da Mãe ou Nascimento do mesmo!", "edNome"},
      {"", "", "MARIA DA SILVA",
       "Ao informar o Nome da Mãe do Paciente, é obrigatório informar mais o Nome ou Nascimento do mesmo!",
       "Ao informar o Nome da Mãe do Paciente, é obrigatório informar mais o Nome ou Nascimento do mesmo!", "edNomeMae"},
      {"", "15/03/1980", "",
       "Ao informar a Data de Nascimento do Paciente, é obrigatório informar mais o Nome ou Nome da Mãe do mesmo!",
       "Informe ao menos um parâmetro para pesquisa!", "edNascimento"},
      {"JOSE DA SILVA", "15/03/1980", "MARIA", "Digite o nome completo da mãe!", sem.c_str(), "edNomeMae"},
      {"JOSE", "15/03/1980", "", "Digite o nome completo da pessoa!", sem.c_str(), "edNome"},
  };
  for (const char* tela : {"frmPesq_Paciente_CNS", "frmPesq_Paciente_CNS_Certificado"}) {
    const bool conta = std::string(tela) == "frmPesq_Paciente_CNS";
    s.Abre(tela);
    ASSERT_EQ(c.TopForm(), tela);
    EXPECT_EQ(c.Text("lblRegistro"), "Informe ao menos um filtro e clique em \"Pesquisar\"");
    // The address box starts ticked in the certificate variant and clear in the account one. Later
    // tests depend on these defaults when they expect an address to be taken or kept.
    EXPECT_EQ(c.Checked("chEndereco"), !conta);
    for (auto& k : casos) {
      // All three fields are typed in every round, empty ones included, because the dialog stays
      // open and would otherwise keep the text of the previous case.
      c.Type("edNome", k.nome);
      c.Type("edNascimento", k.nascimento);
      c.Type("edNomeMae", k.mae);
      const size_t antes = s.N();
      c.Click("btnConsultar");
      const std::vector<std::string> m = s.Msgs(antes);
      ASSERT_FALSE(m.empty()) << tela << " " << k.nome << k.mae;
      // Only the first message is compared: without a certificate, the certificate variant follows
      // it with a second one about the token.
      EXPECT_EQ(m.front(), conta ? k.conta : k.certificado) << tela << " " << k.nome << "|" << k.nascimento << "|" << k.mae;
      // The focus depends on the message as well as on the case. A birth date alone leaves the
      // account variant on edNascimento, but the certificate variant answers that no parameter was
      // given and goes to edNome.
      const bool nenhum = m.front() == "Informe ao menos um parâmetro para pesquisa!";
      // The missing certificate concerns the institution's record and no typed field, so there is
      // no focus to check.
      if (m.front() != sem) {
        EXPECT_EQ(c.FocusedId(), c.Get(nenhum ? "edNome" : k.foco).id) << m.front();
      }
    }
    c.Click("btnCancelar");
  }
  // Nothing reached either service.
  EXPECT_TRUE(s.registro.Pedidos().empty());
  EXPECT_TRUE(s.token.Pedidos().empty());
}

TEST(ConsultaCadsus, TheAnswerFillsOneRowPerPersonFound) {
  Sessao s;
  TestClient& c = *s.c;
  // The values passed at the opening are keyed by the name of the edit they fill, which is how the
  // calling screens hand over what they already know.
  s.Abre("frmPesq_Paciente_CNS", {{"edNome", Variant("JOSE APARECIDO")}, {"edNascimento", Variant("15/03/1980")}});
  EXPECT_EQ(c.Text("frmPesq_Paciente_CNS"), ".: Pesquisando Cidadão na Base Nacional do Cartão SUS (Credenciais)");
  EXPECT_FALSE(c.Visible("dbgCNS"));
  EXPECT_EQ(c.Text("edNome"), "JOSE APARECIDO");
  EXPECT_EQ(c.Text("edNascimento"), "15/03/1980");
  c.Click("btnConsultar");
  EXPECT_EQ(c.Messages(), std::vector<std::string>{});
  // The account's message, labelled as the registry expects it.
  auto pedidos = s.registro.PedidosCompletos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].metodo, "POST");
  EXPECT_EQ(pedidos[0].caminho, kConta);
  EXPECT_EQ(pedidos[0].Cabecalho("Content-Type"), "utf-8");
  EXPECT_EQ(pedidos[0].Cabecalho("Accept"), "utf-8");
  // The account travels inside the envelope, in the wsse elements, and never as a header in this
  // request; the header belongs to the certificate variant's token.
  EXPECT_EQ(pedidos[0].Cabecalho("Authorization"), "");
  EXPECT_NE(pedidos[0].corpo.find("<wsse:Username>usuario.municipio</wsse:Username>"), std::string::npos);
  // The typed 15/03/1980 goes out as year, month and day, 19800315. The certificate variant adds
  // six zeros for the time.
  EXPECT_NE(pedidos[0].corpo.find("<value value=\"19800315\" />"), std::string::npos);
  EXPECT_NE(pedidos[0].corpo.find("<given>JOSE APARECIDO</given>"), std::string::npos);

  // Two persons in birth order; the third has no birth date and is dropped.
  ASSERT_TRUE(c.Visible("dbgCNS"));
  ASSERT_EQ(c.RowCount("dbgCNS"), 2);
  EXPECT_EQ(c.Text("lblRegistro"), "1/2");
  EXPECT_EQ(c.Cell("dbgCNS", 0, "NOME"), "JOSÉ APARECIDO DOS SANTOS & FILHOS");
  EXPECT_EQ(c.Cell("dbgCNS", 1, "NOME"), "ANA LUIZA PEREIRA");
  using V = std::vector<std::string>;
  // Each line gives a field and its value for the first and second person of the list. For the
  // CPF, the ten digits 1234567024 become 12345670240 and are shown as 123.456.702-40; a ten-digit
  // CPF typed as a filter is completed on the left instead.
  struct {
    const char* campo;
    V valores;
  } campos[] = {
      {"NASCIMENTO", {"15/03/1980", "04/07/2001"}},
      {"SEXO", {"M", "F"}},
      // Ten digits completed with a zero on the right.
      {"CPF", {"123.456.702-40", ""}},
      {"CD_MUNICIPIO", {"3188880", "3188880"}},
      {"MUNICIPIO", {"VILA DO TESTE-MG", "VILA DO TESTE-MG"}},
      // The district is found only when the municipality came before it.
      {"BAIRRO", {"CENTRO DA VILA", "CENTRO DA VILA"}},
      {"CD_BAIRRO", {"91001", ""}},
      {"CEP", {"39990-000", "39990-123"}},
      {"ENDERECO", {"RUA DAS PALMEIRAS", ""}},
      {"NUMERO", {"120", ""}},
      {"TIPO", {"081", ""}},
      {"NACIONALIDADE", {"010", ""}},
      // The card given twice counts once; the patient's own id is not read; a
      // sixth card has no place.
      {"CNS1", {"898001234567891", "200000000000011"}},
      {"CNS2", {"706400123456789", "200000000000038"}},
      {"CNS3", {"", "200000000000046"}},
      {"CNS5", {"", "200000000000062"}},
      // The echo of the query after the persons reaches nobody.
      {"FILIACAO1", {"MARIA DAS DORES DOS SANTOS", "CLARA PEREIRA"}},
      {"FILIACAO2", {"", "PEDRO PEREIRA"}},
      // "+" and "55-" go; the registry's placeholder number is dropped; e-mail as it came.
      {"FONE", {"31-3333-4444", ""}},
      {"CELULAR", {"31-98765-4321", ""}},
      {"FONE2", {"", ""}},
      {"EMAIL", {"jose<santos>@exemplo", ""}},
  };
  for (auto& k : campos) EXPECT_EQ(s.Lista(k.campo), k.valores) << k.campo;
  // The second row is chosen so that the result can be told apart from one that merely returns the
  // first person.
  c.SelectRow("dbgCNS", 1);
  EXPECT_EQ(c.Text("lblRegistro"), "2/2");
  c.Click("btnImportar");
  EXPECT_EQ(s.resultado.ModalResult, 1);
  EXPECT_EQ(s.resultado.Valor("NOME").AsString(), "ANA LUIZA PEREIRA");
  // The box for the address was never touched, so the result carries the account variant's
  // default, unticked.
  EXPECT_EQ(s.resultado.Valor("ATUALIZAR_ENDERECO").AsString(), "N");
}

// A good search comes first, so the first case has two rows to clear. Every case must then end the
// same way, with an empty list, a hidden grid and the label for nothing found, whether the
// registry answered or not.
TEST(ConsultaCadsus, AnswersWithoutPersonsAndFailuresLeaveTheListEmpty) {
  Sessao s;
  TestClient& c = *s.c;
  const std::string falha = "Falha ao consumir webservice. Verifique sua conexão com a internet...";
  const std::string falhaSoap =
      "Falha ao consumir webservice. Verifique sua conexão com a internet e/ou os filtros informados...";
  const std::string nenhum = "Nenhum registro encontrado. Verifique os filtros informados!";
  s.Abre("frmPesq_Paciente_CNS");
  c.Type("edNome", "JOSE APARECIDO");
  c.Type("edNascimento", "15/03/1980");
  c.Click("btnConsultar");
  ASSERT_EQ(c.RowCount("dbgCNS"), 2);
  // The preparations run inside the loop, not while the table is built, and their effects stay in
  // place. Each case replaces the previous arrangement, and the two that change the address come
  // last because after them the registry peer is no longer reached.
  struct {
    const char* caso;
    std::function<void()> prepara;
    std::vector<std::string> mensagens;
    const char* erro;  // the start of the second failure message
  } casos[] = {
      {"ninguém", [&] { s.registro.Responde(kConta, Resposta("ninguem.xml")); }, {}, nullptr},
      // A fault sent with 500 is read: one notice for each part of the fault.
      {"falha SOAP", [&] { s.registro.Responde(kConta, Resposta("falha_soap.xml"), 500); }, {falhaSoap, falhaSoap}, nullptr},
      {"credenciais",
       [&] { s.registro.Responde(kConta, Resposta("credenciais.xml"), 500); },
       {"Credenciais inválidas! Verifique..."},
       nullptr},
      {"não XML",
       [&] { s.registro.Responde(kConta, "<html><body>Serviço indisponível</body>"); },
       {falha},
       "Mensagem original!\n\nErro: "},
      {"tempo esgotado", [&] { s.registro.Silencia(kConta); }, {falha}, "Mensagem original!\n\nErro: Falha na comunicação"},
      {"sem endereço",
       [&] { Settings::Process().Set("Cadsus", "Endereco", ""); },
       {falha},
       "Mensagem original!\n\nErro: Endereço do serviço do Cartão SUS não configurado"},
      {"fora do ar",
       [&] { Settings::Process().Set("Cadsus", "Endereco", test::HttpsLocal::EnderecoRecusado()); },
       {falha},
       "Mensagem original!\n\nErro: Falha na comunicação"},
  };
  for (auto& k : casos) {
    k.prepara();
    const size_t antes = s.N();
    c.Click("btnConsultar");
    std::vector<std::string> m = s.Msgs(antes);
    // Transport and parsing failures show a fixed notice and then the original error. The second
    // is compared by its beginning only, as its end depends on the lower layers, and is removed so
    // that the rest can be compared exactly.
    if (k.erro) {
      ASSERT_EQ(m.size(), 2u) << k.caso;
      EXPECT_EQ(m[1].rfind(k.erro, 0), 0u) << k.caso << ": " << m[1];
      m.pop_back();
    }
    EXPECT_EQ(m, k.mensagens) << k.caso;
    EXPECT_EQ(c.RowCount("dbgCNS"), 0) << k.caso;
    EXPECT_FALSE(c.Visible("dbgCNS")) << k.caso;
    EXPECT_EQ(c.Text("lblRegistro"), nenhum) << k.caso;
  }
  // "Importar" with nothing found gives nothing back.
  c.Click("btnImportar");
  EXPECT_TRUE(s.resultado.Valores.empty());
}

// The filters have a rank: a CPF wins over everything and a card over the names and date. The
// losing edits are emptied on screen, so what the user sees matches what was asked.
TEST(ConsultaCadsus, ByCpfOrCardTheOtherFieldsAreCleared) {
  Sessao s;
  TestClient& c = *s.c;
  s.Abre("frmPesq_Paciente_CNS", {{"edNome", Variant("JOSE APARECIDO")},
                                  {"edNascimento", Variant("15/03/1980")},
                                  {"edCNS", Variant("898001234567890")}});
  c.Type("edCPF", "123.456.789-0");
  c.Click("btnConsultar");
  EXPECT_EQ(c.Text("edNome"), "");
  EXPECT_EQ(c.Text("edNascimento"), "");
  EXPECT_EQ(c.Text("edCNS"), "");
  // The CPF must be emptied first, or it would win again over the card typed next.
  c.Type("edCPF", "");
  c.Type("edNome", "JOSE APARECIDO");
  c.Type("edCNS", "706400000000001");
  c.Click("btnConsultar");
  EXPECT_EQ(c.Text("edNome"), "");
  auto pedidos = s.registro.PedidosCompletos();
  ASSERT_EQ(pedidos.size(), 2u);
  // The typed 123.456.789-0 has ten digits, 1234567890, and is sent with a zero in front to reach
  // eleven.
  EXPECT_NE(pedidos[0].corpo.find("root=\"2.16.840.1.113883.13.237\" extension=\"01234567890\""), std::string::npos);
  EXPECT_NE(pedidos[1].corpo.find("root=\"2.16.840.1.113883.13.236\" extension=\"706400000000001\""), std::string::npos);
  EXPECT_EQ(pedidos[1].corpo.find("JOSE"), std::string::npos);
}

// Two openings with two searches each must give four queries but only two token requests: the
// second search of an opening reuses its token, and closing the dialog discards it.
TEST(ConsultaCadsus, TheCertificateGivesOneTokenPerOpening) {
  Sessao s;
  TestClient& c = *s.c;
  const std::string bom = test::HttpsLocal::Pfx("PREFEITURA DE TESTE:12345678000199", "senha-certificado");
  s.Certificado(bom, Thumbprint(bom, "senha-certificado"), "senha-certificado");
  // TDateTime counts days, so the clock stands one day before the certificate expires. The test
  // then gives the same result on whatever day it runs.
  TestClock relogio(crypto::TCertificadoDigital::Carrega(bom, "senha-certificado").Validade - 1);
  for (int abertura = 0; abertura < 2; ++abertura) {
    s.Abre("frmPesq_Paciente_CNS_Certificado");
    EXPECT_EQ(c.Text("frmPesq_Paciente_CNS_Certificado"),
              ".: Pesquisando Cidadão na Base Nacional do Cartão SUS (Certificado Digital) ");
    // A one-word name is no fault in this variant.
    c.Type("edNome", "josé");
    c.Type("edNascimento", "15/03/1980");
    c.Click("btnConsultar");
    c.Click("btnConsultar");
    EXPECT_TRUE(c.Messages().empty());
    EXPECT_EQ(c.RowCount("dbgCNS"), 2);
    c.Click("btnCancelar");
  }
  // One token for each opening, asked with the institution's certificate.
  auto tokens = s.token.PedidosCompletos();
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(tokens[0].metodo, "GET");
  EXPECT_EQ(tokens[0].caminho, kToken);
  // The name the token peer read from the client certificate, which shows that the stored file was
  // really presented in the handshake.
  EXPECT_EQ(tokens[0].certificado, "PREFEITURA DE TESTE:12345678000199");
  auto pedidos = s.registro.PedidosCompletos();
  ASSERT_EQ(pedidos.size(), 4u);
  for (auto& p : pedidos) {
    EXPECT_EQ(p.caminho, kJwt);
    EXPECT_EQ(p.Cabecalho("Authorization"), "jwt tk-123.abc");
    EXPECT_EQ(p.Cabecalho("Content-Type"), "application/soap+xml;");
    EXPECT_EQ(p.Cabecalho("Accept"), "*/*");
    EXPECT_EQ(p.Cabecalho("Accept-Encoding"), "gzip, deflate, br");
    EXPECT_EQ(p.corpo.find("wsse:"), std::string::npos);
    // The name was typed in lower case; the message carries it in capitals, the accented letter
    // included.
    EXPECT_NE(p.corpo.find("<given>JOSÉ</given>"), std::string::npos);
    EXPECT_NE(p.corpo.find("<value value=\"19800315000000\" />"), std::string::npos);
  }
  // The certificate's password is nowhere in what was sent.
  for (auto& p : pedidos) EXPECT_EQ(p.corpo.find("senha-certificado"), std::string::npos);
}

// Each case spoils one condition: the password, the thumbprint, the validity or the presence of
// the file. The search must stop before the token request, so neither peer may see anything.
TEST(ConsultaCadsus, ACertificateThatCannotServeSendsNothing) {
  Sessao s;
  TestClient& c = *s.c;
  const std::string falhaToken =
      "Falha ao gerar token para consulta. Verifique as configurações do certificado do usuário e tente novamente!";
  const std::string bom = test::HttpsLocal::Pfx("PREFEITURA DE TESTE", "senha-certificado");
  // This file opens with the same password as the good one, so when it is stored under the good
  // one's id only the thumbprint can be the reason for refusal.
  const std::string outro = test::HttpsLocal::Pfx("OUTRA INSTITUICAO", "senha-certificado");
  const std::string id = Thumbprint(bom, "senha-certificado");
  const TDateTime vence = crypto::TCertificadoDigital::Carrega(bom, "senha-certificado").Validade;
  struct {
    const char* caso;
    std::string pfx, id, senha;
    TDateTime agora;
    std::vector<std::string> mensagens;
  } casos[] = {
      {"senha errada",
       bom,
       id,
       "errada",
       vence - 1,
       {"Senha inválida para o certificado!",
        "Houve um erro ao carregar o certificado!\n\nRetorno: Senha inválida para o certificado!", falhaToken}},
      {"outra impressão digital", outro, id, "senha-certificado", vence - 1, {falhaToken}},
      {"vencido", bom, id, "senha-certificado", vence + 1, {falhaToken}},
      {"nenhum",
       "",
       id,
       "senha-certificado",
       vence - 1,
       {"Não há informações do Certificado. Faça o preenchimento no cadastro da instituição e tente novamente!",
        falhaToken}},
  };
  for (auto& k : casos) {
    TestClock relogio(k.agora);
    // Only the file is removed; the id and password of the previous round stay in the record, so
    // the missing file alone decides.
    if (k.pfx.empty()) test::Executa(s.m.dbs.main, "UPDATE DADOSMUNICIPIOS SET CR_ARQUIVO = NULL");
    else s.Certificado(k.pfx, k.id, k.senha);
    // A marker in the remembered password shows what a refusal does to it: a wrong password clears
    // it, while the other three refusals leave it alone.
    s.Run([] { dm().Senha_Certificado = "lembrada"; });
    s.Abre("frmPesq_Paciente_CNS_Certificado", {{"edCNS", Variant("706400000000001")}});
    const size_t antes = s.N();
    c.Click("btnConsultar");
    EXPECT_EQ(s.Msgs(antes), k.mensagens) << k.caso;
    EXPECT_EQ(c.RowCount("dbgCNS"), 0) << k.caso;
    std::string lembrada;
    s.Run([&] { lembrada = dm().Senha_Certificado; });
    EXPECT_EQ(lembrada.empty(), std::string(k.caso) == "senha errada") << k.caso;
    c.Click("btnCancelar");
  }
  EXPECT_TRUE(s.token.Pedidos().empty());
  EXPECT_TRUE(s.registro.Pedidos().empty());
  // The token service refuses a handshake without the client certificate.
  net::HttpClient semCertificado;
  // The client trusts the test authority, so the failure below comes from the missing client
  // certificate and not from an unknown server.
  semCertificado.CaFile = test::HttpsLocal::CAFile();
  EXPECT_THROW(semCertificado.Get(s.token.Base() + kToken), net::EHttpError);
}

TEST(ConsultaCadsus, ThePatientScreenImportsTheChosenPerson) {
  Sessao s;
  TestClient& c = *s.c;
  // Null is given a text of its own, because AsString alone would not tell it from an empty field.
  auto campo = [&](const char* nome) {
    std::string v;
    s.Run([&] {
      TField& f = dm().cdsPaciente.FieldByName(nome);
      v = f.IsNull() ? "<null>" : f.AsString();
    });
    return v;
  };
  // Leaving the field is posted as a separate event so that the screen's exit handling runs, and
  // any question it raises is answered with No.
  auto sai = [&](const char* edit, const std::string& texto) {
    c.Type(edit, texto);
    c.Post(edit, "exit", Json::object());
    while (c.HasMessage()) c.Answer(mrNo);
  };
  s.AbreTela();
  c.Click("btnIncluir");
  sai("dbeNOME", "JOSE APARECIDO");
  sai("dbdDATANASCIMENTO", "15/03/1980");
  // A new patient: the account variant (no certificate on record) with the name
  // and birth date typed, and no card number.
  c.Click("btnBuscaPacienteCNS");
  ASSERT_EQ(c.TopForm(), "frmPesq_Paciente_CNS");
  EXPECT_EQ(c.Text("edNome"), "JOSE APARECIDO");
  EXPECT_EQ(c.Text("edNascimento"), "15/03/1980");
  EXPECT_TRUE(c.Enabled("edNome"));
  EXPECT_EQ(c.Text("btnImportar"), "Importar");
  c.Click("btnConsultar");
  ASSERT_EQ(c.RowCount("dbgCNS"), 2);
  // The address is taken only with this box ticked. The edit further down leaves it clear and
  // expects the old address to survive.
  c.Check("chEndereco", true);
  c.Click("btnImportar");
  ASSERT_EQ(c.TopForm(), "frmPaciente");
  const size_t antes = s.N();
  EXPECT_EQ(s.Msgs(antes), std::vector<std::string>{});  // the CPF and card checks found nothing
  // The last line lists both cards, the chosen one included: 12 characters of label, 15 digits, a
  // space and 15 digits make 43, which this column holds whole.
  struct {
    const char *campo, *valor;
  } esperados[] = {
      {"NOME", "JOSÉ APARECIDO DOS SANTOS & FILHOS"},
      {"SEXO", "M"},
      {"MAE", "MARIA DAS DORES DOS SANTOS"},
      {"NCARTAO", "706400123456789"},  // the first definitive card
      {"CELULAR", "(31)98765-4321"},   // formed again by the phone rule
      {"FONE", "(31) 3333-4444"},
      {"ENDERECO", "RUA DAS PALMEIRAS"},
      {"NUMERO", "120"},
      {"CEP", "39990-000"},
      {"CD_MUNICIPIO", "3188880"},
      {"CD_BAIRRO", "91001"},
      {"EMAIL", "jose<santos>@exemplo"},
      {"USOMUN", "OUTROS CNS: 898001234567891 706400123456789"},
  };
  for (auto& k : esperados) EXPECT_EQ(campo(k.campo), k.valor) << k.campo;
  EXPECT_EQ(SomenteNumeros(campo("CPF")), "12345670240");
  // The label stays empty because the district has a local code, 91001; it shows the registry's
  // name only when there is none.
  EXPECT_EQ(c.Text("lblBairro"), "");
  c.Click("btnCancelar");
  while (c.HasMessage()) c.Answer(mrYes);

  // Editing a patient: the search runs at once on the name and birth date, the
  // fields locked; "Atualizar" without "Atualizar Endereço" keeps the address, and
  // the record's municipal-use number stays.
  s.Procura("DANIEL GABRIEL MENDES FREITAS");
  c.Click("btnAlterar");
  // A value of its own in this field, so that the import has something it must not overwrite.
  sai("dbeUSOMUN", "MUN-0101");
  const std::string endereco = campo("ENDERECO"), cep = campo("CEP");
  const size_t pedidos = s.registro.Pedidos().size();
  c.Click("btnBuscaPacienteCNS");
  ASSERT_EQ(c.TopForm(), "frmPesq_Paciente_CNS");
  // One more request straight after the button shows that the opening itself sent the query, with
  // no click on the search.
  EXPECT_EQ(s.registro.Pedidos().size(), pedidos + 1);
  EXPECT_NE(s.registro.PedidosCompletos().back().corpo.find("<given>DANIEL GABRIEL MENDES FREITAS</given>"),
            std::string::npos);
  EXPECT_FALSE(c.Enabled("edNome"));
  EXPECT_FALSE(c.Enabled("edCNS"));
  EXPECT_EQ(c.Text("btnImportar"), "Atualizar");
  EXPECT_EQ(c.Text("edCNS"), "");
  EXPECT_FALSE(c.Checked("chEndereco"));
  // The second person lacks a CPF and a definitive card, which exercises both the kept value and
  // the fallback.
  c.SelectRow("dbgCNS", 1);
  c.Click("btnImportar");
  while (c.HasMessage()) c.Answer(mrNo);
  EXPECT_EQ(campo("NOME"), "ANA LUIZA PEREIRA");
  EXPECT_EQ(campo("NCARTAO"), "200000000000011");  // no definitive card: the first provisional
  EXPECT_EQ(campo("PAI"), "PEDRO PEREIRA");
  EXPECT_EQ(campo("ENDERECO"), endereco);
  EXPECT_EQ(campo("CEP"), cep);
  EXPECT_EQ(campo("USOMUN"), "MUN-0101");
  EXPECT_EQ(SomenteNumeros(campo("CPF")), "53299887564");  // the registry gave none: kept
  c.Click("btnCancelar");
  while (c.HasMessage()) c.Answer(mrYes);
}

TEST(ConsultaCadsus, TheFloatingRegisterTakesTheCertificateWhateverTheBus) {
  Sessao s;
  TestClient& c = *s.c;
  const std::string pfx = test::HttpsLocal::Pfx("PREFEITURA DE TESTE", "senha-certificado");
  s.Certificado(pfx, Thumbprint(pfx, "senha-certificado"), "senha-certificado");
  // With this flag the patient screen stays with the account although a certificate is on file;
  // the floating register opens the certificate variant all the same.
  test::Executa(s.m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_CNS_BARRAMENTO = 'D'");
  TestClock relogio(crypto::TCertificadoDigital::Carrega(pfx, "senha-certificado").Validade - 1);
  std::string tela;
  s.Run([&] { tela = TelaConsultaCadsus(true); });
  EXPECT_EQ(tela, "frmPesq_Paciente_CNS");  // the patient screen keeps the account
  c.Run([] { vel::AbreTela({"", "frmPaciente_Flutuante", 0}); });
  c.Click("btnIncluir");
  c.Type("dbeNOME", "ANA LUIZA");
  c.Type("dbeNCARTAO", "200000000000011");
  c.Click("btnBuscaPacienteCNS");
  ASSERT_EQ(c.TopForm(), "frmPesq_Paciente_CNS_Certificado");
  // The card already typed in the register reaches the dialog as its filter.
  EXPECT_EQ(c.Text("edCNS"), "200000000000011");
  EXPECT_TRUE(c.Checked("chEndereco"));
  c.Click("btnConsultar");
  ASSERT_EQ(c.RowCount("dbgCNS"), 2);
  c.SelectRow("dbgCNS", 1);
  c.Click("btnImportar");
  ASSERT_EQ(c.TopForm(), "frmPaciente_Flutuante");
  std::map<std::string, std::string> v;
  s.Run([&] {
    for (const char* f : {"NOME", "SEXO", "DATANASCIMENTO", "MAE", "PAI", "NCARTAO", "CD_MUNICIPIO", "CEP", "CD_BAIRRO"})
      v[f] = dm().cdsFlutuante.FieldByName(f).AsString();
  });
  EXPECT_EQ(v["NOME"], "ANA LUIZA PEREIRA");
  EXPECT_EQ(v["SEXO"], "F");
  EXPECT_EQ(v["DATANASCIMENTO"], "04/07/2001");
  EXPECT_EQ(v["MAE"], "CLARA PEREIRA");
  EXPECT_EQ(v["PAI"], "PEDRO PEREIRA");
  EXPECT_EQ(v["NCARTAO"], "200000000000011");
  EXPECT_EQ(v["CD_MUNICIPIO"], "3188880");
  EXPECT_EQ(v["CEP"], "39990-123");
  EXPECT_EQ(v["CD_BAIRRO"], "");
  // A district without a local code is shown by name.
  EXPECT_EQ(c.Text("lblBairro"), "CENTRO DA VILA");
  EXPECT_EQ(s.token.Pedidos().size(), 1u);
  c.Click("btnCancelar");
}

// Exercises the import alone, on a dataset in memory, without screens or peers.
TEST(ConsultaCadsus, TheCardOfTheImportAndTheOtherNumbers) {
  TClientDataSet p(nullptr, "cdsPaciente");
  p.FieldDefs = {FieldDef("NCARTAO", ftString, 15), FieldDef("USOMUN", ftString, 40), FieldDef("CELULAR", ftString, 20)};
  p.CreateDataSet();
  TLabel bairro(nullptr, "lblBairro");
  // A card beginning with 7 is preferred to earlier ones beginning with 898 or 2, one beginning
  // with 2 to an earlier 898, and among 898 cards the first stays. In the cut list, the label
  // takes 12 of the 40 characters, the first card 15 and the space 1, leaving 12 digits of the
  // second: 212345678900.
  struct {
    std::vector<const char*> cns;
    const char *usomun, *cartao, *usomunFica;
  } casos[] = {
      {{"898001234567891", "212345678900001", "709990000099905"},
       "",
       "709990000099905",
       "OUTROS CNS: 898001234567891 212345678900"},  // cut to the column's width
      {{"898001234567891", "212345678900001"}, "", "212345678900001", "OUTROS CNS: 898001234567891 212345678900"},
      {{"898001234567891", "898001234567892", "898001234567893", "898001234567894", "898001234567895"},
       "MUN-1",
       "898001234567891",
       "MUN-1"},
      {{}, "", "", ""},
  };
  for (auto& k : casos) {
    p.EmptyDataSet();
    p.Append();
    // Set only when the case has a text, so the other cases start with the field as Append left
    // it.
    if (*k.usomun) p.FieldByName("USOMUN").SetAsString(k.usomun);
    TValoresTela linha{{"CELULAR", Variant("31-98765-4321")}};
    // The keys count from 1, and cards that a case does not have are absent from the row instead
    // of empty.
    for (size_t i = 0; i < k.cns.size(); ++i) linha["CNS" + std::to_string(i + 1)] = Variant(k.cns[i]);
    ImportaCadsus(p, linha, bairro);
    EXPECT_EQ(p.FieldByName("NCARTAO").AsString(), k.cartao);
    EXPECT_EQ(p.FieldByName("USOMUN").AsString(), k.usomunFica);
    // The registry's "DD-NNNNN-NNNN" cut by position; the field's rule forms it again.
    EXPECT_EQ(p.FieldByName("CELULAR").AsString(), "(31)98765--4321");
    // Drops the pending record, so the next case does not start with this one still being
    // inserted.
    p.Cancel();
  }
}
