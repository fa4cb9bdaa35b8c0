/*
 * Builds the menu's scene under a root object and hands its parts to the page handler. The pages
 * of games are not made here: the handler gets two templates to make pages and cards from. When a
 * page is announced through onPageBuilt, addHost puts a dinosaur head over its first card. Parts
 * join the canvas from back to front, because later ones are drawn over earlier ones.
 */
#include "kit/cast/Dino.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/Widgets.h"
#include "shell/menu/MainMenu.h"
#include "shell/services/Ads.h"

namespace playnest {
namespace {

constexpr Vec2 kPictureSize{440, 560};
constexpr float kCardScale = 1.06f;
constexpr Vec2 kCardSpacing{48, 52};
constexpr Vec2 kPageSize{1080, 1320};
constexpr float kTopButtonSize = 150;
constexpr float kTopButtonPitch = 168;

struct Host {
    Species species;
    Color skin;
};

/// Who looks over the cards of each page, so that a child who cannot count knows one page from another.
constexpr Host kHosts[] = {
    {Species::Rex, palette::mint},     {Species::Trike, palette::violet}, {Species::Crested, palette::sun},
    {Species::Stego, palette::blush},  {Species::Flier, palette::violet}, {Species::Rex, palette::orange},
    {Species::LongNeck, palette::sun}, {Species::Trike, palette::mint},   {Species::Hatchling, palette::berry},
    {Species::Stego, palette::leaf},
};

// Button and art grow by the same factor and so stay matched: 440 by 560 becomes 466.4 by 593.6.
// The rim comes last, so it also frames the picture that replaces the egg.
void buildCard(Object& object) {
    Object& face = faceOf(makeButton(object, kPictureSize * kCardScale));
    Object& art = face.addChild("Art").setScale(kCardScale);
    art.addSprite("menu/card-shadow");
    object.add<MenuCard>().image = art.addSprite("menu/card-egg");
    art.addSprite("menu/card-rim");
}

// The page stays inactive until the pager finds it in view, which keeps unseen cards from loading
// their pictures. Two cells and a gap take 980.8 of the 1080 across, and two rows 1239.2 of the
// 1320 down.
void buildPage(Object& page) {
    page.setActive(false);
    Object& cards = page.addChild("Cards");
    cards.add<Box>(kPageSize);
    cards.add<Grid>(kPictureSize * kCardScale, kCardSpacing, 2);
}

// Needs a page whose grid already holds at least one card in its final place. That card's centre
// plus 296.8, half its scaled height, gives the middle of its top edge.
void addHost(Object& page, int number) {
    // Hosts repeat after ten pages: number 12 gets entry 2.
    const Host& host = kHosts[number % std::size(kHosts)];
    const Vec2 firstCard = page.find("Cards")->children().front()->localPosition();
    const Vec2 edge = firstCard + Vec2(0, kPictureSize.y * kCardScale / 2);
    // As the first sibling the head is drawn behind the cards and peeks over the edge, while the
    // paws, added last, lie on top of it.
    addDinoHead(page, {.species = host.species,
                       .view = View::Front,
                       .skin = host.skin,
                       .at = edge + Vec2(0, 108),
                       .scale = 0.68f,
                       .name = "Host"})
        .setSiblingIndex(0);
    page.addSprite("menu/paws", edge).setSkin(host.skin);
}

Object& addComingSoonCard(Object& canvas) {
    Object& card = canvas.addChild("ComingSoonCard");
    Object& board = card.addChild("Board", {0, 130});
    board.addSprite("menu/coming-soon");
    Sprite& rays = board.addSprite("ui/rays", {0, 20});
    tween(rays.setScale(1.2f)).rotateBy(-360, 50).ease(Ease::Linear).loops(kForever);

    Object& nest = board.addChild("Nest", {0, -190}).setScale(1.7f);
    nest.addSprite("landing/nest-back");
    sway(nest.addSprite("egg/whole", {-78, -4}).setSkin(palette::sky).setScale(0.55f).setLocalAngle(16), 4, 2.3f);
    sway(nest.addSprite("egg/whole", {78, -4}).setSkin(palette::mint).setScale(0.55f).setLocalAngle(-16), 4, 1.9f);
    sway(nest.addSprite("egg/cracked", {0, -14}).setScale(0.8f), 6, 1.1f);
    nest.addSprite("landing/nest");
    addEffect(board, Effect::Sparkle, {.at = {0, 120}, .scale = 2.4f, .loop = true});
    addRibbon(board, "Coming soon!", {0, 490}, 1020);
    addLabel(board, "Promise", "New games are hatching", {0, -410}, 62);
    return card;
}

/// Two friends on the grass: beside the cards on a tablet, else in whatever room is left below them.
void addFriends(Object& canvas) {
    constexpr float kTrayTop = 140;
    constexpr float kRexHeight = 600;
    // The room lies between the page's bottom edge and the tray. A height of 2400 leaves 540 - 140
    // = 400, hence a scale of 0.57 and a y of 140 + 200 * 0.2 = 180. On a short screen it can be
    // negative, and the limits then hold the scale at 0.24 and the y at 140.
    const float room = (screen::height() - kPageSize.y) / 2 - kTrayTop;
    const float scale = screen::isSquarer() ? 0.32f : std::clamp(room / kRexHeight * 0.86f, 0.24f, 0.6f);
    const Vec2 at = screen::isSquarer() ? Vec2(425, 245) : Vec2(170, kTrayTop + std::max(0.0f, room - 200) * 0.2f);
    Object& grass = anchor(canvas.addChild("Friends"), anchors::Bottom);
    addDino(grass, {.species = Species::Stego, .at = {-at.x, at.y}, .scale = scale, .name = "Stego"});
    addDino(grass, {.species = Species::Hatchling, .at = at, .scale = scale, .facingLeft = true, .name = "Hatchling"});
}

void addTopBar(Object& canvas, MainMenuPageHandler& menu) {
    Object& bar = anchor(canvas.addChild("TopEdge"), anchors::Top).addChild("TopUIPanel");
    // Each call of `add` moves this 168 to the left, so the calls below go from right to left and
    // leave 18 between buttons.
    Vec2 at{screen::kWidth / 2 - 100, -100};
    const auto add = [&](std::string name, Icon icon, void (MainMenuPageHandler::*action)()) -> Object& {
        Button& button = addIconButton(bar, std::move(name), icon, {.at = at, .size = kTopButtonSize});
        button.onClick.subscribe(&menu, action);
        at.x -= kTopButtonPitch;
        return button.object();
    };
    menu.TopUIPanel = bar;
    menu.InfoButton = add("InfoButton", Icon::Parents, &MainMenuPageHandler::showInfo);
    menu.MoreAppsButton = add("MoreAppsButton", Icon::More, &MainMenuPageHandler::showMoreApps);
    menu.RateButton = add("RateButton", Icon::Rate, &MainMenuPageHandler::showRate);
}

}  // namespace

void buildMainMenu(Object& root) {
    auto& menu = root.addChild("MainMenuPageHandler").add<MainMenuPageHandler>();
    addPlace(root, Place::Meadow, {.horizon = -1.7f});

    Object& canvas = addCanvas(root);
    addFriends(canvas);
    menu.SliderHolder = addPager(canvas);
    menu.CardPrefab = {"Card", buildCard};
    menu.PanelPrefab = {"Page", buildPage};
    // Has to be subscribed before the handler builds its pages, or they get no host.
    menu.onPageBuilt.subscribe(&menu, addHost);
    menu.ComingSoonCard = addComingSoonCard(canvas);
    addTopBar(canvas, menu);
    // The gate opens over the dialog too.
    menu.rateDialog = addRateDialog(canvas);
    menu.pGate = addParentalGate(canvas);
    menu.rateDialog->gate = menu.pGate;
    menu.BannerProxy = addGlobalAd(root).object();
    menu.InterstitialLoader = addInterstitialLoader(root).object();
}

}  // namespace playnest
