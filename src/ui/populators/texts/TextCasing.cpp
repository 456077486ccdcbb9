/*
 * Keeps the last converted text with the mode, source text and culture name it came from, and
 * converts again only when one of them differs.
 */
#include "ui/populators/texts/TextCasing.h"

#include "core/Vocabulary.h"
#include "engine/format/CurrentCulture.h"

namespace Halvix {

const std::string& TextCasing::Apply(Mode mode, const std::string& text) {
    if (mode == Mode::AsIs) return text;
    if (mode != Mode::UpperCase && mode != Mode::LowerCase) {
        throw InvalidOperationError("Unsupported display mode: " + std::to_string(static_cast<int>(mode)));
    }

    const Engine::Culture& culture = Engine::CurrentCulture();
    // lastMode starts as AsIs, which never gets this far, so the first call converts.
    if (mode != lastMode || text != lastText || culture.Name() != lastCulture) {
        result = mode == Mode::UpperCase ? culture.ToUpper(text) : culture.ToLower(text);
        lastMode = mode;
        lastText = text;
        lastCulture = culture.Name();
    }
    return result;
}

}  // namespace Halvix
