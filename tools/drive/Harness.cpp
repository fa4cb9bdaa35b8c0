/*
 * Steps the app one frame at a time, feeds it input, and keeps the figures for load and logic
 * times. Gestures, waits and autoplay are built from small steps that end in the private frame(),
 * which times the logic and calls the hook. Loading goes through timeLoad() instead, which runs
 * the app directly and starts the figures afresh. Some of the app's state belongs to the process
 * and not to the App object, so the constructor resets it before making the app.
 */
#include "drive/Harness.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "app/App.h"
#include "app/Window.h"
#include "drive/Player.h"
#include "drive/Screen.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "shell/catalog/Catalog.h"
#include "shell/menu/MainMenu.h"
#include "shell/services/GenericStats.h"

namespace playnest {
namespace {

std::filesystem::path makeScratchFolder() {
    // mkdtemp writes the name it chose over the X's, so it needs a string that it may change.
    std::string folder = std::filesystem::temp_directory_path() / "playnest-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary data folder");
    return folder;
}

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Rounds to the nearest: at 60 frames a second 0.5 s is 30 frames, and a time below half a frame
// is none.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

Harness::Scratch::~Scratch() {
    std::error_code ignored;
    // The error code keeps remove_all from throwing out of a destructor.
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

Harness::Harness(Options options) : options_(std::move(options)) {
    findAssets();
    // Only a folder made here is noted in `scratch_`, so a data folder given by the caller is
    // never removed.
    if (options_.dataDir.empty()) options_.dataDir = scratch_.folder = makeScratchFolder();
    // An earlier harness of this process may have left these behind.
    GenericStats::hasStripe = false;
    forgetTutorialsOfThisRun();
    for (const players::Entry& game : players::all()) {
        if (game.forgetRun) game.forgetRun();
    }
    MainMenuPageHandler::hasRandomSlided = false;
    GenericStats::LastAdShowTime = -1;
    SceneData::NextLevel.clear();

    const auto noteLink = [this](const std::string& url) {
        links_.push_back(url);
        return true;
    };
    // The app is made inside the timed work, so the first load time includes its start.
    timeLoad([&] {
        app_ = std::make_unique<App>(App::Options{
            .shape = WindowSize{options_.width, options_.height}.shape(),
            .seed = options_.seed,
            .platform = {.dataDir = options_.dataDir, .configFile = options_.configFile, .linkOpener = noteLink}});
    });
}

// Members go in reverse order: first the app, then the window, and the scratch folder only after
// both. It is defined here because the header knows App and Window only by name.
Harness::~Harness() = default;

void Harness::open(std::string_view scene, std::optional<int> level) {
    // Checked before anything is touched, so an unknown name leaves the current scene as it was.
    if (!scenes::exists(scene)) throw std::runtime_error(fmt::format("there is no scene named '{}'", scene));
    liftFingers();
    const auto change = [this](std::string_view name) {
        // In real play, whatever leaves a paused game lets time run again.
        setTimeScale(1);
        scenes::load(name);
        app_->frame();
    };
    // The detour is left out when the menu itself is wanted or does not exist.
    if (scene != kMainMenuScene && scenes::exists(kMainMenuScene)) {
        change(kMainMenuScene);
        app_->frame();
    }
    // Set after the detour, right before the wanted scene loads. It is written even without a
    // level, so that one from an earlier open() does not linger.
    SceneData::NextLevel = level ? std::to_string(*level) : "";
    timeLoad([&] { change(scene); });
}

void Harness::timeLoad(const std::function<void()>& load) {
    // The window is made before the clock starts, so that making it does not count as loading.
    if (options_.drawsFirstFrames) window();
    loadMs_ = millisecondsOf([&] {
        load();
        // Runs the app directly, so this frame neither calls `afterFrame` nor enters the logic
        // times.
        app_->frame();
        if (options_.drawsFirstFrames) draw();
    });
    logicMs_.clear();
}

void Harness::frame() {
    // The hook runs outside the measurement, so drawing or listening there does not count as
    // logic.
    logicMs_.push_back(static_cast<float>(millisecondsOf([this] { app_->frame(); })));
    if (afterFrame) afterFrame();
}

void Harness::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void Harness::wait(float seconds) {
    frames(framesIn(seconds));
}

bool Harness::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and once more after the last. With time for 2
    // frames it is tested up to 3 times, and if it holds at once no frame is run.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

void Harness::runInRealTime(float seconds) {
    // The window drives the app itself here, so these frames do not pass through frame() and are
    // missing from stats().
    window().run(*app_, std::chrono::duration<double>(seconds));
}

void Harness::down(Vec2 pixel, int finger) {
    fingers_.insert(finger);
    input::fingerDown(finger, pixel);
    frame();
}

void Harness::move(Vec2 pixel, int finger) {
    input::fingerMoved(finger, pixel);
    frame();
}

void Harness::up(int finger) {
    fingers_.erase(finger);
    input::fingerUp(finger);
    frame();
}

void Harness::back() {
    input::pressBack();
    frame();
}

// Losing the focus runs no frame, and held fingers are forgotten without a fingerUp(), so a later
// liftFingers() leaves them alone.
void Harness::setFocus(bool hasFocus) {
    app_->setFocus(hasFocus);
    if (hasFocus) frame();
    if (!hasFocus) fingers_.clear();
}

void Harness::liftFingers() {
    if (fingers_.empty()) return;
    // All fingers go up within one frame. The set is emptied first, so isDown() is already false
    // for them when the hook runs.
    for (const int finger : std::exchange(fingers_, {})) input::fingerUp(finger);
    frame();
}

void Harness::tap(Vec2 pixel) {
    // With fingers 0 and 1 held this takes 2, so a tap does not disturb a drag under way. Press
    // and release each get a frame of their own.
    int finger = 0;
    while (isDown(finger)) ++finger;
    down(pixel, finger);
    up(finger);
}

void Harness::tap(std::string_view name) {
    const Object* object = findToTap(name);
    if (!object) throw std::runtime_error(fmt::format("there is no active object named '{}'", name));
    const Vec2 pixel = screenPointOf(*object);
    if (!screen::rect().contains(pixel)) throw std::runtime_error(fmt::format("'{}' is not on the screen", name));
    tap(pixel);
}

void Harness::tapWorld(Vec2 point) {
    tap(mainCamera().worldToScreen(point));
}

void Harness::drag(Vec2 from, Vec2 to, float seconds) {
    down(from);
    // At least one step, so that a drag in no time still reaches `to` and nothing is divided by
    // zero. With 30 steps the finger moves by a thirtieth each frame and ends exactly at `to`, and
    // the whole drag takes 32 frames with the press and the release.
    const int steps = std::max(1, framesIn(seconds));
    for (int i = 1; i <= steps; ++i) move(blend(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    up();
}

std::optional<Outcome> Harness::autoplay(float seconds) {
    // A panel that already shows is an answer in itself, so a test player is only demanded without
    // one.
    if (!endPanel() && !players::find(scenes::activeName())) {
        throw std::runtime_error(fmt::format("the scene '{}' has no test player", scenes::activeName()));
    }
    // An absolute frame number, shared by all rounds of the loop, so a player that returns early
    // does not get its time anew. The frame that lifts the fingers counts too.
    const std::int64_t lastFrame = frameCount() + framesIn(seconds);
    liftFingers();
    while (!endPanel() && !goalReached() && frameCount() < lastFrame) {
        // Looked up again in each round, because play may have led to another scene. One without a
        // player ends the loop.
        const players::Entry* entry = players::find(scenes::activeName());
        if (!entry) break;
        Hands(*this, lastFrame).play(*entry);
        liftFingers();
    }
    // Empty if play stopped for another reason: the goal held, the time was up or no player was
    // found.
    return endPanel();
}

bool Harness::goalReached() const {
    const players::Entry* entry = players::find(scenes::activeName());
    return entry && entry->goal && entry->goal();
}

Window& Harness::window() {
    if (!window_) {
        window_ = std::make_unique<Window>(
            Window::Options{.size = WindowSize{options_.width, options_.height}, .offscreen = true});
    }
    return *window_;
}

void Harness::draw() {
    Renderer& renderer = window().renderer();
    renderer.draw();
    renderer.colorAt(screen::rect().centre());  // Waits for the drawing.
    renderer.present();
}

bool Harness::drawIfChanged() {
    Renderer& renderer = window().renderer();
    // When nothing was drawn, nothing is presented either.
    if (!renderer.drawIfChanged()) return false;
    renderer.colorAt(screen::rect().centre());  // Waits for the drawing.
    renderer.present();
    return true;
}

FrameCost Harness::drawnCost() {
    return window().renderer().drawnCost();
}

void Harness::shot(const std::filesystem::path& file) {
    Renderer& renderer = window().renderer();
    renderer.draw();
    // Saved between drawing and presenting. The result is only looked at afterwards, so a failed
    // write still leaves a finished frame behind.
    const bool saved = renderer.savePng(file);
    renderer.present();
    if (!saved) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

std::vector<Harness::Note> Harness::events() const {
    return platform::analytics().notes();
}

int Harness::eventCount(std::string_view kind) const {
    return static_cast<int>(std::ranges::count(events(), kind, &Note::kind));
}

std::vector<std::string> Harness::sounds() {
    return audio::takeStarted();
}

Harness::Stats Harness::stats() const {
    // A copy, so that the recorded times keep their order.
    std::vector<float> sorted = logicMs_;
    std::ranges::sort(sorted);
    // With 200 frames this is index 198, the second slowest; with one frame it is index 0. The
    // index stays below the size.
    return {loadMs_, static_cast<int>(sorted.size()), sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100]};
}

// Picture pixels per screen pixel. The smaller ratio is taken, so the whole screen fits: a
// 1080x1920 screen in a 540x960 picture gives 0.5.
float Harness::pictureScale() const {
    const Vec2 scales = Vec2(options_.width, options_.height) / screen::size();
    return std::min(scales.x, scales.y);
}

Vec2 Harness::fromPicture(Vec2 point) const {
    const Vec2 fromMiddle = point - Vec2(options_.width, options_.height) / 2.0f;
    // Works from the middle, where both agree, and flips y. With the sizes above and a screen that
    // starts at (0, 0), the picture's (0, 0) is (-270, -480) from the middle, which becomes (-540,
    // 960) and lands on (0, 1920), the top left.
    return screen::rect().centre() + fromMiddle * Vec2(1, -1) / pictureScale();
}

// The exact reverse of fromPicture(); a change to one needs the same in the other, or taps miss
// the rectangles reported by the driver.
Vec2 Harness::toPicture(Vec2 pixel) const {
    const Vec2 fromMiddle = pixel - screen::rect().centre();
    return Vec2(options_.width, options_.height) / 2.0f + fromMiddle * Vec2(1, -1) * pictureScale();
}

}  // namespace playnest
