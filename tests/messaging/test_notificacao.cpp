// The notification service against local gateway peers over HTTPS: what each
// gateway receives (query order, JSON member order, headers, the number and the
// message as sent), how its answers become status words, transport failures that
// leave a batch going on, the app plug-in, and the address checks.
#include <gtest/gtest.h>

#include <mutex>

#include <tuple>

#include "frame/u_dm.h"
#include "messaging/u_aplicativo_cidadao.h"
#include "messaging/u_credenciais.h"
#include "messaging/u_dm_notificacao.h"
#include "peer_gateway.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/core/settings.h"
#include "support/leitura.h"
#include "support_sessao/sessao.h"

using namespace vel;
using test::PeerGateway;

namespace {

constexpr char kChave[] = "8f1c2a0e5b7d4c3f9a1e6b2d0c4f8a7e3b5d9c1f2e6a0b4d8c7f3e1a5b9d2c60";

test::Modulo& M() {
  static test::Modulo m;
  return m;
}

using Prefs = std::vector<std::tuple<const char*, const char*, std::string>>;

class Notificacao : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings& s = Settings::Process();
    s.Set("Credenciais", "Chave", kChave);
    s.Set("Notificacao", "ArquivoCA", PeerGateway::CAFile());
    s.Set("Notificacao", "TempoLimiteMs", "3000");
    for (const char* k : {"SmsHttp", "SmsJson", "WhatsApp"}) s.Set("Notificacao", k, "");
    SetTestClock(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
    c = M().Abre(1);
    l = std::make_unique<test::Leitura>(M().dbs.main);
  }
  void TearDown() override {
    DefineFabricaAplicativo({});
    ClearTestClock();
  }

  // Installation settings (user code 0), credentials enciphered as the form stores them.
  void Configura(const Prefs& prefs) {
    c->Run([&] {
      Tdm& d = dm();
      for (const auto& [secao, chave, valor] : prefs) {
        d.CarregaPreferencias(0, secao);
        const std::string k = chave;
        const bool segredo = k == "Codigo" || k == "ChaveSMS" || k == "Token";
        d.SetPreferencia(chave, segredo ? CifraCredencial(valor, secao, chave) : valor, secao, 0);
        d.GravaPreferencias();
      }
    });
  }
  std::string Envia(const std::string& canal, const std::string& numero, const std::string& msg, int tag = 2) {
    std::string chave;
    c->Run([&] {
      TdmNotifica& n = dmNotifica();
      n.Tag = tag;
      if (canal == "S") chave = n.EnviaSMS("MP", numero, msg);
      else if (canal == "W") chave = n.EnviaWhatsApp("MP", numero, msg);
      else chave = n.EnviaAplicativo("MP", numero, "", msg);
      resultado = n.UltimoResultado;
      n.Tag = 0;
    });
    return chave;
  }
  std::string Coluna(const std::string& chave, const char* campo) {
    auto ds = l->Abre("SELECT * FROM NOTIFICACAO WHERE CD_NOTIFICACAO = " + std::to_string(std::stoll(chave)));
    return ds->IsEmpty() ? "<sem linha>" : ds->FieldByName(campo).AsString();
  }

  std::unique_ptr<TestClient> c;
  std::unique_ptr<test::Leitura> l;
  TResultadoNotificacao resultado = TResultadoNotificacao::Nenhum;
};

std::string Query(const PeerGateway::Pedido& p) { return p.caminho.substr(p.caminho.find('?') + 1); }

}  // namespace

