#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "platform/Analytics.h"
#include "shell/frame/GameFrame.h"

namespace playnest {

class App;
class Window;

/// The real app, run as fast as it goes, for tests and the driver. There is one at a time. It has no window until
/// something is drawn, and notes links instead of opening them. What cannot be done throws std::runtime_error.
///
/// Points are the engine's screen pixels (1080 wide, y up) unless named otherwise.
class Harness {
public:
    struct Options {
        /// Of the picture that shot() writes.
        int width = 540;
        int height = 960;
        std::uint64_t seed = 1;
        /// Empty for a fresh folder that is removed at the end.
        std::filesystem::path dataDir;
        /// Empty for the shipped configuration.
        std::filesystem::path configFile;
        /// Draws the first frame of the landing screen and of each open(), so that `loadMs` includes it.
        bool drawsFirstFrames = false;
    };

    /// Since the last open().
    struct Stats {
        double loadMs = 0;
        int frames = 0;
        double logicMsP99 = 0;
    };

    using Note = platform::Analytics::Note;
    static constexpr float kAutoplaySeconds = 900;

    /// Starts on the landing screen.
    explicit Harness(Options options);
    Harness() : Harness(Options{}) {}
    ~Harness();

    /// Loads a scene by way of the main menu, and runs its first frame.
    void open(std::string_view scene, std::optional<int> level = {});

    /// @name Time
    /// Runs after every frame, to draw or to listen along.
    std::function<void()> afterFrame;
    void frames(int count);
    void wait(float seconds);
    /// Runs frames until the condition holds; false if the time was up first.
    bool waitUntil(const std::function<bool()>& condition, float seconds);
    /// Runs as the app's window does, in real time and drawing what it must, for measuring what that costs.
    void runInRealTime(float seconds);

    /// @name One input, then one frame
    void down(Vec2 pixel, int finger = 0);
    void move(Vec2 pixel, int finger = 0);
    void up(int finger = 0);
    void back();
    void setFocus(bool hasFocus);

    /// @name Gestures. A tap takes a finger that is free.
    void tap(Vec2 pixel);
    /// The middle of the active object of that name, which must be on the screen.
    void tap(std::string_view name);
    void tapWorld(Vec2 point);
    void drag(Vec2 from, Vec2 to, float seconds = 0.5f);
    bool isDown(int finger) const { return fingers_.contains(finger); }

    /// Lets the scene's test player play on from here, until an end panel shows, its goal holds or the time is up.
    std::optional<Outcome> autoplay(float seconds = kAutoplaySeconds);
    /// Whether the scene is a toy with no end whose player's goal holds.
    bool goalReached() const;

    /// @name Looking
    /// Draws a frame, and waits until it is done.
    void draw();
    /// Draws a frame as the app's window does, unless it would show what the last one drawn showed; returns whether it
    /// drew.
    bool drawIfChanged();
    /// What the last frame drawn asked of the graphics driver.
    FrameCost drawnCost();
    /// Writes the screen as a PNG.
    void shot(const std::filesystem::path& file);
    std::optional<Outcome> endPanel() const { return shownEndPanel(); }
    /// The analytics events so far, as kind and value.
    std::vector<Note> events() const;
    int eventCount(std::string_view kind) const;
    /// The names of the sounds started since the last call.
    std::vector<std::string> sounds();
    const std::vector<std::string>& links() const { return links_; }
    Stats stats() const;
    const std::filesystem::path& dataDir() const { return options_.dataDir; }

    /// @name Between screen pixels and those of the picture, which count from its top left
    Vec2 fromPicture(Vec2 point) const;
    Vec2 toPicture(Vec2 pixel) const;

private:
    /// Removes its folder, if it has one.
    struct Scratch {
        std::filesystem::path folder;
        ~Scratch();
    };

    void frame();
    void liftFingers();
    void timeLoad(const std::function<void()>& load);
    Window& window();
    float pictureScale() const;

    Options options_;
    Scratch scratch_;
    std::vector<std::string> links_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<App> app_;
    std::set<int> fingers_;
    double loadMs_ = 0;
    std::vector<float> logicMs_;
};

/// The number of frames nearest to a time.
int framesIn(float seconds);

}  // namespace playnest
