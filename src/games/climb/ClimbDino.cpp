/*
 * Moves the dinosaur up the pole and carries it through switches, turbo, hits, falls and the
 * celebration. Zone colliders raise events that start() ties to handlers here; a handler takes a
 * hit just while the dinosaur is moving and no other hit is in hand. A blow to the head leads
 * through MoveDown, endFall and WaitBeforeRestartGame back to StartMoving, or to OnLivesLost when
 * no life remains. A hit from below waits for a separate call of MoveDown. isMoving, hasCollided
 * and the zones' own flags are shared by these steps, so their order matters.
 */
#include "games/climb/ClimbDino.h"

#include "games/climb/ClimbEnemy.h"
#include "kit/effects/Effects.h"

namespace playnest::climb {
namespace {

constexpr const char* dinoDance = "climb/summit";
constexpr const char* dinoMovDown = "climb/slide-down";
constexpr const char* dinoMoveDown2 = "climb/tumble";
constexpr const char* dinoHitObstacle = "climb/bonk";
constexpr const char* dinoHitEnemy = "climb/wham";
constexpr const char* dinoRestart = "climb/come-back";
constexpr const char* dinoTurbo = "climb/turbo";
constexpr const char* dinoJump = "sfx/jump";
constexpr const char* dinoSide = "climb/swing";

/// Units a frame, and their change in a frame.
constexpr float kTurboSpeed = 0.045f;
// From a speed of 0.02, say, turbo takes about 25 frames to reach 0.045.
constexpr float kSpeedUp = 0.001f;
constexpr float kSlowDown = 0.0005f;
constexpr float kTurboSeconds = 3;

constexpr float kFallBump = 0.25f;
constexpr float kFallDepth = 6;
constexpr float kKickedX = 4;
constexpr float kFlipHeight = 2;
constexpr float kHalfFlipSeconds = 0.2f;

// The camera's target is held at this height or above, so a fall near the ground does not drag the
// view below it. A dinosaur at -20 counts as -12, and the camera aims for -11 on a usual screen.
constexpr float kLowestTargetY = -12;
/// How far above the dinosaur the camera aims. A squarer screen's view is shorter, and its top bar deeper, so it aims
/// further ahead to show a burr as long before it comes.
constexpr float kLookAhead = 1;
constexpr float kSquarerLookAhead = 1.6f;
constexpr float kFollowRate = 5;

}  // namespace

// The flag lets one contact through and ignores the rest until WaitBeforeRestartGame clears it. It
// is set before the event is raised, so the handlers already see it.
void DinoTopCollider::triggerBegan(Collider& other) {
    if (hasCollided) return;
    logging::debug("{}", other.name());
    if (isObstacle(other)) {
        hasCollided = true;
        other.get<ClimbObstacle>()->RemoveObstacle();
        logging::debug("collided with {}", other.name());
        onTopCollided();
    } else if (other.name() == kFinish) {
        logging::debug("-------------------");
        hasCollided = true;
        OnFinish();
    }
}

// Does not set its own flag, so one enemy after another can be knocked away. BottomCollisionStart
// sets it, to stop this while the dinosaur waits for its kick.
void DinoSideCollider::triggerBegan(Collider& other) {
    auto* enemy = other.get<ClimbEnemy>();
    if (hasCollided || !enemy) return;
    enemy->EnemyFlyOnHit();
    OnSideCollided();
}

void ClimbAccButton::DescreaseIndex() {
    --currentIndex;
    showIndex();
}

void ClimbAccButton::showIndex() {
    // The 1 also stays for a count of 0, which is reached while the last turbo runs and the button
    // is hidden.
    num1->setActive(currentIndex <= 1);
    num2->setActive(currentIndex == 2);
    num3->setActive(currentIndex == 3);
}

void ClimbDinoCamera::lateUpdate() {
    if (!doFollow) return;
    const float ahead = screen::isSquarer() ? kSquarerLookAhead : kLookAhead;
    // Runs in lateUpdate, after the frame's movement, so the camera follows the dinosaur's newest
    // height.
    setY(approach(y(), std::max(target->y(), kLowestTargetY) + ahead, kFollowRate));
}

void ClimbDinoCamera::shakeShort() {
    if (!shake->shaking()) shake->shake(0.2f, 0.15f);
}

void ClimbDino::start() {
    // dinoSpeed must be set, and not zero, before this runs: it becomes the normal speed to which
    // turbo and falls return, and update() divides by it.
    dinoOriginalSpeed = dinoSpeed;
    returnX = x();
    topCollider->onTopCollided.subscribe(this, &ClimbDino::TopCollisionStart);
    topCollider->OnFinish.subscribe(this, &ClimbDino::FinishGame);
    sideCollider->OnSideCollided.subscribe(this, &ClimbDino::SideCollisionStart);
    bottomCollider->OnBottomCollided.subscribe(this, &ClimbDino::BottomCollisionStart);
}

void ClimbDino::update() {
    // The climbing animation keeps pace with the speed: at twice the normal speed it plays twice
    // as fast.
    figure->animator().speed = dinoSpeed / dinoOriginalSpeed;
    if (!isMoving) return;
    if (isAccelerated) {
        if (dinoSpeed < kTurboSpeed) dinoSpeed += kSpeedUp;
    } else if (dinoSpeed > dinoOriginalSpeed) {
        dinoSpeed -= kSlowDown;
    }
    moveBy({0, dinoSpeed});
}

Sequence ClimbDino::WaitBeforeStartMoving(float delay) {
    co_await seconds(delay);
    dinoCamera->doFollow = true;
    StartMoving();
}

void ClimbDino::StartMoving() {
    stop("sideHit");  // Its end must not switch the zones on in the middle of a later fall.
    hasCollided = false;
    isMoving = true;
    figure->animator().setTrigger("onMove");
    EnableAllColliders();
}

void ClimbDino::setZonesEnabled(bool enabled) {
    for (Collider* zone : getAll<Collider>()) zone->setEnabled(enabled);
}

// Hides the button until endTurbo, so turbos cannot overlap. The count on the badge and timesAcc
// go down together and must start equal, here at 3.
void ClimbDino::AccelerateDino() {
    audioSource->playOneShot(dinoTurbo);
    TrailGraphics->setActive(true);
    accButton->setActive(false);
    accButton->DescreaseIndex();
    isAccelerated = true;
    --timesAcc;
    run(endTurbo());
}

// Also ends a turbo that a fall cut short: MoveDown resets the speed, but the trail and the button
// wait for this. With timesAcc going 2, 1, 0, the button returns after the first two uses and not
// after the third.
Sequence ClimbDino::endTurbo() {
    co_await seconds(kTurboSeconds);
    dinoSpeed = dinoOriginalSpeed;
    TrailGraphics->setActive(false);
    isAccelerated = false;
    if (timesAcc >= 1) accButton->setActive(true);
}

// currentSide changes at once, before the dinosaur gets there, so the coach and a fall go by the
// new side. To the right it moves to 0.479, then settles at 0.379. Further presses are ignored for
// those 0.4 seconds.
void ClimbDino::switchTo(Side side) {
    if (!canSwitch || !isMoving) return;
    audioSource->playOneShot(dinoSide);
    canSwitch = false;
    currentSide = side;
    const float outward = signOf(side);
    setScale({outward, 1});
    figure->animator().setTrigger("onSwitch");
    tween().moveX(outward * (sideX + addX), 0.25f).ease(Ease::OutExpo).then([this, outward] {
        tween().moveX(outward * sideX, 0.15f).ease(Ease::OutExpo).then([this] { canSwitch = true; });
    });
}

// Zones go off first, so nothing else can touch the falling dinosaur. OnLiveLost is raised before
// MoveDown takes the life, so its listeners still see the old count.
void ClimbDino::TopCollisionStart() {
    logging::debug("in top{}", hasCollided);
    if (!acceptsHit()) return;
    audioSource->playOneShot(dinoHitObstacle);
    DisableAllColliders();
    replayEffect(smashEffectTop);
    hasCollided = true;
    OnLiveLost();
    MoveDown(false);
}

// Costs no life and does not stop the climb; the dinosaur just goes half a second without zones.
// The recovery runs under a name so that StartMoving can stop it.
void ClimbDino::SideCollisionStart() {
    if (!acceptsHit()) return;
    logging::debug("in side{}", hasCollided);
    audioSource->playOneShot(dinoHitEnemy);
    dinoCamera->shakeShort();
    hasCollided = true;
    DisableAllColliders();
    replayEffect(whamEffect);
    run("sideHit", recoverFromSideHit());
}

Sequence ClimbDino::recoverFromSideHit() {
    co_await seconds(0.5f);
    EnableAllColliders();
    hasCollided = false;
}

// Stops the climb but starts no fall and takes no life yet. awaitsKick stays true until MoveDown
// is called.
void ClimbDino::BottomCollisionStart() {
    logging::debug("in bottom{}", hasCollided);
    if (!acceptsHit()) return;
    DisableAllColliders();
    isMoving = false;
    hasCollided = sideCollider->hasCollided = awaitsKick = true;
    replayEffect(smashEffect);
}

void ClimbDino::MoveDown(bool isKicked) {
    isMoving = isAccelerated = canSwitch = awaitsKick = false;
    dinoSpeed = dinoOriginalSpeed;
    figure->animator().setTrigger("onDown");
    audioSource->playOneShot(isKicked ? "voice/surprised-1" : "voice/ouch-1");
    dinoCamera->doFollow = false;
    // Puts the dinosaur back on the side it fell from: a start at 0.379 becomes -0.379 after a
    // fall on the left.
    returnX *= signOf(currentSide);
    returnY = y();
    --lives;
    // Raised after the life is taken, so listeners see the new count.
    onFall();

    if (isKicked) {
        tween().rotate(rng::integer(90, 180), 1).delay(0.2f).ease(Ease::OutBack);
        tween().moveX(signOf(currentSide) * kKickedX, 2).delay(0.2f).ease(Ease::OutExpo);
    }
    // A fall from height 20 first bumps up to 20.25, and at 0.45 seconds, just as the bump ends,
    // drops towards 14. endFall follows at 3.45 seconds, after the kick's slower sideways move is
    // over.
    tween().moveY(returnY + kFallBump, 0.25f).delay(0.2f);
    tween()
        .moveY(returnY - kFallDepth, 3)
        .delay(0.45f)
        .ease(Ease::OutBack)
        .onStart([this, isKicked] { audioSource->playOneShot(isKicked ? dinoMoveDown2 : dinoMovDown); })
        .then([this] { endFall(); });
}

void ClimbDino::endFall() {
    if (lives <= 0) return OnLivesLost();
    figure->animator().rebind();
    run(WaitBeforeRestartGame());
    logging::debug("Restart Game");
}

// The dinosaur is back half a second after the fall and climbs another half second later. Until
// then isMoving is false, so switches and hits are still refused, although canSwitch is already
// true. Setting the angle to 0 undoes the kick's spin.
Sequence ClimbDino::WaitBeforeRestartGame() {
    co_await seconds(0.5f);
    setPosition({returnX, returnY}).setLocalAngle(0);
    replayEffect(comeBackEffect);
    canSwitch = true;
    figure->animator().setTrigger("onMove");
    topCollider->hasCollided = sideCollider->hasCollided = false;
    OnPauseEnd();
    audioSource->playOneShot(dinoRestart);
    run(WaitBeforeStartMoving(0.5f));
}

// Does not ask acceptsHit, so the finish counts even while another hit is being handled. With
// isMoving false, no later hit is accepted.
void ClimbDino::FinishGame() {
    isMoving = false;
    DisableAllColliders();
    OnDinoFinished();
    dinoCamera->doFollow = false;
    run(celebrate());
}

Sequence ClimbDino::celebrate() {
    tween().moveX(0, 0.5f);
    tween(figure).moveLocalX(0, 0.5f);
    figure->play(DinoClip::Jump);
    audioSource->playOneShot(dinoJump);
    // To a fixed height, because the finish is noticed late when a side hit has just switched the zones off.
    co_await tween().moveY(kSummitY, 0.5f).ease(Ease::OutExpo);

    audioSource->playOneShot(dinoDance);
    figure->animator().setTrigger("onCelebrate");
    co_await seconds(3);

    audioSource->playOneShot("voice/giggle");
    // One full flip in two halves of 0.2 seconds: 180 degrees while rising 2 units, 180 more while
    // coming down. Waiting for the first turn keeps the halves from overlapping.
    tween().moveY(kSummitY + kFlipHeight, kHalfFlipSeconds);
    co_await tween().rotateBy(180, kHalfFlipSeconds);
    tween().moveY(kSummitY, kHalfFlipSeconds);
    tween().rotateBy(180, kHalfFlipSeconds);
    co_await seconds(2);
    figure->animator().setEnabled(false);
    OnGameCompleted();
}

}  // namespace playnest::climb
