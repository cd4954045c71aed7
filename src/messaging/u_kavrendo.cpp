#include "messaging/u_kavrendo.h"

#include <cctype>

#include "messaging/u_kavrendo_json.h"
#include "platform/core/errors.h"
#include "platform/crypto/digest.h"

namespace vel {

using kavrendo::json;
using kavrendo::ojson;
using kavrendo::Pedido;

std::string AssinaturaKavrendo(const std::string& chavePublica, const std::string& usuario, const std::string& sistema,
                               const std::string& chavePrivada) {
  return crypto::HmacSha1Hex(chavePrivada, chavePublica + ":" + usuario + ":" + sistema);
}

std::string ToJSON(const TKavrendoTramite& t) {
  json campos = json::parse(t.Campos, nullptr, false);
  if (!campos.is_object()) throw Exception("Os campos do trâmite não formam um objeto JSON.");
  ojson j;
  j["id_fxo_tra"] = t.Fluxo;
  for (auto it = campos.begin(); it != campos.end(); ++it)
    if (it.key() != "id_fxo_tra") j[it.key()] = it.value();
  return j.dump();
}

namespace {

// Values that go into the service's filter language, where "," and ";" add conditions.
void ValidaDocumentoKavrendo(const std::string& d) {
  if (d.empty() || d.find_first_not_of("0123456789") != std::string::npos)
    throw Exception("Documento inválido para a pesquisa no serviço de documentos: informe apenas números.");
}
void ValidaSistema(const std::string& s) {
  bool ok = !s.empty();
  for (unsigned char ch : s) ok = ok && (std::isalnum(ch) || ch == '_');
  if (!ok) throw Exception("Sigla de sistema inválida: use apenas letras, números e \"_\".");
}
void ValidaFluxo(int64_t codigo) {
  if (codigo <= 0) throw Exception("Identificador de processo inválido");
}

// The first element of the answer's "data", or null when it has none.
const json* Primeiro(const json& resposta) {
  const json* d = kavrendo::Dados(resposta);
  return d && !d->empty() ? &(*d)[0] : nullptr;
}

class TCliente final : public IKavrendoContract {
 public:
  IKavrendoFilesContract& Files() override { return *files_; }

  int NaoLidos() override {
    auto r = Pedido("/api/fluxo/inbox/unread");
    if (!r->Get()) return 0;
    return static_cast<int>(kavrendo::Inteiro(kavrendo::Resposta(*r), "count"));
  }

  bool BaixarFoto(std::string& foto) override {
    // The photo's id is in the access token's payload, its second part.
    const std::string& token = TKavrendoConfig::GetInstance().AccessToken;
    size_t a = token.find('.');
    if (a == std::string::npos) return false;
    size_t b = token.find('.', a + 1);
    json payload =
        json::parse(crypto::Base64Decode(token.substr(a + 1, b == std::string::npos ? b : b - a - 1)), nullptr, false);
    if (!payload.is_object()) return false;
    std::string idPhoto = kavrendo::Texto(payload, "id_photo");
    auto r = Pedido("/api/files/arquivos/" + idPhoto + "/download");
    if (!r->Get() || r->RawBytes().empty()) return false;
    foto = r->RawBytes();
    return true;
  }

  std::optional<std::string> Fluxo(int64_t codigo) override {
    ValidaFluxo(codigo);
    auto r = Pedido("api/fluxo/fluxos/" + std::to_string(codigo));
    if (!r->Get()) return std::nullopt;
    json j = kavrendo::Resposta(*r);
    if (!j.is_object()) kavrendo::RespostaInesperada("o fluxo não é um objeto.");
    return j.dump();
  }

  int64_t CriarFluxo(TKavrendoFluxo f) override {
    json campos = json::parse(f.Campos, nullptr, false);
    if (!campos.is_object()) throw Exception("Os campos do fluxo não formam um objeto JSON.");
    auto r = Pedido("api/fluxo/fluxos");
    if (!r->AddBody(f.Campos).Post()) return 0;
    return kavrendo::Inteiro(kavrendo::Resposta(*r), "id_fxo");
  }

  bool Tramitar(std::optional<TKavrendoTramite> t) override {
    if (!t) throw Exception("Trâmite não instanciado");
    ValidaFluxo(t->Fluxo);
    std::string corpo = ToJSON(*t);
    return Pedido("/api/fluxo/inbox/fluxos/" + std::to_string(t->Fluxo) + "/tramites")->AddBody(corpo).Post();
  }

  bool AlterarSenha(int64_t usuario, const std::string& senha) override {
    ojson j;
    j["senha_usr"] = senha;
    auto r = Pedido("/api/auth/users/" + std::to_string(usuario));
    r->AddBody(j.dump()).Put();
    return r->StatusHTTP() == 204;
  }

