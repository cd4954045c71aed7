// Keyed digests and Base64, against values computed with the openssl command.
#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/crypto/digest.h"

using namespace vel;

TEST(Digest, HmacSha1AsLowercaseHex) {
  // printf '%s' 'pk-1:maria:DRW' | openssl dgst -sha1 -hmac 'segredo-ç'
  EXPECT_EQ(crypto::HmacSha1Hex("segredo-ç", "pk-1:maria:DRW"), "6ce1ad2afa07f416aaf9a6d3fa95abd7cb287f29");
  EXPECT_EQ(crypto::HmacSha1Hex("k", ""), "3a84a218ee6665209bb70e84525dd837645a1965");
}

TEST(Digest, Base64InEitherAlphabetWithOrWithoutPadding) {
  const std::string json = R"({"id_photo":"abc-1","sub":"ç"})";
  EXPECT_EQ(crypto::Base64Decode("eyJpZF9waG90byI6ImFiYy0xIiwic3ViIjoiw6cifQ"), json);
  EXPECT_EQ(crypto::Base64Decode("eyJpZF9waG90byI6ImFiYy0xIiwic3ViIjoiw6cifQ=="), json);
  EXPECT_EQ(crypto::Base64Decode("-_8"), "\xfb\xff");
  EXPECT_EQ(crypto::Base64Decode("+/8="), "\xfb\xff");
  EXPECT_EQ(crypto::Base64Decode(""), "");
  EXPECT_THROW(crypto::Base64Decode("ab.c"), Exception);
  EXPECT_THROW(crypto::Base64Decode("a"), Exception);
}
