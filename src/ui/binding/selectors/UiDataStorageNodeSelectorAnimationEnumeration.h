/*
 * Turns the state names that views report back into enumeration values, then plays the matching
 * sounds and, on completion, runs the callbacks. The base selector's event is raised before the
 * name is parsed, so its handlers run even when GetState then throws for an unknown name. A
 * derived class supplies the sounds by overriding BaseAudioTriggers.
 */
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "ui/binding/presentation/MediaNodes.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

namespace Halvix {

/// An enumeration selector that can play sounds as its states' animations start and complete, and that tells
/// callbacks of each completion in typed form.
template <class T>
class UiDataStorageNodeSelectorAnimationEnumeration : public UiDataStorageNodeSelectorEnumeration<T> {
    using Selector = UiDataStorageNodeSelectorEnumeration<T>;

public:
    using CompleteAction = std::function<UiDataStorageNode::ActionState(T)>;

    struct BaseAudio {
        enum class Phase { Started, Complete };

        static void Describe(Engine::Type<BaseAudio>& type) {
            type.Field("phase", &BaseAudio::phase)
                .Field("clip", &BaseAudio::clip)
                .Field("state", &BaseAudio::state)
                .Field("delay", &BaseAudio::delay);
        }

        Phase phase = Phase::Started;
        Ref<UiDataStorageNodeAudioClip> clip;
        // Left alone, this is the member whose value is zero.
        T state{};
        float delay = 0;
    };

    /// It is called on every completion until it answers Stop.
    void AddStateCompleteAction(CompleteAction callback) {
        // Function objects cannot be compared, so each is held by a shared pointer whose identity
        // lets it be erased later.
        completeActionList.push_back(std::make_shared<CompleteAction>(std::move(callback)));
    }

    void OnStateStarted(std::string name) override {
        Selector::OnStateStarted(name);
        PlayAudio(BaseAudio::Phase::Started, Selector::GetState(name));
    }

    void OnStateComplete(std::string name) override {
        Selector::OnStateComplete(name);
        // The loop runs over a copy because a callback may add or remove entries. One added by a
        // callback waits for the next completion, and a running one stays alive even if the list
        // is cleared. Handlers of stateCompleteAction have already run, so what they add is called
        // this time.
        const auto completeActionIterateList = completeActionList;
        const T completed = Selector::GetState(name);
        PlayAudio(BaseAudio::Phase::Complete, completed);
        for (const auto& action : completeActionIterateList) {
            if ((*action)(completed) == UiDataStorageNode::ActionState::Stop)
                std::erase(completeActionList, action);
        }
    }

    void OnShutdown() override {
        // This also releases whatever the callbacks captured.
        completeActionList.clear();
        Selector::OnShutdown();
    }

protected:
    // The span does not own its triggers, so an override must return storage that outlives the
    // call.
    virtual std::span<const BaseAudio> BaseAudioTriggers() const { return {}; }

private:
    // Every trigger that matches both phase and state plays, not just the first. Such a trigger
    // must have a clip, and the node a manager.
    void PlayAudio(typename BaseAudio::Phase phase, T reported) {
        for (const BaseAudio& trigger : BaseAudioTriggers()) {
            if (trigger.phase == phase && trigger.state == reported) trigger.clip->Play(*this->GetManager());
        }
    }

    std::vector<std::shared_ptr<CompleteAction>> completeActionList;
};

}  // namespace Halvix
