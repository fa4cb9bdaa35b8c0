/*
 * Plays the three stages of the dig by hand gestures. Each turn looks for the stages present,
 * makes the gesture for those it finds and then pauses. The player keeps no state, so a stage is
 * finished by repeated turns, each reading the scene afresh.
 */
#include "drive/Player.h"
#include "games/dig_bones/DigbonesGame.h"

namespace playnest::dig_bones {
namespace {

constexpr float kLookingSeconds = 0.4f;
constexpr float kRubSpeed = 2400;

/// Brushes, digs the spots in order without knowing which hide a bone, and builds the skeleton.
class Digger : public Player {
public:
    void act(Hands& hands) override {
        if (auto* scratch = findFirst<DigbonesScrtach>()) brush(hands, *scratch);
        if (auto* search = findFirst<DigbonesFindparts>()) dig(hands, *search);
        if (auto* puzzle = findFirst<DigbonesPuzzle>()) build(hands, *puzzle);
        hands.wait(kLookingSeconds);
    }

private:
    static void brush(Hands& hands, DigbonesScrtach& stage) {
        const Rect pit = findObject("pit")->get<Sprite>()->bounds();
        hands.downWorld(stage.finger->position());
        // One unbroken stroke: at each height the finger goes to 0.1 of the pit's width and then
        // to 0.9, so the way back to the next height crosses the pit as well.
        for (const float height : {0.15f, 0.4f, 0.6f, 0.85f}) {
            hands.slideWorld(pit.at({0.1f, height}), kRubSpeed);
            hands.slideWorld(pit.at({0.9f, height}), kRubSpeed);
        }
        hands.up();
    }

    static void dig(Hands& hands, DigbonesFindparts& stage) {
        for (const auto& spot : stage.objectsArr) {
            const auto& tool = stage.hammer->worksOn(*spot) ? stage.hammer : stage.shovel;
            // Passes over spots whose tool cannot be taken yet; the first one left gets the turn's
            // only drag.
            if (spot->completed || !tool->canClick || !tool->canDrag) continue;
            return hands.dragWorld(tool->position(), spot->position());
        }
    }

    static void build(Hands& hands, DigbonesPuzzle& stage) {
        for (const auto& part : stage.parts) {
            if (part->canDrag) return hands.dragWorld(part->position(), stage.slotOf(*part));
        }
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "DigBones", .make = players::make<Digger>});
}

}  // namespace playnest::dig_bones
