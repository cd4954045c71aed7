#include <gtest/gtest.h>

#include <set>

#include "data/u_criptografa.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"
#include "platform/text/encoding.h"

using namespace vel;

namespace {

// A component with the key "ABCD" (codes 65 66 67 68) unless told.
struct Cifra : TEvCriptografa {
  explicit Cifra(const std::string& key = "ABCD") { SetKey(key); }
};

}  // namespace

// Vectors by hand. Mask of position i: (code of key character (i mod L)+1, plus i)
// mod 256; under "ABCD": i=1 'B'+1=67, i=2 'C'+2=69, i=3 'D'+3=71, i=4 'A'+4=69,
// i=5 'B'+5=71, i=6 'C'+6=73. The text is reversed first, then each byte XOR mask.
TEST(TEvCriptografa, BinaryAndHexFormsByHand) {
  struct Case {
    const char* texto;
    const char* chave;
    const char* hex;
    const char* why;
  };
  const Case cases[] = {
      // "cba": 0x63^67=0x20, 0x62^69=0x27, 0x61^71=0x26
      {"abc", "ABCD", "202726", "reversed, one mask per position"},
      // "1ahneS": 31^43=72 61^45=24 68^47=2F 6E^45=2B 65^47=22 53^49=1A (the key wraps at i=4)
      {"Senha1", "ABCD", "72242F2B221A", "key used cyclically from its second character"},
      // 'C' is 67, the mask of position 1: the binary form is the code 0
      {"C", "ABCD", "00", "character equal to its mask"},
      // WIN1252 é E9 ^ 43 = AA
      {"é", "ABCD", "AA", "code above 127"},
      // WIN1252 "ção" E7 E3 6F, reversed 6F E3 E7: 6F^43=2C E3^45=A6 E7^47=A0
      {"ção", "ABCD", "2CA6A0", "accents are one WIN1252 byte each"},
      // WIN1252 € is 80: 80^43 = C3
      {"€", "ABCD", "C3", "the euro sign is its WIN1252 byte"},
      // "KEYLONGER": i=1 'E'(69)+1=70, i=2 'Y'(89)+2=91; "ba": 62^46=24 61^5B=3A
      {"ab", "KEYLONGER", "243A", "key longer than the text: characters 2, 3 ..."},
      // one-character key 'K' (75): masks 76, 77; "ba": 62^4C=2E 61^4D=2C
      {"ab", "K", "2E2C", "key of one character"},
      {"", "ABCD", "", "empty text"},
  };
  for (const Case& c : cases) {
    Cifra k(c.chave);
    EXPECT_EQ(k.TextToCriptoHex(c.texto), c.hex) << c.why;
    EXPECT_EQ(k.CriptoHexToText(c.hex), c.texto) << c.why;
    std::string bin = k.TextToCriptoBin(c.texto);
    EXPECT_EQ(Utf8ToWin1252(bin).size(), Utf8ToWin1252(c.texto).size()) << c.why;
    EXPECT_EQ(k.CriptoBinToText(bin), c.texto) << c.why;
  }
  // The binary form as characters: " '&" for "abc", the code 0 for "C", 'ª' (AA) for "é",
  // and the unassigned WIN1252 code 90 (from Ó D3 ^ 43) kept as U+0090.
  Cifra k;
  EXPECT_EQ(k.TextToCriptoBin("abc"), " '&");
  EXPECT_EQ(k.TextToCriptoBin("C"), std::string(1, '\0'));
  EXPECT_EQ(k.TextToCriptoBin("é"), "ª");
  EXPECT_EQ(k.TextToCriptoBin("Ó"), "\xC2\x90");
  EXPECT_EQ(k.CriptoBinToText("\xC2\x90"), "Ó");
}

TEST(TEvCriptografa, EveryByteRoundTripsAndBlanksAreCiphered) {
  std::string bytes;
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  const std::string todos = Win1252ToUtf8(bytes);
  for (const char* key : {"ABCD", "K", "segredo!"}) {
    Cifra k(key);
    EXPECT_EQ(k.CriptoBinToText(k.TextToCriptoBin(todos)), todos) << key;
    std::string hex = k.TextToCriptoHex(todos);
    EXPECT_EQ(hex.size(), 512u);
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << "upper-case digits only";
    EXPECT_EQ(k.CriptoHexToText(hex), todos) << key;
  }
  // Leading and trailing blanks count like any character: 0x20^43=63 ('c').
  EXPECT_EQ(Cifra().TextToCriptoHex(" "), "63");
  EXPECT_EQ(Cifra().CriptoHexToText("63"), " ");
}

TEST(TEvCriptografa, HexInputIsLenient) {
  Cifra k;
  EXPECT_EQ(k.CriptoHexToText("72242f2b221a"), "Senha1") << "lower-case digits";
  EXPECT_EQ(k.CriptoHexToText("2027262"), "abc") << "a final odd digit is ignored";
  // A non-hex digit counts as -1: "G0" is (16 x -1 + 0) mod 256 = F0; F0^43 = B3 '³'.
  EXPECT_EQ(k.CriptoHexToText("G0"), "³");
}

