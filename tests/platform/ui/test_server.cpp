// The server over real sockets: cookies, files, the event channel and what it refuses.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <fstream>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "fixture.h"
#include "support/soquete.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/ui/server.h"

namespace vel::test {
namespace {

namespace fs = std::filesystem;

// The session's cookie in a Set-Cookie value: 32 lower-case hexadecimal digits.
std::string Sid(const std::string& setCookie) {
  std::string h = HexDepois(setCookie, "VELSID=");
  if (h.size() < 32) return "";
  h.resize(32);
  for (char c : h)
    if (c >= 'A' && c <= 'F') return "";
  return h;
}

struct Reply {
  int status = 0;
  std::string body, cookie;
};

// The process's resident memory, in bytes.
long long Residente() {
  std::ifstream in("/proc/self/statm");
  long long total = 0, residente = 0;
  in >> total >> residente;
  return residente * sysconf(_SC_PAGESIZE);
}

uint32_t IdDe(const Json& primeira, const std::string& nome) {
  for (auto& op : primeira["ops"])
    if (op["props"].value("n", "") == nome) return op["id"];
  return 0;
}

std::string Mudanca(uint64_t seq, uint32_t id, const std::string& v) {
  return Json({{"t", "ev"}, {"seq", seq}, {"c", id}, {"e", "change"}, {"a", {{"v", v}}}}).dump();
}

class ServerTest : public ::testing::Test {
 protected:
  // A request written as raw text and the answer read as it comes ("" when the
  // connection closes without one); gives up after five seconds.
  struct Raw {
    int status = 0;
    std::string body;
    std::map<std::string, std::string> headers;  // lower-case names
  };
  Raw Send(const std::string& head, const std::string& body = {}) {
    Soquete s = Soquete::Conecta(Porta());
    s.Escreve(head);
    if (!body.empty()) s.Escreve(body);  // the server may refuse before it has all
    std::string resto;
    MensagemHttp m;
    Raw r;
    if (!LeHttp(s, resto, m, 5000) && m.inicio.empty()) return r;
    r.status = m.Status();
    r.body = m.corpo;
    size_t i = m.cabecalhos.find("\r\n");
    while (i != std::string::npos) {
      size_t fim = m.cabecalhos.find("\r\n", i + 2);
      std::string linha = m.cabecalhos.substr(i + 2, fim == std::string::npos ? std::string::npos : fim - i - 2);
      size_t dp = linha.find(':');
      if (dp != std::string::npos) {
        std::string n = linha.substr(0, dp);
        for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        size_t v = linha.find_first_not_of(' ', dp + 1);
        r.headers[n] = v == std::string::npos ? "" : linha.substr(v);
      }
      i = fim;
    }
    return r;
  }
  Raw Fetch(const std::string& target, const std::string& headers = {}) {
    return Send("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n");
  }
  Raw PostUpload(const std::string& target, const std::string& cookie, const std::string& body) {
    return Send("POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: VELSID=" + cookie +
                    "\r\nX-File-Name: anexo.bin\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n",
                body);
  }

  static void SetUpTestSuite() {
    // One folder per process: ctest runs the cases of this program side by side.
    root_ = fs::path(::testing::TempDir()) / ("vel_server_test_" + std::to_string(getpid()));
    fs::create_directories(root_ / "static" / "css");
    fs::create_directories(root_ / "dist");
    std::ofstream(root_ / "static" / "css" / "a.css") << "body{}";
    std::ofstream(root_ / "segredo.txt") << "SEGREDO";
    std::ofstream(root_ / "dist" / "client.js") << "//js";
  }
  void Start(ServerSettings st = {}) {
    st.Port = 0;
    st.Threads = 2;
    st.StaticFolder = (root_ / "static").string();
    st.DistFolder = (root_ / "dist").string();
    server_ = std::make_unique<Server>(TestApp(), st);
    server_->Start();
  }
  void TearDown() override { server_.reset(); }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  unsigned short Porta() const { return static_cast<unsigned short>(server_->Port()); }
  std::string Host() const { return "127.0.0.1:" + std::to_string(server_->Port()); }

  Reply Get(const std::string& target, const std::string& cookie = {}) {
    return GetFrom(nullptr, target, cookie.empty() ? "" : "Cookie: VELSID=" + cookie + "\r\n");
  }

  // GET (or HEAD) `target` from the local address `from` when given (another client
  // to the server), with the extra header lines given.
  Reply GetFrom(const char* from, const std::string& target, const std::string& headers = {}, const char* method = "GET") {
    Soquete s = Soquete::Conecta(Porta(), 0, from);
    s.Escreve(std::string(method) + " " + target + " HTTP/1.1\r\nHost: " + Host() + "\r\n" + headers + "\r\n");
    std::string resto;
    MensagemHttp m;
    LeHttp(s, resto, m, 20000);
    Reply r;
    r.status = m.Status();
    r.body = m.corpo;
    std::string sc = m.Cabecalho("Set-Cookie");
    r.cookie = Sid(sc);
    if (!sc.empty()) last_set_cookie_ = sc;
    return r;
  }

  // The answer to an upgrade request, read as plain HTTP.
  Reply Upgrade(const std::string& cookie, const std::string& tag, const std::string& origin) {
    Soquete s = Soquete::Conecta(Porta());
    s.Escreve("GET /ws?tag=" + tag + "&cid=x HTTP/1.1\r\nHost: " + Host() +
              "\r\nConnection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
              "Sec-WebSocket-Version: 13\r\nCookie: VELSID=" +
              cookie + "\r\n" + (origin.empty() ? "" : "Origin: " + origin + "\r\n") + "\r\n");
    std::string resto;
    MensagemHttp m;
    LeHttp(s, resto, m, 20000);
    return {m.Status(), m.corpo, {}};
  }

  // A started page: its cookie and tag.
  std::pair<std::string, std::string> Page(const std::string& query = "") {
    Reply r = Get("/" + query);
    return {r.cookie, HexDepois(r.body, "vel-tag\" content=\"")};
  }

  struct Ws {
    CanalWs ws;
    int status = 0;  // of a refused upgrade
    // The next message, or "<closed>"; gives up after five seconds.
    std::string Read() {
      bool expirou = false;
      auto m = ws.Recebe(5000, &expirou);
      if (!m) return expirou ? "<timeout>" : "<closed>";
      return *m;
    }
    void Write(const std::string& s) { ws.Envia(s); }
  };

  // receive_buffer: the client's socket buffer, when not 0 (a browser that
  // reads slowly, or a slow network).
  std::unique_ptr<Ws> Connect(const std::string& cookie, const std::string& tag, const std::string& cid = "c1",
                              std::string origin = "", int receive_buffer = 0) {
    auto w = std::make_unique<Ws>();
    if (origin.empty()) origin = "http://" + Host();
    std::string headers =
        (cookie.empty() ? "" : "Cookie: VELSID=" + cookie + "\r\n") + (origin == "-" ? "" : "Origin: " + origin + "\r\n");
    MensagemHttp res;
    w->ws =
        CanalWs::Abre(Soquete::Conecta(Porta(), receive_buffer), Porta(), "/ws?tag=" + tag + "&cid=" + cid, headers, &res);
    w->status = w->ws.Aberto() ? 101 : res.Status();
    return w;
  }

