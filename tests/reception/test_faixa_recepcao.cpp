// Sheet, registration and plan codes past INTEGER in the reception screens are taken as
// a text that is not a number (each screen's own refusal, or no sheet or patient found),
// where the engine stopped the statement with its range error; professional, specialty,
// type and character codes longer than their text columns likewise, where it stopped
// it with its truncation error.
#include <gtest/gtest.h>

#include <tuple>

#include "data/u_faixa_texto.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "reception/desk/u_consulta_recepcao.h"
#include "reception/room/u_consulta_acolhimento.h"
#include "reception/sheets/u_pesquisa_fichas.h"
#include "reception/triage/u_pesquisa_triagem.h"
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

TEST(FaixaRecepcao, ATextCodePastItsColumnIsNobodysCode) {
  // The sheets' search refuses it as it refuses a number past INTEGER, naming the edit.
  for (auto [campo, tamanho, nome] : {std::tuple{&TFiltroFichas::Profissional, kTamMedico, "Profissional"},
                                      std::tuple{&TFiltroFichas::Especialidade, kTamEspecialidade, "Especialidade"},
                                      std::tuple{&TFiltroFichas::Tipo, kTamTipoFicha, "Tipo"},
                                      std::tuple{&TFiltroFichas::Carater, kTamCarater, "Carater"}})
    test::ConfereTamanhoTexto(
        [campo](const std::string& v) {
          TFiltroFichas f{.Unidade = 2, .Data1 = "01/03/2025", .Data2 = "31/03/2025"};
          f.*campo = v;
          const TConsultaFichas q = MontaPesquisaFichas(f);
          return q.Resultado == TConsultaFichas::ConteudoInvalido ? "recusado " + q.Campo : std::string();
        },
        tamanho, std::string("recusado ") + nome);

  TestClock relogio(EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0));
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  // The rooms' lists and the triage's search find nobody's sheets.
  auto sala = [&](const std::string& v) {
    TFiltroRecepcao r;
    r.Unidade = 2;
    r.Data = EncodeDate(2025, 3, 12);
    r.Medico = v;
    const TConsultaRecepcao e = ConsultaEspera(r);
    TFiltroAcolhimento a;
    a.Unidade = 2;
    a.Data = EncodeDate(2025, 3, 12);
    a.Medico = v;
    const TConsultaRecepcao w = ConsultaAcolhimento(a);
    return test::Executa(*c, e.Sql, e.Params) + " " + test::Executa(*c, w.Sql, w.Params);
  };
  test::ConfereTamanhoTexto(sala, kTamMedico);
  for (auto [campo, tamanho] :
       {std::pair{&TFiltrosTriagem::medico, kTamMedico}, std::pair{&TFiltrosTriagem::especialidade, kTamEspecialidade},
        std::pair{&TFiltrosTriagem::tipoFicha, kTamTipoFicha}, std::pair{&TFiltrosTriagem::carater, kTamCarater}}) {
    auto triagem = [&, campo](const std::string& v) {
      TFiltrosTriagem f{.unidade = 2};
      f.*campo = v;
      const TConsultaTriagem q = MontaPesquisaTriagem(f);
      return test::Executa(*c, q.sql, q.params);
    };
    test::ConfereTamanhoTexto(triagem, tamanho);
    EXPECT_EQ(triagem(std::string(61, 'Z')), "0 linhas");  // past the statement's casts too
  }
  // The absences' search refuses the professional with its own message; the rooms'
  // professional edit says what it says of a code nobody has.
  c->Run([] { AbreTela({"", "frmFalta_Ficha", 0}); });
  ASSERT_EQ(c->TopForm(), "frmFalta_Ficha");
  c->Type("edData1", "01/03/2025");
  c->Type("edData2", "12/03/2025");
  test::ConfereTamanhoTexto(
      *c, "frmFalta_Ficha", "edProfissional", [&] { c->Click("btnPesquisa"); }, kTamMedico,
      "Conteúdo inválido para pesquisa!");
  test::FechaTela(*c, "frmFalta_Ficha");
  for (const char* tela : {"frmRecepcao", "frmAcolhimento"}) {
    c->Run([t = tela] { AbreTela({"", t, 0}); });
    ASSERT_EQ(c->TopForm(), tela) << c->MessageText();
    test::ConfereTamanhoTexto(
        *c, tela, std::string(tela) + ".edMedico", [&] { c->Post(std::string(tela) + ".edMedico", "exit", Json::object()); },
        kTamMedico);
    test::FechaTela(*c, tela);
  }
}

}  // namespace
