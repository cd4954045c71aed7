#include "messaging/u_kavrendo_request.h"

#include <vector>

#include "messaging/u_kavrendo_json.h"
#include "platform/core/settings.h"
#include "platform/db/clientdataset.h"
#include "platform/db/json_dataset.h"
#include "platform/net/http_client.h"
#include "platform/ui/session.h"
#include "platform/ui/url.h"

namespace vel {

TKavrendoConfig::TKavrendoConfig(TComponent* owner) : TComponent(owner, "KavrendoConfig") {
  Settings& s = Settings::Process();
  BaseURL = s.Get("Kavrendo", "UrlApi");
  while (!BaseURL.empty() && BaseURL.back() == '/') BaseURL.pop_back();
  CaFile = s.Get("Kavrendo", "ArquivoCA");
}

TKavrendoConfig& TKavrendoConfig::GetInstance() {
  if (Session* s = Session::CurrentOrNull()) return s->Instance<TKavrendoConfig>();
  thread_local std::unique_ptr<TKavrendoConfig> fora;
  if (!fora) fora = std::make_unique<TKavrendoConfig>();
  return *fora;
}

namespace kavrendo {

void RespostaInesperada(const std::string& detalhe) {
  throw net::EHttpError("Resposta inesperada do serviço de documentos: " + detalhe);
}

json Resposta(const std::string& texto) {
  json j = json::parse(texto, nullptr, false);
  if (j.is_discarded()) RespostaInesperada("o texto recebido não é JSON.");
  return j;
}
json Resposta(const IKavrendoRequestContract& r) { return Resposta(r.JSONValue()); }

const json& Membro(const json& obj, const char* nome) {
  if (!obj.is_object() || !obj.contains(nome)) RespostaInesperada(std::string("falta \"") + nome + "\".");
  return obj[nome];
}

int64_t Inteiro(const json& obj, const char* nome) {
  const json& v = Membro(obj, nome);
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_string()) {
    const std::string& t = v.get_ref<const std::string&>();
    if (!t.empty() && t.size() < 19 && t.find_first_not_of("0123456789") == std::string::npos) return std::stoll(t);
  }
  RespostaInesperada(std::string("\"") + nome + "\" não é número.");
}

std::string Texto(const json& obj, const char* nome) {
  const json& v = Membro(obj, nome);
  if (!v.is_string()) RespostaInesperada(std::string("\"") + nome + "\" não é texto.");
  return v.get<std::string>();
}

const json* Dados(const json& resposta) {
  if (!resposta.is_object() || !resposta.contains("data")) return nullptr;
  const json& d = resposta["data"];
  if (!d.is_array()) RespostaInesperada("\"data\" não é uma lista.");
  return &d;
}

}  // namespace kavrendo

namespace {

class TRequest final : public IKavrendoRequestContract {
 public:
  TRequest() { AddHeader("Authorization", TKavrendoConfig::GetInstance().AccessToken); }

  IKavrendoRequestContract& AddBody(std::string json) override {
    body_ = std::move(json);
    temCorpo_ = true;
    return *this;
  }
  IKavrendoRequestContract& AddHeader(std::string_view name, std::string_view value) override {
    if (name.empty() || value.empty()) return *this;
    for (auto& [k, v] : headers_)
      if (SameText(k, name)) {
        v = value;
        return *this;
      }
    headers_.emplace_back(name, value);
    return *this;
  }
  IKavrendoRequestContract& AddParam(std::string_view name, std::string_view value) override {
    if (!name.empty() && !value.empty()) params_.emplace_back(name, value);
    return *this;
  }
  IKavrendoRequestContract& ClearBody() override {
    body_.clear();
    temCorpo_ = false;
    return *this;
  }
  IKavrendoRequestContract& ClearHeaders() override {
    headers_.clear();
    return *this;
  }
  IKavrendoRequestContract& ClearParams() override {
    params_.clear();
    return *this;
  }
  void Clear() override {
    ClearBody();
    ClearParams();
    ClearHeaders();
  }
  const std::string& JSONValue() const override { return resposta_.body; }
  const std::string& RawBytes() const override { return resposta_.body; }
  int StatusHTTP() const override { return static_cast<int>(resposta_.status); }
  IKavrendoRequestContract& SetBaseURL(std::string_view url) override {
    base_ = url;
    return *this;
  }
  IKavrendoRequestContract& SetResource(std::string_view path) override {
    resource_ = path;
    return *this;
  }
  IKavrendoRequestContract& SetResourceSuffix(std::string_view segment) override {
    suffix_ = segment;
    return *this;
  }
  void SetDataSetAdapter(TClientDataSet* ds) override { dataset_ = ds; }
  IKavrendoRequestContract& SetTimeout(long ms) override {
    timeout_ = ms;
    return *this;
  }
  bool Get() override { return Execute("GET"); }
  bool Delete() override { return Execute("DELETE"); }
  bool Post() override { return Execute("POST"); }
  bool Put() override { return Execute("PUT"); }

