#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Waveform.h"
#include "engine/maths/Vector3.h"

namespace Engine {

/// Mixes waveforms, either to the speakers or to memory. This is the only class that knows OpenAL.
class AudioDevice {
public:
    /// Names one playing of a waveform. Calls about a voice that has ended do nothing.
    using Voice = std::uint64_t;
    static constexpr Voice NoVoice = 0;

    /// How a voice sounds at this moment.
    struct Mix {
        float gain = 1;
        Vector3 direction;  ///< As seen by the listener. Zero is heard evenly on both sides.
        bool loop = false;
    };

    /// Each gives null when there is no such device.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenMemory();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Gives NoVoice when every channel is busy.
    Voice Start(const std::shared_ptr<const Waveform>& waveform, const Mix& mix);
    void Adjust(Voice voice, const Mix& mix);
    void Stop(Voice voice);
    void SetPaused(bool paused);

    /// The next stretch of the stereo mix. Only a device from OpenMemory has one.
    Waveform Render(float seconds);

private:
    struct Handles;
    struct Channel {
        unsigned source = 0;
        Voice voice = NoVoice;
    };
    struct Buffer {
        std::weak_ptr<const Waveform> waveform;
        unsigned name = 0;
    };

    explicit AudioDevice(std::unique_ptr<Handles> handles);
    static std::unique_ptr<AudioDevice> Open(Handles handles, const int* attributes);
    void MakeCurrent() const;
    const Channel* ChannelOf(Voice voice) const;
    Channel* FreeChannel();
    unsigned BufferOf(const std::shared_ptr<const Waveform>& waveform);

    std::unique_ptr<Handles> handles;
    std::vector<Channel> channels;
    std::vector<Buffer> buffers;
    Voice lastVoice = NoVoice;
};

}  // namespace Engine
