#include "platform/ui/server.h"

#include <openssl/ssl.h>

#include <utility>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

#include "platform/core/component.h"
#include "platform/core/errors.h"
#include "platform/core/clock.h"
#include "platform/text/encoding.h"
#include "platform/ui/application.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/session.h"
#include "platform/ui/url.h"
#include "platform/ui/worker_pool.h"
#include "platform/ui/protocol.h"

namespace vel {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
namespace fs = std::filesystem;
using tcp = asio::ip::tcp;
// Sessions run on the worker pool, one strand each; sockets on the io_context.
using Strand = asio::strand<WorkerPool::Executor>;

namespace {

std::string_view SV(beast::string_view s) { return {s.data(), s.size()}; }

constexpr const char* kCookie = "VELSID";
constexpr size_t kHeaderLimit = 16 * 1024;
constexpr size_t kBodyLimit = 64 * 1024;

// "https://Host:443/path" -> "https://host": scheme, host and a port other than
// the scheme's own; "" when it is no http(s) origin ("null").
std::string OriginOf(std::string_view url) {
  std::string u(url);
  for (char& c : u) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string scheme;
  if (u.starts_with("http://")) scheme = "http";
  else if (u.starts_with("https://")) scheme = "https";
  else return {};
  std::string rest = u.substr(scheme.size() + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (rest.empty() || rest.find('@') != std::string::npos) return {};
  std::string def = scheme == "http" ? ":80" : ":443";
  if (rest.ends_with(def)) rest.resize(rest.size() - def.size());
  return scheme + "://" + rest;
}

std::string CookieValue(std::string_view header, std::string_view name) {
  while (!header.empty()) {
    size_t semi = header.find(';');
    std::string_view part = header.substr(0, semi);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    if (part.size() > name.size() && part.substr(0, name.size()) == name && part[name.size()] == '=')
      return std::string(part.substr(name.size() + 1));
    if (semi == std::string_view::npos) break;
    header.remove_prefix(semi + 1);
  }
  return {};
}

// One live session and the pieces the server keeps beside it.
struct WsConnection;
struct SessionEntry {
  SessionEntry(std::shared_ptr<Session> s, Strand st) : session(std::move(s)), strand(std::move(st)) {}
  std::shared_ptr<Session> session;
  Strand strand;
  // Touched on the strand only.
  std::weak_ptr<WsConnection> ws;
  std::string cid;  // the page instance that owns the channel
  // Set when the page opened its channel; a page that never does ends soon.
  std::atomic<bool> opened{false};
};

struct WsConnection : std::enable_shared_from_this<WsConnection> {
  virtual ~WsConnection() = default;
  virtual void Send(std::string text) = 0;
  virtual void CloseWith(std::string text) = 0;
};

}  // namespace

struct Server::Impl {
  TApplication& app;
  ServerSettings settings;
  std::atomic<int> connections{0};
  std::atomic<int> ws_open{0};  // event channels not yet closed
  std::atomic<int> requests{0};
  mutable std::mutex mu;
  std::unordered_map<std::string, std::shared_ptr<SessionEntry>> sessions;
  std::map<std::string, std::string> mime;
  fs::path static_root, dist_root;
  // The bundle's files by their plain names ("client.js") -> the names with
  // their content hash, from web/dist/manifest.json; the hashed ones never change.
  std::map<std::string, std::string> dist_names;
  std::set<std::string> dist_hashed;
  std::string public_origin;  // of settings.PublicAddress, "" when not set
  std::mutex stop_mu;
  std::condition_variable stop_cv;
  bool stopping = false, stopped = false;
  int port = 0;
  // Declared after what their handlers touch: the io_context goes first, and
  // with it the connections still queued on it; the pool outlives the strands.
  std::unique_ptr<WorkerPool> pool;
  std::optional<ssl::context> tls;
  // One context a socket thread, each run by its thread alone: a connection
  // stays on the thread of its context, so its handlers need no strand.
  asio::io_context ioc{1};
  std::vector<std::unique_ptr<asio::io_context>> more_io;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> io_work;
  size_t next_io = 0;  // touched by the accept handler only
  tcp::acceptor acceptor{ioc};
  std::vector<std::thread> threads;
  asio::steady_timer sweeper{ioc};
  std::function<void()> accept_loop;

