/*
 * Shows the configured apps as cards in a pager, one card to a page. buildMoreApps() gives the
 * page component its pager and two templates; start() later uses them to make a page and a card
 * for each app, and then starts the slider. A card remembers where a press began and opens its
 * link if the finger lifts close enough to that point. The header button and the back key both
 * lead to the main menu.
 */
#include "shell/parents/MoreApps.h"

#include "kit/scenery/Scenery.h"
#include "kit/ui/Widgets.h"
#include "platform/Platform.h"
#include "shell/catalog/Catalog.h"
#include "shell/parents/ParentsPage.h"
#include "shell/services/GenericStats.h"

namespace playnest {
namespace {

/// A press that ends this many pixels to the side is a swipe.
constexpr float kSwipeDistance = 20;
constexpr float kTabletPageScale = 0.8f;
constexpr Vec2 kCardSize{880, 1120};
constexpr float kTitleWidth = 1000;

void buildCard(Object& object) {
    // The button comes first because MoreAppsBannerButton::created() uses the TouchArea of this
    // object without a check.
    Object& face = faceOf(makeButton(object, kCardSize));
    auto& card = object.add<MoreAppsBannerButton>();
    face.addSprite("menu/card-shadow").setScale(2);
    card.image = face.addChild("Picture").add<Sprite>();
    face.addSprite("apps/rim");
    card.title = addRibbon(face, "", {0, 40 - kCardSize.y / 2}, kTitleWidth);
}

}  // namespace

void MoreAppsBannerButton::created() {
    TouchArea& area = *get<TouchArea>();
    area.onDown.subscribe(this, [this](Vec2 position) { startClick = position; });
    area.onUp.subscribe(this, &MoreAppsBannerButton::pointerUp);
}

// Compares sideways movement alone. A press from x 300 to 315 moves 15 and opens the link; one
// that ends at 320 moves 20 and already counts as a swipe.
void MoreAppsBannerButton::pointerUp(Vec2 position) {
    const float distance = std::abs(position.x - startClick.x);
    logging::debug("{}", distance);
    // Losing the focus lets go of the card too, without any finger lifting.
    const bool lifted = std::ranges::any_of(input::touches(), &Touch::ended);
    if (!lifted || distance >= kSwipeDistance) return;
    platform::openUrl(Link);
    GenericStats::NoteMoreAppsEvent(Link);
}

void MoreAppsPageHandler::start() {
    // Set before the loop below, because GetSlide() reads it to scale each page.
    isSqare = screen::isSquarer();
    const platform::Config& config = platform::config();
    for (const platform::OtherApp& app : config.moreApps) {
        menuData.emplace_back(app.key, config.storeLink(app.package), app.title);
    }
    for (const MoreAppsItemData& app : menuData) {
        auto& card = instantiate<MoreAppsBannerButton>(CardPrefab, GetSlide());
        const std::string picture = "apps/" + app.getAppName();
        // An app without a bundled picture still gets its card, title and link.
        if (assets::hasSprite(picture)) card.image->setSprite(picture);
        card.title->text = app.title();
        card.Link = app.getAppURL();
    }
    // Handed over after the loop, when Panels holds all the pages in the order of the
    // configuration.
    SliderHolder->Panels = Panels;
    SliderHolder->InitialiseSlider(false);
}

Object& MoreAppsPageHandler::GetSlide() {
    Object& page = instantiate(PanelPrefab, SliderHolder);
    Panels.emplace_back(page);
    return page.setScale(isSqare ? kTabletPageScale : 1);
}

void MoreAppsPageHandler::update() {
    if (input::backPressed()) goBack();
}

void MoreAppsPageHandler::goBack() {
    scenes::load(kMainMenuScene);
}

void buildMoreApps(Object& root) {
    addPlace(root, Place::Shore, {.horizon = -2.2f});
    Object& canvas = addCanvas(root);
    auto& page = canvas.add<MoreAppsPageHandler>();
    page.SliderHolder = addPager(canvas);
    page.CardPrefab = {"AppCard", buildCard};
    page.PanelPrefab = {"Page", [](Object& panel) { panel.add<Box>(screen::size()); }};
    addPageHeader(canvas, "More apps").onClick.subscribe(&page, &MoreAppsPageHandler::goBack);
}

}  // namespace playnest
