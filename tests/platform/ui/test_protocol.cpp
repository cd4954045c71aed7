#include <random>

#include "fixture.h"
#include "platform/ui/url.h"

namespace vel::test {
namespace {

TEST(Protocol, ParsesEventsAndRefusesBadOnes) {
  std::string err;
  auto m = ParseEvent(R"({"t":"ev","seq":3,"c":7,"e":"change","a":{"v":"x"}})", err);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->seq, 3u);
  EXPECT_EQ(m->control, 7u);
  EXPECT_EQ(m->event, "change");
  EXPECT_EQ(ArgString(m->args, "v"), "x");
  for (const char* bad :
       {"", "null", "{}", R"({"t":"ev","seq":-1,"c":7,"e":"x"})", R"({"t":"ev","seq":1,"c":0,"e":"x"})",
        R"({"t":"ev","seq":1,"c":4294967296,"e":"x"})", R"({"t":"ev","seq":1,"c":1,"e":""})",
        R"({"t":"ev","seq":1,"c":1,"e":"a/b"})", R"({"t":"ev","seq":1,"c":1,"e":"x","a":[]})",
        R"({"t":"xx","seq":1,"c":1,"e":"x"})", "{\"t\":\"ev\",\"seq\":1,\"c\":1,\"e\":\"x\",\"a\":{\"v\":\"\xff\"}}"}) {
    err.clear();
    EXPECT_FALSE(ParseEvent(bad, err)) << bad;
    EXPECT_FALSE(err.empty());
  }
}

// Random and mutated messages: the parser never throws or crashes, and the
// session answers each one and keeps working.
TEST(Protocol, FuzzedMessagesNeverHarmTheSession) {
  TestClient c(TestApp());
  std::string base =
      R"({"t":"ev","seq":1,"c":)" + std::to_string(c.Get("edNome").id) + R"(,"e":"change","a":{"v":"abc","k":13}})";
  std::mt19937 rng(12345);
  const std::string alphabet = "{}[]\":,0123456789eE.-+tfnul\\ abcv\x01\xc3\xa9\xff";
  for (int i = 0; i < 20000; ++i) {
    std::string m = base;
    int edits = 1 + static_cast<int>(rng() % 6);
    for (int e = 0; e < edits && !m.empty(); ++e) {
      size_t pos = rng() % m.size();
      switch (rng() % 4) {
        case 0: m[pos] = alphabet[rng() % alphabet.size()]; break;
        case 1: m.erase(pos, 1 + rng() % 4); break;
        case 2: m.insert(pos, 1, alphabet[rng() % alphabet.size()]); break;
        case 3: m = m.substr(0, pos); break;
      }
    }
    std::string err;
    EXPECT_NO_THROW(ParseEvent(m, err));
    if (i % 10 == 0) {
      EXPECT_NO_THROW(c.PostRaw(m));
    }
  }
  for (int i = 0; i < 2000; ++i) {
    std::string m(rng() % 64, ' ');
    for (char& ch : m) ch = static_cast<char>(rng() % 256);
    std::string err;
    EXPECT_FALSE(ParseEvent(m, err));
  }
  while (c.HasMessage()) c.Answer(mrOk);
  c.Type("edNome", "ok");
  EXPECT_EQ(c.Text("edNome"), "OK");
}

TEST(Url, SafePathsAndDecoding) {
  struct Case {
    const char* path;
    bool safe;
  } cases[] = {{"css/a.css", true}, {"js/WSPainel.js", true}, {"../etc/passwd", false},
               {"a/../b", false},   {"/etc/passwd", false},   {"a//b", false},
               {"a\\b", false},     {"./a", false},           {"a/.", false},
               {"", false},         {"c:/x", false},          {"imgs/ui/info.svg", true}};
  for (auto& k : cases) EXPECT_EQ(IsSafeRelativePath(k.path), k.safe) << k.path;
  EXPECT_EQ(*UrlDecode("a%20b%C3%A9"), "a bé");
  EXPECT_FALSE(UrlDecode("%2"));
  EXPECT_FALSE(UrlDecode("%zz"));
  EXPECT_FALSE(UrlDecode("a%00b"));
  auto q = ParseQuery("user=AB%2BC&x=1+2&=bad&y");
  EXPECT_EQ(q["user"], "AB+C");
  EXPECT_EQ(q["x"], "1 2");
  EXPECT_EQ(q.count(""), 0u);
  EXPECT_EQ(RandomHex(16).size(), 32u);
}

}  // namespace
}  // namespace vel::test
