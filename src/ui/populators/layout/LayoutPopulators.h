#pragma once

#include "ui/binding/layout/LayoutNodes.h"
#include "ui/binding/selectors/SelectorNodes.h"
#include "ui/populators/UiPopulator.h"

namespace Engine {
class LayoutElement;
class LayoutGroup;
}  // namespace Engine

namespace Halvix {

class RadialLayoutGroup;
class ResizableLayoutElement;

/// Sets the sizes that a layout element asks for.
class UiLayoutElementPopulator : public UiNodePopulator<UiDataStorageNodeLayoutElement> {
public:
    static void Describe(Engine::Type<UiLayoutElementPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    bool UseObservers() const override { return true; }
    void RegisterObservers() override;

private:
    Ref<Engine::LayoutElement> layoutElement;
    BooleanValue ignoreLayout;
    FloatValue minimumWidth;
    FloatValue minimumHeight;
    FloatValue preferredWidth;
    FloatValue preferredHeight;
    FloatValue flexibleWidth;
    FloatValue flexibleHeight;
    IntegerValue layoutPriority;
};

/// Expands and contracts an element in UI time, and tells the node while it moves and when it arrives.
class UiResizableLayoutElementPopulator : public UiNodePopulator<UiDataStorageNodeResizableLayoutElement> {
public:
    static void Describe(Engine::Type<UiResizableLayoutElementPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;

private:
    void RefreshLayoutElement();
    void OnElementResized(float size);
    void OnElementResizing();

    Ref<ResizableLayoutElement> layoutElement;
    BooleanValue expanded;
};

/// Aligns the children of a layout group.
class UiLayoutGroupPopulator : public UiNodePopulator<UiDataStorageNodeLayoutGroup> {
public:
    static void Describe(Engine::Type<UiLayoutGroupPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<Engine::LayoutGroup> layoutGroup;
    EnumerationValue<Engine::TextAnchor> childAlignment;
};

/// Pairs a radial group with its node. It applies nothing, not even the node's rotation.
class UiRadialLayoutGroupPopulator : public UiNodePopulator<UiDataStorageNodeRadialLayoutGroup> {
public:
    static void Describe(Engine::Type<UiRadialLayoutGroupPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override {}

private:
    Ref<RadialLayoutGroup> radialLayoutGroup;
};

/// Sets an aspect fitter's mode and ratio.
class UiAspectRatioFitterPopulator : public UiNodePopulator<UiDataStorageNodeAspectRatioFitter> {
public:
    static void Describe(Engine::Type<UiAspectRatioFitterPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<Engine::AspectFitter> aspectRatioFitter;
    EnumerationValue<Engine::AspectMode> aspectMode;
    FloatValue aspectRatio;
};

}  // namespace Halvix
