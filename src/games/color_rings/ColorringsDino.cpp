/*
 * Animates three figures of the scene. The mascot's MoveUp and MoveDown call each other through
 * tween callbacks, so one call from start keeps it peeking up and sinking, while DinoWin lifts it
 * whenever a new piece appears. The hatchling bobs in an endless sequence and turns its head every
 * frame. The hand strokes up from the piece, then switches itself off.
 */
#include "games/color_rings/ColorringsDino.h"

#include "games/color_rings/GameController_Rings.h"

namespace playnest::color_rings {
namespace {

constexpr float kRiseDelay = 1;
constexpr float kRiseSeconds = 1;
constexpr float kStayUpSeconds = 3;
constexpr float kSinkSeconds = 1;
constexpr int kFewestSecondsDown = 4;
constexpr int kMostSecondsDown = 9;
constexpr float kCheerRise = 2;
constexpr int kFirstCheeringLook = 4;

constexpr float kBobHeight = 0.06f;
constexpr float kBobSeconds = 1.3f;
constexpr float kBobTilt = 4;

constexpr float kHandDelay = 1;
constexpr float kHandReach = 3;
constexpr float kHandStrokeSeconds = 0.5f;
constexpr int kHandStrokes = 2;

/// Squarer screens show more of the mascot.
float riseFor(float aspect) {
    if (aspect <= 1.4f) return 2.6f;
    return aspect < 1.8f ? 2.2f : 1.9f;
}

}  // namespace

void ColorringsDino::created() {
    // Every rise and sink is measured from this height, so it is taken before a tween moves the
    // object.
    startY = y();
}

void ColorringsDino::start() {
    aspect = screen::shape();
    logging::debug("{}", aspect);
    if (!dinoIsActive) MoveUp();
}

void ColorringsDino::MoveUp() {
    logging::debug("aspect {}", aspect);
    wear(rng::pick(dinoSprites));
    tween()
        .moveY(startY + riseFor(aspect), kRiseSeconds)
        .delay(kRiseDelay)
        .ease(Ease::OutExpo)
        .onStart([this] { audioSource->playOneShot(rng::pick(dinoSounds)); })
        .then([this] { MoveDown(); });
}

void ColorringsDino::MoveDown() {
    tween().moveY(startY, kSinkSeconds).delay(kStayUpSeconds).ease(Ease::InExpo).then([this] {
        dinoIsActive = false;
        after(static_cast<float>(rng::integer(kFewestSecondsDown, kMostSecondsDown + 1)), [this] { MoveUp(); });
    });
}

void ColorringsDino::DinoWin() {
    // Draws index 4 or 5, so a shorter list of looks would be read past its end.
    wear(dinoSprites[rng::integer(kFirstCheeringLook, kFirstCheeringLook + 2)]);
    tween().moveY(startY + kCheerRise, kRiseSeconds).ease(Ease::OutExpo).then([this] { dinoIsActive = false; });
}

void ColorringsDino::wear(const DinoLook& look) {
    dinoSprite->setFace(look.face);
    dinoSprite->play(look.gesture);
}

void PondHatchling::start() {
    run(bob());
}

void PondHatchling::update() {
    head->lookAt(game && game->nextRing ? game->nextRing->position() : board);
}

Sequence PondHatchling::bob() {
    // Read once, so the swing stays between 0.06 above and 0.06 below this height and does not
    // drift. Each tilt runs beside a move of equal length, and only the move is awaited.
    const float restY = y();
    for (;;) {
        tween().rotate(kBobTilt, kBobSeconds).ease(Ease::InOutSine);
        co_await tween().moveY(restY + kBobHeight, kBobSeconds).ease(Ease::InOutSine);
        tween().rotate(-kBobTilt, kBobSeconds).ease(Ease::InOutSine);
        co_await tween().moveY(restY - kBobHeight, kBobSeconds).ease(Ease::InOutSine);
    }
}

float ColorringsHand::dropFor(float aspect) {
    if (aspect < 1.4f) return 2;
    return aspect < 1.7f ? 1.5f : 1;
}

void ColorringsHand::start() {
    aspect = screen::shape();
    logging::debug("aspect {}", aspect);
    setActive(true);
    // The scene places the hand higher by this same drop, so the subtraction brings it level with
    // the piece.
    initPosY = y() - dropFor(aspect);
    setY(initPosY);
    run(showTwice());
}

Sequence ColorringsHand::showTwice() {
    co_await seconds(kHandDelay);
    for (int stroke = 0; stroke < kHandStrokes; ++stroke) {
        co_await tween().moveY(initPosY + kHandReach, kHandStrokeSeconds).ease(Ease::OutExpo);
        co_await tween().moveY(initPosY, kHandStrokeSeconds).ease(Ease::OutExpo);
    }
    setActive(false);
}

}  // namespace playnest::color_rings
