// The document-flow client against a local peer: the token's renewal, the wire
// format of records, folders and uploads, the login's signature and the other
// operations with their early exits.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "messaging/u_kavrendo.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/net/http_client.h"
#include "support/servidor_http.h"

using namespace vel;
using Resposta = test::ServidorHttp::Resposta;
namespace fs = std::filesystem;

namespace {

// The thread's configuration pointed at the peer, with the given tokens.
void Aponta(const test::ServidorHttp& srv, std::string access = {}, std::string refresh = {}) {
  TKavrendoConfig& cfg = TKavrendoConfig::GetInstance();
  cfg.BaseURL = srv.Url();
  cfg.AccessToken = std::move(access);
  cfg.RefreshToken = std::move(refresh);
}

std::string Linha(const test::ServidorHttp::Pedido& p) { return p.metodo + " " + p.caminho; }

std::string Mensagem(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(KavrendoRequest, RenewalAfter403AsATable) {
  const Resposta ok{200, R"({"ok":1})"}, proibido{403, "{}"}, novo{200, R"({"access":"n1"})"};
  struct Caso {
    const char* nome;
    std::vector<Resposta> respostas;
    bool comTokens;
    bool resultado;
    std::vector<std::string> autorizacoes;  // per request received; "-" none
    const char* accessFinal;
    int statusFinal;
  } casos[] = {
      {"no token, no header", {ok}, false, true, {"-"}, "", 200},
      {"renewed and resent", {proibido, novo, ok}, true, true, {"Bearer a0", "Bearer r0", "Bearer n1"}, "Bearer n1", 200},
      {"renewal refused 401", {proibido, {401, "{}"}}, true, false, {"Bearer a0", "Bearer r0"}, "Bearer a0", 403},
      {"renewal fails 500", {proibido, {500, "{}"}}, true, false, {"Bearer a0", "Bearer r0"}, "Bearer a0", 403},
      {"renewal 201 is no renewal",
       {proibido, {201, R"({"access":"x"})"}},
       true,
       false,
       {"Bearer a0", "Bearer r0"},
       "Bearer a0",
       403},
      {"renewal 204 is no renewal", {proibido, {204, ""}}, true, false, {"Bearer a0", "Bearer r0"}, "Bearer a0", 403},
      {"at most two renewals",
       {proibido, novo, proibido, {200, R"({"access":"n2"})"}, proibido},
       true,
       false,
       {"Bearer a0", "Bearer r0", "Bearer n1", "Bearer r0", "Bearer n2"},
       "Bearer n2",
       403},
      {"empty tokens on a renewal too", {proibido, {401, "{}"}}, false, false, {"-", "-"}, "", 403},
      {"399 is success", {{399, "{}"}}, true, true, {"Bearer a0"}, "Bearer a0", 399},
      {"400 is failure", {{400, R"({"erro":"x"})"}}, true, false, {"Bearer a0"}, "Bearer a0", 400},
  };
  for (const Caso& k : casos) {
    test::ServidorHttp srv(k.respostas);
    Aponta(srv, k.comTokens ? "Bearer a0" : "", k.comTokens ? "Bearer r0" : "");
    auto r = TKavrendoRequest::New();
    r->SetBaseURL(srv.Url()).SetResource("/api/x").SetResourceSuffix("7").AddParam("fields", "a,eq,1").AddBody(R"({"b":2})");
    EXPECT_EQ(r->Put(), k.resultado) << k.nome;
    auto pedidos = srv.Pedidos();
    ASSERT_EQ(pedidos.size(), k.autorizacoes.size()) << k.nome;
    for (size_t i = 0; i < pedidos.size(); ++i) {
      const auto& p = pedidos[i];
      std::string a = p.TemCabecalho("Authorization") ? p.Cabecalho("Authorization") : "-";
      EXPECT_EQ(a, k.autorizacoes[i]) << k.nome << " #" << i;
      bool renovacao = k.autorizacoes[i] == "Bearer r0" || (i % 2 == 1 && !k.comTokens);
      if (renovacao) {
        EXPECT_EQ(Linha(p), "GET /api/auth/refresh") << k.nome;
        EXPECT_EQ(p.corpo, "");
      } else {
        // Every send, first or again, is the same call.
        EXPECT_EQ(Linha(p), "PUT /api/x/7?fields=a%2Ceq%2C1") << k.nome;
        EXPECT_EQ(p.corpo, R"({"b":2})");
        EXPECT_NE(p.Cabecalho("Content-Type").find("application/json"), std::string::npos);
      }
    }
    EXPECT_EQ(TKavrendoConfig::GetInstance().AccessToken, k.accessFinal) << k.nome;
    EXPECT_EQ(TKavrendoConfig::GetInstance().RefreshToken, k.comTokens ? "Bearer r0" : "") << k.nome;
    // A failed answer stays readable.
    EXPECT_EQ(r->StatusHTTP(), k.statusFinal) << k.nome;
  }
}

TEST(KavrendoRequest, AnswersIntoADataSetAndFailuresOfTheExchange) {
  test::ServidorHttp srv(std::vector<Resposta>{{200, R"({"data":[{"id":1,"nome":"A"},{"id":2,"nome":"B"}]})"},
                                               {200, R"({"id":3,"nome":"C"})"},
                                               {200, R"({"data":[]})"},
                                               {403, "{}"},
                                               {200, R"({"refresh":"x"})"},
                                               {200, "", true}});
  Aponta(srv, "Bearer a", "Bearer r");
  TClientDataSet cds(nullptr, "cdsLista");
  auto r = TKavrendoRequest::New();
  r->SetBaseURL(srv.Url()).SetResource("api/lista");
  r->SetDataSetAdapter(&cds);
  ASSERT_TRUE(r->Get());
  EXPECT_EQ(cds.RecordCount(), 2);
  EXPECT_EQ(cds.FieldByName("nome").AsString(), "A");
  EXPECT_EQ(cds.ChangeCount(), 0);
  ASSERT_TRUE(r->Get());  // no "data": the whole answer is the record
  EXPECT_EQ(cds.RecordCount(), 1);
  EXPECT_EQ(cds.FieldByName("id").AsInteger(), 3);
  ASSERT_TRUE(r->Get());
  EXPECT_TRUE(cds.Active());
  EXPECT_EQ(cds.RecordCount(), 0);
  r->SetDataSetAdapter(nullptr);
  // A renewal answer without the token, and a connection dropped without answer.
  EXPECT_EQ(Mensagem([&] { r->Get(); }), "Resposta inesperada do serviço de documentos: falta \"access\".");
  EXPECT_THROW(r->Get(), net::EHttpError);
}

TEST(KavrendoFiles, RecordsAsJsonInTheirMemberOrder) {
  TestClock relogio(EncodeDate(2026, 3, 9) + EncodeTime(14, 5, 7, 0));
  TKavrendoFilesCadastro cad;
  cad.Tabela = "doc_fluxo";
  cad.Origem = "AB12";
  cad.Id = 99;
  EXPECT_EQ(ToJSON(cad), R"({"tabela_cad":"doc_fluxo","sistema_cad":"DRW","origem_cad":"AB12"})");
  TKavrendoFilesPasta pasta;
  pasta.Cadastro = 4294967301;
  EXPECT_EQ(ToJSON(pasta), R"({"descr_pas":"09/03/2026 - 14:05:07","cod_cad_pas":4294967301,"raiz_pas":"N",)"
                           R"("alterar_pas":"S","excluir_pas":"S","abrir_pas":"S","criar_pas":"S","upload_pas":"S"})");
  TKavrendoFilesArquivo arq;
  arq.Arquivo = "/tmp/x.pdf";
  arq.Pasta = 77;
  arq.Descricao = "Relatório";
  EXPECT_EQ(ToJSON(arq), R"({"download_arq":"S","alterar_arq":"S","excluir_arq":"S","status_arq":0,)"
                         R"("content_type_arq":"application/pdf","cod_pas_arq":77,"descricao_arq":"Relatório",)"
                         R"("ocerizar_arq":"S","assinar_arq":"N"})");
  EXPECT_EQ(ToJSON(TKavrendoTramite{.Fluxo = 12, .Campos = R"({"obs":"ok","id_fxo_tra":1})"}),
            R"({"id_fxo_tra":12,"obs":"ok"})");
}

TEST(KavrendoFiles, RecordsFoldersAndUploadAsThePeerSawThem) {
  fs::path pdf = fs::temp_directory_path() / ("kavrendo-" + std::to_string(getpid()) + ".pdf");
  std::ofstream(pdf) << "%PDF-1.4 teste";
  test::ServidorHttp srv([](const test::ServidorHttp::Pedido& p) -> Resposta {
    std::string c = p.caminho.substr(0, p.caminho.find('?'));
    if (c == "/api/files/cadastros" && p.metodo == "POST") return {201, R"({"cod_cad":"31"})"};
    if (c == "/api/files/cadastros/31") return {204, ""};
    if (c == "/api/files/cadastros/31/pastas") return {200, R"([{"cod_pas":8,"raiz_pas":"S"},{"cod_pas":9}])"};
    if (c == "/api/files/cadastros/32/pastas") return {200, R"({"data":[]})"};
    if (c == "/api/files/pastas/8") return {201, R"({"cod_pas":55})"};
    if (c == "/api/files/arquivos") return {200, R"({"cod_pas_arq":"55"})"};
    return {404, "{}"};
  });
  Aponta(srv, "Bearer t");
  auto files = TKavrendoFiles::New();
  TKavrendoFilesCadastro cad;
  cad.Tabela = "doc_fluxo";
  cad.Origem = "X1";
  EXPECT_EQ(files->CriarCadastro(cad), 31);
  cad.Id = 31;
  EXPECT_TRUE(files->AlterarCadastro(cad));
  TKavrendoFilesPasta pasta;
  pasta.Cadastro = 31;
  pasta.Descricao = "Envio";
  EXPECT_EQ(files->CriarPasta(pasta), 55);
  pasta.Cadastro = 32;  // no root folder
  EXPECT_EQ(files->CriarPasta(pasta), 0);
  pasta.Cadastro = 33;  // the lookup fails
  EXPECT_EQ(files->CriarPasta(pasta), 0);
  TKavrendoFilesArquivo arq;
  arq.Arquivo = pdf.string();
  arq.Pasta = 55;
  arq.Descricao = pdf.filename().string();
  EXPECT_EQ(files->EnviarArquivo(arq), 55);
  auto p = srv.Pedidos();
  std::vector<std::string> linhas;
  for (auto& x : p) linhas.push_back(Linha(x));
  EXPECT_EQ(linhas, (std::vector<std::string>{
                        "POST /api/files/cadastros", "PUT /api/files/cadastros/31",
                        "GET /api/files/cadastros/31/pastas?fields=raiz_pas%2Ceq%2CS", "POST /api/files/pastas/8",
                        "GET /api/files/cadastros/32/pastas?fields=raiz_pas%2Ceq%2CS",
                        "GET /api/files/cadastros/33/pastas?fields=raiz_pas%2Ceq%2CS", "POST /api/files/arquivos"}));
  // The record's code goes only into the path.
  EXPECT_EQ(p[1].corpo, R"({"tabela_cad":"doc_fluxo","sistema_cad":"DRW","origem_cad":"X1"})");
  EXPECT_EQ(nlohmann::json::parse(p[3].corpo)["cod_cad_pas"], 31);
  for (auto& x : p) EXPECT_EQ(x.Cabecalho("Authorization"), "Bearer t") << Linha(x);
  // The upload: the file, then the record's JSON, each part as the service reads it.
  const std::string& corpo = p[6].corpo;
  EXPECT_NE(p[6].Cabecalho("Content-Type").find("multipart/form-data; boundary="), std::string::npos);
  size_t file = corpo.find("Content-Disposition: form-data; name=\"file\"; filename=\"" + pdf.filename().string() +
                           "\"\r\n"
                           "Content-Type: application/pdf\r\n\r\n%PDF-1.4 teste\r\n");
  size_t json = corpo.find(
      "Content-Disposition: form-data; name=\"json\"\r\n"
      "Content-Type: application/json; charset=utf-8\r\n"
      "Content-Transfer-Encoding: 8bit\r\n\r\n" +
      ToJSON(arq) + "\r\n");
  EXPECT_NE(file, std::string::npos) << corpo;
  EXPECT_NE(json, std::string::npos) << corpo;
  EXPECT_LT(file, json);
  fs::remove(pdf);
}

TEST(KavrendoFiles, UploadAnswersAndBadInput) {
  fs::path pdf = fs::temp_directory_path() / ("kavrendo-b-" + std::to_string(getpid()) + ".pdf");
  std::ofstream(pdf) << "%PDF";
  test::ServidorHttp srv(
      std::vector<Resposta>{{202, "aceito"}, {204, ""}, {200, R"({"outro":1})"}, {500, "falhou"}, {200, R"({"sem":1})"}});
  Aponta(srv);
  auto files = TKavrendoFiles::New();
  TKavrendoFilesArquivo arq;
  arq.Arquivo = pdf.string();
  EXPECT_EQ(files->EnviarArquivo(arq), 0);  // 202: accepted, nothing read
  EXPECT_EQ(files->EnviarArquivo(arq), 0);  // 204: no content
  EXPECT_EQ(Mensagem([&] { files->EnviarArquivo(arq); }),
            "Resposta inesperada do serviço de documentos: falta \"cod_pas_arq\".");
  EXPECT_THROW(files->EnviarArquivo(arq), net::EHttpError);
  EXPECT_EQ(Mensagem([&] { files->CriarCadastro(TKavrendoFilesCadastro()); }),
            "Resposta inesperada do serviço de documentos: falta \"cod_cad\".");
  ASSERT_EQ(srv.Pedidos().size(), 5u);
  EXPECT_FALSE(srv.Pedidos()[0].TemCabecalho("Authorization"));
  arq.Arquivo.clear();
  EXPECT_EQ(Mensagem([&] { files->EnviarArquivo(arq); }), "Informe o arquivo a enviar ao serviço de documentos.");
  EXPECT_EQ(srv.Pedidos().size(), 5u);
  fs::remove(pdf);
}

TEST(Kavrendo, AutenticarSignsTheKeysAndKeepsTheTokens) {
  test::ServidorHttp srv(std::vector<Resposta>{{200, R"({"public_key":"pk-1","private_key":"segredo-ç"})"},
                                               {200, R"({"access":"A.B.C","refresh":"R"})"},
                                               {401, R"({"erro":"senha"})"}});
  Aponta(srv, "Bearer antigo", "Bearer r-antigo");
  auto k = TKavrendo::New();
  auto token = k->Autenticar("maria", "s3nh@", "DRW");
  ASSERT_TRUE(token);
  EXPECT_EQ(token->Access(), "A.B.C");
  EXPECT_EQ(token->Refresh(), "R");
  EXPECT_EQ(TKavrendoConfig::GetInstance().AccessToken, "Bearer A.B.C");
  EXPECT_EQ(TKavrendoConfig::GetInstance().RefreshToken, "Bearer R");
  auto p = srv.Pedidos();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Linha(p[0]), "POST /api/auth/login");
  EXPECT_EQ(p[0].corpo, R"({"username":"maria","password":"s3nh@"})");
  EXPECT_EQ(p[0].Cabecalho("x-system"), "DRW");
  EXPECT_EQ(p[0].Cabecalho("Authorization"), "Bearer antigo");
  EXPECT_EQ(Linha(p[1]), "GET /api/auth/login");
  EXPECT_EQ(p[1].corpo, "");
  EXPECT_EQ(p[1].Cabecalho("x-system"), "DRW");
  EXPECT_EQ(p[1].Cabecalho("x-public-key"), "pk-1");
  // printf '%s' 'pk-1:maria:DRW' | openssl dgst -sha1 -hmac 'segredo-ç'
  EXPECT_EQ(p[1].Cabecalho("Authorization"), "6ce1ad2afa07f416aaf9a6d3fa95abd7cb287f29");
  // A refused login changes nothing.
  EXPECT_FALSE(k->Autenticar("maria", "errada", "DRW"));
  EXPECT_EQ(TKavrendoConfig::GetInstance().AccessToken, "Bearer A.B.C");
  EXPECT_EQ(srv.Pedidos().size(), 3u);
}

TEST(Kavrendo, BuscarPessoaWithAndWithoutItsUser) {
  const Resposta anon{200, "{}"}, pessoa{200, R"({"data":[{"id_pes":41,"tipo_pes":1,"documento_pes":"12345678909",)"
                                              R"("nome_pes":"JOSÉ","status_pes":2}]})"};
  test::ServidorHttp srv(std::vector<Resposta>{anon,
                                               pessoa,
                                               {200, R"({"data":[{"id_usr":7,"login_usr":"jose"}]})"},
                                               anon,
                                               pessoa,
                                               {500, "{}"},
                                               anon,
                                               {200, R"({"data":[]})"}});
  Aponta(srv);
  auto k = TKavrendo::New();
  auto a = k->BuscarPessoa("12345678909");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Id, 41);
  EXPECT_EQ(a->Tipo, 1);
  EXPECT_EQ(a->Nome, "JOSÉ");
  EXPECT_EQ(a->Status, 2);
  EXPECT_EQ(a->IdUsuario, 7);
  EXPECT_EQ(a->Login, "jose");
  auto b = k->BuscarPessoa("12345678909");  // the user query fails: the person all the same
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Id, 41);
  EXPECT_EQ(b->IdUsuario, 0);
  EXPECT_EQ(b->Login, "");
  EXPECT_FALSE(k->BuscarPessoa("1"));  // nobody with that document
  auto p = srv.Pedidos();
  ASSERT_EQ(p.size(), 8u);
  EXPECT_EQ(Linha(p[0]), "GET /api/auth/anonymous");
  EXPECT_EQ(Linha(p[1]), "GET /api/fluxo/pessoas?fields=documento_pes%2Ceq%2C12345678909");
  EXPECT_EQ(Linha(p[2]), "GET /api/auth/users?fields=id_pes_usr%2Ceq%2C41%3Btipo_usr%2Ceq%2C0");
}

