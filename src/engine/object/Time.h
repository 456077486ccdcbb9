#pragma once

#include <cstdint>

#include "engine/object/Runtime.h"

namespace Engine {

class Clock;

/// The frame's time, in seconds. All but RealTimeSinceStart hold still for the whole frame.
class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    /// A longer frame counts as this long in scaled time, so that a hitch does not throw the game forward.
    static constexpr float MaximumDeltaTime = 1.0f / 3;

    explicit Time(Runtime& runtime);

    /// 1 during the first frame.
    int FrameCount() const { return frameCount; }
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double GameTime() const { return gameTime; }
    double UnscaledTime() const { return unscaledTime; }
    /// It runs on during a pause.
    double RealTimeSinceStart() const;

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale > 0 ? scale : 0; }

    /// Counts from now again. Call it after switching the Clock to simulated time.
    void Restart();

private:
    friend class Runtime;

    void BeginFrame();
    bool BeginFixedStep();
    void SkipGap();

    const Clock& clock;
    double start = 0;
    double lastFrame = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    std::int64_t fixedSteps = 0;
    int frameCount = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
};

}  // namespace Engine
