#pragma once

#include "engine/maths/Colour.h"
#include "engine/maths/Matrix4.h"
#include "engine/maths/Ray.h"
#include "engine/maths/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

class RenderTexture;

/// Draws what lies along its object's +z every frame while it is enabled. Screen points are pixels and
/// viewport points run from 0 to 1, both from the bottom left; their z is the distance in front of the
/// camera.
class Camera final : public Component {
public:
    enum class Clear { SolidColour, DepthOnly };

    static constexpr std::string_view MainTag = "MainCamera";

    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose object has the main tag, or empty.
    static Ref<Camera> Main();

    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height.
    float nearClip = 0.3f;
    float farClip = 1000;
    Clear clear = Clear::SolidColour;
    Colour background = Colour::Black();
    LayerMask cullingMask;
    Rect viewport{0, 0, 1, 1};
    float depth = 0;  ///< Cameras draw from the lowest to the highest.
    bool antiAliasing = true;
    Ref<RenderTexture> targetTexture;  ///< Without one it draws on the screen.

    /// The viewport in whole pixels.
    Rect PixelArea() const;
    float Aspect() const;
    /// Half the height of what is in view at that distance.
    float HalfHeightAt(float distance) const;

    /// The object's scale plays no part.
    Matrix4 WorldToView() const;
    Matrix4 Projection() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 world) const {
        return ViewportToScreenPoint(WorldToViewportPoint(world));
    }
    Vector3 ScreenToWorldPoint(Vector3 point) const {
        return ViewportToWorldPoint(ScreenToViewportPoint(point));
    }
    /// It starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    /// Draws once, now, whether it is enabled or not.
    void Render();

    void HandleEnabled() override;
    void HandleDisabled() override;
};

}  // namespace Engine
