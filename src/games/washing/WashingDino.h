#pragma once

#include "games/washing/WashingDirt.h"
#include "games/washing/WashingStickers.h"
#include "kit/cast/Dino.h"

namespace playnest::washing {

/// The dinosaur in the tub. It lays out its dirt and counts what comes off.
class WashingDino : public Component {
public:
    /// Of leaves, of stains and of drops.
    static constexpr int itemCount = 10;

    Ref<Dino> figure;
    std::vector<Ref<Object>> StainPositions;
    std::vector<std::string> StainSprites, LeavesSprites, DinoSounds;
    Template StainPrefab, LeafPrefab, WaterPrefab;
    Ref<Object> StickerPosition;
    Ref<AudioSource> audioSource;

    std::vector<Ref<WashingLeaf>> AllLeafs;
    std::vector<Ref<WashingStain>> AllStains;
    std::vector<Ref<WashingWater>> AllWater;
    /// In the order in which the stains vanished.
    FoamList AllFoam;

    /// Each carries the share that has come off, from 0 to 1.
    Event<float> onLeafProgress, onStainProgress, onFoamProgress, onWaterProgress;
    /// The sticker has landed.
    Event<> onStickerInit;

    void InitStains();
    void initFoam();
    void RemoveRandomLeaf();
    void ShakeHead();
    void GoHappy();
    void AddSticker(WashingSticler& sticker);
    void finishSticker() { Sticker->setParent(StickerPosition.get()); }

private:
    Object& place(const Template& prefab, std::string name, int anchor);
    void onLeafRemoved() { onLeafProgress(1.0f * ++RemovedLeafes / itemCount); }
    void onStainRemoved(const FoamList& foam);
    void onFoamRemoved() { onFoamProgress(1.0f * ++RemovedFoam / AllFoam.size()); }
    void onWaterRemoved() { onWaterProgress(1.0f * ++RemovedWater / itemCount); }

    int RemovedLeafes = 0, RemovedStains = 0, RemovedFoam = 0, RemovedWater = 0;
    Ref<WashingSticler> Sticker;
};

/// The first piece of a list that has power left, or null.
template <class Dirt>
Dirt* firstWithPower(const std::vector<Ref<Dirt>>& pieces) {
    const auto found = std::ranges::find_if(pieces, [](const auto& piece) { return piece->power > 0; });
    return found == pieces.end() ? nullptr : found->get();
}

}  // namespace playnest::washing