TEST(NotificacaoEndereco, NumbersAndDocumentsAsATable) {
  struct Caso {
    char canal;
    const char* entrada;
    const char* situacao;  // "" valid
  };
  const Caso casos[] = {
      {'S', "11987654321", ""},                         // 11 digits, third 9
      {'S', "1134567890", "NRO INVALIDO: 1134567890"},  // 10 digits, third 3
      {'S', "119876543", "NRO INVALIDO: 119876543"},    // 9 digits
      {'S', "", "NRO NAO INFORMADO"},
      {'W', "(11) 98765-4321", ""},
      {'W', "55987654321", ""},        // 11 digits beginning 55: tested as they are
      {'W', "+55 11 98765-4321", ""},  // the country code is dropped before the test
      {'W', "5511987654321", ""},
      {'W', "551134567890", "NRO INVALIDO: 551134567890"},
      {'W', "  ", "NRO NAO INFORMADO"},
      {'P', "12345678901", ""},
      {'P', "123456789", "DOCUMENTO INVALIDO: 123456789"},
      {'P', "", "DOCUMENTO NAO INFORMADO"},
  };
  for (const Caso& k : casos) {
    const std::string r = k.canal == 'S'   ? TdmNotifica::ValidaNumeroSMS(k.entrada)
                          : k.canal == 'W' ? TdmNotifica::ValidaNumeroWhatsApp(k.entrada)
                                           : TdmNotifica::ValidaDocumento(k.entrada);
    EXPECT_EQ(r, k.situacao) << k.canal << " " << k.entrada;
  }
  EXPECT_EQ(TdmNotifica::NumeroWhatsApp("(11) 98765-4321"), "5511987654321");
  EXPECT_EQ(TdmNotifica::NumeroWhatsApp("55987654321"), "55987654321");
  EXPECT_EQ(TdmNotifica::NumeroWhatsApp("5511987654321"), "5511987654321");
}

TEST_F(Notificacao, HttpGetGatewayGetsTheQueryInOrderAndItsAnswerIsTheStatus) {
  PeerGateway peer([](const PeerGateway::Pedido& p) {
    if (p.caminho.find("celular=11911112222") != std::string::npos) return PeerGateway::Resposta{200, "ERRO 013 - SALDO"};
    return PeerGateway::Resposta{200, "OK"};
  });
  Settings::Process().Set("Notificacao", "SmsHttp", peer.Base());
  Configura({{"SMS", "Plataforma_EnvioSMS", "0"}, {"SMS", "Conta", " clinica "}, {"SMS", "Codigo", "s&nha 1"}});

  const std::string k = Envia("S", "(11) 98765-4321", "Ola Maria,\r\nconsulta amanha + cedo", 0);
  ASSERT_FALSE(k.empty());
  auto p = peer.Pedidos();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].metodo, "GET");
  EXPECT_EQ(p[0].caminho.substr(0, p[0].caminho.find('?')), "/webservices/http.php");
  EXPECT_EQ(Query(p[0]), "metodo=envio&usuario=clinica&senha=s%26nha+1&celular=11987654321&codigosms=" + k +
                             "&mensagem=Ola+Maria%2Cconsulta+amanha+%2B+cedo");
  EXPECT_EQ(Coluna(k, "DE_RETORNO"), "OK");
  EXPECT_EQ(Coluna(k, "DE_PARAMETRO"), "11987654321");
  EXPECT_EQ(Coluna(k, "DE_NOTIFICACAO"), "Ola Maria,consulta amanha + cedo");
  EXPECT_EQ(Coluna(k, "FLG_TIPO_ENVIO"), "S");
  EXPECT_EQ(Coluna(k, "FLG_ORIGEM"), "MP");
  EXPECT_FALSE(Coluna(k, "DT_RETORNO").empty());
  EXPECT_EQ(c->Messages().back(), "Envio de SMS realizado com sucesso!");

  // A refusal is the status word and says so; the key is still given.
  const std::string k2 = Envia("S", "11911112222", "x", 0);
  EXPECT_EQ(Coluna(k2, "DE_RETORNO"), "ERRO 013 - SALDO");
  EXPECT_TRUE(Coluna(k2, "DT_RETORNO").empty());
  EXPECT_EQ(resultado, TResultadoNotificacao::Recusado);
  EXPECT_EQ(c->Messages().back(), "Envio de SMS não realizado: ERRO 013 - SALDO");
  for (const std::string& m : c->Messages()) EXPECT_EQ(m.find("nha"), std::string::npos) << m;
}

