// HTTP over plain TCP.
#include "platform/ui/server_http_files.h"
#include "platform/ui/server_http_reply.h"
#include "platform/ui/server_http_serve.h"

namespace vel::server_detail {

// Builds HttpSession for plain TCP and starts a session on each socket given to ServeHttp.
template class HttpSession<beast::tcp_stream>;

void ServeHttp(Server::Impl& srv, IoThread& io, tcp::socket sock) {
  // The handler of the pending read keeps the session alive after this pointer goes.
  std::make_shared<HttpSession<beast::tcp_stream>>(srv, io, beast::tcp_stream(std::move(sock)))->Start();
}

}  // namespace vel::server_detail
