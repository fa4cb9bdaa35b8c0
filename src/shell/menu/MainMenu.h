#pragma once

#include "shell/catalog/Catalog.h"
#include "shell/menu/Pager.h"
#include "shell/parents/Dialogs.h"

namespace playnest {

/// A game's card. It takes its picture only when it first comes into view, so a page that is never seen loads none.
class MenuCard : public Component {
public:
    std::string CardName;
    /// Shows an egg until then, and for good if the game has no picture.
    Ref<Sprite> image;

    void created() override;
};

/// The hub: pages of game cards, and three buttons for grown-ups.
class MainMenuPageHandler : public Component {
public:
    /// The first visit of a run opens on a random page.
    static inline bool hasRandomSlided = false;

    /// Makes a Button with a MenuCard.
    Template CardPrefab;
    /// Makes an inactive page with a Grid somewhere below it.
    Template PanelPrefab;
    Ref<UISliderComponent> SliderHolder;
    Ref<Object> ComingSoonCard;
    Ref<RateDialogs> rateDialog;
    Ref<ParentalGate> pGate;
    Ref<Object> MoreAppsButton, InfoButton, RateButton;
    /// Its parent marks the top of the screen.
    Ref<Object> TopUIPanel;
    Ref<Object> BannerProxy, InterstitialLoader;
    /// Raised with each page of games and its number, once its cards are in place.
    Event<Object&, int> onPageBuilt;

    void showInfo();
    void showMoreApps();
    void showRate();
    void OnRateClosed();

    void created() override;
    void update() override { trackPress(); }

private:
    void startAdvertising();
    void fitToScreen();
    void buildPages();
    Grid& addPage();
    void addCard(Grid& page, const MenuItemData& item, int position);
    void trackPress();
    void openGame(const std::string& sceneName);
    void openBehindGate(std::string buttonName, std::string sceneName);
    Sequence askForReview();

    std::vector<Ref<Object>> Panels;
    int GameRunCount = 0;
    bool isClickEnabled = true;
    bool isMouseDown = false;
    Vec2 MouseDownPosition{0};
    int finger_ = 0;
    Vec2 gridAlignment_ = anchors::Bottom;
};

void buildMainMenu(Object& root);

}  // namespace playnest