TEST(TEvCriptografa, EmptyKey) {
  Cifra k("");
  EXPECT_THROW(k.TextToCriptoBin("x"), Exception);
  EXPECT_THROW(k.TextToCriptoHex("x"), Exception);
  EXPECT_THROW(k.CriptoHexToText("41"), Exception);
  EXPECT_EQ(k.TextToCriptoBin(""), "");
  EXPECT_EQ(k.TextToCripto128("x"), "");
  EXPECT_EQ(k.Cripto128ToText("1030D0"), "");
  EXPECT_EQ(Cifra("   ").TextToCripto128("x"), "") << "a blank key counts as empty for the 128 form";
  // A failed write leaves the component as it was.
  EXPECT_THROW(k.SetText("x"), Exception);
  EXPECT_EQ(k.Text(), "");
}

// 128 form by hand under "ABCD" with the start value 0x10:
//   'a' 97: t=(97+16) mod 255=113, v=113 xor 'A'(65)=0x30; 'b' 98: t=(98+48) mod 255=146,
//   v=146 xor 'B'(66)=0xD0  -> "1030D0".
// With a wrap: 'z' 122 and start F0: t=(122+240) mod 255=107, v=107 xor 65=0x2A -> "F02A";
// decoding 65 xor 0x2A=107 <= 240 gives 107+255-240=122.
TEST(TEvCriptografa, Form128ByHand) {
  Cifra k;
  EXPECT_EQ(k.Cripto128ToText("1030D0"), "ab");
  EXPECT_EQ(k.Cripto128ToText("1030d0"), "ab");
  EXPECT_EQ(k.Cripto128ToText("F02A"), "z");
  // Codes 0 and 255 meet: start 00, pair 41 (0 xor 'A'): t=65 xor 65=0 <= 0 -> 255 'ÿ'.
  EXPECT_EQ(k.Cripto128ToText("0041"), "ÿ");
  EXPECT_THROW(k.Cripto128ToText("10"), EConvertError) << "only the start value";
  EXPECT_THROW(k.Cripto128ToText("10ZZ"), EConvertError);
  EXPECT_EQ(k.TextToCripto128("   "), "") << "blanks only";
  EXPECT_EQ(k.TextToCripto128(""), "");
}

TEST(TEvCriptografa, Form128RoundTripsWithARandomStart) {
  Cifra k("segredo!");
  std::string texto = "Conceição da Silva, 1º andar ~ {x}";
  std::set<std::string> vistos;
  for (int i = 0; i < 8; ++i) {
    std::string c = k.TextToCripto128(texto);
    EXPECT_EQ(c.size(), 2 + 2 * Utf8ToWin1252(texto).size());
    EXPECT_EQ(c.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(k.Cripto128ToText(c), texto);
    vistos.insert(c);
  }
  EXPECT_GT(vistos.size(), 1u) << "a fresh start value per call";
  EXPECT_EQ(k.TextToCripto128("x").size(), 4u);
}

TEST(TEvCriptografa, PropertiesKeepEachOtherInStep) {
  Cifra k;
  k.SetText("Senha1");
  EXPECT_EQ(k.CriptoHex(), "72242F2B221A");
  EXPECT_EQ(k.CriptoBin(), k.TextToCriptoBin("Senha1"));

  // Readers of stored passwords write CriptoBin and read Text.
  Cifra leitor;
  leitor.SetCriptoBin(k.CriptoBin());
  EXPECT_EQ(leitor.Text(), "Senha1");
  EXPECT_EQ(leitor.CriptoHex(), "72242F2B221A");

  // The hex property keeps its digits as written.
  Cifra hex;
  hex.SetCriptoHex("72242f2b221a");
  EXPECT_EQ(hex.CriptoHex(), "72242f2b221a");
  EXPECT_EQ(hex.Text(), "Senha1");
  EXPECT_EQ(hex.CriptoBin(), k.CriptoBin());

  k.SetKey("ABCD");  // the same key keeps everything
  EXPECT_EQ(k.Text(), "Senha1");
  k.SetKey("WXYZ");  // a new key empties the three
  EXPECT_EQ(k.Text(), "");
  EXPECT_EQ(k.CriptoBin(), "");
  EXPECT_EQ(k.CriptoHex(), "");
  k.SetText("Senha1");  // and the same text again is ciphered under the new key
  EXPECT_EQ(k.CriptoHex(), Cifra("WXYZ").TextToCriptoHex("Senha1"));
}

TEST(TEvCriptografa, KeysComeFromTheSettings) {
  Settings& s = Settings::Process();
  s.Set("Criptografia", "criptoGeral", "GERL");
  s.Set("Criptografia", "criptoWeb", "WEBKEY");
  TComponent dm(nullptr, "dm");
  TEvCriptografa geral(&dm, "criptoGeral"), web(&dm, "criptoWeb"), crip(&dm, "Crip", "criptoWeb"), outro(&dm, "criptoNovo"),
      semNome;
  EXPECT_EQ(geral.Key(), "GERL");
  EXPECT_EQ(web.Key(), "WEBKEY");
  EXPECT_EQ(crip.Key(), "WEBKEY") << "the requisition module shares the web key";
  EXPECT_EQ(outro.Key(), "GERL") << "a component without its own setting takes the default key";
  EXPECT_EQ(semNome.Key(), "GERL");
  EXPECT_EQ(dm.Find<TEvCriptografa>("criptoWeb"), &web);
  EXPECT_EQ(TEvCriptografa::ChaveConfigurada("criptoWeb"), "WEBKEY");
  // The web key of a referral guide: the hex form of ID_GUIA_ENCA + 1000000.
  web.SetText(std::to_string(1234 + 1000000));
  EXPECT_EQ(web.CriptoHex().size(), 14u);
  EXPECT_EQ(web.CriptoHexToText(web.CriptoHex()), "1001234");
}
