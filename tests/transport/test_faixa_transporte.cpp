// Unit and destination codes past INTEGER in the transport screens are taken as a text
// that is not a number: the boarding search matches nothing, the lookups find nothing
// and the month agenda asks for a unit, where a code cut to 32 bits found unit 1.
#include <gtest/gtest.h>

#include "data/u_faixa_texto.h"
#include "frame/f_main.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/ui/actions.h"
#include "support_sessao/sessao.h"
#include "transport/u_agenda_transporte.h"
#include "transport/u_embarque_viagem.h"
#include "transport/u_viagens.h"

using namespace vel;

namespace {

TEST(FaixaTransporte, ACodePastItsColumnIsTakenAsATextThatIsNoNumber) {
  for (std::string TFiltroEmbarque::*campo : {&TFiltroEmbarque::Unidade, &TFiltroEmbarque::Destino})
    test::ConfereFaixaInteiro([campo](const std::string& v) {
      TFiltroEmbarque f{.De = EncodeDate(2025, 3, 1), .Ate = EncodeDate(2025, 3, 31)};
      f.*campo = v;
      TComandoCadastro q;
      std::string erro;
      PesquisaEmbarque(f, q, erro);
      return q.SQL.find("1 = 0") != std::string::npos ? std::string("nenhum") : std::string();
    });

  TestClock relogio(EncodeDate(2025, 3, 10) + EncodeTime(10, 0, 0));
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m, "1");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { AbreTela({"", "frmPesq_Agenda_Transporte", 0}); });
  ASSERT_EQ(c->TopForm(), "frmPesq_Agenda_Transporte");
  for (const char* edit : {"edUnidade", "edDestino"})
    test::ConfereFaixaInteiro(*c, "frmPesq_Agenda_Transporte", edit, [&c, edit] { c->Post(edit, "exit", Json::object()); });
  test::FechaTela(*c, "frmPesq_Agenda_Transporte");
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Transporte")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmAgenda_Transportes");
  test::ConfereFaixaInteiro(
      *c, "frmAgenda_Transportes", "edCD_UNIDADE", [&] { c->Click("btnCalendario"); }, "1");
}

// A vehicle, driver or municipality code longer than its text column finds nothing, as
// a code that is no number does, where the engine stopped the list with its truncation
// error.
TEST(FaixaTransporte, ATextCodePastItsColumnFindsNothing) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m, "1");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  for (auto [campo, tamanho] :
       {std::pair{&TFiltroViagens::Veiculo, kTamVeiculo}, std::pair{&TFiltroViagens::Motorista, kTamMotorista}})
    test::ConfereTamanhoTexto(
        [&, campo](const std::string& v) {
          TFiltroViagens f{.De = EncodeDate(2025, 3, 1), .Ate = EncodeDate(2025, 3, 31)};
          f.*campo = v;
          TComandoCadastro q;
          std::string erro;
          PesquisaViagens(f, q, erro);
          return test::Executa(*c, q.SQL, q.Params);
        },
        tamanho);
  test::ConfereTamanhoTexto(
      [&](const std::string& v) {
        const TFiltroTransporte f{.Unidade = "1", .Municipio = v};
        const TComandoCadastro d = PesquisaDiaTransporte(f, EncodeDate(2025, 3, 10));
        const TComandoCadastro m = ContagemAgendaTransporte(f, EncodeDate(2025, 3, 10));
        return test::Executa(*c, d.SQL, d.Params) + " " + test::Executa(*c, m.SQL, m.Params) + " " +
               FiltroDestinosMunicipio(v).Condicao;
      },
      kTamMunicipio, "0 linhas 0 linhas (1 = 0)", '3');
}

}  // namespace
