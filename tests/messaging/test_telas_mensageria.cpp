// The notification settings and the messaging screen through the test client: the
// settings' round trip with the credentials enciphered (a clear one re-stored
// enciphered, none sent to the browser), the right to save, and a batch send to the
// listed patients with its counts, the history and its status refresh.
#include <gtest/gtest.h>

#include "frame/sessao_faixa.h"
#include "frame/u_dm.h"
#include "messaging/f_monitor_notificacoes.h"
#include "messaging/f_notificacao.h"
#include "messaging/u_credenciais.h"
#include "peer_gateway.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "support/leitura.h"
#include "support_sessao/sessao.h"

using namespace vel;
using test::PeerGateway;

namespace {

// SetUp stores it as the Chave setting before each test, which also restores it after the settings
// test has blanked it.
constexpr char kChave[] = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

// Built on the first call and kept until the process ends, so the tests in this file share one
// database. Rows left by one test are still there in the next, which is why the tests delete the
// preferences they depend on before they begin.
test::Modulo& M() {
  static test::Modulo m;
  return m;
}

// Prepares the process settings and the clock for each test. Only the clock is put back
// afterwards; settings and table rows outlive the test that wrote them.
class TelasMensageria : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings& s = Settings::Process();
    s.Set("Credenciais", "Chave", kChave);
    s.Set("Notificacao", "ArquivoCA", PeerGateway::CAFile());
    s.Set("Notificacao", "TempoLimiteMs", "3000");
    // Holds the time at 10:00 on 17/12/2026, so whatever reads this clock sees the same moment on
    // each run.
    SetTestClock(EncodeDate(2026, 12, 17) + EncodeTime(10, 0, 0));
    l = std::make_unique<test::Leitura>(M().dbs.main);
  }
  void TearDown() override { ClearTestClock(); }
  // Reads the stored value straight from the table, bypassing the screens, so a credential comes
  // back in its stored form. A missing row gives "<nenhuma>", which keeps it apart from a row with
  // an empty value.
  std::string Pref(const char* secao, const char* opcao) {
    auto ds = l->Abre("SELECT VALOR FROM USUARIO_PREFERENCIA WHERE CD_USUARIO = 0 AND TELA = :T AND OPCAO = :O",
                      {{"T", Variant(std::string(secao))}, {"O", Variant(std::string(opcao))}});
    return ds->IsEmpty() ? "<nenhuma>" : ds->FieldByName("VALOR").AsString();
  }
  // The test's own road to the database, beside the sessions of the clients. Pref needs it, so
  // SetUp must have run.
  std::unique_ptr<test::Leitura> l;
};

// Closes the message box on screen, if any.
void Ok(TestClient& c) {
  while (c.HasMessage()) c.Answer(mrOk);
}

}  // namespace

