/*
 * Runs the GUI pass and turns its controls into meshes. RunPass records the press, empties the
 * piece list and raises PassIsRunning; the handlers' calls to Box, Button and Toggle append
 * pieces, which DrawOverlay later hands on in the same order, so later pieces lie on top. Clicks
 * are settled during the pass from `pressPoint`, which outlives single frames while the pointer is
 * held.
 */
#include "engine/gui/ImmediateGui.h"

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/window/Screen.h"

namespace Engine {
namespace {

constexpr float TickBoxSide = 16;
constexpr Colour PressedShade(0.7f, 0.7f, 0.7f);

Rect OnScreen(const Rect& area) {
    // Callers measure y downwards from the top, the screen upwards from the bottom. On a screen
    // 1080 high, an area from y 10 to 40 starts at 1080 - 40 = 1040.
    return {area.x, Service<Screen>().Height() - area.YMax(), area.width, area.height};
}

TextSettings SettingsOf(const GuiStyle& style, Vector2 extents = {}) {
    return {.fontSize = static_cast<float>(style.fontSize), .extents = extents, .alignment = style.alignment};
}

Vector2 ImageSize(const GuiContent& content) {
    return content.image ? content.image->Size() : Vector2();
}

}  // namespace

ImmediateGui::ImmediateGui(Runtime& runtime) {
    runtime.Get<RenderSystem>().Add(*this);
    runtime.AddStep(FrameStage::Layout, [this] { RunPass(); });
}

Vector2 ImmediateGui::Measure(const GuiContent& content, const GuiStyle& style) {
    const Vector2 image = ImageSize(content);
    const float width = image.x + measurer.PreferredWidth(content.text, SettingsOf(style));
    const float height = std::max(image.y, measurer.PreferredHeight(content.text, SettingsOf(style)));
    // Rounds up before padding, so that a text 40.2 wide gets 41 pixels and not too few.
    return {std::ceil(width) + style.padding.Horizontal(), std::ceil(height) + style.padding.Vertical()};
}

void ImmediateGui::Box(const Rect& area, const GuiContent& content, const GuiStyle& style) {
    // Comes first for two reasons: the background must lie beneath image and text, and AddQuad is
    // what throws outside the pass, since NextPiece does not check.
    AddQuad(OnScreen(area), style.background);
    const Rect inside = style.padding.Inside(OnScreen(area));
    const Vector2 image = ImageSize(content);
    if (content.image)
        AddQuad({{inside.x, inside.Centre().y - image.y / 2}, image}, Colour::White(), content.image);

    // The text begins where the image ends; without an image the inset is 0.
    const Rect textBox = Edges{.left = image.x}.Inside(inside);
    Piece& piece = NextPiece();
    piece.isText = true;
    piece.generator.Generate(content.text, SettingsOf(style, textBox.Size()));
    piece.geometry.Build(piece.generator, {textBox.Min(), Faded(style.textColour)}, piece.mesh);
}

bool ImmediateGui::Button(const Rect& area, const GuiContent& content, const GuiStyle& style) {
    GuiStyle shown = style;
    // Tested before TakeClick, which clears the press, so the button still looks pressed in the
    // frame of its release.
    if (PressedOn(area)) shown.background *= PressedShade;
    Box(area, content, shown);
    return TakeClick(area);
}

bool ImmediateGui::Toggle(const Rect& area, bool value, const GuiContent& content, const GuiStyle& style) {
    // A click makes Button true, and comparing with != then flips the value, so the new state is
    // drawn in this same frame.
    value = value != Button(area, content, style);
    const Vector2 centre(area.x + style.padding.left / 2, OnScreen(area).Centre().y);
    const auto square = [&](float side) { return Rect(centre - Vector2(side, side) / 2, {side, side}); };
    AddQuad(square(TickBoxSide), style.textColour);
    // 16 - 6 = 10, which leaves a frame 3 pixels wide around the tick.
    if (value) AddQuad(square(TickBoxSide - 6), skin.button.background);
    return value;
}

void ImmediateGui::RunPass() {
    const Input& input = Service<Input>();
    if (input.PointerDown()) pressPoint = input.PointerPosition();
    // Only the count is reset; the pieces keep their buffers for NextPiece to reuse.
    pieceCount = 0;
    enabled = inPass = true;
    Runtime::Current().Guard([this] { PassIsRunning(); });
    inPass = false;
    // Cleared after the handlers, not before, because a button needs the press point in the frame
    // of the release.
    if (!input.PointerHeld()) pressPoint.reset();
}

void ImmediateGui::DrawOverlay(DrawList& list) {
    list.BeginGroup(std::numeric_limits<int>::max());
    // Entries from `pieceCount` on are left over from a fuller frame and must not be drawn.
    for (std::size_t i = 0; i < pieceCount; ++i) {
        const Piece& piece = pieces[i];
        const TriangleBatch batch{
            .vertices = piece.mesh.vertices, .indices = piece.mesh.indices, .texture = piece.texture.Get()};
        if (piece.isText) {
            piece.geometry.Draw(batch, [&](const TriangleBatch& part) { list.Add(part); });
        } else {
            list.Add(batch);
        }
    }
}

bool ImmediateGui::PressedOn(const Rect& area) const {
    const Rect onScreen = OnScreen(area);
    // Both the start of the press and the pointer's present position must be inside, so dragging
    // off a button before release cancels the click.
    return enabled && pressPoint && onScreen.Contains(*pressPoint) &&
           onScreen.Contains(Service<Input>().PointerPosition());
}

bool ImmediateGui::TakeClick(const Rect& area) {
    const auto touches = Service<Input>().Touches();
    if (touches.empty() || touches[0].phase != TouchPhase::Ended || !PressedOn(area)) return false;
    // Uses up the press, so an overlapping control later in the pass cannot take the same click.
    pressPoint.reset();
    return true;
}

ImmediateGui::Piece& ImmediateGui::NextPiece() {
    // Grows only when a frame needs more pieces than any before it. Mesh, texture and kind are
    // reset below, as a reused piece may have held something else.
    if (pieceCount == pieces.size()) pieces.emplace_back();
    Piece& piece = pieces[pieceCount++];
    piece.mesh.Clear();
    piece.texture = nullptr;
    piece.isText = false;
    return piece;
}

void ImmediateGui::AddQuad(const Rect& screenArea, Colour colour, const Ref<Texture>& texture) {
    // Checked before the alpha test, so that a control with an invisible background throws as
    // well.
    if (!inPass) throw InvalidOperationError("Immediate-mode controls can only be drawn during the GUI pass");
    if (colour.a <= 0) return;
    Piece& piece = NextPiece();
    piece.mesh.AddQuad(Area::Of(screenArea), Area::Unit(), Faded(colour));
    piece.texture = texture;
}

}  // namespace Engine