TEST(Kavrendo, OperationsEndWhenTheAnonymousCallFails) {
  struct Caso {
    const char* nome;
    std::function<bool(IKavrendoContract&)> chama;
  } casos[] = {
      {"BuscarPessoa", [](IKavrendoContract& k) { return k.BuscarPessoa("123").has_value(); }},
      {"PossuiSistema", [](IKavrendoContract& k) { return k.PossuiSistema(3, "DRW"); }},
      {"LiberarSistema", [](IKavrendoContract& k) { return k.LiberarSistema(3, "DRW"); }},
  };
  for (const Caso& c : casos) {
    test::ServidorHttp srv(std::vector<Resposta>{{401, "{}"}, {200, R"({"data":[{"id_sis":1}]})"}});
    Aponta(srv);
    auto k = TKavrendo::New();
    EXPECT_FALSE(c.chama(*k)) << c.nome;
    ASSERT_EQ(srv.Pedidos().size(), 1u) << c.nome;
    EXPECT_EQ(Linha(srv.Pedidos()[0]), "GET /api/auth/anonymous");
  }
}

TEST(Kavrendo, BadInputIsRefusedBeforeAnyCall) {
  test::ServidorHttp srv(std::vector<Resposta>{});
  Aponta(srv);
  auto k = TKavrendo::New();
  const std::string doc = "Documento inválido para a pesquisa no serviço de documentos: informe apenas números.";
  const std::string sis = "Sigla de sistema inválida: use apenas letras, números e \"_\".";
  for (const char* d : {"", "123,4", "12;tipo_pes,eq,1", "12 3", "l23"})
    EXPECT_EQ(Mensagem([&] { k->BuscarPessoa(d); }), doc) << d;
  for (const char* s : {"", "DRW;x", "DRW,eq", "DR W", "DRW\r\nX: 1"}) {
    EXPECT_EQ(Mensagem([&] { k->PossuiSistema(1, s); }), sis) << s;
    EXPECT_EQ(Mensagem([&] { k->LiberarSistema(1, s); }), sis) << s;
    EXPECT_EQ(Mensagem([&] { k->Autenticar("u", "p", s); }), sis) << s;
  }
  EXPECT_EQ(Mensagem([&] { k->Fluxo(0); }), "Identificador de processo inválido");
  EXPECT_EQ(Mensagem([&] { k->Tramitar(TKavrendoTramite{.Fluxo = 0}); }), "Identificador de processo inválido");
  EXPECT_EQ(Mensagem([&] { k->Tramitar(TKavrendoTramite{.Fluxo = -3}); }), "Identificador de processo inválido");
  EXPECT_EQ(Mensagem([&] { k->Tramitar(std::nullopt); }), "Trâmite não instanciado");
  EXPECT_TRUE(srv.Pedidos().empty());
}

