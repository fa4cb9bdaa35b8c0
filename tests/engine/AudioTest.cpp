/*
 * Plays generated tones through the audio system and judges it by the peak of the mix, with no
 * sound device involved. The fixture writes the tones to a temporary asset folder, and its helpers
 * advance the engine and the loopback mix in equal slices of time. Most tests open the loopback,
 * start sources or free sounds, change something and compare levels; the first two look only at
 * the engine's own account of what plays.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineTest.h"
#include "engine/audio/AudioSystem.h"

namespace playnest {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr std::uint32_t kRate = audio::kLoopbackRate;
constexpr float kSilence = 0.002f;

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fs::create_directories(folder_ / "sounds/test");
        writeTone("tone", 20000);
        writeTone("inverse", -20000);
        assets::setRoot(folder_);
    }

    // The engine shuts down before the asset root is put back and the folder deleted, so nothing
    // is still playing from these files when they go.
    void TearDown() override {
        EngineTest::TearDown();
        assets::setRoot(formerRoot_);
        fs::remove_all(folder_);
    }

    /// Half a second at 440 Hz.
    void writeTone(const std::string& name, float height) const {
        std::ofstream file(folder_ / "sounds/test" / (name + ".wav"), std::ios::binary);
        // Writes the raw bytes of each value, so the type of an argument decides its width in the
        // header: 16u takes four bytes and a uint16_t two. The byte order is the machine's, and
        // WAV expects little-endian.
        const auto put = [&](auto... values) {
            (file.write(reinterpret_cast<const char*>(&values), sizeof values), ...);
        };
        const std::uint32_t count = kRate / 2;
        file << "RIFF";
        // The size counts what follows this field: 36 bytes of header and two for each sample.
        put(36 + 2 * count);
        file << "WAVEfmt ";
        put(16u, std::uint16_t{1}, std::uint16_t{1}, kRate, 2 * kRate, std::uint16_t{2}, std::uint16_t{16});
        file << "data";
        put(2 * count);
        // Half a second holds exactly 220 cycles of 440 Hz, so the tone can loop without a jump.
        for (std::uint32_t i = 0; i < count; ++i) {
            put(static_cast<std::int16_t>(height * std::sin(2 * kPi * 440 * i / kRate)));
        }
    }

    /// Runs the engine and the mix side by side, and returns the loudest sample.
    static float peakOver(int frameCount) {
        float peak = 0;
        for (int i = 0; i < frameCount; ++i) {
            // The engine steps first, so a change made by the test is applied before the samples
            // of that frame are mixed.
            frames(1);
            for (float sample : audio::renderLoopback(kRate / kFramesPerSecond))
                peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    /// The level once a change has had time to pass through the mixer.
    static float level() {
        peakOver(3);
        return peakOver(2);
    }

    static AudioSource& addSource(std::string clip = "test/tone", bool loop = false) {
        return root().addChild("Source").add<AudioSource>(std::move(clip), loop);
    }

    // Read when the fixture is constructed, before SetUp points the assets at the temporary
    // folder.
    const std::string formerRoot_ = assets::root();
    const fs::path folder_ = fs::temp_directory_path() / fmt::format("playnest-audio-{}", getpid());
};

TEST_F(AudioTest, PlayingFollowsTheEnginesClockWithoutADeviceAndAtTimeScaleZero) {
    EXPECT_FLOAT_EQ(assets::soundSeconds("test/tone"), 0.5f);
    setTimeScale(0);
    AudioSource& plain = addSource();
    AudioSource& fast = addSource();
    AudioSource& looped = addSource("test/tone", true);
    AudioSource& paused = addSource();
    fast.pitch = 2;
    playTogether(std::array{&plain, &fast, &looped, &paused});
    paused.pause();
    const auto playing = [&] {
        return std::array{plain.isPlaying(), fast.isPlaying(), looped.isPlaying(), paused.isPlaying()};
    };
    // At sixty frames a second, 14 frames are .23 seconds, 28 are .47 and 42 are .7. The fast
    // source needs only .25 seconds and is over by the second look, the plain one by the third.
    // The paused source has used none of its half second until it resumes.
    frames(14);
    EXPECT_THAT(playing(), ElementsAre(true, true, true, false));
    frames(14);
    EXPECT_THAT(playing(), ElementsAre(true, false, true, false));
    paused.resume();
    frames(14);
    EXPECT_THAT(playing(), ElementsAre(false, false, true, true));
}

TEST_F(AudioTest, AnUnknownNameIsAnErrorAndOnlyRealSoundsAreRecorded) {
    AudioSource& source = addSource("");
    source.play();
    source.playOneShot("");
    source.playOneShot("test/tone");
    EXPECT_THAT(logging::takeErrors(), testing::IsEmpty());
    source.playOneShot("test/nothing");
    // Taking the error also clears it; left in the log, it would fail the test in TearDown.
    EXPECT_THAT(logging::takeErrors(), ElementsAre(testing::HasSubstr("test/nothing")));
    EXPECT_THAT(audio::takeStarted(), ElementsAre("test/tone"));
}

TEST_F(AudioTest, ASoundWithTakesPlaysOneByChanceButNeverTheSameTwiceRunning) {
    const float heights[] = {20000, 10000, 5000};
    writeTone("takes", heights[0]);
    writeTone("takes~2", heights[1]);
    writeTone("takes~3", heights[2]);
    audio::openLoopback();
    AudioSource& source = addSource();
    std::vector<float> peaks;
    for (int i = 0; i < 30; ++i) {
        source.playOneShot("test/takes", 1);
        peaks.push_back(level());
        source.stopPlaying();
        peakOver(2);
    }
    // Each take is half as loud as the one before it.
    std::vector<int> heard;
    // The loudest peak stands for the first take, and each halving adds one: heights of 20000,
    // 10000 and 5000 give 0, 1 and 2. Equal neighbours in this list would mean a take played twice
    // running.
    for (const float peak : peaks) heard.push_back(int(std::lround(std::log2(std::ranges::max(peaks) / peak))));
    EXPECT_THAT(heard, testing::IsSupersetOf({0, 1, 2}));
    EXPECT_TRUE(std::ranges::adjacent_find(heard) == heard.end()) << testing::PrintToString(heard);
    EXPECT_THAT(audio::takeStarted(), testing::Each("test/takes"));
}

TEST_F(AudioTest, TheMixFollowsTheSource) {
    audio::openLoopback();
    AudioSource& source = addSource("test/tone", true);
    source.play();
    wait(1);
    const float full = level();
    EXPECT_GT(full, 0.2f);
    peakOver(40);
    source.volume = 0.5f;
    EXPECT_NEAR(level(), full / 2, 0.01f);
    source.pause();
    EXPECT_LT(level(), kSilence);
    source.resume();
    EXPECT_NEAR(level(), full / 2, 0.01f);
    source.playOneShot("test/tone");
    frames(1);
    source.setActive(false);
    EXPECT_LT(level(), kSilence);
}

// The tune at .5 and the effect at .25 start on the same sample, so their peaks add up to .75. The
// effect alone is then a third of that, and so is the tune once its group is at half. Together
// they reach .5, or two thirds.
TEST_F(AudioTest, AGroupsVolumeTakesHoldAtOnceOfWhatPlaysAndWhatStartsLater) {
    audio::openLoopback();
    AudioSource& tune = addSource("test/tone", true);
    tune.group = SoundGroup::Music;
    tune.volume = 0.5f;
    AudioSource& effect = addSource("test/tone", true);
    effect.volume = 0.25f;
    playTogether(std::array{&tune, &effect});
    const float both = level();
    EXPECT_GT(both, 0.2f);

    audio::setGroupVolume(SoundGroup::Music, 0);
    EXPECT_NEAR(level(), both / 3, 0.01f) << "the effect alone";
    audio::setGroupVolume(SoundGroup::Effects, 0);
    EXPECT_LT(level(), kSilence);

    // Started while their groups are silent, by sources and freely.
    tune.playOneShot("test/tone", 1);
    effect.playOneShot("test/tone", 1);
    playSound("test/tone", 1);
    playSound("test/tone", 1, 1, SoundGroup::Music);
    EXPECT_LT(level(), kSilence);
    EXPECT_TRUE(tune.isPlaying()) << "a silent group still plays";

    peakOver(30);  // the one-shots end
    audio::setGroupVolume(SoundGroup::Music, 0.5f);
    EXPECT_NEAR(level(), both / 3, 0.01f) << "the tune at half";
    audio::setGroupVolume(SoundGroup::Effects, 1);
    EXPECT_NEAR(level(), both * 2 / 3, 0.01f);

    tune.stopPlaying();
    effect.stopPlaying();
    audio::setGroupVolume(SoundGroup::Effects, 0);
    playSound("test/tone", 1, 1, SoundGroup::Music);
    EXPECT_GT(level(), 0.1f) << "a free sound of the music";
    EXPECT_EQ(audio::groupVolume(SoundGroup::Music), 0.5f);
}

TEST_F(AudioTest, SoundsLeaveWithTheirSceneButFreeOnesPlayOn) {
    audio::openLoopback();
    addSource("test/tone", true).play();
    EXPECT_GT(level(), 0.2f);
    playSound("test/inverse", 0.1f);
    open([](Object&) {});
    // Only the free sound is left: 20000 of 32768 is .61, and a tenth of that is .061. The looping
    // tone would be far above the upper limit.
    EXPECT_THAT(level(), testing::AllOf(testing::Gt(0.02f), testing::Lt(0.07f)));
    peakOver(30);
    EXPECT_LT(level(), kSilence);
}

TEST_F(AudioTest, LoopsStartedTogetherStayOnTheSameSample) {
    audio::openLoopback();
    AudioSource& inverse = addSource("test/inverse", true);
    // The two waves cancel only if they are aligned to the sample. At 48000 samples a second an
    // offset of one would leave almost 6 percent of the tone. Muting the inverse afterwards proves
    // that both were playing.
    playTogether(std::array{&addSource("test/tone", true), &inverse});
    EXPECT_LT(peakOver(90), kSilence);
    inverse.volume = 0;
    EXPECT_GT(level(), 0.2f);
}

TEST_F(AudioTest, APileOfSoundsNeitherClipsNorTakesTheChannelOfALoop) {
    audio::openLoopback();
    addSource("test/tone", true).play();
    for (int i = 0; i < 200; ++i) playSound("test/tone", 1);
    // The peak must stay within full scale despite two hundred sounds at full volume. Once they
    // have run out, the loop has to be audible still.
    EXPECT_THAT(peakOver(40), testing::AllOf(testing::Gt(0.5f), testing::Lt(1.0001f)));
    peakOver(180);
    EXPECT_GT(level(), 0.2f);
}

}  // namespace
}  // namespace playnest
