#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Loop.h"

namespace playnest {

/// Runs the bare engine in an empty scene. A logged error fails the test unless the test takes it.
class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        rng::seed(1);
        setTimeScale(1);
        open([](Object&) {});
    }

    void TearDown() override {
        loop::shutDown();
        EXPECT_THAT(logging::takeErrors(), testing::IsEmpty());
    }

    static void open(SceneBuilder builder) {
        scenes::add("Test", std::move(builder));
        scenes::load("Test");
        loop::openPendingScene();
    }

    static Object& root() { return scenes::root(); }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) loop::step();
    }

    static void wait(float seconds) { frames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-3f;
}

}  // namespace playnest
