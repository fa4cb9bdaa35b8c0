/*
 * Carries the dino from platform to platform: a press on it starts a pull, the release flings it
 * the opposite way, and a platform met by its hands catches it on two spring joints. Platforms
 * announce their activation to the stage and their vanishing to the dino, which moves its onExpire
 * subscription along as it changes platforms. ConectedBody still names the platform just left
 * while the dino flies, so isFlying, hasDied and hasFinished decide what a handler may do.
 * LastConectedBody is where a lost life brings it back, so it has to be set before the first loss.
 */
#include "games/sling_dino/SlingDinoPlayer.h"

#include "games/sling_dino/SlingDinoCamera.h"
#include "games/sling_dino/SlingDinoObstacles.h"
#include "kit/effects/Effects.h"

namespace playnest::sling_dino {
namespace {

constexpr float kArmWidth = 0.13f;
constexpr float kArmOutline = 0.05f;
constexpr Range kStretch{1, 1.2f};

constexpr float kHitGrowSeconds = 0.75f;
constexpr float kHitGrowth = 2;
// Shorter than the 2 s of kHitRestoreSeconds, so the flight is over before the dino is brought
// back.
constexpr float kHitFlySeconds = 1.5f;
/// Knocked away up and to the side, turning over.
constexpr Vec2 kHitFlight{-5, 3};
constexpr float kHitTurn = 270;
constexpr float kStraightenSeconds = 0.2f;
constexpr float kPoofScale = 0.8f;

void shakeLong() {
    if (auto* camera = mainCamera().get<SlingDinoCamera>()) camera->shakeLong();
}

}  // namespace

void SlingDinoPlatform::start() {
    if (Tick) Tick->setOpacity(0);
}

void SlingDinoPlatform::Activate() {
    trigger->setEnabled(true);
    // A delayed activation raises this as well as a grab, so subscribers may hear it with nobody
    // new on the platform.
    onActivate();
    if (isTicker()) animator->setTrigger("Tick");
}

void SlingDinoPlatform::Deactivate() {
    trigger->setEnabled(false);
    if (isTicker()) StopTick();
}

// Follows a Deactivate() on release: the trigger stays off for 0.25 s, which lets the dino fly
// clear instead of being caught again at once.
void SlingDinoPlatform::DelayedActivate() {
    after(kActivateDelay, [this] { Activate(); });
}

void SlingDinoPlatform::StopTick() {
    animator->resetTrigger("Tick");
    animator->rebind();
    animator->setTrigger("UnTick");
}

void SlingDinoPlatform::TickSound() {
    audioSource->playOneShot(platformSound);
}

void SlingDinoPlatform::DoExpire() {
    StopTick();
    trigger->setEnabled(false);
    sprite->setEnabled(false);
    spawnEffect(Effect::Poof, position(), kPoofScale);
    // The trigger is already off here, so the dino dropped by this event is not caught by the same
    // platform as it falls.
    onExpire(object());
    after(kGoneSeconds, [this] {
        trigger->setEnabled(true);
        sprite->setEnabled(true);
    });
}

void SlingDinoStage::start() {
    LastPlatform->onActivate.subscribe(this, [this] {
        // The player activates a platform before it looks at its own hasDied, so the touch of a
        // dead dino gets this far and is left to playerAlive to turn away.
        if (!isCompleted && playerAlive()) onStageCompleted();
    });
}

// A stage is completed once: a dino that lets go of the last platform and grabs it again wins nothing more.
void SlingDinoStage::onStageCompleted() {
    isCompleted = true;
    LastPlatform->onActivate.unsubscribe(this);
    onCompleted();
}

void SlingDinoPlayerHitSensor::triggerBegan(Collider& other) {
    // The floor and the obstacles are not passed on, because the player's own triggerBegan deals
    // with them.
    if (other.tag() == kPlatformTag || other.name() == "LeftWall" || other.name() == "RightWall") onCollision(other);
}

void SlingDinoTouchSensor::lateUpdate() {
    if (target) setPosition(target->position());
}

void SlingDinoPlayer::start() {
    // Kept because a pull sets the scale to 0, and letting go has to put the body's own value
    // back.
    initGravityScale = rigidBody->gravityScale;
    bodyCollider_ = get<Collider>();
    HitSensor->onCollision.subscribe(this, &SlingDinoPlayer::OnCollision);
    TouchSensor->onTouchDown.subscribe(this, &SlingDinoPlayer::OnTouchDown);
    TouchSensor->onTouchUp.subscribe(this, &SlingDinoPlayer::OnTouchUp);
}

void SlingDinoPlayer::destroyed() {
    if (HitSensor) HitSensor->onCollision.unsubscribe(this);
    DisbalePlayer();
}

// The tuning is reset when the joints are switched off too. AttachPlatform only connects and
// enables them, so the soft values of a pull would otherwise carry over to the next catch.
void SlingDinoPlayer::setHangingJoints(bool enabled) {
    for (const Ref<SpringJoint>& joint : Joints) {
        joint->setEnabled(enabled);
        joint->frequency = kHangFrequency;
        joint->distance = kHangDistance;
        joint->dampingRatio = kHangDamping;
    }
}

// The stretchy arms stand in for the dino's own while it hangs.
void SlingDinoPlayer::showArms(bool shown) {
    for (const Ref<Object>& part : {LArm, RArm, LPaw, RPaw}) part->setActive(shown);
    figure->hide(DinoJoint::ArmLeft, shown).hide(DinoJoint::ArmRight, shown);
}

void SlingDinoPlayer::OnTouchDown() {
    // ConectedBody is empty before the first platform; after that it is isFlying that rules out a
    // pull in mid-air.
    if (isFlying || hasFinished || hasDied || !ConectedBody) return;
    StartPosition = input::pointer();
    dragging = true;
    // Without gravity the dino's weight does not pull it below the point where the springs and the
    // pull balance.
    rigidBody->gravityScale = 0;
    for (const Ref<SpringJoint>& joint : Joints) {
        joint->frequency = kPullFrequency;
        joint->distance = kPullDistance;
        joint->dampingRatio = kPullDamping;
    }
    audioSource->playOneShot("sling_dino/stretch");
    figure->setFace(DinoFace::MouthOpen);
}

Vec2 SlingDinoPlayer::GetDragForce() const {
    const Vec2 platform = mainCamera().worldToScreen(ConectedBody->position());
    const Vec2 pointer = input::pointer();
    // A pointer 100 pixels left of the platform gives 100 * -0.15 = -15, a pull to the left. The
    // limit of 50 is reached at about 333 pixels sideways and 167 vertically; pulling further adds
    // nothing.
    return {std::clamp((platform.x - pointer.x) * kDragFactor.x, -kForceLimit, kForceLimit),
            std::clamp((StartPosition.y - pointer.y) * kDragFactor.y, -kForceLimit, kForceLimit)};
}

void SlingDinoPlayer::OnTouchUp() {
    // Both the dino's body and the touch sensor report releases. The first one clears dragging, so
    // a second does nothing.
    if (isFlying || hasFinished || !dragging) return;
    dragging = false;
    setHangingJoints(false);
    // The negative scale turns the pull round: a sideways pull of -15 becomes a push of -30 * -15
    // = 450 to the right.
    rigidBody->addForce(kFlingScale * GetDragForce());
    rigidBody->gravityScale = initGravityScale;
    SlingDinoPlatform& left = *ConectedBody;
    left.Deactivate();
    if (left.isTicker()) {
        left.DelayedActivate();
    } else {
        // A ticker is not kept as the restore point, since it could vanish under a dino that has
        // just been brought back.
        LastConectedBody = left;
    }
    left.onExpire.unsubscribe(this);
    letGo();
    if (LastConectedBody) LastConectedBody->DelayedActivate();
    audioSource->playOneShot("sling_dino/jump");
    figure->setFace(DinoFace::Joy);
    figure->play(DinoClip::Jump);
}

void SlingDinoPlayer::letGo() {
    isFlying = true;
    rigidBody->linearDamping = 0;
    showArms(false);
    // drawArms stops once isFlying is set, so the stretch it last gave the body has to be undone
    // here.
    setScale(1);
}

void SlingDinoPlayer::TakenAway() {
    if (ConectedBody) ConectedBody->onExpire.unsubscribe(this);
    dragging = false;
    rigidBody->gravityScale = initGravityScale;
    setHangingJoints(false);
    letGo();
}

void SlingDinoPlayer::OnCollision(Collider& other) {
    if (hasFinished) return;
    if (other.tag() == kPlatformTag) {
        auto* platform = other.object().get<SlingDinoPlatform>();
        if (!platform) return;
        audioSource->playOneShot("sling_dino/hook");
        // The last platform wins as it is activated, and the dino hangs on from it.
        platform->Activate();
        if (hasDied) return;
        AttachPlatform(*platform);
        showArms(true);
        isFlying = false;
        figure->setFace(DinoFace::Happy);
        figure->play(DinoClip::Land);
    } else {
        audioSource->playOneShot("sling_dino/wall-hit");
    }
}

void SlingDinoPlayer::HangFrom(SlingDinoPlatform& platform) {
    LastConectedBody = platform;
    setPosition(platform.position() - Vec2{0, kRestoreDrop});
    AttachPlatform(platform);
    setHangingJoints(true);
    showArms(true);
    isFlying = false;
}

void SlingDinoPlayer::AttachPlatform(SlingDinoPlatform& platform) {
    if (hasDied) return;
    for (const Ref<SpringJoint>& joint : Joints) {
        joint->connected = platform.get<Body>();
        joint->setEnabled(true);
    }
    // Dropping the old subscription first leaves exactly one, even when the dino catches the same
    // platform again.
    if (ConectedBody) ConectedBody->onExpire.unsubscribe(this);
    ConectedBody = platform;
    rigidBody->linearDamping = kHangDrag;
    platform.onExpire.subscribe(this, &SlingDinoPlayer::DetachCurrentPlatform);
    if (angle() != 0) tween().rotate(0, kStraightenSeconds);
    if (auto* camera = mainCamera().get<SlingDinoCamera>()) camera->setMinY(platform.y() - 5);
}

// A platform that vanishes under a pulling dino lets it go as a release would, only without the fling: the pull
// must not go on holding it up.
void SlingDinoPlayer::DetachCurrentPlatform(Object& expired) {
    // Only the platform that the dino is joined to may drop it.
    if (!ConectedBody || &expired != &ConectedBody->object()) return;
    ConectedBody->onExpire.unsubscribe(this);
    dragging = false;
    rigidBody->gravityScale = initGravityScale;
    letGo();
    setHangingJoints(false);
    figure->setFace(DinoFace::Surprised);
}

void SlingDinoPlayer::triggerBegan(Collider& other) {
    if (hasDied || hasFinished) return;
    const std::string& name = other.name();
    if (name == "BottomWall") {
        // The floor moves with the camera and can reach a hanging dino; that costs no life.
        if (!isFlying) return;
        hasDied = true;
        audioSource->playOneShot("sling_dino/fall");
        shakeLong();
        showArms(false);
        figure->setFace(DinoFace::Sad);
        loseLife(kFallRestoreSeconds);
    } else if (name == "ObsBoots" || name == "DragonHead" || name == "CanonBall" || name == "Spring-Hand") {
        hasDied = true;
        if (auto* boots = other.object().get<SlingDinoObsBoots>()) {
            audioSource->playOneShot("sling_dino/boots-hit");
            boots->PlayHitEffect(position());
        }
        shakeLong();
        OnDinoHit();
        audioSource->playOneShot("sling_dino/spring-hit");
    }
}

void SlingDinoPlayer::collisionBegan(const Collision& hit) {
    // A rope is felt once: the dino bumps it and then passes.
    if (hit.other.tag() == kRopeTag && bodyCollider_) physics::ignoreCollision(hit.other, *bodyCollider_);
}

void SlingDinoPlayer::OnDinoHit() {
    showArms(false);
    hasDied = true;
    dragging = false;
    // A kinematic body goes on moving at the velocity it has, which would add to the tweens below.
    rigidBody->velocity = Vec2{0};
    rigidBody->angularVelocity = 0;
    setHangingJoints(false);
    // Kinematic, so that gravity and contacts do not disturb the tweened flight.
    rigidBody->type = BodyType::Kinematic;
    figure->setFace(DinoFace::Dizzy);
    // hanging() is false once hasDied is set, so drawArms does not overwrite this growth.
    tween().scale(kHitGrowth, kHitGrowSeconds).ease(Ease::OutExpo);
    tween().move(position() + kHitFlight, kHitFlySeconds).ease(Ease::OutSine);
    tween().rotate(kHitTurn, kHitFlySeconds).ease(Ease::OutSine);
    loseLife(kHitRestoreSeconds);
}

void SlingDinoPlayer::loseLife(float restoreAfter) {
    // Listeners get the count after the loss. With two lives the first loss reports 1 and plans a
    // return; the second reports 0 and ends in onDie, with hasDied left set.
    onLifeLost(--Lives);
    if (Lives > 0) {
        after(
            restoreAfter, [this] { RestoreLastPosition(); }, "Restore");
    } else {
        onDie();
    }
}

// The body keeps its velocity: a dino back from a fall bounces on its arms.
void SlingDinoPlayer::RestoreLastPosition() {
    // Tweens still running from a hit would pull the dino away from the place set below.
    killTweens(this);
    audioSource->playOneShot("sling_dino/reappear");
    setAngle(0);
    setScale(1);
    setPosition(LastConectedBody->position() - Vec2{0, kRestoreDrop});
    spawnEffect(Effect::Sparkle, position(), 1);
    isFlying = false;
    // Has to be cleared before AttachPlatform, which does nothing for a dead dino.
    hasDied = false;
    rigidBody->type = BodyType::Dynamic;
    AttachPlatform(*LastConectedBody);
    setHangingJoints(true);
    showArms(true);
    figure->setFace(DinoFace::Happy);
}

void SlingDinoPlayer::DisbalePlayer() {
    // The sensor sits on an object of its own beside the dino, so it may already be gone when the
    // dino is destroyed.
    if (!TouchSensor) return;
    TouchSensor->onTouchDown.unsubscribe(this);
    TouchSensor->onTouchUp.unsubscribe(this);
    if (auto* area = TouchSensor->get<Collider>()) area->setEnabled(false);
    if (bodyCollider_) bodyCollider_->pressable = false;
}

void SlingDinoPlayer::lateUpdate() {
    // Added anew on every frame of the pull, unlike the fling, which is a single push.
    if (dragging && !hasDied) rigidBody->addForce(kDragForceScale * GetDragForce());
    if (hanging()) drawArms();
}

void SlingDinoPlayer::drawArms() {
    const float turn = toRadians(localAngle());
    const Vec2 along{std::cos(turn), std::sin(turn)};
    const Vec2 platform = ConectedBody->position();
    const float stretch = std::clamp(glm::distance(position(), platform), kStretch.low, kStretch.high);
    const Ref<Object> arms[] = {LArm, RArm}, shoulders[] = {LArmProxy, RArmProxy}, paws[] = {LPaw, RPaw};
    for (int side = 0; side < 2; ++side) {
        // The grips turn with the dino: at angle 0 they lie 0.3 to the left and right of the
        // platform's middle.
        const Vec2 grip = platform + (side == 0 ? -kGripHalf : kGripHalf) * along;
        // The first line is the outline, drawn wider under the second.
        const std::vector<Line*> lines = arms[side]->getAll<Line>();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i]->points = {grip, shoulders[side]->position()};
            // Arms get thinner as they stretch: at 1.2 the fill is 0.13 / 1.2, about 0.11 wide,
            // and the outline 0.18 / 1.2 = 0.15.
            lines[i]->width = (i == 0 ? kArmWidth + kArmOutline : kArmWidth) / stretch;
        }
        paws[side]->setPosition(grip).setAngle(localAngle());
    }
    setScale({1, stretch});
}

}  // namespace playnest::sling_dino
