#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace playnest::audio {

/// A baked sound: one channel of 16 bits.
struct Samples {
    std::vector<std::int16_t> values;
    int rate = 0;
};

std::optional<Samples> readSamples(const std::string& file);

/// Stops OpenAL and ALSA from printing a page of their own when there is no device.
void quietenSoundLibraries();

/// A sound that is playing by the engine's clock.
struct Voice {
    std::uint64_t id = 0;
    std::string file;
    double length = 0;
    double position = 0;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

/// An open output with a pool of channels. It only follows the voices, and never tells the game anything.
class Mixer {
public:
    /// Null if the output cannot be opened.
    static std::unique_ptr<Mixer> openDevice();
    static std::unique_ptr<Mixer> openLoopback(int rate);
    Mixer(ALCdevice* device, ALCcontext* context);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Makes the channels play these voices. A voice that is no longer listed rings out.
    void follow(std::span<const Voice* const> voices);
    void silence(std::uint64_t voice);
    void unloadIdleSounds();
    void render(std::span<float> stereo);

private:
    struct Channel {
        unsigned source = 0;
        unsigned buffer = 0;
        std::uint64_t voice = 0;
        bool loop = false;
    };

    Channel* channelOf(std::uint64_t voice);
    Channel* begin(const Voice& voice, std::span<const unsigned> starting);
    unsigned bufferOf(const std::string& file);

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Channel> channels_;
    std::map<std::string, unsigned> buffers_;
    std::uint64_t newestVoice_ = 0;
};

}  // namespace playnest::audio
