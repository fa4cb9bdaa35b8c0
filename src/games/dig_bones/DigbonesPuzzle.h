#pragma once

#include "games/dig_bones/DigbonesBones.h"
#include "kit/play/Draggable.h"

namespace playnest::dig_bones {

/// A bone to drag onto the slot of its own name.
class DigbonesPuzzlePart : public Draggable {
public:
    /// Its parent magnifies it while it rests, or a small bone would be lost on the mat.
    Ref<Sprite> graphic;
    Ref<Object> effect;
    Ref<CircleCollider> collider;
    Ref<AudioSource> audioSource;
    /// With `partIndex`.
    Event<int> onPartFinished;

    int partIndex = 0;

    void SetDinoIndex(int index);
    /// Also shrinks the bone, and makes the place where it is its home.
    void SetDinoSprite(int index);

    void update() override;
    void triggerBegan(Collider& other) override;
    void triggerEnded(Collider& other) override;

private:
    void pickedUp() override { ScaleUp(); }
    void dropped() override;
    void ScaleUp();
    Sequence BackToInit();
    void goBackToInit();
    void place();

    int dinoIndex = 0;
    /// The matching slot, while the bone touches it.
    Ref<Object> collidedObj;
    float originalScale = 1;
    float scaleFactor = 1;
    float scaleUpFactor = 1;
    float restingZoom_ = 1;
};

/// The slots of one dinosaur's bones, and the living dinosaur that they turn into.
class DigbonesSkeleton : public Component {
public:
    std::vector<Ref<Object>> parts;
    /// The shape and the faint bones that show what goes where.
    Ref<Object> pattern;
    Ref<Dino> final;
    Ref<Object> completeEffect;
    Ref<AudioSource> audioSource;

    void CompleteDino();

private:
    void DeactivateParts();
    void pop();
};

class DigbonesSyringe : public Component {
public:
    Ref<Object> rect, drops, pusher;

    void CompleteSyringe();
};

/// The last stage: the five bones make a skeleton, and a potion brings it to life.
class DigbonesPuzzle : public Component {
public:
    std::vector<Template> dinoSkeletons;
    Template dinoPartPrefab;
    std::vector<Ref<Object>> positions;
    Ref<DigbonesSyringe> syringe;
    Ref<AudioSource> audioSource;
    Event<> onPuzzleCompleted;

    int dinoIndex = 0;
    std::vector<Ref<DigbonesPuzzlePart>> parts;
    Ref<DigbonesSkeleton> skeleton;
    int partsCompleted = 0;

    void StartGame();
    /// Where a bone belongs, in the world.
    Vec2 slotOf(const DigbonesPuzzlePart& part) const;

private:
    void createBones();
    void PartFinished(int index);
    Sequence WaitBeforePuzzleCompleted();
    Sequence WaitBeforeGameEnds();
};

}  // namespace playnest::dig_bones
