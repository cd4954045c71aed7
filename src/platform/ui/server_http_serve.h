// The members of HttpSession that read and answer requests (see server_http.h).
#pragma once

#include "platform/ui/server_http.h"

namespace vel::server_detail {

// Reads requests and sends them to their answers, one at a time per connection. Start leads to
// ReadHeader; Header sets the body limit and turns away uploads without a live session before
// ReadBody; Handle runs Route, which picks the member that answers. That answer starts the next
// ReadHeader if the connection stays open. Work on a session's files and uploads is posted to the
// session's strand and comes back to the stream's executor to be answered. Upgrade ends the cycle
// by giving the stream to OpenChannel.
template <class Stream>
void HttpSession<Stream>::Start() {
  // Plain TCP has no handshake. The test must be constexpr, because tcp_stream has no
  // async_handshake and the other branch would not compile for it.
  if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
    ReadHeader();
  } else {
    beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(30));
    stream_.async_handshake(ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code ec) {
      if (!ec) self->ReadHeader();
    });
  }
}

template <class Stream>
void HttpSession<Stream>::ReadHeader() {
  // A parser takes a single message, so each request gets a new one; buffer_ stays, as it may
  // already hold the start of the next request.
  parser_.emplace();
  parser_->header_limit(kHeaderLimit);
  // Beast checks Content-Length against the body limit while it reads the
  // header: the largest any request may have here, the request's own after.
  parser_->body_limit(std::max<uint64_t>(kBodyLimit, static_cast<uint64_t>(srv_.settings.MaxUploadBytes)));
  // ReadBody sets no limit of its own, so these 60 seconds run from the wait for the request to
  // the end of its body.
  beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(60));
  http::async_read_header(stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
    if (ec == http::error::body_limit) return self->TooLarge();
    if (ec) return self->Fail(ec);
    self->Header();
  });
}

template <class Stream>
void HttpSession<Stream>::Header() {
  auto& req = parser_->get();
  if (!SV(req.target()).starts_with("/upload/")) {
    // A declared length is refused before any reading; a chunked body declares none, and the limit
    // set below stops it during ReadBody.
    if (parser_->content_length() && *parser_->content_length() > kBodyLimit) return TooLarge();
    parser_->body_limit(kBodyLimit);
    return ReadBody();
  }
  // An upload only for a live session: nothing of its body is read before.
  auto entry = srv_.FindSession(CookieValue(SV(req[http::field::cookie]), kCookie));
  if (!entry || entry->session->Ended()) {
    Request r;
    r.version(req.version());
    r.keep_alive(false);
    return Refuse(TextResponse(r, http::status::forbidden, "Sessão inválida... tempo da sessão expirou."));
  }
  parser_->body_limit(static_cast<uint64_t>(srv_.settings.MaxUploadBytes));
  // Such a client holds the body back until it sees the 100, so ReadBody starts only after that
  // answer is written.
  if (SameText(SV(req[http::field::expect]), "100-continue")) {
    return ReplyEmpty(http::response<http::empty_body>(http::status::continue_, req.version()), true);
  }
  ReadBody();
}

template <class Stream>
void HttpSession<Stream>::ReadBody() {
  http::async_read(stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
    if (ec == http::error::body_limit) return self->TooLarge();
    if (ec) return self->Fail(ec);
    self->Handle(self->parser_->release());
  });
}

template <class Stream>
void HttpSession<Stream>::Handle(Request req) {
  try {
    Route(req);
  } catch (const std::exception& e) {
    // The cause goes to the server's log; the page gets the plain word.
    std::cerr << "velantrio: " << SV(req.target()).substr(0, 200) << ": " << e.what() << std::endl;
    // Route may have moved req away before it threw, so the answer is built on a new request that
    // takes only the version from it, and the connection closes.
    Request r;
    r.version(req.version());
    r.keep_alive(false);
    Reply(PageResponse(r, http::status::internal_server_error, srv_.app.ExceptionPage,
                       "Não foi possível atender a requisição."));
  }
}

