#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/object/Ref.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/graphics/AtlasPacker.h"

namespace Engine {

class AtlasTexture;
class Texture;
class Typeface;

/// The runtime service that holds every glyph drawn so far as a distance field, so one picture of a glyph
/// serves all sizes, outlines and shadows. A glyph never moves: when a page is full, another is begun.
class GlyphAtlas {
public:
    /// How many ems the field reaches beyond a glyph's edge.
    static constexpr float Range = 0.25f;

    struct Entry {
        Ref<Texture> page;  ///< Empty for a glyph that draws nothing.
        Area uv;
        Area ems;  ///< What the field covers, from the pen.
    };

    static constexpr float ToField(float ems) { return ems / (2 * Range); }

    const Entry& Find(const Typeface& typeface, std::uint32_t glyph, bool bold);

private:
    Entry Add(const Typeface& typeface, std::uint32_t glyph, bool bold);

    std::map<std::tuple<const Typeface*, std::uint32_t, bool>, Entry> entries;
    Ref<AtlasTexture> page;
    std::optional<AtlasPacker> packer;
};

}  // namespace Engine
