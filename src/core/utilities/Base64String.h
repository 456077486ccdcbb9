#pragma once

#include <string>
#include <utility>

#include "engine/net/Encoding.h"

namespace Halvix {

/// Text that is meant to be Base64. It is checked only when it is decoded.
class Base64String {
public:
    static Base64String FromString(std::string text) { return Base64String(std::move(text)); }
    static Base64String FromBytes(Engine::ByteSpan bytes) {
        return Base64String(Engine::EncodeBase64(bytes));
    }

    /// Throws FormatError.
    Engine::Bytes ToBytes() const { return Engine::DecodeBase64(text); }
    const std::string& ToString() const { return text; }

private:
    explicit Base64String(std::string text) : text(std::move(text)) {}

    std::string text;
};

}  // namespace Halvix