  // A client sends events and never reads what comes back (its socket takes 4 KiB):
  // past the channel's bound of unsent output the server closes the channel and
  // ends that session alone; the process's memory grows by less than
  // `crescimentoMaximo` over the flood, and another session and the static files
  // are served. `resposta`: bytes of a toast each event of the flooding session is
  // answered with (0: the plain answers); `maximo`: events sent at most.
  void InundaSemLer(ServerSettings st, size_t resposta, int maximo, long long crescimentoMaximo) {
    Session* sessao = nullptr;
    TestApp().OnSessionStart = [&](Session& s) { sessao = &s; };
    Start(st);
    auto [ca, ta] = Page("?user=A");
    auto a = Connect(ca, ta, "c1", "", 4096);
    ASSERT_EQ(a->status, 101);
    const uint32_t edit = IdDe(Json::parse(a->Read()), "edNome");
    TestApp().OnSessionStart = nullptr;
    ASSERT_NE(sessao, nullptr);
    ASSERT_NE(edit, 0u);
    if (resposta > 0)
      sessao->Post([resposta] {
        frmPrincipal().edNome.OnChange = [resposta](TComponent&) { Session::Current().Toast(std::string(resposta, 't')); };
      });
    auto [cb, tb] = Page("?user=B");
    auto b = Connect(cb, tb);
    ASSERT_EQ(b->status, 101);
    const uint32_t editB = IdDe(Json::parse(b->Read()), "edNome");
    ASSERT_EQ(server_->SessionCount(), 2u);

    const long long antes = Residente();
    int enviados = 0;
    while (enviados < maximo && a->ws.Envia(Mudanca(static_cast<uint64_t>(enviados) + 1, edit, "x"))) ++enviados;
    const long long depois = Residente();
    ASSERT_LT(enviados, maximo) << "the channel of a client that never reads was never closed";
    EXPECT_LT(depois - antes, crescimentoMaximo) << enviados << " events";
    // What the kernel held is read, then the end of the connection.
    std::string resto;
    for (int i = 0; i < 10000 && a->ws.Socket().Le(resto, 20000);) resto.clear();
    EXPECT_FALSE(a->ws.Socket().Expirou());
    for (int i = 0; i < 2000 && server_->SessionCount() > 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(server_->SessionCount(), 1u);
    b->Write(Mudanca(1, editB, "bia"));
    Json ans = Json::parse(b->Read());
    EXPECT_EQ(ans["ack"], 1);
    EXPECT_EQ(Get("/css/a.css").body, "body{}");
  }

  static inline fs::path root_;
  std::unique_ptr<Server> server_;
  std::string last_set_cookie_;
};

TEST_F(ServerTest, PageStartsASessionWithAProtectedCookie) {
  Start();
  Reply r = Get("/?user=ABC");
  EXPECT_EQ(r.status, 200);
  ASSERT_EQ(r.cookie.size(), 32u);
  EXPECT_NE(last_set_cookie_.find("HttpOnly"), std::string::npos);
  EXPECT_NE(last_set_cookie_.find("SameSite=Strict"), std::string::npos);
  EXPECT_NE(r.body.find("/dist/client.js"), std::string::npos);
  // Without parameters the live session is kept; with them a new one starts.
  EXPECT_EQ(Get("/", r.cookie).cookie, r.cookie);
  EXPECT_NE(Get("/?user=X", r.cookie).cookie, r.cookie);
  EXPECT_NE(Get("/", "0123456789abcdef0123456789abcdef").cookie, "0123456789abcdef0123456789abcdef");
}

TEST_F(ServerTest, StaticFilesAndPathTraversal) {
  Start();
  EXPECT_EQ(Get("/css/a.css").body, "body{}");
  EXPECT_EQ(Get("/dist/client.js").body, "//js");
  EXPECT_EQ(Get("/css/nada.css").status, 404);
  for (const char* bad : {"/../segredo.txt", "/css/../../segredo.txt", "/%2e%2e/segredo.txt", "/css/..%2f..%2fsegredo.txt",
                          "/dist/../segredo.txt", "/css%2f..%2f..%2fsegredo.txt", "/%00", "/css//a.css",
                          "/cache/..%2fsegredo.txt", "/download/x/..%2f..%2fsegredo.txt"}) {
    Reply r = Get(bad);
    EXPECT_GE(r.status, 400) << bad;
    EXPECT_EQ(r.body.find("SEGREDO"), std::string::npos) << bad;
  }
}

TEST_F(ServerTest, TheBrowsersIconIsAnEmptyAnswerKeptForADay) {
  Start();
  Raw r = Fetch("/favicon.ico");
  EXPECT_EQ(r.status, 204);
  EXPECT_EQ(r.headers["cache-control"], "public, max-age=86400");
  EXPECT_EQ(r.body, "");
  // Only the site's own icon: any other missing file is still not found.
  for (const char* other : {"/dist/favicon.ico", "/css/favicon.ico", "/favicon.png"})
    EXPECT_EQ(Fetch(other).status, 404) << other;
}

TEST_F(ServerTest, EventChannelDrawsTheMainFormAndAnswersEvents) {
  Start();
  auto [cookie, tag] = Page("?user=A");
  auto w = Connect(cookie, tag);
  ASSERT_EQ(w->status, 101);
  Json first = Json::parse(w->Read());
  EXPECT_TRUE(first["reset"].get<bool>());
  uint32_t edit = 0;
  for (auto& op : first["ops"])
    if (op["props"].value("n", "") == "edNome") edit = op["id"];
  ASSERT_NE(edit, 0u);
  w->Write(Json({{"t", "ev"}, {"seq", 1}, {"c", edit}, {"e", "change"}, {"a", {{"v", "ana"}}}}).dump());
  Json ans = Json::parse(w->Read());
  EXPECT_EQ(ans["ack"], 1);
  EXPECT_EQ(ans["ops"][0]["props"]["v"], "ANA");

  // Too big: refused with its reason, the session goes on.
  w->Write(std::string(300 * 1024, ' '));
  Json big = Json::parse(w->Read());
  EXPECT_EQ(big["refused"], "Mensagem muito grande.");
  w->Write(Json({{"t", "ev"}, {"seq", 2}, {"c", edit}, {"e", "change"}, {"a", {{"v", "bia"}}}}).dump());
  EXPECT_EQ(Json::parse(w->Read())["ops"][0]["props"]["v"], "BIA");

  // A second page on the same session is turned away; the first keeps working.
  auto other = Connect(cookie, tag, "c2");
  Json taken = Json::parse(other->Read());
  EXPECT_EQ(taken["code"], "taken");
  w->Write(Json({{"t", "ev"}, {"seq", 3}, {"c", edit}, {"e", "change"}, {"a", {{"v", "cris"}}}}).dump());
  EXPECT_EQ(Json::parse(w->Read())["ops"][0]["props"]["v"], "CRIS");

  // The same page reconnecting takes the channel over and is drawn again.
  auto again = Connect(cookie, tag, "c1");
  Json redraw = Json::parse(again->Read());
  EXPECT_TRUE(redraw["reset"].get<bool>());
}

TEST_F(ServerTest, JobsPostedToASessionRunOnItsStrandAndReachTheBrowser) {
  Session* sessao = nullptr;
  TestApp().OnSessionStart = [&](Session& s) { sessao = &s; };
  Start();
  auto [cookie, tag] = Page("?user=A");
  auto w = Connect(cookie, tag);
  ASSERT_EQ(w->status, 101);
  std::string primeira = w->Read();
  TestApp().OnSessionStart = nullptr;
  ASSERT_NE(primeira, "<closed>");
  ASSERT_NE(sessao, nullptr);
  // From a thread of the test, as a background job would.
  std::thread([&] { sessao->Post([] { Session::Current().Toast("trabalho feito"); }); }).join();
  Json msg = Json::parse(w->Read());
  bool achou = false;
  for (auto& op : msg["ops"])
    if (op.value("op", "") == "toast" && op.value("text", "") == "trabalho feito") achou = true;
  EXPECT_TRUE(achou) << msg.dump();
}

// Answers faster than the browser reads them fill the socket: the channel waits
// for room and goes on, every message whole and in its order, and it keeps
// reading events meanwhile.
TEST_F(ServerTest, ASlowReaderGetsEveryMessageInOrder) {
  Session* sessao = nullptr;
  TestApp().OnSessionStart = [&](Session& s) { sessao = &s; };
  ServerSettings st;
  st.MaxChannelOutputBytes = 64LL << 20;  // a reader that reads, with more in flight than the default bound
  Start(st);
  auto [cookie, tag] = Page("?user=A");
  auto w = Connect(cookie, tag, "c1", "", 64 * 1024);
  ASSERT_EQ(w->status, 101);
  Json first = Json::parse(w->Read());
  TestApp().OnSessionStart = nullptr;
  ASSERT_NE(sessao, nullptr);
  uint32_t edit = 0;
  for (auto& op : first["ops"])
    if (op["props"].value("n", "") == "edNome") edit = op["id"];
  ASSERT_NE(edit, 0u);
  // 12 MiB of messages, more than the server's socket may hold with the browser's.
  const int n = 48;
  auto text = [](int i) { return std::to_string(i) + std::string(256 * 1024, static_cast<char>('a' + i % 26)); };
  std::thread([&] {
    for (int i = 0; i < n; ++i) sessao->Post([i, &text] { Session::Current().Toast(text(i)); });
  }).join();
  w->Write(Json({{"t", "ev"}, {"seq", 1}, {"c", edit}, {"e", "change"}, {"a", {{"v", "ana"}}}}).dump());
  int next = 0;
  bool answered = false;
  while (next < n || !answered) {
    std::string m = w->Read();
    ASSERT_NE(m.substr(0, 1), "<") << m << " after " << next;
    Json msg = Json::parse(m);
    if (msg.contains("ack")) {
      EXPECT_EQ(msg["ack"], 1);
      EXPECT_EQ(msg["ops"][0]["props"]["v"], "ANA");
      answered = true;
    }
    for (auto& op : msg["ops"])
      if (op.value("op", "") == "toast") {
        ASSERT_LT(next, n);
        EXPECT_EQ(op.value("text", ""), text(next)) << next;
        ++next;
      }
  }
}

TEST_F(ServerTest, ChannelRefusesOtherOriginsAndUnknownSessions) {
  Start();
  auto [cookie, tag] = Page();
  for (const char* origin : {"http://evil.example", "", "null", "https://127.0.0.1"}) {
    Reply r = Upgrade(cookie, tag, origin);
    EXPECT_EQ(r.status, 403) << origin;
    EXPECT_EQ(r.body, "Origem não permitida.");
  }
  for (auto [c, t] :
       {std::pair<std::string, std::string>{"", tag}, {"0123456789abcdef0123456789abcdef", tag}, {cookie, "ffff"}}) {
    auto w = Connect(c, t);
    ASSERT_EQ(w->status, 101);
    Json e = Json::parse(w->Read());
    EXPECT_EQ(e["code"], "nosession");
    EXPECT_EQ(e["msg"], "Sessão inválida... tempo da sessão expirou.");
  }
}

TEST_F(ServerTest, SessionFilesOnlyForTheirSession) {
  Start();
  auto [cookie, tag] = Page();
  (void)tag;
  auto other = Page();
  EXPECT_EQ(Get("/download/abc/x.txt").status, 403);
  EXPECT_EQ(Get("/download/abc/x.txt", other.first).status, 404);
  EXPECT_EQ(Get("/cache/nada.txt", cookie).status, 404);
}

TEST_F(ServerTest, EndedSessionStartsAFreshOne) {
  ServerSettings st;
  st.SessionTimeoutMinutes = 10;
  st.PageOpenSeconds = 60 * 60;  // this page never opens its channel: only the idle time counts here
  Start(st);
  auto [cookie, tag] = Page("?user=A");
  EXPECT_EQ(server_->SessionCount(), 1u);
  // Idle for less than the time-out: kept; past it: ended.
  AdvanceTestClock(9.0 / (24 * 60));
  server_->ExpireIdleSessions();
  EXPECT_EQ(server_->SessionCount(), 1u);
  AdvanceTestClock(2.0 / (24 * 60));
  server_->ExpireIdleSessions();
  // The session ends on its own strand; wait for that, not for time to pass.
  for (int i = 0; i < 500 && server_->SessionCount() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(server_->SessionCount(), 0u);
  auto w = Connect(cookie, tag);
  EXPECT_EQ(Json::parse(w->Read())["code"], "nosession");
  Reply r = Get("/", cookie);
  EXPECT_EQ(r.status, 200);
  EXPECT_NE(r.cookie, cookie);
}

TEST_F(ServerTest, ConnectionLimitAnswersClearly) {
  ServerSettings st;
  st.MaxConnections = 1;
  Start(st);
  auto [cookie, tag] = Page();
  // The page's connection is counted until the server has seen it close.
  std::unique_ptr<Ws> w;
  for (int i = 0; i < 100; ++i) {
    w = Connect(cookie, tag);  // holds the only connection
    if (w->status == 101) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(w->status, 101);
  w->Read();
  Reply r = Get("/css/a.css");
  EXPECT_EQ(r.status, 503);
  EXPECT_EQ(r.body, "Servidor inativo tente mais tarde.");
}

TEST_F(ServerTest, UploadReachesItsControlWithinTheSizeLimit) {
  Start();
  auto [cookie, tag] = Page();
  auto w = Connect(cookie, tag);
  Json first = Json::parse(w->Read());
  uint32_t up = 0;
  for (auto& op : first["ops"])
    if (op["props"].value("n", "") == "upAnexo") up = op["id"];
  ASSERT_NE(up, 0u);
  auto post = [&](const std::string& target, const std::string& name, const std::string& body, const std::string& c) {
    Raw r = Send("POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: VELSID=" + c + "\r\nX-File-Name: " + name +
                     "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n",
                 body);
    return std::make_pair(r.status, r.body);
  };
  std::string id = std::to_string(up);
  EXPECT_EQ(post("/upload/" + id, "..%2F..%2Fexame%201.txt", "conteudo", cookie).first, 200);
  // What the handler changed comes through the channel; the name lost its folders.
  Json ans = Json::parse(w->Read());
  ASSERT_FALSE(ans["ops"].empty());
  EXPECT_EQ(ans["ops"][0]["props"]["cap"], "exame 1.txt: conteudo");
  EXPECT_EQ(post("/upload/" + id, "grande.txt", std::string(2000, 'x'), cookie),
            std::make_pair(413, std::string("Arquivo grande demais.")));
  EXPECT_EQ(post("/upload/99999", "a.txt", "x", cookie).first, 403);
  EXPECT_EQ(post("/upload/" + id, "a.txt", "x", "0123456789abcdef0123456789abcdef").first, 403);
  EXPECT_EQ(post("/upload/abc", "a.txt", "x", cookie).first, 400);
}

TEST_F(ServerTest, UploadsPastTheRequestBodyLimitUpToMaxUpload) {
  Session* sessao = nullptr;
  TestApp().OnSessionStart = [&](Session& s) { sessao = &s; };
  ServerSettings st;
  st.MaxUploadBytes = 1024 * 1024;
  Start(st);
  auto [cookie, tag] = Page("?user=A");
  auto w = Connect(cookie, tag);
  ASSERT_EQ(w->status, 101);
  Json first = Json::parse(w->Read());
  TestApp().OnSessionStart = nullptr;
  uint32_t up = 0;
  for (auto& op : first["ops"])
    if (op["props"].value("n", "") == "upAnexo") up = op["id"];
  ASSERT_NE(sessao, nullptr);
  sessao->Post([] { frmPrincipal().upAnexo.SetMaxFileSize(8 * 1024 * 1024); });
  w->Read();
  ASSERT_NE(up, 0u);
  std::string target = "/upload/" + std::to_string(up);
  // Over the 64 KiB of other requests, up to the server's limit: each reaches the control.
  for (size_t n : {65536u, 65537u, 300000u, 1024u * 1024u}) {
    Raw r = PostUpload(target, cookie, std::string(n, 'x'));
    EXPECT_EQ(r.status, 200) << n;
    EXPECT_EQ(r.body, "ok") << n;
    Json ans = Json::parse(w->Read());
    EXPECT_EQ(ans["ops"][0]["props"]["cap"].get<std::string>().size(), std::string("anexo.bin: ").size() + n) << n;
  }
  // Past it: answered, not dropped.
  Raw big = PostUpload(target, cookie, std::string(1024 * 1024 + 1, 'x'));
  EXPECT_EQ(big.status, 413);
  EXPECT_EQ(big.body, "Arquivo grande demais.");
  // Other requests keep their small limit, answered as well.
  Raw page = Send("POST /nada HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 65537\r\n\r\n", std::string(65537, 'x'));
  EXPECT_EQ(page.status, 413);
}

TEST_F(ServerTest, UploadWithoutASessionIsRefusedBeforeItsBody) {
  Start();
  // Only the header goes; the answer comes without the server waiting for the body.
  for (const char* framing : {"Transfer-Encoding: chunked\r\n", "Content-Length: 50000000\r\n"}) {
    Raw r = Send(
        std::string("POST /upload/1 HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: VELSID=0123456789abcdef0123456789abcdef\r\n") +
        framing + "\r\n");
    EXPECT_EQ(r.status, 403) << framing;
    EXPECT_EQ(r.body, "Sessão inválida... tempo da sessão expirou.") << framing;
  }
}

TEST_F(ServerTest, SessionsAreBoundedAndUnopenedPagesEndSoon) {
  ServerSettings st;
  st.MaxSessions = 3;
  st.SessionTimeoutMinutes = 30;
  Start(st);
  auto a = Page("?user=A");
  auto b = Page("?x=1");
  auto c = Page("?x=2");
  EXPECT_EQ(server_->SessionCount(), 3u);
  Reply over = Get("/?x=3");
  EXPECT_EQ(over.status, 503);
  EXPECT_EQ(over.body, "Servidor inativo tente mais tarde.");
  EXPECT_TRUE(over.cookie.empty());
  // A live session's own page is still served.
  EXPECT_EQ(Get("/", b.first).cookie, b.first);
  // Page a opens its channel; b and c never do.
  auto w = Connect(a.first, a.second);
  ASSERT_EQ(w->status, 101);
  w->Read();
  EXPECT_EQ(server_->ExpireIdle(std::chrono::seconds(30)), 0u);
  EXPECT_EQ(server_->ExpireIdle(std::chrono::seconds(46)), 2u);
  EXPECT_EQ(server_->SessionCount(), 1u);
  EXPECT_EQ(Get("/?x=4").status, 200);
  // The opened one lives its session time.
  EXPECT_EQ(server_->ExpireIdle(std::chrono::minutes(29)), 1u);  // only the new unopened one
  EXPECT_EQ(server_->SessionCount(), 1u);
  EXPECT_EQ(server_->ExpireIdle(std::chrono::minutes(31)), 1u);
  EXPECT_EQ(server_->SessionCount(), 0u);
}

// One client asking for page after page (any path and query that starts a session)
// holds only so many pages that have not opened their channel; other addresses
// still start sessions, and a page that opens its channel or ends gives its place back.
TEST_F(ServerTest, OneAddressHoldsABoundedNumberOfUnopenedPages) {
  ServerSettings st;
  st.MaxPagesPerAddress = 5;
  st.MaxSessions = 100;
  Start(st);
  const char* flood = "127.0.0.2";
  std::vector<std::pair<std::string, std::string>> pages;  // cookie, tag
  for (const char* target : {"/", "/?x=1", "/index.html", "/index.html?user=A&b=%20c", "/?"}) {
    Reply r = GetFrom(flood, target);
    ASSERT_EQ(r.status, 200) << target;
    pages.emplace_back(r.cookie, HexDepois(r.body, "vel-tag\" content=\""));
  }
  for (const char* target : {"/", "/?y=2", "/index.html?z", "/?user=A", "/index.html?%zz", "/?a=1&a=2&a=3"}) {
    Reply r = GetFrom(flood, target);
    EXPECT_EQ(r.status, 503) << target;
    EXPECT_EQ(r.body, "Servidor inativo tente mais tarde.") << target;
    EXPECT_TRUE(r.cookie.empty()) << target;
  }
  EXPECT_EQ(GetFrom(flood, "/?h=1", "", "HEAD").status, 503);
  // A forwarded address is not believed without a public address (no proxy here).
  EXPECT_EQ(GetFrom(flood, "/?x=9", "X-Forwarded-For: 10.9.9.9\r\n").status, 503);
  EXPECT_EQ(server_->SessionCount(), 5u);
  // Another address starts a session, and its page opens its channel.
  Reply other = GetFrom("127.0.0.3", "/?user=B");
  ASSERT_EQ(other.status, 200);
  auto w = Connect(other.cookie, HexDepois(other.body, "vel-tag\" content=\""));
  ASSERT_EQ(w->status, 101);
  EXPECT_NE(w->Read(), "<timeout>");
  // The flooding address's live pages are still its own.
  EXPECT_EQ(GetFrom(flood, "/", "Cookie: VELSID=" + pages[1].first + "\r\n").cookie, pages[1].first);
  // One of its pages opens its channel: one more page, then refused again.
  auto w0 = Connect(pages[0].first, pages[0].second);
  ASSERT_EQ(w0->status, 101);
  EXPECT_NE(w0->Read(), "<timeout>");
  EXPECT_EQ(GetFrom(flood, "/?de=novo").status, 200);
  EXPECT_EQ(GetFrom(flood, "/?de=novo").status, 503);
  // The unopened pages end after their time to open; then the address starts pages again.
  EXPECT_EQ(server_->ExpireIdle(std::chrono::seconds(46)), 5u);
  EXPECT_EQ(GetFrom(flood, "/?x=1").status, 200);
}

// Behind a proxy on this machine every page comes from loopback: the client is the
// address the proxy forwards (the last of X-Forwarded-For).
TEST_F(ServerTest, BehindALoopbackProxyTheForwardedAddressIsCounted) {
  ServerSettings st;
  st.MaxPagesPerAddress = 3;
  st.PublicAddress = "https://saude.exemplo.gov.br";
  Start(st);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(GetFrom("127.0.0.1", "/?i=" + std::to_string(i), "X-Forwarded-For: 10.0.0.1\r\n").status, 200);
  EXPECT_EQ(GetFrom("127.0.0.1", "/", "X-Forwarded-For: 10.0.0.1\r\n").status, 503);
  // A client that writes its own header is still counted by what the proxy added.
  EXPECT_EQ(GetFrom("127.0.0.1", "/", "X-Forwarded-For: 10.0.0.50, 10.0.0.1\r\n").status, 503);
  EXPECT_EQ(GetFrom("127.0.0.1", "/", "X-Forwarded-For: 10.0.0.1\r\nX-Forwarded-For: 10.0.0.1\r\n").status, 503);
  EXPECT_EQ(GetFrom("127.0.0.1", "/", "X-Forwarded-For: 10.0.0.2\r\n").status, 200);
  // The proxy's own requests without the header are its own address's.
  EXPECT_EQ(GetFrom("127.0.0.1", "/").status, 200);
  // IPv6 clients by their /64: three addresses of one network fill its place.
  for (const char* a : {"2001:db8:1:2::1", "2001:db8:1:2::2", "2001:db8:1:2:ffff::3"})
    EXPECT_EQ(GetFrom("127.0.0.1", "/", std::string("X-Forwarded-For: ") + a + "\r\n").status, 200) << a;
  EXPECT_EQ(GetFrom("127.0.0.1", "/", "X-Forwarded-For: 2001:db8:1:2::99\r\n").status, 503);
  EXPECT_EQ(GetFrom("127.0.0.1", "/", "X-Forwarded-For: 2001:db8:1:3::1\r\n").status, 200);
}

TEST_F(ServerTest, ChannelOnlyFromThePublicAddressWhenOneIsSet) {
  ServerSettings st;
  st.PublicAddress = "https://Saude.Exemplo.gov.br/velantrio/";
  Start(st);
  auto [cookie, tag] = Page();
  std::string own = "http://127.0.0.1:" + std::to_string(server_->Port());
  for (auto [origin, status] : std::vector<std::pair<std::string, int>>{{"https://saude.exemplo.gov.br", 101},
                                                                        {"https://SAUDE.exemplo.gov.br:443", 101},
                                                                        {own, 403},
                                                                        {"http://saude.exemplo.gov.br", 403},
                                                                        {"https://saude.exemplo.gov.br:8443", 403},
                                                                        {"https://saude.exemplo.gov.br.evil.example", 403},
                                                                        {"null", 403}}) {
    EXPECT_EQ(Upgrade(cookie, tag, origin).status, status) << origin;
  }
  ServerSettings bad;
  bad.PublicAddress = "saude.exemplo.gov.br";
  bad.Port = 0;
  Server s(TestApp(), bad);
  EXPECT_THROW(s.Start(), Exception);
}

// The address the start links print: an IPv6 one in brackets, as a browser takes it.
TEST_F(ServerTest, TheUrlWritesAnIpv6AddressInBrackets) {
  for (auto [endereco, host] :
       std::vector<std::pair<const char*, const char*>>{{"127.0.0.1", "127.0.0.1"}, {"::1", "[::1]"}}) {
    ServerSettings st;
    st.Address = endereco;
    try {
      Start(st);
    } catch (const std::exception& e) {
      // A machine without IPv6 on its loopback cannot bind it.
      if (std::string(endereco) == "::1") GTEST_SKIP() << e.what();
      throw;
    }
    EXPECT_EQ(server_->Url(), std::string("http://") + host + ":" + std::to_string(server_->Port()));
    server_.reset();
  }
}

TEST_F(ServerTest, BundleIsCachedForGoodAndSentCompressed) {
  fs::path dist = root_ / "dist";
  std::ofstream(dist / "client-ABC123.js") << "//hashed js";
  std::ofstream(dist / "client-ABC123.js.gz") << "GZ";
  std::ofstream(dist / "client-ABC123.js.br") << "BR";
  std::ofstream(dist / "client-ABC123.js.map") << "{}";
  std::ofstream(dist / "client-DEF456.css") << "b{}";
  std::ofstream(dist / "manifest.json") << R"({"client.js": "client-ABC123.js", "client.css": "client-DEF456.css"})";
  Start();
  std::string page = Get("/?user=A").body;
  EXPECT_NE(page.find("src=\"/dist/client-ABC123.js\""), std::string::npos) << page;
  EXPECT_NE(page.find("href=\"/dist/client-DEF456.css\""), std::string::npos) << page;

  Raw br = Fetch("/dist/client-ABC123.js", "Accept-Encoding: gzip, deflate, br\r\n");
  EXPECT_EQ(br.status, 200);
  EXPECT_EQ(br.body, "BR");
  EXPECT_EQ(br.headers["content-encoding"], "br");
  EXPECT_EQ(br.headers["content-type"], "text/javascript; charset=utf-8");
  EXPECT_EQ(br.headers["cache-control"], "public, max-age=31536000, immutable");
  EXPECT_EQ(br.headers["vary"], "Accept-Encoding");
  Raw gz = Fetch("/dist/client-ABC123.js", "Accept-Encoding: gzip, br;q=0\r\n");
  EXPECT_EQ(gz.body, "GZ");
  EXPECT_EQ(gz.headers["content-encoding"], "gzip");
  Raw plain = Fetch("/dist/client-ABC123.js");
  EXPECT_EQ(plain.body, "//hashed js");
  EXPECT_EQ(plain.headers.count("content-encoding"), 0u);
  // The same file asked again with its tag: 304 without a body.
  ASSERT_FALSE(plain.headers["etag"].empty());
  Raw again = Fetch("/dist/client-ABC123.js", "If-None-Match: " + plain.headers["etag"] + "\r\n");
  EXPECT_EQ(again.status, 304);
  EXPECT_TRUE(again.body.empty());
  // Files without a hash in their names are asked again each time, by their tag.
  Raw css = Fetch("/css/a.css");
  EXPECT_EQ(css.headers["cache-control"], "no-cache");
  EXPECT_EQ(Fetch("/css/a.css", "If-None-Match: W/" + css.headers["etag"] + "\r\n").status, 304);
  EXPECT_EQ(Fetch("/css/a.css", "If-None-Match: \"outro\"\r\n").status, 200);
  // Source maps and the build's files only in the developer mode.
  EXPECT_EQ(Fetch("/dist/client-ABC123.js.map").status, 404);
  EXPECT_EQ(Fetch("/dist/manifest.json").status, 404);
  EXPECT_EQ(Fetch("/dist/client-ABC123.js.gz").status, 404);
  TestApp().DeveloperMode = true;
  EXPECT_EQ(Fetch("/dist/client-ABC123.js.map").status, 200);
  TestApp().DeveloperMode = false;
  for (const char* f : {"client-ABC123.js", "client-ABC123.js.gz", "client-ABC123.js.br", "client-ABC123.js.map",
                        "client-DEF456.css", "manifest.json"})
    fs::remove(dist / f);
}

TEST_F(ServerTest, PagesOfTheApplicationForRefusedSessionsAndTheTimeOut) {
  TApplication& app = TestApp();
  app.InvalidSessionPage = "<div class=\"inv\">[###message###] <a href=\"[###url###]\">Reiniciar Aplicação</a></div>";
  app.SessionEndedPage = "<div class=\"fim\">[###message###]</div>";
  app.RequestTimeoutMs = 1800000;
  Start();
  Reply page = Get("/?user=A");
  EXPECT_NE(page.body.find("<meta name=\"vel-timeout\" content=\"1800000\">"), std::string::npos);
  EXPECT_NE(page.body.find("<template id=\"vel-page-ended\"><div class=\"fim\">[###message###]</div></template>"),
            std::string::npos);
  EXPECT_NE(page.body.find("<template id=\"vel-page-invalid\">"), std::string::npos);
  Raw r = Fetch("/download/abc/x.txt");
  EXPECT_EQ(r.status, 403);
  EXPECT_EQ(r.headers["content-type"], "text/html; charset=utf-8");
  EXPECT_EQ(r.body,
            "<div class=\"inv\">Sessão inválida... tempo da sessão expirou. <a href=\"/\">Reiniciar Aplicação</a></div>");
  app.InvalidSessionPage.clear();
  app.SessionEndedPage.clear();
  app.RequestTimeoutMs = 30000;
  EXPECT_EQ(TApplication::FillPage("<p>[###message###]</p><a href=\"[###url###]\">", "<b>[###url###]</b>", "/?a=1&b=2"),
            "<p>&lt;b&gt;[###url###]&lt;/b&gt;</p><a href=\"/?a=1&amp;b=2\">");
}

// A page whose answers pile up unread loses its channel past the bound (256 KiB
// here), and its session ends; the others go on. On a loaded machine the handler
// falls behind and most events are answered "busy" (14 bytes each), which the
// kernel's buffers of the connection (up to 4 MiB each way) take before the
// channel's own queue grows: the flood goes on long enough to pass both.
TEST_F(ServerTest, AChannelThatNeverReadsIsClosedPastItsBoundAndItsSessionEnds) {
  ServerSettings st;
  st.MaxChannelOutputBytes = 256 * 1024;
  InundaSemLer(st, 16 * 1024, 1000000, 64LL << 20);
}

// The same at the default bound (8 MiB), with the plain answers of a script that
// sends events as fast as it can: run by hand (label longo).
TEST_F(ServerTest, AChannelThatNeverReadsIsClosedPastItsBoundAndItsSessionEnds_Longo) {
  InundaSemLer(ServerSettings{}, 0, 4000000, 96LL << 20);
}

// One session's events waiting behind its slow handler are bounded by the
// session's own limit: past it they are refused to it alone, while another
// session's events and the static files are served (the process's bound,
// MaxRequisicoes, is left to the others).
TEST_F(ServerTest, ASessionFloodingBehindASlowHandlerIsRefusedAlone) {
  Session* sessao = nullptr;
  TestApp().OnSessionStart = [&](Session& s) { sessao = &s; };
  Start();
  auto [ca, ta] = Page("?user=A");
  auto a = Connect(ca, ta);
  Json primeira = Json::parse(a->Read());
  TestApp().OnSessionStart = nullptr;
  ASSERT_NE(sessao, nullptr);
  const uint32_t edit = IdDe(primeira, "edNome"), botao = IdDe(primeira, "btnAbrir");
  ASSERT_NE(edit, 0u);
  ASSERT_NE(botao, 0u);
  auto [cb, tb] = Page("?user=B");
  auto b = Connect(cb, tb);
  const uint32_t editB = IdDe(Json::parse(b->Read()), "edNome");
  // A handler that holds its session's strand until the test lets it go.
  std::mutex mu;
  std::condition_variable cv;
  bool esperando = false, solto = false;
  sessao->Post([&] {
    frmPrincipal().btnAbrir.OnClick = [&](TComponent&) {
      std::unique_lock lock(mu);
      esperando = true;
      cv.notify_all();
      cv.wait_for(lock, std::chrono::seconds(30), [&] { return solto; });
    };
  });
  a->Write(Json({{"t", "ev"}, {"seq", 1}, {"c", botao}, {"e", "click"}}).dump());
  {
    std::unique_lock lock(mu);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return esperando; }));
  }
  const int n = 600;
  for (int i = 0; i < n; ++i) a->Write(Mudanca(static_cast<uint64_t>(i) + 2, edit, "x" + std::to_string(i)));
  a->Write(R"({"t":"ping"})");  // answered after the refusals of every event before it
  int recusados = 0;
  for (std::string m = a->Read(); m != R"({"t":"pong"})"; m = a->Read()) {
    ASSERT_NE(m.substr(0, 1), "<") << m;
    if (m == R"({"t":"busy"})") ++recusados;
  }
  const int naFila = ServerSettings{}.MaxEventsPerSession;
  EXPECT_EQ(recusados, n - naFila);
  // The other session and the static files are answered meanwhile.
  b->Write(Mudanca(1, editB, "bia"));
  Json ans = Json::parse(b->Read());
  EXPECT_EQ(ans["ack"], 1);
  EXPECT_EQ(ans["ops"][0]["props"]["v"], "BIA");
  Reply css = Get("/css/a.css");
  EXPECT_EQ(css.status, 200);
  EXPECT_EQ(css.body, "body{}");
  // Let go, the session answers its click and the events it kept, in order.
  {
    std::lock_guard lock(mu);
    solto = true;
    cv.notify_all();
  }
  uint64_t ultimo = 0;
  while (ultimo < static_cast<uint64_t>(naFila) + 1) {
    std::string m = a->Read();
    ASSERT_NE(m.substr(0, 1), "<") << m << " after " << ultimo;
    Json u = Json::parse(m);
    if (!u.contains("ack")) continue;
    EXPECT_EQ(u["ack"].get<uint64_t>(), ultimo + 1);
    ultimo = u["ack"].get<uint64_t>();
  }
}

TEST_F(ServerTest, ChannelAnswersTheBrowsersProbe) {
  Start();
  auto [cookie, tag] = Page("?user=A");
  auto w = Connect(cookie, tag);
  ASSERT_EQ(w->status, 101);
  w->Read();
  w->Write(R"({"t":"ping"})");
  EXPECT_EQ(w->Read(), R"({"t":"pong"})");
}

// The channel's side of the WebSocket protocol, frame by frame over a plain
// socket, as a browser may send them: in pieces, several at once, with pings
// between, large; and what it refuses (unmasked frames, messages past the
// limit, another protocol version), and the close.
class Frames {
 public:
  Frames(int port, const std::string& request) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval tv{5, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) throw std::runtime_error("connect");
    Write(request);
    while (head_.find("\r\n\r\n") == std::string::npos) {
      char c;
      if (::recv(fd_, &c, 1, 0) != 1) break;
      head_ += c;
    }
  }
  ~Frames() { ::close(fd_); }
  const std::string& Head() const { return head_; }
  void Write(std::string_view bytes) {
    ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
  }
  // What the server reads of bytes before it closes the connection (a message
  // too big ends it before its end).
  void Offer(std::string_view bytes) { (void)::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // A frame as a browser writes it: masked (unless told), FIN as given.
  static std::string Frame(unsigned op, std::string_view payload, bool fin = true, bool masked = true) {
    return QuadroWs(op, payload, fin, masked);
  }
  // The next frame from the server: its opcode and payload; opcode -1 when the
  // connection ended (or nothing came in five seconds).
  std::pair<int, std::string> Read() {
    unsigned char h[2];
    if (!Exactly(h, 2)) return {-1, {}};
    uint64_t len = h[1] & 0x7F;
    if (len == 126 || len == 127) {
      unsigned char x[8];
      size_t n = len == 126 ? 2 : 8;
      if (!Exactly(x, n)) return {-1, {}};
      len = 0;
      for (size_t i = 0; i < n; ++i) len = (len << 8) | x[i];
    }
    std::string p(len, '\0');
    if (len && !Exactly(p.data(), len)) return {-1, {}};
    return {h[0] & 0x0F, p};
  }
  // The next text message, past pings and pongs.
  std::string Text() {
    for (;;) {
      auto [op, p] = Read();
      if (op == 1) return p;
      if (op != 9 && op != 10) return "<" + std::to_string(op) + ">";
    }
  }

 private:
  bool Exactly(void* buf, size_t n) {
    auto* p = static_cast<char*>(buf);
    while (n > 0) {
      ssize_t r = ::recv(fd_, p, n, 0);
      if (r <= 0) return false;
      p += r;
      n -= static_cast<size_t>(r);
    }
    return true;
  }
  int fd_ = -1;
  std::string head_;
};

TEST_F(ServerTest, TheChannelSpeaksWebSocketFrameByFrame) {
  Start();
  auto [cookie, tag] = Page("?user=A");
  std::string host = "127.0.0.1:" + std::to_string(server_->Port());
  auto request = [&](const std::string& version) {
    return "GET /ws?tag=" + tag + "&cid=c1 HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host +
           "\r\nConnection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
           "Sec-WebSocket-Version: " +
           version + "\r\nCookie: VELSID=" + cookie + "\r\n\r\n";
  };
  {
    Frames old(server_->Port(), request("8"));
    EXPECT_EQ(old.Head().substr(0, 12), "HTTP/1.1 426");
    EXPECT_NE(old.Head().find("Sec-WebSocket-Version: 13"), std::string::npos);
  }
  Frames f(server_->Port(), request("13"));
  ASSERT_EQ(f.Head().substr(0, 12), "HTTP/1.1 101") << f.Head();
  // The answer the protocol's own example gives for this key.
  EXPECT_NE(f.Head().find("Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n"), std::string::npos) << f.Head();
  Json first = Json::parse(f.Text());
  uint32_t edit = 0;
  for (auto& op : first["ops"])
    if (op["props"].value("n", "") == "edNome") edit = op["id"];
  ASSERT_NE(edit, 0u);
  auto event = [&](int seq, const std::string& v) {
    return Json({{"t", "ev"}, {"seq", seq}, {"c", edit}, {"e", "change"}, {"a", {{"v", v}}}}).dump();
  };
  auto valueOf = [](const std::string& text) { return Json::parse(text)["ops"][0]["props"]["v"].get<std::string>(); };

  // In three pieces, a ping between them: the pong comes back with its payload.
  std::string e1 = event(1, "ana");
  f.Write(Frames::Frame(0x1, e1.substr(0, 10), false));
  f.Write(Frames::Frame(0x0, e1.substr(10, 5), false));
  f.Write(Frames::Frame(0x9, "oi"));
  f.Write(Frames::Frame(0x0, e1.substr(15)));
  auto pong = f.Read();
  EXPECT_EQ(pong.first, 0xA);
  EXPECT_EQ(pong.second, "oi");
  EXPECT_EQ(valueOf(f.Text()), "ANA");
  // Two events in one write, then one byte at a time.
  f.Write(Frames::Frame(0x1, event(2, "bia")) + Frames::Frame(0x1, event(3, "cris")));
  EXPECT_EQ(valueOf(f.Text()), "BIA");
  EXPECT_EQ(valueOf(f.Text()), "CRIS");
  std::string slow = Frames::Frame(0x1, event(4, "davi"));
  for (char c : slow) f.Write(std::string_view(&c, 1));
  EXPECT_EQ(valueOf(f.Text()), "DAVI");
  // Large: the 16-bit and the 64-bit lengths (the field keeps its first characters).
  int seq = 5;
  for (size_t n : {300u, 70'000u}) {
    f.Write(Frames::Frame(0x1, event(seq, std::string(n, 'e'))));
    Json a = Json::parse(f.Text());
    EXPECT_EQ(a["ack"], seq++);
    EXPECT_EQ(a["ops"][0]["props"]["v"].get<std::string>().substr(0, 3), "EEE");
  }
  // The close: answered with a close, then the connection ends.
  f.Write(Frames::Frame(0x8, std::string("\x03\xe8", 2)));
  auto close = f.Read();
  EXPECT_EQ(close.first, 0x8);
  EXPECT_EQ(close.second, std::string("\x03\xe8", 2));
  EXPECT_EQ(f.Read().first, -1);

  // A frame without a mask is a protocol error (1002), a message past 1 MiB too
  // big (1009): each closes its channel.
  struct Bad {
    std::string frame;
    const char* code;
  } bad[] = {{Frames::Frame(0x1, event(6, "x"), true, false), "\x03\xea"},
             {Frames::Frame(0x1, std::string(1024 * 1024 + 1, ' ')), "\x03\xf1"},
             {Frames::Frame(0x3, "?"), "\x03\xea"},
             {Frames::Frame(0x0, "?"), "\x03\xea"}};
  for (auto& b : bad) {
    Frames g(server_->Port(), request("13"));
    ASSERT_EQ(g.Head().substr(0, 12), "HTTP/1.1 101");
    g.Text();  // drawn again
    g.Offer(b.frame);
    auto [op, payload] = g.Read();
    EXPECT_EQ(op, 0x8);
    EXPECT_EQ(payload, std::string(b.code, 2));
  }
}

TEST(ServerSettings, ReadFromTheIniAndTheEnvironment) {
  Settings s;
  s.LoadIniText("[Servidor]\nPorta=9090\nEndereco=0.0.0.0\nTempoSessao=10\n");
  setenv("VEL_SERVIDOR_PORTA", "9191", 1);
  ServerSettings st = ServerSettings::Load(s);
  unsetenv("VEL_SERVIDOR_PORTA");
  EXPECT_EQ(st.Port, 9191);
  EXPECT_EQ(st.Address, "0.0.0.0");
  EXPECT_EQ(st.SessionTimeoutMinutes, 10);
  EXPECT_EQ(st.MaxRequests, 500);
  EXPECT_EQ(st.MaxConnections, 1500);
  EXPECT_FALSE(st.Tls());
  ServerSettings def = ServerSettings::Load(Settings());
  EXPECT_EQ(def.Address, "127.0.0.1");
  EXPECT_EQ(def.Port, 8080);
  EXPECT_EQ(def.MaxEventsPerSession, 32);
  EXPECT_EQ(def.MaxChannelOutputBytes, 8LL << 20);
  // The bounds of a session's events and of its channel's unsent output; none is
  // taken away by a value that is not one.
  Settings b;
  b.LoadIniText("[Servidor]\nMaxEventosSessao=8\nMaxSaidaCanalMB=2\n");
  EXPECT_EQ(ServerSettings::Load(b).MaxEventsPerSession, 8);
  EXPECT_EQ(ServerSettings::Load(b).MaxChannelOutputBytes, 2LL << 20);
  b.LoadIniText("[Servidor]\nMaxEventosSessao=0\nMaxSaidaCanalMB=-1\n");
  EXPECT_EQ(ServerSettings::Load(b).MaxEventsPerSession, 32);
  EXPECT_EQ(ServerSettings::Load(b).MaxChannelOutputBytes, 8LL << 20);
}

// A self-signed certificate for 127.0.0.1 (its alternative name, which the
// client verifies), made for the test.
void MakeCertificate(const std::string& cert, const std::string& key) {
  EVP_PKEY* pkey = EVP_EC_gen("P-256");
  X509* x = X509_new();
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
  X509_gmtime_adj(X509_getm_notBefore(x), 0);
  X509_gmtime_adj(X509_getm_notAfter(x), 3600);
  X509_set_pubkey(x, pkey);
  X509_NAME* name = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(x, name);
  X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(x, san, -1);
  X509_EXTENSION_free(san);
  X509_sign(x, pkey, EVP_sha256());
  FILE* f = std::fopen(key.c_str(), "w");
  PEM_write_PrivateKey(f, pkey, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(f);
  f = std::fopen(cert.c_str(), "w");
  PEM_write_X509(f, x);
  std::fclose(f);
  X509_free(x);
  EVP_PKEY_free(pkey);
}

TEST_F(ServerTest, TlsServesTwelveAndLaterOnly) {
  std::string cert = (root_ / "cert.pem").string(), key = (root_ / "key.pem").string();
  MakeCertificate(cert, key);
  ServerSettings st;
  st.CertificateFile = cert;
  st.KeyFile = key;
  Start(st);
  EXPECT_EQ(server_->Url().substr(0, 8), "https://");
  auto get = [&](Soquete& s, const std::string& target) {
    s.Escreve("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    std::string resto;
    MensagemHttp m;
    LeHttp(s, resto, m, 20000);
    return m;
  };
  auto attempt = [&](int maxVersion) {
    Soquete s;
    try {
      s = Soquete::ConectaTls(Porta(), cert, TLS1_VERSION, maxVersion);
    } catch (const std::exception&) {
      return std::string("handshake failed");
    }
    return get(s, "/").Cabecalho("Set-Cookie");
  };
  std::string cookie = attempt(TLS1_3_VERSION);
  EXPECT_NE(cookie.find("; Secure"), std::string::npos) << cookie;
  EXPECT_NE(attempt(TLS1_2_VERSION).find("VELSID="), std::string::npos);
  EXPECT_EQ(attempt(TLS1_1_VERSION), "handshake failed");

  // The event channel over TLS: the page is drawn, and the probe answered.
  std::string sid, tag;
  {
    Soquete s = Soquete::ConectaTls(Porta(), cert);
    MensagemHttp page = get(s, "/?user=A");
    sid = Sid(page.Cabecalho("Set-Cookie"));
    tag = HexDepois(page.corpo, "vel-tag\" content=\"");
  }
  CanalWs ws = CanalWs::Abre(Soquete::ConectaTls(Porta(), cert), Porta(), "/ws?tag=" + tag + "&cid=c1",
                             "Cookie: VELSID=" + sid + "\r\nOrigin: https://" + Host() + "\r\n");
  ASSERT_TRUE(ws.Aberto());
  auto first = ws.Recebe(5000);
  ASSERT_TRUE(first);
  EXPECT_TRUE(Json::parse(*first)["reset"].get<bool>());
  ws.Envia(R"({"t":"ping"})");
  EXPECT_EQ(ws.Recebe(5000).value_or("<closed>"), R"({"t":"pong"})");
}

}  // namespace
}  // namespace vel::test
