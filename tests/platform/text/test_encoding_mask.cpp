/*
 * Checks conversion between UTF-8 and Windows-1252, and the edit masks that format, strip and test
 * typed text.
 */
#include <gtest/gtest.h>

#include "platform/text/encoding.h"
#include "platform/text/mask.h"

using namespace vel;

TEST(Encoding, Win1252RoundTripOfPortuguese) {
  std::string utf8 = "Ação São João — “€” çÇ áéíóú ÂÊÔ ãõ ü";
  std::string w = Utf8ToWin1252(utf8);
  // Windows-1252 takes one byte per character, so the byte count must equal the UTF-8 character
  // count.
  EXPECT_EQ(w.size(), Utf8Length(utf8));
  EXPECT_EQ(static_cast<unsigned char>(w[1]), 0xE7);  // ç
  EXPECT_EQ(Win1252ToUtf8(w), utf8);
  // Each character without an equivalent becomes one question mark.
  EXPECT_EQ(Utf8ToWin1252("日本"), "??");
  EXPECT_TRUE(IsValidUtf8(utf8));
  // 0xC3 opens a two-byte sequence, which the parenthesis cannot continue.
  EXPECT_FALSE(IsValidUtf8("\xC3("));
  EXPECT_EQ(Utf8Left("ação", 2), "aç");
}

TEST(Mask, FormatStripAndComplete) {
  EXPECT_EQ(FormatMaskText("(99)9999-9999;0;_", "1132345678"), "(11)3234-5678");
  EXPECT_EQ(FormatMaskText("999.999.999-99;0;_", "12345678909"), "123.456.789-09");
  // With 1 as the mask's second part the literals belong to the text; with 0 they are stripped.
  EXPECT_EQ(FormatMaskText("!99/99/9999;1;_", "07/03/2026"), "07/03/2026");
  EXPECT_EQ(FormatMaskText(">LL;0;_", "sp"), "SP");
  EXPECT_EQ(FormatMaskText(">LLLL;0;_", "joão"), "JOÃO");
  EXPECT_EQ(FormatMaskText("<LLLL;0;_", "JOÃO"), "joão");
  EXPECT_EQ(MaskStripText("(99)9999-9999;0;_", "(11)3234-5678"), "1132345678");
  EXPECT_EQ(MaskStripText("(99)9999-9999;0;_", "(__)____-____"), "");
  EXPECT_EQ(MaskStripText("!99/99/9999;1;_", "07/03/2026"), "07/03/2026");
  EXPECT_EQ(MaskStripText("!99/99/9999;1;_", "__/__/____"), "");
  EXPECT_TRUE(MaskTextComplete("00000-000;0;_", "12345-678"));
  EXPECT_FALSE(MaskTextComplete("00000-000;0;_", "1234_-678"));
  EXPECT_FALSE(MaskTextComplete("00000-000;0;_", "12a45-678"));
}
