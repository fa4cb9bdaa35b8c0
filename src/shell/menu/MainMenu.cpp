/*
 * Runs the main menu: a slider with pages of game cards, the advertising, and the buttons that
 * lead to the rating dialog and to the scenes behind the parents' gate. The order of the setup
 * matters, since the screen's shape decides how the grids are aligned before the pages are built,
 * and the slider needs the finished pages. The gate and the rating dialog stop the slider, and
 * handlers subscribed during the setup start it again. A game opens only if the press has not
 * turned into a swipe.
 */
#include "shell/menu/MainMenu.h"

#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/parents/MoreApps.h"
#include "shell/parents/ParentsPage.h"
#include "shell/services/Ads.h"
#include "shell/services/GenericStats.h"

namespace playnest {
namespace {

constexpr int kCardsPerPage = 4;
constexpr Vec2 kComingSoonCell{1000, 1000};
/// A press that travels farther than this, in pixels, opens no game.
constexpr float kClickSlack = 60;
constexpr float kBannerDelay = 0.25f;

constexpr float kTallShape = 1.7f;
constexpr float kTabletPagerScale = 0.7f;
constexpr float kTabletButtonScale = 0.9f;
constexpr float kShortPhonePagerScale = 0.8f;
constexpr float kAmazonPagerScale = 0.9f;

constexpr int kLaunchesWithoutRateButton = 4;
constexpr int kFirstReviewLaunch = 10;
constexpr int kSecondReviewLaunch = 20;
constexpr float kReviewDelay = 1;

}  // namespace

void MenuCard::created() {
    const std::string picture = "cards/" + CardName;
    if (assets::hasSprite(picture)) image->setSprite(picture);
}

void MainMenuPageHandler::created() {
    setTimeScale(1);
    startAdvertising();
    GameRunCount = platform::settings().getInt("GameRunCount");
    fitToScreen();
    buildPages();
    SliderHolder->Panels = Panels;
    SliderHolder->InitialiseSlider(true);
    // The exchange returns the old value and sets the flag in one step, so a menu that finds it
    // set does not jump to a random page.
    if (!std::exchange(hasRandomSlided, true)) SliderHolder->ShowRandom();

    // Launch 4 still hides the button; launch 5 is the first that can show it.
    if (GameRunCount <= kLaunchesWithoutRateButton || RateDialogs::isRetired()) RateButton->setActive(false);
    rateDialog->OnClosed.subscribe(this, &MainMenuPageHandler::OnRateClosed);
    // An open rating dialog holds the slider still on its own account, and OnRateClosed frees it.
    pGate->onHidden.subscribe(this, [this] {
        if (!rateDialog->activeSelf()) SliderHolder->EnableSlider();
    });
    if (GameRunCount == kFirstReviewLaunch || GameRunCount == kSecondReviewLaunch) run(askForReview());
}

void MainMenuPageHandler::startAdvertising() {
    // The flag outlives this menu. The first menu starts the ads and keeps their two objects
    // across scene loads; a later one switches its own pair off and just shows the banner again.
    if (GenericStats::hasStripe) {
        BannerProxy->setActive(false);
        InterstitialLoader->setActive(false);
        GenericStats::ShowBanner();
        return;
    }
    GenericStats::hasStripe = true;
    scenes::keep(InterstitialLoader);
    scenes::keep(BannerProxy);
    BannerProxy->get<Ads>()->InitAds();
    after(kBannerDelay, GenericStats::ShowBanner);
}

void MainMenuPageHandler::fitToScreen() {
    float pagerScale = 1;
    if (screen::shape() < kTallShape) {
        pagerScale = screen::isSquarer() ? kTabletPagerScale : kShortPhonePagerScale;
        gridAlignment_ = anchors::Top;
    }
    if (screen::isSquarer()) {
        for (Object* button : {MoreAppsButton, InfoButton, RateButton}) button->setScale(kTabletButtonScale);
    }
    // On the Amazon variant the two factors multiply: a tablet's pager ends at 0.7 * 0.9 = 0.63.
    SliderHolder->setScale(isAmazonVariant() ? pagerScale * kAmazonPagerScale : pagerScale);
    TopUIPanel->setLocalPosition({0, -GenericStats::bannerHeight()});
}

void MainMenuPageHandler::buildPages() {
    const std::vector<MenuItemData> menuData = GlobalMenuData().GetMenuItems();
    const int count = static_cast<int>(menuData.size());
    // Ten games make pages of 4, 4 and 2, for which onPageBuilt gets 0, 1 and 2. Card numbers run
    // on across the pages, so the third begins with GameButton-8. With no games, the coming-soon
    // page is still added.
    for (int first = 0; first < count; first += kCardsPerPage) {
        Grid& page = addPage();
        for (int p = first; p < std::min(first + kCardsPerPage, count); ++p) addCard(page, menuData[p], p);
        page.layOut();
        onPageBuilt(*Panels.back(), first / kCardsPerPage);
    }

    Grid& last = addPage();
    last.cell = kComingSoonCell;
    last.alignment = anchors::Bottom;
    ComingSoonCard->setParent(&last).setScale(1);
    last.layOut();
}

Grid& MainMenuPageHandler::addPage() {
    Panels.emplace_back(instantiate(PanelPrefab, SliderHolder));
    Grid& grid = *Panels.back()->getAll<Grid>().front();
    grid.alignment = gridAlignment_;
    return grid;
}

void MainMenuPageHandler::addCard(Grid& page, const MenuItemData& item, int position) {
    MenuCard& card = instantiate<MenuCard>(CardPrefab, page);
    card.setName(fmt::format("GameButton-{}", position));
    card.CardName = item.getCardName();
    // The scene's name is copied, because the item belongs to a list that ends with buildPages.
    card.get<Button>()->onClick.subscribe(this, [this, scene = item.getSceneName()] { openGame(scene); });
}

void MainMenuPageHandler::trackPress() {
    for (const Touch& touch : input::touches()) {
        if (touch.began()) {
            isClickEnabled = isMouseDown = true;
            MouseDownPosition = touch.position;
            finger_ = touch.finger;
        }
        // Being exactly 60 away, as from (100, 100) to (148, 136), still counts as a click. Past
        // that the click is lost until a new touch begins, even if the finger comes back.
        if (isMouseDown && touch.finger == finger_ && glm::distance(touch.position, MouseDownPosition) > kClickSlack) {
            isClickEnabled = isMouseDown = false;
        }
    }
}

void MainMenuPageHandler::openGame(const std::string& sceneName) {
    // A click comes before the frame's update, and a flick may travel all its way in that frame.
    trackPress();
    if (!isClickEnabled) return;
    GenericStats::NoteMainMenuEvent(sceneName);
    // A build may leave games out.
    scenes::load(scenes::exists(sceneName) ? sceneName : kMainMenuScene);
}

void MainMenuPageHandler::showInfo() {
    openBehindGate("Info Button", kParentsScene);
}

void MainMenuPageHandler::showMoreApps() {
    openBehindGate("More Apps Button", isAmazonVariant() ? kMoreAppsAmazonScene : kMoreAppsScene);
}

void MainMenuPageHandler::openBehindGate(std::string buttonName, std::string sceneName) {
    SliderHolder->DisableSlider();
    pGate->setActive(true);
    // Both names are copied into the handler, because it runs when the gate is passed, after this
    // call has returned.
    pGate->onComplete.subscribe(this, [this, buttonName, sceneName] {
        GenericStats::NoteButtonEvent(buttonName);
        GenericStats::HideBanner();
        pGate->setActive(false);
        scenes::load(sceneName);
    });
}

void MainMenuPageHandler::showRate() {
    SliderHolder->DisableSlider();
    rateDialog->ShowDialog();
}

void MainMenuPageHandler::OnRateClosed() {
    SliderHolder->EnableSlider();
}

Sequence MainMenuPageHandler::askForReview() {
    co_await seconds(kReviewDelay);
    // The answer may come after the menu has gone, so the callback holds a Ref, which can be
    // tested, instead of a plain pointer.
    platform::inAppReview().requestFlow([menu = Ref<Component>(this)](bool granted) {
        // The prompt must not open over a game that was started meanwhile.
        if (!granted || !menu) return;
        platform::inAppReview().launchFlow([](bool launched) {
            if (launched) GenericStats::NoteButtonEvent("Rate - InApp");
        });
    });
}

}  // namespace playnest
