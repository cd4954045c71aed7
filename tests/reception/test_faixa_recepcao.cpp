// Sheet, registration and plan codes past INTEGER in the reception screens are taken as
// a text that is not a number (each screen's own refusal, or no sheet or patient found),
// where the engine stopped the statement with its range error.
#include <gtest/gtest.h>

#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "reception/sheets/u_pesquisa_fichas.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

TEST(FaixaRecepcao, ACodePastItsColumnIsTakenAsATextThatIsNoNumber) {
  for (std::string TFiltroFichas::*campo : {&TFiltroFichas::Ficha, &TFiltroFichas::Paciente, &TFiltroFichas::Convenio})
    test::ConfereFaixaInteiro([campo](const std::string& v) {
      TFiltroFichas f{.Unidade = 2, .Data1 = "01/03/2025", .Data2 = "31/03/2025"};
      f.*campo = v;
      return MontaPesquisaFichas(f).Resultado == TConsultaFichas::ConteudoInvalido ? std::string("recusado") : std::string();
    });

  TestClock relogio(EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0));
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  struct Caso {
    const char* tela;
    const char* edit;
    std::vector<std::pair<const char*, const char*>> antes;  // edits typed first
    const char* botao;                                       // clicked; none: the edit is left
  };
  const Caso casos[] = {
      {"frmFalta_Ficha", "edNFicha", {}, "btnPesquisa"},
      {"frmFalta_Ficha", "edPaciente", {{"edData1", "01/03/2025"}, {"edData2", "12/03/2025"}}, "btnPesquisa"},
      {"frmTriagem", "edNFicha", {}, "btnPesquisa"},
      {"frmTriagem", "edPaciente", {{"edDataIni", "2025-03-01"}, {"edDataFim", "2025-03-12"}}, "btnPesquisa"},
      {"frmTriagem", "edConvenio", {{"edDataIni", "2025-03-01"}, {"edDataFim", "2025-03-12"}}, "btnPesquisa"},
      {"frmFichas_Paciente", "edPaciente", {}, nullptr},
      {"frmRel_Etiqueta_Ficha", "edFichaDe", {}, nullptr},
      {"frmRel_Etiqueta_Ficha", "edFichaDe", {{"edFichaAte", "1"}}, "btnImprimir"},
  };
  for (const Caso& k : casos) {
    c->Run([&] { AbreTela({"", k.tela, 0}); });
    ASSERT_EQ(c->TopForm(), k.tela) << c->MessageText();
    for (auto [e, t] : k.antes) c->Type(e, t);
    test::ConfereFaixaInteiro(*c, k.tela, k.edit, [&] {
      if (k.botao) c->Click(k.botao);
      else c->Post(k.edit, "exit", Json::object());
    });
    test::FechaTela(*c, k.tela);
  }
}

}  // namespace
