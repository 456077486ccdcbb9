#pragma once

#include "core/Vocabulary.h"

namespace Halvix {
class UiDataStorageNodeBounce;
class UiDataStorageNodeList;
class UiDataStorageNodeTransform;
class UiManager;
class UiManagerPanel;
}  // namespace Halvix

namespace Halvix::Template {

/// A coin or gem that flies from a point on the screen to its counter, which then bounces.
class EarnEffect : public Engine::Object {
public:
    static constexpr float Duration = 2;

    EarnEffect(Ref<UiDataStorageNodeTransform> transform, Ref<UiDataStorageNodeBounce> counter)
        : transform(std::move(transform)), counter(std::move(counter)) {}

    bool Active() const { return static_cast<bool>(routine); }
    void Trigger(const Ref<UiManager>& manager, Vector3 screenPosition);
    void Stop();

private:
    Routine Fly(Ref<UiManager> manager);

    Ref<UiDataStorageNodeTransform> transform;
    Ref<UiDataStorageNodeBounce> counter;
    RoutineHandle routine;
};

/// The earn effects of one counter, each a row of one list. It grows only when all of them are in flight.
class EarnEffects {
public:
    EarnEffects(Ref<UiDataStorageNodeList> list, Ref<UiDataStorageNodeBounce> counter)
        : list(std::move(list)), counter(std::move(counter)) {}

    void Trigger(const Ref<UiManagerPanel>& panel, Vector3 screenPosition);
    void Stop();

private:
    Ref<UiDataStorageNodeList> list;
    Ref<UiDataStorageNodeBounce> counter;
    std::vector<Ref<EarnEffect>> effects;
};

}  // namespace Halvix::Template
