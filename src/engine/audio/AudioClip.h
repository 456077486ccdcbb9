#pragma once

#include <memory>

#include "engine/audio/Waveform.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// A sound of the content: a ".wav" file, which the build makes from a ".sound" recipe.
class AudioClip final : public Asset {
public:
    explicit AudioClip(Waveform samples) : waveform(std::make_shared<const Waveform>(std::move(samples))) {}

    /// In seconds.
    float Length() const { return waveform->Seconds(); }
    const std::shared_ptr<const Waveform>& GetWaveform() const { return waveform; }

private:
    std::shared_ptr<const Waveform> waveform;
};

}  // namespace Engine
