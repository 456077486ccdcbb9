#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

/// Something that takes part in drawing, from RenderSystem::Add until RenderSystem::Remove. Without a
/// window it is never asked to.
class Drawable {
public:
    /// Called once for each camera. It must not change the scene.
    virtual void Draw(DrawList& /*list*/) {}
    /// Called once after all cameras, for what lies over them in screen pixels.
    virtual void DrawOverlay(DrawList& /*list*/) {}

protected:
    ~Drawable() = default;
};

/// A component that, while enabled, is drawn by every camera that sees its object's layer.
class Renderer : public Component, private Drawable {
public:
    static void Describe(Type<Renderer>& type);

    /// Among transparent things a higher order is drawn later, whatever the distance.
    int sortingOrder = 0;

    void HandleEnabled() override;
    void HandleDisabled() override;

protected:
    virtual void Render(DrawList& list) = 0;

private:
    void Draw(DrawList& list) final;
};

/// Sorts the transparent things on and below its object as one, so that nothing else comes between them.
class SortingGroup final : public Component {
public:
    static void Describe(Type<SortingGroup>& type);

    int sortingOrder = 0;

    void HandleEnabled() override;
    void HandleDisabled() override;
};

}  // namespace Engine
