#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/maths/Vector2.h"

namespace Engine {

/// A glyph chosen for one character of a run. Lengths are in ems, that is, for a font size of 1.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::size_t character = 0;  ///< Its place in the run.
    Vector2 offset;
    float advance = 0;
};

struct OutlineEdge {
    Vector2 from;
    Vector2 to;
};

/// A font file, ready to shape and draw. This is the only class that knows FreeType and HarfBuzz.
class Typeface {
public:
    /// Throws FormatError when the bytes are not a scalable font.
    explicit Typeface(std::string fileBytes);
    ~Typeface();

    const std::string& FileBytes() const;

    /// In ems above and below the baseline; both are positive.
    float Ascent() const;
    float Descent() const;

    bool Has(char32_t character) const;

    /// Replaces `glyphs` with those of the run, left to right. A character that the font lacks gets its
    /// "missing" box.
    void Shape(std::span<const char32_t> run, std::vector<ShapedGlyph>& glyphs) const;

    /// The glyph's closed contours as short straight edges, scaled so that an em is `size` long.
    std::vector<OutlineEdge> Outline(std::uint32_t glyph, float size) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

}  // namespace Engine
