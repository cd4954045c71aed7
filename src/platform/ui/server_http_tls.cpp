// HTTP over TLS: reading and routing requests (its answers are sent by
// server_http_tls_reply.cpp and server_http_tls_files.cpp).
#include <boost/beast/ssl.hpp>

#include "platform/ui/server_http_serve.h"

namespace vel::server_detail {

template class HttpSession<TlsStream>;

void ServeHttps(Server::Impl& srv, IoThread& io, tcp::socket sock) {
  std::make_shared<HttpSession<TlsStream>>(srv, io, TlsStream(beast::tcp_stream(std::move(sock)), *srv.tls))->Start();
}

}  // namespace vel::server_detail
