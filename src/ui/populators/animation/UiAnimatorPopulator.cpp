#include "ui/populators/animation/UiAnimatorPopulator.h"

#include "engine/animation/Animator.h"

namespace Halvix {

void UiAnimatorPopulator::Describe(Engine::Type<UiAnimatorPopulator>& type) {
    type.Base<UiNodePopulator>().Field("animator", &UiAnimatorPopulator::animator);
}

template <class T, class Apply>
void UiAnimatorPopulator::Follow(DataValue<T>& value, T fallback, Apply apply) {
    const ElementValue<T> element = Wrap(value, value.ValueOr(std::move(fallback)));
    if (value.Assigned()) apply(element.Value());
    value.onAssigned.Add(this, [element, apply] { apply(element.Value()); });
}

bool UiAnimatorPopulator::Setup() {
    if (!node || !FindWidget(animator)) return false;
    animator->SetKeepState(true);
    Follow(node->triggerValue, {}, [this](const std::string& name) { animator->SetTrigger(name); });
    Follow(node->stringBoolValue, {},
           [this](const StringBoolPair& pair) { animator->SetBool(pair.key, pair.value); });
    Follow(node->stringFloatValue, {},
           [this](const StringFloatPair& pair) { animator->SetFloat(pair.key, pair.value); });
    Follow(node->stringIntValue, {},
           [this](const StringIntPair& pair) { animator->SetInteger(pair.key, pair.value); });
    Follow(node->animatorSpeedValue, 1.0f, [this](float speed) { animator->SetSpeed(speed); });
    layerToCheckValue = Wrap(node->layerToCheckValue);
    return true;
}

void UiAnimatorPopulator::Refresh() {
    const bool atEnd = animator->CurrentState(layerToCheckValue.Value()).normalisedTime >= 1;
    const bool wasAtEnd = std::exchange(stateReachedEnd, atEnd);
    if (atEnd && !wasAtEnd && node) node->StateComplete();
}

void UiAnimatorPopulator::Shutdown() {
    if (!node.Readable()) return;
    node->triggerValue.onAssigned.RemoveAll(this);
    node->stringBoolValue.onAssigned.RemoveAll(this);
    node->stringFloatValue.onAssigned.RemoveAll(this);
    node->stringIntValue.onAssigned.RemoveAll(this);
    node->animatorSpeedValue.onAssigned.RemoveAll(this);
}

}  // namespace Halvix
