/*
 * Runs the ship from first touch to last explosion, along with the pickups that fall towards it
 * and the sky behind it. Once StartPlayer has run, finger movement shifts the ship frame by frame
 * while a looping sequence fires volleys, PowerIndex choosing the shot and its pace and
 * WeaponIndex the pattern. Collisions change those two numbers, raise the shield or cost a life.
 * The flags canFire, isHitCooling and hasShield tie the timed sequences to the collision code, so
 * retiming a sequence also shifts when the ship can shoot or be hurt.
 */
#include "games/galaxy/GalaxyShip.h"

#include "kit/play/CameraShake.h"

namespace playnest::galaxy {
namespace {

constexpr float kShotRise = 1;
// A flight takes this long whatever its length, so a straight shot fired from low on the screen
// travels faster than one fired near the top.
constexpr float kShotSeconds = 1;
/// Two shots side by side from the second volley pattern on.
constexpr float kTwinOffset = 0.05f;
/// The pairs that fan out in the third pattern, and in the fourth and above: how far out and up they fly.
constexpr std::array<Vec2, 1> kFourShotFans{{{2, 10}}};
constexpr std::array<Vec2, 2> kSixShotFans{{{1, 9}, {2.5f, 11}}};
constexpr float kUpgradePunch = 0.25f;
constexpr float kUpgradePunchSeconds = 0.4f;

/// Keeps the whole hull on the screen; the wings may go off its sides.
constexpr float kSideMargin = 0.6f;
constexpr float kBottomMargin = 0.6f;

constexpr float kShakeSeconds = 5;
constexpr float kShakeAmount = 0.2f;
constexpr float kShakeFall = 7;

constexpr float kBlinkOpacity = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
// Even, so that the last fade is one that restores full opacity.
constexpr int kBlinkFades = 6;
/// The ship fires again as this fade begins.
constexpr int kFadeThatRearms = 4;
constexpr float kExplosionSpread = 0.5f;

constexpr float kShieldSmall = 0.1f;
constexpr float kShieldGrowSeconds = 0.5f;
// Protection lasts for this and the warning together, 6.5 seconds, and has ended by the time the
// bubble shrinks.
constexpr float kShieldSeconds = 6;
constexpr float kShieldWarningSeconds = 0.5f;
constexpr float kShieldShrinkSeconds = 0.25f;

/// The ship leans into its turns: degrees for a unit a second sideways, at most so many, reached at this rate.
constexpr float kLeanPerSpeed = 2.5f;
// Reached at 7.2 units a second, since 7.2 * 2.5 = 18.
constexpr float kMostLean = 18;
constexpr float kLeanRate = 10;

/// Either side of where a pickup sets off, where the screen leaves room.
constexpr float kPickupSwing = 1.5f;
constexpr float kPickupSeconds = 0.75f;

}  // namespace

void GalaxyPlayer::StartPlayer() {
    run("fire", FireTimeout());
    canDrag = true;
}

Sequence GalaxyPlayer::FireTimeout() {
    while (true) {
        if (canFire) {
            audioSource->playOneShot(shotsSnd[PowerIndex - 1]);
            fireVolley();
        }
        co_await seconds(fireTimers[PowerIndex - 1]);
    }
}

void GalaxyPlayer::fireVolley() {
    if (WeaponIndex < 0) return;
    if (WeaponIndex == 0) return fireShot(0, std::nullopt);
    fireShot(-kTwinOffset, std::nullopt);
    fireShot(kTwinOffset, std::nullopt);
    if (WeaponIndex == 1) return;
    // The two arrays differ in size and so in type; spans give both branches a common one.
    const auto fans = WeaponIndex == 2 ? std::span<const Vec2>(kFourShotFans) : std::span<const Vec2>(kSixShotFans);
    for (const Vec2 fan : fans) {
        fireShot(kTwinOffset, Vec2(-fan.x, fan.y));
        fireShot(kTwinOffset, fan);
    }
}

// With `by`, the shot flies that far from its start; without it, straight up to kPlayTop. Shots
// hang from the ship's parent, so they don't swerve when the ship moves.
void GalaxyPlayer::fireShot(float dx, std::optional<Vec2> by) {
    const Vec2 from = position() + Vec2(dx, kShotRise);
    Object& shot = instantiate(Bullets[PowerIndex - 1], *parent(), from);
    if (by) {
        // Unturned shots point up, which is 90 degrees, so only the difference is applied: a fan
        // of (2, 10) lies at about 78.7 degrees and turns the shot by -11.3.
        shot.setAngle(angleOf(*by) - 90);
        fly(shot, from + *by, kShotSeconds, Ease::OutSine);
    } else {
        fly(shot, {from.x, kPlayTop}, kShotSeconds, Ease::OutSine);
    }
}

void GalaxyPlayer::UpgradeDino(int index) {
    // The clamp keeps the lookups by PowerIndex - 1 within four levels, here and in the firing
    // code: 0 becomes 1 and 7 becomes 4.
    PowerIndex = std::clamp(index, 1, kWeaponLevels);
    LeftWing->setSprite(LeftWingSprites[PowerIndex - 1]);
    RightWing->setSprite(RightWingSprites[PowerIndex - 1]);
    // A punch settles where it began, so one must not start from the middle of another.
    if (!isTweening(Graphics)) tween(Graphics).punchScale(Vec2(kUpgradePunch), kUpgradePunchSeconds);
}

void GalaxyPlayer::update() {
    showHint();
    if (!canDrag || hasFinished) {
        // Forgetting the finger means that one still held when control returns doesn't steer; a
        // new press is needed.
        finger_.reset();
        dragging = false;
        return;
    }
    followFinger();
}

// The ship moves by as much as the finger does and doesn't jump to it: a finger going from (1, 0)
// to (1.5, 0.2) shifts the ship by (0.5, 0.2).
void GalaxyPlayer::followFinger() {
    const auto& touches = input::touches();
    // An empty finger_ equals no touch's number, so the search then ends at end() and a new press
    // is looked for.
    const auto held = std::ranges::find(touches, finger_, [](const Touch& touch) { return touch.finger; });
    if (held == touches.end() || !held->down()) {
        finger_.reset();
        // Any finger that lands beside the interface takes the ship, wherever the ship is.
        const Touch* press = input::newPress();
        if (!press || timeScale() == 0) {
            dragging = false;
            return;
        }
        finger_ = press->finger;
        fingerAt_ = press->world();
        dragging = true;
        return;
    }
    const Vec2 now = held->world();
    if (timeScale() > 0 && now != fingerAt_) {
        setPosition(withinReach(position() + now - fingerAt_));
        hasFlown_ = true;
    }
    // Updated even while time stands still or the ship is held at an edge, so movement made then
    // isn't saved up into a later jump.
    fingerAt_ = now;
}

void GalaxyPlayer::lateUpdate() {
    // Guards the division below when time is stopped.
    if (deltaTime() == 0) return;
    const float speed = lastPlace_ ? (x() - lastPlace_->x) / deltaTime() : 0;
    lastPlace_ = position();
    const float lean = std::clamp(-speed * kLeanPerSpeed, -kMostLean, kMostLean);
    const float angle = Graphics->localAngle();
    // Closes a share of the gap, about a sixth at 60 frames a second. The cap at 1 stops a long
    // frame from swinging past the target.
    Graphics->setLocalAngle(angle + (lean - angle) * std::min(kLeanRate * deltaTime(), 1.0f));
}

void GalaxyPlayer::showHint() {
    const bool shown = !hasFlown_ && patience_.runsOut(canDrag && !dragging && !hasFinished);
    if (hand->activeSelf() != shown) hand->setActive(shown);
}

void GalaxyPlayer::celebrate() {
    hasWon = true;
    // Ending the sequence, not just clearing canFire, matters: a blink still running would set
    // that flag again.
    StopFire();
    pilot->play(DinoClip::Dance);
}

Vec2 GalaxyPlayer::withinReach(Vec2 point) const {
    const Rect view = mainCamera().view();
    return {std::clamp(point.x, view.min.x + kSideMargin, view.max.x - kSideMargin),
            std::clamp(point.y, view.min.y + kBottomMargin, std::max(ceiling, view.min.y + kBottomMargin))};
}

void GalaxyPlayer::triggerBegan(Collider& other) {
    if (other.tag() == kPowerUpTag) {
        audioSource->playOneShot(powerUpSnd);
        auto* pickup = other.get<GalaxyPowerUp>();
        UpgradeDino(pickup->powerUpIndex);
        pickup->doPickUp();
        pilot->play(DinoClip::Cheer);
    } else if (other.name() == kShieldName) {
        audioSource->playOneShot(shieldOnSnd);
        ActivateShield();
        if (auto* icon = other.get<GalaxyShieldIcon>()) icon->doPickUp();
    } else if (other.name() == kWeaponUpName) {
        audioSource->playOneShot(powerUpSnd);
        ++WeaponIndex;
        other.get<GalaxyWeaponUp>()->doPickUp();
        pilot->play(DinoClip::Cheer);
    } else if (!hasWon && !isHitCooling && ((other.tag() == kEnemyShotTag && !hasShield) || other.tag() == kEnemyTag)) {
        // Comes before DoEnemyHit, which reads Lives to choose between a blink and the end.
        --Lives;
        onLivesChanged(Lives);
        DoEnemyHit();
    }
}

void GalaxyPlayer::DoEnemyHit() {
    // After the last life nothing clears this or restores canFire, so the wreck takes no more hits
    // and fires no more volleys.
    isHitCooling = true;
    logging::debug("HIT!!!!!");
    canFire = false;
    shakeCamera(kShakeSeconds, kShakeAmount, kShakeFall);
    if (Lives > 0) {
        audioSource->playOneShot(lifeLoseSnd);
        pilot->play(DinoClip::Hit);
        instantiate(ExplodeEffect, *parent(), position());
        restart("blink", HitCoolDown());
        return;
    }
    audioSource->playOneShot(explodeSnd);
    shakeCamera(kShakeSeconds, kShakeAmount, kShakeFall);
    for (const float dx : {0.0f, -kExplosionSpread, kExplosionSpread}) {
        instantiate(ExplodeEffect, *parent(), position() + Vec2(dx, 0));
    }
    Graphics->setActive(false);
    Shield->setActive(false);
    // Nothing is left to catch a pickup, or to be steered.
    col->setEnabled(false);
    canDrag = false;
    onDestroyed();
}

// Fades start every half second: firing returns at 2 seconds and hits count again at 3, leaving
// one second of shooting unharmed.
Sequence GalaxyPlayer::HitCoolDown() {
    for (int fade = 0; fade < kBlinkFades; ++fade) {
        if (fade == kFadeThatRearms) canFire = true;
        tween(Body).opacity(fade % 2 == 0 ? kBlinkOpacity : 1, kBlinkSeconds);
        co_await seconds(kBlinkSeconds);
    }
    isHitCooling = false;
}

void GalaxyPlayer::ActivateShield() {
    hasShield = true;
    // A fade or shrink left from an earlier bubble would pull against the values set next.
    killTweens(Shield);
    Shield->setScale(kShieldSmall).setOpacity(1).setActive(true);
    tween(Shield).scale(1, kShieldGrowSeconds).ease(Ease::OutBack);
    // A second bubble runs a second expiry, and whichever ends first bursts the bubble.
    run(ShieldCoolDown());
}

Sequence GalaxyPlayer::ShieldCoolDown() {
    co_await seconds(kShieldSeconds);
    audioSource->playOneShot(shieldOnSnd);
    // Four legs of 0.125 seconds fill the warning, and an even number brings the opacity back to
    // full.
    tween(Shield).opacity(0.4f, kShieldWarningSeconds / 4).loops(4, Loop::Yoyo);
    co_await seconds(kShieldWarningSeconds);
    hasShield = false;
    tween(Shield).scale(kShieldSmall, kShieldShrinkSeconds).ease(Ease::InBack).then([this] {
        Shield->setActive(false);
    });
}

void GalaxyShield::triggerBegan(Collider& other) {
    if (other.tag() != kEnemyShotTag) return;
    instantiate(SmallExplodeEffect, *parent(), other.position());
    removeShot(other.object());
}

void GalaxyPickup::AnimateItem() {
    xFrq = rng::real(1.5f, 3);
    // Must precede the reading of intX, because it may move the pickup sideways.
    fitSwing();
    intX = x();
    AnimX();
    tween().moveY(-kPlayTop, static_cast<float>(rng::integer(8, 12))).ease(Ease::Linear).then([this] {
        // The swing renews itself without end, so it has to be stopped before the object goes.
        killTweens(this);
        destroy();
    });
}

// With half the view 3 wide and halfWidth 0.5, room is 2.5, swing 1.5 and x is held within -1 to
// 1. With half the view 1.5, room and swing are both 1 and x becomes 0.
void GalaxyPickup::fitSwing() {
    // The camera rests on the middle of the world; a shake moves it only for a moment.
    const float room = std::max(0.0f, mainCamera().view().size().x / 2 - halfWidth);
    swing = std::min(kPickupSwing, room);
    setX(std::clamp(x(), swing - room, room - swing));
}

void GalaxyPickup::AnimX() {
    tween().moveX(intX - swing, xFrq).ease(Ease::Linear).then([this] {
        tween().moveX(intX + swing, xFrq).ease(Ease::Linear).then([this] { AnimX(); });
    });
}

void GalaxyPickup::doPickUp() {
    Pulse->setActive(false);
    PickUp->setActive(true);
    sprite->setEnabled(false);
    // Keeps the pickup from being taken twice while its effect plays out.
    get<Collider>()->setEnabled(false);
    killTweens(this);
    destroy(kPickupSeconds);
}

void GalaxyBackgroundLayer::update() {
    // The cap limits a frame longer than 0.2 seconds to one `speed` of movement.
    moveBy({0, -speed * std::min(1.0f, 5 * deltaTime())});
    if (period <= 0) return;
    const float bottom = mainCamera().view().min.y;
    for (Object* child : object().children()) {
        if (child->y() + reach >= bottom) continue;
        // Moving by a whole period, not to a fixed height, preserves the uneven gaps between
        // children.
        child->moveBy({0, period});
        if (redress) redress(*child);
    }
}

Sequence GalaxyStage::GenerateWeponMode() {
    while (true) {
        co_await seconds(rng::integer(8, 16));
        // The wait comes first, so an empty list costs one check a round and doesn't spin.
        if (WeaponModes.empty()) continue;
        instantiate<GalaxyPowerUp>(rng::pick(WeaponModes), this, Vec2(rng::integer(0, 2), kPlayTop)).AnimateItem();
    }
}

Sequence GalaxyStage::GenerateShield() {
    while (true) {
        co_await seconds(rng::integer(10, 20));
        auto& icon = instantiate<GalaxyShieldIcon>(Shield, this, Vec2(rng::integer(0, 2), kPlayTop));
        // GalaxyPlayer::triggerBegan recognises this pickup by its name.
        icon.setName(kShieldName);
        icon.AnimateItem();
    }
}

Sequence GalaxyStage::GeneratePowerUp() {
    while (true) {
        co_await seconds(rng::integer(20, 30));
        auto& weaponUp = instantiate<GalaxyWeaponUp>(PowerUp, this, Vec2(rng::integer(0, 2), kPlayTop));
        weaponUp.setName(kWeaponUpName);
        logging::debug("GeneratePowerUp");
        weaponUp.AnimateItem();
    }
}

}  // namespace playnest::galaxy
