#include "game/balls/ShotController.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/animation/SmoothPath.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Time.h"
#include "game/RandomChoice.h"
#include "game/balls/Ball.h"
#include "game/lanes/Alley.h"
#include "game/pins/Pin.h"
#include "game/pins/PinSet.h"

namespace Halvix::Bowling {

namespace {

constexpr float maxAccuracy = 20;
constexpr float minMean = 3;
constexpr float maxMean = 9;
constexpr float deviation = 3;
constexpr float maxLevelSpeed = 5;
constexpr float maxBowlSpeed = 1.5f;
// How far past a pin of its path the ball may be, in the deck's lengths, before the pin falls anyway: one
// row.
constexpr float fallBehind = 0.3f;
// How often the struck pins are looked at, in seconds, and how much further over one must have gone between
// looks, in degrees, to be going over still.
constexpr float settleLook = 0.1f;
constexpr float goingOver = 3;
// How long a struck pin may take to go over by itself, in seconds of game time.
constexpr double fallSeconds = 0.4;

}  // namespace

void ShotPath::Describe(Engine::Type<ShotPath>& type) {
    type.Base<Component>().Field("hitPins", &ShotPath::hitPins);
}

int ShotPath::Hits() const {
    return static_cast<int>(std::count(hitPins.begin(), hitPins.end(), true));
}

Ref<Engine::SmoothPath> ShotPath::Path() const {
    return GetComponent<Engine::SmoothPath>();
}

void ShotController::Describe(Engine::Type<ShotController>& type) {
    type.Base<AlleyBehaviour>()
        .Field("defaultPath", &ShotController::defaultPath)
        .Field("giantBallPath", &ShotController::giantBallPath)
        .Field("pinParent", &ShotController::pinParent);
}

void ShotController::AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) {
    AlleyBehaviour::AlleyInit(manager, alley);
    manager->BallWasReleased.Add(this, &ShotController::AssignShot);
    manager->BowlingRewardHasStarted.Add(this, &ShotController::RewardStarted);
    manager->BowlingRewardHasFinished.Add(this, &ShotController::RewardFinished);
    manager->SpeedBoostHasStarted.Add(this, &ShotController::OnSpeedBoostStarted);
    manager->SpeedBoostHasEnded.Add(this, &ShotController::OnSpeedBoostEnded);
    manager->AllPinsWasTriggered.Add(this, &ShotController::AllPinsTriggered);

    // The giant's path rides high, to keep the big ball on the lane, and would float a ball of the usual
    // size.
    for (const Ref<ShotPath>& path : GetComponentsInChildren<ShotPath>()) {
        if (path != giantBallPath) pathSetMap[path->Hits()].push_back(path);
    }
    for (const Ref<Transform>& child : pinParent->Children()) pins.push_back(child->GetComponent<Pin>());
}

int ShotController::ShotValue() {
    Engine::Random& random = Service<Engine::Random>();
    // A beginner's lane opens with a good shot and then a strike.
    if (earlyShotsTaken < 2) {
        ++earlyShotsTaken;
        if (idleGameManager->Level() == 0) return earlyShotsTaken == 1 ? random.Range(6, 9) : StrikePins;
    }
    return Maths::Clamp(Maths::RoundToInt(random.Normal(MeanPins(), deviation)), 0, StrikePins);
}

float ShotController::MeanPins() const {
    return Maths::Lerp(minMean, maxMean,
                       static_cast<float>(idleGameManager->ProcessingCapacity2()) / maxAccuracy);
}

const Ref<ShotPath>& ShotController::GetPath(int hits) const {
    if (const auto paths = pathSetMap.find(hits); paths != pathSetMap.end())
        return RandomChoice(paths->second);
    Service<Engine::Log>().Warning(Engine::Format("No paths with {0} hits found!", hits));
    return defaultPath;
}

void ShotController::AssignShot(const Ref<Ball>& ball, int lane, int vipMultiplier) {
    if (lane != LaneNumber()) return;
    const int pinCount = inGiantBallMode ? StrikePins : ShotValue();
    Shoot(ball, inGiantBallMode ? *giantBallPath : *GetPath(pinCount), pinCount, vipMultiplier);
}

