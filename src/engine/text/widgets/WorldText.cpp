/*
 * Draws a text as a mesh in the world. The setters mark it dirty, and the next Render lays the
 * text out and builds the mesh again; other frames reuse the mesh.
 */
#include "engine/text/widgets/WorldText.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"

namespace Engine {

void WorldText::Describe(Type<WorldText>& type) {
    type.Base<Renderer>()
        .Property("text", &WorldText::Text, &WorldText::SetText)
        .Property("font", &WorldText::GetFont, &WorldText::SetFont)
        .Property("fontStyle", &WorldText::GetFontStyle, &WorldText::SetFontStyle)
        .Property("fontSize", &WorldText::FontSize, &WorldText::SetFontSize)
        .Property("alignment", &WorldText::Alignment, &WorldText::SetAlignment)
        .Property("colour", &WorldText::GetColour, &WorldText::SetColour)
        .Property("effects", &WorldText::Effects, &WorldText::SetEffects);
}

void WorldText::Render(DrawList& list) {
    if (std::exchange(dirty, false)) {
        mesh.Clear();
        generator.Generate(text, settings);
        geometry.Build(generator, look, mesh);
    }
    // The mesh is in local space and the matrix is read at each draw, so moving the object needs
    // no new layout.
    const Transform& transform = *GetTransform();
    list.BeginGroup(sortingOrder, transform.Position(), this);
    geometry.Draw({mesh.vertices, mesh.indices, transform.LocalToWorld()},
                  [&](const TriangleBatch& part) { list.Add(part); });
}

}  // namespace Engine