  Impl(TApplication& a, ServerSettings s) : app(a), settings(std::move(s)) {
    mime = {{"html", "text/html; charset=utf-8"},
            {"htm", "text/html; charset=utf-8"},
            {"js", "text/javascript; charset=utf-8"},
            {"mjs", "text/javascript; charset=utf-8"},
            {"css", "text/css; charset=utf-8"},
            {"json", "application/json"},
            {"map", "application/json"},
            {"png", "image/png"},
            {"jpg", "image/jpeg"},
            {"jpeg", "image/jpeg"},
            {"gif", "image/gif"},
            {"svg", "image/svg+xml"},
            {"ico", "image/x-icon"},
            {"pdf", "application/pdf"},
            {"txt", "text/plain; charset=utf-8"},
            {"xml", "application/xml"},
            {"zip", "application/zip"},
            {"woff", "font/woff"},
            {"woff2", "font/woff2"},
            {"csv", "text/csv; charset=utf-8"}};
  }

  // The context of the next connection, in turn.
  asio::io_context& NextIo() {
    size_t i = next_io++ % (more_io.size() + 1);
    return i == 0 ? ioc : *more_io[i - 1];
  }

  std::string MimeOf(const fs::path& p) const {
    std::string ext = p.extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    auto it = mime.find(ext);
    if (it != mime.end()) return it->second;
    for (auto& [k, v] : mime)
      if (SameText(k, ext)) return v;
    return "application/octet-stream";
  }

  // --- sessions ---

  std::shared_ptr<SessionEntry> FindSession(const std::string& id) {
    if (id.size() != 32) return nullptr;
    std::lock_guard lock(mu);
    auto it = sessions.find(id);
    return it == sessions.end() ? nullptr : it->second;
  }

  // Null when the live sessions are at the limit.
  std::shared_ptr<SessionEntry> NewSession(Session::UrlParamMap params) {
    {
      std::lock_guard lock(mu);
      if (settings.MaxSessions > 0 && sessions.size() >= static_cast<size_t>(settings.MaxSessions)) return nullptr;
    }
    std::string id = RandomHex(16);  // 128 bits
    auto s = std::make_shared<Session>(app, id, std::move(params));
    auto e = std::make_shared<SessionEntry>(s, asio::make_strand(pool->get_executor()));
    // Jobs of the session's own code run on its strand, one event at a time.
    s->SetPoster([w = std::weak_ptr<SessionEntry>(e)](std::function<void()> task) {
      if (auto entry = w.lock()) asio::post(entry->strand, [entry, task = std::move(task)] { task(); });
    });
    s->OnEnded = [this, id](Session&) {
      std::lock_guard lock(mu);
      sessions.erase(id);
    };
    std::lock_guard lock(mu);
    sessions[id] = e;
    return e;
  }

  std::chrono::steady_clock::duration SessionTimeout() const {
    if (settings.SessionTimeoutSeconds > 0) return std::chrono::seconds(settings.SessionTimeoutSeconds);
    return std::chrono::minutes(settings.SessionTimeoutMinutes);
  }

  // Ends, on their strands, the sessions idle past their time at `now`: the
  // session timeout, or the page-open time for a page that never opened its
  // channel. `done` runs after each of them ended.
  size_t EndIdle(std::chrono::steady_clock::time_point now, std::function<void()> done = {}) {
    auto timeout = SessionTimeout();
    auto unopened = std::chrono::seconds(std::max(1, settings.PageOpenSeconds));
    std::vector<std::shared_ptr<SessionEntry>> idle;
    {
      std::lock_guard lock(mu);
      for (auto& [id, e] : sessions) {
        auto quiet = now - e->session->LastActivity();
        if (quiet > timeout || (!e->opened && quiet > unopened)) idle.push_back(e);
      }
    }
    for (auto& e : idle)
      asio::post(e->strand, [this, e, done] {
        // Ended sessions keep their entry alive until here: the strand frees them.
        e->session->End(app.SessionExpiredText);
        if (auto ws = e->ws.lock()) ws->CloseWith({});
        if (done) done();
      });
    return idle.size();
  }

  void Sweep() {
    EndIdle(SteadyNow());
    auto timeout = std::min<std::chrono::steady_clock::duration>(
        SessionTimeout(), std::chrono::seconds(std::max(1, settings.PageOpenSeconds)));
    auto every = std::min<std::chrono::steady_clock::duration>(std::chrono::seconds(15), timeout / 2);
    sweeper.expires_after(every);
    sweeper.async_wait([this](beast::error_code ec) {
      if (!ec) Sweep();
    });
  }

  std::string DistName(const std::string& plain) const {
    auto it = dist_names.find(plain);
    return it == dist_names.end() ? plain : it->second;
  }