template <class Stream>
void HttpSession<Stream>::Route(Request& req) {
  // Counted until Route returns, by whichever path: with MaxRequests at 100, the 101st request
  // inside Route at the same time gets the 503.
  Busy busy(srv_);
  if (busy.over) return Reply(TextResponse(req, http::status::service_unavailable, "Servidor inativo tente mais tarde."));
  std::string_view target = SV(req.target());
  std::string_view path = target.substr(0, target.find('?'));
  std::string_view query =
      target.find('?') == std::string_view::npos ? std::string_view() : target.substr(target.find('?') + 1);
  std::string sid = CookieValue(SV(req[http::field::cookie]), kCookie);

  // Comes first because an upgrade is a GET too and would otherwise be looked up as a static file.
  if (websocket::is_upgrade(req)) return Upgrade(std::move(req), path, query, sid);
  if (path == "/upload/" || path.starts_with("/upload/")) {
    if (req.method() != http::verb::post)
      return Reply(TextResponse(req, http::status::method_not_allowed, "Método não permitido."));
    return Upload(std::move(req), path.substr(8), sid);
  }
  if (req.method() != http::verb::get && req.method() != http::verb::head)
    return Reply(TextResponse(req, http::status::method_not_allowed, "Método não permitido."));
  if (path == "/" || path == "/index.html") return Page(req, query, sid);
  if (path.starts_with("/download/")) return SessionFile(std::move(req), path.substr(10), sid, true);
  if (path.starts_with("/cache/")) return SessionFile(std::move(req), path.substr(7), sid, false);

  bool dist = path.starts_with("/dist/");
  // Decoding comes before the check, since an escaped %2F turns into a slash only here.
  // "/dist/app.js" gives "app.js".
  auto rel = UrlDecode(path.substr(dist ? 6 : 1));
  if (!rel || !IsSafeRelativePath(*rel)) return Reply(TextResponse(req, http::status::bad_request, "Caminho inválido."));
  // Source maps and the build's own files are for the developer's browser only.
  bool devOnly =
      rel->ends_with(".map") || (dist && (*rel == "manifest.json" || rel->ends_with(".gz") || rel->ends_with(".br")));
  if (devOnly && !srv_.app.DeveloperMode)
    return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
  auto file = srv_.Resolve(dist ? srv_.dist_root : srv_.static_root, *rel);
  if (!file && !dist && *rel == "favicon.ico") return Reply(NoIcon(req));
  if (!file) return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
  // Only bundle names listed in dist_hashed may be kept for a year; the others can change content
  // under the same name.
  ReplyStatic(req, *file, dist && srv_.dist_hashed.count(*rel) > 0);
}

template <class Stream>
void HttpSession<Stream>::Page(const Request& req, std::string_view query, const std::string& sid) {
  auto params = ParseQuery(query);
  auto entry = params.empty() ? srv_.FindSession(sid) : nullptr;
  if (entry && entry->session->Ended()) entry = nullptr;
  if (!entry) entry = srv_.NewSession(std::move(params), Client(req));
  if (!entry) return Reply(TextResponse(req, http::status::service_unavailable, "Servidor inativo tente mais tarde."));
  entry->session->Touch();
  Response res{http::status::ok, req.version()};
  res.set(http::field::content_type, "text/html; charset=utf-8");
  res.set(http::field::cache_control, "no-store");
  std::string cookie = std::string(kCookie) + "=" + entry->session->Id() + "; Path=/; HttpOnly; SameSite=Strict";
  if (srv_.tls) cookie += "; Secure";
  res.set(http::field::set_cookie, cookie);
  res.set("X-Frame-Options", "SAMEORIGIN");
  res.keep_alive(req.keep_alive());
  // A HEAD finds or creates the session and sets the cookie like a GET, but does not render the
  // page.
  if (req.method() != http::verb::head) res.body() = srv_.PageHtml(*entry->session);
  res.prepare_payload();
  Reply(std::move(res));
}

template <class Stream>
std::string HttpSession<Stream>::Client(const Request& req) {
  beast::error_code ec;
  auto peer = beast::get_lowest_layer(stream_).socket().remote_endpoint(ec);
  if (ec) return {};
  // Behind a proxy on this machine (a public address set) every page comes from
  // loopback: the client's own address is the one the proxy forwards.
  std::string forwarded;
  // Several headers read as one list: the last address is the last header's last.
  auto [first, last] = req.equal_range("X-Forwarded-For");
  for (auto it = first; it != last; ++it) forwarded = std::string(SV(it->value()));
  return ClientAddress(peer.address().to_string(), forwarded, !srv_.public_origin.empty());
}

