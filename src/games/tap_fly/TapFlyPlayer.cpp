/*
 * Animates the dinosaur's tail, gaze, face and waving. HitTail sends TailTarget to the tapped
 * point and resetTail brings it back, with the club going along as its child. lateUpdate draws the
 * whip from the hip to wherever the club is, so a swing has to move only the target.
 */
#include "games/tap_fly/TapFlyPlayer.h"

namespace playnest::tap_fly {
namespace {

constexpr int kTailSwingOrder = 0;
constexpr float kTailSwingScale = 1.75f;
constexpr float kSwingSeconds = 0.15f;
constexpr float kReturnSeconds = 0.1f;

/// The tail leaves the hip sideways and bends up to its end.
constexpr Vec2 kHip{0.3f, 0.6f};
constexpr Vec2 kBend{2.1f, 0.3f};
constexpr int kWhipPieces = 24;

}  // namespace

void TapFlyPlayer::start() {
    initTailPosition = TailTarget->position();
    run(startAnimation());
}

Sequence TapFlyPlayer::startAnimation() {
    while (true) {
        // A cheering dinosaur has better things to do than to wave.
        if (!dino->playing(DinoClip::Dance)) dino->animator().setTrigger("DinoMove");
        co_await seconds(rng::real(5, 10));
    }
}

void TapFlyPlayer::lateUpdate() {
    const Vec2 hip = toWorld(kHip);
    const Vec2 bend = toWorld(kBend);
    const Vec2 end = Tail->position();
    std::vector<Vec2> curve;
    for (int i = 0; i <= kWhipPieces; ++i) {
        const float t = 1.0f * i / kWhipPieces;
        // Blending twice gives a quadratic curve that starts at the hip, ends at the club and is
        // merely pulled towards the bend: at t = 0.5 it is a quarter hip, half bend and a quarter
        // end.
        curve.push_back(blend(blend(hip, bend, t), blend(bend, end, t), t));
    }
    for (const auto& line : whip) line->points = curve;
    // The curve arrives along the line from bend to end. Straight up is 90 degrees, which leaves
    // the club unturned.
    Tail->setAngle(angleOf(end - bend) - 90);
}

void TapFlyPlayer::LookAt(Vec2 screenPoint) {
    dino->lookAt(mainCamera().screenToWorld(screenPoint));
}

void TapFlyPlayer::HitTail(Vec2 screenPoint) {
    Tail->order = kTailSwingOrder;
    // Drops a swing still under way; after the new tween is added, this would drop that one too.
    killTweens(TailTarget);
    tween(Tail).scale(kTailSwingScale, kSwingSeconds).ease(Ease::OutExpo);
    tween(TailTarget).move(mainCamera().screenToWorld(screenPoint), kSwingSeconds).ease(Ease::OutExpo).then([this] {
        run(resetTail());
    });
}

Sequence TapFlyPlayer::resetTail() {
    co_await seconds(0.05f);
    tween(Tail).scale(kTailRestScale, kReturnSeconds).ease(Ease::OutExpo);
    tween(TailTarget).move(initTailPosition, kReturnSeconds).ease(Ease::OutExpo);
    Tail->order = kTailRestOrder;
}

void TapFlyPlayer::ChangeMouth() {
    dino->setFace(rng::pick(MouthSprites));
}

void TapDinoLeaves::doLeavesShort() {
    animator->setTrigger("LeavesShort");
    audioSource->playOneShot("tap_fly/leaves-short");
}

void TapDinoLeaves::doLeavesLong() {
    animator->setTrigger("LeavesLong");
    audioSource->playOneShot("tap_fly/leaves-long");
}

}  // namespace playnest::tap_fly
