// The event channel over plain TCP.
#include <unistd.h>

#include "platform/ui/server_ws.h"

namespace vel::server_detail {

// A channel carries a session's events for as long as the page stays open: it
// moves to the socket thread with the fewest channels, whichever thread its
// connection was accepted on, so that neither thread serves them all (a page's
// request and its channel come in turn, and connections are spread in turn).
void OpenChannel(Server::Impl& srv, IoThread& io, beast::tcp_stream&& stream, Request req,
                 std::shared_ptr<SessionEntry> entry, std::string refusal, std::string cid) {
  IoThread* to = &srv.LightestChannels();
  std::shared_ptr<WsSession<beast::tcp_stream>> ws;
  if (to->channels < io.channels) {
    tcp::socket& sock = stream.socket();
    beast::error_code ec;
    auto protocol = sock.local_endpoint(ec).protocol();
    tcp::socket moved(to->io);
    if (!ec) {
      int fd = sock.release(ec);
      if (!ec) {
        moved.assign(protocol, fd, ec);
        if (ec) ::close(fd);  // the connection is lost
      }
    }
    if (!ec) ws = std::make_shared<WsSession<beast::tcp_stream>>(srv, *to, beast::tcp_stream(std::move(moved)));
  }
  // Else it stays on the thread it came in on.
  if (!ws) ws = std::make_shared<WsSession<beast::tcp_stream>>(srv, io, std::move(stream));
  asio::dispatch(ws->get_executor(), [ws, req = std::move(req), entry = std::move(entry), refusal = std::move(refusal),
                                      cid = std::move(cid)]() mutable {
    ws->Accept(std::move(req), std::move(entry), std::move(refusal), std::move(cid));
  });
}

}  // namespace vel::server_detail