template <class Stream>
void HttpSession<Stream>::SessionFile(Request req, std::string_view rest, const std::string& sid, bool download) {
  auto entry = srv_.FindSession(sid);
  if (!entry)
    return Reply(PageResponse(req, http::status::forbidden, srv_.app.InvalidSessionPage, srv_.app.SessionExpiredText));
  // For a download only the token before the slash counts: "ab12/report.pdf" looks up "ab12", and
  // the name to save under comes from the session's entry. A cache name is the whole rest.
  std::string key(rest.substr(0, download ? rest.find('/') : std::string_view::npos));
  auto name = UrlDecode(key);
  if (!name || (!download && !IsSafeRelativePath(*name)) || name->find('/') != std::string::npos)
    return Reply(TextResponse(req, http::status::bad_request, "Caminho inválido."));
  auto self = this->shared_from_this();
  // The session is touched and searched on its strand. The handler may run after this call has
  // returned, so it owns its copies of the name and the request.
  asio::post(entry->strand, [self, entry, req = std::move(req), download, name = *name]() mutable {
    Session& s = *entry->session;
    s.Touch();
    std::string path, saveAs;
    if (download) {
      if (const DownloadEntry* d = s.FindDownload(name)) {
        path = d->path;
        saveAs = d->name;
      }
    } else if (!s.Ended()) {
      if (auto f = self->srv_.Resolve(s.CacheFolderPath(), name)) path = f->string();
    }
    // The answer is written on the stream's executor, so only the strings found travel back. An
    // empty path means not found, which includes a cache file of an ended session.
    asio::post(self->stream_.get_executor(), [self, req = std::move(req), path, saveAs] {
      if (path.empty()) return self->Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
      self->ReplyFile(req, path, saveAs, true);
    });
  });
}

template <class Stream>
void HttpSession<Stream>::Upload(Request req, std::string_view control, const std::string& sid) {
  // Looked up again: Header checked the session before the body was read, and it may have gone
  // since.
  auto entry = srv_.FindSession(sid);
  if (!entry) return Reply(TextResponse(req, http::status::forbidden, "Sessão inválida... tempo da sessão expirou."));
  uint32_t id = 0;
  for (char c : control) {
    // The test runs before the digit is added: id is at most 100000000 there, so the result is at
    // most 1000000009 and fits uint32_t. An empty control leaves id at 0.
    if (c < '0' || c > '9' || id > 100000000)
      return Reply(TextResponse(req, http::status::bad_request, "Componente inexistente."));
    id = id * 10 + static_cast<uint32_t>(c - '0');
  }
  auto fname = UrlDecode(SV(req["X-File-Name"]));
  std::string name = fname ? *fname : std::string();
  auto self = this->shared_from_this();
  asio::post(entry->strand, [self, entry, req = std::move(req), id, name]() mutable {
    UploadAnswer a = ReceiveUpload(*entry->session, id, name, req.body());
    req.body().clear();
    asio::post(self->stream_.get_executor(), [self, req = std::move(req), a] {
      self->Reply(TextResponse(req, static_cast<http::status>(a.status), a.text));
    });
  });
}

template <class Stream>
void HttpSession<Stream>::Upgrade(Request req, std::string_view path, std::string_view query, const std::string& sid) {
  if (path != "/ws") return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
  // Only pages of this server open the channel.
  // Behind a proxy the configured public address is the only origin (the Host
  // of a request can name any address that leads here).
  std::string origin = OriginOf(SV(req[http::field::origin]));
  std::string expected =
      !srv_.public_origin.empty()
          ? srv_.public_origin
          : OriginOf(std::string(srv_.tls ? "https://" : "http://") + std::string(SV(req[http::field::host])));
  // An empty origin never passes, even should expected be empty too.
  if (origin.empty() || origin != expected)
    return Reply(TextResponse(req, http::status::forbidden, "Origem não permitida."));
  auto params = ParseQuery(query);
  auto entry = srv_.FindSession(sid);
  std::string refusal;
  if (!entry || entry->session->Ended() || params["tag"] != entry->session->PageTag()) {
    // Not an HTTP error: the channel is still opened, without a session, and OpenChannel gets this
    // message.
    refusal = ErrorMessage("nosession", srv_.app.SessionExpiredText);
    entry = nullptr;
  }
  std::string cid = params["cid"];
  if (cid.size() > 64) cid.resize(64);
  // With this set the destructor does not lower srv_.connections, so the connection stays counted
  // after this object goes; io_.connections is lowered all the same.
  upgraded_ = true;
  // A deadline left on the TCP stream would cut a long-lived channel; the WebSocket layer has
  // timeouts of its own.
  beast::get_lowest_layer(stream_).expires_never();
  OpenChannel(srv_, io_, std::move(stream_), std::move(req), std::move(entry), std::move(refusal), std::move(cid));
}

}  // namespace vel::server_detail
