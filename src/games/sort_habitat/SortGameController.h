#pragma once

#include "games/sort_habitat/SortDino.h"
#include "kit/play/Patience.h"
#include "kit/ui/HintHand.h"
#include "shell/frame/GameFrame.h"

namespace playnest::sort_habitat {

/// The three spots in the middle where the animals wait.
class SortHGameCenter : public Component {
public:
    std::vector<Ref<Object>> positions;
};

/// Two of the three habitats, one above the other, and three animals in between. The child drags each animal home;
/// sixteen right drops win, and wrong ones cost nothing.
class SortGameController : public GameFrame {
public:
    static constexpr int kRightDrops = 16;
    static constexpr int kCentre = 3;

    /// Named like their tags, so that a habitat made from one is "<tag>(Clone)".
    Template groundPrefab, waterPrefab, skyPrefab;
    std::vector<Template> groundDinos, waterDinos, skyDinos;
    Ref<Object> pos1, pos2;
    Ref<SortHGameCenter> gameCenter;
    Ref<HintHand> hand;

    Ref<Object> scene1, scene2;
    /// The animal lists of the two habitats shown, consumed as animals come.
    std::vector<Template>* scene1Dinos = nullptr;
    std::vector<Template>* scene2Dinos = nullptr;
    std::array<Ref<SortDino>, kCentre> gameCentralElements;
    int currentDinos = kRightDrops;

    std::vector<Template>& setStartDinos(const std::string& tag);

    void created() override;
    void start() override;
    void update() override;

private:
    Sequence StartGame();
    void GetDinos();
    void getNewCentralDino(int index);
    /// Empty when both lists are.
    std::optional<Template> GetDinoAtPosition(int dinoListIndex);
    void DinoInPlace(int dinoIndex);
    void sendAway(SortDino& animal);
    Sequence ShowEndPanel();
    void offerHint();

    Patience patience_{6};
};

}  // namespace playnest::sort_habitat
