/*
 * Keeps the list of game players and turns their gestures into finger input on the harness, frame
 * by frame. Hands::play either deals with a covering panel or makes a new player and calls act()
 * until something interrupts it. Gestures are built from down, step, up and frame, which check for
 * an interruption after acting and throw from there, so the exception ends the player however deep
 * it is. places_ holds where each finger was last put.
 */
#include "drive/Player.h"

#include <utility>

#include "drive/Harness.h"

namespace playnest {
namespace {

/// Screen pixels a second.
constexpr float kTopSpeed = 6000;
constexpr int kTapDownFrames = 4;
constexpr int kTapUpFrames = 6;
constexpr float kRestBeforeDrop = 0.1f;

std::vector<players::Entry>& entries() {
    static std::vector<players::Entry> list;
    return list;
}

Vec2 ontoScreen(Vec2 pixel) {
    return glm::clamp(pixel, Vec2(0), screen::size());
}

/// The buttons that would close the pause and help panels that are covering the game.
std::vector<Object*> closeButtons() {
    const Object* pausePanel = findObject("PauseGame");
    std::vector<Object*> buttons{pausePanel ? pausePanel->find("Play") : nullptr, findObject("HelpPanelClose")};
    std::erase_if(buttons, [](const Object* button) { return !button || !touchAreaAt(screenPointOf(*button)); });
    return buttons;
}

bool takesPresses(const Object* object) {
    // A press at the button's own point must reach that same object, so a covered or disabled
    // button is left alone.
    const auto* button = dynamic_cast<Button*>(touchAreaAt(screenPointOf(*object)));
    return button && &button->object() == object && button->interactable;
}

}  // namespace

void players::add(Entry entry) {
    all();  // The games' own come first.
    if (entry.card.empty()) entry.card = entry.scene;
    entries().push_back(std::move(entry));
}

const std::vector<players::Entry>& players::all() {
    static bool registered = false;
    // The flag is set before registerPlayers() runs, because each add() calls all() again and must
    // not register a second time.
    if (!std::exchange(registered, true)) registerPlayers();
    return entries();
}

const players::Entry* players::find(std::string_view scene) {
    // The latest wins, so that a test can put a player of its own (one that loses, say) in place of the game's.
    const auto found = std::ranges::find(all().rbegin(), all().rend(), scene, &Entry::scene);
    return found == all().rend() ? nullptr : &*found;
}

void Hands::play(const players::Entry& entry) {
    if (const std::vector<Object*> buttons = closeButtons(); !buttons.empty()) {
        const auto ready = std::ranges::find_if(buttons, takesPresses);
        // Goes through app_ directly, since the checks in tap() would throw while the panel still
        // shows.
        return ready == buttons.end() ? app_.frames(1) : app_.tap(screenPointOf(**ready));
    }
    goal_ = entry.goal;
    try {
        for (const std::unique_ptr<Player> player = entry.make();;) {
            const std::int64_t before = frameCount();
            player->act(*this);
            // An act() that ran no frame still costs one, so the game moves on and lastFrame_ is
            // reached in the end.
            if (frameCount() == before) frame();
        }
    } catch (const Interrupted&) {
        // The harness looks at what happened.
    }
}

void Hands::checkForInterruption() const {
    if (frameCount() >= lastFrame_ || scenes::loadCount() != sceneLoad_ || app_.endPanel() || !closeButtons().empty() ||
        (goal_ && goal_())) {
        throw Interrupted();
    }
}

void Hands::frame() {
    app_.frames(1);
    checkForInterruption();
}

void Hands::wait(float seconds) {
    for (int left = framesIn(seconds); left > 0; --left) frame();
}

bool Hands::waitUntil(const std::function<bool()>& condition, float seconds) {
    const auto holds = [&] {
        checkForInterruption();
        return condition();
    };
    return app_.waitUntil(holds, seconds);
}

bool Hands::isDown(int finger) const {
    return app_.isDown(finger);
}

void Hands::down(Vec2 pixel, int finger) {
    if (isDown(finger)) up(finger);
    app_.down(places_[finger] = ontoScreen(pixel), finger);
    checkForInterruption();
}

void Hands::step(Vec2 pixel, float speed, int finger) {
    Vec2& place = places_[finger];
    // With frames of a sixtieth of a second, a speed of 1500 gives steps of 25 pixels, so a slide
    // of 300 takes 12.
    place = moveTowards(place, ontoScreen(pixel), std::min(speed, kTopSpeed) * kFrameSeconds);
    app_.move(place, finger);
    checkForInterruption();
}

void Hands::move(Vec2 pixel, int finger) {
    step(pixel, kTopSpeed, finger);
}

void Hands::up(int finger) {
    app_.up(finger);
    checkForInterruption();
}

void Hands::tap(Vec2 pixel, int finger) {
    down(pixel, finger);
    // down() and up() each run a frame already, so both loops start at 1: 4 frames down and 6 up
    // make 10.
    for (int i = 1; i < kTapDownFrames; ++i) frame();
    up(finger);
    for (int i = 1; i < kTapUpFrames; ++i) frame();
}

bool Hands::tap(std::string_view name) {
    Object* object = findToTap(name);
    if (object) tap(object);
    return object != nullptr;
}

void Hands::slide(Vec2 pixel, float speed, int finger) {
    while (places_[finger] != ontoScreen(pixel)) step(pixel, speed, finger);
}

void Hands::drag(Vec2 from, Vec2 to, float speed) {
    down(from);
    slide(to, speed);
    wait(kRestBeforeDrop);
    up();
}

void Hands::swipe(Vec2 from, Vec2 to) {
    down(from);
    slide(to, kSwipeSpeed);
    up();
}

}  // namespace playnest
