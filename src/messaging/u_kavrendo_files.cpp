#include "messaging/u_kavrendo_files.h"

#include "messaging/u_kavrendo_json.h"
#include "messaging/u_kavrendo_request.h"
#include "platform/core/datetime.h"
#include "platform/net/http_client.h"
#include "platform/text/format.h"

namespace vel {

using kavrendo::json;
using kavrendo::ojson;
using kavrendo::Pedido;

TKavrendoFilesCadastro::TKavrendoFilesCadastro() : Sistema(kSistemaKavrendo) {}

TKavrendoFilesPasta::TKavrendoFilesPasta()
    : Descricao(FormatDateTime("dd/mm/yyyy", Now()) + " - " + FormatDateTime("hh:nn:ss", Now())),
      Raiz("N"),
      Alterar("S"),
      Excluir("S"),
      Abrir("S"),
      Criar("S"),
      Upload("S") {}

TKavrendoFilesArquivo::TKavrendoFilesArquivo()
    : Download("S"), Alterar("S"), Excluir("S"), ContentType("application/pdf"), Ocerizar("S"), Assinar("N") {}

std::string ToJSON(const TKavrendoFilesCadastro& c) {
  ojson j;
  j["tabela_cad"] = c.Tabela;
  j["sistema_cad"] = c.Sistema;
  j["origem_cad"] = c.Origem;
  return j.dump();
}

std::string ToJSON(const TKavrendoFilesPasta& p) {
  ojson j;
  j["descr_pas"] = p.Descricao;
  j["cod_cad_pas"] = p.Cadastro;
  j["raiz_pas"] = p.Raiz;
  j["alterar_pas"] = p.Alterar;
  j["excluir_pas"] = p.Excluir;
  j["abrir_pas"] = p.Abrir;
  j["criar_pas"] = p.Criar;
  j["upload_pas"] = p.Upload;
  return j.dump();
}

std::string ToJSON(const TKavrendoFilesArquivo& a) {
  ojson j;
  j["download_arq"] = a.Download;
  j["alterar_arq"] = a.Alterar;
  j["excluir_arq"] = a.Excluir;
  j["status_arq"] = a.Status;
  j["content_type_arq"] = a.ContentType;
  j["cod_pas_arq"] = a.Pasta;
  j["descricao_arq"] = a.Descricao;
  j["ocerizar_arq"] = a.Ocerizar;
  j["assinar_arq"] = a.Assinar;
  return j.dump();
}

namespace {

class TFiles final : public IKavrendoFilesContract {
 public:
  int64_t CriarCadastro(TKavrendoFilesCadastro c) override {
    auto r = Pedido("api/files/cadastros");
    if (!r->AddBody(ToJSON(c)).Post()) return 0;
    return kavrendo::Inteiro(kavrendo::Resposta(*r), "cod_cad");
  }

  bool AlterarCadastro(TKavrendoFilesCadastro c) override {
    return Pedido("api/files/cadastros/" + std::to_string(c.Id))->AddBody(ToJSON(c)).Put();
  }

  int64_t CriarPasta(TKavrendoFilesPasta p) override {
    int64_t raiz = PastaRaiz(p.Cadastro);
    // Without the record's root folder there is nowhere to create it.
    if (raiz == 0) return 0;
    auto r = Pedido("api/files/pastas/" + std::to_string(raiz));
    if (!r->AddBody(ToJSON(p)).Post()) return 0;
    return kavrendo::Inteiro(kavrendo::Resposta(*r), "cod_pas");
  }

  int64_t EnviarArquivo(TKavrendoFilesArquivo a) override {
    if (a.Arquivo.empty()) throw Exception("Informe o arquivo a enviar ao serviço de documentos.");
    TKavrendoConfig& cfg = TKavrendoConfig::GetInstance();
    net::HttpClient http;
    if (!cfg.AccessToken.empty()) http.Headers.emplace_back("Authorization", cfg.AccessToken);
    http.TimeoutMs = TKavrendoRequest::kTempoLimiteMs;
    http.CaFile = cfg.CaFile;
    net::HttpResponse resp = http.PostMultipart(
        net::JoinUrl(cfg.BaseURL, "api/files/arquivos"),
        {{.name = "file", .filePath = a.Arquivo, .contentType = net::ContentTypeOfFile(a.Arquivo)},
         {.name = "json", .value = ToJSON(a), .contentType = "application/json; charset=utf-8", .encoding = "8bit"}});
    if (resp.status != 200 && resp.status != 201 && resp.status != 204) return 0;
    if (resp.body.empty()) return 0;
    return kavrendo::Inteiro(kavrendo::Resposta(resp.body), "cod_pas_arq");
  }

 private:
  // The code of the record's root folder; 0 when the lookup fails or finds none.
  static int64_t PastaRaiz(int64_t cadastro) {
    auto r = Pedido("api/files/cadastros/" + std::to_string(cadastro) + "/pastas");
    if (!r->AddParam("fields", "raiz_pas,eq,S").Get()) return 0;
    json j = kavrendo::Resposta(*r);
    const json* lista = j.is_array() ? &j : kavrendo::Dados(j);
    if (!lista) return kavrendo::Inteiro(j, "cod_pas");
    if (lista->empty()) return 0;
    return kavrendo::Inteiro((*lista)[0], "cod_pas");
  }
};

}  // namespace

std::shared_ptr<IKavrendoFilesContract> TKavrendoFiles::New() { return std::make_shared<TFiles>(); }

}  // namespace vel
