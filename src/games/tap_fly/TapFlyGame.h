#pragma once

#include "games/tap_fly/TapFlyCreatures.h"
#include "games/tap_fly/TapFlyPlayer.h"
#include "shell/frame/GameFrame.h"

namespace playnest::tap_fly {

/// Pests gather round a dinosaur's picnic, and the child taps them away. The thirtieth wins; nothing loses.
class TapFlyGame : public GameFrame {
public:
    static constexpr int TargetKilled = 30;

    Ref<Object> Stage;
    Template FlyPrefab, BatPrefab, SpiderPrefab;
    Ref<Object> Hand;
    Ref<TapFlyPlayer> Player;

    int TotalKilled = 0;
    int fliesOnStage = 0;
    /// There is at most one of these two at a time.
    Ref<TapFlyBat> Bat;
    Ref<TapFlySpider> Spider;

    void created() override { setUp(); }
    void start() override;
    void update() override;

private:
    Sequence generateFly();
    Sequence generateBat();
    Sequence generateSpider();
    bool hasRoomForVisitor() const { return !Bat && !Spider; }
    void spawnFly();
    void spawnBat();
    void spawnSpider();
    void onBatLeft() { Bat->destroy(); }
    void onSpiderLeft() { Spider->destroy(); }
    Sequence showHand(Ref<Object> Fly);

    void tapAt(Vec2 screenPoint);
    /// Returns false if the collider is no creature's.
    bool swat(Collider& target);
    void onProgress();
    Sequence ShowEndPanel();

    bool hasShownHand = false;
};

}  // namespace playnest::tap_fly
