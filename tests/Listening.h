#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "AppTest.h"
#include "engine/audio/AudioSystem.h"

namespace playnest {

/// Loud enough to be heard, and quiet enough to count as silence, for a peak of the mix.
constexpr float kHeard = 0.005f;
constexpr float kSilent = 1e-4f;

/// Runs a game's fixture on a data folder of the test's own, which a relaunch finds again, and listens to the mix as a
/// device would.
template <class Fixture>
class Listening : public Fixture {
protected:
    void SetUp() override {
        std::filesystem::remove_all(folder);
        launch();
    }
    void TearDown() override {
        Fixture::TearDown();
        // The app saves as it quits, so it quits before its folder goes.
        this->restart();
        std::filesystem::remove_all(folder);
    }
    /// Starts the app again on the test's folder.
    void launch() {
        this->restart({.dataDir = folder});
        audio::openLoopback();
        // The mix moves on only as it is rendered, so it is rendered in every frame.
        this->app.afterFrame = [this] {
            for (const float sample : audio::renderLoopback(audio::kLoopbackRate / kFramesPerSecond)) {
                peak = std::max(peak, std::abs(sample));
            }
        };
    }
    /// The loudest sample while `action` runs and a little after.
    float heardDuring(const std::function<void()>& action) {
        peak = 0;
        action();
        this->app.wait(0.2f);
        return peak;
    }

    /// One for each test, since they may run at the same time.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / testing::UnitTest::GetInstance()->current_test_info()->name();
    float peak = 0;
};

}  // namespace playnest
