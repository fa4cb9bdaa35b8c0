#pragma once

#include "games/dig_bones/DigbonesSpots.h"
#include "kit/play/Draggable.h"

namespace playnest::dig_bones {

/// Either tool. On an object named "Hammer" it breaks rocks, and on one named "Shovel" it digs out dirt heaps.
class DigbonesHammer : public Draggable {
public:
    Ref<Animator> animator;
    Ref<AudioSource> audioSource;
    Ref<Particles> effect;
    Ref<Object> puffEffect;
    std::string actionSound;
    /// With the spot's `objectIndex`.
    Event<int> onPartStarted;
    /// With the bone that was found.
    Event<Object&> onPartCompleted;
    /// The spot was empty.
    Event<> onPartFinished;

    /// Whether the stage lets it be used. `canDrag` also keeps presses off until it is home from its last use.
    bool canClick = false;
    bool actionStarted = false;
    bool gameCompleted = false;

    bool worksOn(const Node& spot) const { return spot.name() == (isHammer() ? "rock" : "dirt"); }
    void Activate();
    void Deactivate();
    /// For each stroke of the working animation.
    void PlayEffect();

    void created() override;
    void start() override;
    void pressed() override;

private:
    bool isHammer() const { return name() == "Hammer"; }
    void pickedUp() override;
    void dropped() override;
    DigbonesSpot* touchedSpot() const;
    Sequence BackToInit();
    void startWork(DigbonesSpot& spot);
    Sequence ActivityTime();
    void finishWork();
    Sequence WaitBeforeMovePart(float delay);

    Ref<DigbonesSpot> collidedObj;
};

/// The second stage: five of nine rocks and dirt heaps hide a bone.
class DigbonesFindparts : public Component {
public:
    Template positionsPrefab, dirtPrefab, rockPrefab, dinoPartPrefab;
    Ref<Object> positionLocation;
    /// The row in which the bones line up.
    std::vector<Ref<Object>> finalPos;
    Ref<DigbonesHammer> hammer, shovel;
    Ref<AudioSource> audioSource;
    Event<> onPartsCompleted;

    int dinoIndex = 0;
    std::vector<Ref<DigbonesSpot>> objectsArr;
    int numCompleted = 0;
    bool gameCompleted = false;

    void created() override;
    /// Lays out the spots.
    void StartGame();
    /// Brings the tools in.
    void ActivateGame();

private:
    DigbonesSpot& makeSpot(Vec2 place);
    void bringIn(DigbonesHammer& tool, DigbonesHammer& other);
    void PartCompleted(Object& part, DigbonesHammer& otherTool);
    void PartFinised();
    void ActivateObjects();
    void DeactivateObjects(int index);
    Sequence WaitBeforeDispatchCompleted();

    /// 1 for a spot that hides a bone.
    std::array<int, 9> partsArr{0, 0, 0, 0, 1, 1, 1, 1, 1};
    std::vector<Ref<Object>> positions;
    int completedIndex = 0;
};

}  // namespace playnest::dig_bones
