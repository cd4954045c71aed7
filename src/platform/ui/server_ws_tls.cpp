// The event channel over TLS. The TLS session stays on the socket thread its
// connection was accepted on (new connections go to the thread serving the fewest).
#include <boost/beast/ssl/ssl_stream.hpp>

#include "platform/ui/server_ws.h"

namespace vel::server_detail {

void OpenChannel(Server::Impl& srv, IoThread& io, TlsStream&& stream, Request req, std::shared_ptr<SessionEntry> entry,
                 std::string refusal, std::string cid) {
  auto ch = std::make_shared<Channel<TlsStream>>(srv, io, std::move(stream));
  ch->Accept(req, std::move(entry), std::move(refusal), std::move(cid));
}

}  // namespace vel::server_detail
