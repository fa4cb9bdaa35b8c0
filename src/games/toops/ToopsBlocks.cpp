/*
 * Runs the rows of numbered blocks. MoveStageUp() adds a row and lifts every active block; a
 * ball's contact passes from the collider to its block, whose number falls, and a burst reports
 * back to the stage's score. When a block is due to reach the bar, the stage announces the failure
 * once and explodes what is left. A block's isActive flag ties this together: once it is false,
 * the stage neither lifts the block nor counts it against the bar, though its burst is still
 * playing.
 */
#include "games/toops/ToopsBlocks.h"

#include "kit/effects/Effects.h"

namespace playnest::toops {
namespace {

// The same index reads numObjs, minScore and maxScore, so the three must stay equally long.
constexpr int kLastIndex = static_cast<int>(numObjs.size()) - 1;

constexpr float kTurnDegrees = 45;
// At 45 degrees a second a full turn takes 8 seconds.
constexpr float kTurnSeconds = 1;
constexpr float kHitAlpha = 0.75f;
constexpr float kHitFlashSeconds = 0.1f;
/// A bump squashes the block and makes its number jump.
constexpr Vec2 kHitSquash{0.2f, -0.16f};
constexpr float kNumberPop = 0.45f;
constexpr float kHitPunchSeconds = 0.35f;
constexpr int kHitPunchSwings = 3;

constexpr float kBurstGrowth = 1.1f;
constexpr float kBurstSeconds = 0.25f;
constexpr float kMarkerRise = 1;
constexpr float kMarkerSeconds = 0.5f;
// Must outlast the marker's 0.5 seconds and the 0.25 of shrinking, which run on the block until it
// is destroyed.
constexpr float kRemoveDelay = 1;

constexpr float kRiseSeconds = 0.75f;
constexpr float kIdleSeconds = 6;
constexpr float kStopDelay = 1;
constexpr float kSlotJitter = 0.25f;

constexpr float kScorePop = 1.1f;
constexpr float kScorePopSeconds = 0.25f;
constexpr float kScoreSettleSeconds = 0.1f;

/// Slots 0 and 2 move apart on wider screens, and the blocks grow.
struct Spread {
    float apart;
    float scale;
};
// The bounds differ: a shape of exactly 1.6 takes the widest spread, while exactly 1.8 takes none.
Spread spreadFor(float shape) {
    if (shape <= 1.6f) return {0.45f, 1.05f};
    if (shape < 1.8f) return {0.35f, 0.95f};
    return {0, ToopsStage::kBaseScale};
}

constexpr float kHandRise = 2;
constexpr float kHandDelay = 2;
constexpr float kHandFadeSeconds = 0.75f;
constexpr float kHandPulseSeconds = 0.75f;
/// Shares of the hand's size: it presses and lifts twice.
constexpr std::array kHandPulse{0.75f, 1.0f, 0.75f, 1.0f, 0.75f};

Sequence showHand(Ref<Object> hand) {
    co_await seconds(kHandDelay);
    // The hand may be destroyed during any wait, so it is tested again after each.
    if (!hand) co_return;
    co_await tween(hand).opacity(1, kHandFadeSeconds);
    // Read once, before the first pulse, so the shares do not compound: 0.75 is followed by the
    // full size again.
    const Vec2 size = hand->scale();
    for (const float share : kHandPulse) {
        if (!hand) co_return;
        co_await tween(hand).scale(size * share, kHandPulseSeconds);
    }
    if (hand) tween(hand).opacity(0, kHandFadeSeconds);
}

}  // namespace

// Row 5 has the bounds 2 and 4 and gives 2 or 3. Row 4 has 4 twice; the comparison then returns 4
// without drawing from an empty range.
int drawBlockNumber(int index) {
    index = std::clamp(index, 0, kLastIndex);
    const int low = minScore[index];
    const int end = maxScore[index];
    return end > low ? rng::integer(low, end) : low;
}

void ToopsObjectCollider::collisionBegan(const Collision& collision) {
    if (canTouch && collision.other.tag() == kBallTag) OnObjectHit();
}

void ToopsObject::created() {
    clockWise = rng::integer(0, 100) < 50;
    objImg->get<ToopsObjectCollider>()->OnObjectHit.subscribe(this, &ToopsObject::ObjectHit);
}

void ToopsObject::SetScore(int score) {
    currentScore = score;
    objText->text = std::to_string(score);
}

// A block at 2 drops to 1 and returns early. At 1 it drops to 0, shows the same bump, and goes on
// to burst.
void ToopsObject::ObjectHit() {
    if (currentScore > 0) {
        if (hasWings) Hit();
        audioSource->playOneShot(bounceSound);
        SetScore(currentScore - 1);
        flash();
        punch();
        if (currentScore > 0) return;
    }
    // Closes the collider to further hits first, as the body stays solid while it swells and a
    // ball could otherwise complete the block twice.
    objImg->get<ToopsObjectCollider>()->PreventTouch();
    RemoveElement();
    OnObjectCompleted();
}

void ToopsObject::flash() {
    tween(objSprite).fade(kHitAlpha, kHitFlashSeconds).ease(Ease::OutExpo);
    // Restores the alpha alone and keeps whatever colour the sprite has by then.
    after(kHitFlashSeconds, [this] { objSprite->setColor(objSprite->color.withAlpha(1)); });
}

void ToopsObject::punch() {
    tween(objText->object()).punchScale(Vec2(kNumberPop), kHitPunchSeconds, kHitPunchSwings);
    // A winged one's hit clip squashes it already. Only the picture squashes: a collider that grew into the ball would
    // take a second contact from it.
    if (!hasWings) tween(objSprite->object()).punchScale(kHitSquash, kHitPunchSeconds, kHitPunchSwings);
}

void ToopsObject::ActivateWings() {
    hasWings = true;
    leftWing->setActive(true);
    rightWing->setActive(true);
}

void ToopsObject::ActivateRotate() {
    // Must be set first: each finished turn starts the next only while it holds.
    isRotating = true;
    RotateObject();
}

// One call turns the body by 45 degrees and calls itself again at the end. rotateNum is an
// absolute target: after 360 it restarts from 0, the same attitude, so the next target is 45 and
// the number stays within 360 either way.
void ToopsObject::RotateObject() {
    if (clockWise) {
        if (rotateNum >= 360) rotateNum = 0;
        rotateNum += kTurnDegrees;
    } else {
        if (rotateNum <= -360) rotateNum = 0;
        rotateNum -= kTurnDegrees;
    }
    // Clockwise is a falling angle, with y up.
    tween(objImg).rotateLocal(-rotateNum, kTurnSeconds).ease(Ease::Linear).then([this] {
        if (isRotating) RotateObject();
    });
}

// Swells the block, then shows the marker while the body shrinks. The caller fires
// OnObjectCompleted straight after this returns, so the score rises while the burst is still
// playing.
void ToopsObject::RemoveElement() {
    isActive = false;
    isRotating = false;
    leftWing->setActive(false);
    rightWing->setActive(false);
    replayEffect(destroyEff);
    replayEffect(burstPuff);
    const Vec2 size = objImg->scale();
    // Comes before the burst's own tweens on objImg, which it would end as well.
    stillAll();
    tween(face).scale(face->scale() * kBurstGrowth, kBurstSeconds).ease(Ease::OutBack);
    tween(objImg).scale(size * kBurstGrowth, kBurstSeconds).ease(Ease::OutBack).then([this] {
        audioSource->playOneShot(destroySound);
        scoreText->setActive(true);
        tween(scoreText)
            .moveLocalY(scoreText->localPosition().y + kMarkerRise, kMarkerSeconds)
            .ease(Ease::OutExpo)
            .then([this] {
                objText->setEnabled(false);
                scoreText->setActive(false);
            });
        objImg->get<Collider>()->setEnabled(false);
        tween(objImg).scale(0, kBurstSeconds).ease(Ease::OutExpo);
        tween(face).scale(0, kBurstSeconds).ease(Ease::OutExpo);
        destroy(kRemoveDelay);
    });
}

// Unlike a burst, this never fires OnObjectCompleted, so exploded blocks add nothing to the score.
void ToopsObject::ExplodeElement() {
    isActive = false;
    isRotating = false;
    run(WaitBeforeExplode());
}

Sequence ToopsObject::WaitBeforeExplode() {
    co_await seconds(0);
    leftWing->setActive(false);
    rightWing->setActive(false);
    replayEffect(explodeEff);
    objText->setEnabled(false);
    stillAll();
    tween(face).scale(face->scale() * kBurstGrowth, kBurstSeconds).ease(Ease::OutBack);
    // Only the body's tween is awaited; the face's has the same length and runs beside it.
    co_await tween(objImg).scale(objImg->scale() * kBurstGrowth, kBurstSeconds).ease(Ease::OutBack);
    tween(face).scale(0, kBurstSeconds).ease(Ease::OutExpo);
    co_await tween(objImg).scale(0, kBurstSeconds).ease(Ease::OutExpo);
    destroy(kRemoveDelay);
}

void ToopsObject::stillAll() {
    // What the moods and the turning drove is left to the burst.
    animator->setEnabled(false);
    killTweens(objImg);
}

void ToopsObject::playState(const std::string& state) {
    // Only the winged ones have faces to pull.
    if (!hasWings || !animator->enabled()) return;
    animator->rebind();
    animator->play(state);
}

float ToopsStage::scaleFor(float shape) {
    return spreadFor(shape).scale;
}

// Has to run before the first row: AddRow() shuffles rowPositions, after which entries 0 and 2
// need not be the outer slots.
void ToopsStage::start() {
    const Spread spread = spreadFor(screen::shape());
    rowPositions[0]->moveBy({-spread.apart, 0});
    rowPositions[2]->moveBy({spread.apart, 0});
    prefScale = spread.scale;
    FirstRowPos = rowPositions[0]->position();
}

void ToopsStage::MoveStageUp() {
    // Restarts the idle count with each volley and keeps a second endless loop from running beside
    // the first.
    WaitActivity.stop();
    WaitActivity = run(WaitBeforeWave());
    // Added before the lift, so the new row rises with the others.
    if (stageActive) AddRow();
    audioSource->playOneShot(newRowSound);
    bool reachedBar = false;
    for (ToopsObject* block : activeBlocks()) {
        const float y = block->localPosition().y + moveUpY;
        tween(block).moveLocalY(y, kRiseSeconds).ease(Ease::OutBack);
        if (block->hasWings) block->Happy();
        // The tween has only begun, so the height to come is worked out here: with the bar at 4, a
        // block at 2.6 that rises 1.5 counts as having reached it.
        if (block->position().y + moveUpY >= finalBar->y()) reachedBar = true;
    }
    // stageActive stays true for another second, so failed_ is what keeps a further volley from
    // announcing the failure again.
    if (stageActive && reachedBar && !std::exchange(failed_, true)) {
        OnStageFailed();
        run(WaitBeforeStop());
    }
}

// Entries are not removed from allObjects when a block goes, hence the test of each reference. The
// plain pointers are for use at once, not across a wait.
std::vector<ToopsObject*> ToopsStage::activeBlocks() const {
    std::vector<ToopsObject*> blocks;
    for (const Ref<ToopsObject>& block : allObjects) {
        if (block && block->isActive) blocks.push_back(block.get());
    }
    return blocks;
}

Sequence ToopsStage::WaitBeforeWave() {
    while (true) {
        co_await seconds(kIdleSeconds);
        for (ToopsObject* block : activeBlocks()) block->Wait();
    }
}

Sequence ToopsStage::WaitBeforeStop() {
    // Longer than the 0.75 seconds of the rise, so the last row arrives before it explodes.
    co_await seconds(kStopDelay);
    audioSource->playOneShot(endSound);
    EndAllElements();
    stageActive = false;
}

void ToopsStage::EndAllElements() {
    for (ToopsObject* block : activeBlocks()) block->ExplodeElement();
}

void ToopsStage::AddRow() {
    // Taking the first slots of a shuffled list puts the blocks in random places without using one
    // twice.
    ShuffleHelper::ShuffleGM(rowPositions);
    // Starts from -1, so the first row reads entry 0.
    ++currentStep;
    currentIndex = std::min(currentStep, kLastIndex);
    logging::debug("currentIndex {}", currentIndex);
    const int count = numObjs[currentIndex];
    // About half the rows get a single winged block; -1 matches no index, so the others get none.
    const int winged = rng::integer(0, 100) < 50 ? rng::integer(0, count) : -1;
    for (int i = 0; i < count; ++i) addBlock(rowPositions[i], drawBlockNumber(currentIndex), i == winged);
}

void ToopsStage::addBlock(Ref<Object> slot, int number, bool winged) {
    const Vec2 jitter{rng::real(-kSlotJitter, kSlotJitter), 0};
    // The very first block takes the remembered slot instead of its shuffled one, because the help
    // hand is placed from the same point. The first row has one block, so no other can land there.
    const Vec2 at = (IsFirstTime ? FirstRowPos : slot->position()) + jitter;
    auto& block = instantiate<ToopsObject>(rng::pick(objPrefabs), objCont, at);
    block.objImg->setScale(prefScale);
    block.SetScore(number);
    block.OnObjectCompleted.subscribe(this, &ToopsStage::SetScore);
    allObjects.emplace_back(block);
    if (std::exchange(IsFirstTime, false)) ShowHelpHand();
    if (winged) {
        block.ActivateWings();
    } else {
        block.ActivateRotate();
    }
}

void ToopsStage::SetScore() {
    ++currentScore;
    // A second burst within the pop would otherwise leave the old tweens pulling the scale against
    // the new ones.
    killTweens(currentScoreText);
    tween(currentScoreText).scale(kScorePop, kScorePopSeconds).ease(Ease::OutExpo).then([this] {
        tween(currentScoreText).scale(1, kScoreSettleSeconds);
    });
    currentScoreText->text = std::to_string(currentScore);
}

void ToopsStage::ShowHelpHand() {
    // The exchange comes first, so the one showing is used up even when there is no hand to make.
    if (!std::exchange(ShouldShowHelp, false) || !HelpHandPref) return;
    Object& hand = HelpHandPref(object(), FirstRowPos + Vec2(0, kHandRise));
    // Hidden from the start, since showHand() waits 2 seconds before it fades the hand in.
    hand.setOpacity(0);
    run(showHand(hand));
}

}  // namespace playnest::toops
