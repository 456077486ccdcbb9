#pragma once

#include "core/Vocabulary.h"
#include "core/collections/DeferredDictionary.h"
#include "core/execution/UpdateType.h"

namespace Engine {
class AudioMixer;
}

namespace Halvix {

/// A value on its way to a target at a fixed speed.
class ParameterTransition {
public:
    ParameterTransition(float startValue, float targetValue, float deltaPerSecond,
                        std::function<void()> onComplete)
        : deltaPerSecond(deltaPerSecond),
          targetValue(targetValue),
          onComplete(std::move(onComplete)),
          currentValue(startValue) {}

    float CurrentValue() const { return currentValue; }
    UpdateState Update(float timeStep);

private:
    float deltaPerSecond;
    float targetValue;
    std::function<void()> onComplete;
    float currentValue;
};

/// Sets or fades the parameters of one mixer. One that the mixer does not expose is an ArgumentError. A fade
/// that is replaced or dropped never completes.
class MixerParameterControl {
public:
    explicit MixerParameterControl(Ref<Engine::AudioMixer> audioMixer) : audioMixer(std::move(audioMixer)) {}

    const Ref<Engine::AudioMixer>& GetAudioMixer() const { return audioMixer; }

    float GetParameterValue(const std::string& parameter) const;
    void SetParameterValue(const std::string& parameter, float value);
    /// `onComplete` runs just before the last value is written.
    void TransitionParameterFloat(const std::string& parameter, float floatValue,
                                  float transitionDeltaPerSecond, std::function<void()> onComplete = {});
    void StopOverridingAll();

    /// Once a frame. Fades run in scaled time.
    void Update();

private:
    void Write(const std::string& parameter, float value);
    std::string NotExposed(const std::string& parameter) const;

    Ref<Engine::AudioMixer> audioMixer;
    /// Shared, as a completion may replace its own transition.
    DeferredDictionary<std::string, std::shared_ptr<ParameterTransition>> parameterTransitions;
};

}  // namespace Halvix