TEST_F(Notificacao, TransportFailuresRecordTheRowAndTheBatchGoesOn) {
  int n = 0;
  PeerGateway peer([&n](const PeerGateway::Pedido&) {
    ++n;
    PeerGateway::Resposta r{200, "OK"};
    if (n == 1) r.derruba = true;
    if (n == 2) r.silencia = true;
    if (n == 3) r = {500, "<html>erro interno</html>"};
    return r;
  });
  PeerGateway estranho([](const PeerGateway::Pedido&) { return PeerGateway::Resposta{200, "OK"}; }, true);
  Settings::Process().Set("Notificacao", "TempoLimiteMs", "300");
  Settings::Process().Set("Notificacao", "SmsHttp", peer.Base());
  Configura({{"SMS", "Plataforma_EnvioSMS", "0"}, {"SMS", "Conta", "c"}, {"SMS", "Codigo", "segredo-x"}});

  const std::string queda = Envia("S", "11987654321", "a");
  EXPECT_EQ(Coluna(queda, "DE_RETORNO"), "ENVIO FALHOU");
  EXPECT_EQ(resultado, TResultadoNotificacao::Falhou);
  const std::string espera = Envia("S", "11987654321", "b");
  EXPECT_EQ(Coluna(espera, "DE_RETORNO"), "ENVIO FALHOU");
  const std::string erro = Envia("S", "11987654321", "c");
  EXPECT_EQ(Coluna(erro, "DE_RETORNO"), "ENVIO FALHOU - HTTP 500");
  const std::string ok = Envia("S", "11987654321", "d");
  EXPECT_EQ(Coluna(ok, "DE_RETORNO"), "OK");
  EXPECT_EQ(resultado, TResultadoNotificacao::Enviado);

  // A gateway whose certificate no trusted authority signed is never spoken to.
  Settings::Process().Set("Notificacao", "SmsHttp", estranho.Base());
  const std::string falsa = Envia("S", "11987654321", "e", 0);
  EXPECT_EQ(Coluna(falsa, "DE_RETORNO"), "ENVIO FALHOU");
  EXPECT_TRUE(estranho.Pedidos().empty());
  EXPECT_EQ(c->Messages().back(), "Impossível realizar envio de SMS!");
  for (const std::string& m : c->Messages()) EXPECT_EQ(m.find("segredo"), std::string::npos) << m;
}

