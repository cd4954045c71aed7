/*
 * Checks how text from outside is read: event messages in JSON, relative paths, query strings and
 * the address a client is counted by. ParseEvent is held to ParseEventTree: Reading turns each
 * result into one string and ExpectSameReading compares the two. That comparison runs on a fixed
 * list of edge cases and again on thousands of mutated messages, some of which also go to a live
 * session. The URL tests are tables of inputs with their expected answers and need no session.
 */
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
  // Among the rules broken here: a control id is neither 0 nor 4294967296, which is 2^32 and one
  // past 32 bits; an event name is not empty and has no slash; the arguments are an object; the
  // bytes are valid UTF-8.
  for (const char* bad :
       {"", "null", "{}", R"({"t":"ev","seq":-1,"c":7,"e":"x"})", R"({"t":"ev","seq":1,"c":0,"e":"x"})",
        R"({"t":"ev","seq":1,"c":4294967296,"e":"x"})", R"({"t":"ev","seq":1,"c":1,"e":""})",
        R"({"t":"ev","seq":1,"c":1,"e":"a/b"})", R"({"t":"ev","seq":1,"c":1,"e":"x","a":[]})",
        R"({"t":"xx","seq":1,"c":1,"e":"x"})", "{\"t\":\"ev\",\"seq\":1,\"c\":1,\"e\":\"x\",\"a\":{\"v\":\"\xff\"}}"}) {
    // Cleared each time, so a reason found afterwards was written for this message and not left
    // from the one before.
    err.clear();
    EXPECT_FALSE(ParseEvent(bad, err)) << bad;
    EXPECT_FALSE(err.empty());
  }
}

// What two readings of one message gave, as text: refused with its reason, or
// the event with its arguments.
std::string Reading(const std::optional<EventMessage>& m, const std::string& err) {
  // The reason is part of the text, so two parsers that refuse the same message for different
  // reasons still compare as different.
  if (!m) return "refused: " + err;
  return std::to_string(m->seq) + " " + std::to_string(m->control) + " " + m->event + " " + m->args.dump();
}

void ExpectSameReading(std::string_view text) {
  std::string e1, e2;
  auto fast = ParseEvent(text, e1);
  auto tree = ParseEventTree(text, e2);
  EXPECT_EQ(Reading(fast, e1), Reading(tree, e2)) << text;
}

