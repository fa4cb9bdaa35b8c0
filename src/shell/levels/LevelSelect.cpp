/*
 * Builds a game's level-select scene from its LevelSelect description, in two stages. First come
 * the scenery, the top bar, the view with an empty grid, and a template for the level buttons.
 * UISubMenu makes the buttons when it starts, lays out the grid and raises onLaidOut; the ladder
 * waits for that, because it is hung from the positions of the rows. Whether the levels scroll
 * then decides what is added last: a fixed top for the ladder, or a family of dinosaurs below it.
 */
#include "shell/levels/LevelSelect.h"

#include <set>

#include "kit/cast/Dino.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/Widgets.h"
#include "shell/levels/SubMenu.h"

namespace playnest {
namespace {

constexpr Vec2 kCell{226, 250};
// Four cells and three gaps take 934 of the grid's 1000; five cells and four gaps take 1170,
// within the 1200 that UISubMenu widens it to.
constexpr Vec2 kSpacing{10, 14};
// Four columns, and five once it is widened for a tablet.
constexpr float kGridWidth = 1000;
constexpr float kLeastBarHeight = 380;
constexpr Color kDimNumber = Color::hex(0x8f7fa6);

struct ThemeLook {
    Place place;
    Species host;
};

ThemeLook lookOf(LevelTheme theme) {
    switch (theme) {
        case LevelTheme::Jungle: return {Place::Jungle, Species::Trike};
        case LevelTheme::Shore: return {Place::Shore, Species::Crested};
        case LevelTheme::Cave: return {Place::Cave, Species::Stego};
        case LevelTheme::Meadow: break;
    }
    return {Place::Meadow, Species::Rex};
}

void buildLevelButton(Object& object, bool hasStars) {
    Object& face = faceOf(makeButton(object, kCell));
    auto& node = object.add<LevelNodeWithStars>();
    // LevelNodeWithStars reaches through the parents: showAsNext rocks the parent of image, and
    // showBest switches on the parent of StageStats. So the picture must be a direct child of the
    // nest, and the label a direct child of its tag.
    Object& nest = face.addChild("Nest");
    node.image = nest.addSprite("levels/waiting");
    node.StageNumber = addLabel(nest, "StageNumber", "", {0, 2}, 104, palette::ink);
    node.StageNumber->color = kDimNumber;

    Object& stats = nest.addChild("StageStats", {0, -100}).setActive(false);
    stats.add<Sprite>("levels/tag");
    node.StageStats = addLabel(stats, "Best", "", {0, 0}, 40, palette::ink);
    if (!hasStars) return;
    for (const Vec2 at : {Vec2{-64, -92}, Vec2{0, -102}, Vec2{64, -92}}) {
        Sprite& star = nest.addSprite("ui/star-empty", at);
        star.setScale(0.38f);
        node.Stars.emplace_back(star);
    }
}

/// The game's picture in a white frame, which rocks a little.
void addCard(Object& bar, const std::string& card, float barHeight) {
    constexpr float kRim = 22;
    const std::string picture = assets::hasSprite(card) ? card : "egg/whole";
    const Rect bounds = assets::spriteBounds(picture);
    const Vec2 room{480, barHeight - 110};
    // Shrinks but never enlarges. In a bar 380 high the room is 480 by 270, so a picture of 600 by
    // 450 gets the least of 0.8, 0.6 and 1, and shows at 360 by 270.
    const float fit = std::min({room.x / bounds.size().x, room.y / bounds.size().y, 1.0f});
    Object& frame = bar.addChild("Card", {0, -barHeight / 2 + 4});
    frame.addSprite("ui/card", {0, -2}).setSize(bounds.size() * fit + Vec2{2 * kRim, 2 * kRim + 16});
    frame.addSprite(picture, Vec2{0, 4} - bounds.centre() * fit).setScale(fit);
    sway(frame, 2);
}

Box& addTopBar(Object& canvas, UISubMenu& menu, const std::string& card) {
    // A tall screen gives half of what it has over 16:9 to the picture.
    const float height = kLeastBarHeight + std::max(0.0f, screen::height() - 1920) / 2;
    Object& bar = anchor(canvas.addChild("TopBar"), anchors::Top);
    auto& box = bar.add<Box>(Vec2{screen::kWidth, height}, anchors::Top);
    addCard(bar, card, height);
    addDino(bar, {.species = Species::Flier,
                  .at = {400, -height / 2 - 90},
                  .scale = 0.42f,
                  .shadow = false,
                  .facingLeft = true,
                  .rest = DinoClip::Fly});
    Button& back = addIconButton(bar, "Back", Icon::Back, {.at = {124, -116}, .anchor = anchors::TopLeft, .size = 176});
    back.onClick.subscribe(&menu, &UISubMenu::onBack);
    return box;
}

constexpr float kVineWidth = 104;
constexpr float kRungHeight = 80;
constexpr float kVineInset = 34;

/// Hangs a rung under each row of nests, on two vines that reach up beyond the screen. Returns the height on the
/// screen of the lowest rung, and half the ladder's width in its own units.
std::pair<float, float> hangLadder(Object& ladder, const Grid& grid) {
    constexpr float kRungBelowCell = 128;
    constexpr float kRungOverhang = 176;
    // With the grid's own position and scale, the buttons' local positions serve here unchanged.
    // The grid must be scaled and laid out by now.
    ladder.setPosition(grid.position()).setScale(grid.scale());
    // Buttons of one row share a height, so the set keeps one entry for each row, lowest first.
    std::set<float> rows;
    float halfWidth = 0;
    for (const Object* button : grid.children()) {
        rows.insert(button->localPosition().y - kRungBelowCell);
        halfWidth = std::max(halfWidth, button->localPosition().x + kRungOverhang);
    }
    // Needs at least one button, as an empty set has no first entry.
    const float lowest = *rows.begin();
    const float vineLength = ladder.toLocal(screen::size()).y - lowest;
    for (const float side : {-1.0f, 1.0f}) {
        ladder.addSprite("levels/vine", {side * (halfWidth - kVineInset), lowest}).setTiled({kVineWidth, vineLength});
    }
    for (const float y : rows) ladder.addSprite("levels/rung", {0, y}).setSize({2 * halfWidth, kRungHeight});
    return {ladder.toWorld({0, lowest}).y, halfWidth};
}

/// Where the levels scroll, the ladder passes behind a rung that stays under the top bar, and its vines go on up.
void hangLadderTop(Object& top, const ScrollView& view, const Grid& grid, float halfWidth) {
    // UISubMenu sets the view's top edge to the bottom of the bar, so the rung at y 0 covers the
    // line at which the levels slip out of sight.
    top.setPosition(view.position()).setScale(grid.scale());
    const float vineLength = top.toLocal(screen::size()).y;
    for (const float side : {-1.0f, 1.0f}) {
        top.addSprite("levels/vine", {side * (halfWidth - kVineInset), 0}).setTiled({kVineWidth, vineLength});
    }
    top.addSprite("levels/rung").setSize({2 * halfWidth, kRungHeight});
}

/// A parent and its young watch from the ground, if the ladder leaves room for them.
void addFamily(Object& root, Species host, float room) {
    constexpr float kLeastRoom = 240;
    constexpr float kRoomAtFullSize = 820;
    if (room < kLeastRoom) return;
    // A lowest rung 410 pixels up gives a share of 0.5; from 738 up the share stays at 0.9.
    const float share = std::min(room / kRoomAtFullSize, 0.9f);
    // Turns the share into a scale in the world: one pixel of the sprite covers that share of a
    // screen pixel, whatever the camera's size.
    const float scale = share * 2 * mainCamera().size * kPixelsPerUnit / screen::height();
    const auto onGround = [&](float x) {
        return mainCamera().screenToWorld({screen::kWidth / 2 + x * share, room * 0.13f});
    };
    addDino(root, {.species = host, .at = onGround(-150), .scale = scale, .name = "Host"});
    addDino(root, {.species = Species::Hatchling,
                   .skin = usualSkin(host),
                   .at = onGround(320),
                   .scale = scale * 0.7f,
                   .facingLeft = true,
                   .rest = DinoClip::Dance,
                   .name = "Young"});
}

void buildLevelSelect(Object& root, const LevelSelect& screen) {
    const ThemeLook look = lookOf(screen.theme);
    addPlace(root, look.place, {.frontOrder = -1});

    Object& canvas = addCanvas(root);
    auto& menu = canvas.add<UISubMenu>(screen);
    // The template is used when UISubMenu starts, after this function has returned, so it copies
    // the flag instead of holding on to the description.
    menu.ButtonPrefab = {"Level", [stars = screen.HasStars](Object& button) { buildLevelButton(button, stars); }};
    // The view's place and height, and whether it scrolls, are settled once the grid is laid out.
    Object& view = canvas.addChild("LevelsView");
    view.add<Box>(Vec2{screen::kWidth, screen::height()}, anchors::Top);
    view.add<Mask>();
    menu.LevelsView = view.add<ScrollView>();
    menu.LevelsView->content = view.addChild("Levels");
    Object& ladder = menu.LevelsView->content->addChild("Ladder");
    // Beside the ladder and not around it: fitView and hangLadder take each child of the grid for
    // a level button.
    Object& grid = menu.LevelsView->content->addChild("TargetPanel");
    grid.add<Box>(Vec2{kGridWidth, screen::height()}, anchors::Top);
    menu.TargetPanel = grid.add<Grid>(kCell, kSpacing);
    menu.TargetPanel->alignment = anchors::Top;

    Object& ladderTop = canvas.addChild("LadderTop");
    menu.TopBar = addTopBar(canvas, menu, screen.card);
    menu.movable = {menu.TopBar->object()};
    // The look is a local and is copied; the other captures refer to objects in the scene. fitView
    // has run before this is called, so scrolls() is settled.
    menu.onLaidOut.subscribe(&ladder, [&root, &ladder, &ladderTop, &menu, look] {
        const auto [lowest, halfWidth] = hangLadder(ladder, *menu.TargetPanel);
        if (menu.scrolls()) {
            hangLadderTop(ladderTop, *menu.LevelsView, *menu.TargetPanel, halfWidth);
        } else {
            addFamily(root, look.host, lowest);
        }
    });
}

}  // namespace

// The builder runs when the scene is loaded, so it keeps its own copy of the description.
void addLevelSelect(LevelSelect screen) {
    scenes::add(screen.scene, [screen](Object& root) { buildLevelSelect(root, screen); });
}

}  // namespace playnest