TEST(Kavrendo, SystemsAndTheirGroups) {
  const Resposta anon{200, "{}"}, sistemas{200, R"({"data":[{"id_sis":5,"sigla_sis":"DRW"}]})"};
  test::ServidorHttp srv(std::vector<Resposta>{anon,
                                               {200, R"([{"sigla_sis":"DRW"}])"},  // PossuiSistema: yes
                                               anon,
                                               {200, "[]"},  // no
                                               anon,
                                               sistemas,
                                               {200, R"({"data":[{"id_grp":12},{"id_grp":13}]})"},
                                               {204, ""},  // LiberarSistema
                                               anon,
                                               sistemas,
                                               {200, R"({"data":[]})"},  // no groups
                                               anon,
                                               {200, R"({"data":[]})"},  // no such system
                                               anon,
                                               {200, R"({"outro":1})"}});  // no "data"
  Aponta(srv);
  auto k = TKavrendo::New();
  EXPECT_TRUE(k->PossuiSistema(3, "DRW"));
  EXPECT_FALSE(k->PossuiSistema(3, "DRW"));
  EXPECT_TRUE(k->LiberarSistema(3, "DRW"));
  EXPECT_EQ(Mensagem([&] { k->LiberarSistema(3, "DRW"); }), "Nenhum grupo de usuário cadastrado para o sistema DRW");
  EXPECT_EQ(Mensagem([&] { k->LiberarSistema(3, "DRW"); }), "Nenhum sistema cadastrado com a sigla DRW");
  EXPECT_FALSE(k->LiberarSistema(3, "DRW"));
  auto p = srv.Pedidos();
  ASSERT_EQ(p.size(), 15u);
  EXPECT_EQ(Linha(p[1]), "GET /api/auth/users/3/authorized-systems?fields=sigla_sis%2Ceq%2CDRW");
  EXPECT_EQ(Linha(p[5]), "GET /api/auth/systems?fields=sigla_sis%2Ceq%2CDRW");
  EXPECT_EQ(Linha(p[6]), "GET /api/auth/groups?fields=id_sis_grp%2Ceq%2C5");
  EXPECT_EQ(Linha(p[7]), "PUT /api/auth/users/3");
  EXPECT_EQ(p[7].corpo, R"({"grupos":[{"id_grp_gru":"12","object_state":"INSERTED"}]})");
}

