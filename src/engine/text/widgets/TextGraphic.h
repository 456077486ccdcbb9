#pragma once

#include "engine/text/TextGenerator.h"
#include "engine/text/TextGeometry.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// What the plain and the rich text share: a text laid out in the object's rectangle, on any kind of canvas.
class TextGraphic : public Graphic, public ILayoutElement {
public:
    static void Describe(Type<TextGraphic>& type);

    const std::string& Text() const { return text; }
    virtual void SetText(std::string_view value);

    /// Empty for the default font.
    const Ref<Font>& GetFont() const { return settings.font; }
    void SetFont(const Ref<Font>& value) { Change(settings.font, value); }
    TextAnchor Alignment() const { return settings.alignment; }
    void SetAlignment(TextAnchor value) { Change(settings.alignment, value); }
    bool Wrap() const { return settings.wrap; }
    void SetWrap(bool value) { Change(settings.wrap, value); }
    /// Whether lines below the rectangle are left out.
    bool Truncate() const { return settings.truncate; }
    void SetTruncate(bool value) { Change(settings.truncate, value); }
    float LineSpacing() const { return settings.lineSpacing; }
    void SetLineSpacing(float value) { Change(settings.lineSpacing, value); }
    /// Whether tags are obeyed; see ParseMarkup. Turn it off for what a player typed.
    bool Tags() const { return settings.tags; }
    void SetTags(bool value) { Change(settings.tags, value); }
    const TextEffects& Effects() const { return effects; }
    void SetEffects(const TextEffects& value) { Repaint(effects, value); }

    /// The text's settings for a box of this size, for a TextGenerator.
    TextSettings GenerationSettings(Vector2 extents) const;
    /// Where the text is laid out, in local space: the rectangle less any margins.
    Rect TextBox() const { return margins.Inside(PixelAdjustedRectangle()); }
    /// The text as it is laid out now. Its positions count from the bottom left of TextBox.
    const TextGenerator& LayOut();

    float PreferredSize(Axis axis) const override;
    /// The height that the text would like if its rectangle were this wide.
    float PreferredHeightAt(float width) const;

    void Draw(const TriangleBatch& batch, Submit submit) const override { geometry.Draw(batch, submit); }

protected:
    /// Called each time the geometry is about to be built. Sizes that are set here apply to it.
    virtual void HandleBeforeGeometry() {}
    void FillMesh(UiMesh& mesh) override;

    /// Stores a value that moves the glyphs.
    template <class T>
    void Change(T& member, const std::type_identity_t<T>& value) {
        if (Replace(member, value)) SetAllDirty();
    }
    /// Stores a value that only changes how they look.
    template <class T>
    void Repaint(T& member, const std::type_identity_t<T>& value) {
        if (Replace(member, value)) SetVerticesDirty();
    }

    TextSettings settings{.fontSize = 32, .minimumSize = 10, .maximumSize = 40};
    Edges margins;
    TextReveal reveal;
    std::vector<Ref<Sprite>> sprites;

private:
    std::string text;
    TextEffects effects;
    mutable TextGenerator generator;
    TextGeometry geometry;
};

}  // namespace Engine
