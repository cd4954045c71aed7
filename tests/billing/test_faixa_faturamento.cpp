// Production, sheet and registration numbers past INTEGER in the billing lists are
// refused with the list's own "Código inválido!", where the engine stopped the
// statement with its range error (a production number was cut to 32 bits); so are
// an APAC number, a requisition or a professional longer than their text columns,
// where the engine stopped it with its truncation error.
#include <gtest/gtest.h>

#include "billing/f_apac.h"
#include "billing/f_producao_diaria.h"
#include "billing/f_sadt.h"
#include "data/u_faixa_texto.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "platform/core/datetime.h"
#include "support_sessao/sessao.h"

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

// The refusal and the edit it focuses, "" for a filter taken.
TEST(FaixaFaturamento, ATextCodePastItsColumnIsRefusedAsAnInvalidCode) {
  const TDateTime d1 = EncodeDate(2025, 3, 1), d2 = EncodeDate(2025, 3, 31);
  struct TCasoApac {
    std::string TFiltroApac::*campo;
    size_t tamanho;
    char letra;
    const char* edit;
  };
  for (const TCasoApac& k : {TCasoApac{&TFiltroApac::Apac, kTamApac, '9', "edNApac"},
                             TCasoApac{&TFiltroApac::Medico, kTamMedico, 'Z', "edMedico"}})
    test::ConfereTamanhoTexto(
        [&](const std::string& v) {
          TFiltroApac f{.Data1 = d1, .Data2 = d2};
          f.*k.campo = v;
          const TfrmAPAC::TPesquisaApac q = TfrmAPAC::Pesquisa(2, f);
          return q.Mensagem.empty() ? std::string() : q.Mensagem + " " + q.Campo;
        },
        k.tamanho, std::string("Código inválido! ") + k.edit, k.letra);
  struct TCasoSADT {
    std::string TFiltroSADT::*campo;
    size_t tamanho;
    const char* edit;
  };
  for (const TCasoSADT& k :
       {TCasoSADT{&TFiltroSADT::Requi, kTamRequisicao, "edRequi"}, TCasoSADT{&TFiltroSADT::Medico, kTamMedico, "edMedico"}})
    test::ConfereTamanhoTexto(
        [&](const std::string& v) {
          TFiltroSADT f{.Data1 = d1, .Data2 = d2};
          f.*k.campo = v;
          TfrmOutros_Atendimentos::TFalhaFiltro falha;
          TfrmOutros_Atendimentos::Pesquisa(2, f, falha);
          return falha.Mensagem.empty() ? std::string() : falha.Mensagem + " " + falha.Campo;
        },
        k.tamanho, std::string("Código inválido! ") + k.edit);
}

// The daily production's professional, specialty and procedure longer than their
// columns find nothing, as codes nobody has, where the engine stopped the list with its
// truncation error.
TEST(FaixaFaturamento, AProductionCodePastItsColumnFindsNothing) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  for (auto [campo, tamanho] :
       {std::pair{&TFiltroProducao::Medico, kTamMedico}, std::pair{&TFiltroProducao::Especialidade, kTamEspecialidade},
        std::pair{&TFiltroProducao::Procedimento, kTamProcedimento}})
    test::ConfereTamanhoTexto(
        [&, campo](const std::string& v) {
          TFiltroProducao f{.Data1 = EncodeDate(2025, 3, 1), .Data2 = EncodeDate(2025, 3, 31)};
          f.*campo = v;
          TfrmProducao_Diaria::TFalhaFiltro falha;
          const TComandoCadastro q = TfrmProducao_Diaria::Pesquisa(2, f, falha);
          return falha.Mensagem + test::Executa(*c, q.SQL, q.Params);
        },
        tamanho);
}

}  // namespace