  // web/dist/manifest.json, written by the client's build: {"client.js": "client-HASH.js", ...}.
  void LoadManifest() {
    dist_names.clear();
    dist_hashed.clear();
    std::ifstream in(dist_root / "manifest.json");
    if (!in) return;
    try {
      Json m = Json::parse(in);
      for (auto& [k, v] : m.items())
        if (v.is_string() && IsSafeRelativePath(v.get<std::string>())) {
          dist_names[k] = v.get<std::string>();
          dist_hashed.insert(v.get<std::string>());
        }
    } catch (const std::exception& e) {
      std::cerr << "web/dist/manifest.json: " << e.what() << "\n";
    }
  }

  std::string PageHtml(const Session& s) const {
    std::string h =
        "<!DOCTYPE html><html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>" +
        HtmlEscape(app.Title) + "</title><meta name=\"vel-tag\" content=\"" + s.PageTag() +
        "\">"
        "<meta name=\"vel-timeout\" content=\"" +
        std::to_string(app.RequestTimeoutMs) +
        "\">"
        "<link rel=\"stylesheet\" href=\"/dist/" +
        DistName("client.css") + "\">";
    for (auto& f : app.CustomFiles)
      if (f.find(".css") != std::string::npos) h += "<link rel=\"stylesheet\" href=\"/" + HtmlEscape(f) + "\">";
    h += "</head><body><div id=\"vel-root\"><div class=\"vel-loading\">Carregando...</div></div>";
    // The end pages, filled in by the browser (the message as text).
    if (!app.SessionEndedPage.empty()) h += "<template id=\"vel-page-ended\">" + app.SessionEndedPage + "</template>";
    if (!app.InvalidSessionPage.empty()) h += "<template id=\"vel-page-invalid\">" + app.InvalidSessionPage + "</template>";
    h += "<script type=\"module\" src=\"/dist/" + DistName("client.js") + "\"></script>";
    for (auto& f : app.CustomFiles)
      if (f.find(".js") != std::string::npos) h += "<script src=\"/" + HtmlEscape(f) + "\"></script>";
    h += "</body></html>";
    return h;
  }

  // A file under root named by a relative URL path, or nothing.
  std::optional<fs::path> Resolve(const fs::path& root, std::string_view rel) const {
    if (!IsSafeRelativePath(rel)) return std::nullopt;
    std::error_code ec;
    fs::path p = fs::weakly_canonical(root / fs::path(std::string(rel)), ec);
    if (ec) return std::nullopt;
    fs::path r = fs::weakly_canonical(root, ec);
    auto rs = r.string(), ps = p.string();
    if (ps.size() <= rs.size() || ps.compare(0, rs.size(), rs) != 0 || ps[rs.size()] != '/') return std::nullopt;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    return p;
  }
};

namespace {

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

Response TextResponse(const Request& req, http::status st, std::string text) {
  Response res{st, req.version()};
  res.set(http::field::content_type, "text/plain; charset=utf-8");
  res.set(http::field::cache_control, "no-store");
  res.keep_alive(req.keep_alive());
  res.body() = std::move(text);
  res.prepare_payload();
  return res;
}

// The browser asks every site for its icon; without one in the static folder the
// answer is an empty one it keeps for a day, not a "not found" at each visit.
Response NoIcon(const Request& req) {
  Response res{http::status::no_content, req.version()};
  res.set(http::field::cache_control, "public, max-age=86400");
  res.keep_alive(req.keep_alive());
  res.prepare_payload();
  return res;
}

// One of the application's pages (exception, invalid session), or the text alone without one.
Response PageResponse(const Request& req, http::status st, const std::string& page, const std::string& message) {
  if (page.empty()) return TextResponse(req, st, message);
  Response res = TextResponse(req, st, TApplication::FillPage(page, message, "/"));
  res.set(http::field::content_type, "text/html; charset=utf-8");
  res.set("X-Frame-Options", "SAMEORIGIN");
  return res;
}

template <class Stream>
class WsSession : public WsConnection {
 public:
  WsSession(Server::Impl& srv, Stream&& stream) : srv_(srv), ws_(std::move(stream)) { ++srv_.ws_open; }
  ~WsSession() override {
    --srv_.ws_open;
    --srv_.connections;
  }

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
      CloseWith(Json({{"t", "error"}, {"code", "nosession"}, {"msg", srv_.app.SessionExpiredText}}).dump());
      return;
    }
    auto old = e->ws.lock();
    if (old && old.get() != this) {
      if (e->cid != cid) {
        CloseWith(
            Json({{"t", "error"}, {"code", "taken"}, {"msg", "Esta sessão já está aberta em outra janela do navegador."}})
                .dump());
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
  websocket::stream<Stream> ws_;
  beast::flat_buffer buffer_;
  std::deque<std::string> queue_;
  std::shared_ptr<SessionEntry> entry_;
  bool writing_ = false, closing_ = false, closed_ = false;
};

template <class Stream>
class HttpSession : public std::enable_shared_from_this<HttpSession<Stream>> {
 public:
  HttpSession(Server::Impl& srv, Stream&& s) : srv_(srv), stream_(std::move(s)) {}
  ~HttpSession() {
    if (!upgraded_) --srv_.connections;
  }

  void Start() {
    if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
      ReadHeader();
    } else {
      beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(30));
      stream_.async_handshake(ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code ec) {
        if (!ec) self->ReadHeader();
      });
    }
  }

