/*
 * Checks that text survives encryption and decryption with the same key and vector, and that empty
 * arguments are refused by name.
 */
#include "data/cryptography/AesHelper.h"

#include <gmock/gmock.h>

#include "engine/object/Errors.h"

namespace Halvix {
namespace {

using Engine::Bytes;

TEST(AesHelper, TextComesBackThroughBase64) {
    const Bytes key(24, 1), vector(16, 2);
    const Base64String encrypted = AesHelper::EncryptStringToBase64("sixteen bytes é", key, vector);
    // The text has 15 characters but 16 bytes in UTF-8. Padding always adds at least one byte, so
    // a full block grows by another to 32.
    EXPECT_EQ(encrypted.ToBytes().size(), 32u);
    EXPECT_EQ(AesHelper::DecryptStringFromBase64(encrypted, key, vector), "sixteen bytes é");
}

TEST(AesHelper, TheFirstEmptyArgumentIsNamed) {
    // Builds a matcher for the end of the message. The arguments are checked in order, so with
    // several empty ones the first is named.
    const auto names = [](const char* name) {
        return testing::ThrowsMessage<Engine::ArgumentError>(testing::EndsWith(name));
    };
    EXPECT_THAT([] { AesHelper::EncryptStringToBytes("", {}, {}); }, names("plainText"));
    EXPECT_THAT([] { AesHelper::EncryptStringToBytes("text", {}, {}); }, names("key"));
    EXPECT_THAT([] { AesHelper::DecryptStringFromBytes({}, {}, {}); }, names("encryptedBytes"));
    EXPECT_THAT([] { AesHelper::DecryptStringFromBytes(Bytes(16), Bytes(16), {}); },
                names("initialisationVector"));
}

}  // namespace
}  // namespace Halvix
