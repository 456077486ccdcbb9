#pragma once

#include "ui/binding/layout/LayoutNodes.h"
#include "ui/binding/presentation/EffectNodes.h"
#include "ui/binding/selectors/SelectorNodes.h"
#include "ui/populators/UiPopulator.h"

namespace Engine {
class Canvas;
class SortingGroup;
}  // namespace Engine

namespace Halvix {

/// Switches a canvas's object on and off, and sets its sorting.
class UiCanvasPopulator : public UiNodePopulator<UiDataStorageNodeCanvas> {
public:
    static void Describe(Engine::Type<UiCanvasPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    bool UseObservers() const override { return true; }
    void RegisterObservers() override { RegisterForObservation(disabled, overrideSorting, sortOrder); }

private:
    Ref<Engine::Canvas> canvas;
    BooleanValue disabled;
    BooleanValue overrideSorting;
    IntegerValue sortOrder;
};

/// Sets a sorting group's order.
class UiSortingGroupPopulator : public UiNodePopulator<UiDataStorageNodeSortingGroup> {
public:
    static void Describe(Engine::Type<UiSortingGroupPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<Engine::SortingGroup> sortingGroup;
    IntegerValue sortingOrder;
};

/// Switches an object on and off: its own, unless content names another. Its own has to start active.
class UiEnablePopulator : public UiNodePopulator<UiDataStorageNodeEnable> {
public:
    static void Describe(Engine::Type<UiEnablePopulator>& type);

    /// Also activates the view's object, so that it can start.
    void Register(const Ref<UiDataStorageNode>& value) override;

protected:
    bool Setup() override;
    void Refresh() override;
    bool UseObservers() const override { return true; }
    void RegisterObservers() override { RegisterForObservation(enabledSelf); }

private:
    Ref<SceneObject> enableSceneObject;
    BooleanValue enabledSelf;
};

/// An element that an onboarding guide can look up by its id.
class IOnboardingObjectLocator {
public:
    virtual ~IOnboardingObjectLocator() = default;

    virtual const std::string& Id() const = 0;

    /// All three are empty when no component is linked. One that is not a T is an InvalidCastError.
    template <class T>
    Ref<T> GetLinkedComponent() const {
        return LinkedComponent().template Cast<T>();
    }
    Ref<SceneObject> GetLinkedSceneObject() const;
    Ref<Transform> GetLinkedTransform() const;

private:
    virtual Ref<Engine::Component> LinkedComponent() const = 0;
};

/// Offers a component to an onboarding guide, under the node's id or else its own.
class UiOnboardingPopulator : public UiNodePopulator<UiDataStorageNodeOnboarding>,
                              public IOnboardingObjectLocator {
public:
    static void Describe(Engine::Type<UiOnboardingPopulator>& type);

    const std::string& Id() const override;

protected:
    bool Setup() override { return static_cast<bool>(node); }
    void Refresh() override {}

private:
    Ref<Engine::Component> LinkedComponent() const override { return selectedComponent; }

    Ref<Engine::Component> selectedComponent;
    std::string id;
};

}  // namespace Halvix
