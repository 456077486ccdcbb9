#pragma once

#include "engine/maths/Colour.h"
#include "engine/maths/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

/// One sun, and an ambient light that runs from the ground's colour below to the sky's above.
struct Lighting {
    Vector3 toSun{-0.36f, 0.72f, -0.593f};
    Colour sun{0.33f, 0.31f, 0.25f};
    Colour sky{0.77f, 0.78f, 0.84f};
    Colour ground{0.66f, 0.63f, 0.7f};
};

/// Lights all meshes along its object's +z. The one enabled last counts; with none, Lighting's defaults do.
class DirectionalLight final : public Component {
public:
    static void Describe(Type<DirectionalLight>& type);

    Colour colour = Lighting().sun;
    Colour skyColour = Lighting().sky;
    Colour groundColour = Lighting().ground;

    Lighting GetLighting() const;

    void HandleEnabled() override;
    void HandleDisabled() override;
};

}  // namespace Engine
