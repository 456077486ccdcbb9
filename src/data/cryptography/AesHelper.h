#pragma once

#include <string>
#include <string_view>

#include "core/utilities/Base64String.h"
#include "engine/net/Bytes.h"

/// Encrypts texts with AES in CBC mode, under the caller's key and initialisation vector. An empty argument
/// is an ArgumentError, and whatever the cipher refuses a CryptographyError.
namespace Halvix::AesHelper {

using Engine::ByteSpan;

Engine::Bytes EncryptStringToBytes(std::string_view plainText, ByteSpan key, ByteSpan initialisationVector);
std::string DecryptStringFromBytes(ByteSpan encryptedBytes, ByteSpan key, ByteSpan initialisationVector);

Base64String EncryptStringToBase64(std::string_view plainText, ByteSpan key, ByteSpan initialisationVector);
std::string DecryptStringFromBase64(const Base64String& base64String, ByteSpan key,
                                    ByteSpan initialisationVector);

}  // namespace Halvix::AesHelper
