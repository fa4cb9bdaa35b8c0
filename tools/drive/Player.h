#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drive/Screen.h"
#include "engine/Engine.h"

namespace playnest {

class Hands;
class Harness;

/// Plays one game as a person would: it may read the scene, but acts only through its hands.
///
/// It is made afresh for each autoplay and scene load, and after a pause or help panel, with no finger down. So it
/// must pick up in mid-round from what it sees.
class Player {
public:
    virtual ~Player() = default;
    /// Called again and again. Makes one gesture, or returns at once to let a frame pass. Fingers stay down between
    /// calls. Frames pass inside every call to `hands`, so keep a Ref to whatever is needed after one.
    virtual void act(Hands& hands) = 0;
};

namespace players {

struct Entry {
    std::string scene;
    /// The scene that the game's card opens, if that is another one (its level-select screen).
    std::string card;
    /// 0 if it has no levels to choose from.
    int levels = 0;
    /// False where even good play may end in a tie or a loss.
    bool alwaysWins = true;
    /// `players::make<PacmanPlayer>`
    std::function<std::unique_ptr<Player>()> make;
    /// Forgets what the game keeps for a whole run of the app (records read once, services, flags). A harness is a
    /// new run, and calls it when it starts, so that it begins as a fresh app would in a process of its own.
    std::function<void()> forgetRun = {};
    /// For a toy that has no end: what its player brings about. The player stops once it holds, and the tests that
    /// every game passes take it in place of a won round.
    std::function<bool()> goal = {};
};

template <class T>
std::unique_ptr<Player> make() {
    return std::make_unique<T>();
}

/// For a game's registerPlayer(). An empty `card` becomes the scene.
void add(Entry entry);
/// The players of the games in this program. It needs no harness, so tests can be listed from it.
const std::vector<Entry>& all();
/// Null if the scene has none.
const Entry* find(std::string_view scene);

}  // namespace players

/// Calls each game's registerPlayer(). The build writes it from src/games/games.txt.
void registerPlayers();

/// A test player's only way to act. Every call runs frames. When an end, pause or help panel shows, the scene changes
/// or the time is up, the call does not return: the player is unwound by an exception.
///
/// Points are screen pixels (1080 wide, y up), or points of the world where the name says so. A finger cannot leave
/// the screen.
class Hands {
public:
    /// Screen pixels a second.
    static constexpr float kDragSpeed = 1500;
    static constexpr float kSwipeSpeed = 3000;

    /// @name Waiting
    void frame();
    void wait(float seconds);
    /// False if the time was up first.
    bool waitUntil(const std::function<bool()>& condition, float seconds);

    /// @name One input, then one frame
    void down(Vec2 pixel, int finger = 0);
    /// For following something frame by frame: goes towards the point, as far as a quick hand gets in one frame.
    void move(Vec2 pixel, int finger = 0);
    void up(int finger = 0);
    void downWorld(Vec2 point, int finger = 0) { down(pixelOf(point), finger); }
    void moveWorld(Vec2 point, int finger = 0) { move(pixelOf(point), finger); }
    bool isDown(int finger = 0) const;

    /// @name Gestures
    /// Lands in the first frame, and takes a sixth of a second in all.
    void tap(Vec2 pixel, int finger = 0);
    void tapWorld(Vec2 point, int finger = 0) { tap(pixelOf(point), finger); }
    /// The middle of what the object shows, or of where it takes presses.
    void tap(NodeArg node) { tap(screenPointOf(*node)); }
    /// False, and nothing happens, if no active object has that name.
    bool tap(std::string_view name);
    /// Takes a finger that is down all the way to a point.
    void slide(Vec2 pixel, float speed = kDragSpeed, int finger = 0);
    void slideWorld(Vec2 point, float speed = kDragSpeed, int finger = 0) { slide(pixelOf(point), speed, finger); }
    /// Down, slide, a short rest, up.
    void drag(Vec2 from, Vec2 to, float speed = kDragSpeed);
    void dragWorld(Vec2 from, Vec2 to, float speed = kDragSpeed) { drag(pixelOf(from), pixelOf(to), speed); }
    /// A quick stroke that lifts while it still moves.
    void swipe(Vec2 from, Vec2 to);
    void swipeWorld(Vec2 from, Vec2 to) { swipe(pixelOf(from), pixelOf(to)); }

    static Vec2 pixelOf(Vec2 worldPoint) { return mainCamera().worldToScreen(worldPoint); }

private:
    friend class Harness;
    struct Interrupted {};

    Hands(Harness& app, std::int64_t lastFrame) : app_(app), lastFrame_(lastFrame) {}
    /// Deals with a panel that is in the way; or else lets a new player play until it is interrupted.
    void play(const players::Entry& entry);
    void checkForInterruption() const;
    void step(Vec2 pixel, float speed, int finger);

    Harness& app_;
    std::int64_t lastFrame_;
    int sceneLoad_ = scenes::loadCount();
    std::function<bool()> goal_;
    std::map<int, Vec2> places_;
};

}  // namespace playnest
