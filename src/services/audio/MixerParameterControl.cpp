/*
 * Writes mixer parameters at once or moves them there over several frames. Transitions are stored
 * by parameter name, so each parameter has at most one, and a new one displaces the old. Update
 * advances every stored transition, writes its value to the mixer and removes it once finished,
 * allowing for completions that change the table during the walk.
 */
#include "services/audio/MixerParameterControl.h"

#include "engine/audio/AudioMixer.h"
#include "engine/object/Time.h"

namespace Halvix {

UpdateState ParameterTransition::Update(float timeStep) {
    // MoveTowards stops exactly at the target, which makes the exact comparison below reliable.
    // From -80 to 0 at 40 per second, steps of half a second give -60, -40, -20 and 0, and the
    // fourth finishes.
    currentValue = Maths::MoveTowards(currentValue, targetValue, deltaPerSecond * timeStep);
    if (currentValue != targetValue) return UpdateState::Updating;
    if (onComplete) onComplete();
    return UpdateState::Finished;
}

float MixerParameterControl::GetParameterValue(const std::string& parameter) const {
    if (const std::optional<float> value = audioMixer->GetFloat(parameter)) return *value;
    throw ArgumentError("Trying to get float from parameter: " + NotExposed(parameter));
}

void MixerParameterControl::SetParameterValue(const std::string& parameter, float value) {
    // A fade left in place would overwrite the new value on the next Update.
    parameterTransitions.Remove(parameter);
    Write(parameter, value);
}

void MixerParameterControl::TransitionParameterFloat(const std::string& parameter, float floatValue,
                                                     float transitionDeltaPerSecond,
                                                     std::function<void()> onComplete) {
    // Starting from the mixer's present value lets a fade that replaces another carry on without a
    // jump. An unexposed parameter throws here, before anything is stored.
    parameterTransitions.Set(
        parameter, std::make_shared<ParameterTransition>(GetParameterValue(parameter), floatValue,
                                                         transitionDeltaPerSecond, std::move(onComplete)));
}

void MixerParameterControl::StopOverridingAll() {
    // One by one, since a completion may call this in the middle of Update's walk.
    for (const std::string& parameter : parameterTransitions.Keys()) parameterTransitions.Remove(parameter);
}

void MixerParameterControl::Update() {
    const float timeStep = Service<Engine::Time>().DeltaTime();
    for (const std::string& parameter : parameterTransitions.Keys()) {
        // This copy keeps the transition alive if its own completion removes or replaces it.
        const std::shared_ptr<ParameterTransition> transition = parameterTransitions[parameter];
        const UpdateState state = transition->Update(timeStep);
        Write(parameter, transition->CurrentValue());
        const auto* stored = parameterTransitions.TryGetValue(parameter);
        // Compares identity, because the completion may have stored a new fade under the same
        // name, and that one must stay.
        if (state == UpdateState::Finished && stored && *stored == transition) {
            parameterTransitions.Remove(parameter);
        }
    }
}

void MixerParameterControl::Write(const std::string& parameter, float value) {
    // SetFloat returns false for a parameter the mixer does not expose.
    if (audioMixer->SetFloat(parameter, value)) return;
    throw ArgumentError("Trying to set float on parameter: " + NotExposed(parameter));
}

std::string MixerParameterControl::NotExposed(const std::string& parameter) const {
    return "'" + parameter + "' on mixer: '" + audioMixer->Name() +
           "' but the parameter doesn't exist / isn't exposed";
}

}  // namespace Halvix