// Follows the settings through five stages on the same rows: nothing stored, a code stored in
// clear, a save with blank edits, a user without the right, and no key. Each stage starts from
// what the one before it stored.
TEST_F(TelasMensageria, SettingsRoundTripEnciphersCredentialsAndNeedsTheRight) {
  l->Executar("DELETE FROM USUARIO_PREFERENCIA WHERE CD_USUARIO = 0 AND TELA IN ('SMS', 'WHATSAPP')");
  auto c = M().Abre(1);
  c->Run([] { frmNotificacao().ShowModal(); });
  // With no preference stored, both lists show their default platform and the account is empty.
  EXPECT_EQ(c->Text("cmbPlataforma"), "Zenvia/Iagente");
  EXPECT_EQ(c->Text("cmbPlataformaWhats"), "Zenvia");
  EXPECT_EQ(c->Text("edConta"), "");
  c->CloseForm("frmNotificacao");

  // An installation that stored the code in clear: it is read, never shown, and
  // enciphered by the next save.
  l->Executar(
      "INSERT INTO USUARIO_PREFERENCIA (CD_USUARIO, TELA, OPCAO, VALOR) VALUES (0, 'SMS', 'CONTA', 'clinica');"
      "INSERT INTO USUARIO_PREFERENCIA (CD_USUARIO, TELA, OPCAO, VALOR) VALUES (0, 'SMS', 'CODIGO', 'senha-antiga')");
  c->Run([] { frmNotificacao().ShowModal(); });
  EXPECT_EQ(c->Text("edConta"), "clinica");
  EXPECT_EQ(c->Text("edCodigo"), "");
  // An empty Text is not enough: the whole dump of the edit's properties is searched, so the code
  // can't be travelling in some other property either.
  EXPECT_EQ(c->Get("edCodigo").props.dump().find("senha-antiga"), std::string::npos);
  c->Choose("cmbPlataforma", "Comtele");
  c->Type("edChave", "chave-nova");
  c->Type("edPalavra", "clinica-sul");
  c->Type("edToken", "tok-1");
  c->Click("btnSalvar");
  EXPECT_FALSE(c->IsShown("frmNotificacao"));
  EXPECT_EQ(Pref("SMS", "PLATAFORMA_ENVIOSMS"), "1");
  l->Executar("DELETE FROM PERMISSAO WHERE CODIGO = 2");
  EXPECT_EQ(Pref("SMS", "CONTA"), "clinica");
  for (auto [secao, opcao, claro] :
       {std::tuple{"SMS", "CODIGO", "senha-antiga"}, std::tuple{"SMS", "CHAVESMS", "chave-nova"},
        std::tuple{"WHATSAPP", "TOKEN", "tok-1"}}) {
    // edCodigo was left blank, so CODIGO is the old clear value enciphered by the save; the other
    // two were typed. The stored text must be recognised as enciphered and must not contain the
    // clear one.
    const std::string v = Pref(secao, opcao);
    EXPECT_TRUE(CredencialCifrada(v)) << opcao << " " << v;
    EXPECT_EQ(v.find(claro), std::string::npos);
  }
  EXPECT_EQ(LeCredencial(Pref("SMS", "CODIGO"), "SMS", "Codigo"), "senha-antiga");

  // Reopened: the blank edits keep what is stored.
  c->Run([] { frmNotificacao().ShowModal(); });
  EXPECT_EQ(c->Text("cmbPlataforma"), "Comtele");
  EXPECT_EQ(c->Text("edToken"), "");
  c->Click("btnSalvar");
  EXPECT_EQ(LeCredencial(Pref("WHATSAPP", "TOKEN"), "WHATSAPP", "Token"), "tok-1");
  EXPECT_EQ(LeCredencial(Pref("SMS", "CHAVESMS"), "SMS", "ChaveSMS"), "chave-nova");

  // A user without the right to alter the messaging screen saves nothing.
  for (const std::string& sql : test::ConcessoesDemo()) l->Executar(sql);
  auto c2 = M().Abre(2);
  c2->Run([] { frmNotificacao().ShowModal(); });
  // Comtele is stored as "1", so choosing the other platform would change the row if the save went
  // through. That it is still "1" afterwards shows that nothing was written.
  c2->Choose("cmbPlataforma", "Zenvia/Iagente");
  c2->Click("btnSalvar");
  EXPECT_EQ(c2->Messages().back(), "Você não tem permissão para alterar as configurações de notificação.");
  Ok(*c2);
  EXPECT_EQ(Pref("SMS", "PLATAFORMA_ENVIOSMS"), "1");

  // Without the server's key nothing secret can be stored.
  Settings::Process().Set("Credenciais", "Chave", "");
  c->Run([] { frmNotificacao().ShowModal(); });
  // A credential has to be typed here, as it is the enciphering that needs the key. The form stays
  // open after the refusal, whereas a successful save closes it.
  c->Type("edCodigo", "outra");
  c->Click("btnSalvar");
  EXPECT_EQ(c->Messages().back(), "A chave das credenciais não está configurada no servidor ([Credenciais] Chave).");
  EXPECT_TRUE(c->IsShown("frmNotificacao"));
}