// The usual messages are read without the JSON library's tree; every message
// reads as the library reads it, the edge cases of the format included.
TEST(Protocol, EveryMessageReadsAsTheJsonLibraryReadsIt) {
  // No outcome is written down: a case passes when both parsers agree, whether they accept or
  // refuse. Some numbers sit on the edges: 18446744073709551615 is the largest unsigned 64-bit
  // value and the case after it is one more; -9223372036854775808 is the smallest signed one.
  const char* cases[] = {
      R"({"t":"ev","seq":3,"c":7,"e":"change","a":{"v":"x"}})",
      " \t\r\n{ \"t\" : \"ev\" , \"seq\":1,\"c\":2,\"e\":\"click\"}\n ",
      R"({"e":"click","c":2,"seq":1,"t":"ev","a":{}})",
      R"({"t":"ev","seq":1,"c":2,"e":"keydown","a":{"k":13,"s":-1,"n":null,"b":true,"f":false}})",
      R"({"t":"ev","seq":1,"c":2,"e":"change","a":{"v":"a\"b\\c\/d\b\f\n\r\t"}})",
      R"({"t":"ev","seq":1,"c":2,"e":"change","a":{"v":"\u00e7\u00C3o \ud83d\ude00 \u0000"}})",
      "{\"t\":\"ev\",\"seq\":1,\"c\":2,\"e\":\"change\",\"a\":{\"v\":\"A\xc3\xa7\xc3\xa3o \xf0\x9f\x98\x80\"}}",
      R"({"t":"ev","seq":1,"c":2,"e":"change","a":{"v":"\ud83d"}})",
      R"({"t":"ev","seq":1,"c":2,"e":"change","a":{"v":"\ude00"}})",
      R"({"t":"ev","seq":1,"c":2,"e":"change","a":{"v":"\ud83d\u0041"}})",
      R"({"t":"ev","seq":1,"c":2,"e":"change","a":{"v":"\x"}})",
      R"({"t":"ev","seq":1,"c":2,"e":"change","a":{"v":"\u12"}})",
      "{\"t\":\"ev\",\"seq\":1,\"c\":2,\"e\":\"change\",\"a\":{\"v\":\"\xc3\"}}",
      "{\"t\":\"ev\",\"seq\":1,\"c\":2,\"e\":\"change\",\"a\":{\"v\":\"\xe0\x80\xaf\"}}",
      "{\"t\":\"ev\",\"seq\":1,\"c\":2,\"e\":\"change\",\"a\":{\"v\":\"\xed\xa0\x80\"}}",
      "{\"t\":\"ev\",\"seq\":1,\"c\":2,\"e\":\"change\",\"a\":{\"v\":\"\xf4\x90\x80\x80\"}}",
      "{\"t\":\"ev\",\"seq\":1,\"c\":2,\"e\":\"change\",\"a\":{\"v\":\"a\x01b\"}}",
      "{\"t\":\"ev\",\"seq\":1,\"c\":2,\"e\":\"change\",\"a\":{\"v\":\"a\x7f\"}}",
      R"({"t":"ev","seq":-0,"c":2,"e":"x"})",
      R"({"t":"ev","seq":1,"c":2,"e":"x","a":{"k":-0}})",
      R"({"t":"ev","seq":01,"c":2,"e":"x"})",
      R"({"t":"ev","seq":1.0,"c":2,"e":"x"})",
      R"({"t":"ev","seq":1e2,"c":2,"e":"x"})",
      R"({"t":"ev","seq":18446744073709551615,"c":2,"e":"x"})",
      R"({"t":"ev","seq":18446744073709551616,"c":2,"e":"x"})",
      R"({"t":"ev","seq":1,"c":2,"e":"x","a":{"k":-9223372036854775808}})",
      R"({"t":"ev","seq":1,"c":2,"e":"x","a":{"k":-9223372036854775809}})",
      R"({"t":"ev","seq":1,"c":4294967295,"e":"x"})",
      R"({"t":"ev","seq":1,"c":4294967296,"e":"x"})",
      R"({"t":"ev","seq":1,"c":0,"e":"x"})",
      R"({"t":"ev","seq":1,"c":2,"e":"a b"})",
      R"({"t":"ev","seq":1,"c":2,"e":"abcdefghijklmnopqrstuvwxyz0123456"})",
      R"({"t":"ev","seq":1,"c":2,"e":7})",
      R"({"t":"ev","seq":1,"c":"2","e":"x"})",
      R"({"t":"ev","c":2,"e":"x"})",
      R"({"t":7,"seq":1,"c":2,"e":"x"})",
      R"({"seq":1,"c":2,"e":"x"})",
      R"({"t":"ev","t":"xx","seq":1,"c":2,"e":"x"})",
      R"({"t":"xx","t":"ev","seq":1,"c":2,"e":"x"})",
      R"({"t":"ev","seq":1,"seq":2,"c":2,"e":"x"})",
      R"({"t":"ev","seq":1,"c":2,"e":"x","a":{"v":1,"v":2}})",
      R"({"t":"ev","seq":1,"c":2,"e":"x","a":{"v":{"w":[1,2.5,"z"]}}})",
      R"({"t":"ev","seq":1,"c":2,"e":"x","a":[]})",
      R"({"t":"ev","seq":1,"c":2,"e":"x","a":null})",
      R"({"t":"ev","seq":1,"c":2,"e":"x","z":{"deep":[[[]]]},"y":[1]})",
      R"({"t":"ev","seq":1,"c":2,"e":"x","\u0074":"zz"})",
      R"({"t":"ev","seq":1,"c":2,"e":"x"} x)",
      R"({"t":"ev","seq":1,"c":2,"e":"x",})",
      R"({"t":"ev","seq":1,"c":2,"e":"x")",
      R"({"t":"ev" "seq":1})",
      R"({"t":"ev","seq":1,"c":2,"e":"x","a":{"v":tru}})",
      R"({"t":"ev","seq":1,"c":2,"e":"x","a":{"v":-}})",
      R"([{"t":"ev"}])",
      "{}",
      "",
      "  ",
      "{\"t\":\"ev\",\"seq\":1,\"c\":2,\"e\":\"x\"}\f",
  };
  for (const char* c : cases) ExpectSameReading(c);
}

