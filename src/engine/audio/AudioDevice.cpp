/*
 * Plays waveforms through an OpenAL context, on a pool of sources that grows on demand and is
 * reused. Start takes an idle channel, gives it a fresh voice number and attaches a buffer, which
 * playings of the same waveform share. Adjust and Stop look the channel up by that number, so a
 * voice whose channel has been taken over finds nothing. A memory device follows the same path,
 * but advances only when Render asks for samples. OpenAL acts on the current context, so the
 * public methods that touch sources make theirs current first.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/object/Errors.h"

namespace Engine {
namespace {

constexpr std::size_t MostChannels = 64;
// Both the loopback context and the sample count in Render use this, and the two must agree.
constexpr int MemorySampleRate = 44100;

/// Discards what is written to stderr for as long as it lives.
class MutedErrors {
public:
    // The member initialiser has already saved the real stderr when this body runs. If saving
    // failed, stderr is left alone, since it could not be put back. The redirection holds for the
    // whole process, other threads included.
    MutedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        if (original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;

    ~MutedErrors() {
        if (original < 0) return;
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool Sounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    bool toMemory = false;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    const MutedErrors muted;  // Each sound system that is tried complains at length when it finds no card.
    return Open({alcOpenDevice(nullptr)}, nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenMemory() {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
        ALC_FREQUENCY, MemorySampleRate,
        0};
    // clang-format on
    return Open({alcLoopbackOpenDeviceSOFT(nullptr), true}, attributes);
}

// Takes over the open device: it is closed here if no context can be made, and otherwise by the
// destructor.
std::unique_ptr<AudioDevice> AudioDevice::Open(Handles handles, const int* attributes) {
    if (!handles.device) return nullptr;
    handles.context = alcCreateContext(handles.device, attributes);
    if (!handles.context) {
        alcCloseDevice(handles.device);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::make_unique<Handles>(handles)));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {
    MakeCurrent();
    // OpenAL must not fade by distance as well, because the caller's gain already includes that. A
    // position serves only as a direction.
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() {
    MakeCurrent();
    // Sources go before buffers, because a buffer that is attached to a source cannot be deleted.
    // The context is likewise released before it is destroyed.
    for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(handles->context);
    alcCloseDevice(handles->device);
}

AudioDevice::Voice AudioDevice::Start(const std::shared_ptr<const Waveform>& waveform, const Mix& mix) {
    MakeCurrent();
    Channel* channel = FreeChannel();
    if (!channel) return NoVoice;
    // Numbered before Adjust, which finds the channel by its voice. The mix is then in place
    // before the first sample plays.
    channel->voice = ++lastVoice;
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(waveform)));
    Adjust(channel->voice, mix);
    alSourcePlay(channel->source);
    return channel->voice;
}

void AudioDevice::Adjust(Voice voice, const Mix& mix) {
    // An ended voice still finds its channel until that is reused. The settings then fall on a
    // source that has stopped, and do not restart it.
    const Channel* channel = ChannelOf(voice);
    if (!channel) return;
    MakeCurrent();
    alSourcef(channel->source, AL_GAIN, mix.gain);
    // OpenAL's listener faces -z.
    alSource3f(channel->source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    alSourcei(channel->source, AL_LOOPING, mix.loop);
}

void AudioDevice::Stop(Voice voice) {
    const Channel* channel = ChannelOf(voice);
    if (!channel) return;
    MakeCurrent();
    alSourceStop(channel->source);
}

void AudioDevice::SetPaused(bool paused) {
    // A memory device stands still between calls to Render, so there is nothing to pause.
    if (handles->toMemory) return;
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles->device);
}

Waveform AudioDevice::Render(float seconds) {
    if (!handles->toMemory) throw InvalidOperationError("Only a memory device can be rendered");
    // Half a second gives 22050 instants, hence 44100 samples in stereo. A negative time gives an
    // empty waveform, and one call renders at most 600 seconds.
    const auto instants = static_cast<ALCsizei>(std::clamp(seconds, 0.0f, 600.0f) * MemorySampleRate);
    Waveform mix{2, MemorySampleRate, std::vector<std::int16_t>(2 * static_cast<std::size_t>(instants))};
    if (instants > 0) alcRenderSamplesSOFT(handles->device, mix.samples.data(), instants);
    return mix;
}

void AudioDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != handles->context) alcMakeContextCurrent(handles->context);
}

const AudioDevice::Channel* AudioDevice::ChannelOf(Voice voice) const {
    // NoVoice matches no channel, since Start numbers from 1 each channel that it takes.
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    return found == channels.end() ? nullptr : &*found;
}

// The pointer lasts only until the next channel is added, as the vector may then move its
// elements. Start uses it at once.
AudioDevice::Channel* AudioDevice::FreeChannel() {
    for (Channel& channel : channels) {
        if (!Sounding(channel.source)) return &channel;
    }
    if (channels.size() == MostChannels) return nullptr;
    Channel& channel = channels.emplace_back();
    alGenSources(1, &channel.source);
    // Positions count from the listener, so a mix's direction can be used directly and the
    // listener never has to be moved.
    alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    return &channel;
}

unsigned AudioDevice::BufferOf(const std::shared_ptr<const Waveform>& waveform) {
    for (const Buffer& buffer : buffers) {
        // Compares identity, not content: two equal waveforms loaded separately get a buffer each.
        if (buffer.waveform.lock() == waveform) return buffer.name;
    }
    // A buffer that a channel still holds refuses to be deleted, and is tried again next time.
    std::erase_if(buffers, [](const Buffer& buffer) {
        if (!buffer.waveform.expired()) return false;
        // Clears any earlier error, so that the check below reports on this deletion alone.
        alGetError();
        alDeleteBuffers(1, &buffer.name);
        return alGetError() == AL_NO_ERROR;
    });

    // OpenAL copies the samples, so a weak pointer is enough and the cache does not keep an unused
    // waveform alive.
    Buffer& buffer = buffers.emplace_back(Buffer{waveform});
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, waveform->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 waveform->samples.data(),
                 static_cast<ALsizei>(waveform->samples.size() * sizeof(std::int16_t)), waveform->sampleRate);
    return buffer.name;
}

}  // namespace Engine
