// HTTP over TLS.
#include <boost/beast/ssl.hpp>

#include "platform/ui/server_http.h"

namespace vel::server_detail {

void ServeHttps(Server::Impl& srv, IoThread& io, tcp::socket sock) {
  std::make_shared<HttpSession<TlsStream>>(srv, io, TlsStream(beast::tcp_stream(std::move(sock)), *srv.tls))->Start();
}

}  // namespace vel::server_detail
