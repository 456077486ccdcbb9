/*
 * Runs AesGcmCipher through encryption, decryption and refused input. Key, nonce and message live
 * in the cipher object: setters load them, Encrypt and Decrypt replace the message in place, and
 * getters read it back in several encodings. So the order of calls matters, and a message must be
 * loaded again before the next step.
 */
#include "services/referrer/AesGcmCipher.h"

#include <gmock/gmock.h>

#include "engine/net/Crypto.h"

namespace Halvix {
namespace {

using Engine::ArgumentError;
using Engine::CryptographyError;
using Engine::InvalidOperationError;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(AesGcmCipher, MatchesThePublishedVectorAndRefusesAChangedTag) {  // McGrew and Viega, test case 14
    const std::string nonce(24, '0'), plain(32, '0');
    const std::string sealed = "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919";
    AesGcmCipher cipher;
    cipher.SetHexKey(std::string(64, '0'));
    cipher.SetHexNonce(nonce);
    cipher.SetHexMessage(plain);
    cipher.Encrypt();
    EXPECT_EQ(cipher.HexMessage(), nonce + sealed);

    cipher.SetHexMessage(sealed);
    cipher.Decrypt();
    EXPECT_EQ(cipher.HexMessage(), plain);

    // Only the last hex digit differs, 9 becoming 8, which flips one bit of the tag.
    const std::string forged = sealed.substr(0, 63) + "8";
    cipher.SetHexMessage(forged);
    EXPECT_THROW(cipher.Decrypt(), CryptographyError);
    // A refused Decrypt leaves the message as it was loaded.
    EXPECT_EQ(cipher.HexMessage(), forged);
}

TEST(AesGcmCipher, EachMessageCarriesItsPayloadAndAFreshNonce) {
    AesGcmCipher sender(128, 96, 64), receiver(128, 96, 64);
    sender.SetRandomKey();
    receiver.SetBase64Key(sender.Base64Key());
    receiver.SetNonSecretPayloadLength(4);

    std::set<std::string> nonces;
    for (int round = 0; round < 2; ++round) {
        sender.SetTextMessage("strike");
        sender.Encrypt(Engine::AsBytes("lane"));
        nonces.insert(sender.HexNonce());
        // In bytes: the payload "lane", a 64-bit tag, the text "strike" and a 96-bit nonce, 30 in
        // all.
        EXPECT_EQ(sender.Message().size(), 4u + 8 + 6 + 12);
        receiver.SetBase64Message(sender.Base64Message());
        receiver.Decrypt();
        EXPECT_EQ(receiver.TextMessage(), "strike");
    }
    EXPECT_EQ(nonces.size(), 2u);

    // Lengths 3, 8 and 15 end inside the payload, inside the nonce and one byte before the nonce
    // is complete.
    for (const char* tooShort : {"lan", "lane1234", "lane12345678tag"}) {
        receiver.SetTextMessage(tooShort);
        EXPECT_THROW(receiver.Decrypt(), CryptographyError);
    }
}

TEST(AesGcmCipher, SaysWhatIsWrongWithItsInput) {
    AesGcmCipher cipher;
    // Two hex digits make a byte, so 62 digits are 31 bytes or 248 bits.
    EXPECT_THAT([&] { cipher.SetHexKey(std::string(62, 'A')); },
                ThrowsMessage<ArgumentError>(StrEq("Key needs to be {256} bits: Length: 248")));
    EXPECT_THAT([&] { cipher.SetHexNonce("0g"); },
                ThrowsMessage<ArgumentError>(StrEq("Invalid hex character 'g'")));
    EXPECT_THROW(cipher.SetHexNonce("abc"), ArgumentError);
    EXPECT_THAT([&] { cipher.Encrypt(); }, ThrowsMessage<InvalidOperationError>(StrEq("No key set")));
    cipher.SetRandomKey();
    EXPECT_THAT([&] { cipher.Decrypt(); }, ThrowsMessage<InvalidOperationError>(StrEq("No message set")));
}

}  // namespace
}  // namespace Halvix