 private:
  void ReadHeader() {
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    // Beast checks Content-Length against the body limit while it reads the
    // header: the largest any request may have here, the request's own after.
    parser_->body_limit(std::max<uint64_t>(kBodyLimit, static_cast<uint64_t>(srv_.settings.MaxUploadBytes)));
    beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(60));
    http::async_read_header(stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
      if (ec == http::error::body_limit) return self->TooLarge();
      if (ec) return self->Fail(ec);
      self->Header();
    });
  }

  // The header is in: what the request may carry is known before its body is read.
  void Header() {
    auto& req = parser_->get();
    if (!SV(req.target()).starts_with("/upload/")) {
      if (parser_->content_length() && *parser_->content_length() > kBodyLimit) return TooLarge();
      parser_->body_limit(kBodyLimit);
      return ReadBody();
    }
    // An upload only for a live session: nothing of its body is read before.
    auto entry = srv_.FindSession(CookieValue(SV(req[http::field::cookie]), kCookie));
    if (!entry || entry->session->Ended()) {
      Request r;
      r.version(req.version());
      r.keep_alive(false);
      return Refuse(TextResponse(r, http::status::forbidden, "Sessão inválida... tempo da sessão expirou."));
    }
    parser_->body_limit(static_cast<uint64_t>(srv_.settings.MaxUploadBytes));
    if (SameText(SV(req[http::field::expect]), "100-continue")) {
      auto cont = std::make_shared<http::response<http::empty_body>>(http::status::continue_, req.version());
      return http::async_write(stream_, *cont, [self = this->shared_from_this(), cont](beast::error_code ec, size_t) {
        if (!ec) self->ReadBody();
      });
    }
    ReadBody();
  }

  void ReadBody() {
    http::async_read(stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
      if (ec == http::error::body_limit) return self->TooLarge();
      if (ec) return self->Fail(ec);
      self->Handle(self->parser_->release());
    });
  }

  void TooLarge() {
    Request r;
    r.version(parser_->get().version() ? parser_->get().version() : 11);
    r.keep_alive(false);
    Refuse(TextResponse(r, http::status::payload_too_large, "Arquivo grande demais."));
  }

  // Answers a request whose body is not read, then reads and drops what the
  // client still sends for a while, so that it sees the answer (closing with
  // unread data would reset the connection under it).
  void Refuse(Response res) {
    res.keep_alive(false);
    auto sp = std::make_shared<Response>(std::move(res));
    beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(10));
    http::async_write(stream_, *sp, [self = this->shared_from_this(), sp](beast::error_code ec, size_t) {
      if (ec) return;
      beast::error_code ignored;
      beast::get_lowest_layer(self->stream_).socket().shutdown(tcp::socket::shutdown_send, ignored);
      self->Drain(std::make_shared<std::array<char, 16384>>(), 0);
    });
  }

  void Drain(std::shared_ptr<std::array<char, 16384>> scratch, uint64_t total) {
    if (total > 256u * 1024 * 1024) return;
    beast::get_lowest_layer(stream_).async_read_some(
        asio::buffer(*scratch), [self = this->shared_from_this(), scratch, total](beast::error_code ec, size_t n) {
          if (!ec) self->Drain(scratch, total + n);
        });
  }

  void Fail(beast::error_code ec) {
    if (ec == http::error::header_limit || ec == http::error::bad_target || ec == http::error::bad_method) {
      Request req;
      req.version(11);
      req.keep_alive(false);  // what follows on the connection cannot be trusted
      Reply(TextResponse(req, http::status::bad_request, "Requisição inválida."));
    }
  }

  void Reply(Response res) {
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

  // A file of the static folder or the bundle: hashed names are kept by the
  // browser for a year, others are asked again (ETag, 304); a copy compressed
  // at build time (name.br, name.gz) goes to a browser that takes it.
  void ReplyStatic(const Request& req, const fs::path& p, bool immutable) {
    std::error_code fe;
    auto size = fs::file_size(p, fe);
    auto mtime = fs::last_write_time(p, fe);
    if (fe) return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
    fs::path file = p;
    std::string encoding;
    std::string_view accepts = SV(req[http::field::accept_encoding]);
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
      auto sp = std::make_shared<http::response<http::empty_body>>(std::move(nm));
      return http::async_write(stream_, *sp, [self = this->shared_from_this(), sp](beast::error_code e, size_t) {
        if (!e && sp->keep_alive()) self->ReadHeader();
      });
    }
    ReplyFile(req, file, {}, false, [&](http::fields& h) {
      h.set(http::field::content_type, srv_.MimeOf(p));
      h.set(http::field::etag, tag);
      h.set(http::field::cache_control, cache);
      h.set(http::field::vary, "Accept-Encoding");
      if (!encoding.empty()) h.set(http::field::content_encoding, encoding);
    });
  }

  static bool EtagMatches(std::string_view header, std::string_view tag) {
    while (!header.empty()) {
      size_t comma = header.find(',');
      std::string_view t = header.substr(0, comma);
      while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
      while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
      if (t.starts_with("W/")) t.remove_prefix(2);
      if (t == tag || t == "*") return true;
      if (comma == std::string_view::npos) break;
      header.remove_prefix(comma + 1);
    }
    return false;
  }

  // "gzip, deflate, br;q=0.9": whether `enc` is taken (not with q=0).
  static bool AcceptsEncoding(std::string_view header, std::string_view enc) {
    while (!header.empty()) {
      size_t comma = header.find(',');
      std::string_view t = header.substr(0, comma);
      header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
      while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
      std::string_view name = t.substr(0, t.find(';'));
      while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
      if (!SameText(name, enc)) continue;
      size_t q = t.find("q=");
      return q == std::string_view::npos || std::strtod(std::string(t.substr(q + 2)).c_str(), nullptr) > 0;
    }
    return false;
  }

  void ReplyFile(const Request& req, const fs::path& p, const std::string& downloadName, bool noStore,
                 const std::function<void(http::fields&)>& headers = {}) {
    http::file_body::value_type body;
    beast::error_code ec;
    body.open(p.c_str(), beast::file_mode::scan, ec);
    if (ec) return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
    auto size = body.size();
    auto res = std::make_shared<http::response<http::file_body>>(std::piecewise_construct, std::make_tuple(std::move(body)),
                                                                 std::make_tuple(http::status::ok, req.version()));
    res->set(http::field::content_type, downloadName.empty() ? srv_.MimeOf(p) : "application/octet-stream");
    if (!downloadName.empty())
      res->set(http::field::content_disposition, "attachment; filename*=UTF-8''" + UrlEncode(downloadName));
    res->set(http::field::cache_control, noStore ? "no-store" : "no-cache");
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
      auto hp = std::make_shared<http::response<http::empty_body>>(std::move(h));
      http::async_write(stream_, *hp, [self = this->shared_from_this(), hp](beast::error_code e, size_t) {
        if (!e && hp->keep_alive()) self->ReadHeader();
      });
      return;
    }
    http::async_write(stream_, *res, [self = this->shared_from_this(), res](beast::error_code e, size_t) {
      if (!e && res->keep_alive()) self->ReadHeader();
    });
  }

  struct Busy {
    Server::Impl& srv;
    bool over;
    explicit Busy(Server::Impl& s) : srv(s), over(++s.requests > s.settings.MaxRequests) {}
    ~Busy() { --srv.requests; }
  };

  void Handle(Request req) {
    try {
      Route(req);
    } catch (const std::exception& e) {
      // The cause goes to the server's log; the page gets the plain word.
      std::cerr << "velantrio: " << SV(req.target()).substr(0, 200) << ": " << e.what() << std::endl;
      Request r;
      r.version(req.version());
      r.keep_alive(false);
      Reply(PageResponse(r, http::status::internal_server_error, srv_.app.ExceptionPage,
                         "Não foi possível atender a requisição."));
    }
  }

  void Route(Request& req) {
    Busy busy(srv_);
    if (busy.over) return Reply(TextResponse(req, http::status::service_unavailable, "Servidor inativo tente mais tarde."));
    std::string_view target = SV(req.target());
    std::string_view path = target.substr(0, target.find('?'));
    std::string_view query =
        target.find('?') == std::string_view::npos ? std::string_view() : target.substr(target.find('?') + 1);
    std::string sid = CookieValue(SV(req[http::field::cookie]), kCookie);

    if (websocket::is_upgrade(req)) return Upgrade(std::move(req), path, query, sid);
    if (path == "/upload/" || path.starts_with("/upload/")) {
      if (req.method() != http::verb::post)
        return Reply(TextResponse(req, http::status::method_not_allowed, "Método não permitido."));
      return Upload(std::move(req), path.substr(8), sid);
    }
    if (req.method() != http::verb::get && req.method() != http::verb::head)
      return Reply(TextResponse(req, http::status::method_not_allowed, "Método não permitido."));
    if (path == "/" || path == "/index.html") return Page(req, query, sid);
    if (path.starts_with("/download/")) return SessionFile(std::move(req), path.substr(10), sid, true);
    if (path.starts_with("/cache/")) return SessionFile(std::move(req), path.substr(7), sid, false);

    bool dist = path.starts_with("/dist/");
    auto rel = UrlDecode(path.substr(dist ? 6 : 1));
    if (!rel || !IsSafeRelativePath(*rel)) return Reply(TextResponse(req, http::status::bad_request, "Caminho inválido."));
    // Source maps and the build's own files are for the developer's browser only.
    bool devOnly =
        rel->ends_with(".map") || (dist && (*rel == "manifest.json" || rel->ends_with(".gz") || rel->ends_with(".br")));
    if (devOnly && !srv_.app.DeveloperMode)
      return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
    auto file = srv_.Resolve(dist ? srv_.dist_root : srv_.static_root, *rel);
    if (!file && !dist && *rel == "favicon.ico") return Reply(NoIcon(req));
    if (!file) return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
    ReplyStatic(req, *file, dist && srv_.dist_hashed.count(*rel) > 0);
  }

  void Page(const Request& req, std::string_view query, const std::string& sid) {
    auto params = ParseQuery(query);
    auto entry = params.empty() ? srv_.FindSession(sid) : nullptr;
    if (entry && entry->session->Ended()) entry = nullptr;
    if (!entry) entry = srv_.NewSession(std::move(params));
    if (!entry) return Reply(TextResponse(req, http::status::service_unavailable, "Servidor inativo tente mais tarde."));
    entry->session->Touch();
    Response res{http::status::ok, req.version()};
    res.set(http::field::content_type, "text/html; charset=utf-8");
    res.set(http::field::cache_control, "no-store");
    std::string cookie = std::string(kCookie) + "=" + entry->session->Id() + "; Path=/; HttpOnly; SameSite=Strict";
    if (srv_.tls) cookie += "; Secure";
    res.set(http::field::set_cookie, cookie);
    res.set("X-Frame-Options", "SAMEORIGIN");
    res.keep_alive(req.keep_alive());
    if (req.method() != http::verb::head) res.body() = srv_.PageHtml(*entry->session);
    res.prepare_payload();
    Reply(std::move(res));
  }

  // /download/<token>/<name> and /cache/<name>, for the cookie's session only.
  void SessionFile(Request req, std::string_view rest, const std::string& sid, bool download) {
    auto entry = srv_.FindSession(sid);
    if (!entry)
      return Reply(PageResponse(req, http::status::forbidden, srv_.app.InvalidSessionPage, srv_.app.SessionExpiredText));
    std::string key(rest.substr(0, download ? rest.find('/') : std::string_view::npos));
    auto name = UrlDecode(key);
    if (!name || (!download && !IsSafeRelativePath(*name)) || name->find('/') != std::string::npos)
      return Reply(TextResponse(req, http::status::bad_request, "Caminho inválido."));
    auto self = this->shared_from_this();
    asio::post(entry->strand, [self, entry, req = std::move(req), download, name = *name]() mutable {
      Session& s = *entry->session;
      s.Touch();
      std::string path, saveAs;
      if (download) {
        if (const DownloadEntry* d = s.FindDownload(name)) {
          path = d->path;
          saveAs = d->name;
        }
      } else if (!s.Ended()) {
        if (auto f = self->srv_.Resolve(s.CacheFolderPath(), name)) path = f->string();
      }
      asio::post(self->stream_.get_executor(), [self, req = std::move(req), path, saveAs] {
        if (path.empty()) return self->Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
        self->ReplyFile(req, path, saveAs, true);
      });
    });
  }

  void Upload(Request req, std::string_view control, const std::string& sid) {
    auto entry = srv_.FindSession(sid);
    if (!entry) return Reply(TextResponse(req, http::status::forbidden, "Sessão inválida... tempo da sessão expirou."));
    uint32_t id = 0;
    for (char c : control) {
      if (c < '0' || c > '9' || id > 100000000)
        return Reply(TextResponse(req, http::status::bad_request, "Componente inexistente."));
      id = id * 10 + static_cast<uint32_t>(c - '0');
    }
    auto fname = UrlDecode(SV(req["X-File-Name"]));
    std::string name = fname ? *fname : std::string();
    auto self = this->shared_from_this();
    asio::post(entry->strand, [self, entry, req = std::move(req), id, name]() mutable {
      UploadAnswer a = ReceiveUpload(*entry->session, id, name, req.body());
      req.body().clear();
      asio::post(self->stream_.get_executor(), [self, req = std::move(req), a] {
        self->Reply(TextResponse(req, static_cast<http::status>(a.status), a.text));
      });
    });
  }

  void Upgrade(Request req, std::string_view path, std::string_view query, const std::string& sid) {
    if (path != "/ws") return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
    // Only pages of this server open the channel.
    // Behind a proxy the configured public address is the only origin (the Host
    // of a request can name any address that leads here).
    std::string origin = OriginOf(SV(req[http::field::origin]));
    std::string expected =
        !srv_.public_origin.empty()
            ? srv_.public_origin
            : OriginOf(std::string(srv_.tls ? "https://" : "http://") + std::string(SV(req[http::field::host])));
    if (origin.empty() || origin != expected)
      return Reply(TextResponse(req, http::status::forbidden, "Origem não permitida."));
    auto params = ParseQuery(query);
    auto entry = srv_.FindSession(sid);
    std::string refusal;
    if (!entry || entry->session->Ended() || params["tag"] != entry->session->PageTag()) {
      refusal = Json({{"t", "error"}, {"code", "nosession"}, {"msg", srv_.app.SessionExpiredText}}).dump();
      entry = nullptr;
    }
    std::string cid = params["cid"];
    if (cid.size() > 64) cid.resize(64);
    upgraded_ = true;
    beast::get_lowest_layer(stream_).expires_never();
    auto ws = std::make_shared<WsSession<Stream>>(srv_, std::move(stream_));
    ws->Accept(std::move(req), entry, refusal, cid);
  }

  Server::Impl& srv_;
  Stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  bool upgraded_ = false;
};

}  // namespace

