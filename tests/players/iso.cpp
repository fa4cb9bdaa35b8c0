#include "drive/Player.h"
#include "games/iso/IsoGame.h"

namespace playnest::iso {
namespace {

constexpr float kLookingSeconds = 0.1f;

/// About how long it takes to get past each kind of block.
constexpr float kHopSeconds = 0.55f;
constexpr float kSlideSeconds = 0.4f;
constexpr float kBounceSeconds = 0.75f;
constexpr float kSpikeUpSeconds = IsoSpike::timeActive + IsoSpike::kMoveSeconds;
constexpr float kMargin = 0.5f;

/// Follows the path. Where spikes lie before the next grass, it sets off so as to reach them just after they sink.
class Hopper : public Player {
public:
    void act(Hands& hands) override {
        const Ref<IsoPlayer> dino = findFirst<IsoPlayer>();
        if (!dino->canJump) return;
        if (dino->collidedObject->name() == "green") waitForSpikes(hands, *dino->collidedObject);
        hands.wait(kLookingSeconds);
        if (!dino->canJump) return;
        hands.tap(dino->collidedObject->NextBlock->x() < dino->x() ? "JumpLeft" : "JumpRight");
    }

private:
    static void waitForSpikes(Hands& hands, const IsoBlock& grass) {
        float travel = kHopSeconds;
        for (Ref<IsoBlock> block = grass.NextBlock; block && block->name() != "green"; block = block->NextBlock) {
            if (const Ref<IsoSpike> spike = block->BlockGraphics->get<IsoSpike>()) {
                hands.waitUntil([&] { return !spike->spikeActive; }, 10);
                hands.waitUntil([&] { return spike->spikeActive; }, 10);
                hands.wait(std::max(kSpikeUpSeconds + kMargin - travel, 0.0f));
                return;
            }
            if (block->name() == "trampoline") {
                travel += kBounceSeconds;
                block = block->NextBlock;
            } else {
                travel += block->name() == "ice" ? kSlideSeconds : kHopSeconds;
            }
        }
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Iso", .card = kMenuScene, .levels = IsoGame::kLevelCount, .make = players::make<Hopper>});
}

}  // namespace playnest::iso
