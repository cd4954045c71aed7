// Registration and street codes past INTEGER in the patient screens are taken as a
// text that is not a number: the filters refuse them, the lookups find nobody (a code
// once cut to 32 bits found another patient), and no statement meets the engine's
// range error.
#include <gtest/gtest.h>

#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "patients/sessao_pacientes.h"
#include "patients/address/f_logradouros.h"
#include "patients/search/u_filtro_pesquisa_paciente.h"
#include "patients/u_lista_pacientes.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

std::string Recusa(bool recusado) { return recusado ? "recusado" : ""; }

TEST(FaixaPacientes, ACodePastItsColumnIsTakenAsATextThatIsNoNumber) {
  for (int campo : {cpMatricula, cpMatriculaAnterior})
    test::ConfereFaixaInteiro([campo](const std::string& v) {
      return Recusa(MontaPesquisaPaciente(campo, 0, v, 2).Resultado == TPesquisaPaciente::MatriculaInvalida);
    });
  test::ConfereFaixaInteiro([](const std::string& v) {
    return Recusa(MontaConsultaPacientes({.Matricula = v}).Resultado == TConsultaPacientes::CodigoInvalido);
  });
  test::ConfereFaixaInteiro(
      [](const std::string& v) { return Recusa(TfrmLogradouros::Pesquisa(v, "", "", "", "").SQL.empty()); });
  test::ConfereFaixaInteiro(
      [](const std::string& v) { return Recusa(TfrmLogradouros::Pesquisa("", v, "", "", "").SQL.empty()); });

  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  struct Tela {
    TPedidoTela pedido;
    const char* edit;
    std::function<void()> acao;
  };
  auto sai = [&](const char* edit) { return [&c, edit] { c->Post(edit, "exit", Json::object()); }; };
  const Tela telas[] = {
      {{"", "frmPaciente_Flutuante", 0}, "edPaciente", [&] { c->Click("btnPesquisa"); }},
      {{"", "frmPaciente_Historico_Fichas", 0}, "edPaciente", sai("edPaciente")},
      {{"", "frmRel_Ficha_Familiar", 0}, "edPaciente_De", sai("edPaciente_De")},
  };
  for (const Tela& t : telas) {
    c->Run([&] { AbreTela(t.pedido); });
    ASSERT_EQ(c->TopForm(), t.pedido.Tela) << c->MessageText();
    test::ConfereFaixaInteiro(*c, t.pedido.Tela, t.edit, t.acao);
    test::FechaTela(*c, t.pedido.Tela);
  }
}

}  // namespace

// An address as long as its column finds its household; longer, which no household
// holds, lists nothing and says nothing, where the engine stopped the list with its
// truncation error; a fragment still finds it.
TEST(FaixaPacientes, AHouseholdAddressAsLongAsItsColumnOrLongerIsNoError) {
  test::SessaoPacientes s(
      {"UPDATE DOMICILIO SET ENDERECO = 'QWZKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK' WHERE SEGMENTO = '01' AND "
       "AREA = '0001' AND MICROAREA = '03' ROWS 1"});
  TestClient& c = *s.c;
  c.Run([] { AbreTela(TPedidoTela{"Cad_Pacientes_Familia", "frmDomicilio", 0}); });
  ASSERT_EQ(c.TopForm(), "frmDomicilio") << testing::PrintToString(c.Messages());
  c.Type("edMicroArea", "03");
  test::ConfereBuscaDescricao(
      c, "frmDomicilio", "edEndereco", [&] { c.Click("btnPesquisa"); }, "QWZKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
      "QWZK");
}
