// AES-256-GCM of stored secrets: round trip, a fresh nonce per value, and every
// tampering (key, context, any byte) refused.
#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/crypto/aead.h"

using namespace vel;

namespace {
// The 64 hex digits hold the same 16 bytes twice, in small letters and then in capitals, so the
// key parses only if both cases are accepted.
const std::string kChave = crypto::ChaveAes256("00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF");
}

TEST(Aead, RoundTripWithFreshNonceAndAuthenticatedContext) {
  const std::string c1 = crypto::CifraAesGcm(kChave, "senha-ç", "SMS/Codigo");
  const std::string c2 = crypto::CifraAesGcm(kChave, "senha-ç", "SMS/Codigo");
  EXPECT_NE(c1, c2);
  // Nonce, text and tag: the text is 8 bytes in UTF-8, as ç takes two, so 12 + 8 + 16 = 36.
  EXPECT_EQ(c1.size(), 12 + std::string("senha-ç").size() + 16);
  EXPECT_EQ(crypto::DecifraAesGcm(kChave, c1, "SMS/Codigo"), "senha-ç");
  EXPECT_EQ(crypto::DecifraAesGcm(kChave, crypto::CifraAesGcm(kChave, "", "x"), "x"), "");

  std::string outra = kChave;
  outra[0] ^= 1;
  EXPECT_THROW(crypto::DecifraAesGcm(outra, c1, "SMS/Codigo"), Exception);
  EXPECT_THROW(crypto::DecifraAesGcm(kChave, c1, "WHATSAPP/Token"), Exception);
  // One position in each part: 0 is in the nonce, 12 is the first encrypted byte and the last one
  // belongs to the tag.
  for (size_t i : {size_t{0}, size_t{12}, c1.size() - 1}) {
    std::string t = c1;
    t[i] ^= 0x40;
    EXPECT_THROW(crypto::DecifraAesGcm(kChave, t, "SMS/Codigo"), Exception) << i;
  }
  // Twenty bytes are fewer than the 28 that the nonce and the tag take by themselves.
  EXPECT_THROW(crypto::DecifraAesGcm(kChave, c1.substr(0, 20), "SMS/Codigo"), Exception);
}

TEST(Aead, KeysAsHexOrBase64Of32Bytes) {
  EXPECT_EQ(kChave.size(), 32u);
  EXPECT_EQ(crypto::ChaveAes256(crypto::Base64Encode(kChave)), kChave);
  EXPECT_EQ(crypto::Base64Encode("\xfb\xff"), "+/8=");
  // The last one has the right length, 64, but its first two characters are not hex digits.
  for (const char* ruim : {"", "curta", "zz112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"})
    EXPECT_THROW(crypto::ChaveAes256(ruim), Exception) << ruim;
  EXPECT_THROW(crypto::CifraAesGcm("curta", "x", ""), Exception);
}
