// The event channel of a session: the WebSocket protocol (RFC 6455) spoken over
// the connection, plain TCP (tcp::socket) or TLS (TlsStream); server_ws_plain.cpp
// and server_ws_tls.cpp instantiate it, and only they include this. Every
// session's events go through here on the socket threads, so it does the least:
// it reads when the socket says there is something to read (no read that finds
// nothing after each message), takes every frame it got at once, and over plain
// TCP writes a frame with one send; a plain socket is watched by its socket
// thread's ChannelPoller, without a word to a poller between messages.
#pragma once

#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <boost/asio/buffer.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/http/field.hpp>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ui/protocol.h"
#include "platform/ui/server_internal.h"

namespace vel::server_detail {

namespace ws {

using namespace std::chrono_literals;

// What a message may carry: larger ones close the channel (the session refuses
// events past kMaxEventMessage with its reason, so a browser never sends one).
constexpr size_t kMaxMessage = kMaxEventMessage * 4;
// A channel that reads nothing this long is asked for a sign of life (a ping),
// and closed when nothing comes for as long again.
constexpr auto kIdlePing = 150s;
constexpr auto kIdleClose = 300s;
constexpr auto kIdleCheck = 30s;
// After its close frame the server waits this long for the browser's.
constexpr auto kCloseWait = 5s;
constexpr size_t kChunk = 4096;

// The close codes the server sends.
constexpr uint16_t kCloseNormal = 1000;
constexpr uint16_t kCloseProtocol = 1002;
constexpr uint16_t kClosePolicy = 1008;
constexpr uint16_t kCloseTooBig = 1009;

}  // namespace ws

template <class Stream>
class Channel : public WsConnection, public ChannelPoller::Watched {
  static constexpr bool kPlain = std::is_same_v<Stream, tcp::socket>;

 public:
  Channel(Server::Impl& srv, IoThread& io, Stream&& stream)
      : srv_(srv), io_(io), stream_(std::move(stream)), idle_(stream_.get_executor()) {
    ++srv_.ws_open;
    ++io_.connections;
    ++io_.channels;
  }
  ~Channel() override {
    if (fd_ >= 0) ::close(fd_);
    --io_.channels;
    --io_.connections;
    --srv_.ws_open;
    --srv_.connections;
  }

  auto get_executor() { return stream_.get_executor(); }

  // Over plain TCP, before Accept: the connection's socket, outside the
  // io_context (stream_ only lends its executor).
  void Adopt(int fd) { fd_ = fd; }

  // Over plain TCP, on the socket thread (ChannelPoller).
  void Readable() override {
    if (done_) return;
    bool end = false;
    for (;;) {
      Room();
      size_t room = in_.size() - in_end_;
      ssize_t n = ::recv(fd_, in_.data() + in_end_, room, MSG_DONTWAIT);
      if (n > 0) {
        in_end_ += static_cast<size_t>(n);
        if (static_cast<size_t>(n) < room) break;  // all there was
        continue;
      }
      if (n == 0) {
        end = true;
        break;
      }
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) break;
      return Drop();
    }
    Got(end);
  }
  void Writable() override {
    if (done_ || !writing_) return;
    io_.poller.WantWrite(fd_, key_, false);
    writing_ = false;
    Flush();
  }

