#pragma once

#include "games/washing/WashingTools.h"
#include "shell/frame/GameFrame.h"

namespace playnest::washing {

/// Glides towards `targetSize`. The sizes depend on the screen's shape, and on tall and square ones `minSize` is the
/// larger.
class WashingCamera : public Component {
public:
    float targetSize = 5.5f;
    /// For the shower.
    float minSize = 5;
    /// For the sponges and the towel.
    float maxSize = 5.5f;

    /// Chooses the sizes, and takes the first.
    void fitScreen();
    void update() override;
};

/// The toy in the tub.
class WashingDuck : public Component {
public:
    std::vector<std::string> duckSnds;

    void released() override;

private:
    bool canAnimate = true;
};

/// Bath time: fan, sponge, shower and towel, one after another, and then a sticker. Nothing loses.
class WashingGame : public GameFrame {
public:
    std::vector<Ref<WashingDino>> AllDinos;
    Ref<WashingFan> Fan;
    Ref<WashingSponge> Sponge;
    Ref<WashingShower> Shower;
    Ref<WashingTowel> Towel;
    Ref<WashingStickerSponge> StickerSponge;
    Ref<WashingStickerWrap> StickerWrap;
    Ref<WashingCamera> camera;

    Ref<WashingDino> Dino;
    /// The tool whose turn it is, from its rise until it has sunk.
    Ref<WashingTool> tool;
    /// That tool has nothing left to do.
    bool hasToolFinished = false;

    void created() override;
    void start() override;

private:
    void onProgress(float share);
    /// Goes on with `next` when the tool comes home with its work done.
    void whenFinished(WashingTool& finished, Sequence (WashingGame::*next)());
    void beginPhase(float cameraSize);
    void rise(WashingTool& next);
    Sequence sink(std::string sound = "sfx/whoosh-out");

    void ShowFan() { rise(*Fan); }
    Sequence ShowSponge();
    Sequence ShowShower();
    Sequence ShowTowel();
    Sequence StartStickerActivity();
    void ShowStickerSponge();
    Sequence EndWashingActivity();
    Sequence ShowEndPanel();
};

}  // namespace playnest::washing
