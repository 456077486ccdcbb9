#pragma once

#include "ui/binding/prefabs/PrefabNodes.h"

// The components that an object template can carry for the view that spawns it.

namespace Halvix {

class UiCellPopulator;
class UiSelectorPopulator;

/// On an instance's root: the base of any logic of its own.
class UiPrefabInstance : public Engine::Component {
public:
    void Initialise(Ref<UiDataStorageNodePrefab> prefabData);

protected:
    virtual void OnInitialise() {}

    Ref<UiNodeHost> GetManager() const { return data->GetManager(); }
    double RealEpochSeconds() const;
    /// Translates a key, and fills its placeholders from the node.
    std::string Format(const std::string& originalText) const { return data->Format(originalText); }

    Ref<UiDataStorageNodePrefab> data;
};

/// On an instance's root: receives the events that its clips call "Trigger".
class UiPrefabEventHandler : public Engine::Component {
public:
    using Event = UiPrefabEvent;

    static void Describe(Engine::Type<UiPrefabEventHandler>& type);

    Engine::Event<Event> OnEvent;  ///< For a text that names one, in any case.
    Engine::Event<const std::string&> OnAnimationEvent;

    void Trigger(const std::string& text);
};

/// Keeps its object inactive for as long as anyone has a handle that is not disposed.
class SceneObjectDisabler : public Engine::Component {
public:
    class Handle {
    public:
        /// Exactly once.
        void Dispose() const;

    private:
        friend class SceneObjectDisabler;

        Ref<SceneObjectDisabler> owner;
        int number = 0;
    };

    static void Describe(Engine::Type<SceneObjectDisabler>& type);

    const std::string& Id() const { return id; }
    bool Disabled() const { return !handleSet.empty(); }
    [[nodiscard]] Handle Disable();

private:
    std::string id;
    OrderedSet<int> handleSet;
    int handlesGiven = 0;
};

/// Cuts parts out of a template as it is created, once the cells and selectors that name them have forgotten
/// them.
class PrefabTrimmer : public Engine::Component {
public:
    static void Describe(Engine::Type<PrefabTrimmer>& type);

    void HandleCreated() override;

private:
    std::vector<Ref<Engine::Object>> destroyObjectList;
    std::vector<Ref<UiCellPopulator>> cellDereferenceList;
    std::vector<Ref<UiSelectorPopulator>> selectorDereferenceList;
};

}  // namespace Halvix
