// The members of HttpSession that send an answer made in memory, or refuse a
// request (see server_http.h).
#pragma once

#include "platform/ui/server_http.h"

namespace vel::server_detail {

// Answers from memory and ends connections that cannot go on. Reply is the normal exit and returns
// to ReadHeader when the answer keeps the connection alive. TooLarge goes through Refuse, which
// answers without reading the body, closes the sending side and lets Drain discard what still
// arrives. Fail answers only malformed headers; after other errors nothing more is started and the
// session is released.
template <class Stream>
void HttpSession<Stream>::TooLarge() {
  Request r;
  r.version(parser_->get().version() ? parser_->get().version() : 11);
  r.keep_alive(false);
  Refuse(TextResponse(r, http::status::payload_too_large, "Arquivo grande demais."));
}

template <class Stream>
void HttpSession<Stream>::Refuse(Response res) {
  res.keep_alive(false);
  auto sp = std::make_shared<Response>(std::move(res));
  // Drain does not renew this limit, so the 10 seconds cover the answer and all the draining
  // together.
  beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(10));
  http::async_write(stream_, *sp, [self = this->shared_from_this(), sp](beast::error_code ec, size_t) {
    if (ec) return;
    beast::error_code ignored;
    beast::get_lowest_layer(self->stream_).socket().shutdown(tcp::socket::shutdown_send, ignored);
    self->Drain(std::make_shared<std::array<char, 16384>>(), 0);
  });
}

template <class Stream>
void HttpSession<Stream>::Drain(std::shared_ptr<std::array<char, 16384>> scratch, uint64_t total) {
  // total counts the bytes already dropped: at exactly 256 MiB one more read of up to 16384 bytes
  // still runs, then it stops.
  if (total > 256u * 1024 * 1024) return;
  beast::get_lowest_layer(stream_).async_read_some(
      asio::buffer(*scratch), [self = this->shared_from_this(), scratch, total](beast::error_code ec, size_t n) {
        if (!ec) self->Drain(scratch, total + n);
      });
}

template <class Stream>
void HttpSession<Stream>::Fail(beast::error_code ec) {
  if (ec == http::error::header_limit || ec == http::error::bad_target || ec == http::error::bad_method) {
    // The parsed request may be incomplete here, so a blank one supplies the version and the
    // close.
    Request req;
    req.version(11);
    req.keep_alive(false);  // what follows on the connection cannot be trusted
    Reply(TextResponse(req, http::status::bad_request, "Requisição inválida."));
  }
}

template <class Stream>
void HttpSession<Stream>::Reply(Response res) {
  auto sp = std::make_shared<Response>(std::move(res));
  beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(60));
  http::async_write(stream_, *sp, [self = this->shared_from_this(), sp](beast::error_code ec, size_t) {
    if (ec || !sp->keep_alive()) {
      beast::error_code ignored;
      beast::get_lowest_layer(self->stream_).socket().shutdown(tcp::socket::shutdown_send, ignored);
      return;
    }
    self->ReadHeader();
  });
}

}  // namespace vel::server_detail
