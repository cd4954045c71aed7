// The users register through the test client on the embedded database: the list
// and its in-memory filters, the print's columns and count, the certificate read
// from an uploaded PKCS#12 (valid, expired, wrong password, not one, cancelled),
// the save with its checks, the permission grid and units, "Bloquear Senha", and
// the password put into the document-flow service (a local peer) only after a
// save that went through.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "admin/f_usuarios.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/crypto/certificado.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"
#include "signing/ac_teste.h"
#include "signing/u_dm_assinatura.h"
#include "support/servidor_http.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

struct TelaUsuarios {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  explicit TelaUsuarios(std::initializer_list<const char*> sql = {}) {
    for (const char* s : sql) Executa(m.dbs.main, s);
    c->Run([] { MainForm().aclMenu.Find("acUsuarios_Vel")->Execute(); });
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
  std::set<std::string> Logins() {
    std::set<std::string> r;
    for (int i = 0; i < c->RowCount("dbgLista"); ++i) r.insert(c->Cell("dbgLista", i, "NOME"));
    return r;
  }
  // Puts the list on the row of the login.
  void Escolhe(const std::string& login) {
    for (int i = 0; i < c->RowCount("dbgLista"); ++i)
      if (c->Cell("dbgLista", i, "NOME") == login) {
        c->SelectRow("dbgLista", i);
        return;
      }
    FAIL() << login << " is not listed";
  }
  // Files an upload left in the session's folder.
  int Restos() {
    int n = 0;
    c->Run([&] {
      for (const auto& e : std::filesystem::directory_iterator(Session::Current().CacheFolder()))
        n += e.path().filename().string().starts_with("up_");
    });
    return n;
  }
  std::string Cifra(const std::string& senha) {
    std::string hex;
    c->Run([&] {
      const std::string bin = dm().criptoSaude.TextToCriptoBin(senha);
      static const char* k = "0123456789ABCDEF";
      for (unsigned char b : bin) (hex += k[b >> 4]) += k[b & 15];
    });
    return hex;
  }
};

}  // namespace