TEST_F(Notificacao, JsonSmsGatewayBodyInOrderWithItsKeyAndTheSuccessMember) {
  PeerGateway peer([](const PeerGateway::Pedido& p) {
    if (p.caminho.rfind("/api/v2/detailedreporting", 0) == 0)
      return PeerGateway::Resposta{200, R"({"Success":false,"Object":[{"SystemMessage":" numero bloqueado "}]})"};
    if (p.corpo.find("\"Receivers\":\"11922223333\"") != std::string::npos)
      return PeerGateway::Resposta{200, R"({"Success":false,"Message":"recusado"})"};
    if (p.corpo.find("\"Receivers\":\"11933334444\"") != std::string::npos) return PeerGateway::Resposta{200, "{nao e json"};
    return PeerGateway::Resposta{200, R"({"Success":true,"Object":{"requestUniqueId":"rq-77"}})"};
  });
  Settings::Process().Set("Notificacao", "SmsJson", peer.Base() + "/api/v2/");
  Configura({{"SMS", "Plataforma_EnvioSMS", "1"}, {"SMS", "ChaveSMS", "chave-json"}});
  SetTestClock(EncodeDate(2026, 5, 2) + EncodeTime(10, 30, 0));

  const std::string k = Envia("S", "11987654321", "Consulta às 9h em São José");
  auto p = peer.Pedidos();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].metodo, "POST");
  EXPECT_EQ(p[0].caminho, "/api/v2/send");
  EXPECT_EQ(p[0].Cabecalho("auth-key"), "chave-json");
  EXPECT_EQ(p[0].Cabecalho("Content-Type"), "application/json");
  EXPECT_EQ(p[0].corpo, R"({"Sender":")" + k + R"(","Receivers":"11987654321","Content":"Consulta as 9h em Sao Jose"})");
  EXPECT_EQ(Coluna(k, "DE_RETORNO"), "OK");
  EXPECT_EQ(Coluna(k, "ID_RETORNO"), "rq-77");

  const std::string recusado = Envia("S", "11922223333", "x");
  EXPECT_EQ(Coluna(recusado, "DE_RETORNO"), "ENVIO FALHOU");
  EXPECT_EQ(resultado, TResultadoNotificacao::Recusado);
  const std::string malformado = Envia("S", "11933334444", "x");
  EXPECT_EQ(Coluna(malformado, "DE_RETORNO"), "ENVIO FALHOU");
  EXPECT_EQ(resultado, TResultadoNotificacao::Falhou);

  // The status query asks for the day of the send at local midnight.
  c->Run([&] { dmNotifica().ConsultaSMS(k); });
  p = peer.Pedidos();
  const std::string q = p.back().caminho;
  EXPECT_EQ(q.substr(0, q.find('?')), "/api/v2/detailedreporting");
  EXPECT_NE(q.find("StartDate=2026-05-02T00:00:00.000"), std::string::npos) << q;
  EXPECT_NE(q.find("&RequestUniqueId=rq-77"), std::string::npos) << q;
  EXPECT_EQ(p.back().Cabecalho("auth-key"), "chave-json");
  EXPECT_EQ(Coluna(k, "DE_RETORNO"), "ENVIO FALHOU");
  EXPECT_EQ(c->Messages().back(), "NUMERO BLOQUEADO");
}

TEST_F(Notificacao, WhatsAppGatewayGetsTheCountryCodeAndItsErrorMessageIsKept) {
  PeerGateway peer([](const PeerGateway::Pedido& p) {
    if (p.caminho.rfind("/v2/reports/flow/entries", 0) == 0) return PeerGateway::Resposta{200, "[]"};
    if (p.corpo.find("5511900001111") != std::string::npos)
      return PeerGateway::Resposta{400, R"({"code":"X","message":"Destino sem WhatsApp"})"};
    return PeerGateway::Resposta{200, R"({"id":"wa-1"})"};
  });
  Settings::Process().Set("Notificacao", "WhatsApp", peer.Base() + "/v2/");
  Configura({{"WHATSAPP", "Plataforma_EnvioWhats", "0"},
             {"WHATSAPP", "PalavraChave", "clinica-sul"},
             {"WHATSAPP", "Token", "tok-9"}});
  SetTestClock(EncodeDate(2026, 12, 17) + EncodeTime(8, 0, 0));

  const std::string k = Envia("W", "(11) 98765-4321", "Olá! Sua consulta é amanhã.", 0);
  auto p = peer.Pedidos();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].caminho, "/v2/channels/whatsapp/messages");
  EXPECT_EQ(p[0].Cabecalho("X-API-Token"), "tok-9");
  EXPECT_EQ(
      p[0].corpo,
      R"({"from":"clinica-sul","to":"5511987654321","contents":[{"type":"text","text":"Ola Sua consulta e amanha"}]})");
  EXPECT_EQ(Coluna(k, "DE_RETORNO"), "OK");
  EXPECT_EQ(Coluna(k, "ID_RETORNO"), "wa-1");
  EXPECT_EQ(Coluna(k, "DE_PARAMETRO"), "(11) 98765-4321");
  EXPECT_EQ(c->Messages().back(), "Envio de WhatsApp realizado com sucesso!");

  const std::string r = Envia("W", "11900001111", "x");
  EXPECT_EQ(Coluna(r, "DE_RETORNO"), "ENVIO FALHOU - ERRO (Destino sem WhatsApp)");

  c->Run([&] { dmNotifica().ConsultaWhatsApp(k); });
  const std::string q = peer.Pedidos().back().caminho;
  EXPECT_EQ(q, "/v2/reports/flow/entries?startDate=17/12/2026&endDate=17/12/2026&flowId=" + k);
}

