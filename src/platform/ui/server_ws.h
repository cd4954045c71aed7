// The event channel of a session, over either transport (server_ws_plain.cpp,
// server_ws_tls.cpp instantiate it). Only those two units include it.
#pragma once

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <memory>
#include <string>

#include "platform/ui/application.h"
#include "platform/ui/protocol.h"
#include "platform/ui/server_internal.h"

namespace vel::server_detail {

namespace websocket = beast::websocket;

template <class Stream>
class WsSession : public WsConnection {
 public:
  WsSession(Server::Impl& srv, IoThread& io, Stream&& stream) : srv_(srv), io_(io), ws_(std::move(stream)) {
    ++srv_.ws_open;
    ++io_.connections;
    ++io_.channels;
  }
  ~WsSession() override {
    --io_.channels;
    --io_.connections;
    --srv_.ws_open;
    --srv_.connections;
  }

  auto get_executor() { return ws_.get_executor(); }

  void Accept(Request req, std::shared_ptr<SessionEntry> entry, std::string refusal, std::string cid) {
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    ws_.read_message_max(kMaxEventMessage * 4);
    ws_.text(true);
    auto self = std::static_pointer_cast<WsSession>(shared_from_this());
    ws_.async_accept(req, [self, entry, refusal, cid](beast::error_code ec) {
      if (ec) return;
      if (!refusal.empty()) {
        self->CloseWith(refusal);
        return;
      }
      self->entry_ = entry;
      asio::post(entry->strand, [self, entry, cid] { self->Bind(entry, cid); });
      self->Read();
    });
  }

  void Send(std::string text) override {
    auto self = std::static_pointer_cast<WsSession>(shared_from_this());
    asio::post(ws_.get_executor(), [self, text = std::move(text)]() mutable {
      if (self->closing_) return;  // nothing may be written beside the close
      self->queue_.push_back(std::move(text));
      if (self->queue_.size() == 1) self->WriteNext();
    });
  }

  void CloseWith(std::string text) override {
    auto self = std::static_pointer_cast<WsSession>(shared_from_this());
    asio::post(ws_.get_executor(), [self, text = std::move(text)]() mutable {
      if (self->closing_) return;
      if (!text.empty()) self->queue_.push_back(std::move(text));
      self->closing_ = true;
      if (self->queue_.size() <= 1 && !self->writing_) self->WriteNext();
    });
  }

 private:
  // On the session's strand.
  void Bind(std::shared_ptr<SessionEntry> e, const std::string& cid) {
    Session& s = *e->session;
    if (s.Ended()) {
      CloseWith(ErrorMessage("nosession", srv_.app.SessionExpiredText));
      return;
    }
    auto old = e->ws.lock();
    if (old && old.get() != this) {
      if (e->cid != cid) {
        CloseWith(ErrorMessage("taken", "Esta sessão já está aberta em outra janela do navegador."));
        return;
      }
      old->CloseWith({});  // the same page reconnecting: its old channel is dead
    }
    e->ws = shared_from_this();
    e->opened = true;
    e->cid = cid;
    std::weak_ptr<WsConnection> weak = shared_from_this();
    s.Attach([weak](std::string text) {
      if (auto ws = weak.lock()) ws->Send(std::move(text));
    });
  }

  void WriteNext() {
    if (queue_.empty()) {
      if (closing_) DoClose();
      return;
    }
    writing_ = true;
    auto self = std::static_pointer_cast<WsSession>(shared_from_this());
    ws_.async_write(asio::buffer(queue_.front()), [self](beast::error_code ec, size_t) {
      self->writing_ = false;
      if (ec) {
        self->queue_.clear();
        return;
      }
      self->queue_.pop_front();
      self->WriteNext();
    });
  }

  void DoClose() {
    if (closed_) return;
    closed_ = true;
    auto self = std::static_pointer_cast<WsSession>(shared_from_this());
    ws_.async_close(websocket::close_code::policy_error, [self](beast::error_code) {});
  }

  void Read() {
    auto self = std::static_pointer_cast<WsSession>(shared_from_this());
    ws_.async_read(buffer_, [self](beast::error_code ec, size_t) {
      if (ec) {
        self->Gone();
        return;
      }
      std::string msg = beast::buffers_to_string(self->buffer_.data());
      self->buffer_.consume(self->buffer_.size());
      self->OnMessage(std::move(msg));
      self->Read();
    });
  }

  void OnMessage(std::string msg) {
    auto entry = entry_;
    if (!entry) return;
    // The browser's probe after its request time-out: answered here, beside a
    // handler that may still be running on the session's strand.
    if (msg == R"({"t":"ping"})") return Send(R"({"t":"pong"})");
    if (++srv_.requests > srv_.settings.MaxRequests) {
      --srv_.requests;
      Send(R"({"t":"busy"})");
      return;
    }
    asio::post(entry->strand, [this, self = shared_from_this(), entry, msg = std::move(msg)] {
      entry->session->Deliver(msg);
      --srv_.requests;
    });
  }

  void Gone() {
    auto entry = entry_;
    if (!entry) return;
    asio::post(entry->strand, [entry, self = shared_from_this()] {
      if (entry->ws.lock() == self) {
        entry->session->Detach();
        entry->ws.reset();
      }
    });
  }

  Server::Impl& srv_;
  IoThread& io_;
  websocket::stream<Stream> ws_;
  beast::flat_buffer buffer_;
  std::deque<std::string> queue_;
  std::shared_ptr<SessionEntry> entry_;
  bool writing_ = false, closing_ = false, closed_ = false;
};

}  // namespace vel::server_detail
