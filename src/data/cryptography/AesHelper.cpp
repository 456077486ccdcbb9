/*
 * Wraps the engine's AES functions for text, with the argument checks in one place. The Base64
 * functions only convert and leave checking and encryption to the byte functions. Decryption needs
 * the same key and initialisation vector that encryption was given.
 */
#include "data/cryptography/AesHelper.h"

#include "engine/format/ByteOrderMark.h"
#include "engine/net/Crypto.h"

namespace Halvix::AesHelper {
namespace {

// Stops at the first empty argument and names it in the error. An empty text therefore cannot be
// encrypted, and callers must handle that case themselves.
void CheckArguments(ByteSpan data, const char* dataName, ByteSpan key, ByteSpan initialisationVector) {
    const auto require = [](ByteSpan argument, const std::string& name) {
        if (argument.empty()) throw Engine::ArgumentError("Value cannot be empty: " + name);
    };
    require(data, dataName);
    require(key, "key");
    require(initialisationVector, "initialisationVector");
}

}  // namespace

Engine::Bytes EncryptStringToBytes(std::string_view plainText, ByteSpan key, ByteSpan initialisationVector) {
    CheckArguments(Engine::AsBytes(plainText), "plainText", key, initialisationVector);
    return Engine::EncryptAesCbc(Engine::AsBytes(plainText), key, initialisationVector);
}

std::string DecryptStringFromBytes(ByteSpan encryptedBytes, ByteSpan key, ByteSpan initialisationVector) {
    CheckArguments(encryptedBytes, "encryptedBytes", key, initialisationVector);
    const Engine::Bytes plain = Engine::DecryptAesCbc(encryptedBytes, key, initialisationVector);
    // A byte order mark at the start of the decrypted bytes selects their encoding.
    return Engine::DecodeByByteOrderMark(Engine::AsText(plain));
}

Base64String EncryptStringToBase64(std::string_view plainText, ByteSpan key, ByteSpan initialisationVector) {
    return Base64String::FromBytes(EncryptStringToBytes(plainText, key, initialisationVector));
}

std::string DecryptStringFromBase64(const Base64String& base64String, ByteSpan key,
                                    ByteSpan initialisationVector) {
    // Errors about the data name "encryptedBytes", as the check runs after decoding.
    return DecryptStringFromBytes(base64String.ToBytes(), key, initialisationVector);
}

}  // namespace Halvix::AesHelper
