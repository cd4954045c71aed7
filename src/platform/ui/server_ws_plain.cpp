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
  if (to->channels >= io.channels) to = &io;
  tcp::socket& sock = stream.socket();
  tcp::socket moved(to->io);
  beast::error_code ec;
  auto protocol = sock.local_endpoint(ec).protocol();
  if (!ec) {
    int fd = sock.release(ec);
    if (!ec) {
      moved.assign(protocol, fd, ec);
      if (ec) ::close(fd);  // the connection is lost
    }
  }
  if (ec) {
    --srv.connections;  // it was counted, and no channel takes it
    return;
  }
  auto ch = std::make_shared<Channel<tcp::socket>>(srv, *to, std::move(moved));
  asio::dispatch(ch->get_executor(), [ch, req = std::move(req), entry = std::move(entry), refusal = std::move(refusal),
                                      cid = std::move(cid)]() mutable {
    ch->Accept(req, std::move(entry), std::move(refusal), std::move(cid));
  });
}

}  // namespace vel::server_detail
