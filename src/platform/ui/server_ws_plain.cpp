// The event channel over plain TCP.
#include <sys/epoll.h>
#include <unistd.h>

#include "platform/ui/server_ws.h"

namespace vel::server_detail {

namespace {
// Sockets taken from the poller at a time: the answers that workers handed
// to the socket thread meanwhile go out before the next ones are read.
constexpr int kPollBatch = 64;
constexpr uint32_t kReadEvents = EPOLLIN | EPOLLRDHUP | EPOLLET;
}  // namespace

ChannelPoller::ChannelPoller(asio::io_context& io) : ep_(epoll_create1(EPOLL_CLOEXEC)), wait_(io) {
  if (ep_ < 0) throw std::system_error(errno, std::generic_category(), "epoll_create1");
  wait_.assign(ep_);
  Wait();
}

ChannelPoller::~ChannelPoller() {
  beast::error_code ignored;
  wait_.close(ignored);  // ep_ with it
}

uint64_t ChannelPoller::Add(int fd, std::shared_ptr<Watched> w) {
  uint64_t key = ++next_;
  epoll_event ev{};
  ev.events = kReadEvents;
  ev.data.u64 = key;
  if (epoll_ctl(ep_, EPOLL_CTL_ADD, fd, &ev) != 0) return 0;
  watched_.emplace(key, std::move(w));
  return key;
}

void ChannelPoller::WantWrite(int fd, uint64_t key, bool want) {
  epoll_event ev{};
  ev.events = want ? kReadEvents | EPOLLOUT : kReadEvents;
  ev.data.u64 = key;
  epoll_ctl(ep_, EPOLL_CTL_MOD, fd, &ev);
}

void ChannelPoller::Remove(int fd, uint64_t key) {
  epoll_event ev{};
  epoll_ctl(ep_, EPOLL_CTL_DEL, fd, &ev);
  watched_.erase(key);
}

void ChannelPoller::Wait() {
  wait_.async_wait(asio::posix::stream_descriptor::wait_read, [this](beast::error_code ec) {
    if (!ec) Poll();
  });
}

void ChannelPoller::Poll() {
  epoll_event ev[kPollBatch];
  int n = epoll_wait(ep_, ev, kPollBatch, 0);
  for (int i = 0; i < n; ++i) {
    uint64_t key = ev[i].data.u64;
    auto it = watched_.find(key);
    if (it == watched_.end()) continue;  // removed by one before it
    std::shared_ptr<Watched> w = it->second;
    if (ev[i].events & ~EPOLLOUT) w->Readable();
    if ((ev[i].events & EPOLLOUT) && watched_.count(key)) w->Writable();
  }
  if (n == kPollBatch) asio::post(wait_.get_executor(), [this] { Poll(); });
  else Wait();
}

// A channel carries a session's events for as long as the page stays open: it
// moves to the socket thread with the fewest channels, whichever thread its
// connection was accepted on, so that neither thread serves them all (a page's
// request and its channel come in turn, and connections are spread in turn).
void OpenChannel(Server::Impl& srv, IoThread& io, beast::tcp_stream&& stream, Request req,
                 std::shared_ptr<SessionEntry> entry, std::string refusal, std::string cid) {
  // The socket leaves the io_context's poller for the channel poller of the
  // socket thread it goes to.
  IoThread* to = &srv.LightestChannels();
  if (to->channels >= io.channels) to = &io;
  beast::error_code ec;
  int fd = stream.socket().release(ec);
  if (ec) {
    --srv.connections;  // it was counted, and no channel takes it
    return;
  }
  auto ch = std::make_shared<Channel<tcp::socket>>(srv, *to, tcp::socket(to->io));
  ch->Adopt(fd);
  asio::dispatch(ch->get_executor(), [ch, req = std::move(req), entry = std::move(entry), refusal = std::move(refusal),
                                      cid = std::move(cid)]() mutable {
    ch->Accept(req, std::move(entry), std::move(refusal), std::move(cid));
  });
}

}  // namespace vel::server_detail
