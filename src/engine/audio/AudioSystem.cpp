/*
 * Ties sound to the runtime: playing sources are stepped in the Audio stage of the frame, pauses
 * are passed on to the device, and ".wav" files are imported as clips.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Errors.h"
#include "engine/object/Time.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

void AudioListener::HandleEnabled() {
    // Listener() gives the front of this list, so the one enabled earliest is heard, and the next
    // takes over when it leaves.
    Service<AudioSystem>().listeners.push_back(this);
}

void AudioListener::HandleDisabled() {
    std::erase(Service<AudioSystem>().listeners, this);
}

AudioSystem::AudioSystem(Runtime& runtime) {
    runtime.AddStep(FrameStage::Audio, [this, &time = runtime.Get<Time>()] {
        sources.ForEach([&](AudioSource& source) { source.Step(time.UnscaledTime()); });
    });
    runtime.PauseHasChanged.Add([this](bool paused) {
        if (device) device->SetPaused(paused);
    });
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> value) {
    // Sources hold voice numbers that mean something only to the device that gave them.
    if (device) throw InvalidOperationError("The sound device has already been chosen");
    device = std::move(value);
}

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioListener, AudioSource, AudioMixer, AudioMixerGroup>();
    types.AddImporter(".wav", [](const std::string&, const std::string& bytes) -> Ref<Asset> {
        return New<AudioClip>(Waveform::FromWav(bytes));
    });
}

}  // namespace Engine
