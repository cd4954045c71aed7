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
#include "platform/ui/application.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/session.h"
#include "platform/ui/url.h"
#include "platform/ui/worker_pool.h"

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

std::string HtmlEscape(std::string_view s) {
  std::string r;
  for (char c : s) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&#39;"; break;
      default: r += c;
    }
  }
  return r;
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
  std::mutex stop_mu;
  std::condition_variable stop_cv;
  bool stopping = false, stopped = false;
  int port = 0;
  // Declared after what their handlers touch: the io_context goes first, and
  // with it the connections still queued on it; the pool outlives the strands.
  std::unique_ptr<WorkerPool> pool;
  std::optional<ssl::context> tls;
  asio::io_context ioc;
  tcp::acceptor acceptor{ioc};
  std::vector<std::thread> threads;
  asio::steady_timer sweeper{ioc};
  std::function<void()> accept_loop;

  Impl(TApplication& a, ServerSettings s) : app(a), settings(std::move(s)) {
    mime = {{"html", "text/html; charset=utf-8"}, {"htm", "text/html; charset=utf-8"},
            {"js", "text/javascript; charset=utf-8"}, {"mjs", "text/javascript; charset=utf-8"},
            {"css", "text/css; charset=utf-8"}, {"json", "application/json"}, {"map", "application/json"},
            {"png", "image/png"}, {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"gif", "image/gif"},
            {"svg", "image/svg+xml"}, {"ico", "image/x-icon"}, {"pdf", "application/pdf"},
            {"txt", "text/plain; charset=utf-8"}, {"xml", "application/xml"}, {"zip", "application/zip"},
            {"woff", "font/woff"}, {"woff2", "font/woff2"}, {"csv", "text/csv; charset=utf-8"}};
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

  std::shared_ptr<SessionEntry> NewSession(Session::UrlParamMap params) {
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

  void Sweep() {
    std::chrono::steady_clock::duration timeout = std::chrono::minutes(settings.SessionTimeoutMinutes);
    if (settings.SessionTimeoutSeconds > 0) timeout = std::chrono::seconds(settings.SessionTimeoutSeconds);
    auto now = std::chrono::steady_clock::now();
    std::vector<std::shared_ptr<SessionEntry>> idle;
    {
      std::lock_guard lock(mu);
      for (auto& [id, e] : sessions)
        if (now - e->session->LastActivity() > timeout) idle.push_back(e);
    }
    for (auto& e : idle)
      asio::post(e->strand, [this, e] {
        // Ended sessions keep their entry alive until here: the strand frees them.
        e->session->End(app.SessionExpiredText);
        if (auto ws = e->ws.lock()) ws->CloseWith({});
      });
    auto every = std::min<std::chrono::steady_clock::duration>(std::chrono::seconds(15), timeout / 2);
    sweeper.expires_after(every);
    sweeper.async_wait([this](beast::error_code ec) {
      if (!ec) Sweep();
    });
  }

  std::string PageHtml(const Session& s) const {
    std::string h =
        "<!DOCTYPE html><html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>" + HtmlEscape(app.Title) + "</title><meta name=\"vel-tag\" content=\"" + s.PageTag() + "\">"
        "<link rel=\"stylesheet\" href=\"/dist/client.css\">";
    for (auto& f : app.CustomFiles)
      if (f.find(".css") != std::string::npos) h += "<link rel=\"stylesheet\" href=\"/" + HtmlEscape(f) + "\">";
    h += "</head><body><div id=\"vel-root\"><div class=\"vel-loading\">Carregando...</div></div>"
         "<script type=\"module\" src=\"/dist/client.js\"></script>";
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
        CloseWith(Json({{"t", "error"}, {"code", "taken"},
                        {"msg", "Esta sessão já está aberta em outra janela do navegador."}}).dump());
        return;
      }
      old->CloseWith({});  // the same page reconnecting: its old channel is dead
    }
    e->ws = shared_from_this();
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
    parser_->body_limit(kBodyLimit);
    beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(60));
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = this->shared_from_this()](beast::error_code ec, size_t) {
                              if (ec) return self->Fail(ec);
                              auto& req = self->parser_->get();
                              if (SV(req.target()).starts_with("/upload/"))
                                self->parser_->body_limit(static_cast<uint64_t>(self->srv_.settings.MaxUploadBytes));
                              self->ReadBody();
                            });
  }

  void ReadBody() {
    http::async_read(stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
      if (ec == http::error::body_limit) {
        Request req = self->parser_->release();
        req.keep_alive(false);
        return self->Reply(TextResponse(req, http::status::payload_too_large, "Arquivo grande demais."));
      }
      if (ec) return self->Fail(ec);
      self->Handle(self->parser_->release());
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

  void ReplyFile(const Request& req, const fs::path& p, const std::string& downloadName, bool noStore) {
    http::file_body::value_type body;
    beast::error_code ec;
    body.open(p.c_str(), beast::file_mode::scan, ec);
    if (ec) return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
    auto size = body.size();
    auto res = std::make_shared<http::response<http::file_body>>(
        std::piecewise_construct, std::make_tuple(std::move(body)), std::make_tuple(http::status::ok, req.version()));
    res->set(http::field::content_type, downloadName.empty() ? srv_.MimeOf(p) : "application/octet-stream");
    if (!downloadName.empty())
      res->set(http::field::content_disposition, "attachment; filename*=UTF-8''" + UrlEncode(downloadName));
    res->set(http::field::cache_control, noStore ? "no-store" : "no-cache");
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
    Busy busy(srv_);
    if (busy.over) return Reply(TextResponse(req, http::status::service_unavailable, "Servidor inativo tente mais tarde."));
    std::string_view target = SV(req.target());
    std::string_view path = target.substr(0, target.find('?'));
    std::string_view query = target.find('?') == std::string_view::npos ? std::string_view() : target.substr(target.find('?') + 1);
    std::string sid = CookieValue(SV(req[http::field::cookie]), kCookie);

    if (websocket::is_upgrade(req)) return Upgrade(std::move(req), path, query, sid);
    if (path == "/upload/" || path.starts_with("/upload/")) {
      if (req.method() != http::verb::post) return Reply(TextResponse(req, http::status::method_not_allowed, "Método não permitido."));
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
    auto file = srv_.Resolve(dist ? srv_.dist_root : srv_.static_root, *rel);
    if (!file) return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
    ReplyFile(req, *file, {}, false);
  }

  void Page(const Request& req, std::string_view query, const std::string& sid) {
    auto params = ParseQuery(query);
    auto entry = params.empty() ? srv_.FindSession(sid) : nullptr;
    if (entry && entry->session->Ended()) entry = nullptr;
    if (!entry) entry = srv_.NewSession(std::move(params));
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
    if (!entry) return Reply(TextResponse(req, http::status::forbidden, "Sessão inválida... tempo da sessão expirou."));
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
        if (auto f = self->srv_.Resolve(s.CacheFolder(), name)) path = f->string();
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
      if (c < '0' || c > '9' || id > 100000000) return Reply(TextResponse(req, http::status::bad_request, "Componente inexistente."));
      id = id * 10 + static_cast<uint32_t>(c - '0');
    }
    auto fname = UrlDecode(SV(req["X-File-Name"]));
    std::string name = fname ? fs::path(*fname).filename().string() : std::string();
    if (name.empty() || name == "." || name == ".." || !IsSafeRelativePath(name)) name = "arquivo";
    auto self = this->shared_from_this();
    asio::post(entry->strand, [self, entry, req = std::move(req), id, name]() mutable {
      Session& s = *entry->session;
      http::status st = http::status::ok;
      std::string answer = "ok";
      auto* up = dynamic_cast<TFileUpload*>(s.FindControl(id));
      if (!up || !up->Showing() || !up->EnabledChain()) {
        st = http::status::forbidden;
        answer = "Componente inexistente ou desabilitado.";
      } else if (static_cast<int64_t>(req.body().size()) > up->MaxFileSize()) {
        st = http::status::payload_too_large;
        answer = "Arquivo grande demais.";
      } else {
        std::string path = s.CacheFolder() + "up_" + RandomHex(6) + "_" + name;
        std::ofstream(path, std::ios::binary).write(req.body().data(), static_cast<std::streamsize>(req.body().size()));
        s.Execute([up, name, path] {
          if (up->OnCompleted) up->OnCompleted(*up, name, path);
        });
      }
      asio::post(self->stream_.get_executor(), [self, req = std::move(req), st, answer] {
        self->Reply(TextResponse(req, st, answer));
      });
    });
  }

  void Upgrade(Request req, std::string_view path, std::string_view query, const std::string& sid) {
    if (path != "/ws") return Reply(TextResponse(req, http::status::not_found, "Arquivo não encontrado."));
    // Only pages of this server open the channel.
    std::string origin(SV(req[http::field::origin]));
    std::string expected = std::string(srv_.tls ? "https://" : "http://") + std::string(SV(req[http::field::host]));
    if (origin.empty() || !SameText(origin, expected))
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
    d.acceptor.async_accept(asio::make_strand(d.ioc), [&d](beast::error_code ec, tcp::socket sock) {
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
            "Content-Length: " + std::to_string(text.size()) + "\r\n\r\n" + text;
        beast::error_code ignored;
        if (!d.tls) asio::write(sock, asio::buffer(busy), ignored);
        sock.close(ignored);
      } else if (d.tls) {
        std::make_shared<HttpSession<beast::ssl_stream<beast::tcp_stream>>>(
            d, beast::ssl_stream<beast::tcp_stream>(beast::tcp_stream(std::move(sock)), *d.tls))->Start();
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
  d.accept_loop();
  d.Sweep();
  int n = std::min(2, WorkerPool::UsableCores());
  for (int i = 0; i < n; ++i) d.threads.emplace_back([&d] { d.ioc.run(); });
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

size_t Server::SessionCount() const {
  std::lock_guard lock(impl_->mu);
  return impl_->sessions.size();
}

}  // namespace vel
