#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Bytes.h"

namespace Engine {
struct AesGcmSettings;
}

namespace Halvix {

/// Seals and opens one message with AES in GCM mode. A sealed message is the non-secret payload, the nonce,
/// the ciphertext and the tag, back to back. Sizes are in bits.
class AesGcmCipher {
public:
    static constexpr int DefaultKeyBitSize = 256;
    static constexpr int DefaultMacBitSize = 128;
    static constexpr int DefaultNonceBitSize = 128;

    explicit AesGcmCipher(int keyBitSize = DefaultKeyBitSize, int macBitSize = DefaultMacBitSize,
                          int nonceBitSize = DefaultNonceBitSize)
        : keySize(keyBitSize), macSize(macBitSize), nonceSize(nonceBitSize) {}

    int KeySize() const { return keySize; }
    int MacSize() const { return macSize; }
    int NonceSize() const { return nonceSize; }

    const Engine::Bytes& Key() const { return key; }
    void SetKey(Engine::Bytes value);
    void SetRandomKey();
    std::string HexKey() const;
    void SetHexKey(std::string_view text);
    std::string Base64Key() const;
    void SetBase64Key(std::string_view text);

    const Engine::Bytes& Message() const { return message; }
    void SetMessage(Engine::Bytes value) { message = std::move(value); }
    std::string HexMessage() const;
    void SetHexMessage(std::string_view text);
    std::string Base64Message() const;
    void SetBase64Message(std::string_view text);
    std::string TextMessage() const { return std::string(Engine::AsText(message)); }
    void SetTextMessage(std::string_view text) { message = Engine::ToBytes(text); }

    /// The one that was set, or else the one that Encrypt drew last.
    const std::optional<Engine::Bytes>& Nonce() const { return nonce; }
    void SetNonce(std::optional<Engine::Bytes> value);
    std::string HexNonce() const;
    void SetHexNonce(std::string_view text);
    std::string Base64Nonce() const;
    void SetBase64Nonce(std::string_view text);

    /// How many leading bytes of a sealed message are authenticated but not enciphered.
    int NonSecretPayloadLength() const { return nonSecretPayloadLength; }
    void SetNonSecretPayloadLength(int value) { nonSecretPayloadLength = value; }

    /// Throws InvalidOperationError without a key or a message.
    void Check() const;
    /// Replaces the message with its sealed form, under a fresh nonce unless one was set.
    void Encrypt(Engine::ByteSpan nonSecretPayload = {});
    /// Replaces the message with its plain form, or throws CryptographyError and leaves it. With a nonce at
    /// hand, the message is taken to hold none.
    void Decrypt();

private:
    Engine::AesGcmSettings Settings(Engine::ByteSpan usedNonce, Engine::ByteSpan associatedData) const;

    int keySize, macSize, nonceSize;
    Engine::Bytes key, message;
    std::optional<Engine::Bytes> nonce;
    bool nonceWasGiven = false;
    int nonSecretPayloadLength = 0;
};

}  // namespace Halvix
