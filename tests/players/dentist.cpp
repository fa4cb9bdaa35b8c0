/*
 * Uses one tool per call: picks up the first that is active and can be dragged, works with it
 * while the finger stays down, then lets go. Tweezers carry a twig to the drop zone; other tools
 * go to one tooth.
 */
#include "drive/Player.h"
#include "games/dentist/DentistTools.h"

namespace playnest::dentist {
namespace {

constexpr float kLookingSeconds = 0.3f;
constexpr float kPatienceSeconds = 4;

/// Takes the tool whose turn it is to a tooth that wants it.
class Dentist : public Player {
public:
    void act(Hands& hands) override {
        hands.wait(kLookingSeconds);
        for (DentistTool* tool : findAll<DentistTool>()) {
            if (!tool->isActive || !tool->canDrag) continue;
            hands.downWorld(tool->position());
            if (auto* tweezers = tool->get<DentistToolTweezers>()) {
                pullTwig(hands, *tweezers);
            } else {
                treatTooth(hands, *tool);
            }
            hands.up();
            return;
        }
    }

private:
    static void bringTip(Hands& hands, const DentistTool& tool, Vec2 to) {
        // Aims the finger so that the tip lands on `to`: for a target at x 5, a tip 1 to the right
        // and a drag offset of 0.5, the finger goes to 3.5.
        hands.slideWorld(to - (tool.tip->position() - tool.position()) - tool.dragOffset);
        hands.wait(0.1f);
    }

    static void pullTwig(Hands& hands, const DentistToolTweezers& tweezers) {
        hands.waitUntil([&] { return tweezers.canPickUp; }, kPatienceSeconds);
        if (!tweezers.hasTwig) bringTip(hands, tweezers, findTagged(kTwigTag)->position());
        hands.wait(kLookingSeconds);
        // Checked again, since the twig may not have been caught.
        if (tweezers.hasTwig) bringTip(hands, tweezers, findObject(kDropZoneName)->position());
    }

    static void treatTooth(Hands& hands, const DentistTool& tool) {
        for (Object* object : findAllTagged(tool.targetTag)) {
            const auto& target = *object->get<ToothTarget>();
            if (!target.Outline->active()) continue;
            if (tool.get<DentistCariesSpoon>() && !object->get<DentistCaries>()->canFill()) continue;
            bringTip(hands, tool, target.position());
            // Holds still until the outline goes out, the tool leaves the hand or patience ends.
            hands.waitUntil([&] { return !target.Outline->active() || !tool.dragging; }, kPatienceSeconds);
            return;
        }
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Dentist", .make = players::make<Dentist>});
}

}  // namespace playnest::dentist
