/*
 * Checks digests, AES in CBC and GCM mode, Base64 and gzip against published values and by round
 * trips. Hex helpers turn the vectors into bytes and results back into text. Damaged, cut or
 * malformed input must end in an exception and not in partial output.
 */
#include "engine/net/Crypto.h"

#include <gtest/gtest.h>

#include "engine/net/Encoding.h"

namespace Engine {
namespace {

TEST(Crypto, DigestsMatchPublishedVectors) {
    EXPECT_EQ(EncodeHex(Md5({})), "d41d8cd98f00b204e9800998ecf8427e");  // RFC 1321
    EXPECT_EQ(EncodeHex(Md5(AsBytes("message digest"))), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(Crc32(AsBytes("123456789")), 0xCBF43926u);
}

TEST(Crypto, AesCbcMatchesThePublishedVector) {  // NIST SP 800-38A, F.2.1
    const Bytes key = DecodeHex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes vector = DecodeHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = DecodeHex("6bc1bee22e409f96e93d7e117393172a");
    const Bytes encrypted = EncryptAesCbc(plain, key, vector);
    // The plain text fills one block of 16 bytes, so padding adds a whole second block. The
    // published vector has no padding, hence the comparison of the first block alone.
    ASSERT_EQ(encrypted.size(), 32u);
    EXPECT_EQ(EncodeHex(ByteSpan(encrypted).first(16)), "7649abac8119b246cee98e9b12e9197d");
    EXPECT_EQ(DecryptAesCbc(encrypted, key, vector), plain);
    // Without the padding block the decrypted text ends in byte 2a, which is 42 and no possible
    // padding length.
    EXPECT_THROW(DecryptAesCbc(ByteSpan(encrypted).first(16), key, vector), CryptographyError);
    EXPECT_THROW(EncryptAesCbc(plain, Bytes(15), vector), CryptographyError);
    EXPECT_THROW(EncryptAesCbc(plain, key, Bytes(15)), CryptographyError);
}

TEST(Crypto, AesGcmMatchesPublishedVectorsForEachNonceLength) {  // McGrew and Viega, test cases 4 to 6
    const Bytes key = DecodeHex("feffe9928665731c6d6a8f9467308308");
    const Bytes associated = DecodeHex("feedfacedeadbeeffeedfacedeadbeefabaddad2");
    const Bytes plain = DecodeHex(
        "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
        "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b39");
    // The nonces are 12, 8 and 60 bytes long. GCM uses one of 12 bytes directly and hashes other
    // lengths into its first counter block, so both paths are covered.
    const std::pair<const char*, const char*> noncesAndTags[] = {
        {"cafebabefacedbaddecaf888", "5bc94fbc3221a5db94fae95ae7121a47"},
        {"cafebabefacedbad", "3612d2e79e3b0785561be14aaca2fccb"},
        {"9313225df88406e555909c5aff5269aa6a7a9538534f7da1e4c303d2a318a728"
         "c3c0c95156809539fcf0e2429a6b525416aedbf5a0de6a57a637b39b",
         "619cc5aefffe0bfa462af43c1699d050"},
    };
    for (const auto& [hexNonce, tag] : noncesAndTags) {
        const Bytes nonce = DecodeHex(hexNonce);
        Bytes sealed = SealAesGcm(plain, {key, nonce, associated});
        // The sealed bytes end with the 16-byte tag, which is why flipping a bit of the last byte
        // below breaks the check.
        EXPECT_EQ(EncodeHex(ByteSpan(sealed).last(16)), tag);
        EXPECT_EQ(OpenAesGcm(sealed, {key, nonce, associated}), plain);
        // The associated data is not stored in the sealed bytes, so leaving it out makes the tag
        // fail.
        EXPECT_THROW(OpenAesGcm(sealed, {key, nonce}), CryptographyError);
        sealed.back() ^= 1;
        EXPECT_THROW(OpenAesGcm(sealed, {key, nonce, associated}), CryptographyError);
    }
    // No tag is known for this random nonce, so only the round trip is checked.
    const Bytes longNonce = RandomBytes(300);
    EXPECT_EQ(OpenAesGcm(SealAesGcm(plain, {key, longNonce}), {key, longNonce}), plain);
}

TEST(Encoding, Base64MatchesPublishedVectorsAndRefusesMalformedText) {  // RFC 4648
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(EncodeBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(DecodeBase64(encoded), ToBytes(plain));
    }
    // A line break inside the text is skipped.
    EXPECT_EQ(DecodeBase64("Zm9v\nYg=="), ToBytes("foob"));
    // These cover missing, excess and misplaced padding, text after padding, and characters
    // outside the standard alphabet, among them the - of the URL variant.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Zm9!", "Zm9v----"}) {
        EXPECT_THROW(DecodeBase64(text), FormatError) << text;
    }
}

TEST(Encoding, GzipComesBackWholeOrNotAtAll) {
    const Bytes plain = RandomBytes(100'000);
    const Bytes packed = Gzip(plain);
    // The first two bytes mark gzip, and 08 names the deflate method.
    EXPECT_EQ(EncodeHex(ByteSpan(packed).first(3)), "1f8b08");
    EXPECT_EQ(Gunzip(packed), plain);
    EXPECT_EQ(Gunzip(Gzip({})), Bytes());
    // Even the last byte counts: it belongs to the length stored at the end.
    EXPECT_THROW(Gunzip(ByteSpan(packed).first(packed.size() - 1)), FormatError);
    // The second argument limits the unpacked size, here one byte less than the data needs.
    EXPECT_THROW(Gunzip(packed, 99'999), FormatError);
}

}  // namespace
}  // namespace Engine
