#pragma once

#include <span>
#include <vector>

#include "engine/object/FunctionRef.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

class Sprite;
class TextGenerator;

/// Turns a laid-out text into triangles and draws them in layers: all shadows, all outlines, then the letters
/// and sprites, so that no outline covers a neighbouring letter. The layers share a draw call.
class TextGeometry {
public:
    struct Look {
        Vector2 origin;  ///< Where the bottom left of the layout's box goes.
        Colour colour = Colour::White();
        TextEffects effects;
        TextReveal reveal;
        std::span<const Ref<Sprite>> sprites;
    };

    /// `mesh` comes empty.
    void Build(const TextGenerator& layout, const Look& look, UiMesh& mesh);
    /// `batch` holds the mesh that was built, or several copies of it one after another.
    void Draw(const TriangleBatch& batch, FunctionRef<void(const TriangleBatch&)> submit) const;

private:
    /// How the glyphs of one layer differ from the letters themselves. Lengths are in ems.
    struct Coat {
        const Colour* colour = nullptr;
        Vector2 offset;
        float spread = 0;
        float softness = 0;
    };
    /// Consecutive triangles with one texture and style.
    struct Stretch {
        Ref<Texture> texture;
        GlyphStyle style;
        std::size_t indexCount = 0;
    };

    void AddGlyphs(const TextGenerator& layout, const Look& look, const Coat& coat, UiMesh& mesh);
    void AddSprites(const TextGenerator& layout, const Look& look, UiMesh& mesh);
    void CountQuad(const Ref<Texture>& texture, const GlyphStyle& style);

    std::vector<Stretch> stretches;
};

}  // namespace Engine
