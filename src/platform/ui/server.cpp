/*
 * Runs the web server that connects browsers to their sessions. Start() opens the port and starts
 * the socket threads, which accept connections and hand each to ServeHttp or ServeHttps; handlers
 * run on the worker pool. Each session has a strand there, and its events, its background jobs and
 * its end are posted to it, so they never overlap. The sessions table and the count of pages not
 * yet opened are shared under mu, while Stop() and Wait() meet through stop_mu. The helpers at the
 * top read request headers and build the plain answers.
 */
#include "platform/ui/server.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <sched.h>

#include <algorithm>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/error.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/errors.h"
#include "platform/text/encoding.h"
#include "platform/ui/application.h"
#include "platform/ui/protocol.h"
#include "platform/ui/server_internal.h"
#include "platform/ui/url.h"

namespace vel {

using namespace server_detail;

namespace server_detail {

// Reduces an address to scheme, host and port in lower case, so that two origins can be compared
// as text; gives an empty string for other schemes, an empty host or one with user information.
// Under https, Host:443/x first loses /x and then the default port, leaving host, while Host:8443
// keeps its port.
std::string OriginOf(std::string_view url) {
  std::string u(url);
  // tolower is undefined for negative values, which a plain char can hold; hence the cast.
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

// The first cookie with the name wins. An empty result means either that there is none or that its
// value is empty.
std::string CookieValue(std::string_view header, std::string_view name) {
  while (!header.empty()) {
    size_t semi = header.find(';');
    std::string_view part = header.substr(0, semi);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    // The = must follow the name directly, so a search for sid does not stop at sid2=x.
    if (part.size() > name.size() && part.substr(0, name.size()) == name && part[name.size()] == '=')
      return std::string(part.substr(name.size() + 1));
    if (semi == std::string_view::npos) break;
    header.remove_prefix(semi + 1);
  }
  return {};
}

bool EtagMatches(std::string_view header, std::string_view tag) {
  while (!header.empty()) {
    size_t comma = header.find(',');
    std::string_view t = header.substr(0, comma);
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    // Drops the weak mark, so that W/"a" matches "a". The tag passed in must carry its quotes but
    // no mark of its own.
    if (t.starts_with("W/")) t.remove_prefix(2);
    if (t == tag || t == "*") return true;
    if (comma == std::string_view::npos) break;
    header.remove_prefix(comma + 1);
  }
  return false;
}

bool AcceptsEncoding(std::string_view header, std::string_view enc) {
  while (!header.empty()) {
    size_t comma = header.find(',');
    std::string_view t = header.substr(0, comma);
    // The header moves on before the name is compared, so that continue goes to the next item
    // instead of looping on this one.
    header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    std::string_view name = t.substr(0, t.find(';'));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (!SameText(name, enc)) continue;
    size_t q = t.find("q=");
    // The first item with this name decides. Without a q it counts as accepted; gzip;q=0 is a
    // refusal, and gzip;q=0.5 is accepted.
    return q == std::string_view::npos || std::strtod(std::string(t.substr(q + 2)).c_str(), nullptr) > 0;
  }
  return false;
}

Response TextResponse(const Request& req, http::status st, std::string text) {
  Response res{st, req.version()};
  res.set(http::field::content_type, "text/plain; charset=utf-8");
  res.set(http::field::cache_control, "no-store");
  res.keep_alive(req.keep_alive());
  res.body() = std::move(text);
  // Must come after the body is set, as it derives Content-Length from it.
  res.prepare_payload();
  return res;
}

// An empty answer that the browser may keep for a day, so that it does not ask again for each
// page.
Response NoIcon(const Request& req) {
  Response res{http::status::no_content, req.version()};
  res.set(http::field::cache_control, "public, max-age=86400");
  res.keep_alive(req.keep_alive());
  res.prepare_payload();
  return res;
}

Response PageResponse(const Request& req, http::status st, const std::string& page, const std::string& message) {
  if (page.empty()) return TextResponse(req, st, message);
  Response res = TextResponse(req, st, TApplication::FillPage(page, message, "/"));
  // Replaces the text/plain set by TextResponse; the other headers, no-store among them, stay.
  res.set(http::field::content_type, "text/html; charset=utf-8");
  res.set("X-Frame-Options", "SAMEORIGIN");
  return res;
}

namespace {
std::string Base64(const unsigned char* p, size_t n) {
  static constexpr char k[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Each turn packs up to three bytes into 24 bits and writes them as four characters of six bits,
  // with = where a byte is lacking. 20 bytes give seven groups, the last with two bytes and one =,
  // so 28 characters.
  for (size_t i = 0; i < n; i += 3) {
    uint32_t v = static_cast<uint32_t>(p[i]) << 16;
    if (i + 1 < n) v |= static_cast<uint32_t>(p[i + 1]) << 8;
    if (i + 2 < n) v |= p[i + 2];
    out += k[(v >> 18) & 63];
    out += k[(v >> 12) & 63];
    out += i + 1 < n ? k[(v >> 6) & 63] : '=';
    out += i + 2 < n ? k[v & 63] : '=';
  }
  return out;
}

}  // namespace

// The value a WebSocket handshake must send back: the client's key with the protocol's fixed GUID
// appended, hashed with SHA-1 and written in Base64. key must be exactly as it came, with no
// spaces around it.
std::string WebSocketAccept(std::string_view key) {
  std::string s(key);
  s += "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(s.data(), s.size(), md, &len, EVP_sha1(), nullptr);
  return Base64(md, len);
}

std::string ErrorMessage(std::string_view code, std::string_view msg) {
  return Json({{"t", "error"}, {"code", std::string(code)}, {"msg", std::string(msg)}}).dump();
}

// Makes ws the session's channel, or closes ws with the reason. cid tells the pages apart: the
// same cid is the page coming back and replaces its old channel, while another cid is refused for
// as long as the old connection object lives.
void BindChannel(Server::Impl& srv, const std::shared_ptr<SessionEntry>& e, const std::shared_ptr<WsConnection>& ws,
                 const std::string& cid) {
  Session& s = *e->session;
  if (s.Ended()) {
    ws->CloseWith(ErrorMessage("nosession", srv.app.SessionExpiredText));
    return;
  }
  auto old = e->ws.lock();
  if (old && old != ws) {
    if (e->cid != cid) {
      ws->CloseWith(ErrorMessage("taken", "Esta sessão já está aberta em outra janela do navegador."));
      return;
    }
    old->CloseWith({});  // the same page reconnecting: its old channel is dead
  }
  // Set before the old channel's ChannelGone gets to compare, which then finds another connection
  // and leaves the new one attached.
  e->ws = ws;
  // exchange lets only the first channel release the page's place in the per-address count;
  // reconnections find opened already true.
  if (!e->opened.exchange(true)) srv.PageDone(*e);
  e->cid = cid;
  // The session keeps this callback, so it holds the connection weakly: a strong pointer would
  // keep a closed connection alive for as long as the session. Text sent after the connection is
  // gone is dropped.
  std::weak_ptr<WsConnection> weak = ws;
  s.Attach([weak](std::string text) {
    if (auto w = weak.lock()) w->Send(std::move(text));
  });
}

void ChannelMessage(Server::Impl& srv, const std::shared_ptr<SessionEntry>& e, const std::shared_ptr<WsConnection>& ws,
                    std::string msg) {
  // The browser's probe after its request time-out: answered here, beside a
  // handler that may still be running on the session's strand.
  if (msg == R"({"t":"ping"})") return ws->Send(R"({"t":"pong"})");
  // The session's own bound first: a session flooding behind a slow handler is
  // refused alone, and the others keep the places of the process's bound.
  if (++e->queued > srv.settings.MaxEventsPerSession) {
    --e->queued;
    ws->Send(R"({"t":"busy"})");
    return;
  }
  if (++srv.requests > srv.settings.MaxRequests) {
    --srv.requests;
    --e->queued;
    ws->Send(R"({"t":"busy"})");
    return;
  }
  // The lambda holds e and ws, so both outlive the wait for the strand.
  asio::post(e->strand, [&srv, e, ws, msg = std::move(msg)] {
    // Released before the handler runs, so queued counts only the messages that wait. requests is
    // released after it and so covers the running one too.
    --e->queued;
    e->session->Deliver(msg);
    --srv.requests;
  });
}

void ChannelOverflowed(Server::Impl& srv, const std::shared_ptr<SessionEntry>& e, size_t pending) {
  std::cerr << "velantrio: canal de eventos fechado com " << pending
            << " bytes por enviar (acima de MaxSaidaCanalMB): o cliente não lê o que recebe; a sessão do endereço "
            << (e->client.empty() ? "desconhecido" : e->client) << " foi encerrada" << std::endl;
  // Posted, so that the session does not end in the middle of a handler; the end waits its turn
  // behind the events already queued.
  asio::post(e->strand, [&srv, e] {
    e->session->End(srv.app.SessionExpiredText);
    if (auto ws = e->ws.lock()) ws->CloseWith({});
  });
}

void ChannelGone(const std::shared_ptr<SessionEntry>& e, const std::shared_ptr<WsConnection>& ws) {
  asio::post(e->strand, [e, ws] {
    // By the time this runs the page may have a new channel. Detaching without this test would cut
    // off the new one.
    if (e->ws.lock() == ws) {
      e->session->Detach();
      e->ws.reset();
    }
  });
}

}  // namespace server_detail

Server::Impl::Impl(TApplication& a, ServerSettings s) : app(a), settings(std::move(s)) {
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

Server::Impl::~Impl() = default;

// On a tie the earlier thread wins. io must not be empty, which holds once Start() has made the
// threads.
Server::Impl::IoThread& Server::Impl::LightestIo() {
  IoThread* best = io.front().get();
  for (auto& t : io)
    if (t->connections < best->connections) best = t.get();
  return *best;
}

Server::Impl::IoThread& Server::Impl::LightestChannels() {
  IoThread* best = io.front().get();
  for (auto& t : io)
    if (t->channels < best->channels) best = t.get();
  return *best;
}

// Finds the socket thread behind an executor by comparing the addresses of the contexts. The
// result is null for an executor of another context, such as the pool's, so callers must test it.
Server::Impl::IoThread* Server::Impl::IoOf(const asio::any_io_executor& ex) {
  auto* ctx = &asio::query(ex, asio::execution::context);
  for (auto& t : io)
    if (ctx == static_cast<asio::execution_context*>(&t->io)) return t.get();
  return nullptr;
}

// Tries the extension as written and only then a scan that ignores case: LOGO.PNG gives PNG, which
// is not a key, and the scan finds png. Unknown or missing extensions are sent as plain bytes.
std::string Server::Impl::MimeOf(const fs::path& p) const {
  std::string ext = p.extension().string();
  if (!ext.empty()) ext.erase(0, 1);
  auto it = mime.find(ext);
  if (it != mime.end()) return it->second;
  for (auto& [k, v] : mime)
    if (SameText(k, ext)) return v;
  return "application/octet-stream";
}

std::shared_ptr<SessionEntry> Server::Impl::FindSession(const std::string& id) {
  // An id is 16 random bytes in hex, so 32 characters; any other length is turned away without
  // taking the lock.
  if (id.size() != 32) return nullptr;
  std::lock_guard lock(mu);
  auto it = sessions.find(id);
  return it == sessions.end() ? nullptr : it->second;
}

// Returns null when a limit is reached; a limit of 0 or less means none. The page's place is taken
// under mu, but the session is built without the lock, and it enters the table last, when its
// callbacks are in place.
std::shared_ptr<SessionEntry> Server::Impl::NewSession(Session::UrlParamMap params, const std::string& client) {
  {
    std::lock_guard lock(mu);
    if (settings.MaxSessions > 0 && sessions.size() >= static_cast<size_t>(settings.MaxSessions)) return nullptr;
    int& waiting = waiting_pages[client];
    if (settings.MaxPagesPerAddress > 0 && waiting >= settings.MaxPagesPerAddress) return nullptr;
    ++waiting;  // taken now, so that pages asked for side by side cannot pass the bound
  }
  std::string id = RandomHex(16);  // 128 bits
  auto s = std::make_shared<Session>(app, id, std::move(params));
  auto e = std::make_shared<SessionEntry>(s, asio::make_strand(pool->get_executor()));
  e->client = client;
  e->waiting = true;
  // Jobs of the session's own code run on its strand, one event at a time.
  s->SetPoster([w = std::weak_ptr<SessionEntry>(e)](std::function<void()> task) {
    if (auto entry = w.lock()) asio::post(entry->strand, [entry, task = std::move(task)] { task(); });
  });
  s->OnEnded = [this, id](Session&) {
    // Declared outside the locked block so that the entry survives the erase and is never
    // destroyed while mu is held.
    std::shared_ptr<SessionEntry> gone;
    {
      std::lock_guard lock(mu);
      auto it = sessions.find(id);
      if (it == sessions.end()) return;
      gone = it->second;
      sessions.erase(it);
    }
    // Called after the block because PageDone locks mu itself.
    PageDone(*gone);
  };
  std::lock_guard lock(mu);
  sessions[id] = e;
  return e;
}

// May be called twice for one page, when its channel first opens and when the session ends; the
// waiting flag makes only the first call count.
void Server::Impl::PageDone(SessionEntry& e) {
  std::lock_guard lock(mu);
  if (!e.waiting) return;
  e.waiting = false;
  // The entry is removed at zero, so that the map does not keep every address that ever asked for
  // a page.
  if (--waiting_pages[e.client] <= 0) waiting_pages.erase(e.client);
}

std::chrono::steady_clock::duration Server::Impl::SessionTimeout() const {
  // The setting in seconds, when positive, wins over the one in minutes.
  if (settings.SessionTimeoutSeconds > 0) return std::chrono::seconds(settings.SessionTimeoutSeconds);
  return std::chrono::minutes(settings.SessionTimeoutMinutes);
}

// Picks the sessions that have been quiet too long at the given time and posts their end to their
// strands. It returns how many it posted without waiting for them; done, if given, runs once for
// each, on that session's strand.
size_t Server::Impl::EndIdle(std::chrono::steady_clock::time_point now, std::function<void()> done) {
  auto timeout = SessionTimeout();
  auto unopened = std::chrono::seconds(std::max(1, settings.PageOpenSeconds));
  // Collected under mu and posted after, with shared pointers that keep the entries valid once the
  // lock is released.
  std::vector<std::shared_ptr<SessionEntry>> idle;
  {
    std::lock_guard lock(mu);
    for (auto& [id, e] : sessions) {
      auto quiet = now - e->session->LastActivity();
      // A page that was served but never opened its channel gets the shorter PageOpenSeconds, so
      // that abandoned requests free their places early.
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

void Server::Impl::Sweep() {
  EndIdle(SteadyNow());
  auto timeout = std::min<std::chrono::steady_clock::duration>(SessionTimeout(),
                                                               std::chrono::seconds(std::max(1, settings.PageOpenSeconds)));
  // Half the shorter limit, but never more than 15 seconds. With 20 minutes and 10 seconds the
  // sweep runs every 5 seconds; with 20 minutes and 60 seconds, every 15.
  auto every = std::min<std::chrono::steady_clock::duration>(std::chrono::seconds(15), timeout / 2);
  sweeper->expires_after(every);
  sweeper->async_wait([this](beast::error_code ec) {
    // Stop() cancels the timer, which arrives here as an error and ends the chain.
    if (!ec) Sweep();
  });
}

std::string Server::Impl::DistName(const std::string& plain) const {
  auto it = dist_names.find(plain);
  return it == dist_names.end() ? plain : it->second;
}

// Reads the map from a plain file name to the name it was built under. Without a manifest the maps
// stay empty and DistName gives names back unchanged; a broken one is logged, and the server still
// starts.
void Server::Impl::LoadManifest() {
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

// Builds the one page that loads the client. vel-tag carries the session's PageTag and vel-timeout
// the request time-out in milliseconds.
std::string Server::Impl::PageHtml(const Session& s) const {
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
  // Placed after client.css, so that a custom rule of equal weight overrides the client's.
  for (auto& f : app.CustomFiles)
    if (f.find(".css") != std::string::npos) h += "<link rel=\"stylesheet\" href=\"/" + HtmlEscape(f) + "\">";
  h += "</head><body><div id=\"vel-root\"><div class=\"vel-loading\">Carregando...</div></div>";
  // The end pages, filled in by the browser (the message as text).
  if (!app.SessionEndedPage.empty()) h += "<template id=\"vel-page-ended\">" + app.SessionEndedPage + "</template>";
  if (!app.InvalidSessionPage.empty()) h += "<template id=\"vel-page-invalid\">" + app.InvalidSessionPage + "</template>";
  // A module script waits until the document is parsed, while the plain scripts below run as they
  // are met. Custom scripts therefore run before the client although they stand after it.
  h += "<script type=\"module\" src=\"/dist/" + DistName("client.js") + "\"></script>";
  for (auto& f : app.CustomFiles)
    if (f.find(".js") != std::string::npos) h += "<script src=\"/" + HtmlEscape(f) + "\"></script>";
  h += "</body></html>";
  return h;
}

std::optional<fs::path> Server::Impl::Resolve(const fs::path& root, std::string_view rel) const {
  if (!IsSafeRelativePath(rel)) return std::nullopt;
  std::error_code ec;
  // Resolves symbolic links and dots, so the comparison below is made on the real location and a
  // link leading out of root is refused.
  fs::path p = fs::weakly_canonical(root / fs::path(std::string(rel)), ec);
  if (ec) return std::nullopt;
  fs::path r = fs::weakly_canonical(root, ec);
  auto rs = r.string(), ps = p.string();
  // The character after the root must be a slash: with root /srv/web, the file /srv/web2/a shares
  // the prefix but has 2 there. The length test comes first so that this index exists.
  if (ps.size() <= rs.size() || ps.compare(0, rs.size(), rs) != 0 || ps[rs.size()] != '/') return std::nullopt;
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  return p;
}
Server::Server(TApplication& app, ServerSettings settings) : impl_(std::make_unique<Impl>(app, std::move(settings))) {}

Server::~Server() { Stop(); }

// Written without a lock, and MimeOf reads without one, so add types before Start(). The extension
// goes without its dot, and an existing one is replaced.
void Server::AddMimeType(std::string extension, std::string type) { impl_->mime[std::move(extension)] = std::move(type); }

// Everything that can fail on bad settings (address, certificate, port) comes before the first
// socket thread is started, and is reported by an exception.
void Server::Start() {
  Impl& d = *impl_;
  // Made absolute once, so that a later change of working directory does not move the folders.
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
  // Handlers on the pool (Threads: how many are kept free, 0 one per core);
  // reading and writing sockets is little work, two threads are plenty.
  d.pool = std::make_unique<WorkerPool>(d.settings.Threads);
  int n = std::min(2, WorkerPool::UsableCores());
  for (int i = 0; i < n; ++i) {
    d.io.push_back(std::make_unique<IoThread>());
    // Without this guard run() would return as soon as a thread had no work, and connections given
    // to it later would never be served.
    d.io_work.push_back(asio::make_work_guard(d.io.back()->io));
  }
  d.acceptor.emplace(d.io.front()->io);
  d.sweeper.emplace(d.io.front()->io);
  tcp::endpoint ep(asio::ip::make_address(d.settings.Address), static_cast<unsigned short>(d.settings.Port));
  d.acceptor->open(ep.protocol());
  d.acceptor->set_option(asio::socket_base::reuse_address(true));
  d.acceptor->bind(ep);
  d.acceptor->listen(asio::socket_base::max_listen_connections);
  // Read back from the socket, since port 0 in the settings lets the system choose one.
  d.port = d.acceptor->local_endpoint().port();

  // Each connection goes to the socket thread serving the fewest.
  d.accept_loop = [&d] {
    IoThread& io = d.LightestIo();
    // The accept itself completes on the first thread, but the socket is made on io, so its later
    // work runs there.
    d.acceptor->async_accept(io.io, [&d, &io](beast::error_code ec, tcp::socket sock) {
      auto& again = d.accept_loop;
      if (ec) {
        // Stop() closes the acceptor, which arrives as operation_aborted and ends the loop; after
        // any other error accepting goes on.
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
        // Only without TLS: a client waiting for a handshake could not read plain text, so its
        // connection is just closed.
        if (!d.tls) asio::write(sock, asio::buffer(busy), ignored);
        sock.close(ignored);
      } else if (d.tls) {
        ServeHttps(d, io, std::move(sock));
      } else {
        ServeHttp(d, io, std::move(sock));
      }
      again();
    });
  };
  d.accept_loop();
  // The first sweep runs here on the caller's thread; the later ones run on the first socket
  // thread, which owns the timer.
  d.Sweep();
  // With no more cores than socket threads, each keeps to a core of its own, so
  // that the two never wait for each other while the other core runs handlers.
  std::vector<int> cores;
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
    for (int c = 0; c < CPU_SETSIZE; ++c)
      if (CPU_ISSET(c, &allowed)) cores.push_back(c);
  // With two cores and two threads each gets its own; with eight cores nothing is pinned and core
  // stays -1.
  bool pin = !cores.empty() && cores.size() <= d.io.size();
  for (size_t i = 0; i < d.io.size(); ++i)
    d.threads.emplace_back([&io = d.io[i]->io, core = pin ? cores[i % cores.size()] : -1] {
      if (core >= 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        // Process id 0 means the calling thread, so this must run inside the new thread.
        sched_setaffinity(0, sizeof one, &one);
      }
      io.run();
    });
}

void Server::Wait() {
  std::unique_lock lock(impl_->stop_mu);
  // The predicate covers spurious wake-ups, and lets a caller that comes after the stop return at
  // once.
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
    // Posted because the acceptor and the timer belong to that thread and are not made for use
    // from two threads at once.
    asio::post(d.io.front()->io, [&d] {
      beast::error_code ec;
      d.acceptor->close(ec);
      d.sweeper->cancel();
    });
    // Sessions made meanwhile by requests already read are ended as well.
    std::mutex end_mu;
    std::condition_variable end_cv;
    size_t left = 0;
    // Sessions already asked to end. The loop repeats until a pass over the table finds none that
    // is new.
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
        // Raised before anything is posted, or a quick session could bring the unsigned count
        // below zero.
        left += all.size();
      }
      for (auto& e : all)
        asio::post(e->strand, [e, &end_mu, &end_cv, &left] {
          e->session->End({});
          if (auto ws = e->ws.lock()) ws->CloseWith({});
          // Held through the notify. The waiter needs end_mu to wake, so it cannot return and
          // destroy these locals while they are still in use.
          std::lock_guard lock(end_mu);
          if (--left == 0) end_cv.notify_all();
        });
      std::unique_lock lock(end_mu);
      end_cv.wait(lock, [&left] { return left == 0; });
    }
    // The last messages ("end") go out before the sockets close.
    for (int i = 0; i < 200 && d.ws_open > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (auto& t : d.io) t->io.stop();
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
  // Set last, so that Wait() and a second Stop() return only when the threads have ended.
  d.stopped = true;
  d.stop_cv.notify_all();
}

std::string Server::Url() const {
  // An IPv6 address goes in brackets, or its colons would read as the port's.
  const std::string& a = impl_->settings.Address;
  const std::string host = a.find(':') == std::string::npos ? a : "[" + a + "]";
  return std::string(impl_->tls ? "https://" : "http://") + host + ":" + std::to_string(impl_->port);
}

int Server::Port() const { return impl_->port; }

void Server::ExpireIdleSessions() { ExpireIdle(std::chrono::seconds(0)); }

// Judges idleness as if the clock stood ahead seconds later: with a 20 minute time-out, 21 minutes
// ahead ends even a session active just now. It blocks until all of them have ended, so it must
// not be called from a session's strand.
size_t Server::ExpireIdle(std::chrono::seconds ahead) {
  Impl& d = *impl_;
  std::mutex m;
  std::condition_variable cv;
  size_t ended = 0;
  size_t n = d.EndIdle(SteadyNow() + ahead, [&] {
    // The callback may run before EndIdle has returned. Counting up and comparing with n
    // afterwards works in either order, and with n = 0 the wait ends at once.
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
