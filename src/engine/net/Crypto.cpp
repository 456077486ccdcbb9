/*
 * Wraps libcrypto's random bytes, MD5 and AES, and turns its return codes into CryptographyError
 * through Require. StartAes checks the key and sets up a cipher for both AES modes. CBC then runs
 * through RunCbc in either direction, while sealing and opening each build a new Gcm, which ties a
 * key, nonce and associated data to a single message. Contexts are held by unique_ptr, so they are
 * freed when a check throws.
 */
#include "engine/net/Crypto.h"

#include <openssl/aes.h>
#include <openssl/evp.h>
#include <openssl/modes.h>
#include <openssl/rand.h>

#include <memory>

namespace Engine {
namespace {

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)>;

void Require(bool condition, const char* complaint) {
    if (!condition) throw CryptographyError(complaint);
}

Cipher StartAes(const char* mode, ByteSpan key, const std::uint8_t* initialisationVector, bool encrypt) {
    Require(key.size() == 16 || key.size() == 24 || key.size() == 32, "An AES key has 16, 24 or 32 bytes");
    // The key length picks the variant: 32 bytes with "cbc" give "aes-256-cbc".
    const std::string name = "aes-" + std::to_string(key.size() * 8) + "-" + mode;
    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_get_cipherbyname(name.c_str()), nullptr, key.data(),
                                        initialisationVector, encrypt),
            "AES is not available");
    return cipher;
}

Bytes RunCbc(ByteSpan input, ByteSpan key, ByteSpan initialisationVector, bool encrypt) {
    Require(initialisationVector.size() == AES_BLOCK_SIZE, "An AES initialisation vector has 16 bytes");
    const Cipher cipher = StartAes("cbc", key, initialisationVector.data(), encrypt);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of plain text become 32.
    Bytes output(input.size() + AES_BLOCK_SIZE);
    int body = 0, tail = 0;
    // The final call writes after what the update wrote, and when decrypting it also checks and
    // strips the padding. Decrypting the 32 bytes made from 20 gives a body of 16 and a tail of 4.
    Require(
        EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
            EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail),
        "The padding is invalid");
    output.resize(body + tail);
    return output;
}

/// libcrypto's GCM over its AES. The ready-made cipher is not used because it refuses nonces beyond 128
/// bytes.
class Gcm {
public:
    // GCM runs the block cipher forwards both to seal and to open, so `encrypt` is true for both.
    // The nonce must be set before the associated data, and both before any message bytes.
    explicit Gcm(const AesGcmSettings& settings)
        : aes(StartAes("ecb", settings.key, nullptr, true)),
          context(CRYPTO_gcm128_new(aes.get(), EncryptBlock), CRYPTO_gcm128_release) {
        Require(context != nullptr, "AES-GCM is not available");
        Require(!settings.nonce.empty(), "An AES-GCM nonce cannot be empty");
        Require(settings.tagSize >= 4 && settings.tagSize <= 16, "An AES-GCM tag has 4 to 16 bytes");
        CRYPTO_gcm128_setiv(*this, settings.nonce.data(), settings.nonce.size());
        CRYPTO_gcm128_aad(*this, settings.associatedData.data(), settings.associatedData.size());
    }

    // Lets a Gcm be passed straight to the CRYPTO_gcm128 functions.
    operator GCM128_CONTEXT*() const { return context.get(); }

private:
    static void EncryptBlock(const unsigned char* in, unsigned char* out, const void* aes) {
        // Enciphers one whole block in place of the update and final calls, so no padding or
        // buffering comes in.
        EVP_Cipher(static_cast<EVP_CIPHER_CTX*>(const_cast<void*>(aes)), out, in, AES_BLOCK_SIZE);
    }

    // Must stay declared before `context`, whose creation already enciphers a block with it and
    // which keeps a pointer to it.
    Cipher aes;
    std::unique_ptr<GCM128_CONTEXT, void (*)(GCM128_CONTEXT*)> context;
};

}  // namespace

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    // RAND_bytes can report failure as -1 as well as 0, so only 1 counts as success.
    Require(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1, "No random numbers are available");
    return bytes;
}

Bytes Md5(ByteSpan bytes) {
    Bytes digest(16);
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr),
            "MD5 is not available");
    return digest;
}

Bytes EncryptAesCbc(ByteSpan plain, ByteSpan key, ByteSpan initialisationVector) {
    return RunCbc(plain, key, initialisationVector, true);
}

Bytes DecryptAesCbc(ByteSpan encrypted, ByteSpan key, ByteSpan initialisationVector) {
    return RunCbc(encrypted, key, initialisationVector, false);
}

Bytes SealAesGcm(ByteSpan plain, const AesGcmSettings& settings) {
    const Gcm gcm(settings);
    Bytes sealed(plain.size() + settings.tagSize);
    Require(CRYPTO_gcm128_encrypt(gcm, plain.data(), sealed.data(), plain.size()) == 0,
            "The message is too long");
    // The tag covers the whole message, so it is taken after the encryption. With a 16-byte tag, 5
    // bytes of plain text give 21.
    CRYPTO_gcm128_tag(gcm, sealed.data() + plain.size(), settings.tagSize);
    return sealed;
}

Bytes OpenAesGcm(ByteSpan sealed, const AesGcmSettings& settings) {
    const Gcm gcm(settings);
    // Comes before the subtraction below, which is unsigned and would wrap round to a huge size.
    Require(sealed.size() >= settings.tagSize, "The message is shorter than its tag");
    Bytes plain(sealed.size() - settings.tagSize);
    // The tag can be compared only after all the ciphertext has gone through. On a mismatch this
    // throws, so the deciphered bytes never reach the caller.
    Require(CRYPTO_gcm128_decrypt(gcm, sealed.data(), plain.data(), plain.size()) == 0 &&
                CRYPTO_gcm128_finish(gcm, sealed.data() + plain.size(), settings.tagSize) == 0,
            "The message failed its authentication");
    return plain;
}

}  // namespace Engine
