// The members of HttpSession that send files, and answers without a body (see
// server_http.h).
#pragma once

#include "platform/ui/server_http.h"

namespace vel::server_detail {

// Sends files from disk and answers without a body. ReplyStatic picks the plain file or a packed
// copy, settles the ETag and caching headers, and either ends with a 304 or passes those headers
// to ReplyFile as a callback. ReplyFile streams the file; for a HEAD it hands the same headers to
// ReplyEmpty. Once a final answer is written and keeps the connection alive, the next ReadHeader
// starts; otherwise no new operation holds the session and it is released.
template <class Stream>
void HttpSession<Stream>::ReplyEmpty(http::response<http::empty_body> res, bool thenBody) {
  auto sp = std::make_shared<http::response<http::empty_body>>(std::move(res));
  // With thenBody set the answer is only an interim 100, so the body is read without looking at
  // keep_alive. The captured sp keeps the message alive until the write ends.
  http::async_write(stream_, *sp, [self = this->shared_from_this(), sp, thenBody](beast::error_code ec, size_t) {
    if (ec) return;
    if (thenBody) self->ReadBody();
    else if (sp->keep_alive()) self->ReadHeader();
  });
}

template <class Stream>
void HttpSession<Stream>::ReplyStatic(const Request& req, const fs::path& p, bool immutable) {
  std::error_code fe;
  auto size = fs::file_size(p, fe);
  auto mtime = fs::last_write_time(p, fe);
  if (fe) return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
  fs::path file = p;
  std::string encoding;
  std::string_view accepts = SV(req[http::field::accept_encoding]);
  // br is tried first, so a browser that takes both gets name.br when that file exists; with no
  // packed copy the plain file goes out.
  for (const char* enc : {"br", "gzip"}) {
    fs::path packed = p;
    packed += enc == std::string_view("br") ? ".br" : ".gz";
    if (AcceptsEncoding(accepts, enc) && fs::is_regular_file(packed, fe)) {
      file = packed;
      encoding = enc;
      break;
    }
  }
  // Each encoding is its own representation, with its own tag.
  char tag[80];
  // Size and time are those of the plain file and the suffix tells the encodings apart: for 4096
  // bytes sent as br the tag starts with 1000 and ends with -br.
  std::snprintf(tag, sizeof tag, "\"%llx-%llx%s%s\"", static_cast<unsigned long long>(size),
                static_cast<unsigned long long>(mtime.time_since_epoch().count()), encoding.empty() ? "" : "-",
                encoding.c_str());
  std::string cache = immutable ? "public, max-age=31536000, immutable" : "no-cache";
  if (EtagMatches(SV(req[http::field::if_none_match]), tag)) {
    http::response<http::empty_body> nm{http::status::not_modified, req.version()};
    nm.set(http::field::etag, tag);
    nm.set(http::field::cache_control, cache);
    nm.set(http::field::vary, "Accept-Encoding");
    nm.keep_alive(req.keep_alive());
    return ReplyEmpty(std::move(nm), false);
  }
  ReplyFile(req, file, {}, false, [&](http::fields& h) {
    // The type comes from p, not from file, whose name may end in .br or .gz.
    h.set(http::field::content_type, srv_.MimeOf(p));
    h.set(http::field::etag, tag);
    h.set(http::field::cache_control, cache);
    h.set(http::field::vary, "Accept-Encoding");
    if (!encoding.empty()) h.set(http::field::content_encoding, encoding);
  });
}

template <class Stream>
void HttpSession<Stream>::ReplyFile(const Request& req, const fs::path& p, const std::string& downloadName, bool noStore,
                                    const std::function<void(http::fields&)>& headers) {
  http::file_body::value_type body;
  beast::error_code ec;
  body.open(p.c_str(), beast::file_mode::scan, ec);
  if (ec) return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
  // Read before body is moved into the response.
  auto size = body.size();
  auto res = std::make_shared<http::response<http::file_body>>(std::piecewise_construct, std::make_tuple(std::move(body)),
                                                               std::make_tuple(http::status::ok, req.version()));
  res->set(http::field::content_type, downloadName.empty() ? srv_.MimeOf(p) : "application/octet-stream");
  if (!downloadName.empty())
    res->set(http::field::content_disposition, "attachment; filename*=UTF-8''" + UrlEncode(downloadName));
  res->set(http::field::cache_control, noStore ? "no-store" : "no-cache");
  // Runs after the defaults so that the caller's values replace them, as ReplyStatic does with
  // Cache-Control.
  if (headers) headers(res->base());
  res->set("X-Content-Type-Options", "nosniff");
  res->content_length(size);
  res->keep_alive(req.keep_alive());
  bool head = req.method() == http::verb::head;
  if (head) {
    http::response<http::empty_body> h{http::status::ok, req.version()};
    for (auto& f : *res) h.set(f.name_string(), f.value());
    h.content_length(size);
    h.keep_alive(req.keep_alive());
    return ReplyEmpty(std::move(h), false);
  }
  http::async_write(stream_, *res, [self = this->shared_from_this(), res](beast::error_code e, size_t) {
    if (!e && res->keep_alive()) self->ReadHeader();
  });
}

}  // namespace vel::server_detail
