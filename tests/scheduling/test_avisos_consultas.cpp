// Notices of the scheduled consultations: the message built from the template, and
// the sends and status queries of the screen through the notification service to
// local gateway peers over HTTPS (the keys kept in the appointment, the counts).
#include <gtest/gtest.h>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "messaging/u_credenciais.h"
#include "peer_gateway.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/ui/actions.h"
#include "scheduling/u_consultas_agendadas.h"
#include "support_sessao/sessao.h"

using namespace vel;
using test::PeerGateway;

TEST(AvisosConsultas, MessageReplacesEveryUpperCaseTag) {
  const TDadosAviso d{" MARIA ", "ESF VILA NOVA", "17/12/2026", "08:30:00", "DR. JOSÉ", "CLÍNICO GERAL"};
  const struct {
    const char* modelo;
    const char* esperado;
  } casos[] = {
      {"[PACIENTE], consulta marcada para [DATA_AGENDADA] as [HORA_AGENDADA] em [UNIDADE] com [MEDICO_AGENDADO] - "
       "[ESPECIALIDADE]",
       "MARIA, consulta marcada para 17/12/2026 as 08:30 em ESF VILA NOVA com DR. JOSÉ - CLÍNICO GERAL"},
      {"Sem tags.", "Sem tags."},
      {"[paciente] [PACIENTE] [PACIENTE]", "[paciente] MARIA MARIA"},
      {"às [HORA_AGENDADA]h\r\nAté logo", "às 08:30h\r\nAté logo"},
  };
  for (const auto& c : casos) EXPECT_EQ(MontaMensagem(c.modelo, d), c.esperado) << c.modelo;
}

namespace {

void DigitaAvisosConsultas(TestClient& c, const char* edit, const std::string& texto) {
  c.Type(edit, texto);
  c.Post(edit, "exit", Json::object());
}

}  // namespace

TEST(AvisosConsultas, SendsKeepTheKeysAndStatusAsksTheFirstChannel) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  // The SMS gateway refuses one number; WhatsApp accepts every one.
  test::GatewaysAviso gateways("38911112222");
  PeerGateway &sms = gateways.sms, &whats = gateways.whats;
  test::Modulo m;
  test::Executa(m.dbs.main, "UPDATE CADSOCIAL SET CELULAR = '(38)99812-4410' WHERE NMATRICULA IN (114, 5, 4)");
  test::Executa(m.dbs.main, "UPDATE CADSOCIAL SET CELULAR = '(38)91111-2222' WHERE NMATRICULA = 9");
  auto c = test::SessaoNaUnidade(m);
  test::PreferenciasAviso(*c);
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  DigitaAvisosConsultas(*c, "meCD_UNIDADE", "2");
  DigitaAvisosConsultas(*c, "meCD_MEDICO", "0000001");
  DigitaAvisosConsultas(*c, "meCD_ESPEC", "001");
  DigitaAvisosConsultas(*c, "meCD_TIPO_VAGA", "1");
  c->Click("btnAgenda");
  c->Post("cdpAgenda", "day", {{"v", "2026-12-17"}});
  ASSERT_EQ(c->TopForm(), "frmConsultas_Agendadas");

  // Both channels for everybody, on the parameters tab.
  c->Click("btnParametros");
  c->Check("chWhatsapp", true);
  c->Type("mmMensagem", "[PACIENTE]: consulta [DATA_AGENDADA] [HORA_AGENDADA]");
  c->Click("btnSalvar_SMS");

  // One row: a key per channel in the appointment.
  c->SelectRow("dbgLista", 0);
  c->Post("btnNotificacao", "item", {{"i", 0}});
  test::FechaMensagens(*c);
  ASSERT_EQ(sms.Pedidos().size(), 1u);
  EXPECT_NE(sms.Pedidos()[0].corpo.find(": consulta 17/12/2026 07:00\""), std::string::npos) << sms.Pedidos()[0].corpo;
  const std::string chaveSMS = test::Um(m.dbs, "SELECT CD_NOTIFICACAO_SMS FROM AGENDA WHERE CD_AGENDA = 36");
  const std::string chaveWhats = test::Um(m.dbs, "SELECT CD_NOTIFICACAO_WHATS FROM AGENDA WHERE CD_AGENDA = 36");
  ASSERT_NE(chaveSMS, "<nada>");
  ASSERT_NE(chaveWhats, "<nada>");
  EXPECT_EQ(test::Um(m.dbs, "SELECT FLG_ORIGEM FROM NOTIFICACAO WHERE CD_NOTIFICACAO = " + chaveSMS), "AC");

  // Everybody: the refused SMS is counted, not announced as a success.
  c->Post("btnNotificacao", "item", {{"i", 1}});
  ASSERT_TRUE(c->HasMessage());
  EXPECT_EQ(c->MessageText(), "Envio concluído com falhas.\n\nNotificações enviadas: 7\nNão enviadas: 1");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT COUNT(*) FROM AGENDA WHERE CD_AGENDA IN (36, 37, 39, 40) AND "
                     "CD_NOTIFICACAO_SMS IS NOT NULL AND CD_NOTIFICACAO_WHATS IS NOT NULL"),
            "4");

  // The status of a row with both keys asks the SMS gateway only.
  const size_t antesWhats = whats.Pedidos().size();
  c->SelectRow("dbgLista", 0);
  c->Post("btnNotificacao", "item", {{"i", 2}});
  test::FechaMensagens(*c);
  EXPECT_EQ(sms.Pedidos().back().caminho.rfind("/api/v2/detailedreporting", 0), 0u);
  EXPECT_EQ(whats.Pedidos().size(), antesWhats);

  // The shared channels were changed by a user allowed to: stored for everybody.
  c->CloseForm("frmConsultas_Agendadas");
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT VALOR FROM USUARIO_PREFERENCIA WHERE CD_USUARIO = 0 AND TELA = 'AGENDA_CONSULTA' AND "
                     "OPCAO = 'ENVIAR_WHATS'"),
            "TRUE");
}
