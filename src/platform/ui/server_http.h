// The HTTP side of a connection, over either transport (server_http_plain.cpp,
// server_http_tls.cpp instantiate it): pages, files, uploads and the upgrade
// to the event channel. Only those two units include it.
#pragma once

#include <array>
#include <boost/asio/ssl/stream_base.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <type_traits>

#include "platform/core/component.h"
#include "platform/text/encoding.h"
#include "platform/ui/application.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/server_internal.h"
#include "platform/ui/url.h"

namespace vel::server_detail {

namespace websocket = beast::websocket;

template <class Stream>
class HttpSession : public std::enable_shared_from_this<HttpSession<Stream>> {
 public:
  HttpSession(Server::Impl& srv, IoThread& io, Stream&& s) : srv_(srv), io_(io), stream_(std::move(s)) { ++io_.connections; }
  ~HttpSession() {
    --io_.connections;
    if (!upgraded_) --srv_.connections;
  }

  void Start() {
    if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
      ReadHeader();
    } else {
      beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(30));
      stream_.async_handshake(ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code ec) {
        if (!ec) self->ReadHeader();
      });
    }
  }

 private:
  void ReadHeader() {
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    // Beast checks Content-Length against the body limit while it reads the
    // header: the largest any request may have here, the request's own after.
    parser_->body_limit(std::max<uint64_t>(kBodyLimit, static_cast<uint64_t>(srv_.settings.MaxUploadBytes)));
    beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(60));
    http::async_read_header(stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
      if (ec == http::error::body_limit) return self->TooLarge();
      if (ec) return self->Fail(ec);
      self->Header();
    });
  }

  // The header is in: what the request may carry is known before its body is read.
  void Header() {
    auto& req = parser_->get();
    if (!SV(req.target()).starts_with("/upload/")) {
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
    if (SameText(SV(req[http::field::expect]), "100-continue")) {
      auto cont = std::make_shared<http::response<http::empty_body>>(http::status::continue_, req.version());
      return http::async_write(stream_, *cont, [self = this->shared_from_this(), cont](beast::error_code ec, size_t) {
        if (!ec) self->ReadBody();
      });
    }
    ReadBody();
  }

  void ReadBody() {
    http::async_read(stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
      if (ec == http::error::body_limit) return self->TooLarge();
      if (ec) return self->Fail(ec);
      self->Handle(self->parser_->release());
    });
  }

  void TooLarge() {
    Request r;
    r.version(parser_->get().version() ? parser_->get().version() : 11);
    r.keep_alive(false);
    Refuse(TextResponse(r, http::status::payload_too_large, "Arquivo grande demais."));
  }

  // Answers a request whose body is not read, then reads and drops what the
  // client still sends for a while, so that it sees the answer (closing with
  // unread data would reset the connection under it).
  void Refuse(Response res) {
    res.keep_alive(false);
    auto sp = std::make_shared<Response>(std::move(res));
    beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(10));
    http::async_write(stream_, *sp, [self = this->shared_from_this(), sp](beast::error_code ec, size_t) {
      if (ec) return;
      beast::error_code ignored;
      beast::get_lowest_layer(self->stream_).socket().shutdown(tcp::socket::shutdown_send, ignored);
      self->Drain(std::make_shared<std::array<char, 16384>>(), 0);
    });
  }

  void Drain(std::shared_ptr<std::array<char, 16384>> scratch, uint64_t total) {
    if (total > 256u * 1024 * 1024) return;
    beast::get_lowest_layer(stream_).async_read_some(
        asio::buffer(*scratch), [self = this->shared_from_this(), scratch, total](beast::error_code ec, size_t n) {
          if (!ec) self->Drain(scratch, total + n);
        });
  }

  void Fail(beast::error_code ec) {
    if (ec == http::error::header_limit || ec == http::error::bad_target || ec == http::error::bad_method) {
      Request req;
      req.version(11);
      req.keep_alive(false);  // what follows on the connection cannot be trusted
      Reply(TextResponse(req, http::status::bad_request, "Requisição inválida."));
    }
  }

  void Reply(Response res) {
    auto sp = std::make_shared<Response>(std::move(res));
    beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(60));
    http::async_write(stream_, *sp, [self = this->shared_from_this(), sp](beast::error_code ec, size_t) {
      if (ec || !sp->keep_alive()) {
        beast::error_code ignored;
        beast::get_lowest_layer(self->stream_).socket().shutdown(tcp::socket::shutdown_send, ignored);
        return;
      }
      self->ReadHeader();
    });
  }

  // A file of the static folder or the bundle: hashed names are kept by the
  // browser for a year, others are asked again (ETag, 304); a copy compressed
  // at build time (name.br, name.gz) goes to a browser that takes it.
  void ReplyStatic(const Request& req, const fs::path& p, bool immutable) {
    std::error_code fe;
    auto size = fs::file_size(p, fe);
    auto mtime = fs::last_write_time(p, fe);
    if (fe) return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
    fs::path file = p;
    std::string encoding;
    std::string_view accepts = SV(req[http::field::accept_encoding]);
    for (const char* enc : {"br", "gzip"}) {
      fs::path packed = p;
      packed += enc == std::string_view("br") ? ".br" : ".gz";
      if (AcceptsEncoding(accepts, enc) && fs::is_regular_file(packed, fe)) {
        file = packed;
        encoding = enc;
        break;
      }
    }
    // Each encoding is its own representation, with its own tag.
    char tag[80];
    std::snprintf(tag, sizeof tag, "\"%llx-%llx%s%s\"", static_cast<unsigned long long>(size),
                  static_cast<unsigned long long>(mtime.time_since_epoch().count()), encoding.empty() ? "" : "-",
                  encoding.c_str());
    std::string cache = immutable ? "public, max-age=31536000, immutable" : "no-cache";
    if (EtagMatches(SV(req[http::field::if_none_match]), tag)) {
      http::response<http::empty_body> nm{http::status::not_modified, req.version()};
      nm.set(http::field::etag, tag);
      nm.set(http::field::cache_control, cache);
      nm.set(http::field::vary, "Accept-Encoding");
      nm.keep_alive(req.keep_alive());
      auto sp = std::make_shared<http::response<http::empty_body>>(std::move(nm));
      return http::async_write(stream_, *sp, [self = this->shared_from_this(), sp](beast::error_code e, size_t) {
        if (!e && sp->keep_alive()) self->ReadHeader();
      });
    }
    ReplyFile(req, file, {}, false, [&](http::fields& h) {
      h.set(http::field::content_type, srv_.MimeOf(p));
      h.set(http::field::etag, tag);
      h.set(http::field::cache_control, cache);
      h.set(http::field::vary, "Accept-Encoding");
      if (!encoding.empty()) h.set(http::field::content_encoding, encoding);
    });
  }

  void ReplyFile(const Request& req, const fs::path& p, const std::string& downloadName, bool noStore,
                 const std::function<void(http::fields&)>& headers = {}) {
    http::file_body::value_type body;
    beast::error_code ec;
    body.open(p.c_str(), beast::file_mode::scan, ec);
    if (ec) return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
    auto size = body.size();
    auto res = std::make_shared<http::response<http::file_body>>(std::piecewise_construct, std::make_tuple(std::move(body)),
                                                                 std::make_tuple(http::status::ok, req.version()));
    res->set(http::field::content_type, downloadName.empty() ? srv_.MimeOf(p) : "application/octet-stream");
    if (!downloadName.empty())
      res->set(http::field::content_disposition, "attachment; filename*=UTF-8''" + UrlEncode(downloadName));
    res->set(http::field::cache_control, noStore ? "no-store" : "no-cache");
    if (headers) headers(res->base());
    res->set("X-Content-Type-Options", "nosniff");
    res->content_length(size);
    res->keep_alive(req.keep_alive());
    bool head = req.method() == http::verb::head;
    if (head) {
      http::response<http::empty_body> h{http::status::ok, req.version()};
      for (auto& f : *res) h.set(f.name_string(), f.value());
      h.content_length(size);
      h.keep_alive(req.keep_alive());
      auto hp = std::make_shared<http::response<http::empty_body>>(std::move(h));
      http::async_write(stream_, *hp, [self = this->shared_from_this(), hp](beast::error_code e, size_t) {
        if (!e && hp->keep_alive()) self->ReadHeader();
      });
      return;
    }
    http::async_write(stream_, *res, [self = this->shared_from_this(), res](beast::error_code e, size_t) {
      if (!e && res->keep_alive()) self->ReadHeader();
    });
  }

  struct Busy {
    Server::Impl& srv;
    bool over;
    explicit Busy(Server::Impl& s) : srv(s), over(++s.requests > s.settings.MaxRequests) {}
    ~Busy() { --srv.requests; }
  };

  void Handle(Request req) {
    try {
      Route(req);
    } catch (const std::exception& e) {
      // The cause goes to the server's log; the page gets the plain word.
      std::cerr << "velantrio: " << SV(req.target()).substr(0, 200) << ": " << e.what() << std::endl;
      Request r;
      r.version(req.version());
      r.keep_alive(false);
      Reply(PageResponse(r, http::status::internal_server_error, srv_.app.ExceptionPage,
                         "Não foi possível atender a requisição."));
    }
  }

  void Route(Request& req) {
    Busy busy(srv_);
    if (busy.over) return Reply(TextResponse(req, http::status::service_unavailable, "Servidor inativo tente mais tarde."));
    std::string_view target = SV(req.target());
    std::string_view path = target.substr(0, target.find('?'));
    std::string_view query =
        target.find('?') == std::string_view::npos ? std::string_view() : target.substr(target.find('?') + 1);
    std::string sid = CookieValue(SV(req[http::field::cookie]), kCookie);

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
    ReplyStatic(req, *file, dist && srv_.dist_hashed.count(*rel) > 0);
  }

  void Page(const Request& req, std::string_view query, const std::string& sid) {
    auto params = ParseQuery(query);
    auto entry = params.empty() ? srv_.FindSession(sid) : nullptr;
    if (entry && entry->session->Ended()) entry = nullptr;
    if (!entry) entry = srv_.NewSession(std::move(params));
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
    if (req.method() != http::verb::head) res.body() = srv_.PageHtml(*entry->session);
    res.prepare_payload();
    Reply(std::move(res));
  }

  // /download/<token>/<name> and /cache/<name>, for the cookie's session only.
  void SessionFile(Request req, std::string_view rest, const std::string& sid, bool download) {
    auto entry = srv_.FindSession(sid);
    if (!entry)
      return Reply(PageResponse(req, http::status::forbidden, srv_.app.InvalidSessionPage, srv_.app.SessionExpiredText));
    std::string key(rest.substr(0, download ? rest.find('/') : std::string_view::npos));
    auto name = UrlDecode(key);
    if (!name || (!download && !IsSafeRelativePath(*name)) || name->find('/') != std::string::npos)
      return Reply(TextResponse(req, http::status::bad_request, "Caminho inválido."));
    auto self = this->shared_from_this();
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
      asio::post(self->stream_.get_executor(), [self, req = std::move(req), path, saveAs] {
        if (path.empty()) return self->Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
        self->ReplyFile(req, path, saveAs, true);
      });
    });
  }

  void Upload(Request req, std::string_view control, const std::string& sid) {
    auto entry = srv_.FindSession(sid);
    if (!entry) return Reply(TextResponse(req, http::status::forbidden, "Sessão inválida... tempo da sessão expirou."));
    uint32_t id = 0;
    for (char c : control) {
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

  void Upgrade(Request req, std::string_view path, std::string_view query, const std::string& sid) {
    if (path != "/ws") return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
    // Only pages of this server open the channel.
    // Behind a proxy the configured public address is the only origin (the Host
    // of a request can name any address that leads here).
    std::string origin = OriginOf(SV(req[http::field::origin]));
    std::string expected =
        !srv_.public_origin.empty()
            ? srv_.public_origin
            : OriginOf(std::string(srv_.tls ? "https://" : "http://") + std::string(SV(req[http::field::host])));
    if (origin.empty() || origin != expected)
      return Reply(TextResponse(req, http::status::forbidden, "Origem não permitida."));
    auto params = ParseQuery(query);
    auto entry = srv_.FindSession(sid);
    std::string refusal;
    if (!entry || entry->session->Ended() || params["tag"] != entry->session->PageTag()) {
      refusal = ErrorMessage("nosession", srv_.app.SessionExpiredText);
      entry = nullptr;
    }
    std::string cid = params["cid"];
    if (cid.size() > 64) cid.resize(64);
    upgraded_ = true;
    beast::get_lowest_layer(stream_).expires_never();
    OpenChannel(srv_, io_, std::move(stream_), std::move(req), std::move(entry), std::move(refusal), std::move(cid));
  }

  Server::Impl& srv_;
  IoThread& io_;
  Stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  bool upgraded_ = false;
};

}  // namespace vel::server_detail
