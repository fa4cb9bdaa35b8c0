/*
 * Runs the stage in which two tools open rocks and dirt heaps to find bones. A tool dropped on a
 * fitting spot works it for five one-second ticks, while its events make the stage lock the other
 * tool and the other spots. An empty spot frees both tools at once; a bone is first shown and
 * flown to its place in the row. Call StartGame after created, which collects the markers, and
 * have the spots laid out before the tools that ActivateGame brings in are used.
 */
#include "games/dig_bones/DigbonesSearch.h"

#include "games/dig_bones/DigbonesBones.h"
#include "kit/Shuffle.h"
#include "kit/effects/Effects.h"

namespace playnest::dig_bones {
namespace {

/// In ticks of one second.
constexpr int kActiveTime = 5;
constexpr Vec2 kHammerOffset{-0.5f, -0.2f};
constexpr Vec2 kShovelOffset{0.75f, 0.5f};
constexpr float kGraceSeconds = 0.05f;
constexpr float kMissTripSeconds = 0.3f;
constexpr float kWorkTripSeconds = 0.5f;
// Showing and flight take 1.5 + 0.5 = 2 seconds, as do the working tool's trip and the showing, so
// both tools become usable together. Changing one of these times alone would part them.
constexpr float kBoneShowSeconds = 1.5f;
constexpr float kBoneFlightSeconds = 0.5f;
constexpr Vec2 kJitter{0.05f, 0.1f};

}  // namespace

void DigbonesHammer::created() {
    animator->setEnabled(false);
    settleHere();
}

void DigbonesHammer::start() {
    audioSource->playOneShot("dig_bones/tool-in");
    replayEffect(puffEffect);
    canClick = true;
}

void DigbonesHammer::Activate() {
    actionStarted = false;
    canClick = true;
    get<Collider>()->setEnabled(true);
}

void DigbonesHammer::Deactivate() {
    canClick = false;
    get<Collider>()->setEnabled(false);
}

void DigbonesHammer::PlayEffect() {
    audioSource->playOneShot(actionSound);
    effect->play();
    // A stroke may come with no spot held, since finishWork empties collidedObj.
    if (collidedObj) tween(collidedObj->graphic).punchScale({0.08f, -0.1f}, 0.25f, 2);
}

void DigbonesHammer::pressed() {
    // The stage's lock is tested before Draggable sees the press, so a locked tool cannot start a
    // drag.
    if (canClick) Draggable::pressed();
}

void DigbonesHammer::pickedUp() {
    audioSource->playOneShot("sfx/pick-up");
}

void DigbonesHammer::dropped() {
    logging::debug("1");
    if (DigbonesSpot* spot = touchedSpot()) {
        startWork(*spot);
    } else {
        run(BackToInit());
    }
}

/// The tool can touch two spots at once, and the child means the nearer. One that it has just left does not count.
DigbonesSpot* DigbonesHammer::touchedSpot() const {
    const auto away = [this](const Node* node) { return glm::distance(node->position(), position()); };
    DigbonesSpot* nearest = nullptr;
    const Collider& own = *get<Collider>();
    for (Collider* other : own.touching()) {
        // The bounds are compared afresh because the contact list may still hold a spot that the
        // tool has left. The name test makes a shovel pass over a rock even if that is nearer.
        if (!other->live() || !worksOn(*other) || !other->bounds().overlaps(own.bounds())) continue;
        if (!nearest || away(other) < away(nearest)) nearest = other->get<DigbonesSpot>();
    }
    return nearest;
}

/// Contacts lag behind a quick hand, so a miss is looked at once more.
Sequence DigbonesHammer::BackToInit() {
    co_await seconds(kGraceSeconds);
    if (DigbonesSpot* spot = touchedSpot()) {
        startWork(*spot);
    } else {
        audioSource->playOneShot("sfx/drop");
        flyHome(kMissTripSeconds, Ease::OutBack);
    }
}

void DigbonesHammer::startWork(DigbonesSpot& spot) {
    logging::debug("2");
    // This tool locks itself here; the other one is locked by the stage through onPartStarted.
    canClick = false;
    actionStarted = true;
    collidedObj = spot;
    spot.ActivateTimer();
    spot.SetProgress(0);
    onPartStarted(spot.objectIndex);
    // Set as work starts, so that ActivateObjects leaves this spot's collider alone from now on.
    spot.completed = true;
    setPosition(spot.position() + (isHammer() ? kHammerOffset : kShovelOffset));
    animator->setEnabled(true);
    run(ActivityTime());
}

Sequence DigbonesHammer::ActivityTime() {
    for (int currentTime = 1; currentTime <= kActiveTime; ++currentTime) {
        co_await seconds(1);
        // The ticks give 0.2, 0.4, 0.6, 0.8 and 1. The float factor comes first to keep the
        // division from dropping to whole numbers.
        collidedObj->SetProgress(1.0f * currentTime / kActiveTime);
    }
    finishWork();
}

void DigbonesHammer::finishWork() {
    collidedObj->DeactivateTimer();
    // Copied before collidedObj is cleared, as the delayed event below still needs the bone.
    const Ref<Object> part = collidedObj->dPart;
    collidedObj = {};
    animator->rebind();
    animator->setEnabled(false);
    flyHome(kWorkTripSeconds, Ease::OutBack);
    if (!part) {
        // The stage frees both tools now. Freeing this one again on arrival could be in the other one's work.
        onPartFinished();
        return;
    }
    audioSource->playOneShot("dig_bones/bone");
    after(kBoneShowSeconds, [this, part] { onPartCompleted(*part); });
    run(WaitBeforeMovePart(kWorkTripSeconds + kBoneShowSeconds));
}

Sequence DigbonesHammer::WaitBeforeMovePart(float delay) {
    co_await seconds(delay);
    logging::debug("gameCompleted {}", gameCompleted);
    // The stage handled this bone half a second ago, at 1.5 seconds, and set gameCompleted if it
    // was the last. Waiting less than that would let the tool wake after the end.
    if (!gameCompleted) Activate();
}

void DigbonesFindparts::created() {
    logging::debug("posNum {}", instantiate(positionsPrefab, positionLocation).name());
    for (Object* marker : findAllTagged("DigBonesPositions")) {
        // Each marker is shifted a little at random, by at most 0.05 across and 0.1 up or down, so
        // the layout differs from game to game.
        positions.emplace_back(marker->moveBy({rng::real(-kJitter.x, kJitter.x), rng::real(-kJitter.y, kJitter.y)}));
    }
    ShuffleHelper::shuffle(partsArr);
}

void DigbonesFindparts::StartGame() {
    // Counts bones while i counts spots: if partsArr begins 0, 1, 0, 1, spots 1 and 3 get bone
    // pictures 0 and 1.
    int partsIndex = 0;
    // partsArr has nine entries and is read with the same index, so there must be no more than
    // nine markers.
    for (int i = 0; i < std::ssize(positions); ++i) {
        DigbonesSpot& spot = makeSpot(positions[i]->position());
        spot.objectIndex = i;
        objectsArr.emplace_back(spot);
        if (partsArr[i] != 1) continue;
        auto& part = instantiate<DigbonesDinopart>(dinoPartPrefab, this);
        // SetDinoSprite reads dinoIndex to choose the skeleton, so it has to be set first.
        part.dinoIndex = dinoIndex;
        part.SetDinoSprite(partsIndex++);
        spot.SetDinoPart(part.object());
    }
}

// Draws each spot's kind on its own: 1 to 9 gives dirt and a higher number a rock. The names set
// here are the ones that worksOn compares, so they must change together.
DigbonesSpot& DigbonesFindparts::makeSpot(Vec2 place) {
    if (rng::integer(1, 20) < 10) {
        auto& dirt = instantiate<DigbonesDirt>(dirtPrefab, this, place);
        dirt.setName("dirt");
        return dirt;
    }
    auto& rock = instantiate<DigbonesRock>(rockPrefab, this, place);
    rock.setName("rock");
    rock.RotateRock();
    return rock;
}

void DigbonesFindparts::ActivateGame() {
    // The pair is passed both ways round, so that each tool's events act on the other tool.
    bringIn(*hammer, *shovel);
    bringIn(*shovel, *hammer);
}

void DigbonesFindparts::bringIn(DigbonesHammer& tool, DigbonesHammer& other) {
    tool.setActive(true);
    tool.onPartStarted.subscribe(this, [this, &other](int index) {
        other.Deactivate();
        DeactivateObjects(index);
    });
    tool.onPartCompleted.subscribe(this, [this, &other](Object& part) { PartCompleted(part, other); });
    tool.onPartFinished.subscribe(this, &DigbonesFindparts::PartFinised);
}

void DigbonesFindparts::PartCompleted(Object& part, DigbonesHammer& otherTool) {
    audioSource->playOneShot("dig_bones/bone-flies");
    part.setParent(this);
    if (++numCompleted == kBoneCount) {
        // Both tools must know before their own WaitBeforeMovePart runs out, or the one that found
        // this bone would activate itself again.
        gameCompleted = hammer->gameCompleted = shovel->gameCompleted = true;
        hammer->canClick = shovel->canClick = false;
        run(WaitBeforeDispatchCompleted());
    }
    const Vec2 place = finalPos[completedIndex]->position();
    tween(part).move(place, kBoneFlightSeconds).ease(Ease::OutExpo).then([this, place, &otherTool] {
        audioSource->playOneShot("dig_bones/clack");
        spawnEffect(Effect::Sparkle, place);
        ++completedIndex;
        if (gameCompleted) return;
        otherTool.Activate();
        ActivateObjects();
    });
}

void DigbonesFindparts::PartFinised() {
    audioSource->playOneShot("dig_bones/nothing");
    shovel->Activate();
    hammer->Activate();
    ActivateObjects();
}

void DigbonesFindparts::ActivateObjects() {
    for (const auto& spot : objectsArr) {
        if (!spot->completed) spot->get<Collider>()->setEnabled(true);
    }
}

void DigbonesFindparts::DeactivateObjects(int index) {
    for (const auto& spot : objectsArr) {
        if (spot->objectIndex != index) spot->get<Collider>()->setEnabled(false);
    }
}

Sequence DigbonesFindparts::WaitBeforeDispatchCompleted() {
    // Longer than the half-second flight, so the last bone has landed before the stage reports its
    // end.
    co_await seconds(1);
    onPartsCompleted();
}

}  // namespace playnest::dig_bones
