#pragma once

#include <cstddef>

#include "engine/net/Bytes.h"
#include "engine/object/Errors.h"

namespace Engine {

/// A key, nonce or tag of a length that the cipher does not take, bad padding, or a failed authentication.
struct CryptographyError : Error {
    using Error::Error;
};

/// From the system's secure generator.
Bytes RandomBytes(std::size_t count);

Bytes Md5(ByteSpan bytes);

/// AES in CBC mode with PKCS #7 padding. The key is 16, 24 or 32 bytes long and the vector 16.
Bytes EncryptAesCbc(ByteSpan plain, ByteSpan key, ByteSpan initialisationVector);
Bytes DecryptAesCbc(ByteSpan encrypted, ByteSpan key, ByteSpan initialisationVector);

struct AesGcmSettings {
    ByteSpan key;
    ByteSpan nonce;           ///< Of any length but 0.
    ByteSpan associatedData;  ///< Authenticated, and not enciphered.
    std::size_t tagSize = 16;
};

/// Gives the ciphertext followed by the tag.
Bytes SealAesGcm(ByteSpan plain, const AesGcmSettings& settings);
Bytes OpenAesGcm(ByteSpan sealed, const AesGcmSettings& settings);

}  // namespace Engine
