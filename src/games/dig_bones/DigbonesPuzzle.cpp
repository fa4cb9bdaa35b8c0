/*
 * Runs the last stage: the skeleton pops up, the loose bones appear in shuffled places, and each
 * is dragged onto the slot that shares its name. A bone tracks its own contact and scale and
 * reports a fit by partIndex, while the puzzle counts the fits. After the fifth, coroutines bring
 * in the syringe, squeeze it and wake the dinosaur at the same moment, then raise the end event.
 * Durations alone tie these steps together, so a longer animation needs a longer wait.
 */
#include "games/dig_bones/DigbonesPuzzle.h"

#include "kit/Shuffle.h"
#include "kit/effects/Effects.h"

namespace playnest::dig_bones {
namespace {

constexpr float kFirstScale = 0.3f;
constexpr Vec2 kRestingBox{1.4f, 1.1f};
/// In the world, whatever the bone's scale.
constexpr float kBoneReach = 0.62f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kGraceSeconds = 0.05f;
constexpr float kTripSeconds = 0.3f;

constexpr float kPopScale = 1.25f;
constexpr float kShiverDegrees = 5;
constexpr float kShiverSeconds = 0.25f;

constexpr Vec2 kSyringeOffset{0, 0.5f};
constexpr float kSyringeTripSeconds = 3;
constexpr float kSqueezeSeconds = 3;
constexpr float kPusherTravel = 0.75f;
constexpr float kAwakeningSeconds = 6;

}  // namespace

void DigbonesPuzzlePart::SetDinoIndex(int index) {
    dinoIndex = index;
    scaleFactor = index == 2 ? 0.2f : 0.3f;
    scaleUpFactor = index == 2 ? 0.75f : 1;
}

void DigbonesPuzzlePart::SetDinoSprite(int index) {
    // Needs SetDinoIndex to have run. The sprite's path also becomes the bone's name, by which the
    // triggers match it to its slot.
    const std::string sprite = kFossils[dinoIndex].boneSprite(index);
    setName(sprite);
    // The body shrinks to 0.3 and the zoom makes up for it: a bone that fits the box at 0.6 gets a
    // zoom of 2, and 0.3 times 2 is 0.6 again.
    restingZoom_ = showBone(*graphic, sprite, kRestingBox) / kFirstScale;
    graphic->parent()->setScale(restingZoom_);
    // Read before the shrink, because the later sizes are multiples of the full one.
    originalScale = scale().x;
    setScale(originalScale * kFirstScale);
    settleHere();
}

void DigbonesPuzzlePart::update() {
    Draggable::update();
    // The radius grows as the bone shrinks: 0.62 at scale 1, about 2.07 at 0.3. The lower bound
    // keeps a scale near zero from making it huge.
    collider->radius = kBoneReach / std::max(scale().x, scaleFactor);
}

void DigbonesPuzzlePart::ScaleUp() {
    audioSource->playOneShot("sfx/pick-up");
    ++graphic->order;
    // For dinoIndex 2 the body goes to 0.75 and the zoom to 1.33, which multiply to 1.
    tween().scale(originalScale * scaleUpFactor, kGrowSeconds).ease(Ease::OutBack);
    // In the hand it is as large as its slot. The zoom goes first, or the two scales together would overshoot.
    tween(graphic->parent()).scale(1 / scaleUpFactor, kGrowSeconds / 2).ease(Ease::OutExpo);
}

void DigbonesPuzzlePart::triggerBegan(Collider& other) {
    if (other.name() == name()) collidedObj = other.object();
}

void DigbonesPuzzlePart::triggerEnded(Collider& other) {
    if (other.name() == name()) collidedObj = {};
}

void DigbonesPuzzlePart::dropped() {
    // Undoes the step up made in ScaleUp, so the two have to stay paired.
    --graphic->order;
    if (collidedObj) {
        place();
    } else {
        run(BackToInit());
    }
}

/// Contacts lag behind a quick hand, so a miss is looked at once more.
Sequence DigbonesPuzzlePart::BackToInit() {
    co_await seconds(kGraceSeconds);
    if (collidedObj) {
        place();
    } else {
        goBackToInit();
    }
}

void DigbonesPuzzlePart::goBackToInit() {
    audioSource->playOneShot("dig_bones/no");
    // Comes to 0.3 of the original for the first two dinosaurs, and to 0.2 times 1.25, or 0.25,
    // for the third.
    tween().scale(originalScale * scaleFactor * (2 - scaleUpFactor), kTripSeconds).ease(Ease::OutBack);
    tween(graphic->parent()).scale(restingZoom_, kTripSeconds).ease(Ease::InSine);
    flyHome(kTripSeconds, Ease::OutBack);
}

void DigbonesPuzzlePart::place() {
    replayEffect(effect);
    // The slot's own picture takes over from the loose bone, which is hidden and stops touching
    // things.
    collidedObj->get<Sprite>()->setEnabled(true);
    graphic->setActive(false);
    collider->setEnabled(false);
    onPartFinished(partIndex);
}

// Counted from the call, the dinosaur fades in from 1 to 4 seconds, the shivers run back to back
// from 1.5 to 2.75, and the pop peaks at 4.25 and settles at 4.75. The dinosaur is thus unfrozen
// before it has to cheer.
void DigbonesSkeleton::CompleteDino() {
    final->setActive(true);
    tween(final).opacity(1, 3).delay(1).then([this] { DeactivateParts(); });
    const auto turn = [this](float degrees, float delay) {
        return tween().rotate(degrees, kShiverSeconds).delay(delay);
    };
    turn(-kShiverDegrees, 1.5f).then([this] { audioSource->playOneShot("dig_bones/rattle"); });
    turn(kShiverDegrees, 1.75f);
    turn(-kShiverDegrees, 2);
    turn(kShiverDegrees, 2.25f);
    turn(0, 2.5f).then([this] { pop(); });
}

void DigbonesSkeleton::pop() {
    const Vec2 initScale = scale();
    tween().scale(kPopScale * initScale, 0.5f).ease(Ease::OutExpo).delay(1);
    tween().scale(initScale, 0.5f).ease(Ease::OutExpo).delay(1.5f).then([this] {
        replayEffect(completeEffect);
        audioSource->playOneShot("dig_bones/alive");
        final->setFace(DinoFace::Happy).play(DinoClip::Cheer);
    });
}

void DigbonesSkeleton::DeactivateParts() {
    for (const auto& part : parts) part->setActive(false);
    pattern->setActive(false);
    final->animator().frozen = false;
    final->setFace(DinoFace::Surprised);
}

void DigbonesSyringe::CompleteSyringe() {
    replayEffect(drops);
    playSound("dig_bones/potion");
    // The potion and the plunger share one duration and one easing, so they go down together.
    tween(rect).scaleY(0, kSqueezeSeconds).ease(Ease::InSine).then([this] {
        spawnEffect(Effect::Poof, pusher->position(), 1.5f);
        setActive(false);
    });
    tween(pusher).moveLocalY(pusher->localPosition().y - kPusherTravel, kSqueezeSeconds).ease(Ease::InSine);
}

void DigbonesPuzzle::StartGame() {
    logging::debug("dinoIndex {}", dinoIndex);
    ShuffleHelper::shuffle(positions);
    skeleton = instantiate<DigbonesSkeleton>(dinoSkeletons[dinoIndex], this);
    const Vec2 initSkeletonScale = scale();
    skeleton->setScale(0);
    tween(skeleton).scale(kPopScale * initSkeletonScale, 0.5f).ease(Ease::OutExpo);
    // Follows the first tween: up to 1.25 times the size by 0.5 seconds, back by 1.5, and then the
    // bones come.
    tween(skeleton)
        .scale(initSkeletonScale, 1)
        .ease(Ease::OutExpo)
        .delay(0.5f)
        .onStart([this] { audioSource->playOneShot("dig_bones/skeleton-in"); })
        .then([this] { createBones(); });
}

void DigbonesPuzzle::createBones() {
    audioSource->playOneShot("sfx/pop");
    for (int i = 0; i < kBoneCount; ++i) {
        auto& part = instantiate<DigbonesPuzzlePart>(dinoPartPrefab, this, positions[i]->position());
        part.SetDinoIndex(dinoIndex);
        part.SetDinoSprite(i);
        // The same number picks the bone's sprite, its slot and its faint copy in the pattern.
        part.partIndex = i;
        part.onPartFinished.subscribe(this, &DigbonesPuzzle::PartFinished);
        parts.emplace_back(part);
        spawnEffect(Effect::Poof, part.position(), 0.7f);
    }
}

Vec2 DigbonesPuzzle::slotOf(const DigbonesPuzzlePart& part) const {
    // A slot's position is at the dinosaur's feet, so the middle of its bounds is used instead.
    return skeleton->parts[part.partIndex]->get<Sprite>()->bounds().centre();
}

void DigbonesPuzzle::PartFinished(int index) {
    audioSource->playOneShot("dig_bones/clack");
    tween(skeleton->parts[index]).punchScale({0.04f, -0.04f}, 0.4f, 3);
    if (++partsCompleted == kBoneCount) run(WaitBeforePuzzleCompleted());
}

Sequence DigbonesPuzzle::WaitBeforePuzzleCompleted() {
    co_await seconds(2);
    syringe->setActive(true);
    audioSource->playOneShot("sfx/whoosh-in");
    co_await tween(syringe).move(skeleton->position() + kSyringeOffset, kSyringeTripSeconds).ease(Ease::OutExpo);
    syringe->CompleteSyringe();
    skeleton->CompleteDino();
    run(WaitBeforeGameEnds());
}

Sequence DigbonesPuzzle::WaitBeforeGameEnds() {
    // Has to outlast CompleteDino, which takes 4.75 seconds.
    co_await seconds(kAwakeningSeconds);
    onPuzzleCompleted();
}

}  // namespace playnest::dig_bones