Server::Server(TApplication& app, ServerSettings settings) : impl_(std::make_unique<Impl>(app, std::move(settings))) {}

Server::~Server() { Stop(); }

void Server::AddMimeType(std::string extension, std::string type) { impl_->mime[std::move(extension)] = std::move(type); }

void Server::Start() {
  Impl& d = *impl_;
  d.static_root = fs::absolute(d.settings.StaticFolder);
  d.dist_root = fs::absolute(d.settings.DistFolder);
  d.LoadManifest();
  d.public_origin = d.settings.PublicAddress.empty() ? std::string() : OriginOf(d.settings.PublicAddress);
  if (!d.settings.PublicAddress.empty() && d.public_origin.empty())
    throw Exception("EnderecoPublico inválido (http://... ou https://...): " + d.settings.PublicAddress);
  if (d.settings.Tls()) {
    d.tls.emplace(ssl::context::tls_server);
    d.tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                       ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use);
    SSL_CTX_set_min_proto_version(d.tls->native_handle(), TLS1_2_VERSION);
    d.tls->use_certificate_chain_file(d.settings.CertificateFile);
    d.tls->use_private_key_file(d.settings.KeyFile, ssl::context::pem);
  }
  tcp::endpoint ep(asio::ip::make_address(d.settings.Address), static_cast<unsigned short>(d.settings.Port));
  d.acceptor.open(ep.protocol());
  d.acceptor.set_option(asio::socket_base::reuse_address(true));
  d.acceptor.bind(ep);
  d.acceptor.listen(asio::socket_base::max_listen_connections);
  d.port = d.acceptor.local_endpoint().port();

  std::function<void()> accept = [&d] {
    d.acceptor.async_accept(d.NextIo(), [&d](beast::error_code ec, tcp::socket sock) {
      auto& again = d.accept_loop;
      if (ec) {
        if (ec != asio::error::operation_aborted) again();
        return;
      }
      {
        // An answer right after a screen mask must not wait for the mask's ack.
        beast::error_code ignored;
        sock.set_option(tcp::no_delay(true), ignored);
      }
      if (++d.connections > d.settings.MaxConnections) {
        --d.connections;
        static const std::string text = "Servidor inativo tente mais tarde.";
        static const std::string busy =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n"
            "Content-Length: " +
            std::to_string(text.size()) + "\r\n\r\n" + text;
        beast::error_code ignored;
        if (!d.tls) asio::write(sock, asio::buffer(busy), ignored);
        sock.close(ignored);
      } else if (d.tls) {
        std::make_shared<HttpSession<beast::ssl_stream<beast::tcp_stream>>>(
            d, beast::ssl_stream<beast::tcp_stream>(beast::tcp_stream(std::move(sock)), *d.tls))
            ->Start();
      } else {
        std::make_shared<HttpSession<beast::tcp_stream>>(d, beast::tcp_stream(std::move(sock)))->Start();
      }
      again();
    });
  };
  d.accept_loop = std::move(accept);
  // Handlers on the pool (Threads: how many are kept free, 0 one per core);
  // reading and writing sockets is little work, two threads are plenty.
  d.pool = std::make_unique<WorkerPool>(d.settings.Threads);
  int n = std::min(2, WorkerPool::UsableCores());
  for (int i = 1; i < n; ++i) {
    d.more_io.push_back(std::make_unique<asio::io_context>(1));
    d.io_work.push_back(asio::make_work_guard(*d.more_io.back()));
  }
  d.accept_loop();
  d.Sweep();
  d.threads.emplace_back([&d] { d.ioc.run(); });
  for (auto& io : d.more_io) d.threads.emplace_back([&io = *io] { io.run(); });
}

