// The client of the document-flow service: login, inbox, flows and their steps,
// people and their user accounts, system access, and the files of
// u_kavrendo_files.h. The service's address is the setting [Kavrendo] UrlApi; the
// tokens are the session's (TKavrendoConfig), set by Autenticar. Every call goes
// out with the session's access token and renews it once the service answers 403.
//
//   auto k = TKavrendo::New();
//   TKavrendoFilesCadastro cad;  cad.Origem = id;  cad.Tabela = "doc_fluxo";
//   int64_t idCad = k->Files().CriarCadastro(cad);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "messaging/u_kavrendo_files.h"
#include "messaging/u_kavrendo_request.h"

namespace vel {

struct TKavrendoPessoa {
  int64_t Id = 0;         // id_pes
  int16_t Tipo = 0;       // tipo_pes
  std::string Documento;  // documento_pes
  std::string Nome;       // nome_pes
  int16_t Status = 0;     // status_pes
  int64_t IdUsuario = 0;  // the person's user (id_usr), 0 when none was found
  std::string Login;      // login_usr
};

// A flow as the service takes it: the JSON text of an object of its fields.
struct TKavrendoFluxo {
  std::string Campos = "{}";
};

// A procedure step of flow `Fluxo`; sent as {"id_fxo_tra": Fluxo, ...Campos}.
struct TKavrendoTramite {
  int64_t Fluxo = 0;
  std::string Campos = "{}";
};
std::string ToJSON(const TKavrendoTramite& t);

class IKavrendoContract {
 public:
  virtual ~IKavrendoContract() = default;
  virtual int NaoLidos() = 0;  // unread inbox items; 0 on failure
  // The user's photo (id_photo of the access token); false when there is none.
  virtual bool BaixarFoto(std::string& foto) = 0;
  // The flow's JSON text; nothing on failure.
  virtual std::optional<std::string> Fluxo(int64_t codigo) = 0;
  virtual int64_t CriarFluxo(TKavrendoFluxo f) = 0;  // id_fxo; 0 on failure
  virtual bool Tramitar(std::optional<TKavrendoTramite> t) = 0;
  virtual IKavrendoFilesContract& Files() = 0;
  virtual bool AlterarSenha(int64_t usuario, const std::string& senha) = 0;  // true only on 204
  virtual std::optional<TKavrendoPessoa> BuscarPessoa(const std::string& documento) = 0;
  // Logs in and keeps the tokens in the session's configuration.
  virtual std::optional<TKavrendoToken> Autenticar(const std::string& usuario, const std::string& senha,
                                                   const std::string& sistema) = 0;
  virtual bool PossuiSistema(int64_t usuario, const std::string& sistema) = 0;
  virtual bool LiberarSistema(int64_t usuario, const std::string& sistema) = 0;
};

class TKavrendo {
 public:
  // Throws when the service's address is not configured.
  static std::shared_ptr<IKavrendoContract> New();
};

// The login's signature: HMAC-SHA1 of "publicKey:user:system" keyed by the
// private key, as 40 lowercase hexadecimal digits.
std::string AssinaturaKavrendo(const std::string& chavePublica, const std::string& usuario, const std::string& sistema,
                               const std::string& chavePrivada);

}  // namespace vel
