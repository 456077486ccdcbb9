#pragma once

#include "support/game/GameTest.h"
#include "support/play/Auditor.h"

namespace Halvix::Bowling {

/// A long play of the shipped game under the eyes of an auditor.
class AuditedTest : public GameTest {
protected:
    using Choice = Platform::Card::Choice;

    AuditedTest() { auditor.Watch(GetRuntime()); }
    ~AuditedTest() override { Restart(); }

    void Restart(double secondsAway = 0);

    /// The middle of the object, if a touch there would reach it.
    static std::optional<Vector2> Reach(const Ref<SceneObject>& object);
    /// Touches the object if it can be reached, without waiting for it.
    static bool TryTouch(const Ref<SceneObject>& object);
    /// The card of whichever stand-in is showing one.
    static Ref<Platform::Card> OpenCard();

    Auditor auditor;
};

}  // namespace Halvix::Bowling
