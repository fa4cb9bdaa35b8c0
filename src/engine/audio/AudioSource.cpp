/*
 * Keeps the engine's own list of playing sounds and moves it on by a fixed step each frame, with
 * or without a sound device. Starting a sound only adds it to that list. Once a frame endFrame
 * drops sounds whose source is gone, takes up current volumes and pitches, shows the list to the
 * mixer if there is one, and then advances the clock. All of this shares one State, which close
 * resets.
 */
#include "engine/audio/AudioSource.h"

#include <array>
#include <deque>
#include <future>
#include <random>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace playnest {
namespace {

constexpr std::size_t kMaxRecorded = 4096;
// Keeps every position moving forward, since a sound at pitch 0 or below would never reach its end
// and leave the list.
constexpr float kLowestPitch = 0.01f;

// A source has at most one Clip, while its OneShots may overlap. A Free sound has no source, so a
// null source does not end it.
enum class Role { Clip, OneShot, Free };

struct Playing : audio::Voice {
    Role role = Role::Free;
    Ref<const AudioSource> source;
    // Kept apart from the gain, which takeSettings works out anew from it in every frame.
    float level = 1;
    /// A free sound's own; one of a source follows the source's.
    SoundGroup group = SoundGroup::Effects;
};

struct State {
    /// Oldest first.
    std::vector<Playing> playing;
    std::uint64_t lastId = 0;
    /// Seconds by file; 0 for a sound that does not exist.
    std::map<std::string, double> lengths;
    /// By sound: how many takes it has, and which of them played last (0 before the first).
    std::map<std::string, int> takes, lastTakes;
    /// Apart from the game's generator, so that adding a take to a sound changes no level and no creature's mind.
    std::minstd_rand takeChance;
    // Names of sounds begun since takeStarted last emptied it. If nobody takes them, begin drops
    // the oldest beyond kMaxRecorded.
    std::deque<std::string> started;
    std::future<std::unique_ptr<audio::Mixer>> opening;
    std::unique_ptr<audio::Mixer> mixer;
    int sceneLoad = 0;
    // Indexed by the value of SoundGroup, so a new group needs a new entry here.
    std::array<float, 2> groupVolumes{1, 1};
};

State state;

/// The second and later takes of "pond/quack" are "quack~2.wav" and on, beside "quack.wav".
std::string fileOf(std::string_view sound, int take = 1) {
    if (take == 1) return fmt::format("{}/sounds/{}.wav", assets::root(), sound);
    return fmt::format("{}/sounds/{}~{}.wav", assets::root(), sound, take);
}

// The 0 goes in before the file is read, so a missing file is also looked for only once. 22050
// values at a rate of 44100 last 0.5 seconds.
double lengthOfFile(const std::string& file) {
    const auto [entry, isNew] = state.lengths.try_emplace(file, 0);
    if (isNew) {
        const std::optional<audio::Samples> samples = audio::readSamples(entry->first);
        if (samples) entry->second = static_cast<double>(samples->values.size()) / samples->rate;
    }
    return entry->second;
}

double lengthOf(std::string_view sound) {
    return lengthOfFile(fileOf(sound));
}

// Counts up to the first gap: with takes 1, 2 and 4 on disk the answer is 2.
int takesOf(std::string_view sound) {
    auto [entry, isNew] = state.takes.try_emplace(std::string(sound), 1);
    while (isNew && lengthOfFile(fileOf(sound, entry->second + 1)) > 0) ++entry->second;
    return entry->second;
}

/// A take by chance, but never the one that played last: a sound that is heard often should not tick.
std::string chooseFile(std::string_view sound) {
    const int takes = takesOf(sound);
    if (takes == 1) return fileOf(sound);
    int& last = state.lastTakes.try_emplace(std::string(sound), 0).first->second;
    // After the first time, draws from one take fewer and steps over the last. With 3 takes and
    // last 2, the draw gives 1 or 2, and the 2 becomes 3.
    int take = 1 + static_cast<int>(state.takeChance() % static_cast<unsigned>(last == 0 ? takes : takes - 1));
    if (last != 0 && take >= last) ++take;
    last = take;
    return fileOf(sound, take);
}

// An empty name means no sound and is refused without an error.
bool checkSound(std::string_view sound) {
    if (sound.empty()) return false;
    if (!assets::hasSound(sound)) logging::error("There is no sound named '{}'", sound);
    return assets::hasSound(sound);
}

float& volumeOf(SoundGroup group) {
    return state.groupVolumes.at(static_cast<std::size_t>(group));
}

/// The gain is taken up at the end of the frame, with the source's and the group's volume.
void begin(std::string_view sound, Role role, const AudioSource* source, float level, float pitch = 1,
           SoundGroup group = SoundGroup::Effects) {
    if (!checkSound(sound) || (source && !source->active())) return;
    std::string file = chooseFile(sound);
    // Above 0 for each file that gets here, as checkSound and takesOf saw to it; advanceClock
    // divides by it.
    const double length = lengthOfFile(file);
    const audio::Voice voice{
        .id = ++state.lastId, .file = std::move(file), .length = length, .pitch = std::max(pitch, kLowestPitch)};
    state.playing.push_back({voice, role, source, level, group});
    state.started.emplace_back(sound);
    if (state.started.size() > kMaxRecorded) state.started.pop_front();
}

template <class Predicate>
void silenceIf(Predicate matches) {
    std::erase_if(state.playing, [&](const Playing& sound) {
        if (!matches(sound)) return false;
        // The mixer must be told while the id is still at hand, because the entry is erased next.
        if (state.mixer) state.mixer->silence(sound.id);
        return true;
    });
}

// The pointer holds only until state.playing next grows or shrinks.
Playing* clipOf(const AudioSource* source) {
    for (Playing& sound : state.playing) {
        if (sound.role == Role::Clip && sound.source.get() == source) return &sound;
    }
    return nullptr;
}

void takeSettings(Playing& sound) {
    if (sound.source) {
        sound.group = sound.source->group;
        sound.pitch = std::max(sound.source->pitch, kLowestPitch);
        // One-shots never loop. When a clip's loop is turned off, it plays its present round to
        // the end.
        sound.loop = sound.role == Role::Clip && sound.source->loop;
    }
    const float sourceVolume = sound.source ? sound.source->volume : 1;
    // A level of 0.5, a source at 0.8 and a group at 0.5 give 0.2. Negative products count as
    // silence.
    sound.gain = std::max(sound.level * sourceVolume * volumeOf(sound.group), 0.0f);
}

void adoptOpenedDevice() {
    // Polls without waiting, so a slow device does not hold up a frame. After get() the future is
    // no longer valid, so the mixer is adopted once.
    if (!state.opening.valid() || state.opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    state.mixer = state.opening.get();
    if (!state.mixer) logging::warning("There is no sound device; playing silently");
}

void updateMixer() {
    // The exchange stores the new count and returns the old, so idle sounds are unloaded once
    // after a scene change.
    if (std::exchange(state.sceneLoad, scenes::loadCount()) != scenes::loadCount()) state.mixer->unloadIdleSounds();
    std::vector<const audio::Voice*> voices;
    // These pointers hold only until advanceClock erases from the list.
    for (const Playing& sound : state.playing) voices.push_back(&sound);
    state.mixer->follow(voices);
}

void advanceClock() {
    for (Playing& sound : state.playing) {
        // Counts engine frames, not game time, and scales them by pitch: at pitch 2 a sound of 1
        // second ends after half a second of frames.
        if (!sound.paused) sound.position += static_cast<double>(sound.pitch) * kFrameSeconds;
        // A looping sound of 1 second at 1.01 goes back to 0.01, and so is never erased below.
        if (sound.loop) sound.position = std::fmod(sound.position, sound.length);
    }
    std::erase_if(state.playing, [](const Playing& sound) { return sound.position >= sound.length; });
}

}  // namespace

bool assets::hasSound(std::string_view name) {
    return lengthOf(name) > 0;
}

// With several takes, this is the length of the first.
float assets::soundSeconds(std::string_view name) {
    return checkSound(name) ? static_cast<float>(lengthOf(name)) : 0;
}

AudioSource::AudioSource(std::string clip, bool loop, float volume)
    : clip(std::move(clip)), loop(loop), volume(volume) {
    // The member, because the parameter of the same name has been moved from.
    checkSound(this->clip);
}

void AudioSource::play() {
    const Playing* previous = clipOf(this);
    // The id is copied, because erasing shifts the entries that previous points into.
    if (previous) silenceIf([id = previous->id](const Playing& sound) { return sound.id == id; });
    begin(clip, Role::Clip, this, 1);
}

// Holds the clip's position; one-shots play on.
void AudioSource::pause() {
    if (Playing* sound = clipOf(this)) sound->paused = true;
}

void AudioSource::resume() {
    if (Playing* sound = clipOf(this)) sound->paused = false;
}

void AudioSource::stopPlaying() {
    silenceIf([this](const Playing& sound) { return sound.source.get() == this; });
}

bool AudioSource::isPlaying() const {
    const Playing* sound = clipOf(this);
    return sound && !sound->paused;
}

void AudioSource::playOneShot(std::string_view sound, float level) {
    begin(sound, Role::OneShot, this, level);
}

void AudioSource::activated() {
    if (autoPlay) play();
}

void AudioSource::deactivated() {
    stopPlaying();
}

void playTogether(std::span<AudioSource* const> sources) {
    // The mixer starts all the sounds of one frame in a single call.
    for (AudioSource* source : sources) source->play();
}

void playSound(std::string_view sound, float level, float pitch, SoundGroup group) {
    begin(sound, Role::Free, nullptr, level, pitch, group);
}

namespace audio {

void setGroupVolume(SoundGroup group, float volume) {
    volumeOf(group) = volume;
}

float groupVolume(SoundGroup group) {
    return volumeOf(group);
}

void openDevice() {
    if (!logging::verbose()) quietenSoundLibraries();
    // The future must be kept: the destructor of one from std::async waits for its thread, which
    // would make this call block.
    state.opening = std::async(std::launch::async, Mixer::openDevice);
}

void openLoopback() {
    state.mixer = Mixer::openLoopback(kLoopbackRate);
}

// Two floats for each sample frame, so 480 frames give 960 values, all 0 without a mixer.
std::vector<float> renderLoopback(int sampleFrames) {
    std::vector<float> stereo(static_cast<std::size_t>(sampleFrames) * 2);
    if (state.mixer) state.mixer->render(stereo);
    return stereo;
}

void close() {
    // Waits for a device that is still opening, so that its mixer is released by the reset below.
    // That reset also puts the group volumes back to 1.
    if (state.opening.valid()) state.mixer = state.opening.get();
    state = {};
}

void endFrame() {
    adoptOpenedDevice();
    // Comes before takeSettings, which would play a sound without a source at full source volume.
    silenceIf([](const Playing& sound) { return sound.role != Role::Free && !sound.source; });
    for (Playing& sound : state.playing) takeSettings(sound);
    if (state.mixer) updateMixer();
    // Last, so that even a sound shorter than a frame is shown to the mixer once.
    advanceClock();
}

std::vector<std::string> takeStarted() {
    const std::deque<std::string> started = std::exchange(state.started, {});
    return {started.begin(), started.end()};
}

}  // namespace audio
}  // namespace playnest
