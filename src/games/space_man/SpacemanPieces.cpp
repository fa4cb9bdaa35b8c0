/*
 * Moves the pieces of the climb: the camera, the dinosaur, the planets with their enemies, and two
 * hazards that loop on their own. Contacts are sorted by tag in triggerBegan() and passed on as
 * events, so the answer to a hit or a star lies with the subscribers. A planet draws its look and
 * enemies in created() and sheds the enemies in burstSpot(). Fields such as target, enemyCount and
 * theBounds are read in created() and have to be set by then. The laser and the saucer note the
 * time of each change, so that other code can tell what comes next.
 */
#include "games/space_man/SpacemanPieces.h"

#include "kit/Shuffle.h"
#include "kit/play/CameraShake.h"

namespace playnest::space_man {
namespace {

/// @name The camera
constexpr float kStartAbove = 2.5f;
constexpr float kLowestY = 2.5f;
constexpr float kFollowRate = 10;
constexpr float kZoomedSize = 2.5f;
constexpr float kZoomRate = 1;
constexpr float kShakeAmount = 0.1f;
constexpr float kShakeDecrease = 10;

/// @name The dinosaur
constexpr float kLostDrift = 4;
constexpr float kLostScale = 4;
constexpr float kLostSeconds = 2;
constexpr float kLostTurns = 720;
constexpr float kLoseSoundDelay = 0.5f;
constexpr std::array kFlyingFaces{DinoFace::Happy, DinoFace::Joy};
constexpr std::array kStandingFaces{DinoFace::Happy, DinoFace::Calm};

/// @name A planet
constexpr std::array<PositionItem, SpacemanSpotBase::kSlotCount> kSlots{
    {{0, 0, 0.8f}, {-90, 0.8f, 0}, {180, 0, -0.8f}, {90, -0.8f, 0}}};
constexpr float kStopTurningDelay = 1;
constexpr float kBurstReach = 2;
constexpr float kBurstSeconds = 0.5f;

/// How long a laser's beacons warn of a shot.
constexpr float kChargeSeconds = 0.8f;

/// The sign of a burst's push; a coordinate of 0 pushes the positive way, as a number has to be chosen.
float pushSign(float coordinate) {
    return coordinate < 0 ? -1.0f : 1.0f;
}

}  // namespace

void SpacemanCamera::created() {
    // Begins a little above where update() settles: with the target at 2.5 the camera starts at 5,
    // then eases to 2 + 2.5 = 4.5 under the default yOffset.
    setY(target->y() + kStartAbove);
}

void SpacemanCamera::update() {
    // Either flag keeps the camera moving, so once endZoom() has been called the target is
    // followed even after stopFollow().
    if (!doFollow && !doZoom) return;
    // The floor stops a low target from pulling the view down: a target at 1 still gives an aim of
    // 4.5.
    const Vec2 aim{target->x(), yOffset + std::max(target->y(), kLowestY)};
    setPosition(approach(position(), aim, kFollowRate));
    if (doZoom) mainCamera().size = approach(mainCamera().size, kZoomedSize, kZoomRate);
}

void SpacemanCamera::shakeLong() {
    shakeCamera(2, kShakeAmount, kShakeDecrease);
}

void SpacemanPlayer::triggerBegan(Collider& other) {
    const bool isStar = other.tag() == kStarTag;
    // Anything without the star's tag counts as an enemy, but only while the dinosaur is neither
    // lost nor on its way back. Stars are reported in every state.
    if (is_active && !isStar && !isReturning) {
        logging::debug("isReturning: {}", isReturning);
        current->onEnemyTouchTrigger();
    } else if (isStar) {
        current->onStarTouchTrigger();
    }
}

void SpacemanPlayer::showLook(DinoClip clip, std::array<DinoFace, 2> faces) {
    playerGraphics->setFace(rng::pick(faces));
    playerGraphics->play(clip);
}

void SpacemanPlayer::startFying(bool isLast) {
    flyingEffect->play();
    showLook(DinoClip::Fly, kFlyingFaces);
    audioSource->playOneShot(isLast ? "space_man/last-rocket" : "space_man/rocket");
}

void SpacemanPlayer::endFying() {
    flyingEffect->stopEmitting();
    showLook(DinoClip::Idle, kStandingFaces);
    audioSource->playOneShot("space_man/land");
}

void SpacemanPlayer::startPlayerRollBack() {
    playerGraphics->play(DinoClip::Hit, DinoClip::Fly);
    audioSource->playOneShot("space_man/hit");
}

void SpacemanPlayer::startEnemyTouchAnimation() {
    // Cleared first, so that brushing another enemy while spinning away raises no second hit.
    is_active = false;
    // Drops the tweens already on the dinosaur, which would otherwise pull against the move, scale
    // and turn started next.
    killTweens(this);
    // The x is a place, not a distance: it ends at 4 wherever it was hit, at the same height,
    // after two full turns in two seconds.
    tween().move({kLostDrift, y()}, kLostSeconds).ease(Ease::OutSine);
    tween().scale(kLostScale, kLostSeconds).ease(Ease::OutSine);
    tween().rotateBy(kLostTurns, kLostSeconds).ease(Ease::Linear);
    flyingEffect->stopEmitting();
    playerGraphics->play(DinoClip::Fall);
    audioSource->playOneShot("space_man/hit");
    after(kLoseSoundDelay, [this] { audioSource->playOneShot("sfx/lose"); });
    // Raised at once, while the spin and the delayed losing sound are still to come.
    onGameFailed();
}

void SpacemanPlayer::startPlayerWin() {
    playerGraphics->play(DinoClip::Dance);
    audioSource->playOneShot("space_man/win");
    onGameCompleted();
}

void SpacemanSpotBase::created() {
    positions = kSlots;
    // Every draw turns the planet counter-clockwise, with its enemies mirrored; 1 is never reached.
    rng::integer(1, 10);
    rotationDirection = -1;
    enemies.clear();
    SpotRenderer->setSprite(rng::pick(circleGraphics));
    // Slots and enemy kinds are shuffled apart, so the first few of each list give a random choice
    // without repeats: no slot is used twice, and no entry of possibleEnemies either.
    Utils::ShuffleArray(positions);
    Utils::ShuffleArray(possibleEnemies);
    placeEnemies();
    if (hasStar) instantiate(starGraphics, this, position());
    startTurning();
}

void SpacemanSpotBase::placeEnemies() {
    // Capped at the four slots, which also keeps j inside the longer list of kinds; a count of 0
    // places nothing.
    for (int j = 0; j < std::min(enemyCount, kSlotCount); ++j) {
        const PositionItem& slot = positions[j];
        Object& enemy = instantiate(possibleEnemies[j], this, position() + Vec2(slot.offsetx, slot.offsety));
        // The angle goes with the slot, so that the enemy's head points outwards: the slot at
        // (0.8, 0) is turned by -90, the one at the top by 0.
        enemy.setLocalAngle(slot.angle);
        if (rotationDirection == -1) enemy.setScale({-enemy.scale().x, enemy.scale().y});
        enemies.emplace_back(&enemy);
    }
}

void SpacemanSpotBase::startTurning() {
    // A direction of -1 gives -1 * -360 = 360, one whole turn in rotationTime seconds, so each
    // loop begins where the last one ended.
    tween().rotateBy(rotationDirection * -360, rotationTime).ease(Ease::Linear).loops(kForever);
}

Sequence SpacemanSpotBase::stopTurning() {
    // The wait outlasts the half second of the burst, so the planet still turns while its enemies
    // leave.
    co_await seconds(kStopTurningDelay);
    killTweens(this);
}

void SpacemanSpotBase::burstSpot() {
    run(stopTurning());
    for (const Ref<Object>& enemy : enemies) {
        if (!enemy) continue;
        // Switched off before the enemy moves, so that one flying off cannot hurt the dinosaur
        // that has just landed.
        if (auto* collider = enemy->get<Collider>()) collider->setEnabled(false);
        const Vec2 at = enemy->position();
        const Vec2 away = at + kBurstReach * Vec2(pushSign(at.x), pushSign(at.y));
        tween(enemy).move(away, kBurstSeconds).ease(Ease::OutSine);
        // The callback holds its own copy of the reference, because the list is cleared long
        // before the fade ends; the enemy may also be gone by then, hence the check.
        tween(enemy).opacity(0, kBurstSeconds).ease(Ease::OutSine).then([enemy] {
            if (!enemy) return;
            enemy->setActive(false);
            enemy->destroy();
        });
    }
    // A planet can be landed on twice, after a return: what burst then is gone.
    enemies.clear();
    if (auto* animator = get<Animator>()) animator->setTrigger("SpacemanLanded");
}

void SpacemanLaser::start() {
    theCollider->setEnabled(false);
    // Counts the first pause from here, so that the time to the first shot can be worked out like
    // that of any later one.
    switchedAt = gameClock();
    run(fire());
}

Sequence SpacemanLaser::fire() {
    for (;;) {
        // The beacons throb before a shot, so that a child sees it coming.
        co_await seconds(std::max(chillTime - kChargeSeconds, 0.0f));
        if (auto* animator = get<Animator>()) animator->setTrigger("ChargeLaser");
        // The two waits add up to chillTime: 4 gives 3.2 quiet seconds and 0.8 of throbbing. A
        // chillTime of 0 makes both of them 0.
        co_await seconds(std::min(kChargeSeconds, static_cast<float>(chillTime)));
        audioSource->play();
        theCollider->setEnabled(true);
        // Has to change together with the collider: readers take firing() and switchedAt as one
        // state.
        switchedAt = gameClock();
        if (auto* animator = get<Animator>()) animator->setTrigger("FireLaser");
        co_await seconds(fireTime);
        audioSource->stopPlaying();
        if (auto* animator = get<Animator>()) animator->setTrigger("StopLaser");
        theCollider->setEnabled(false);
        switchedAt = gameClock();
    }
}

void SpacemanUFO::created() {
    theBounds->setColor(Color{1, 1, 1, 0});
    // The strip is made invisible and serves only as a measure: a width of 3 gives a step of 1.5
    // to either side of initPos.
    step = theBounds->bounds().size().x / 2;
    initPos = position();
    UFO->setPosition(initPos + heading(angle()) * step * 0.5f);
}

Sequence SpacemanUFO::patrol() {
    for (;;) {
        for (const float side : {1.0f, -1.0f}) {
            // The leg is written down before the tween starts, so a reader never sees the old one
            // while the saucer is on the new. The first leg starts from where created() put the
            // saucer, halfway out, and is shorter but takes as long as the others.
            legFrom = UFO->position();
            legTo = initPos + side * heading(angle()) * step;
            legStartedAt = gameClock();
            co_await tween(UFO).move(legTo, static_cast<float>(speed)).ease(Ease::OutSine);
        }
    }
}

}  // namespace playnest::space_man
