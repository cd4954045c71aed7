#include "messaging/u_kavrendo.h"

#include <nlohmann/json.hpp>

#include "platform/core/datetime.h"
#include "platform/core/settings.h"
#include "platform/net/http_client.h"
#include "platform/text/format.h"

namespace vel {

using json = nlohmann::json;

TKavrendoFilesCadastro::TKavrendoFilesCadastro() : Sistema(kSistemaKavrendo) {}

TKavrendoFilesPasta::TKavrendoFilesPasta()
    : Descricao(FormatDateTime("dd/mm/yyyy", Now()) + " - " + FormatDateTime("hh:nn:ss", Now())),
      Raiz("N"), Alterar("S"), Excluir("S"), Abrir("S"), Criar("S"), Upload("S") {}

TKavrendoFilesArquivo::TKavrendoFilesArquivo()
    : Download("S"), Alterar("S"), Excluir("S"), Ocerizar("S"), Assinar("N"), ContentType("application/pdf") {}

namespace {

int64_t IdDaResposta(const std::string& body, const char* chave) {
  json j = json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains(chave))
    throw net::EHttpError(std::string("Resposta inesperada do serviço de documentos: falta \"") + chave + "\".");
  const json& v = j[chave];
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_string()) return std::stoll(v.get<std::string>());
  throw net::EHttpError(std::string("Resposta inesperada do serviço de documentos: \"") + chave + "\" não é número.");
}

class Cliente final : public IKavrendoContract, public IKavrendoFilesContract {
 public:
  Cliente(std::string url, const std::string& token) : url_(std::move(url)) {
    if (url_.empty()) throw Exception("Endereço do serviço de documentos não configurado (seção [Kavrendo] das configurações).");
    if (!token.empty()) http_.Headers.emplace_back("Authorization", "Bearer " + token);
  }
  IKavrendoFilesContract& Files() override { return *this; }

  int64_t CriarCadastro(const TKavrendoFilesCadastro& c) override {
    json j = {{"tabela", c.Tabela}, {"sistema", c.Sistema}, {"origem", c.Origem}, {"id", c.Id}};
    return IdDaResposta(http_.PostJson(net::JoinUrl(url_, "api/files/cadastros"), j.dump()).body, "cod_cad");
  }
  int64_t CriarPasta(const TKavrendoFilesPasta& p) override {
    json j = {{"cadastro", p.Cadastro}, {"descricao", p.Descricao}, {"raiz", p.Raiz}, {"alterar", p.Alterar},
              {"excluir", p.Excluir},   {"abrir", p.Abrir},         {"criar", p.Criar}, {"upload", p.Upload}};
    return IdDaResposta(http_.PostJson(net::JoinUrl(url_, "api/files/pastas"), j.dump()).body, "cod_pas");
  }
  void EnviarArquivo(const TKavrendoFilesArquivo& a) override {
    json j = {{"pasta", a.Pasta},       {"descricao", a.Descricao}, {"download", a.Download}, {"alterar", a.Alterar},
              {"excluir", a.Excluir},   {"ocerizar", a.Ocerizar},   {"assinar", a.Assinar}};
    http_.PostMultipart(net::JoinUrl(url_, "api/files/arquivos"),
                        {{.name = "arquivo", .filePath = a.Arquivo, .contentType = a.ContentType},
                         {.name = "dados", .value = j.dump(), .contentType = "application/json"}});
  }

 private:
  std::string url_;
  net::HttpClient http_;
};

}  // namespace

std::unique_ptr<IKavrendoContract> TKavrendo::New() {
  Settings& s = Settings::Process();
  return New(s.Get("Kavrendo", "UrlApi"), s.Get("Kavrendo", "Token"));
}

std::unique_ptr<IKavrendoContract> TKavrendo::New(const std::string& urlApi, const std::string& token) {
  return std::make_unique<Cliente>(urlApi, token);
}

}  // namespace vel