  std::optional<TKavrendoPessoa> BuscarPessoa(const std::string& documento) override {
    ValidaDocumentoKavrendo(documento);
    auto r = Pedido("/api/auth/anonymous");
    if (!r->Get()) return std::nullopt;
    r->SetResource("/api/fluxo/pessoas").AddParam("fields", "documento_pes,eq," + documento);
    if (!r->Get()) return std::nullopt;
    json resposta = kavrendo::Resposta(*r);
    const json* p = Primeiro(resposta);
    if (!p) return std::nullopt;
    if (!p->is_object()) kavrendo::RespostaInesperada("a pessoa não é um objeto.");
    TKavrendoPessoa pessoa;
    pessoa.Id = kavrendo::Inteiro(*p, "id_pes");
    if (p->contains("tipo_pes")) pessoa.Tipo = static_cast<int16_t>(kavrendo::Inteiro(*p, "tipo_pes"));
    if (p->contains("documento_pes")) pessoa.Documento = kavrendo::Texto(*p, "documento_pes");
    if (p->contains("nome_pes")) pessoa.Nome = kavrendo::Texto(*p, "nome_pes");
    if (p->contains("status_pes")) pessoa.Status = static_cast<int16_t>(kavrendo::Inteiro(*p, "status_pes"));
    r->SetResource("/api/auth/users")
        .ClearParams()
        .AddParam("fields", "id_pes_usr,eq," + std::to_string(pessoa.Id) + ";tipo_usr,eq,0");
    // Without the user account the person is still the answer.
    if (r->Get()) {
      json usuarios = kavrendo::Resposta(*r);
      if (const json* u = Primeiro(usuarios)) {
        pessoa.IdUsuario = kavrendo::Inteiro(*u, "id_usr");
        pessoa.Login = kavrendo::Texto(*u, "login_usr");
      }
    }
    return pessoa;
  }

  std::optional<TKavrendoToken> Autenticar(const std::string& usuario, const std::string& senha,
                                           const std::string& sistema) override {
    ValidaSistema(sistema);
    ojson corpo;
    corpo["username"] = usuario;
    corpo["password"] = senha;
    auto r = Pedido("/api/auth/login");
    r->AddHeader("x-system", sistema).AddBody(corpo.dump());
    if (!r->Post()) return std::nullopt;
    json chaves = kavrendo::Resposta(*r);
    std::string publica = kavrendo::Texto(chaves, "public_key");
    std::string privada = kavrendo::Texto(chaves, "private_key");
    r->ClearBody()
        .AddHeader("x-public-key", publica)
        .AddHeader("Authorization", AssinaturaKavrendo(publica, usuario, sistema, privada));
    if (!r->Get()) return std::nullopt;
    json t = kavrendo::Resposta(*r);
    TKavrendoToken token(kavrendo::Texto(t, "access"), kavrendo::Texto(t, "refresh"));
    TKavrendoConfig& cfg = TKavrendoConfig::GetInstance();
    cfg.AccessToken = "Bearer " + token.Access();
    cfg.RefreshToken = "Bearer " + token.Refresh();
    return token;
  }

  bool PossuiSistema(int64_t usuario, const std::string& sistema) override {
    ValidaSistema(sistema);
    auto r = Pedido("/api/auth/anonymous");
    if (!r->Get()) return false;
    r->SetResource("/api/auth/users/" + std::to_string(usuario) + "/authorized-systems")
        .AddParam("fields", "sigla_sis,eq," + sistema);
    if (!r->Get()) return false;
    json j = kavrendo::Resposta(*r);
    if (!j.is_array()) kavrendo::RespostaInesperada("os sistemas autorizados não são uma lista.");
    return !j.empty();
  }

  bool LiberarSistema(int64_t usuario, const std::string& sistema) override {
    ValidaSistema(sistema);
    auto r = Pedido("/api/auth/anonymous");
    if (!r->Get()) return false;
    r->SetResource("/api/auth/systems").AddParam("fields", "sigla_sis,eq," + sistema);
    if (!r->Get()) return false;
    json sistemas = kavrendo::Resposta(*r);
    const json* d = kavrendo::Dados(sistemas);
    if (!d) return false;
    if (d->empty()) throw Exception("Nenhum sistema cadastrado com a sigla " + sistema);
    int64_t idSis = kavrendo::Inteiro((*d)[0], "id_sis");
    r->SetResource("/api/auth/groups").ClearParams().AddParam("fields", "id_sis_grp,eq," + std::to_string(idSis));
    if (!r->Get()) return false;
    json grupos = kavrendo::Resposta(*r);
    d = kavrendo::Dados(grupos);
    if (!d) return false;
    if (d->empty()) throw Exception("Nenhum grupo de usuário cadastrado para o sistema " + sistema);
    int64_t idGrp = kavrendo::Inteiro((*d)[0], "id_grp");
    ojson grupo;
    grupo["id_grp_gru"] = std::to_string(idGrp);
    grupo["object_state"] = "INSERTED";
    ojson corpo;
    corpo["grupos"] = ojson::array({grupo});
    r->SetResource("/api/auth/users").SetResourceSuffix(std::to_string(usuario)).ClearParams().AddBody(corpo.dump());
    return r->Put();
  }

 private:
  std::shared_ptr<IKavrendoFilesContract> files_ = TKavrendoFiles::New();
};

}  // namespace

std::shared_ptr<IKavrendoContract> TKavrendo::New() {
  if (TKavrendoConfig::GetInstance().BaseURL.empty())
    throw Exception("Endereço do serviço de documentos não configurado (seção [Kavrendo] das configurações).");
  return std::make_shared<TCliente>();
}

}  // namespace vel
