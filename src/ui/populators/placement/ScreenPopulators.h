#pragma once

#include "engine/ui/UiBehaviour.h"
#include "ui/binding/layout/LayoutNodes.h"
#include "ui/binding/layout/TransformNodes.h"
#include "ui/populators/UiPopulator.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Halvix {

class RectTransformFollower;

/// Passes its rectangle's changes of size on to components that are not UI behaviours.
class RectangleWatcher : public Engine::UiBehaviour {
public:
    Event<> RectangleHasChanged;

    void HandleRectangleChanged() override { RectangleHasChanged(); }
};

/// Keeps its object's world position and its node's the same: a change of the node moves the object, and a
/// resize of the object is written back.
template <class NodeType>
class UiWorldPositionPopulator : public UiNodePopulator<NodeType> {
protected:
    bool Setup() override;
    void Refresh() override;
    bool UseObservers() const override { return true; }
    void RegisterObservers() override { this->RegisterForObservation(screenPosition); }

private:
    void OnResized();

    UiPopulator::Vector3Value screenPosition;
};

/// Binds its object's position.
class UiScreenPositionPopulator : public UiWorldPositionPopulator<UiDataStorageNodeScreenPosition> {
public:
    static void Describe(Engine::Type<UiScreenPositionPopulator>& type);
};

/// Binds its object's position, and turns it about the z axis alone.
class UiScreenPositionAndRotationPopulator
    : public UiWorldPositionPopulator<UiDataStorageNodeScreenPositionAndRotation> {
public:
    static void Describe(Engine::Type<UiScreenPositionAndRotationPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    void RegisterObservers() override;

private:
    FloatValue rotation;
};

/// Gives its node the object's rectangle on screen, whenever the view is enabled.
class UiScreenRectanglePopulator : public UiNodePopulator<UiDataStorageNodeScreenRectangle> {
public:
    static void Describe(Engine::Type<UiScreenRectanglePopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    bool UseObservers() const override { return true; }

private:
    Ref<Engine::Canvas> canvas;
    Ref<Engine::RectTransform> rectTransform;
};

/// Hands its rectangle to the node under an id, once.
class UiRectTransformPopulator : public UiNodePopulator<UiDataStorageNodeRectTransform> {
public:
    static void Describe(Engine::Type<UiRectTransformPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override {}
    bool UseObservers() const override { return true; }

private:
    std::string id;
};

/// Runs a follower for as long as the node has a rectangle for it to follow.
class UiRectTransformFollowerPopulator : public UiNodePopulator<UiDataStorageNodeRectTransformFollower> {
public:
    static void Describe(Engine::Type<UiRectTransformFollowerPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<RectTransformFollower> follower;
};

/// Stretches its object over the parent, less the node's insets.
class UiTransformInsetPopulator : public UiNodePopulator<UiDataStorageNodeTransformInset> {
public:
    static void Describe(Engine::Type<UiTransformInsetPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<Engine::RectTransform> rectTransform;
    TransformInsetValue inset;
};

}  // namespace Halvix
