/*
 * Lets long play tests touch the game as a player could, with an auditor attached to the current
 * runtime. Reach asks the event system what lies under the object's middle, and TryTouch taps only
 * if the answer is the object itself.
 */
#include "support/play/AuditedTest.h"

#include "engine/ui/events/EventSystem.h"
#include "engine/window/Screen.h"
#include "play/Cards.h"
#include "support/engine/Gestures.h"

namespace Halvix::Bowling {

void AuditedTest::Restart(double secondsAway) {
    GameTest::Restart(secondsAway);
    // The step that Watch adds belongs to one runtime, so the new runtime needs its own.
    auditor.Watch(GetRuntime());
}

std::optional<Vector2> AuditedTest::Reach(const Ref<SceneObject>& object) {
    const auto events = Engine::EventSystem::Current();
    if (!object || !events) return std::nullopt;
    const Vector2 middle = MiddleOf(object);
    if (!Service<Engine::Screen>().Area().Contains(middle)) return std::nullopt;
    std::vector<Engine::UiHit> hits;
    events->RaycastAll({.position = middle}, hits);
    // A hit on a descendant counts, such as a label on a button, but anything else in front makes
    // the object unreachable.
    const bool onTop =
        !hits.empty() && hits.front().object->GetTransform()->IsChildOf(object->GetTransform());
    return onTop ? std::optional(middle) : std::nullopt;
}

bool AuditedTest::TryTouch(const Ref<SceneObject>& object) {
    const auto point = Reach(object);
    if (point) Engine::Gestures::Tap(*point);
    return point.has_value();
}

Ref<Platform::Card> AuditedTest::OpenCard() {
    const Platform::Desktop& standIns = StandIns();
    for (const auto& card : {standIns.adverts.OpenCard(), standIns.store.OpenCard(),
                             standIns.ratePrompt.OpenCard(), standIns.keyboard.OpenCard()}) {
        if (card) return card;
    }
    return nullptr;
}

}  // namespace Halvix::Bowling
