#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Halvix {

/// Keeps the width of what its object's camera sees the same on every shape of screen. Without a camera it
/// disables itself.
class HorizontalFit : public Engine::Component {
public:
    void HandleCreated() override;
    void HandleEnabled() override { Refresh(); }
    void HandleFrame() override { Refresh(); }

protected:
    void Refresh();
    virtual void Fit(Engine::Camera& camera, float width, float height) const = 0;

private:
    Engine::Ref<Engine::Camera> targetCamera;
};

/// For a perspective camera.
class HorizontalFov : public HorizontalFit {
public:
    static void Describe(Engine::Type<HorizontalFov>& type);

private:
    void Fit(Engine::Camera& camera, float width, float height) const override;

    float fieldOfView = 45;  ///< In degrees.
};

/// For an orthographic camera.
class HorizontalSize : public HorizontalFit {
public:
    static void Describe(Engine::Type<HorizontalSize>& type);

private:
    void Fit(Engine::Camera& camera, float width, float height) const override;

    float size = 5;  ///< Half the width.
};

}  // namespace Halvix
