// The lowest layer of the document-flow client: the session's configuration (the
// service's address and the token pair), the login's token, and the request
// through which the calls go. A request carries the session's access token, and a
// 403 renews it through api/auth/refresh and sends the call again.
//
//   auto r = TKavrendoRequest::New();
//   r->SetBaseURL(TKavrendoConfig::GetInstance().BaseURL).SetResource("api/fluxo/inbox/unread");
//   if (r->Get()) ... r->JSONValue() ...
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace vel {

class TClientDataSet;

class TKavrendoConfig : public TComponent {
 public:
  explicit TKavrendoConfig(TComponent* owner = nullptr);
  // The running session's object, made on first use and freed with the session;
  // outside a session (batch jobs, tests), one per thread.
  static TKavrendoConfig& GetInstance();

  std::string BaseURL;       // [Kavrendo] UrlApi, without a trailing "/"
  std::string AccessToken;   // as sent: "Bearer " + the token; empty until a login
  std::string RefreshToken;  // the same
  std::string CaFile;        // [Kavrendo] ArquivoCA: PEM file of the trusted authorities (empty: the system's)
};

// The answer of a login. Filled from the answer, the tokens are as the service
// wrote them; written through the setters they get the "Bearer " prefix.
class TKavrendoToken {
 public:
  TKavrendoToken() = default;
  TKavrendoToken(std::string access, std::string refresh) : FAccess(std::move(access)), FRefresh(std::move(refresh)) {}
  const std::string& Access() const { return FAccess; }
  const std::string& Refresh() const { return FRefresh; }
  void SetAccess(std::string_view v) { FAccess = "Bearer " + std::string(v); }
  void SetRefresh(std::string_view v) { FRefresh = "Bearer " + std::string(v); }

 private:
  std::string FAccess, FRefresh;
};

class IKavrendoRequestContract {
 public:
  virtual ~IKavrendoRequestContract() = default;
  // JSON text of an object; sent as application/json.
  virtual IKavrendoRequestContract& AddBody(std::string json) = 0;
  // Replaces a header of the same name; an empty name or value adds nothing.
  virtual IKavrendoRequestContract& AddHeader(std::string_view name, std::string_view value) = 0;
  // A query parameter (URL-encoded); an empty name or value adds nothing.
  virtual IKavrendoRequestContract& AddParam(std::string_view name, std::string_view value) = 0;
  virtual IKavrendoRequestContract& ClearBody() = 0;
  virtual IKavrendoRequestContract& ClearHeaders() = 0;
  virtual IKavrendoRequestContract& ClearParams() = 0;
  virtual void Clear() = 0;
  // The last answer: its text (JSON as the service wrote it), bytes and status.
  virtual const std::string& JSONValue() const = 0;
  virtual const std::string& RawBytes() const = 0;
  virtual int StatusHTTP() const = 0;
  virtual IKavrendoRequestContract& SetBaseURL(std::string_view url) = 0;
  virtual IKavrendoRequestContract& SetResource(std::string_view path) = 0;
  virtual IKavrendoRequestContract& SetResourceSuffix(std::string_view segment) = 0;
  // Each answer replaces the records of `ds` ("data" of the answer when it is a
  // list, else the whole answer); null detaches it.
  virtual void SetDataSetAdapter(TClientDataSet* ds) = 0;
  virtual IKavrendoRequestContract& SetTimeout(long ms) = 0;
  // True when the final status is below 400. The request keeps its address,
  // headers, parameters and body, so it can be sent again changing only what differs.
  virtual bool Get() = 0;
  virtual bool Delete() = 0;
  virtual bool Post() = 0;
  virtual bool Put() = 0;
};

class TKavrendoRequest {
 public:
  // A request with the session's access token and a time-out of 15 minutes; the
  // caller sets the address.
  static std::shared_ptr<IKavrendoRequestContract> New();
  // A 403 is renewed and the call resent at most this many times.
  static constexpr int kMaxRenovacoes = 2;
  // Uploads and listings of the service can take long.
  static constexpr long kTempoLimiteMs = 900000;
};

}  // namespace vel
