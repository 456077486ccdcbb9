#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/object/Runtime.h"
#include "engine/object/UpdateList.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource;
class TypeRegistry;

/// The ears from which spatial sounds are heard. With none enabled, every sound is heard flat.
class AudioListener final : public Component {
public:
    void HandleEnabled() override;
    void HandleDisabled() override;
};

/// The runtime service that steps the playing sources. It is silent until it is given a device.
class AudioSystem {
public:
    explicit AudioSystem(Runtime& runtime);

    /// Null when there is no sound.
    AudioDevice* Device() const { return device.get(); }
    /// Once, before anything plays. Null is allowed, so the result of opening a device needs no check.
    void SetDevice(std::unique_ptr<AudioDevice> value);

    /// The volume of everything that is heard, from 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Maths::Clamp01(value); }

    /// The first of the enabled listeners, or empty.
    Ref<AudioListener> Listener() const { return listeners.empty() ? nullptr : listeners.front(); }

private:
    friend class AudioListener;
    friend class AudioSource;

    std::unique_ptr<AudioDevice> device;
    float volume = 1;
    std::vector<AudioListener*> listeners;
    UpdateList<AudioSource> sources;
};

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace Engine