void ShotController::Shoot(const Ref<Ball>& ball, const ShotPath& path, int pinCount, int vipMultiplier) {
    ball->SetPath(path.Path());
    ball->currentValue = pinCount;
    for (std::size_t i = 0; !inMegaPinMode && i < pins.size(); ++i) pins[i]->active = path.HitsPin(i);

    ball->MoveUnder(myAlley->GetTransform());
    ball->Shoot(SpeedFactor() * speedBoostMultiplier, Bind(this, [this, ball, vipMultiplier] {
                    if (!inMegaPinMode) FellStandingPins(*ball, std::numeric_limits<float>::infinity());
                    idleGameManager->BallReturnWasStarted(ball, LaneNumber());
                    // Read only now: with the mega set, the pins' reset has put in the real count.
                    idleGameManager->ProcessBowlingProduct(ball->currentValue, myAlley, LaneNumber(),
                                                           vipMultiplier);
                }));
    if (!inMegaPinMode) BeginRoutine(WatchPins(ball));
}

// Whether the ball grazes a pin, or a falling pin reaches the next, hangs on the last bits of the physics'
// sums, which differ from one processor to another; the count was drawn already, so each frame while the ball
// rolls the path's pins that it has passed fall whatever the bodies do. On most runs the ball or a neighbour
// has felled each of them long before. A struck pin can also stop short of lying, propped on a neighbour that
// fell across it or on a wall, or stood on its head by a bounce, and the slightest difference in rounding or
// in the frame's length decides which; so every tenth of a second until the scoop takes them, one that has
// stopped going over, or is slow to, is laid the rest of the way down, unless it is wholly high over the
// deck; the scoop lays down any left.
Routine ShotController::WatchPins(Ref<Ball> ball) {
    const Engine::Time& time = Service<Engine::Time>();
    struct Watch {
        std::optional<double> struckAt;  ///< When it was first seen struck.
        float lastTilt = 0;              ///< At the look before.
    };
    std::array<Watch, StrikePins> watches{};
    bool felling = true;
    bool struckInPlay = true;
    for (double nextLook = time.GameTime() + settleLook;; co_await NextFrame()) {
        felling =
            felling && ball->Shooting() &&
            FellStandingPins(
                *ball, pinParent->InverseTransformPoint(ball->GetTransform()->Position()).z - fallBehind);
        if (!felling && !struckInPlay && !ball->Shooting()) break;
        if (time.GameTime() < nextLook) continue;
        nextLook = time.GameTime() + settleLook;
        struckInPlay = false;
        for (std::size_t i = 0; i < std::min(pins.size(), watches.size()); ++i) {
            Pin& pin = *pins[i];
            Watch& watch = watches[i];
            if (!pin.KnockedDown()) watch = {};
            if (!pin.active || !pin.KnockedDown() || !pin.ActiveAndEnabled()) continue;
            // One that lies may yet be knocked up again by another.
            struckInPlay = true;
            const float tilt = pin.Tilt();
            const float lastTilt = std::exchange(watch.lastTilt, tilt);
            if (!watch.struckAt) {
                watch.struckAt = time.GameTime();
            } else if (!pin.Lying() && !pin.Aloft() &&
                       (tilt < lastTilt + goingOver || time.GameTime() - *watch.struckAt >= fallSeconds)) {
                pin.LieDown();
            }
        }
    }
}

/// Knocks down each active pin that still stands behind that line of the deck, as the ball's trigger would
/// have from beside it, and tells whether any stands yet.
bool ShotController::FellStandingPins(const Ball& ball, float behind) {
    const Vector3 trigger = pinParent->InverseTransformPoint(
        ball.GetComponentInChildren<Engine::Collider>()->GetTransform()->Position());
    bool standing = false;
    for (const Ref<Pin>& pin : pins) {
        if (!pin->active || pin->KnockedDown() || !pin->ActiveAndEnabled()) continue;
        const Vector3 position = pin->GetTransform()->LocalPosition();
        if (position.z < behind) {
            pin->KnockDownPin(ball,
                              pinParent->TransformPoint({trigger.x, trigger.y, position.z - fallBehind}));
        } else {
            standing = true;
        }
    }
    return standing;
}

float ShotController::SpeedFactor() const {
    const auto rate = static_cast<float>(idleGameManager->OutputRateMultiplier());
    return Maths::Lerp(1, maxBowlSpeed, (rate - 1) / (maxLevelSpeed - 1));
}

}  // namespace Halvix::Bowling
