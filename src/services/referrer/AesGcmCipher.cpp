/*
 * Seals and opens one message in place: key, message and nonce are set first, and Encrypt or
 * Decrypt then swaps the message for its result. The hexadecimal and Base64 setters decode their
 * text and pass it to the byte setters, so a key's length is tested however it arrives. Encrypt
 * and Decrypt both begin with Check and share Settings, and Decrypt cuts the message in the order
 * in which Encrypt joins it.
 */
#include "services/referrer/AesGcmCipher.h"

#include <fmt/format.h>

#include "engine/net/Crypto.h"
#include "engine/net/Encoding.h"

namespace Halvix {

using Engine::Bytes;
using Engine::ByteSpan;

void AesGcmCipher::SetKey(Bytes value) {
    // The size is in bits and the value in bytes: the default of 256 asks for 32 bytes. A wrong
    // length throws before the old key is touched.
    if (std::ssize(value) != keySize / 8) {
        throw Engine::ArgumentError(
            fmt::format("Key needs to be {{{}}} bits: Length: {}", keySize, value.size() * 8));
    }
    key = std::move(value);
}

void AesGcmCipher::SetRandomKey() {
    SetKey(Engine::RandomBytes(keySize / 8));
}

void AesGcmCipher::SetNonce(std::optional<Bytes> value) {
    nonce = std::move(value);
    // Encrypt keeps a nonce that was given but replaces one that it drew itself. Passing nullopt
    // goes back to drawn nonces.
    nonceWasGiven = nonce.has_value();
}

std::string AesGcmCipher::HexKey() const {
    return Engine::EncodeHex(key);
}

void AesGcmCipher::SetHexKey(std::string_view text) {
    SetKey(Engine::DecodeHex(text));
}

std::string AesGcmCipher::Base64Key() const {
    return Engine::EncodeBase64(key);
}

void AesGcmCipher::SetBase64Key(std::string_view text) {
    SetKey(Engine::DecodeBase64(text));
}

std::string AesGcmCipher::HexMessage() const {
    return Engine::EncodeHex(message);
}

void AesGcmCipher::SetHexMessage(std::string_view text) {
    SetMessage(Engine::DecodeHex(text));
}

std::string AesGcmCipher::Base64Message() const {
    return Engine::EncodeBase64(message);
}

void AesGcmCipher::SetBase64Message(std::string_view text) {
    SetMessage(Engine::DecodeBase64(text));
}

std::string AesGcmCipher::HexNonce() const {
    return Engine::EncodeHex(nonce.value_or(Bytes()));
}

void AesGcmCipher::SetHexNonce(std::string_view text) {
    SetNonce(Engine::DecodeHex(text));
}

std::string AesGcmCipher::Base64Nonce() const {
    return Engine::EncodeBase64(nonce.value_or(Bytes()));
}

void AesGcmCipher::SetBase64Nonce(std::string_view text) {
    SetNonce(Engine::DecodeBase64(text));
}

void AesGcmCipher::Check() const {
    if (key.empty()) throw Engine::InvalidOperationError("No key set");
    if (message.empty()) throw Engine::InvalidOperationError("No message set");
}

Engine::AesGcmSettings AesGcmCipher::Settings(ByteSpan usedNonce, ByteSpan associatedData) const {
    return {key, usedNonce, associatedData, static_cast<std::size_t>(macSize / 8)};
}

void AesGcmCipher::Encrypt(ByteSpan nonSecretPayload) {
    Check();
    // Two messages under one key and nonce would give both away.
    if (!nonceWasGiven) nonce = Engine::RandomBytes(nonceSize / 8);
    const Bytes sealed = Engine::SealAesGcm(message, Settings(*nonce, nonSecretPayload));

    // A 5-byte payload, a 16-byte nonce, 10 bytes of text and a 16-byte tag make 47 bytes. Decrypt
    // relies on this order.
    Bytes whole(nonSecretPayload.begin(), nonSecretPayload.end());
    whole.insert(whole.end(), nonce->begin(), nonce->end());
    whole.insert(whole.end(), sealed.begin(), sealed.end());
    message = std::move(whole);
}

void AesGcmCipher::Decrypt() {
    Check();
    ByteSpan rest = message;
    // Cuts `count` bytes off the front of `rest` and returns them, so the order of the calls below
    // is the layout of the message.
    const auto take = [&rest](int count) {
        if (count < 0 || count > std::ssize(rest))
            throw Engine::CryptographyError("The message is too short");
        return std::exchange(rest, rest.subspan(count)).first(count);
    };
    const ByteSpan associatedData = take(nonSecretPayloadLength);
    const ByteSpan usedNonce = nonce ? ByteSpan(*nonce) : take(nonceSize / 8);
    // What is left is ciphertext and tag. The message is assigned only after the opening has
    // succeeded, so a throw leaves it sealed.
    message = Engine::OpenAesGcm(rest, Settings(usedNonce, associatedData));
}

}  // namespace Halvix