TEST_F(TelasMensageria, BatchSendToTheListedPatientsThenTheHistoryAndItsRefresh) {
  // Counts the sends only, because status queries return before reaching it. The handler holds it
  // by reference, so it is declared before the peer and outlives it.
  int n = 0;
  PeerGateway peer([&n](const PeerGateway::Pedido& p) {
    if (p.caminho.find("metodo=consulta") != std::string::npos) return PeerGateway::Resposta{200, "ENTREGUE"};
    PeerGateway::Resposta r{200, "OK"};
    if (++n == 1) r.derruba = true;  // the first patient's send is lost on the way
    return r;
  });
  // The address exists only once the peer has been built, so this can't move up into SetUp.
  Settings::Process().Set("Notificacao", "SmsHttp", peer.Base());
  l->Executar(
      "DELETE FROM USUARIO_PREFERENCIA WHERE CD_USUARIO = 0 AND TELA IN ('SMS', 'WHATSAPP');"
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, CELULAR, SEGMENTO) VALUES"
      " (123456, 'MARIA DAS DORES', 'F', '1980-05-04', '(31)98888-7777', '77');"
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, CELULAR, SEGMENTO) VALUES"
      " (123457, 'JOSE RIBAMAR', 'M', '1970-01-02', '31977776666', '77');"
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, CELULAR, SEGMENTO) VALUES"
      " (123458, 'SEM CELULAR', 'M', '1970-01-02', NULL, '77');");
  auto c = M().Abre(1);
  // Runs inside the client's session, where dm() is that session's data module. The preferences
  // are loaded, changed and then written by GravaPreferencias. The code is enciphered with the
  // same section and option names that LeCredencial is given in the settings test.
  c->Run([] {
    Tdm& d = dm();
    d.CarregaPreferencias(0, "SMS");
    d.SetPreferencia("Plataforma_EnvioSMS", "0", "SMS", 0);
    d.SetPreferencia("Conta", "c", "SMS", 0);
    d.SetPreferencia("Codigo", CifraCredencial("s", "SMS", "Codigo"), "SMS", 0);
    d.GravaPreferencias();
  });
  c->Run([] { frmPaciente_Notificacao().ShowModal(); });
  EXPECT_EQ(c->TopForm(), "frmPaciente_Notificacao");
  EXPECT_TRUE(c->Checked("chSMS"));
  EXPECT_EQ(c->Text("chTODOS").empty(), false);
  c->Check("chSEGMENTO", true);
  EXPECT_TRUE(c->Enabled("edSegmentoDe"));
  // The same segment at both ends picks out just the three patients inserted above.
  c->Type("edSegmentoDe", "77");
  c->Type("edSegmentoAte", "77");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 2);  // SMS ticked: only patients with a mobile number

  c->Type("mmMensagem", "Ola [PACIENTE], matricula [MATRICULA]");
  c->Post("btnEnviar", "item", {{"i", 1}});
  // The first request is dropped and counts as a failure, the second gets OK and counts as sent. A
  // lost send does not stop the batch.
  EXPECT_EQ(c->Messages().back(), "Envio concluído: 1 enviada(s), 0 recusada(s) e 1 com falha.");
  Ok(*c);
  auto p = peer.Pedidos();
  // Stops the test here if a request is missing, since p[1] is read next. Exactly two also shows
  // that the lost send was not repeated.
  ASSERT_EQ(p.size(), 2u);
  // The whole registration number, the tags replaced, blanks as "+".
  EXPECT_NE(p[1].caminho.find("&mensagem=Ola+"), std::string::npos) << p[1].caminho;
  // Accepts either number in each request, so the check does not depend on which patient was sent
  // to first.
  int comMatricula = 0;
  for (auto& q : p)
    comMatricula +=
        q.caminho.find("matricula+123456") != std::string::npos || q.caminho.find("matricula+123457") != std::string::npos;
  EXPECT_EQ(comMatricula, 2);

  c->ChooseTab("pgcPrincipal", 1);
  c->Type("edHoraDe", "25:99");
  c->Click("btnPesquisaHistorico");
  EXPECT_EQ(c->Messages().back(), "Hora inválida: 25:99");
  Ok(*c);
  c->Type("edHoraDe", "");
  c->Choose("cbTipo", "Somente SMS");
  c->Click("btnPesquisaHistorico");
  ASSERT_GE(c->RowCount("dbgHistorico"), 2);
  // The position of the failed row is not assumed, so it is searched for. It stays -1 if there is
  // none, and the assertion then stops the test before a row is selected.
  int falhou = -1;
  for (int i = 0; i < c->RowCount("dbgHistorico"); ++i)
    if (c->Cell("dbgHistorico", i, "DE_RETORNO") == "ENVIO FALHOU") falhou = i;
  ASSERT_GE(falhou, 0);
  c->SelectRow("dbgHistorico", falhou);
  // The peer keeps all its requests, the two sends included, so the refresh is measured as a
  // difference.
  const size_t antes = peer.Pedidos().size();
  c->Click("btnAtualizaSelecionado");
  EXPECT_EQ(peer.Pedidos().size(), antes + 1);  // the selected row only
  EXPECT_EQ(c->Messages().back(), "Consulta concluída: 1 atualizada(s) e 0 com falha.");
  Ok(*c);
  // No new search is made after the refresh, so the grid itself must show the new status. All rows
  // are looked at, in case the row has moved.
  bool entregue = false;
  for (int i = 0; i < c->RowCount("dbgHistorico"); ++i)
    entregue = entregue || c->Cell("dbgHistorico", i, "DE_RETORNO") == "ENTREGUE";
  EXPECT_TRUE(entregue);

  // The start date is required, unlike the start hour, which was left blank in the search above.
  c->Type("edDataDe", "");
  c->Click("btnPesquisaHistorico");
  EXPECT_EQ(c->Messages().back(), "Informe o período para pesquisa!");
}

// A registration bound past INTEGER is refused as a text that is not a number.
TEST_F(TelasMensageria, ARegistrationBoundPastItsColumnIsRefusedAsATextThatIsNoNumber) {
  auto c = M().Abre(1);
  c->Run([] { frmPaciente_Notificacao().ShowModal(); });
  ASSERT_EQ(c->TopForm(), "frmPaciente_Notificacao");
  c->Check("chNMATRICULA", true);
  // A valid value at the other end, so that a refusal can only come from the edit under test.
  c->Type("edMatriculaAte", "1");
  test::ConfereFaixaInteiro(*c, "frmPaciente_Notificacao", "edMatriculaDe", [&] { c->Click("btnPesquisa"); });
  // Puts a valid number back in the first edit before the check moves to the second; otherwise the
  // search could be refused because of the wrong one.
  c->Type("edMatriculaDe", "1");
  test::ConfereFaixaInteiro(*c, "frmPaciente_Notificacao", "edMatriculaAte", [&] { c->Click("btnPesquisa"); });
  test::FechaTela(*c, "frmPaciente_Notificacao");
}
