#include "drive/Player.h"
#include "games/jump_up/JumpUpGame.h"

namespace playnest::jump_up {
namespace {

constexpr float kReactionSeconds = 0.15f;
/// How far beyond the middle of the shaft a bat is out of the way.
constexpr float kBatClearance = 0.9f;
/// A bat is fastest as it sets off.
constexpr float kReturningBatClearance = 1.6f;

template <class Creature>
Creature* creatureAt(const JumpUpPllatform& ledge) {
    for (Creature* creature : findAll<Creature>()) {
        const float above = creature->y() - ledge.y();
        if (above > 0 && above < JumpUpGame::stepSize()) return creature;
    }
    return nullptr;
}

/// How far a creature is beyond the middle, seen from a ledge.
float beyondMiddle(const Node& creature, const JumpUpPllatform& ledge) {
    return creature.x() * inward(sideOf(ledge.x()));
}

bool isRestingPlace(const JumpUpPllatform& ledge) {
    return ledge.name() == kStatic && !ledge.hasGhost;
}

/// Jumps towards the next ledge. Before a run of ledges with no rest, it waits for their bats and ghosts to leave.
class Climber : public Player {
public:
    void act(Hands& hands) override {
        const JumpUpGame& game = *findFirst<JumpUpGame>();
        watchGhosts();
        if (!game.player->canJump) return;
        const int index = game.player->currentPlatform;
        const JumpUpPllatform& here = game.stage->GetPlatformOnPos(index);
        if (batBlocks(here) || (isRestingPlace(here) && !runIsClear(*game.stage, index + 1))) return;
        hands.tap(game.stage->GetNextPosition(index + 1) == Side::Left ? "LeftButton" : "RightButton");
        hands.wait(kReactionSeconds);
    }

private:
    void watchGhosts() {
        for (const JumpUpGhost* ghost : findAll<JumpUpGhost>()) {
            if (ghost->get<Collider>()->enabled()) lastSeen_[ghost] = unscaledClock();
        }
    }

    bool hasJustLeft(const JumpUpGhost& ghost) const {
        const auto seen = lastSeen_.find(&ghost);
        return !ghost.get<Collider>()->enabled() && seen != lastSeen_.end() && unscaledClock() - seen->second < 1;
    }

    static bool batBlocks(const JumpUpPllatform& ledge) {
        const auto* bat = creatureAt<JumpUpBat>(ledge);
        if (!bat || !bat->get<Collider>()->enabled()) return false;
        const bool comesBack = bat->currentSide != sideOf(ledge.x());
        return beyondMiddle(*bat, ledge) < (comesBack ? kReturningBatClearance : kBatClearance);
    }

    bool runIsClear(const JumpUpStage& stage, int index) const {
        for (; !isRestingPlace(stage.GetPlatformOnPos(index)); ++index) {
            const JumpUpPllatform& ledge = stage.GetPlatformOnPos(index);
            const auto* ghost = creatureAt<JumpUpGhost>(ledge);
            if (ghost && !hasJustLeft(*ghost)) return false;
            const auto* bat = creatureAt<JumpUpBat>(ledge);
            if (bat && (bat->currentSide != sideOf(ledge.x()) || std::abs(bat->x()) > kBatClearance)) return false;
        }
        return true;
    }

    std::map<const JumpUpGhost*, double> lastSeen_;
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "JumpUp", .make = players::make<Climber>});
}

}  // namespace playnest::jump_up
