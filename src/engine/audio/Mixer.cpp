/*
 * Plays the engine's voices through a fixed pool of OpenAL sources, on the speakers or into
 * memory. follow() matches the listed voices to channels by id: a new id gets a channel from
 * begin(), a known one has its settings renewed, and those that must start are started in one
 * call. A voice can lose its channel to a newer one and then stays unheard. Sound files are read
 * at first use and stay in buffers_ until unloadIdleSounds() finds no channel using them.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <SDL_audio.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace playnest::audio {
namespace {

constexpr int kChannelCount = 48;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

int stateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

bool isIdle(ALuint source) {
    const int state = stateOf(source);
    return state != AL_PLAYING && state != AL_PAUSED;
}

// Takes over the device: it is closed here if no context can be made, and by the Mixer otherwise.
// The pairs in `attributes` come without the closing 0, which is added here.
std::unique_ptr<Mixer> mixerOn(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // The limiter keeps a pile of sounds from clipping. Nothing has a place in space, so HRTF would only colour it.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
        return std::make_unique<Mixer>(device, context);
    }
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::optional<Samples> readSamples(const std::string& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) return std::nullopt;
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);
    // bufferOf() hands the samples to OpenAL unconverted, so other formats are refused. An odd
    // last byte is dropped: 5 bytes give 2 samples.
    if (format.format != AUDIO_S16SYS || format.channels != 1 || size < sizeof(std::int16_t)) return std::nullopt;
    Samples samples{std::vector<std::int16_t>(size / sizeof(std::int16_t)), format.freq};
    std::memcpy(samples.values.data(), bytes, std::span(samples.values).size_bytes());
    return samples;
}

void quietenSoundLibraries() {
    SDL_setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    // Looked up among the libraries already loaded, so that nothing here has to link to ALSA.
    // Without it the step is skipped.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(ignoreAlsaError);
    }
}

std::unique_ptr<Mixer> Mixer::openDevice() {
    return mixerOn(alcOpenDevice(nullptr), {});
}

std::unique_ptr<Mixer> Mixer::openLoopback(int rate) {
    return mixerOn(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                                        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context), channels_(kChannelCount) {
    alcMakeContextCurrent(context_);
    for (Channel& channel : channels_) alGenSources(1, &channel.source);
}

Mixer::~Mixer() {
    // Sources go first, because a buffer cannot be deleted while a source still uses it.
    for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
    for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Mixer::follow(std::span<const Voice* const> voices) {
    std::vector<ALuint> starting;
    for (const Voice* voice : voices) {
        // New ids must rise along the list and from call to call. If 7 came before a new 6, then 6
        // would pass for an old voice without a channel and stay unheard.
        const bool isNew = voice->id > newestVoice_;
        newestVoice_ = std::max(newestVoice_, voice->id);
        Channel* channel = isNew ? begin(*voice, starting) : channelOf(voice->id);
        if (!channel) continue;
        channel->loop = voice->loop;
        alSourcef(channel->source, AL_GAIN, voice->gain);
        alSourcef(channel->source, AL_PITCH, voice->pitch);
        alSourcei(channel->source, AL_LOOPING, voice->loop);
        const int state = stateOf(channel->source);
        if (voice->paused) {
            alSourcePause(channel->source);
        } else if (state == AL_INITIAL || state == AL_PAUSED) {
            // A stopped source has played to its end or was silenced, so it is not started again
            // even if its voice is still listed.
            starting.push_back(channel->source);
        }
    }
    if (!starting.empty()) alSourcePlayv(static_cast<ALsizei>(starting.size()), starting.data());
}

/// Takes an idle channel, or else that of the oldest sound that is no loop.
Mixer::Channel* Mixer::begin(const Voice& voice, std::span<const unsigned> starting) {
    // The smallest tuple wins: idle channels, then busy ones without a loop, then loops, each by
    // lowest id. With loop 3 and plain sounds 5 and 9 all busy, 5 gives way. Sources in `starting`
    // do not play yet, so they are counted as busy here.
    const auto worth = [&](const Channel& channel) {
        const bool busy = !isIdle(channel.source) || std::ranges::count(starting, channel.source) > 0;
        return std::tuple(busy, busy && channel.loop, channel.voice);
    };
    const unsigned buffer = bufferOf(voice.file);
    if (buffer == 0) return nullptr;
    Channel& channel = *std::ranges::min_element(channels_, {}, worth);
    channel.voice = voice.id;
    channel.buffer = buffer;
    // OpenAL refuses a new buffer on a playing or paused source. Rewinding also brings back the
    // initial state, from which follow() starts it.
    alSourceRewind(channel.source);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
    // Not 0 only for a sound that began while the device was still opening.
    alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(voice.position));
    return &channel;
}

Mixer::Channel* Mixer::channelOf(std::uint64_t voice) {
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    return found == channels_.end() ? nullptr : &*found;
}

unsigned Mixer::bufferOf(const std::string& file) {
    if (const auto found = buffers_.find(file); found != buffers_.end()) return found->second;
    const std::optional<Samples> samples = readSamples(file);
    if (!samples) return 0;
    ALuint& buffer = buffers_[file];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples->values.data(),
                 static_cast<ALsizei>(std::span(samples->values).size_bytes()), samples->rate);
    return buffer;
}

void Mixer::silence(std::uint64_t voice) {
    if (const Channel* channel = channelOf(voice)) alSourceStop(channel->source);
}

void Mixer::unloadIdleSounds() {
    for (Channel& channel : channels_) {
        if (!isIdle(channel.source)) continue;
        // Detached first, since the buffers that no channel holds any more are deleted below.
        alSourcei(channel.source, AL_BUFFER, 0);
        channel = {.source = channel.source};
    }
    std::erase_if(buffers_, [this](const auto& loaded) {
        if (std::ranges::count(channels_, loaded.second, &Channel::buffer) > 0) return false;
        alDeleteBuffers(1, &loaded.second);
        return true;
    });
}

void Mixer::render(std::span<float> stereo) {
    // OpenAL counts pairs of samples: 8 floats are 4 frames.
    alcRenderSamplesSOFT(device_, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

}  // namespace playnest::audio
