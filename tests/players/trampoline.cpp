#include "drive/Player.h"
#include "games/trampoline/TrampolineGame.h"

namespace playnest::trampoline {
namespace {

class Bouncer : public Player {
public:
    void act(Hands& hands) override { hands.wait(0.5f); }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Trampoline", .make = players::make<Bouncer>});
}

}  // namespace playnest::trampoline