TEST(Usuarios, OpensListedFiltersInMemoryAndPrintsItsColumns) {
  TelaUsuarios t(
      {"INSERT INTO USUARIOS (CODIGO, NOME, NOMECOMPLETO, FLG_PERFIL, SENHA) VALUES (91, 'so.farmacia', "
       "'SÓ FARMÁCIA', 'N', 'x')",
       "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (91, 'Far_Estoque', 'FAR', 'S', "
       "'S', 'S')"});
  TestClient& c = *t.c;
  ASSERT_EQ(c.TopForm(), "frmUsuarios");
  EXPECT_EQ(c.Text("frmUsuarios"), ".: Cadastro de Usuários");
  for (const char* b : {"btnIncluir", "btnExcluir"}) EXPECT_FALSE(c.Visible(b)) << b;
  EXPECT_EQ(c.Items("cbFiltro"), (std::vector<std::string>{"Todos", "Usuários Ativos", "Usuários", "Perfis"}));
  // Listed at once: the users and profiles that reach the module: a row of its
  // option of their own or of their profile's, or no permission row at all (every
  // action theirs); not a user of another module only.
  const std::set<std::string> todos = t.Logins();
  for (const char* login : {"pedro.lima", "lucia.rocha", "RECEPÇÃO", "ana.souza", "admin"})
    EXPECT_TRUE(todos.count(login)) << login;
  EXPECT_FALSE(todos.count("so.farmacia"));

  // The inactive user is listed once he holds the option; the filters act on the list as read.
  Executa(t.m.dbs.main,
          "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (35, 'acModulo_Vel', 'VEL', 'S', 'S', 'N')");
  c.Click("btnPesquisa");
  struct Caso {
    const char* filtro;
    bool ativo, inativo, perfil;
  } casos[] = {{"Todos", true, true, true},
               {"Usuários Ativos", true, false, false},
               {"Usuários", true, true, false},
               {"Perfis", false, false, true}};
  for (const Caso& k : casos) {
    c.Choose("cbFiltro", k.filtro);
    const std::set<std::string> l = t.Logins();
    EXPECT_EQ(l.count("pedro.lima") == 1, k.ativo) << k.filtro;
    EXPECT_EQ(l.count("joao.batista") == 1, k.inativo) << k.filtro;
    EXPECT_EQ(l.count("ENFERMAGEM") == 1, k.perfil) << k.filtro;
  }
  c.Choose("cbFiltro", "Todos");
  c.Type("edLogin", "pedro");
  c.Key("edLogin", vk::Return);
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  // The print: the user's units and actions and whether he is active, and the count.
  c.Click("btnImprimir");
  const std::string texto = TextoUltimaImpressao(c);
  EXPECT_NE(texto.find("Relação de Usuários"), std::string::npos) << texto;
  EXPECT_NE(texto.find("pedro.lima"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Quantidade:"), std::string::npos) << texto;
  // Active, one unit, two actions of the module beside the option.
  EXPECT_NE(texto.find(" S "), std::string::npos) << texto;
  c.Run([] {
    TClientDataSet& l = frmUsuarios().cdsLista;
    EXPECT_EQ(l.FieldByName("ATIVO").AsString() + "|" + l.FieldByName("QTD_UNIDADES").AsString() + "|" +
                  l.FieldByName("QTD_ACOES").AsString(),
              "S|1|2");
  });
  c.Type("edLogin", "ninguem");
  c.Click("btnPesquisa");
  c.Click("btnImprimir");
  EXPECT_EQ(c.MessageText(), "Nada a imprimir");
  FechaMensagens(c);

  // The main menu's "09.01. Usuários" opens the same register.
  c.Click("btnSair");
  ASSERT_NE(c.TopForm(), "frmUsuarios");
  c.Run([] { MainForm().aclMenu.Find("A_Usuario")->Execute(); });
  ASSERT_EQ(c.TopForm(), "frmUsuarios");
  EXPECT_GT(c.RowCount("dbgLista"), 2);
}

TEST(Usuarios, TheCertificateOfAnUploadAsATable) {
  TelaUsuarios t;
  TestClient& c = *t.c;
  AcTeste ac{std::filesystem::path(t.m.dbs.dir) / "ac"};
  const std::string valido = ac.Signatario("pedro", "PEDRO HENRIQUE LIMA:12345678909", "1234");
  const crypto::TCertificadoDigital cert = crypto::TCertificadoDigital::Carrega(valido, "1234");
  const std::string vencido = ac.Signatario("velho", "PEDRO VELHO", "abcd", "cpf", 1);
  const crypto::TCertificadoDigital certVencido = crypto::TCertificadoDigital::Carrega(vencido, "abcd");
  // Past the short one's end: an expired certificate is still read and shown with its date.
  TestClock relogio{certVencido.Validade + 2};

  t.Escolhe("pedro.lima");
  c.Click("btnAlterar");
  EXPECT_FALSE(c.Enabled("dbeNOME"));
  EXPECT_EQ(c.FocusedId(), c.Get("dbeNOMECOMPLETO").id);
  struct Caso {
    const char* nome;
    std::string bytes;
    const char* senha;  // nullptr: the prompt cancelled
    const char* mensagem;
    std::string titular;
  } casos[] = {
      {"errada", valido, "0000", "Arquivo do certificado está inválido ou a senha não está correta, tente novamente.", ""},
      {"não é PKCS#12", "isto não é um certificado", "1234",
       "Arquivo do certificado está inválido ou a senha não está correta, tente novamente.", ""},
      {"cancelada", valido, nullptr, "Senha inválida, operação cancelada!", ""},
      {"vazia", valido, "", "Senha inválida, operação cancelada!", ""},
      {"vencido", vencido, "abcd", "", "PEDRO VELHO"},
      {"válido", valido, "1234", "", "PEDRO HENRIQUE LIMA"},
  };
  for (const Caso& k : casos) {
    const std::string antes = c.Text("dbeCR_NOME_RAZAO");
    c.Upload("btnLocalizarCertificado", "qualquer-nome.pfx", k.bytes);
    EXPECT_EQ(t.Restos(), 0) << k.nome;
    ASSERT_EQ(c.TopForm(), "frmInputSenhaCertificado") << k.nome;
    if (k.senha) {
      c.Type("edSenha", k.senha);
      c.Click("btnOK");
    } else {
      c.Click("btnCancelar");
    }
    if (*k.mensagem) {
      EXPECT_EQ(c.MessageText(), k.mensagem) << k.nome;
      FechaMensagens(c);
      EXPECT_EQ(c.Text("dbeCR_NOME_RAZAO"), antes) << k.nome;
    } else {
      EXPECT_FALSE(c.HasMessage()) << k.nome << ": " << c.MessageText();
      EXPECT_EQ(c.Text("dbeCR_NOME_RAZAO"), k.titular) << k.nome;
    }
  }
  const crypto::TCertificadoDigital& v = cert;
  EXPECT_EQ(c.Text("dbeCR_SERIAL"), v.Serial);
  EXPECT_EQ(c.Text("dbeCR_CPF_CNPJ"), v.CpfCnpj);
  EXPECT_EQ(c.Text("dbeCR_CERTIFICADORA"), v.Certificadora);
  EXPECT_EQ(c.Text("dbeCR_VENCIMENTO"), FormatDateTime("dd/mm/yyyy hh:nn:ss", v.Validade));
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM USUARIO_CERTIFICADO WHERE CD_USUARIO = 34"), "0");  // saved with the user
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Registro salvo com sucesso!");
  FechaMensagens(c);
  EXPECT_EQ(t.Um("SELECT CR_TIPO || '|' || CR_ID || '|' || CR_VENCIMENTO || '|' || CR_NOME_RAZAO FROM "
                 "USUARIO_CERTIFICADO WHERE CD_USUARIO = 34"),
            "1|" + v.Thumbprint + "|" + FormatDateTime("dd/mm/yyyy hh:nn:ss", v.Validade) + "|PEDRO HENRIQUE LIMA");
  // The stored bytes are the PKCS#12 itself: signing opens it with its password.
  TdmAssinatura::TEstado e{};
  c.Run([&] {
    e = dmAssinatura().Prepara(34, "1234").Estado;
    dmAssinatura().Termina();
  });
  EXPECT_EQ(e, TdmAssinatura::TEstado::Pronto);
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM USUARIO_CERTIFICADO WHERE CR_ARQUIVO CONTAINING '1234'"), "0");

  // The clear button removes it with the next save; the expired one kept its date.
  EXPECT_LT(certVencido.Validade, cert.Validade);
  c.Click("btnAlterar");
  c.Click("btnLimpaCertificado");
  EXPECT_EQ(c.Text("dbeCR_NOME_RAZAO"), "");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM USUARIO_CERTIFICADO WHERE CD_USUARIO = 34"), "0");
  // Outside Alterar the upload takes nothing.
  EXPECT_FALSE(c.Enabled("btnLocalizarCertificado"));
}

TEST(Usuarios, SaveChecksGridUnitsAndOneTransaction) {
  TelaUsuarios t;
  TestClient& c = *t.c;
  auto permissoes = [&] {
    bool v = false;
    c.Run([&] { v = frmUsuarios().tsPermissoes.TabVisible(); });
    return v;
  };
  const std::string unidades =
      "SELECT LIST(CD_UNIDADE) FROM (SELECT CD_UNIDADE FROM USUARIO_UNIDADE WHERE CODIGO = 36 "
      "ORDER BY 1)";
  const std::string antes = t.Um(unidades);
  t.Escolhe("lucia.rocha");
  EXPECT_FALSE(permissoes());  // she has a profile
  EXPECT_EQ(c.Text("dbeHoraDe"), "07:00");
  c.Click("btnAlterar");
  struct Caso {
    const char *campo, *valor, *mensagem, *bom;
  } casos[] = {{"dbeNOMECOMPLETO", " ", "O Nome do usuário é obrigatório!", "LÚCIA ROCHA MOREIRA"},
               {"dbeHoraDe", "25:00", "Horário de trabalho inválido! Informe as horas entre 00:00 e 23:59.", "06:30"},
               {"dbeHoraAte", "12:61", "Horário de trabalho inválido! Informe as horas entre 00:00 e 23:59.", "15:30"}};
  for (const Caso& k : casos) {
    c.Type(k.campo, k.valor);
    c.Click("btnSalvar");
    EXPECT_EQ(c.MessageText(), k.mensagem) << k.campo;
    FechaMensagens(c);
    EXPECT_EQ(c.FocusedId(), c.Get(k.campo).id) << k.campo;
    c.Type(k.campo, k.bom);
  }
  EXPECT_EQ(t.Um("SELECT HORA_DE FROM USUARIOS WHERE CODIGO = 36"), "07:00");  // nothing saved
  // An unknown radiology professional is refused and cleared; a known one is named.
  c.Type("dbeCD_PROF_RX", "99");
  EXPECT_EQ(c.MessageText(), "Profissional de radiologia não encontrado!");
  FechaMensagens(c);
  EXPECT_EQ(c.Text("dbeCD_PROF_RX"), "");
  c.Type("dbeCD_PROF_RX", "2");
  EXPECT_EQ(c.Text("dbePROFISSIONAL_RX"), "SIMONE ARAÚJO DIAS");
  // Without her profile the grid shows; one line ticked.
  c.Click("btnRemoverPerfil");
  EXPECT_TRUE(permissoes());
  int turnos = -1;
  for (int i = 0; i < c.RowCount("dbgPermissoes"); ++i)
    if (c.Cell("dbgPermissoes", i, "ACAO").ends_with("01.02.01. Turnos de Atendimentos")) turnos = i;
  ASSERT_GE(turnos, 0);
  c.Post("dbgPermissoes", "cellclick", Json{{"row", turnos}, {"col", 0}});

  // A database that refuses the grid's row: nothing of the save stays.
  Executa(t.m.dbs.main, "CREATE EXCEPTION E_USU 'recusado'");
  Executa(t.m.dbs.main,
          "CREATE TRIGGER T_USU FOR PERMISSAO BEFORE INSERT AS BEGIN IF (NEW.CODIGO = 36) THEN EXCEPTION E_USU; END");
  c.Click("btnSalvar");
  EXPECT_NE(c.MessageText(), "Registro salvo com sucesso!");
  FechaMensagens(c);
  EXPECT_EQ(t.Um("SELECT HORA_DE || '|' || CD_PERFIL || '|' || FLG_VERIFICAR_SENHA FROM USUARIOS WHERE CODIGO = 36"),
            "07:00|31|T");
  Executa(t.m.dbs.main, "DROP TRIGGER T_USU");
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Registro salvo com sucesso!");
  FechaMensagens(c);
  EXPECT_EQ(t.Um("SELECT HORA_DE || '|' || HORA_ATE || '|' || COALESCE(CD_PERFIL, 0) || '|' || FLG_VERIFICAR_SENHA || "
                 "'|' || CD_RX_PROF FROM USUARIOS WHERE CODIGO = 36"),
            "06:30|15:30|0|T|2");  // her forced change of password stands
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM PERMISSAO WHERE CODIGO = 36 AND UPPER(OPCAO) = 'CAD_TURNOS' AND MODULO = 'VEL'"),
            "1");
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM PERMISSAO WHERE CODIGO = 36 AND OPCAO = 'acModulo_Vel'"), "1");
  EXPECT_EQ(t.Um(unidades), antes);
  EXPECT_EQ(c.Cell("dbgLista", c.CurrentRow("dbgLista"), "NOME"), "lucia.rocha");
}

TEST(Usuarios, BlockOnActiveInactiveAndProfileRows) {
  TelaUsuarios t(
      {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (35, 'acModulo_Vel', 'VEL', 'S', 'S', 'N')"});
  TestClient& c = *t.c;
  c.Click("btnPesquisa");
  struct Caso {
    const char* login;
    int codigo;
    const char* mensagem;  // empty: asks, and sets the flag
  } casos[] = {{"joao.batista", 35, "Este usuário encontra-se inativo. Não será possível alterar suas permissões!"},
               {"pedro.lima", 34, ""},
               {"ENFERMAGEM", 31, ""}};
  for (const Caso& k : casos) {
    t.Escolhe(k.login);
    const std::string sql =
        "SELECT COALESCE(FLG_VERIFICAR_SENHA, '-') FROM USUARIOS WHERE CODIGO = " + std::to_string(k.codigo);
    const std::string antes = t.Um(sql);
    if (*k.mensagem) {
      c.Click("btnBloquear");
      EXPECT_EQ(c.MessageText(), k.mensagem);
      FechaMensagens(c);
      EXPECT_EQ(t.Um(sql), antes) << k.login;
      continue;
    }
    c.AnswerNext(mrNo);
    c.Click("btnBloquear");
    EXPECT_EQ(t.Um(sql), antes) << k.login;
    c.AnswerNext(mrYes);
    c.Click("btnBloquear");
    EXPECT_EQ(c.Messages().back(), "Deseja realmente forçar a troca de senha desse usuário?");
    EXPECT_EQ(t.Um(sql), "T") << k.login;
  }
  // A save keeps it: only the user's own change of password clears it.
  t.Escolhe("pedro.lima");
  c.Click("btnAlterar");
  c.Type("dbeDE_CARGO", "AUXILIAR");
  c.Click("btnSalvar");
  EXPECT_EQ(c.MessageText(), "Registro salvo com sucesso!");
  FechaMensagens(c);
  EXPECT_EQ(t.Um("SELECT FLG_VERIFICAR_SENHA || '|' || DE_CARGO FROM USUARIOS WHERE CODIGO = 34"), "T|AUXILIAR");
}

TEST(Usuarios, PasswordGoesToTheServiceOnlyAfterASave) {
  int status = 204;
  ServidorHttp srv([&](const ServidorHttp::Pedido&) { return ServidorHttp::Resposta{.status = status, .corpo = ""}; });
  Settings::Process().Set("Kavrendo", "UrlApi", srv.Url());
  TelaUsuarios t;
  TestClient& c = *t.c;
  const std::string cifra = t.Cifra("segredo1");
  auto salva = [&](const std::string& login) {
    t.Escolhe(login);
    c.Click("btnAlterar");
    c.Click("btnSalvar");
    std::vector<std::string> m;
    for (const std::string& x : c.Messages()) m.push_back(x);
    FechaMensagens(c);
    return m;
  };
  const std::string falha =
      "O cadastro foi salvo, mas não foi possível atualizar a senha do usuário no serviço de fluxo de documentos.";
  // No id in the service: no call.
  Executa(t.m.dbs.main, "UPDATE USUARIOS SET SENHA = x'" + cifra + "' WHERE CODIGO = 34");
  salva("pedro.lima");
  EXPECT_TRUE(srv.Pedidos().empty());
  // No password: no call.
  Executa(t.m.dbs.main, "UPDATE USUARIOS SET ID_KAVRENDO = '77' WHERE CODIGO IN (31, 34)");
  salva("ENFERMAGEM");
  EXPECT_TRUE(srv.Pedidos().empty());
  // A save the database refuses: no call.
  Executa(t.m.dbs.main, "CREATE EXCEPTION E_USU2 'recusado'");
  Executa(t.m.dbs.main,
          "CREATE TRIGGER T_USU2 FOR USUARIOS BEFORE UPDATE AS BEGIN IF (NEW.CODIGO = 34) THEN EXCEPTION E_USU2; END");
  t.Escolhe("pedro.lima");
  c.Click("btnAlterar");
  c.Type("dbeDE_CARGO", "AUXILIAR");
  c.Click("btnSalvar");
  FechaMensagens(c);
  c.Click("btnCancelar");
  EXPECT_TRUE(srv.Pedidos().empty());
  Executa(t.m.dbs.main, "DROP TRIGGER T_USU2");
  // After a save: one PUT with the deciphered password.
  const std::vector<std::string> ok = salva("pedro.lima");
  ASSERT_EQ(srv.Pedidos().size(), 1u);
  EXPECT_EQ(srv.Pedidos()[0].metodo, "PUT");
  EXPECT_EQ(srv.Pedidos()[0].caminho, "/api/auth/users/77");
  EXPECT_EQ(srv.Pedidos()[0].corpo, R"({"senha_usr":"segredo1"})");
  EXPECT_EQ(std::count(ok.begin(), ok.end(), falha), 0);
  // A refusal is told; the save stands.
  status = 500;
  EXPECT_EQ(salva("pedro.lima").back(), falha);
  EXPECT_EQ(srv.Pedidos().size(), 2u);
  // An id that is no number: told, no call.
  Executa(t.m.dbs.main, "UPDATE USUARIOS SET ID_KAVRENDO = '7a' WHERE CODIGO = 34");
  EXPECT_EQ(salva("pedro.lima").back(),
            "O código do usuário no serviço de fluxo de documentos não é um número válido: a senha não foi enviada ao "
            "serviço.");
  EXPECT_EQ(srv.Pedidos().size(), 2u);
  EXPECT_EQ(t.Um("SELECT COALESCE(FLG_VERIFICAR_SENHA, '-') FROM USUARIOS WHERE CODIGO = 34"), "-");
  Settings::Process().Set("Kavrendo", "UrlApi", "");
}
