// The HTTP side of a connection, over either transport: pages, files, uploads
// and the upgrade to the event channel. Its members are defined in three parts,
// so that each part of the TLS transport, the slowest to build, compiles in a
// unit of its own: server_http_serve.h (reading and routing requests),
// server_http_reply.h (answers made in memory, refusals) and server_http_files.h
// (files, answers without a body). server_http_plain.cpp instantiates them all for plain TCP;
// server_http_tls.cpp, server_http_tls_reply.cpp and server_http_tls_files.cpp
// one each for TLS.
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

  void Start();

 private:
  void ReadHeader();

  // The header is in: what the request may carry is known before its body is read.
  void Header();

  void ReadBody();

  void TooLarge();

  // Answers a request whose body is not read, then reads and drops what the
  // client still sends for a while, so that it sees the answer (closing with
  // unread data would reset the connection under it).
  void Refuse(Response res);

  void Drain(std::shared_ptr<std::array<char, 16384>> scratch, uint64_t total);

  void Fail(beast::error_code ec);

  void Reply(Response res);
  // An answer without a body (not modified, the header of a HEAD, 100-continue);
  // then the request's body (thenBody) or the next request.
  void ReplyEmpty(http::response<http::empty_body> res, bool thenBody);

  // A file of the static folder or the bundle: hashed names are kept by the
  // browser for a year, others are asked again (ETag, 304); a copy compressed
  // at build time (name.br, name.gz) goes to a browser that takes it.
  void ReplyStatic(const Request& req, const fs::path& p, bool immutable);

  void ReplyFile(const Request& req, const fs::path& p, const std::string& downloadName, bool noStore,
                 const std::function<void(http::fields&)>& headers = {});

  struct Busy {
    Server::Impl& srv;
    bool over;
    explicit Busy(Server::Impl& s) : srv(s), over(++s.requests > s.settings.MaxRequests) {}
    ~Busy() { --srv.requests; }
  };

  void Handle(Request req);

  void Route(Request& req);

  void Page(const Request& req, std::string_view query, const std::string& sid);
  // The address the request's client is counted by (ClientAddress).
  std::string Client(const Request& req);

  // /download/<token>/<name> and /cache/<name>, for the cookie's session only.
  void SessionFile(Request req, std::string_view rest, const std::string& sid, bool download);

  void Upload(Request req, std::string_view control, const std::string& sid);

  void Upgrade(Request req, std::string_view path, std::string_view query, const std::string& sid);

  Server::Impl& srv_;
  IoThread& io_;
  Stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  bool upgraded_ = false;
};

}  // namespace vel::server_detail
