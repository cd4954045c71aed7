// The national registry's messages without the network: the envelope of each
// parameter set of both variants against its golden file, the escaping of every
// typed text, and the cut of the token from the token service's answer.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "patients/cadsus/u_mensagem_cadsus.h"
#include "support/pasta_fontes.h"

using namespace vel;

namespace {

std::string Golden(const std::string& nome) {
  std::ifstream in(std::string(test::SourceDir()) + "/tests/patients/cadsus/envelopes/" + nome);
  EXPECT_TRUE(in) << nome;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(MensagemCadsus, EnvelopesOfEveryParameterSet) {
  struct {
    const char* arquivo;
    TVarianteCadsus variante;
    TFiltroCadsus filtro;
  } casos[] = {
      // A CPF of ten digits goes with a zero in front; it wins over the rest.
      {"credenciais_cpf.xml",
       TVarianteCadsus::Credenciais,
       {"JOSE DA SILVA", "15/03/1980", "", "123.456.789-0", "898001234567890"}},
      {"credenciais_cns.xml", TVarianteCadsus::Credenciais, {"", "", "", "", "898 0012 3456 7890"}},
      {"credenciais_nascimento.xml",
       TVarianteCadsus::Credenciais,
       {"  JOSE DA SILVA ", "15/03/1980", " MARIA DA SILVA", "", ""}},
      {"credenciais_nomes.xml", TVarianteCadsus::Credenciais, {"JOSE DA SILVA", "", "MARIA DA SILVA", "", ""}},
      {"certificado_cpf.xml", TVarianteCadsus::Certificado, {"", "", "", "12345678901", ""}},
      {"certificado_cns.xml", TVarianteCadsus::Certificado, {"", "", "", "", "706400000000001"}},
      {"certificado_nascimento.xml", TVarianteCadsus::Certificado, {"josé da silva", "15/03/1980", "", "", ""}},
      {"certificado_nomes.xml", TVarianteCadsus::Certificado, {"JOSE DA SILVA", "", "maria da silva", "", ""}},
  };
  for (auto& k : casos)
    EXPECT_EQ(MontaPedidoCadsus(k.variante, k.filtro, "usuario.municipio", "s3nh@"), Golden(k.arquivo)) << k.arquivo;
  // The certificate variant sends no account, whatever is given.
  EXPECT_EQ(MontaPedidoCadsus(TVarianteCadsus::Certificado, {"", "", "", "12345678901", ""}, "usuario.municipio", "s3nh@")
                .find("usuario.municipio"),
            std::string::npos);
  // A date that is no date goes empty.
  EXPECT_NE(MontaPedidoCadsus(TVarianteCadsus::Credenciais, {"JOSE DA SILVA", "31/02/1980", "", "", ""})
                .find("<value value=\"\" />"),
            std::string::npos);
}

TEST(MensagemCadsus, TypedTextsAndTheAccountAreEscaped) {
  const std::string e =
      MontaPedidoCadsus(TVarianteCadsus::Credenciais, {"ANA</given><given>X", "01/01/1990", "MAE \"&\" <FILHA>\x01", "", ""},
                        "conta<1>", "a&b\"c</wsse:Password>");
  EXPECT_NE(e.find("<given>ANA&lt;/given&gt;&lt;given&gt;X</given>"), std::string::npos) << e;
  EXPECT_NE(e.find("<family>MAE \"&amp;\" &lt;FILHA&gt;</family>"), std::string::npos) << e;
  EXPECT_NE(e.find("<wsse:Username>conta&lt;1&gt;</wsse:Username>"), std::string::npos) << e;
  EXPECT_NE(e.find(">a&amp;b\"c&lt;/wsse:Password&gt;</wsse:Password>"), std::string::npos) << e;
  EXPECT_EQ(e.find('\x01'), std::string::npos);
  // Typed digits only reach the ids: "0" + ten digits, never the rest of the text.
  const std::string id = MontaPedidoCadsus(TVarianteCadsus::Credenciais, {"", "", "", "123\"/>456<x>7890", ""});
  EXPECT_NE(id.find("extension=\"01234567890\""), std::string::npos) << id;
}

TEST(MensagemCadsus, TheTokenIsCutFromTheAnswer) {
  struct {
    const char *resposta, *token;
  } casos[] = {
      {R"({"access_token":"eyJhbGciOi.x-y_z","token_type":"Bearer","expires_in":1800})", "eyJhbGciOi.x-y_z"},
      {R"({"token": "abc123"})", "abc123"},
      {R"({ "ok": true, "token":"tk"})", "tk"},
      {R"({"erro":"sem acesso"})", ""},
      {R"({"token":)", ""},
      {"", ""},
  };
  for (auto& k : casos) EXPECT_EQ(ExtraiToken(k.resposta), k.token) << k.resposta;
}
