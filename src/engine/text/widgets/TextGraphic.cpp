/*
 * Lays out a string with its settings and turns the layout into a mesh. Setters only mark the
 * graphic dirty; FillMesh later generates the layout for the current text box and builds the
 * geometry from it. The preferred sizes come from the same settings, with the margins added.
 */
#include "engine/text/widgets/TextGraphic.h"

#include "engine/text/Font.h"

namespace Engine {

void TextGraphic::Describe(Type<TextGraphic>& type) {
    type.Base<Graphic>()
        // Loading and cloning bypass a subclass's setter, which may need fields that are not there yet.
        .Property("text", &TextGraphic::Text,
                  [](TextGraphic& self, const std::string& value) { self.TextGraphic::SetText(value); })
        .Property("font", &TextGraphic::GetFont, &TextGraphic::SetFont)
        .Property("alignment", &TextGraphic::Alignment, &TextGraphic::SetAlignment)
        .Property("wrap", &TextGraphic::Wrap, &TextGraphic::SetWrap)
        .Property("truncate", &TextGraphic::Truncate, &TextGraphic::SetTruncate)
        .Property("lineSpacing", &TextGraphic::LineSpacing, &TextGraphic::SetLineSpacing)
        .Property("tags", &TextGraphic::Tags, &TextGraphic::SetTags)
        .Property("effects", &TextGraphic::Effects, &TextGraphic::SetEffects);
}

void TextGraphic::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    SetAllDirty();
}

TextSettings TextGraphic::GenerationSettings(Vector2 extents) const {
    TextSettings boxed = settings;
    boxed.extents = extents;
    return boxed;
}

const TextGenerator& TextGraphic::LayOut() {
    generator.Generate(text, GenerationSettings(TextBox().Size()));
    return generator;
}

float TextGraphic::PreferredSize(Axis axis) const {
    // The height depends on the width that the rectangle has now, so the width must be settled
    // first.
    if (axis == AxisY) return PreferredHeightAt(PixelAdjustedRectangle().width);
    return generator.PreferredWidth(text, settings) + margins.Horizontal();
}

float TextGraphic::PreferredHeightAt(float width) const {
    // With a width of 200 and side margins of 20 in all, the text is measured at 180.
    return generator.PreferredHeight(text, GenerationSettings({width - margins.Horizontal(), 0})) +
           margins.Vertical();
}

void TextGraphic::FillMesh(UiMesh& mesh) {
    // Must run before LayOut, which reads the sizes that a subclass may set here.
    HandleBeforeGeometry();
    geometry.Build(LayOut(), {TextBox().Min(), GetColour(), effects, reveal, sprites}, mesh);
}

}  // namespace Engine
