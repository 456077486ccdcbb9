/*
 * Has ICU look for a signature at the start of the bytes, cuts it off and converts UTF-16 and
 * UTF-32 to UTF-8.
 */
#include "engine/format/ByteOrderMark.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

namespace Engine {

std::string DecodeByByteOrderMark(std::string_view bytes) {
    UErrorCode status = U_ZERO_ERROR;
    int markLength = 0;
    const int length = static_cast<int>(bytes.size());
    const char* encoding = ucnv_detectUnicodeSignature(bytes.data(), length, &markLength, &status);
    const std::string_view name = encoding ? encoding : "";

    if (name == "UTF-8") return std::string(bytes.substr(markLength));
    // ICU also knows signatures of other encodings. Those bytes are returned whole, like bytes
    // without a mark.
    if (!name.starts_with("UTF-16") && !name.starts_with("UTF-32")) return std::string(bytes);
    std::string text;
    icu::UnicodeString(bytes.data() + markLength, length - markLength, encoding).toUTF8String(text);
    return text;
}

}  // namespace Engine
