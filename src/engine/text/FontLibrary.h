#pragma once

#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Typeface.h"

namespace Engine {

class Font;

/// The runtime service that owns the typefaces. They are few and small, so none is ever released, and layouts
/// and the glyph atlas can point at them.
class FontLibrary {
public:
    /// The same file gives the same typeface.
    const Typeface& Open(const std::string& fileBytes);

    /// An empty font gives the default one.
    const Typeface& TypefaceOf(const Ref<Font>& font);
    /// Supplies the characters that a text's own font lacks.
    const Typeface& Fallback();

    LineBreaker& Breaker() { return breaker; }

private:
    std::vector<std::unique_ptr<Typeface>> typefaces;
    const Typeface* standard = nullptr;
    const Typeface* fallback = nullptr;
    LineBreaker breaker;
};

}  // namespace Engine
