/*
 * Flies the craft, answers what it touches, and moves the camera and the magnet's field along with
 * it. Each frame update() settles which pipes lie behind, then turns the held button and the drag
 * into the body's velocity, and shows the result in the flames and the engine's pitch. Contacts
 * come in through triggerBegan, which goes by the collider's name, so these names must match the
 * ones the stage's builder gives. Timed effects run as named sequences, so that a later event can
 * stop or restart them. Once isDead or hasFinished is set, new contacts no longer count.
 */
#include "games/fly_up/FlyUpPlayer.h"

#include "games/fly_up/FlyUpLevel.h"
#include "games/fly_up/FlyUpPieces.h"
#include "kit/effects/Effects.h"
#include "kit/play/CameraShake.h"

namespace playnest::fly_up {
namespace {

constexpr float kPilotScale = 0.5f;
// How fast the drag returns to its greatest after a star; a higher rate shortens the star's lift.
constexpr float kDragRate = 2;
constexpr float kStarForce = 20;
constexpr float kStarPullSeconds = 0.15f;
constexpr float kSmokeSeconds = 3;
constexpr float kWinceSeconds = 1;
constexpr float kFailSeconds = 2;
constexpr float kFallForce = -10;

constexpr float kFlameStretch = 0.75f;
constexpr Range kFlameLength{0.5f, 3};
constexpr Range kEnginePitch{1, 3};

constexpr float kZoomedSize = 2.5f;
constexpr float kZoomRate = 1;
constexpr float kFollowRate = 5;
constexpr float kShortShakeSeconds = 0.3f;
constexpr float kShortShake = 0.2f;
constexpr float kLongShakeSeconds = 1;
constexpr float kLongShake = 0.4f;

// Null when the main camera carries no FlyUpCamera, so callers test it.
FlyUpCamera* camera() {
    return mainCamera().get<FlyUpCamera>();
}

void shakeShort() {
    if (FlyUpCamera* it = camera()) it->shakeShort();
}

}  // namespace

void FlyUpPlayer::created() {
    // One draw picks both, so the body and the head of the same number belong together.
    const int skin = rng::integer(1, static_cast<int>(PlayerHeads.size()));
    if (playerBody) playerBody->setSkin(PlayerBodies[skin]);
    if (playerHead) {
        pilot = addDinoHead(playerHead, {.species = PlayerHeads[skin],
                                         .view = View::Front,
                                         .scale = kPilotScale,
                                         .order = kCraftOrder - 1,
                                         .shadow = false});
    }
    LinearDrag = minLinearDrag;
    MagnetGraphics->setActive(false);
}

void FlyUpPlayer::update() {
    // Comes first, so that the velocity below already follows the craft's state once a pipe is
    // behind it.
    leavePassedPipes();
    LinearDrag = approach(LinearDrag, maxLinearDrag, kDragRate);
    steer();
    // In a pipe the pipe's velocity replaces steering and lift alike. Outside, the climb is the
    // body's own, capped at kTopClimb, while a fall is not limited. Steering goes on building up
    // inside a pipe and takes hold at its end.
    rigidB->velocity = isInPipe >= 1 ? kPipeVelocity : Vec2{currXSpeed, std::min(rigidB->velocity.y, kTopClimb)};
    rigidB->linearDamping = LinearDrag;
    showFlames();
}

// Speed builds up gradually towards the held side, but a release stops the sideways motion at
// once.
void FlyUpPlayer::steer() {
    if (xPosition == 0) {
        currXSpeed = 0;
        return;
    }
    currXSpeed = approach(currXSpeed, xPosition * maxXSpeed, SpeedMul);
}

// Reads the velocity that update() has just set. A climb of 2 gives a flame of 2 * 0.75 = 1.5 and
// a pitch of 2; a falling craft keeps the shortest flame, 0.5, and pitch 1.
void FlyUpPlayer::showFlames() {
    const float climb = rigidB->velocity.y;
    BeamMain->setScale({1, std::clamp(climb * kFlameStretch, kFlameLength.low, kFlameLength.high)});
    if (engineLoop) engineLoop->pitch = std::clamp(climb, kEnginePitch.low, kEnginePitch.high);
}

// The flame on the right lights, as it is the one that pushes the craft to the left.
void FlyUpPlayer::startMoveLeft() {
    xPosition = -1;
    BeamRight->setActive(true);
}

void FlyUpPlayer::startMoveRight() {
    xPosition = 1;
    BeamLeft->setActive(true);
}

void FlyUpPlayer::stopMoveLeft() {
    xPosition = 0;
    BeamRight->setActive(false);
}

void FlyUpPlayer::stopMoveRight() {
    xPosition = 0;
    BeamLeft->setActive(false);
}

void FlyUpPlayer::ResumeEngineLoop() {
    // A dead engine stays silent when a halted game resumes.
    if (!isDead) engineLoop->play();
}

void FlyUpPlayer::StopEngineLoop() {
    engineLoop->stopPlaying();
}

// How far the picture sticks out beyond the flying collider on each side: a body 1 wide over a
// collider 0.6 wide gives 0.2. It is 0 when the collider is the wider one.
float FlyUpPlayer::sideOverhang() const {
    return std::max(playerBody->bounds().size().x - flyingCollider->bounds().size().x, 0.0f) / 2;
}

void FlyUpPlayer::triggerBegan(Collider& other) {
    // Once the craft is down, or the level is won, the round has its outcome and nothing more counts.
    if (isDead || hasFinished) return;
    const std::string& name = other.name();
    if (name == "TurboPipe") {
        enterPipe(other);
    } else if (name == "magnetGraphic") {
        takeMagnet(other.object());
    } else if (name == "Star") {
        takeStar(other.object());
    } else if (name == "EnemyCollider") {
        hitEnemy(other);
    } else if (name == "BombExposion") {
        hitBlast();
    } else if (name == "LevelEnd") {
        hasFinished = true;
        if (pilot) pilot->setFace(DinoFace::Joy);
        // Wince ends by setting a face of its own, which would wipe out the joy.
        stop("Wince");
        onGameCompleted();
    }
}

void FlyUpPlayer::triggerEnded(Collider& other) {
    if (other.name() == "TurboPipe") leavePipe(other);
}

// Pipes are counted one by one, so that swapping the colliders cannot count one twice. The craft is drawn into the
// middle of a pipe and leaves it at its top; a pipe that it has left counts again only once the larger flying
// collider, back on, is clear of it too.
void FlyUpPlayer::enterPipe(Collider& pipe) {
    const auto same = [&pipe](const Ref<Collider>& it) { return it.get() == &pipe; };
    // Switching the flying collider back on can touch a pipe that was just left; without this test
    // the craft would be drawn into it again.
    if (std::ranges::any_of(leftPipes_, same) || std::ranges::any_of(pipes_, same)) return;
    // Sounds only on entering the first pipe, not when one pipe leads into another.
    if (pipes_.empty()) audioSource->playOneShot("fly_up/pipe");
    pipes_.push_back(pipe);
    isInPipe = static_cast<int>(pipes_.size());
    setX(pipe.position().x);
    flyingCollider->setEnabled(false);
    pipeCollider->setEnabled(true);
}

void FlyUpPlayer::leavePipe(Collider& pipe) {
    const auto same = [&pipe](const Ref<Collider>& it) { return it.get() == &pipe; };
    // A pipe can be reported twice, by leavePassedPipes and by triggerEnded; the second report
    // finds nothing to erase and ends here.
    if (std::erase_if(pipes_, same) == 0) return;
    leftPipes_.push_back(pipe);
    isInPipe = static_cast<int>(pipes_.size());
    if (isInPipe > 0) return;
    flyingCollider->setEnabled(true);
    pipeCollider->setEnabled(false);
}

void FlyUpPlayer::leavePassedPipes() {
    std::erase_if(leftPipes_, [this](const Ref<Collider>& pipe) {
        return !pipe || pipe->bounds().max.y < flyingCollider->bounds().min.y;
    });
    // Collected first, because leavePipe erases from pipes_ and would upset a loop running over
    // it.
    std::vector<Ref<Collider>> passed;
    for (const Ref<Collider>& pipe : pipes_) {
        if (!pipe || pipe->bounds().max.y < pipeCollider->bounds().min.y) passed.push_back(pipe);
    }
    for (const Ref<Collider>& pipe : passed) {
        if (pipe) {
            leavePipe(*pipe);
        } else {
            std::erase(pipes_, pipe);
        }
    }
}

void FlyUpPlayer::takeMagnet(Object& magnet) {
    // The old timer would otherwise end the new magnet early; stopped, it leaves the field on and
    // the full time starts again.
    stop("MagnetTimer");
    audioSource->playOneShot("fly_up/magnet");
    isMagnetActive = true;
    run("MagnetTimer", MagnetTimer());
    horseShoe->setActive(true);
    magnet.setActive(false);
    // Moved to the craft before it is shown, or it would appear where it was last left.
    MagnetGraphics->setPosition(position()).setActive(true);
}

Sequence FlyUpPlayer::MagnetTimer() {
    co_await seconds(kMagnetSeconds);
    isMagnetActive = false;
    horseShoe->setActive(false);
    MagnetGraphics->setActive(false);
}

void FlyUpPlayer::pullStar(Object& star) {
    if (isDead || hasFinished || !isMagnetActive) return;
    takeStar(star);
}

void FlyUpPlayer::takeStar(Object& star) {
    auto* single = star.get<FlyUpSingleStar>();
    // The craft and the magnet's field can both touch one star, and each touch would push the
    // craft again.
    if (!single || single->claimed) return;
    single->claimed = true;
    audioSource->playOneShot("fly_up/star");
    rigidB->addForce({0, kStarForce});
    LinearDrag = minLinearDrag;
    if (!isMagnetActive) return single->DoCollect();
    Ref<FlyUpSingleStar> pulled = single;
    // The push has already been given; only the burst waits for the star to arrive. It flies to
    // where the craft was at the catch, and the reference is tested in case the star is gone by
    // then.
    tween(star).move(position(), kStarPullSeconds).ease(Ease::Linear).then([pulled] {
        if (pulled) pulled->DoCollect();
    });
}

void FlyUpPlayer::hitEnemy(Collider& enemy) {
    audioSource->playOneShot("fly_up/hit");
    shakeShort();
    loseLife();
    // The component sits on the collider's parent. The critter bursts even when this hit ends the
    // round.
    if (Object* critter = enemy.object().parent()) {
        if (auto* slider = critter->get<FlyUpEnemy>()) {
            slider->doDestroy();
        } else if (auto* spike = critter->get<FlyUpSpikeEnemy>()) {
            spike->doDestroy();
        }
    }
}

void FlyUpPlayer::hitBlast() {
    audioSource->playOneShot("fly_up/hit");
    loseLife();
}

void FlyUpPlayer::loseLife() {
    // Listeners get the lives that remain. From two lives, the first hit reports 1 and smokes, and
    // the second reports 0 and starts Die.
    onLifeLost(--Lives);
    restart("Wince", Wince());
    if (Lives <= 0) {
        run("Die", Die());
        return;
    }
    shakeShort();
    FXSmoke->setActive(true);
    FXSparks->setActive(true);
    replayEffect(FXSparks);
    // A further hit restarts the wait, so the smoke lasts its full time from the latest one.
    restart("HideSmoke", HideSmoke());
}

Sequence FlyUpPlayer::HideSmoke() {
    co_await seconds(kSmokeSeconds);
    FXSmoke->setActive(false);
}

Sequence FlyUpPlayer::Wince() {
    if (!pilot) co_return;
    pilot->setFace(DinoFace::Ouch);
    co_await seconds(kWinceSeconds);
    pilot->setFace(isDead ? DinoFace::Dizzy : DinoFace::Happy);
}

Sequence FlyUpPlayer::Die() {
    if (FlyUpCamera* it = camera()) it->shakeLong();
    rigidB->gravityScale = 1;
    rigidB->addForce({0, kFallForce});
    FXExplosion->setActive(true);
    replayEffect(FXExplosion);
    // A wait left over from an earlier hit would put the smoke out during the fall.
    stop("HideSmoke");
    FXSmoke->setActive(true);
    audioSource->playOneShot("fly_up/engine-fail");
    StopEngineLoop();
    // From here on contacts are ignored, and a wince still running ends on the dizzy face.
    isDead = true;
    co_await seconds(kFailSeconds);
    onGameFailed();
}

void FlyUpCamera::created() {
    setY(target->y());
}

void FlyUpCamera::lateUpdate() {
    if (!target || (!doFollow && !doZoom)) return;
    // The aim never sinks below kLowest plus ahead, however far the craft falls.
    const float aim = std::max(target->y(), kLowest) + ahead;
    if (doZoom) {
        Camera& camera = mainCamera();
        camera.size = approach(camera.size, kZoomedSize, kZoomRate);
        setX(approach(x(), target->x(), kZoomRate));
    }
    setY(approach(y(), aim, kFollowRate));
}

void FlyUpCamera::shakeShort() {
    shakeCamera(kShortShakeSeconds, kShortShake);
}

void FlyUpCamera::shakeLong() {
    shakeCamera(kLongShakeSeconds, kLongShake);
}

// Done in lateUpdate, after the craft's own update(), so that the field does not trail a frame
// behind.
void FlyUpMagnetField::lateUpdate() {
    setPosition(player->position());
}

void FlyUpMagnetField::triggerBegan(Collider& other) {
    if (other.name() == "Star") player->pullStar(other.object());
}

}  // namespace playnest::fly_up
