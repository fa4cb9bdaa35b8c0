/*
 * Runs the obstacles once the level's builders have wired them up. Most begin their behaviour in
 * start, as a sequence that loops with waits or as a tween that begins the next one when it ends,
 * while the barrel, the spring box and the in pipe wait for a trigger. Barrel and pipes take the
 * dino over in the same way: its body becomes kinematic and still, its object is hidden and moved,
 * and then it is shown, made dynamic again and given an impulse. The dino can vanish during a
 * wait, so it is held in a Ref and tested before use.
 */
#include "games/sling_dino/SlingDinoObstacles.h"

#include "games/sling_dino/SlingDinoPlayer.h"
#include "kit/effects/Effects.h"

namespace playnest::sling_dino {
namespace {

constexpr float kHearingWait = 0.05f;
// Longer than the wait in view, as a thing out of view needs less frequent checks.
constexpr float kDeafWait = 0.25f;
constexpr float kFadeOutRate = 20;
constexpr float kLoudest = 0.75f;

constexpr float kFacePunch = 1.25f;
constexpr float kFacePunchSeconds = 0.3f;

/// Moves an obstacle at the side to the edge of the screen on its side.
void snapToEdge(Node& obstacle) {
    // Takes the middle of the view to be at x 0. The builders place these things at 1 or -1, and
    // only that sign is used.
    const float edge = mainCamera().halfExtent().x;
    obstacle.setPosition3({obstacle.x() > 0 ? edge : -edge, obstacle.y(), 0});
}

/// How loud a thing sounds at its height on the screen: loudest around the middle, quiet at the edges.
float loudnessAt(Vec2 point, float low) {
    // Height in half screens: 0 at one edge, 1 in the middle, 2 at the other edge. At 0.3 the
    // sound is 0.4, at 1.5 also 0.4, and at 1 the sum of 1.1 is cut to 0.75. Keep `low` at or
    // below kLoudest, as std::clamp needs its bounds in order.
    const float r = mainCamera().worldToScreen(point).y / (screen::height() / 2);
    if (r <= -0.05f || r >= 2) return 0;
    return std::clamp(r <= 1 ? r + 0.1f : 1.9f - r, low, kLoudest);
}

/// For ever: a thing's sound follows its place on the screen, and falls silent away from it.
Sequence followTheView(Component& owner, Ref<AudioSource> audio, float low) {
    // Ends by itself once the audio source is gone.
    while (audio) {
        if (isOnScreen(owner.position())) {
            co_await seconds(kHearingWait);
            audio->volume = approach(audio->volume, loudnessAt(owner.position(), low), 1);
        } else {
            audio->volume = approach(audio->volume, 0.0f, kFadeOutRate);
            co_await seconds(kDeafWait);
        }
    }
}

/// A wait of whole tenths of a second, both ends included.
double tenthsBetween(Range seconds) {
    // The upper bound of rng::integer is left out, hence the + 1: a range of 1 to 2 draws from 10
    // to 20 and gives 1.0 to 2.0.
    return rng::integer(static_cast<int>(seconds.low * 10), static_cast<int>(seconds.high * 10) + 1) / 10.0;
}

// Null for anything that is not named "Player" or has no SlingDinoPlayer, so callers test the
// result before they use it.
SlingDinoPlayer* dinoOf(Collider& collider) {
    return collider.name() == "Player" ? collider.object().get<SlingDinoPlayer>() : nullptr;
}

void playWhenSeen(const Ref<AudioSource>& audio, bool seen, std::string_view sound) {
    if (audio && seen) audio->playOneShot(sound);
}

void setDinoShown(SlingDinoPlayer& dino, bool shown) {
    // Switches off the whole object, not just its picture. The sequences that bring the dino back
    // therefore run on the barrel or the pipe.
    dino.object().setActive(shown);
}

// The pipes set their own order one above or below this, to cover the dino or to stand behind it.
// Without a sort group it counts as 0.
int dinoOrder(const SlingDinoPlayer& dino) {
    const auto* group = dino.get<SortGroup>();
    return group ? group->order : 0;
}

}  // namespace

bool isOnScreen(Vec2 point, float reach) {
    const Vec2 at = mainCamera().worldToScreen(point);
    // The margin applies to the height only: with a reach of 0.25, a point may lie a quarter of a
    // screen above or below, but not at all to the side.
    return at.x > 0 && at.x < screen::kWidth && at.y > -reach * screen::height() &&
           at.y < (1 + reach) * screen::height();
}

// Degrees from 0 to 360 for a barrel that points up at 0. A target straight above gives 180 - 180
// = 0, one to the left 180 - 90 = 90, and one to the right 180 + 90 = 270.
float SlingDinoBarrelCanon::aimAngle() const {
    const Vec2 d = position() - Target->position();
    return 180 - toDegrees(std::atan2(d.x, d.y));
}

void SlingDinoBarrelCanon::triggerBegan(Collider& other) {
    SlingDinoPlayer* dino = dinoOf(other);
    // canTrigger stays false until the barrel has turned back. The shot starts at the barrel's
    // centre, inside this trigger, and without the flag the dino would be swallowed again at once.
    if (!dino || !canTrigger || !dino->isAlive() || dino->hasFinished) return;
    audioSource->playOneShot("sling_dino/barrel-in");
    audioSource->playOneShot("sling_dino/burn");
    canTrigger = false;
    Player = dino;
    rb = dino->rigidBody;
    dino->TakenAway();
    // A kinematic body ignores gravity but keeps its speed, so both velocities are cleared too;
    // otherwise it would drift against the tween.
    rb->type = BodyType::Kinematic;
    rb->velocity = Vec2{0};
    rb->angularVelocity = 0;
    Ref<SlingDinoPlayer> taken = dino;
    // Hiding must come well before the shot: it happens after 0.3 seconds, and the shot after 0.75
    // + 0.5 = 1.25. Were it later, the flying dino would disappear.
    tween(*dino).move(position(), kSwallowSeconds).ease(Ease::Linear).then([taken] {
        if (taken) setDinoShown(*taken, false);
    });
    animator->setTrigger("Load");
    run(Shoot());
}

// The turn back waits until the shot is out: a later tween of the angle would take it over from the aim.
Sequence SlingDinoBarrelCanon::Shoot() {
    co_await seconds(kAimDelay);
    // Taken once and used twice, so that the dino leaves at the very angle the barrel shows.
    const float angle = aimAngle();
    co_await tween(graphics).rotateLocal(angle, kAimSeconds).ease(Ease::OutExpo);
    fire(angle);
    co_await tween(graphics).rotateLocal(0, kBackSeconds).delay(kBackDelay).ease(Ease::OutExpo);
    canTrigger = true;
}

void SlingDinoBarrelCanon::fire(float angle) {
    audioSource->playOneShot("sling_dino/barrel-fire");
    animator->setTrigger("Fire");
    // The barrel bangs and turns back even if the dino has gone in the meantime.
    if (!Player) return;
    setDinoShown(*Player, true);
    Player->setPosition(position()).setAngle(angle);
    // Before the impulse, which has no effect on a kinematic body.
    rb->type = BodyType::Dynamic;
    // Normalized, so the target gives the direction only and every shot is equally strong. The
    // target must not lie on the barrel itself, where there is no direction.
    rb->addImpulse(kShot * glm::normalize(Target->position() - position()));
}

void SlingDinoObsCanon::start() {
    initialBallPosition = CanonBall->localPosition();
    snapToEdge(*this);
    run(Fire());
}

// One round is a rest of 4 to 8 seconds and then 1.15 + 0.35 + 2 = 3.5 seconds for the shot. It
// runs in or out of view; only the sounds depend on being seen.
Sequence SlingDinoObsCanon::Fire() {
    while (true) {
        co_await seconds(tenthsBetween(kRestSeconds));
        animator->setTrigger("Fire");
        CanonBurnEffect->setActive(true);
        playWhenSeen(audioSource, IsVisible(), "sling_dino/burn");
        co_await seconds(kBurnSeconds);
        CanonEffect->setActive(true);
        replayEffect(CanonEffect);
        CanonBall->setActive(true);
        // A local move, so the mirrored cannon on the left shoots to the right. The flight takes 1
        // second, and the ball then stays at its far end until it is put away.
        tween(CanonBall).moveLocalX(kBallTravel, kBallSeconds).ease(Ease::Linear);
        co_await seconds(kFireAfterBall);
        CanonBurnEffect->setActive(false);
        playWhenSeen(audioSource, IsVisible(), "sling_dino/cannon");
        co_await seconds(kBallLingers);
        CanonEffect->setActive(false);
        CanonBall->setActive(false);
        // No tween may still hold the ball when it goes back, or it would move it off again.
        killTweens(CanonBall);
        CanonBall->setLocalPosition(initialBallPosition);
    }
}

void SlingDinoObsBoots::start() {
    // Replaces the name that the builder gave, so a search by name must use this one from now on.
    object().setName("ObsBoots");
    // Only the picture turns; the object with the trigger keeps its angle.
    tween(Graphics).rotateBy(-360, kTurnSeconds).ease(Ease::Linear).loops(kForever);
    run(followTheView(*this, audioSource, 0.1f));
}

// Takes a place in the world. The effect is woken before it is moved and replayed, as it is
// dormant until the first hit.
void SlingDinoObsBoots::PlayHitEffect(Vec2 at) {
    Smack->setActive(true);
    Smack->setPosition(at);
    replayEffect(Smack);
}

void SlingDinoObsDragon::start() {
    snapToEdge(*this);
}

void SlingDinoObsDragonHead::start() {
    // The builder leaves the fire collider on, so both flames and collider are turned off here
    // until the first blow.
    setEmission(0);
    fire->setEnabled(false);
    run(BlowCycle());
    run(followTheView(*this, audioSource, 0.5f));
}

void SlingDinoObsDragonHead::setEmission(float rate) {
    // At rate 0 no new particles come, and those in the air live out their time.
    for (const Ref<Particles>& flames : {Effect, AmberEffect}) flames->style.rate = rate;
}

// Calm for a while, then a blow of fire that sways across and back.
Sequence SlingDinoObsDragonHead::BlowCycle() {
    while (true) {
        while (!IsVisible()) co_await seconds(0.5);
        // Visibility is checked only before the calm. Once past that check the head goes through
        // its 4 seconds of calm and 3 of fire, even if it leaves the view.
        co_await seconds(kCalmSeconds);
        blowing = true;
        setEmission(kBlowRate);
        fire->setEnabled(true);
        HeadGraphics->setSprite(DragonBlow);
        audioSource->playOneShot("sling_dino/dragon");
        // A head on the right turns to -15, then 15, then 0; one on the left does the opposite.
        // The middle sway covers 30 degrees in the same second, so it is twice as fast.
        const float side = x() > 0 ? -1 : 1;
        co_await tween().rotateLocal(side * kSway, kSwaySeconds).ease(Ease::OutSine);
        co_await tween().rotateLocal(-side * kSway, kSwaySeconds).ease(Ease::OutSine);
        co_await tween().rotateLocal(0, kSwaySeconds).ease(Ease::OutSine);
        fire->setEnabled(false);
        HeadGraphics->setSprite(DragonCalm);
        setEmission(0);
        blowing = false;
    }
}

void SlingDinoObsLinear::measure() {
    // The world coordinate of the rail's middle along its own direction, against which stroke()
    // compares the platform.
    initPos = isVertical ? Graphics->position().y : Graphics->position().x;
    moveMax = (Graphics->size().x - 0.5f) / 2;
}

// The builder calls this before start, so the platform is already in place when the stage appears.
// start measures again, with the rail where it then stands.
void SlingDinoObsLinear::AdjustPlatformInitPosition() {
    measure();
    const float along = StartFrom == SlingDinoStartLocation::Left    ? -moveMax
                        : StartFrom == SlingDinoStartLocation::Right ? moveMax
                                                                     : 0;
    // Local x even for a vertical rail, because the rail itself is turned and its x runs upwards.
    Platform->setLocalPosition({along, 0});
    logging::debug("isVertical {}", isVertical);
}

void SlingDinoObsLinear::start() {
    measure();
    if (!AnimateOnAwake) return stroke();
    auto* platform = Platform->get<SlingDinoPlatform>();
    platform->onActivate.subscribe(this, [this, platform] {
        // Only the first grab counts. A second call would start another chain of strokes on the
        // same platform.
        platform->onActivate.unsubscribe(this);
        stroke();
    });
}

// Back from whichever end it is nearer to; a platform that starts in the middle goes half way first.
void SlingDinoObsLinear::stroke() {
    float to = 0, seconds = static_cast<float>(MoveTime);
    // Half the way in half the time keeps the pace even: with a time of 4 and a travel of 1.25,
    // the first leg goes from 0 to -1.25 in 2 seconds, and each later one covers 2.5 in 4.
    if (isInit && StartFrom == SlingDinoStartLocation::Center) {
        to = -moveMax;
        seconds /= 2;
    } else {
        // A world position, to match initPos, whereas the tween's goal below is local to the rail.
        const float along = isVertical ? Platform->y() : Platform->x();
        to = along > initPos ? -moveMax : moveMax;
    }
    isInit = false;
    // Each leg starts the next when it ends, so the platform never stops for good.
    tween(Platform).moveLocalX(to, seconds).ease(Ease::OutSine).then([this] { stroke(); });
}

void SlingDinoObsPongFace::start() {
    showFace(DefaultFaces[rng::integer(0, static_cast<int>(DefaultFaces.size()))]);
    object().setName("ObsPongFace");
    // Looked up once. If no "Player" exists at this moment, Watch does nothing, though
    // triggerStays still turns the face to a dino close by.
    PlayerRef = findObject("Player");
    run(Watch());
}

void SlingDinoObsPongFace::showFace(const std::string& name) {
    if (auto* sprite = Face->get<Sprite>()) sprite->setSprite(name);
}

Sequence SlingDinoObsPongFace::Watch() {
    while (true) {
        co_await seconds(kWatchSeconds);
        // Goes back to the wait above, so an absent or unseen face costs no more than one check
        // every 0.3 seconds.
        if (!PlayerRef || !IsVisible()) continue;
        const Vec2 from = PlayerRef->position(), to = position();
        const float turn = toDegrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
        tween(Face).rotateLocal(-turn, kTurnSeconds);
    }
}

void SlingDinoObsPongFace::triggerStays(Collider& other) {
    if (other.name() != "Player") return;
    const Vec2 d = other.position() - position();
    Face->setLocalAngle(toDegrees(std::atan2(d.x, d.y)) + 90);
}

void SlingDinoObsPongFace::collisionBegan(const Collision&) {
    audioSource->playOneShot(faceHit[rng::integer(0, static_cast<int>(faceHit.size()))]);
    // Out and back take 0.6 seconds together, so the punch is over before the face changes back at
    // 0.75.
    tween(Face).scale(kFacePunch, kFacePunchSeconds).ease(Ease::OutExpo).then([this] {
        tween(Face).scale(1, kFacePunchSeconds).ease(Ease::OutExpo);
    });
    showFace(HitFace);
    // Restarted by name: a further hit begins the wait anew, and the hit face stays until 0.75
    // seconds after the last hit.
    restart("Revert", Revert());
}

Sequence SlingDinoObsPongFace::Revert() {
    hasCountdown = true;
    co_await seconds(kRevertSeconds);
    showFace(DefaultFaces[rng::integer(0, static_cast<int>(DefaultFaces.size()))]);
    hasCountdown = false;
}

void SlingDinoObsSpring::start() {
    snapToEdge(*this);
}

void SlingDinoObsSpring::triggerBegan(Collider& other) {
    // Its own hand is no visitor.
    if (hasFired || other.object().getInParents<SlingDinoObsSpring>() == this) return;
    // Set before the delay, so a second visitor during the wait cannot start another punch.
    // Nothing resets it.
    hasFired = true;
    run(Punch());
}

Sequence SlingDinoObsSpring::Punch() {
    co_await seconds(tenthsBetween(kDelay));
    audioSource->playOneShot("sling_dino/spring");
    tween(Spring).scale(Vec2{1, 1}, kOutSeconds).ease(Ease::OutElastic);
    // The elastic ease overshoots and settles at -1.3, which is inwards on either side. Once it
    // has settled, the hand's collider goes off and the glove is only a picture.
    tween(Hand).moveLocalX(kReach, kOutSeconds).ease(Ease::OutElastic).then([this] {
        if (auto* reach = Hand->get<Collider>()) reach->setEnabled(false);
    });
    Trail->setActive(true);
    tween(Trail).fade(0, kTrailSeconds).ease(Ease::OutSine);
}

void SlingDinoPipeGroupInPipe::triggerBegan(Collider& other) {
    SlingDinoPlayer* dino = dinoOf(other);
    if (!dino || !dino->isAlive() || dino->hasFinished || isUsed) return;
    // Held until 2 seconds after the dino has gone in, so the pipe takes in one at a time.
    isUsed = true;
    dino->TakenAway();
    dino->rigidBody->type = BodyType::Kinematic;
    dino->rigidBody->velocity = Vec2{0};
    dino->rigidBody->angularVelocity = 0;
    run(Swallow(dino));
}

Sequence SlingDinoPipeGroupInPipe::Swallow(Ref<SlingDinoPlayer> dino) {
    // Not awaited: it runs alongside the move below, which lasts equally long.
    tween(*dino).scale(kShrink, kOverSeconds).ease(Ease::OutExpo);
    co_await tween(*dino).move(TargetObject->position() + Vec2{0, kAbove}, kOverSeconds).ease(Ease::OutExpo);
    if (!dino) co_return;
    audioSource->playOneShot("sling_dino/pipe");
    // Raised only now that the dino is above the mouth, so that it sinks behind the pipe's
    // picture.
    sprite->order = dinoOrder(*dino) + 1;
    co_await tween(*dino).move(TargetObject->position(), kDownSeconds).ease(Ease::OutExpo);
    if (!dino) co_return;
    setDinoShown(*dino, false);
    // Full size again while it is hidden, so it comes out of the other pipe unshrunk.
    dino->setScale(1);
    // Comes after hiding, since the out pipe starts to move the dino as soon as it hears of it.
    onPipeEntered(dino->object());
    after(kRestSeconds, [this] { isUsed = false; });
    sprite->order = dinoOrder(*dino) - 1;
}

void SlingDinoPipeGroupOutPipe::start() {
    // Keeps the order at rest, to return to after each dino.
    sortingOrder = sprite->order;
    sprite->setColor(Color{1, 1, 1, 1});
}

void SlingDinoPipeGroupOutPipe::AddPlayer(Object& player) {
    auto* dino = player.get<SlingDinoPlayer>();
    if (!dino) return;
    sprite->order = dinoOrder(*dino) + 1;
    Ref<SlingDinoPlayer> carried = dino;
    // Carries the hidden dino from one pipe to the other; it is shown only on arrival.
    tween(player).move(TargetObject->position(), kMoveSeconds).ease(Ease::OutExpo).then([this, carried] {
        if (!carried) return;
        audioSource->playOneShot("sling_dino/pipe");
        setDinoShown(*carried, true);
        carried->setAngle(0);
        carried->rigidBody->type = BodyType::Dynamic;
        carried->rigidBody->addImpulse(kShot);
        // Waits until the dino has shot up out of the mouth; dropping the order at once would show
        // it in front of the pipe while still inside.
        after(kOrderSeconds, [this] { sprite->order = sortingOrder; });
    });
}

void SlingDinoPipeGroup::start() {
    // The only link between the two pipes: without it a dino would go in and stay hidden.
    In->onPipeEntered.subscribe(this, &SlingDinoPipeGroup::OnDinoInPipe);
}

void SlingDinoPipeGroup::OnDinoInPipe(Object& player) {
    Out->AddPlayer(player);
}

void SlingDinoRopeEnemy::start() {
    // The walk strays from this fixed point and not from the last stop, so the bird does not
    // wander off bit by bit.
    initialPosition = x();
    run(Walk());
    run(followTheView(*this, audioSource, 0.5f));
}

Sequence SlingDinoRopeEnemy::Walk() {
    while (true) {
        co_await seconds(tenthsBetween(kRestSeconds));
        // On a rope from -1.5 to 1.5 the bird keeps between -1 and 1. A draw of 1.7 from the
        // middle is therefore cut to 1.
        const float low = ConectedRope->startPosition().x + kEndRoom, high = ConectedRope->endPosition().x - kEndRoom;
        const float to = std::clamp(initialPosition + rng::real(-kStray, kStray), low, high);
        co_await tween().moveX(to, kWalkSeconds).ease(Ease::Linear);
        // Looked at only after a walk, so the song can start or stop some seconds late;
        // followTheView handles the volume in between.
        CheckVisibility();
    }
}

void SlingDinoRopeEnemy::CheckVisibility() {
    const bool seen = IsVisible();
    // isSinging lets the song start once per visit, and not afresh after every walk.
    if (seen && !isSinging) {
        audioSource->play();
        isSinging = true;
    } else if (!seen && isSinging) {
        audioSource->stopPlaying();
        isSinging = false;
    }
}

void SlingDinoRopeEnemy::collisionBegan(const Collision& hit) {
    if (hit.other.name() == "Player") audioSource->playOneShot("sling_dino/bird");
}

void SlingDinoFloatingEnemy::start() {
    initY = y();
    driftY();
    driftX();
}

// Each drift eases out and then in, by turns, so the pup bobs rather than bounces.
void SlingDinoFloatingEnemy::driftY() {
    // yCount flips between 0 and 1, so the two curves take turns. driftX does the same with a
    // count and random times of its own, which keeps the two axes out of step.
    const Ease curve = yCount == 0 ? Ease::OutSine : Ease::InSine;
    yCount = 1 - yCount;
    tween()
        .moveY(initY + rng::real(-kDrift, kDrift), rng::real(kDriftSeconds.low, kDriftSeconds.high))
        .ease(curve)
        .then([this] { driftY(); });
}

void SlingDinoFloatingEnemy::driftX() {
    const Ease curve = xCount == 0 ? Ease::OutSine : Ease::InSine;
    xCount = 1 - xCount;
    const float edge = mainCamera().halfExtent().x - kEdgeRoom;
    // Keeps 2 clear of either edge, which needs a view at least 4 wide for the bounds to be in
    // order.
    const float to = std::clamp(x() + rng::real(-kDrift, kDrift), -edge, edge);
    tween().moveX(to, rng::real(kDriftSeconds.low, kDriftSeconds.high)).ease(curve).then([this] { driftX(); });
}

void SlingDinoFloatingEnemy::collisionBegan(const Collision& hit) {
    if (hit.other.name() == "Player") audioSource->playOneShot("sling_dino/dog");
}

void SlingDinoCircle::start() {
    // A full turn, clockwise, every Speed seconds: 8 makes 45 degrees a second. What hangs from
    // the wheel turns with it, and SlingDinoUpright sets its angle back to 0 in each late update.
    tween().rotateBy(-360, static_cast<float>(Speed)).ease(Ease::Linear).loops(kForever);
}

}  // namespace playnest::sling_dino
