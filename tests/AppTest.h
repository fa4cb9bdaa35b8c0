#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "drive/Harness.h"
#include "engine/Engine.h"

namespace playnest {

/// Runs the real app from its landing screen, and fails the test if anything logs an error. A test that expects one
/// takes it with logging::takeErrors().
class AppTest : public testing::Test {
protected:
    explicit AppTest(Harness::Options options = {}) : app(std::move(options)) {}

    /// Quits and starts again: on another shape, with another seed, or on a data folder of the test's own.
    void restart(Harness::Options options = {}) {
        std::destroy_at(&app);
        std::construct_at(&app, std::move(options));
    }

    /// Opens a scene made for the test.
    void openScene(SceneBuilder builder) {
        scenes::add("Test", std::move(builder));
        app.open("Test");
    }

    void TearDown() override { EXPECT_THAT(logging::takeErrors(), testing::IsEmpty()); }

    Harness app;
};

}  // namespace playnest