// The status query reads what the report carries: a delivered entry is "OK", one the
// gateway reports as failed is recorded as failed, and an answer that is no list of
// entries leaves the row as it was and says the query failed.
TEST_F(Notificacao, WhatsAppStatusQueryReadsTheStatusTheReportCarries) {
  std::mutex mu;
  std::string relatorio;
  PeerGateway peer([&](const PeerGateway::Pedido& p) {
    if (p.caminho.rfind("/v2/reports/flow/entries", 0) != 0) return PeerGateway::Resposta{200, R"({"id":"wa-2"})"};
    std::lock_guard<std::mutex> g(mu);
    return PeerGateway::Resposta{200, relatorio};
  });
  Settings::Process().Set("Notificacao", "WhatsApp", peer.Base() + "/v2/");
  Configura({{"WHATSAPP", "Plataforma_EnvioWhats", "0"}, {"WHATSAPP", "Token", "tok-9"}});
  SetTestClock(EncodeDate(2026, 12, 17) + EncodeTime(8, 0, 0));
  struct Caso {
    const char* nome;
    const char* resposta;
    const char* retorno;  // DE_RETORNO after the query
    TResultadoNotificacao resultado;
  } casos[] = {
      {"delivered", R"([{"id":"e1","status":{"type":"DELIVERED"}}])", "OK", TResultadoNotificacao::Enviado},
      {"read, under entries", R"({"entries":[{"status":"READ"}]})", "OK", TResultadoNotificacao::Enviado},
      {"failed", R"([{"id":"e1","status":{"type":"FAILED","description":"Número sem WhatsApp"}}])", "ENVIO FALHOU",
       TResultadoNotificacao::Enviado},
      {"rejected, as a text", R"([{"status":"REJECTED"}])", "ENVIO FALHOU", TResultadoNotificacao::Enviado},
      {"garbled", "<html>manutenção</html>", "OK", TResultadoNotificacao::Falhou},
      {"not a list", R"({"status":"FAILED"})", "OK", TResultadoNotificacao::Falhou},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const std::string k = Envia("W", "11987654321", "Lembrete da consulta", 0);
    ASSERT_EQ(Coluna(k, "DE_RETORNO"), "OK");
    {
      std::lock_guard<std::mutex> g(mu);
      relatorio = caso.resposta;
    }
    const size_t mensagens = c->Messages().size();
    c->Run([&] {
      TdmNotifica& n = dmNotifica();
      n.ConsultaWhatsApp(k);
      resultado = n.UltimoResultado;
    });
    EXPECT_EQ(Coluna(k, "DE_RETORNO"), caso.retorno);
    EXPECT_EQ(resultado, caso.resultado);
    if (caso.resultado == TResultadoNotificacao::Falhou) {
      ASSERT_GT(c->Messages().size(), mensagens);
      EXPECT_EQ(c->Messages().back(), "Impossível realizar consulta do envio do WHATSAPP!");
    }
  }
}

TEST_F(Notificacao, RejectedAddressesAreRecordedWithoutCallingAGateway) {
  PeerGateway peer([](const PeerGateway::Pedido&) { return PeerGateway::Resposta{200, "OK"}; });
  Settings::Process().Set("Notificacao", "SmsHttp", peer.Base());
  Configura({{"SMS", "Plataforma_EnvioSMS", "0"}, {"SMS", "Codigo", "x"}});
  const std::string k = Envia("S", "", "Mensagem", 0);
  EXPECT_EQ(Coluna(k, "DE_RETORNO"), "NRO NAO INFORMADO");
  EXPECT_EQ(c->Messages().back(), "Número de Telefone inválido para envio de SMS!");
  EXPECT_EQ(Coluna(Envia("W", "1134567890", "m"), "DE_RETORNO"), "NRO INVALIDO: 1134567890");
  EXPECT_EQ(Coluna(Envia("P", "123", "m"), "DE_RETORNO"), "DOCUMENTO INVALIDO: 123");
  EXPECT_TRUE(peer.Pedidos().empty());
  EXPECT_EQ(Envia("S", "11987654321", " \r\n ", 0), "");
  EXPECT_EQ(c->Messages().back(), "A mensagem é obrigatória!");
}