// Random and mutated messages: the parser never throws or crashes, and the
// session answers each one and keeps working.
TEST(Protocol, FuzzedMessagesNeverHarmTheSession) {
  TestClient c(TestApp());
  // Carries the id of a real control, so a message that survives its edits can reach edNome
  // instead of stopping at an unknown control.
  std::string base =
      R"({"t":"ev","seq":1,"c":)" + std::to_string(c.Get("edNome").id) + R"(,"e":"change","a":{"v":"abc","k":13}})";
  // A fixed seed gives the same messages on each run, so a failure can be repeated.
  std::mt19937 rng(12345);
  const std::string alphabet = "{}[]\":,0123456789eE.-+tfnul\\ abcv\x01\xc3\xa9\xff";
  for (int i = 0; i < 20000; ++i) {
    std::string m = base;
    int edits = 1 + static_cast<int>(rng() % 6);
    // Cutting at position 0 empties the message; the loop must stop then, as rng() % m.size()
    // would divide by zero.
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
    ExpectSameReading(m);
    if (i % 10 == 0) {
      EXPECT_NO_THROW(c.PostRaw(m));
    }
  }
  // Plain noise of 0 to 63 bytes. A mutated message may still be valid, so its result was not
  // fixed above; here each one must be refused.
  for (int i = 0; i < 2000; ++i) {
    std::string m(rng() % 64, ' ');
    for (char& ch : m) ch = static_cast<char>(rng() % 256);
    std::string err;
    EXPECT_FALSE(ParseEvent(m, err));
  }
  while (c.HasMessage()) c.Answer(mrOk);
  // Open messages were answered first, since a modal window refuses events for the forms below it.
  // The text comes back in upper case, which shows that the event was handled and not just echoed.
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
  // A . or .. segment, an empty segment, a leading slash, a backslash, a drive letter or an empty
  // path is refused; names joined by single slashes pass.
  for (auto& k : cases) EXPECT_EQ(IsSafeRelativePath(k.path), k.safe) << k.path;
  EXPECT_EQ(*UrlDecode("a%20b%C3%A9"), "a bé");
  // An escape cut short, one without hex digits and one for a zero byte each give no value at all,
  // not a partial text.
  EXPECT_FALSE(UrlDecode("%2"));
  EXPECT_FALSE(UrlDecode("%zz"));
  EXPECT_FALSE(UrlDecode("a%00b"));
  // A bare + means a space while %2B means a real plus, so a plus that came from an escape must
  // not become a space afterwards. A pair without a name is dropped.
  auto q = ParseQuery("user=AB%2BC&x=1+2&=bad&y");
  EXPECT_EQ(q["user"], "AB+C");
  EXPECT_EQ(q["x"], "1 2");
  EXPECT_EQ(q.count(""), 0u);
  EXPECT_EQ(RandomHex(16).size(), 32u);
}

// The address a client is counted by: a forwarded one only from a proxy on loopback.
TEST(Url, ClientAddressBelievesAForwardedOneOnlyFromALoopbackProxy) {
  struct Case {
    const char *peer, *forwarded;
    bool proxy;
    const char* counted;
  } cases[] = {
      {"10.1.2.3", "", false, "10.1.2.3"},
      {"10.1.2.3", "192.168.0.9", true, "10.1.2.3"},     // not from loopback: never believed
      {"127.0.0.1", "192.168.0.9", false, "127.0.0.1"},  // no public address set
      {"127.0.0.1", "192.168.0.9", true, "192.168.0.9"},
      {"127.0.0.5", " 192.168.0.9 ", true, "192.168.0.9"},
      // What the client sent itself comes first; the proxy's own word is the last.
      {"127.0.0.1", "1.1.1.1, 10.0.0.7, 192.168.0.9", true, "192.168.0.9"},
      {"127.0.0.1", "nada", true, "127.0.0.1"},
      {"127.0.0.1", "192.168.0.9, ", true, "127.0.0.1"},
      {"127.0.0.1", "", true, "127.0.0.1"},
      {"::ffff:127.0.0.1", "::ffff:10.0.0.5", true, "10.0.0.5"},
      {"::ffff:10.0.0.1", "10.0.0.2", true, "10.0.0.1"},
      {"::1", "[2001:db8::1]", true, "2001:db8::/64"},
      {"2001:db8::5", "10.0.0.2", true, "2001:db8::/64"},
      // An IPv6 client is its /64: every address of one network is one client.
      {"2001:db8:1:2::5", "", false, "2001:db8:1:2::/64"},
      {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "", false, "2001:db8:1:2::/64"},
      {"2001:db8:1:3::5", "", false, "2001:db8:1:3::/64"},
      {"::1", "2001:DB8:0:0:1::9", true, "2001:db8::/64"},
      {"::1", "", true, "::/64"},
  };
  for (auto& k : cases) EXPECT_EQ(ClientAddress(k.peer, k.forwarded, k.proxy), k.counted) << k.peer << " / " << k.forwarded;
}

}  // namespace
}  // namespace vel::test