 private:
  std::string Url() const {
    std::string url = base_;
    if (!resource_.empty()) url = net::JoinUrl(url, resource_);
    if (!suffix_.empty()) url = net::JoinUrl(url, suffix_);
    char sep = '?';
    for (auto& [k, v] : params_) {
      url += sep + UrlEncode(k) + "=" + UrlEncode(v);
      sep = '&';
    }
    return url;
  }

  net::HttpResponse Send(const std::string& method) const {
    net::HttpClient http;
    http.Headers = headers_;
    http.Headers.emplace_back("Accept", "application/json");
    http.TimeoutMs = timeout_;
    http.CaFile = TKavrendoConfig::GetInstance().CaFile;
    return http.Send(method, Url(), body_, temCorpo_ ? "application/json; charset=utf-8" : "");
  }

  bool Execute(const std::string& method) {
    resposta_ = Send(method);
    for (int i = 0; i < TKavrendoRequest::kMaxRenovacoes && resposta_.status == 403 && RenewAccessToken(); ++i) {
      AddHeader("Authorization", TKavrendoConfig::GetInstance().AccessToken);
      resposta_ = Send(method);
    }
    if (dataset_) Carrega(*dataset_);
    return resposta_.status < 400;
  }

  // The answer's list "data", or the whole answer, into the attached dataset.
  void Carrega(TClientDataSet& ds) const {
    kavrendo::json j = kavrendo::json::parse(resposta_.body, nullptr, false);
    if (j.is_object() && j.contains("data") && j["data"].is_array()) LoadFromJSON(ds, j["data"].dump());
    else LoadFromJSON(ds, resposta_.body.empty() ? std::string("[]") : resposta_.body);
  }

  static bool RenewAccessToken() {
    TKavrendoConfig& cfg = TKavrendoConfig::GetInstance();
    net::HttpClient http;
    if (!cfg.RefreshToken.empty()) http.Headers.emplace_back("Authorization", cfg.RefreshToken);
    http.Headers.emplace_back("Accept", "application/json");
    http.TimeoutMs = TKavrendoRequest::kTempoLimiteMs;
    http.CaFile = cfg.CaFile;
    net::HttpResponse r = http.Send("GET", net::JoinUrl(cfg.BaseURL, "api/auth/refresh"));
    if (r.status != 200) return false;
    cfg.AccessToken = "Bearer " + kavrendo::Texto(kavrendo::Resposta(r.body), "access");
    return true;
  }

  std::vector<std::pair<std::string, std::string>> headers_, params_;
  std::string base_, resource_, suffix_, body_;
  bool temCorpo_ = false;
  long timeout_ = TKavrendoRequest::kTempoLimiteMs;
  TClientDataSet* dataset_ = nullptr;
  net::HttpResponse resposta_;
};

}  // namespace

std::shared_ptr<IKavrendoRequestContract> TKavrendoRequest::New() { return std::make_shared<TRequest>(); }

std::shared_ptr<IKavrendoRequestContract> kavrendo::Pedido(const std::string& recurso) {
  auto r = TKavrendoRequest::New();
  r->SetBaseURL(TKavrendoConfig::GetInstance().BaseURL).SetResource(recurso);
  return r;
}

}  // namespace vel
