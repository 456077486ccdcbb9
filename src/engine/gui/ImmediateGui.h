#pragma once

#include <deque>

#include "engine/gui/GuiStyle.h"
#include "engine/object/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextGeometry.h"

namespace Engine {

/// Controls that are described afresh in every frame and drawn over everything else, for tools and debugging;
/// a runtime service. Rectangles are screen pixels from the top left, with y running down.
class ImmediateGui final : private Drawable {
public:
    explicit ImmediateGui(Runtime& runtime);

    /// Raised once in each frame. The drawing calls throw InvalidOperationError outside its handlers.
    Event<> PassIsRunning;

    GuiSkin skin;
    /// While false, controls are drawn faded and ignore the pointer. Each pass starts with it true.
    bool enabled = true;

    Vector2 Measure(const GuiContent& content, const GuiStyle& style);

    /// The two differ only in the style that they are usually given.
    void Box(const Rect& area, const GuiContent& content, const GuiStyle& style);
    void Label(const Rect& area, const GuiContent& content, const GuiStyle& style) {
        Box(area, content, style);
    }
    /// True in the frame in which a press that began on it is released on it.
    bool Button(const Rect& area, const GuiContent& content, const GuiStyle& style);
    /// Gives `value`, turned over by a click.
    bool Toggle(const Rect& area, bool value, const GuiContent& content, const GuiStyle& style);

private:
    /// A text or a quad of this frame. They are kept from frame to frame for their buffers.
    struct Piece {
        UiMesh mesh;
        Ref<Texture> texture;
        bool isText = false;
        TextGenerator generator;
        TextGeometry geometry;
    };

    void RunPass();
    void DrawOverlay(DrawList& list) override;
    bool PressedOn(const Rect& area) const;
    bool TakeClick(const Rect& area);
    Piece& NextPiece();
    void AddQuad(const Rect& screenArea, Colour colour, const Ref<Texture>& texture = {});
    Colour Faded(Colour colour) const { return enabled ? colour : colour.WithAlpha(colour.a / 2); }

    std::deque<Piece> pieces;
    std::size_t pieceCount = 0;
    TextGenerator measurer;
    std::optional<Vector2> pressPoint;
    bool inPass = false;
};

}  // namespace Engine
