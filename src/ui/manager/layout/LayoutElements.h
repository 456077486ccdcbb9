#pragma once

#include "engine/ui/layout/LayoutElement.h"
#include "ui/manager/layout/ReferenceScaled.h"

namespace Halvix {

/// A layout element whose minimum and preferred sizes follow a reference rectangle. Setters take unscaled
/// sizes.
class ScaledLayoutElement : public Engine::LayoutElement, public ReferenceScaled {
public:
    static void Describe(Engine::Type<ScaledLayoutElement>& type);

    float MinSize(Engine::Axis axis) const override { return LayoutElement::MinSize(axis) * Scale(); }
    float PreferredSize(Engine::Axis axis) const override {
        return LayoutElement::PreferredSize(axis) * Scale();
    }
};

/// A layout element whose sizes grow from nothing and shrink back. It starts collapsed.
class ResizableLayoutElement : public ScaledLayoutElement {
public:
    static void Describe(Engine::Type<ResizableLayoutElement>& type);

    /// Both with the expansion, from 0 to 1.
    Event<float> ElementHasResized;
    Event<float> ElementIsResizing;

    /// An empty function stands for the scaled frame time.
    void SetDeltaTimeFunction(std::function<float()> function) { deltaTimeFunction = std::move(function); }
    /// Whether it is moving.
    bool Active() const { return moving; }
    bool Expanded() const { return targetExpansion == 1; }
    /// Unless it is fully expanded, it grows again from nothing.
    void Expand();
    void Contract();

    float MinSize(Engine::Axis axis) const override { return Resized(ScaledLayoutElement::MinSize(axis)); }
    float PreferredSize(Engine::Axis axis) const override {
        return Resized(ScaledLayoutElement::PreferredSize(axis));
    }
    float FlexibleSize(Engine::Axis axis) const override {
        return Resized(ScaledLayoutElement::FlexibleSize(axis));
    }

    void HandleFrame() override;

private:
    float Resized(float size) const { return size >= 0 ? size * expansion : -1; }

    std::function<float()> deltaTimeFunction;
    float expansion = 0;
    float targetExpansion = 0;
    float moveSpeed = 3;
    bool moving = true;
};

/// A layout element whose minimum and preferred sizes are in screen pixels.
class PixelLayoutElement : public Engine::LayoutElement {
public:
    static void Describe(Engine::Type<PixelLayoutElement>& type);

    float MinSize(Engine::Axis axis) const override { return LayoutElement::MinSize(axis) * UnitSize(); }
    float PreferredSize(Engine::Axis axis) const override {
        return LayoutElement::PreferredSize(axis) * UnitSize();
    }

protected:
    /// Canvas units in one authored unit.
    virtual float UnitSize() const;

private:
    Ref<Engine::Canvas> canvas;
};

/// A layout element whose sizes are in points, which are equally large on every screen.
class PointLayoutElement : public PixelLayoutElement {
public:
    void HandleEnabled() override;

protected:
    float UnitSize() const override;

private:
    float devicePointDpi = 0;
};

/// The strip that is kept clear for a notch. Its two fields only say which strip it is.
class IPhoneXNotchLayoutElement : public PointLayoutElement {
public:
    enum class Placement { Top, Bottom };
    enum class Orientation { Portrait, Landscape };

    static void Describe(Engine::Type<IPhoneXNotchLayoutElement>& type);

private:
    Placement placement = Placement::Top;
    Orientation orientation = Orientation::Portrait;
};

}  // namespace Halvix