  // On the socket thread: answers the upgrade, then reads.
  void Accept(const Request& req, std::shared_ptr<SessionEntry> entry, std::string refusal, std::string cid) {
    std::string_view version = SV(req[http::field::sec_websocket_version]);
    std::string_view key = SV(req[http::field::sec_websocket_key]);
    if (version != "13")
      return Refuse(
          "HTTP/1.1 426 Upgrade Required\r\nSec-WebSocket-Version: 13\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    if (key.size() != 24) return Refuse("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    Raw("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
        WebSocketAccept(key) + "\r\n\r\n");
    last_read_ = std::chrono::steady_clock::now();
    WaitIdle();
    if (!refusal.empty()) {
      Close(std::move(refusal), ws::kClosePolicy);
      Read();
      return;
    }
    entry_ = std::move(entry);
    asio::post(entry_->strand,
               [self = Self(), entry = entry_, cid = std::move(cid)] { BindChannel(self->srv_, entry, self, cid); });
    Read();
  }

  void Send(std::string text) override {
    asio::dispatch(stream_.get_executor(), [self = Self(), text = std::move(text)]() mutable {
      if (self->closing_) return;  // nothing may be written after the close
      self->Frame(0x1, std::move(text));
    });
  }

  void CloseWith(std::string text) override {
    asio::dispatch(stream_.get_executor(),
                   [self = Self(), text = std::move(text)]() mutable { self->Close(std::move(text), ws::kClosePolicy); });
  }

 private:
  struct Out {
    std::array<unsigned char, 10> head{};
    size_t head_len = 0;
    std::string body;
    size_t sent = 0;  // of head and body together
    size_t Size() const { return head_len + body.size(); }
  };

  std::shared_ptr<Channel> Self() { return std::static_pointer_cast<Channel>(shared_from_this()); }
  tcp::socket& Socket() {
    if constexpr (kPlain) return stream_;
    else return beast::get_lowest_layer(stream_).socket();
  }
  // Over plain TCP: the socket in the socket thread's poller (once), which
  // holds the channel until Drop.
  bool Watch() {
    if (!key_ && fd_ >= 0) key_ = io_.poller.Add(fd_, Self());
    return key_ != 0;
  }

  // --- writing (socket thread) ---

  void Raw(std::string bytes) {
    Out o;
    o.body = std::move(bytes);
    pending_ += o.Size();
    out_.push_back(std::move(o));
    Flush();
  }

  // A whole frame of opcode `op` (FIN set, unmasked, as a server sends).
  void Frame(unsigned op, std::string body) {
    if (done_) return;  // ended: nothing goes out any more, so nothing is kept
    Out o;
    o.head[0] = static_cast<unsigned char>(0x80 | op);
    size_t n = body.size();
    if (n < 126) {
      o.head[1] = static_cast<unsigned char>(n);
      o.head_len = 2;
    } else if (n <= 0xFFFF) {
      o.head[1] = 126;
      o.head[2] = static_cast<unsigned char>(n >> 8);
      o.head[3] = static_cast<unsigned char>(n);
      o.head_len = 4;
    } else {
      o.head[1] = 127;
      for (int i = 0; i < 8; ++i) o.head[2 + i] = static_cast<unsigned char>(static_cast<uint64_t>(n) >> (56 - 8 * i));
      o.head_len = 10;
    }
    o.body = std::move(body);
    pending_ += o.Size();
    out_.push_back(std::move(o));
    Flush();
    Bounded();
  }

  // What waits behind the message being written stays under the bound; a client
  // that sends and never reads would have it grow without end.
  void Bounded() {
    if (done_ || out_.empty() || !entry_) return;
    const size_t writing = out_.front().Size() - out_.front().sent;
    if (pending_ - writing <= static_cast<size_t>(srv_.settings.MaxChannelOutputBytes)) return;
    const size_t pending = pending_;
    auto entry = entry_;
    Drop();
    ChannelOverflowed(srv_, entry, pending);
  }

  void Flush() {
    if (writing_ || done_) return;
    if constexpr (kPlain) {
      while (!out_.empty()) {
        Out& o = out_.front();
        iovec v[2];
        int nv = 0;
        if (o.sent < o.head_len) v[nv++] = {o.head.data() + o.sent, o.head_len - o.sent};
        size_t body_from = o.sent > o.head_len ? o.sent - o.head_len : 0;
        if (body_from < o.body.size()) v[nv++] = {o.body.data() + body_from, o.body.size() - body_from};
        msghdr m{};
        m.msg_iov = v;
        m.msg_iovlen = static_cast<size_t>(nv);
        ssize_t n = ::sendmsg(fd_, &m, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n < 0) {
          if (errno == EINTR) continue;
          if (errno != EAGAIN && errno != EWOULDBLOCK) return Drop();
          // Full: the poller says when there is room.
          if (!Watch()) return Drop();
          writing_ = true;
          io_.poller.WantWrite(fd_, key_, true);
          return;
        }
        o.sent += static_cast<size_t>(n);
        pending_ -= static_cast<size_t>(n);
        if (o.sent == o.Size()) out_.pop_front();
      }
    } else {
      if (!out_.empty()) {
        Out& o = out_.front();
        std::array<asio::const_buffer, 2> b{asio::buffer(o.head.data(), o.head_len), asio::buffer(o.body)};
        writing_ = true;
        asio::async_write(stream_, b, [self = Self()](beast::error_code ec, size_t) {
          self->writing_ = false;
          // Ended meanwhile: what was queued is gone, but for this frame.
          if (ec || self->done_) return self->Drop();
          self->pending_ -= self->out_.front().Size();
          self->out_.pop_front();
          self->Flush();
        });
        return;
      }
    }
    if (closing_ && !shut_) {
      // Our close frame is out: nothing more is written; the browser's close
      // frame (or the end of its side) ends the channel, or the wait does.
      shut_ = true;
      if (end_after_close_) return Drop();
      if constexpr (kPlain) ::shutdown(fd_, SHUT_WR);
      idle_.expires_after(ws::kCloseWait);
      idle_.async_wait([self = Self()](beast::error_code ec) {
        if (!ec) self->Drop();
      });
    }
  }

  // Sends `text` (when not empty), then the close frame.
  void Close(std::string text, uint16_t code) {
    if (closing_ || done_) return;
    if (!text.empty()) Frame(0x1, std::move(text));
    closing_ = true;
    std::string body(2, '\0');
    body[0] = static_cast<char>(code >> 8);
    body[1] = static_cast<char>(code & 0xFF);
    Frame(0x8, std::move(body));
  }

  // An upgrade refused: the HTTP answer, then the end of the connection (when
  // the browser closes its side, or after the wait).
  void Refuse(std::string answer) {
    closing_ = true;
    Raw(std::move(answer));
    Read();
  }

  // The end: the connection closes (over TLS without its own close, the
  // channel's having been said), what waits on it is cancelled, and the
  // session no longer sends here.
  void Drop() {
    if (done_) return;
    done_ = true;
    // A TLS write on its way still reads the first frame: it stays until the
    // channel goes.
    if (!kPlain && writing_ && !out_.empty()) out_.erase(out_.begin() + 1, out_.end());
    else out_.clear();
    pending_ = out_.empty() ? 0 : out_.front().Size();
    beast::error_code ignored;
    idle_.cancel();
    if constexpr (kPlain) {
      if (key_) io_.poller.Remove(fd_, key_);
      key_ = 0;
      if (fd_ >= 0) ::close(fd_);
      fd_ = -1;
    } else {
      Socket().close(ignored);
    }
    if (entry_) ChannelGone(entry_, shared_from_this());
  }

  // --- reading (socket thread) ---

  // Room for the next read: what is not read yet moves to the front.
  void Room() {
    if (in_.size() - in_end_ >= ws::kChunk) return;
    if (in_pos_ > 0) {
      std::memmove(in_.data(), in_.data() + in_pos_, in_end_ - in_pos_);
      in_end_ -= in_pos_;
      in_pos_ = 0;
    }
    if (in_.size() - in_end_ < ws::kChunk) in_.resize(std::max(in_.size() * 2, in_end_ + ws::kChunk));
  }

  // Over plain TCP the socket is watched from the first read on (Readable);
  // over TLS a read waits.
  void Read() {
    if (done_) return;
    if constexpr (kPlain) {
      if (!Watch()) Drop();
    } else {
      Room();
      stream_.async_read_some(asio::buffer(in_.data() + in_end_, in_.size() - in_end_),
                              [self = Self()](beast::error_code ec, size_t n) {
                                if (ec) return self->Drop();
                                self->in_end_ += n;
                                self->Got(false);
                              });
    }
  }

  void Got(bool end) {
    last_read_ = std::chrono::steady_clock::now();
    pinged_ = false;
    Frames();
    if (done_) return;
    if (end) return Drop();
    // A large message read, the room it took is given back: an idle channel
    // keeps a small buffer.
    if (in_pos_ == in_end_ && in_.size() > 16 * ws::kChunk) std::vector<char>(ws::kChunk).swap(in_);
    Read();
  }

  // Reads every whole frame in the buffer.
  void Frames() {
    while (!done_) {
      size_t avail = in_end_ - in_pos_;
      if (avail < 2) break;
      const auto* p = reinterpret_cast<const unsigned char*>(in_.data() + in_pos_);
      bool fin = (p[0] & 0x80) != 0;
      unsigned op = p[0] & 0x0F;
      bool masked = (p[1] & 0x80) != 0;
      uint64_t len = p[1] & 0x7F;
      size_t head = 2;
      if (len == 126) {
        if (avail < 4) break;
        len = (static_cast<uint64_t>(p[2]) << 8) | p[3];
        head = 4;
      } else if (len == 127) {
        if (avail < 10) break;
        len = 0;
        for (int i = 0; i < 8; ++i) len = (len << 8) | p[2 + i];
        head = 10;
      }
      bool control = (op & 0x8) != 0;
      // Browsers mask every frame and ask for no extension (no reserved bits).
      if ((p[0] & 0x70) != 0 || !masked || (op > 0x2 && op < 0x8) || op > 0xA || (control && (!fin || len > 125)))
        return Fail(ws::kCloseProtocol);
      if (!control && len + message_.size() > ws::kMaxMessage) return Fail(ws::kCloseTooBig);
      size_t total = head + 4 + static_cast<size_t>(len);
      if (avail < total) {
        // A frame larger than the buffer: room is made for all of it.
        if (in_.size() - in_pos_ < total) {
          std::memmove(in_.data(), in_.data() + in_pos_, avail);
          in_end_ = avail;
          in_pos_ = 0;
          in_.resize(total + ws::kChunk);
        }
        break;
      }
      const unsigned char* mask = p + head;
      std::string payload(in_.data() + in_pos_ + head + 4, static_cast<size_t>(len));
      for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(payload[i] ^ mask[i & 3]);
      in_pos_ += total;
      if (in_pos_ == in_end_) in_pos_ = in_end_ = 0;
      switch (op) {
        case 0x0:  // the rest of a message
          if (!in_message_) return Fail(ws::kCloseProtocol);
          message_ += payload;
          if (fin) {
            in_message_ = false;
            Message(std::move(message_));
            message_.clear();
          }
          break;
        case 0x1:
        case 0x2:
          if (in_message_) return Fail(ws::kCloseProtocol);
          if (fin) {
            Message(std::move(payload));
          } else {
            in_message_ = true;
            message_ = std::move(payload);
          }
          break;
        case 0x8:  // the browser closes: the close goes back, and the channel ends
          if (!closing_) {
            uint16_t code = ws::kCloseNormal;
            if (payload.size() >= 2)
              code = static_cast<uint16_t>((static_cast<unsigned char>(payload[0]) << 8) |
                                           static_cast<unsigned char>(payload[1]));
            Close({}, code);
          }
          // The end once ours is out.
          end_after_close_ = true;
          if (shut_) return Drop();
          break;
        case 0x9:  // a ping: the same back in a pong
          if (!closing_) Frame(0xA, std::move(payload));
          break;
        default:  // a pong
          break;
      }
    }
  }

  void Message(std::string msg) {
    if (closing_ || !entry_) return;
    ChannelMessage(srv_, entry_, shared_from_this(), std::move(msg));
  }

  // A protocol error: the close frame with its code, then the end.
  void Fail(uint16_t code) {
    Close({}, code);
    end_after_close_ = true;
    if (shut_) Drop();
  }

  // --- liveness ---

  void WaitIdle() {
    idle_.expires_after(ws::kIdleCheck);
    idle_.async_wait([self = Self()](beast::error_code ec) {
      if (ec || self->closing_ || self->done_) return;
      auto quiet = std::chrono::steady_clock::now() - self->last_read_;
      if (quiet >= ws::kIdleClose) return self->Drop();
      if (quiet >= ws::kIdlePing && !self->pinged_) {
        self->pinged_ = true;
        self->Frame(0x9, {});
      }
      self->WaitIdle();
    });
  }

  Server::Impl& srv_;
  IoThread& io_;
  Stream stream_;
  int fd_ = -1;       // plain TCP: the socket
  uint64_t key_ = 0;  // and its key in the poller
  asio::steady_timer idle_;
  std::shared_ptr<SessionEntry> entry_;
  std::vector<char> in_ = std::vector<char>(ws::kChunk);
  size_t in_pos_ = 0, in_end_ = 0;
  std::string message_;  // a message in several frames, so far
  bool in_message_ = false;
  std::deque<Out> out_;
  size_t pending_ = 0;  // bytes of out_ not sent yet
  std::chrono::steady_clock::time_point last_read_;
  bool writing_ = false;          // a write waits (for room in the socket, or TLS's)
  bool closing_ = false;          // our close frame is queued: nothing more is written
  bool shut_ = false;             // and it went out
  bool end_after_close_ = false;  // the browser's close came, or its frames were wrong
  bool done_ = false;
  bool pinged_ = false;
};

}  // namespace vel::server_detail
