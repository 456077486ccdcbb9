/*
 * Keeps one typeface for each distinct file content, and loads the default and fallback ones
 * through Resources when first asked for.
 */
#include "engine/text/FontLibrary.h"

#include "engine/content/Resources.h"
#include "engine/object/Errors.h"
#include "engine/text/Font.h"

namespace Engine {
namespace {

const Typeface* LoadTypeface(const std::string& name) {
    const Ref<Font> font = Service<Resources>().Load<Font>(name);
    // Thrown before the caller stores anything, so the next request tries the load again.
    if (!font || !font->GetTypeface()) throw IoError("The content has no font file \"" + name + "\"");
    return font->GetTypeface();
}

}  // namespace

const Typeface& FontLibrary::Open(const std::string& fileBytes) {
    for (const auto& typeface : typefaces) {
        if (typeface->FileBytes() == fileBytes) return *typeface;
    }
    // Each typeface has its own allocation, so references handed out survive the vector's growth.
    return *typefaces.emplace_back(std::make_unique<Typeface>(fileBytes));
}

const Typeface& FontLibrary::TypefaceOf(const Ref<Font>& font) {
    if (font && font->GetTypeface()) return *font->GetTypeface();
    if (!standard) standard = LoadTypeface("fonts/default");
    return *standard;
}

const Typeface& FontLibrary::Fallback() {
    if (!fallback) fallback = LoadTypeface("fonts/fallback");
    return *fallback;
}

}  // namespace Engine
