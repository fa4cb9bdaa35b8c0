#pragma once

#include "games/iso/IsoPlayer.h"
#include "kit/play/Patience.h"
#include "shell/frame/GameFrame.h"

namespace playnest::iso {

inline constexpr const char* kMenuScene = "IsoMenu";

/// A dinosaur hops down a zig-zag path in the sky, to the left or to the right. The trophy wins; two mishaps lose.
class IsoGame : public GameFrame {
public:
    static constexpr int kLevelCount = 19;

    Ref<IsoPlayer> Player;
    Ref<IsoStage> stage;

    void JumpLeft() { Player->JumpLeft(); }
    void JumpRight() { Player->JumpRight(); }

    void created() override { setUp(); }
    void start() override;
    void onBackKey() override;

private:
    void SetProgress(int currentBlock);
    Sequence GameCompleted();
    Sequence GameLost();
};

/// Shows a waiting child the way: the next block wears the arrow of the button that leads there, and that one beckons.
class IsoGuide : public Component {
public:
    struct Way {
        Ref<Object> arrow;
        Ref<Animator> button;
    };

    Ref<IsoPlayer> Player;
    Way left, right;

    void update() override;

private:
    void show(const Way& way, bool leadsOn);

    /// A child who hops on briskly needs no guide.
    Patience patience_{0.5f};
};

}  // namespace playnest::iso