TEST(Kavrendo, PasswordInboxPhotoAndFlows) {
  // The token's payload names the photo: {"id_photo":"abc-1","sub":"ç"}.
  const std::string token = "Bearer eyJhbGciOiJIUzI1NiJ9.eyJpZF9waG90byI6ImFiYy0xIiwic3ViIjoiw6cifQ.assinatura";
  test::ServidorHttp srv(std::vector<Resposta>{{200, "{}"},
                                               {204, ""},
                                               {200, R"({"count":4})"},
                                               {200, "\x89PNG..", false, "image/png"},
                                               {200, R"({"id_fxo":9,"x":[]})"},
                                               {404, "{}"},
                                               {201, R"({"id_fxo":"10"})"},
                                               {201, "{}"}});
  Aponta(srv, token);
  auto k = TKavrendo::New();
  EXPECT_FALSE(k->AlterarSenha(7, "nova"));  // 200 is not the service's yes
  EXPECT_TRUE(k->AlterarSenha(7, "nova"));
  EXPECT_EQ(k->NaoLidos(), 4);
  std::string foto;
  EXPECT_TRUE(k->BaixarFoto(foto));
  EXPECT_EQ(foto, "\x89PNG..");
  EXPECT_EQ(k->Fluxo(9), R"({"id_fxo":9,"x":[]})");
  EXPECT_FALSE(k->Fluxo(9));
  EXPECT_EQ(k->CriarFluxo(TKavrendoFluxo{R"({"titulo":"T"})"}), 10);
  EXPECT_TRUE(k->Tramitar(TKavrendoTramite{.Fluxo = 10, .Campos = R"({"obs":"a"})"}));
  auto p = srv.Pedidos();
  ASSERT_EQ(p.size(), 8u);
  EXPECT_EQ(Linha(p[0]), "PUT /api/auth/users/7");
  EXPECT_EQ(p[0].corpo, R"({"senha_usr":"nova"})");
  EXPECT_EQ(Linha(p[2]), "GET /api/fluxo/inbox/unread");
  EXPECT_EQ(Linha(p[3]), "GET /api/files/arquivos/abc-1/download");
  EXPECT_EQ(Linha(p[4]), "GET /api/fluxo/fluxos/9");
  EXPECT_EQ(Linha(p[6]), "POST /api/fluxo/fluxos");
  EXPECT_EQ(p[6].corpo, R"({"titulo":"T"})");
  EXPECT_EQ(Linha(p[7]), "POST /api/fluxo/inbox/fluxos/10/tramites");
  EXPECT_EQ(p[7].corpo, R"({"id_fxo_tra":10,"obs":"a"})");
  for (auto& x : p) EXPECT_EQ(x.Cabecalho("Authorization"), token);
  // Without a login there is no photo to ask for.
  TKavrendoConfig::GetInstance().AccessToken.clear();
  EXPECT_FALSE(k->BaixarFoto(foto));
  EXPECT_EQ(srv.Pedidos().size(), 8u);
}
