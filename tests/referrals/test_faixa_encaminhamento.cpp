// Guide, registration, unit, status, type and destination codes past their columns in
// the referral screens are taken as a text that is not a number (each filter's own
// refusal, or no guide, patient or place found), where the engine stopped the statement
// with its range error.
#include <gtest/gtest.h>

#include <tuple>

#include "data/u_faixa_texto.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/errors.h"
#include "referrals/f_agenda_guias.h"
#include "referrals/f_pesq_guia.h"
#include "referrals/u_pesquisa_solicitacoes.h"
#include "referrals/u_regulacao.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// A professional or vacancy type code longer than its text column is refused with the
// filter's own message and the edit named, where the engine stopped the list with its
// truncation error.
TEST(FaixaEncaminhamento, ATextCodePastItsColumnIsRefusedWithTheFiltersMessage) {
  test::ConfereTamanhoTexto(
      [](const std::string& v) {
        const TPesquisaSolicitacoes q = PesquisaSolicitacoes({.TipoVaga = v});
        return q.Valida ? std::string() : q.Mensagem + " " + q.Foco;
      },
      kTamTipoVagaGuia, "Código inválido! edCD_ENCAM_TIPO_VAGA");
  using R = TFiltroRegulacao;
  for (auto [campo, tamanho, edit] :
       {std::tuple{&R::Medico, kTamMedico, "edCD_MEDICO"}, std::tuple{&R::TipoVaga, kTamTipoVagaGuia, "edCD_TIPO_VAGA"}})
    test::ConfereTamanhoTexto(
        [campo](const std::string& v) {
          R f;
          f.*campo = v;
          const auto q = MontaFilaRegulacao(f, EncodeDate(2025, 3, 12));
          return q.Valida ? std::string() : q.Mensagem + " " + q.Foco;
        },
        tamanho, std::string("Conteúdo inválido para pesquisa! ") + edit);
}

TEST(FaixaEncaminhamento, ACodePastItsColumnIsTakenAsATextThatIsNoNumber) {
  using S = TFiltroSolicitacoes;
  for (std::string S::*campo : {&S::Codigo, &S::Paciente, &S::Status, &S::Tipo, &S::Unidade, &S::Ficha, &S::Destino})
    test::ConfereFaixaInteiro([campo](const std::string& v) {
      S f;
      f.*campo = v;
      return PesquisaSolicitacoes(f).Mensagem;
    });
  using R = TFiltroRegulacao;
  for (std::string R::*campo : {&R::Guia, &R::Unidade, &R::Tipo, &R::Paciente, &R::Destino, &R::IdadeDe})
    test::ConfereFaixaInteiro([campo](const std::string& v) {
      R f;
      f.*campo = v;
      return MontaFilaRegulacao(f, EncodeDate(2025, 3, 12)).Mensagem;
    });
  // CD_DESTINO is a VARCHAR(10): ten characters at most.
  for (const char* v : {"-999999999", "2147483647"}) {
    EXPECT_TRUE(PesquisaSolicitacoes({.Destino = v}).Valida) << v;
    EXPECT_TRUE(MontaFilaRegulacao({.Destino = v}, EncodeDate(2025, 3, 12)).Valida) << v;
  }
  EXPECT_FALSE(PesquisaSolicitacoes({.Destino = "-1000000000"}).Valida);
  EXPECT_FALSE(MontaFilaRegulacao({.Destino = "-1000000000"}, EncodeDate(2025, 3, 12)).Valida);

  test::Modulo m;
  auto c = test::SessaoNaUnidade(m, "1");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  // The guide search by number: its statement is refused before it runs.
  c->Run([] { frmPesq_Guia().ShowModal(); });
  ASSERT_EQ(c->TopForm(), "frmPesq_Guia");
  c->Choose("cmbCampo", "Nº Guia");
  test::ConfereFaixaInteiro([&](const std::string& v) {
    c->Type("edConteudo", v);
    std::string recusa;
    c->Run([&] {
      try {
        frmPesq_Guia().MontaSQL();
      } catch (const EConvertError& e) {
        recusa = e.what();
      }
    });
    return recusa;
  });
  test::FechaTela(*c, "frmPesq_Guia");

  struct Caso {
    TPedidoTela pedido;
    const char* edit;
    const char* botao;  // none: the edit is left
  };
  const Caso casos[] = {
      {{"", "frmMostra_Paciente_Guias", 0}, "edPaciente", nullptr},
      {{"", "frmMostra_Paciente_Guias", 0}, "edPaciente", "btnPesquisa"},
      {{"", "frmAnexos_Solicitacao", 0}, "edGuia", nullptr},
      {{"Ate_Locais_Vagas", "frmSolicitacoes_Vagas_Destino", 0}, "edCont", nullptr},
  };
  for (const Caso& k : casos) {
    c->Run([&] { AbreTela(k.pedido); });
    ASSERT_EQ(c->TopForm(), k.pedido.Tela) << c->MessageText();
    test::ConfereFaixaInteiro(*c, k.pedido.Tela, k.edit, [&] {
      if (k.botao) c->Click(k.botao);
      else c->Post(k.edit, "exit", Json::object());
    });
    test::FechaTela(*c, k.pedido.Tela);
  }
  // The booking of a guide's vacancy type.
  c->Run([] { frmAgenda_Guias().ShowModal(); });
  ASSERT_EQ(c->TopForm(), "frmAgenda_Guias") << c->MessageText();
  test::ConfereFaixaInteiro(*c, "frmAgenda_Guias", "edCd_Tipo_Vaga",
                            [&] { c->Post("edCd_Tipo_Vaga", "exit", Json::object()); });
}

}  // namespace
