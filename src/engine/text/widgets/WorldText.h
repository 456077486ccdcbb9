#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextGeometry.h"

namespace Engine {

/// A text that stands in the world without a canvas, in its object's xy plane, to be read looking along +z.
/// The alignment says which point of it is at the object. For a text that wraps or fits itself, use a world
/// canvas.
class WorldText final : public Renderer {
public:
    static void Describe(Type<WorldText>& type);

    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { Change(text, value); }
    const Ref<Font>& GetFont() const { return settings.font; }
    void SetFont(const Ref<Font>& value) { Change(settings.font, value); }
    FontStyle GetFontStyle() const { return static_cast<FontStyle>(settings.style); }
    void SetFontStyle(FontStyle value) { Change(settings.style, FlagsOf(value)); }
    /// In world units.
    float FontSize() const { return settings.fontSize; }
    void SetFontSize(float value) { Change(settings.fontSize, value); }
    TextAnchor Alignment() const { return settings.alignment; }
    void SetAlignment(TextAnchor value) { Change(settings.alignment, value); }
    Colour GetColour() const { return look.colour; }
    void SetColour(Colour value) { Change(look.colour, value); }
    const TextEffects& Effects() const { return look.effects; }
    void SetEffects(const TextEffects& value) { Change(look.effects, value); }

private:
    void Render(DrawList& list) override;

    template <class Member, class Value>
    void Change(Member& member, const Value& value) {
        if (member == value) return;
        member = value;
        dirty = true;
    }

    std::string text;
    TextSettings settings{.tags = true, .fontSize = 1, .alignment = TextAnchor::MiddleCentre, .wrap = false};
    TextGeometry::Look look;

    bool dirty = true;
    TextGenerator generator;
    TextGeometry geometry;
    UiMesh mesh;
};

}  // namespace Engine