TEST_F(Notificacao, AppPluginSendsAndItsQueryKeepsTheStatusWhenItFails) {
  // No library configured: the message, and nothing recorded.
  Settings::Process().Set("Notificacao", "BibliotecaAplicativo", "");
  EXPECT_EQ(Envia("P", "12345678901", "m", 0), "");
  EXPECT_EQ(c->Messages().back(),
            "Não foi possível carregar a DLL Pelvorin.dll!\n\nEntre em contato com o seu representante!");

  Settings::Process().Set("Notificacao", "BibliotecaAplicativo", VEL_APLICATIVO_LOCAL);
  const std::string k = Envia("P", "123.456.789-01", "Vacinação amanhã");
  EXPECT_EQ(Coluna(k, "DE_PARAMETRO"), "12345678901");
  EXPECT_EQ(Coluna(k, "DE_PROTOCOLO"), "900011");
  EXPECT_EQ(Coluna(k, "DE_RETORNO"), "OK");
  c->Run([&] { dmNotifica().ConsultaAplicativo(k); });
  EXPECT_EQ(Coluna(k, "DE_RETORNO"), "AGUARDANDO LEITURA");  // odd protocol: not read

  const std::string recusado = Envia("P", "00000000000", "m");
  EXPECT_EQ(Coluna(recusado, "DE_RETORNO"), "ENVIO FALHOU - CIDADAO NAO CADASTRADO");

  l->Executa("UPDATE NOTIFICACAO SET DE_PROTOCOLO = 7 WHERE CD_NOTIFICACAO = " + k);
  c->Run([&] { dmNotifica().ConsultaAplicativo(k); });
  EXPECT_EQ(Coluna(k, "DE_RETORNO"), "AGUARDANDO LEITURA");
  EXPECT_EQ(c->Messages().back(), "Não foi possível consultar a notificação no aplicativo: SERVICO INDISPONIVEL");
  l->Executa("UPDATE NOTIFICACAO SET DE_PROTOCOLO = 8 WHERE CD_NOTIFICACAO = " + k);
  c->Run([&] { dmNotifica().ConsultaAplicativo(k); });
  EXPECT_EQ(Coluna(k, "DE_RETORNO"), "LIDA");
}

TEST_F(Notificacao, RequirementsShowWhatIsMissingEvenWhenSilenced) {
  Configura({{"SMS", "Plataforma_EnvioSMS", "0"},
             {"SMS", "Codigo", ""},
             {"WHATSAPP", "Plataforma_EnvioWhats", "0"},
             {"WHATSAPP", "PalavraChave", ""},
             {"WHATSAPP", "Token", ""}});
  bool sms = true, whats = true;
  c->Run([&] {
    dmNotifica().Tag = 2;
    sms = dmNotifica().RequisitosSMS();
    whats = dmNotifica().RequisitosWhatsApp();
    dmNotifica().Tag = 0;
  });
  EXPECT_FALSE(sms);
  EXPECT_FALSE(whats);
  const auto& m = c->Messages();
  ASSERT_GE(m.size(), 3u);
  EXPECT_EQ(m[m.size() - 3], "O envio de SMS requer um plano de operadora!");
  EXPECT_EQ(m[m.size() - 2], "O envio para WhatsApp requer uma palavra chave gerada no Zenvia!");
  EXPECT_EQ(m[m.size() - 1], "O envio para WhatsApp requer um token chave gerada no Zenvia!");
  Configura({{"SMS", "Plataforma_EnvioSMS", "7"}});
  c->Run([&] { sms = dmNotifica().RequisitosSMS(); });
  EXPECT_FALSE(sms);
  EXPECT_EQ(c->Messages().back(), "O envio de SMS requer uma plataforma !");
}
