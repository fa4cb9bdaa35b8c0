/*
 * Moves the dinosaur from block to block and plays out what each kind of block does to it. A hop
 * ends in a landing check, while the trigger reports the block that was touched and landOn() picks
 * the reaction by the block's name. Ice and trampolines carry the player on by themselves; grass,
 * lava and spikes wait for the next hop. The last grass is the place of return, and
 * previousCollided holds the blocks taken since then, so that a mishap can undo them.
 */
#include "games/iso/IsoPlayer.h"

#include "kit/effects/Effects.h"

namespace playnest::iso {
namespace {

constexpr float kFollowRate = 7;

constexpr std::array jumpSounds{"iso/hop-1", "iso/hop-2", "iso/hop-3"};
constexpr float timeToJump = 0.3f;
constexpr float kHopRise = 0.05f;
/// Only the picture goes this much higher.
constexpr float kHopFlourish = 0.26f;
constexpr float kLandingCheckSeconds = 0.1f;
/// The path behind the last grass it stood on falls away, but for these, so that what it has walked never climbs
/// under the top bar.
constexpr int kBlocksKeptBehind = 2;

constexpr float kSlideSeconds = 0.25f;
constexpr float kBounceBeat = 0.25f;
constexpr float kBounceRise = 0.25f;
constexpr float kBounceScale = 1.125f;

constexpr float kSecondsToBurn = 3;
constexpr float kBurntSeconds = 3;
constexpr Color kSoot = Color::hex(0x8a7a8c);

constexpr float kFallDepth = 8;
constexpr float kFallSeconds = 1;
/// Behind the path.
constexpr int kFallingOrder = 90;

constexpr float kPrickRise = 0.3f;
constexpr float kPrickSeconds = 0.3f;
constexpr float kThrowDelay = 0.5f;
constexpr Vec2 kThrow{4, 5};
constexpr float kThrowSeconds = 1.5f;
constexpr float kThrownSeconds = 2;
constexpr float kResetSeconds = 1;

}  // namespace

void IsoCamera::lateUpdate() {
    if (doFollow) setPosition(approach(position(), Player->position() + Vec2(0, camDown), kFollowRate));
}

void IsoPlayer::initPlayer() {
    // The first block serves as the first place of return, before any grass has been landed on.
    collidedObject = lastGreen_ = stage->GetFirstBlock();
    face(sideOf(position(), collidedObject->NextBlock->position()));
    canJump = true;
}

void IsoPlayer::jump(Side side) {
    if (!canJump) return;
    PreJump();
    face(side);
    constexpr float half = timeToJump / 2;
    const Vec2 target = position() + stepTo(side);
    tween().moveX(target.x, timeToJump).ease(Ease::OutSine);
    // The hop has two halves of 0.15 seconds, up and then down, while x moves through both. A hop
    // to the right from (0, 0.5) ends at (0.455, 0.125). The landing is checked only when the
    // second half is over.
    tween().moveY(y() + kHopRise, half).ease(Ease::OutExpo);
    tween().moveY(target.y, half).ease(Ease::InExpo).delay(half).then([this] { checkLanding(); });
    tween(dino).moveLocalY(dino->localPosition().y + kHopFlourish, half).loops(2, Loop::Yoyo);
}

void IsoPlayer::PreJump() {
    canJump = false;
    // Cleared before the hop, so that a flag left from the last block cannot hide a miss.
    hasCollided = false;
    onLandEffect->setActive(false);
    onFireEffect->setActive(false);
    // Hopping off in time ends the burning; without this the timer would go off on a later block.
    stop("lava");
    leaveSpike();
    audioSource->playOneShot(rng::pick(jumpSounds));
    dino->setFace(DinoFace::Happy).showShadow(false).play(DinoClip::Jump);
}

void IsoPlayer::face(Side side) {
    setScale({side == Side::Left ? 1 : -1, 1});
}

Sequence IsoPlayer::WaitToCheckCollided() {
    // Gives the trigger a moment to report the block before a miss is assumed.
    co_await seconds(kLandingCheckSeconds);
    // A struck player is already being thrown, and PlayerGoesUp() takes the life. Falling as well
    // would take a second one.
    if (isOnSpike) co_return;
    if (!hasCollided) co_return PlayerFallDown();
    const std::string& kind = collidedObject->name();
    // On ice and trampolines canJump stays false because their own tweens move the player on, and
    // on the finish because the path is over.
    if (kind == "green" || kind == "lava" || kind == "spike") canJump = true;
}

void IsoPlayer::triggerBegan(Collider& other) {
    // Whatever the player touches must carry an IsoBlock, as the result is used unchecked.
    IsoBlock& block = *other.get<IsoBlock>();
    hasCollided = true;
    collidedObject = block;
    canJump = false;
    // A block is noticed once; only WaitBeforeReset() makes it landable again.
    block.setLandable(false);
    replayEffect(onLandEffect);
    dino->setFace(DinoFace::Happy).showShadow(true).play(DinoClip::Land);

    const Advance advance = landOn(block);
    currentBlock += advance.count;
    onBlockAction(currentBlock);
    for (int i = 0; i < advance.numNewBlocks; ++i) stage->ShowNextBlock();
}

IsoPlayer::Advance IsoPlayer::landOn(IsoBlock& block) {
    if (block.name() == "green") return landOnGreen(block);
    if (block.name() == "complete") return landOnFinish(block);
    // Grass and finish have returned by now, so only blocks that a mishap must give back are
    // remembered.
    previousCollided.emplace_back(block);
    if (block.name() == "ice") return landOnIce(block);
    if (block.name() == "lava") return landOnLava(block);
    if (block.name() == "trampoline") return landOnTrampoline(block);
    return landOnSpike(block);
}

IsoPlayer::Advance IsoPlayer::landOnGreen(IsoBlock& block) {
    lastGreen_ = block;
    // Progress up to this grass is kept from now on, so there is nothing left to give back.
    previousCollided.clear();
    stage->DropBlocksBefore(block, kBlocksKeptBehind);
    block.ShowOnLand();
    audioSource->playOneShot("iso/land");
    return {};
}

IsoPlayer::Advance IsoPlayer::landOnIce(IsoBlock& block) {
    const Vec2 nextPosition = block.NextBlock->position() + kPlayerSpot;
    audioSource->playOneShot("iso/ice-slide");
    replayEffect(onIceEffect);
    face(sideOf(block.position(), nextPosition));
    dino->animator().play("Slide");
    tween().move(nextPosition, kSlideSeconds).delay(kSlideSeconds).then([this] { checkLanding(); });
    return {.numNewBlocks = 2};
}

IsoPlayer::Advance IsoPlayer::landOnLava(IsoBlock&) {
    audioSource->playOneShot("iso/burning");
    replayEffect(onFireEffect);
    dino->animator().play("HotFeet");
    run("lava", StartLavaTimer());
    return {};
}

IsoPlayer::Advance IsoPlayer::landOnTrampoline(IsoBlock& block) {
    // This relies on a block beyond the skipped one. A trampoline never ends the path, so in the
    // farthest case the skipped block is the last one and the target is the finish.
    IsoBlock& skipped = *block.NextBlock;
    // Two blocks are remembered and a count of 2 is returned. The two must agree, because a reset
    // takes the size of the list off currentBlock.
    previousCollided.emplace_back(skipped);
    skipped.setLandable(false);
    block.ShowOnBoing();
    audioSource->playOneShot("sfx/boing");

    const Vec2 target = skipped.NextBlock->position() + kPlayerSpot;
    // Must come before the scale tweens: it sets the sign of the scale from which both take their
    // goals. The second goal is also read now, before any growth, and so leads back to the present
    // size.
    face(sideOf(block.position(), target));
    dino->showShadow(false).animator().play("Soar");
    tween().scale(scale() * kBounceScale, kBounceBeat).ease(Ease::OutExpo);
    tween().scale(scale(), kBounceBeat).ease(Ease::InExpo).delay(kBounceBeat).onStart([this] {
        audioSource->playOneShot("iso/trampoline");
    });
    // The rise takes 0.25 seconds, but the drop waits until x has arrived after 0.5. The player
    // hangs at the top in between and lands after 0.75 seconds.
    tween().moveY(y() + kBounceRise, kBounceBeat).ease(Ease::OutExpo);
    tween().moveX(target.x, 2 * kBounceBeat).ease(Ease::OutSine).then([this, target] {
        tween().moveY(target.y, kBounceBeat).ease(Ease::InExpo).then([this] { checkLanding(); });
    });
    return {.count = 2, .numNewBlocks = 2};
}

IsoPlayer::Advance IsoPlayer::landOnSpike(IsoBlock& block) {
    audioSource->playOneShot("iso/land-stone");
    dino->setFace(DinoFace::Surprised);
    spikeObject = block.BlockGraphics->get<IsoSpike>();
    // Strikes a player who is still standing here when the spike comes up. One that is already up
    // sends no event until its next round, hence the check that follows.
    spikeObject->onSpikeActivated.subscribe(this, &IsoPlayer::OnSpike);
    if (spikeObject->spikeActive) OnSpike();
    return {};
}

IsoPlayer::Advance IsoPlayer::landOnFinish(IsoBlock& block) {
    audioSource->playOneShot("iso/success");
    block.ShowOnLand();
    dino->animator().setTrigger("onCelebrate");
    onGameCompleted();
    return {.numNewBlocks = 0};
}

Sequence IsoPlayer::StartLavaTimer() {
    // PreJump() can stop the timer up to this point. Afterwards canJump is false, and the player
    // is sent back without losing a life, since loseLife() is not called.
    co_await seconds(kSecondsToBurn);
    canJump = false;
    onFireEffect->setActive(false);
    replayEffect(onExplodeEffect);
    dino->setTint(kSoot).setFace(DinoFace::Dizzy).play(DinoClip::Hit);
    audioSource->playOneShot("iso/burnt");
    run(WaitBeforeReset(kBurntSeconds));
}

void IsoPlayer::OnSpike() {
    // Set at once, so that a landing check still waiting sees it and does nothing.
    isOnSpike = true;
    audioSource->playOneShot("iso/spike-hit");
    replayEffect(onSlashEffect);
    // One strike is enough; a later rise must not hit the player again in the air.
    leaveSpike();
    PlayerGoesUp();
}

void IsoPlayer::leaveSpike() {
    if (spikeObject) spikeObject->onSpikeActivated.unsubscribe(this);
    spikeObject = nullptr;
}

void IsoPlayer::leavePath() {
    canJump = false;
    mainCamera->doFollow = false;
    // Without its collider the player touches no other block on the way. ResetPlayer() turns it
    // and the camera back on.
    get<Collider>()->setEnabled(false);
    dino->showShadow(false);
}

void IsoPlayer::PlayerFallDown() {
    leavePath();
    audioSource->playOneShot("iso/life-lost");
    fallingEffect->setPosition(dino->position());
    replayEffect(fallingEffect);
    dino->setOrder(kFallingOrder).play(DinoClip::Fall);
    tween().moveY(y() - kFallDepth, kFallSeconds).ease(Ease::OutSine).then([this] { loseLife(); });
}

void IsoPlayer::PlayerGoesUp() {
    leavePath();
    dino->play(DinoClip::Hit, DinoClip::Fall);
    // The goal is worked out now, before the small rise below has lifted the player. The throw
    // starts after 0.5 seconds and ends at 2, but the spin lasts until 2.5, so the life is lost
    // when the spin ends.
    tween().move(position() + kThrow, kThrowSeconds).ease(Ease::OutBack).delay(kThrowDelay).onStart([this] {
        audioSource->playOneShot("iso/thrown");
    });
    tween().moveY(y() + kPrickRise, kPrickSeconds).ease(Ease::OutBack);
    tween().rotateBy(-360, kThrownSeconds).delay(kThrowDelay).then([this] { loseLife(); });
}

void IsoPlayer::loseLife() {
    // Listeners are given the lives that are left, not those lost. With none left there is no
    // reset, and the player stays where it is.
    onLifeLost(--lives);
    if (lives > 0) {
        run(WaitBeforeReset(kResetSeconds));
    } else {
        audioSource->playOneShot("iso/lost");
        onGameLost();
    }
}

Sequence IsoPlayer::WaitBeforeReset(float delay) {
    co_await seconds(delay);
    // The list is needed for the blocks and for the count, so both steps come before
    // ResetPlayer(), which empties it.
    for (const auto& block : previousCollided) block->setLandable(true);
    currentBlock -= static_cast<int>(previousCollided.size());
    onBlockAction(currentBlock);
    ResetPlayer();
}

void IsoPlayer::ResetPlayer() {
    isOnSpike = false;
    previousCollided.clear();
    collidedObject = lastGreen_;
    setPosition(lastGreen_->position() + kPlayerSpot).setAngle(0);
    face(sideOf(position(), lastGreen_->NextBlock->position()));
    get<Collider>()->setEnabled(true);
    mainCamera->doFollow = true;
    // Set by hand, because a grass once landed on is no longer landable and would report no new
    // landing.
    canJump = true;

    // Undoes what soot, fall and throw did to the picture; the angle was set straight above.
    dino->setTint(kWhite).setOrder(kOrder).setFace(DinoFace::Happy).showShadow(true).play(DinoClip::HeadShake);
    onExplodeEffect->setActive(false);
    replayEffect(returnEffect);
    audioSource->playOneShot("sfx/poof");
}

}  // namespace playnest::iso
