// The list filters the programme registers share (HIPERDIA, SisPreNatal): a code or
// number the column cannot hold is refused with the message of a text that is not
// a number, the focus on its edit, before the list is read; the edge of the column
// still reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/u_faixa_texto.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

struct TCasoFiltro {
  const char* Tela;
  const char* Edit;
  const char* Recusado;  // a text refused the way every value of Fora is
  std::vector<const char*> Fora;
  const char* Limite;  // the largest value of the column
};

const std::vector<const char*> kForaDaFaixa = {"2147483648", "-2147483649", "99999999999999999999"};

TEST(FichasPrograma, ACodeOrNumberPastItsColumnIsRefusedLikeATextThatIsNoNumber) {
  const TCasoFiltro casos[] = {
      {"frmHiperdia", "edNFicha", "12a", kForaDaFaixa, "2147483647"},
      {"frmHiperdia", "edPaciente", "12a", kForaDaFaixa, "2147483647"},
      // CD_MEDICO is a VARCHAR(7).
      {"frmHiperdia", "edMedico", nullptr, {"12345678", "ABCDEFGHIJ"}, "1234567"},
      {"frmSisPreNatal", "edFicha", "12a", kForaDaFaixa, "2147483647"},
      {"frmSisPreNatal", "edPaciente", "12a", kForaDaFaixa, "2147483647"},
      {"frmSisPreNatal", "edProfissional", nullptr, {"12345678"}, "1234567"},
      // CD_GESTACAO is a VARCHAR(12).
      {"frmSisPreNatal", "edGestacao", nullptr, {"1234567890123"}, "123456789012"},
  };
  test::Modulo m;
  auto s = test::SessaoNaUnidade(m);
  TestClient& c = *s;
  for (const TCasoFiltro& k : casos) {
    SCOPED_TRACE(std::string(k.Tela) + "." + k.Edit);
    c.Run([&] { AbreTela({"", k.Tela, 0}); });
    ASSERT_EQ(c.TopForm(), k.Tela) << c.MessageText();
    const std::string p = std::string(k.Tela) + ".";
    auto pesquisa = [&](const char* valor) {
      c.Type(p + k.Edit, valor);
      c.Click(p + "btnPesquisa");
      const std::string m = c.HasMessage() ? c.MessageText() : std::string();
      test::FechaMensagens(c);
      return m;
    };
    std::string recusa;
    if (k.Recusado) {
      recusa = pesquisa(k.Recusado);
      ASSERT_FALSE(recusa.empty());
    }
    for (const char* v : k.Fora) {
      const std::string m = pesquisa(v);
      if (recusa.empty()) recusa = m;
      EXPECT_FALSE(m.empty()) << v;
      EXPECT_EQ(m, recusa) << v;
      EXPECT_EQ(m.find("Dynamic SQL Error"), std::string::npos) << v;
      EXPECT_EQ(c.FocusedId(), c.Get(p + k.Edit).id) << v;
    }
    EXPECT_EQ(pesquisa(k.Limite), "") << k.Limite;
    c.Type(p + k.Edit, "");
    c.Run([&] { Session::Current().Root().Find<TForm>(k.Tela)->Close(); });
  }
}

// The other programme screens' number filters: a sheet, record or registration past
// INTEGER gets what a text that is not a number gets (its message, or no filter).
TEST(FichasPrograma, TheOtherProgrammeListsTakeANumberPastItsColumnAsATextThatIsNoNumber) {
  test::Modulo m;
  auto s = test::SessaoNaUnidade(m);
  TestClient& c = *s;
  const std::string hoje = test::Um(m.dbs, "SELECT CURRENT_DATE FROM RDB$DATABASE");
  struct Caso {
    TPedidoTela pedido;
    const char* edit;
    std::vector<std::pair<const char*, std::string>> antes;  // edits typed first
  };
  const Caso casos[] = {
      {{"Ate_SAMU", "frmSAMU", 0}, "edFicha", {}},
      {{"Ate_SAMU", "frmSAMU", 0}, "edPaciente", {{"edData1", hoje}, {"edData2", hoje}}},
      {{"", "frmVigilancia_Epidemiologica", 0}, "edRegistro", {}},
      {{"", "frmVigilancia_Epidemiologica", 0}, "edFicha", {}},
      {{"", "frmVigilancia_Epidemiologica", 0}, "edPaciente", {}},
      {{"", "frmPaciente_Gestante", 0}, "edPaciente", {}},
  };
  for (const Caso& k : casos) {
    c.Run([&] { AbreTela(k.pedido); });
    ASSERT_EQ(c.TopForm(), k.pedido.Tela) << c.MessageText();
    for (const auto& [e, t] : k.antes) c.Type(e, t);
    test::ConfereFaixaInteiro(c, k.pedido.Tela, k.edit, [&] { c.Click("btnPesquisa"); });
    test::FechaTela(c, k.pedido.Tela);
  }
}

// The pre-hospital and the surveillance lists refuse a professional or CID code longer
// than its column as the registers above do, with the focus on the edit, where the
// engine stopped the list with its truncation error.
TEST(FichasPrograma, ATextCodePastItsColumnIsRefusedAsTheRegistersDo) {
  struct TCaso {
    const char* Tela;
    const char* Edit;
    size_t Tamanho;
    const char* Recusa;
  };
  const TCaso casos[] = {
      {"frmSAMU", "edMedico", kTamMedico, "Profissional inválido!"},
      {"frmVigilancia_Epidemiologica", "edMedico", kTamMedico, "Profissional inválido!"},
      {"frmVigilancia_Epidemiologica", "edCID", kTamCid, "CID inválido!"},
  };
  test::Modulo m;
  auto s = test::SessaoNaUnidade(m);
  TestClient& c = *s;
  for (const TCaso& k : casos) {
    c.Run([&] { AbreTela({"", k.Tela, 0}); });
    ASSERT_EQ(c.TopForm(), k.Tela) << c.MessageText();
    test::FechaMensagens(c);
    const std::string p = std::string(k.Tela) + ".";
    c.Type(p + "edData1", "2025-03-01");
    c.Type(p + "edData2", "2025-03-31");
    test::ConfereTamanhoTexto(
        c, k.Tela, p + k.Edit, [&] { c.Click(p + "btnPesquisa"); }, k.Tamanho, k.Recusa);
    test::FechaTela(c, k.Tela);
  }
}

}  // namespace
