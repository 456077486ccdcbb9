#pragma once

#include "ui/populators/selectors/UiSelectorPopulator.h"

namespace Engine {
class ParticleSystem;
}

namespace Halvix {

class ScrollViewSelector;

/// Activates the objects of the current states, which commas separate, and deactivates those of the others.
class UiSelectorPopulatorEnable : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Engine::Type<State>& type);

        std::string state;
        std::vector<Ref<SceneObject>> enableList;
    };

    static void Describe(Engine::Type<UiSelectorPopulatorEnable>& type);

    void Dereference(const OrderedSet<Ref<SceneObject>>& objects,
                     const OrderedSet<Ref<Engine::Component>>& components) override;
    void ReplaceAllInstancesOfSceneObjectWith(Ref<SceneObject> oldObject, const Ref<SceneObject>& newObject);

protected:
    void RefreshState(const std::string& state) override;

private:
    std::vector<State> stateList;
};

/// Plays the state's particle systems, and stops those of the other states.
class UiParticleSelectorActivatePopulator : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Engine::Type<State>& type);

        std::string state;
        std::vector<Ref<Engine::ParticleSystem>> activateParticleSystemList;
    };

    static void Describe(Engine::Type<UiParticleSelectorActivatePopulator>& type);

protected:
    void RefreshState(const std::string& state) override;

private:
    std::vector<State> stateList;
};

/// Scrolls to the locator that the state names, each time the state is set.
class UiSelectorPopulatorScrollView : public UiSelectorPopulator {
public:
    static void Describe(Engine::Type<UiSelectorPopulatorScrollView>& type);

protected:
    bool Setup() override;
    void RefreshState(const std::string& state) override;
    void Shutdown() override;

private:
    void OnStateSet() { previousState.reset(); }

    Ref<ScrollViewSelector> scrollViewSelector;
};

}  // namespace Halvix
