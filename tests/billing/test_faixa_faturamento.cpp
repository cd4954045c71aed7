// Production, sheet and registration numbers past INTEGER in the billing lists are
// refused with the list's own "Código inválido!", where the engine stopped the
// statement with its range error (a production number was cut to 32 bits).
#include <gtest/gtest.h>

#include "billing/f_apac.h"
#include "billing/f_producao_diaria.h"
#include "frame/sessao_faixa.h"
#include "platform/core/datetime.h"

using namespace vel;

namespace {

TEST(FaixaFaturamento, ANumberPastItsColumnIsRefusedAsATextThatIsNoNumber) {
  const TDateTime d1 = EncodeDate(2025, 3, 1), d2 = EncodeDate(2025, 3, 31);
  for (std::string TFiltroProducao::*campo : {&TFiltroProducao::Numero, &TFiltroProducao::Paciente})
    test::ConfereFaixaInteiro([&](const std::string& v) {
      TFiltroProducao f{.Data1 = d1, .Data2 = d2};
      f.*campo = v;
      TfrmProducao_Diaria::TFalhaFiltro falha;
      TfrmProducao_Diaria::Pesquisa(2, f, falha);
      return falha.Mensagem;
    });
  for (std::string TFiltroApac::*campo : {&TFiltroApac::Ficha, &TFiltroApac::Paciente})
    test::ConfereFaixaInteiro([&](const std::string& v) {
      TFiltroApac f{.Data1 = d1, .Data2 = d2};
      f.*campo = v;
      return TfrmAPAC::Pesquisa(2, f).Mensagem;
    });
}

}  // namespace
