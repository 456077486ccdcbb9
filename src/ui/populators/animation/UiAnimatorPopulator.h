#pragma once

#include "ui/binding/presentation/UiDataStorageNodeAnimate.h"
#include "ui/populators/UiPopulator.h"

namespace Engine {
class Animator;
}

namespace Halvix {

/// Passes each assignment of a node's parameters on to an animator, and reports when the animator's state has
/// played through.
class UiAnimatorPopulator : public UiNodePopulator<UiDataStorageNodeAnimator> {
public:
    static void Describe(Engine::Type<UiAnimatorPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;

private:
    template <class T, class Apply>
    void Follow(DataValue<T>& value, T fallback, Apply apply);

    Ref<Engine::Animator> animator;
    IntegerValue layerToCheckValue;
    bool stateReachedEnd = false;
};

}  // namespace Halvix
