// The server's side that its own units share: the sessions' table, the socket
// threads, and the entry points of the connections. Only server*.cpp include it.
//
// The server is compiled in units that build in parallel: server.cpp (start,
// stop, sessions, the accept loop), the HTTP side of each transport
// (server_http_plain.cpp, server_http_tls.cpp over server_http.h) and the event
// channel of each (server_ws_plain.cpp, server_ws_tls.cpp over server_ws.h).
#pragma once

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/ui/server.h"
#include "platform/ui/session.h"
#include "platform/ui/worker_pool.h"

namespace boost::beast {
template <class NextLayer>
class ssl_stream;
}

namespace vel {

namespace server_detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
namespace fs = std::filesystem;
using tcp = asio::ip::tcp;
// Sessions run on the worker pool, one strand each; sockets on the io_contexts.
using Strand = asio::strand<WorkerPool::Executor>;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

inline std::string_view SV(beast::string_view s) { return {s.data(), s.size()}; }

constexpr const char* kCookie = "VELSID";
constexpr size_t kHeaderLimit = 16 * 1024;
constexpr size_t kBodyLimit = 64 * 1024;

// "https://Host:443/path" -> "https://host": scheme, host and a port other than
// the scheme's own; "" when it is no http(s) origin ("null").
std::string OriginOf(std::string_view url);
std::string CookieValue(std::string_view header, std::string_view name);
// If-None-Match holds the tag (or "*").
bool EtagMatches(std::string_view header, std::string_view tag);
// "gzip, deflate, br;q=0.9": whether `enc` is taken (not with q=0).
bool AcceptsEncoding(std::string_view header, std::string_view enc);

Response TextResponse(const Request& req, http::status st, std::string text);
// The browser asks every site for its icon; without one in the static folder the
// answer is an empty one it keeps for a day, not a "not found" at each visit.
Response NoIcon(const Request& req);
// One of the application's pages (exception, invalid session), or the text alone without one.
Response PageResponse(const Request& req, http::status st, const std::string& page, const std::string& message);
// {"t":"error","code":code,"msg":msg}, the channel's last message.
std::string ErrorMessage(std::string_view code, std::string_view msg);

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
  // The client address the page was served to; `waiting` while it is counted
  // there as a page whose channel is not open yet (both under Impl::mu).
  std::string client;
  bool waiting = false;
  // Events read from the channel and not yet run on the strand.
  std::atomic<int> queued{0};
};

struct WsConnection : std::enable_shared_from_this<WsConnection> {
  virtual ~WsConnection() = default;
  virtual void Send(std::string text) = 0;
  virtual void CloseWith(std::string text) = 0;
};

// The channel's side of a session, whatever its transport. On the session's
// strand: binds the channel to its session, or refuses it (another window holds
// the session, the session ended).
void BindChannel(Server::Impl& srv, const std::shared_ptr<SessionEntry>& e, const std::shared_ptr<WsConnection>& ws,
                 const std::string& cid);
// On the socket thread: a message read from the channel, for the session's strand
// (the browser's probe and a refusal when too many wait are answered here).
void ChannelMessage(Server::Impl& srv, const std::shared_ptr<SessionEntry>& e, const std::shared_ptr<WsConnection>& ws,
                    std::string msg);
// The channel closed: the session is detached from it, on its strand.
void ChannelGone(const std::shared_ptr<SessionEntry>& e, const std::shared_ptr<WsConnection>& ws);
// The channel was closed holding `pending` bytes unsent past MaxSaidaCanalMB: its
// session ends as an abandoned one does, on its strand, with a line in the log.
void ChannelOverflowed(Server::Impl& srv, const std::shared_ptr<SessionEntry>& e, size_t pending);

// The answer to the key of an upgrade request (Sec-WebSocket-Accept).
std::string WebSocketAccept(std::string_view key);

// The event channels of one socket thread over plain TCP, watched by a poller
// of their own (server_ws_plain.cpp): each socket is put in it once, edge
// triggered, and its reads need no word to the poller between messages (the
// io_context's poller has a socket asked for again after each read, or read
// once more to find nothing), while the poller itself waits in the io_context
// once for all the sockets that are ready together. Used on its socket thread
// only.
class ChannelPoller {
 public:
  struct Watched {
    virtual ~Watched() = default;
    // Something to read, or the end of the connection.
    virtual void Readable() = 0;
    // Room to write, after WantWrite.
    virtual void Writable() = 0;
  };
  explicit ChannelPoller(asio::io_context& io);
  ~ChannelPoller();
  ChannelPoller(const ChannelPoller&) = delete;
  ChannelPoller& operator=(const ChannelPoller&) = delete;
  // Watches fd for w, kept until Remove; its key, or 0 when the poller refused it.
  uint64_t Add(int fd, std::shared_ptr<Watched> w);
  // Whether w is told when there is room to write.
  void WantWrite(int fd, uint64_t key, bool want);
  // Before fd closes.
  void Remove(int fd, uint64_t key);

