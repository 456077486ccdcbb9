#pragma once

#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

class DrawList;
class Renderer;

/// Draws triangles that are in world space, of which there is at least one, unless they are out of view.
void SubmitEffect(DrawList& list, const Renderer& owner, const UiMesh& mesh, const Material* material,
                  const Texture* texture);

/// Presses triangles into the plane of their graphic, and gives them its colour.
void Flatten(UiMesh& mesh, Colour colour);

}  // namespace Engine
