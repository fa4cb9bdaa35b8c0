/*
 * Plays the washing game as a small state machine that makes one move of the finger per call. An
 * open sticker panel comes first; otherwise the current tool is pressed, held over the next live
 * piece of dirt, or let go. Which kind of dirt counts follows from the tool that is active.
 */
#include "drive/Player.h"
#include "games/washing/WashingGame.h"

namespace playnest::washing {
namespace {

/// The first piece that is still on the dinosaur.
template <class Dirt>
Node* firstLeft() {
    for (Dirt* piece : findAll<Dirt>()) {
        if (piece->template get<Collider>()->live()) return piece;
    }
    return nullptr;
}

/// Holds each tool on one piece of dirt after another, and takes the first sticker that is offered.
class Bather : public Player {
public:
    void act(Hands& hands) override {
        const WashingGame& game = *findFirst<WashingGame>();
        if (game.StickerWrap->active()) {
            Node* card = firstLeft<WashingSticler>();
            // With no live sticker to pick, the tap goes to the panel itself.
            hands.tapWorld((card ? card : game.StickerWrap.get())->position());
            hands.wait(1.5f);
        } else if (game.tool) {
            work(hands, game, *game.tool);
        }
    }

private:
    static void work(Hands& hands, const WashingGame& game, const WashingTool& tool) {
        // A finished tool gets no dirt, which leads to the release below even if pieces are left.
        const Node* dirt = game.hasToolFinished ? nullptr : nextDirt(game);
        if (tool.dragging && dirt) {
            // Solves for the finger that puts the tool's work area, not its middle, on the dirt.
            // With dirt at x = 5, a work area at 1 and a drag offset of 0.5, the finger goes to
            // 3.5.
            hands.moveWorld(dirt->position() - tool.WorkArea->localPosition() - tool.dragOffset);
        } else if (hands.isDown()) {
            // Also lets go when a press did not start a drag, so that a later call can press
            // again.
            hands.up();
        } else if (tool.canDrag) {
            hands.downWorld(tool.position());
        }
    }

    static Node* nextDirt(const WashingGame& game) {
        if (game.Fan->active()) return firstLeft<WashingLeaf>();
        if (game.Sponge->active()) return firstLeft<WashingStain>();
        if (game.Shower->active()) return firstLeft<WashingFoam>();
        if (game.Towel->active()) return firstLeft<WashingWater>();
        return firstLeft<WashingSticler>();
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Washing", .make = players::make<Bather>});
}

}  // namespace playnest::washing