void Server::Wait() {
  std::unique_lock lock(impl_->stop_mu);
  impl_->stop_cv.wait(lock, [this] { return impl_->stopped; });
}

// Ends every session on its strand (each runs its forms' OnDestroy: logout rows),
// lets the channels send their last message, then ends the threads. A second
// caller (the destructor after a signal's Stop) waits for the first.
void Server::Stop() {
  Impl& d = *impl_;
  {
    std::unique_lock lock(d.stop_mu);
    if (d.stopping) {
      d.stop_cv.wait(lock, [&d] { return d.stopped; });
      return;
    }
    d.stopping = true;
  }
  if (!d.threads.empty()) {
    asio::post(d.ioc, [&d] {
      beast::error_code ec;
      d.acceptor.close(ec);
      d.sweeper.cancel();
    });
    // Sessions made meanwhile by requests already read are ended as well.
    std::mutex end_mu;
    std::condition_variable end_cv;
    size_t left = 0;
    std::set<Session*> asked;
    for (;;) {
      std::vector<std::shared_ptr<SessionEntry>> all;
      {
        std::lock_guard lock(d.mu);
        for (auto& [id, e] : d.sessions)
          if (asked.insert(e->session.get()).second) all.push_back(e);
      }
      if (all.empty()) break;
      {
        std::lock_guard lock(end_mu);
        left += all.size();
      }
      for (auto& e : all)
        asio::post(e->strand, [e, &end_mu, &end_cv, &left] {
          e->session->End({});
          if (auto ws = e->ws.lock()) ws->CloseWith({});
          std::lock_guard lock(end_mu);
          if (--left == 0) end_cv.notify_all();
        });
      std::unique_lock lock(end_mu);
      end_cv.wait(lock, [&left] { return left == 0; });
    }
    // The last messages ("end") go out before the sockets close.
    for (int i = 0; i < 200 && d.ws_open > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    d.ioc.stop();
    for (auto& io : d.more_io) io->stop();
    for (auto& t : d.threads)
      if (t.joinable()) t.join();
    d.threads.clear();
  }
  if (d.pool) d.pool->Stop();
  {
    std::lock_guard lock(d.mu);
    d.sessions.clear();
  }
  std::lock_guard lock(d.stop_mu);
  d.stopped = true;
  d.stop_cv.notify_all();
}

std::string Server::Url() const {
  return std::string(impl_->tls ? "https://" : "http://") + impl_->settings.Address + ":" + std::to_string(impl_->port);
}

int Server::Port() const { return impl_->port; }

void Server::ExpireIdleSessions() { ExpireIdle(std::chrono::seconds(0)); }

size_t Server::ExpireIdle(std::chrono::seconds ahead) {
  Impl& d = *impl_;
  std::mutex m;
  std::condition_variable cv;
  size_t ended = 0;
  size_t n = d.EndIdle(SteadyNow() + ahead, [&] {
    std::lock_guard lock(m);
    ++ended;
    cv.notify_all();
  });
  std::unique_lock lock(m);
  cv.wait(lock, [&] { return ended == n; });
  return n;
}

size_t Server::SessionCount() const {
  std::lock_guard lock(impl_->mu);
  return impl_->sessions.size();
}

}  // namespace vel