 private:
  void Wait();
  void Poll();
  int ep_;
  asio::posix::stream_descriptor wait_;
  std::unordered_map<uint64_t, std::shared_ptr<Watched>> watched_;
  uint64_t next_ = 0;
};

// One socket thread: its context, run by it alone (a connection stays on the
// thread of its context, so its handlers need no strand), and how many
// connections and event channels it serves.
struct IoThread {
  asio::io_context io{1};
  std::atomic<int> connections{0};
  std::atomic<int> channels{0};
  // Goes before the context: the channels it holds are the context's.
  ChannelPoller poller{io};
};

}  // namespace server_detail

struct Server::Impl {
  using SessionEntry = server_detail::SessionEntry;
  using IoThread = server_detail::IoThread;
  using Request = server_detail::Request;

  TApplication& app;
  ServerSettings settings;
  std::atomic<int> connections{0};
  std::atomic<int> ws_open{0};  // event channels not yet closed
  std::atomic<int> requests{0};
  mutable std::mutex mu;
  std::unordered_map<std::string, std::shared_ptr<SessionEntry>> sessions;
  // Pages whose channel is not open yet, by client address (under mu).
  std::unordered_map<std::string, int> waiting_pages;
  std::map<std::string, std::string> mime;
  server_detail::fs::path static_root, dist_root;
  // The bundle's files by their plain names ("client.js") -> the names with
  // their content hash, from web/dist/manifest.json; the hashed ones never change.
  std::map<std::string, std::string> dist_names;
  std::set<std::string> dist_hashed;
  std::string public_origin;  // of settings.PublicAddress, "" when not set
  std::mutex stop_mu;
  std::condition_variable stop_cv;
  bool stopping = false, stopped = false;
  int port = 0;
  // Declared after what their handlers touch: the io_contexts go first, and
  // with them the connections still queued on them; the pool outlives the strands.
  std::unique_ptr<WorkerPool> pool;
  std::optional<server_detail::ssl::context> tls;
  // The socket threads; the first also runs the acceptor and the sweeper.
  std::vector<std::unique_ptr<IoThread>> io;
  std::vector<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> io_work;
  std::optional<server_detail::tcp::acceptor> acceptor;
  std::optional<boost::asio::steady_timer> sweeper;
  std::vector<std::thread> threads;
  std::function<void()> accept_loop;

  Impl(TApplication& a, ServerSettings s);
  ~Impl();

  // The socket thread with the fewest connections, for a new one.
  IoThread& LightestIo();
  // The socket thread with the fewest event channels.
  IoThread& LightestChannels();
  IoThread* IoOf(const boost::asio::any_io_executor& ex);

  std::string MimeOf(const server_detail::fs::path& p) const;

  std::shared_ptr<SessionEntry> FindSession(const std::string& id);
  // Null when the live sessions are at the limit, or `client` (its address) holds
  // MaxPagesPerAddress pages that have not opened their channel.
  std::shared_ptr<SessionEntry> NewSession(Session::UrlParamMap params, const std::string& client);
  // The page of `e` opened its channel or ended: no longer counted for its address.
  void PageDone(SessionEntry& e);
  std::chrono::steady_clock::duration SessionTimeout() const;
  // Ends, on their strands, the sessions idle past their time at `now`: the
  // session timeout, or the page-open time for a page that never opened its
  // channel. `done` runs after each of them ended.
  size_t EndIdle(std::chrono::steady_clock::time_point now, std::function<void()> done = {});
  void Sweep();

  std::string DistName(const std::string& plain) const;
  // web/dist/manifest.json, written by the client's build: {"client.js": "client-HASH.js", ...}.
  void LoadManifest();
  std::string PageHtml(const Session& s) const;
  // A file under root named by a relative URL path, or nothing.
  std::optional<server_detail::fs::path> Resolve(const server_detail::fs::path& root, std::string_view rel) const;
};

namespace server_detail {

// A connection accepted on the socket thread `io`: HTTP, then maybe the event
// channel (server_http_plain.cpp, server_http_tls.cpp).
void ServeHttp(Server::Impl& srv, IoThread& io, tcp::socket sock);
void ServeHttps(Server::Impl& srv, IoThread& io, tcp::socket sock);
// The event channel of an upgrade request read on `stream`; a refusal is sent
// as the channel's only message (server_ws_plain.cpp, server_ws_tls.cpp).
void OpenChannel(Server::Impl& srv, IoThread& io, beast::tcp_stream&& stream, Request req,
                 std::shared_ptr<SessionEntry> entry, std::string refusal, std::string cid);
void OpenChannel(Server::Impl& srv, IoThread& io, TlsStream&& stream, Request req, std::shared_ptr<SessionEntry> entry,
                 std::string refusal, std::string cid);

}  // namespace server_detail

}  // namespace vel
