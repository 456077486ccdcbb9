#pragma once

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

/// Draws four tinted copies of the graphic beside it, one towards each corner, behind that graphic.
class Outline final : public UiBehaviour, public IMeshEffect {
public:
    static void Describe(Type<Outline>& type);

    Colour EffectColour() const { return colour; }
    void SetEffectColour(Colour value);
    Vector2 Distance() const { return distance; }
    void SetDistance(Vector2 value);

    void ModifyMesh(UiMesh& mesh) override;
    void HandleEnabled() override { MarkGraphicDirty(); }
    void HandleDisabled() override { MarkGraphicDirty(); }

private:
    void MarkGraphicDirty() const;

    Colour colour{0, 0, 0, 0.5f};
    Vector2 distance{2, 2};
};

}  // namespace Engine
