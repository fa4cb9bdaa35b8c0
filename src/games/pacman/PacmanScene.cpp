/*
 * Registers the level menu and the game scene, and puts the game scene together from code.
 * buildScene creates the game, a stage template for each level, the garden, the player and the
 * signposts round it. The functions that build things on tiles are handed to PacmanStage as
 * templates, which instantiates them where the maze marks them. Pictures hang below a child scaled
 * to one tile, while colliders sit on unscaled objects and use world units. Clips reach the parts
 * they move by name, so renaming a part means changing its clips too.
 */
#include "games/pacman/PacmanGame.h"
#include "games/pacman/PacmanGarden.h"
#include "kit/effects/Effects.h"
#include "kit/ui/HintHand.h"
#include "shell/levels/LevelSelect.h"

namespace playnest::pacman {
namespace {

constexpr const char* kMenuScene = "PacmanMenu";
constexpr const char* kGameScene = "Pacman";

/// Smaller than the pictures, so that only a true meeting counts.
constexpr float kPlayerReach = 0.3f * kBlockSize;
constexpr float kThingReach = 0.26f * kBlockSize;
// The area reaches 2.3 tiles from the dinosaur's middle, so along a row it covers the middles of
// the two nearest tiles on either side.
constexpr float kBlastReach = 2.3f * kBlockSize;
constexpr float kTileSide = 0.9f * kBlockSize;

/// These are in tiles.
constexpr Vec2 kFeet{0, -0.4f};
constexpr Vec2 kBubbleMiddle{0, 0.3f};
constexpr float kDinoScale = 0.44f;
constexpr float kArrowDistance = 1;

/// A child below which a unit is a tile.
Object& addInTiles(Object& parent, std::string name) {
    return parent.addChild(std::move(name)).setScale(kBlockSize);
}

// The burst starts inactive, so nothing shows until its owner switches it on.
Object& addBurst(Object& parent, std::initializer_list<Effect> effects, float scale) {
    Object& burst = addInTiles(parent, "Burst").setActive(false);
    for (const Effect effect : effects) addEffect(burst, effect, {.scale = scale});
    return burst;
}

Clip popIn(std::string name, const std::string& part) {
    // The part starts at scale 0 and overshoots a little before it settles at 1. A blend of 0 lets
    // the clip begin at nothing instead of easing in from the size before.
    return Clip(std::move(name), 0.4f).blendIn(0).scale(part, {{0, 0}, {0.4f, 1, Ease::OutBack}});
}

/// A picture, "Figure", that stands on its shadow.
Sprite& addFigure(Object& image, std::string_view sprite, int order) {
    // The shadow lies one order below kThingOrder and the halo of a treat two below, so the stack
    // is always halo, shadow, figure.
    image.addSprite("scenery/shadow", kFeet, kThingOrder - 1).setScale(0.8f);
    Sprite& figure = image.addSprite(sprite, {0, 0}, order);
    figure.setName("Figure");
    return figure;
}

/// What is good to take floats in a golden light.
void addTreat(Object& image, std::string_view sprite) {
    image.addSprite("pacman/halo", {0, 0}, kThingOrder - 2);
    addFigure(image, sprite, kThingOrder);
    // A sprite goes by the last part of its path, "halo" for "pacman/halo", unless it is renamed
    // as the figure is. That is how one clip here can serve different treats.
    const Clip hover = Clip("Hover", 2).loop().bob("Figure", {0, 0.05f}, 2).sway("Figure", 7).sway("halo", 20);
    image.add<Animator>().addClip(popIn("Pop", "").then("Hover")).addClip(hover);
}

// Gives a thing what its TimedContent base needs: a picture holder, a trigger and a voice. The
// holder is still empty on return, and the caller fills it.
template <std::derived_from<TimedContent> Thing>
Thing& addContent(Object& object) {
    auto& thing = object.add<Thing>();
    thing.image = addInTiles(object, "Image");
    thing.col = object.add<CircleCollider>(kThingReach).asTrigger();
    thing.audioSource = object.add<AudioSource>();
    return thing;
}

// Meat is no TimedContent, because it stays until it is eaten. It therefore gets its trigger and
// sound here and not from addContent.
void buildMeat(Object& meat) {
    meat.add<CircleCollider>(kThingReach).asTrigger();
    meat.add<AudioSource>("pacman/new-meat", false, kEffectVolume).autoPlay = true;
    addTreat(addInTiles(meat, "Image"), "pacman/meat");
}

void buildShield(Object& object) {
    addTreat(*addContent<PacmanShild>(object).image, "pacman/shield");
}

// The pickup and the obstacle are both a PacmanBomb. They differ in looks and in the name that
// PacmanStage gives them, by which the player decides between a blast and a hit.
void buildBombPickup(Object& object) {
    auto& bomb = addContent<PacmanBomb>(object);
    addTreat(*bomb.image, "pacman/cracker");
    bomb.poofEffect = addBurst(object, {Effect::Fireworks, Effect::Confetti}, 1.1f);
}

void buildBombObstacle(Object& object) {
    auto& bomb = addContent<PacmanBomb>(object);
    // The spark is added to the figure and not to the image, so it follows the bomb as that sways
    // and swells.
    addFigure(*bomb.image, "pacman/bomb", kThingOrder).addSprite("pacman/spark", px(52, -98), kThingOrder);
    bomb.image->add<Animator>().addClip(Clip("Fizz", 0.9f)
                                            .loop()
                                            .sway("spark", 40, 5)
                                            .sway("Figure", 4)
                                            .scale("Figure", {{0, 1}, {0.45f, 1.07f}, {0.9f, 1}}));
    bomb.poofEffect = addBurst(object, {Effect::Poof}, 1.3f);
}

void buildRock(Object& object) {
    auto& rock = addContent<PacmanRock>(object);
    rock.rockImg = addFigure(*rock.image, "pacman/rock", kThingOrder);
    rock.image->add<Animator>().addClip(
        Clip("Snore", 3).loop().squash("Figure", {{0, {1, 1}}, {1.5f, {1.03f, 0.96f}}, {3, {1, 1}}}));
}

/// Its picture and its call are both named after its kind.
Template wanderer(const std::string& kind) {
    // The lambda keeps its own copy of the path, as it runs long after `kind` is gone. "burr"
    // gives "pacman/burr" for the picture and the sound alike.
    return {"Enemy", [asset = "pacman/" + kind](Object& object) {
                auto& enemy = addContent<PacmanEnemy>(object);
                addFigure(*enemy.image, asset, kEnemyOrder);
                enemy.enemySound = asset;
                enemy.effect = addBurst(object, {Effect::Poof, Effect::StarBurst}, 0.8f);
                const Keys<Vec2> breath{{0, {1, 1}}, {0.5f, {1.05f, 0.94f}}, {1, {1, 1}}};
                enemy.animator =
                    object.add<Animator>()
                        .addClip(Clip("Idle", 1).loop().squash("Figure", breath))
                        .addClip(Clip("Walk", 0.5f).loop().sway("Figure", 9).bob("Figure", {0, 0.035f}, 2));
            }};
}

void addTile(Object& stage, Vec2 at, const TileMarks& marks) {
    Object& object = stage.addChild("Tile", at).setTag(PacmanTile::kTag);
    object.add<BoxCollider>(Vec2(kTileSide)).asTrigger();
    auto& tile = object.add<PacmanTile>();
    tile.marks = marks;
    // The plain slab must stay first: PacmanTile picks from nine entries, six of which point to it
    // and one to each of the others.
    tile.tileSprites = {"pacman/tile-1", "pacman/tile-2", "pacman/tile-3", "pacman/tile-4"};
    tile.tileSprite = addInTiles(object, "Slab").add<Sprite>(tile.tileSprites.front(), kTileOrder);
}

void buildStage(Object& object, const Maze& maze) {
    auto& stage = object.add<PacmanStage>();
    // The order is fixed by the maze marks, whose enemyType counts from 1: type 1 is the burr, 2
    // the crab and 3 the snail.
    stage.enemyPrefabs = {wanderer("burr"), wanderer("crab"), wanderer("snail")};
    stage.bombPlayerPrefab = {"Bomb", buildBombPickup};
    stage.bombObstaclePrefab = {"BombObstacle", buildBombObstacle};
    stage.shieldObstacle = {"Shild", buildShield};
    stage.rockObstacle = {"Rock", buildRock};
    stage.meatPrefab = {"Meat", buildMeat};
    for (int row = 0; row < maze.rows(); ++row) {
        for (int column = 0; column < maze.columns(); ++column) {
            // A cell without marks gets no tile, so its neighbours find no link on that side and
            // nobody can walk there.
            if (const auto& marks = maze.cells[row][column])
                addTile(object, maze.offsetOf(column, row) * kBlockSize, *marks);
        }
    }
}

/// The bubble flickers before it bursts.
Object& addShieldBubble(Object& player) {
    Object& shield = addInTiles(player, "Shield").setActive(false);
    shield.addSprite("pacman/bubble", kBubbleMiddle, kPlayerOrder + 1);
    addEffect(shield, Effect::Sparkle, {.at = kBubbleMiddle, .loop = true});
    // Pop (0.4 s) and Hold (7.6 s) fill the first 8 s. With kShieldSeconds at 10, Flicker then
    // warns for the last 2 s, so a change to one of these times calls for a change to the others.
    shield.add<Animator>()
        .addClip(popIn("Pop", "bubble").then("Hold"))
        .addClip(Clip("Hold", 7.6f).sway("bubble", 12, 4).then("Flicker"))
        .addClip(Clip("Flicker", 0.4f).loop().opacity("bubble", {{0, 1}, {0.2f, 0.25f}, {0.4f, 1}}));
    return shield;
}

Object& addBlastArea(Object& player) {
    // The area hangs straight on the player and not below a tile-sized child, because kBlastReach
    // is in world units already. PacmanPlayer::blast switches it on for half a second, which
    // leaves room for the 0.4 s of Spread.
    Object& area = player.addChild("BombCollider").setActive(false);
    area.add<CircleCollider>(kBlastReach).asTrigger();
    area.add<PacmanBombCollider>();
    // The ring is drawn one unit in radius.
    area.addSprite("pacman/blast", {0, 0}, kEnemyOrder + 1).setScale(kBlastReach);
    area.add<Animator>().addClip(popIn("Spread", "blast").opacity("blast", {{0, 1}, {0.25f, 1}, {0.4f, 0.3f}}));
    return area;
}

PacmanPlayer& addPlayer(Object& root) {
    Object& object = root.addChild("Player");
    auto& player = object.add<PacmanPlayer>();
    object.add<Body>(BodyType::Kinematic);
    player.col = object.add<CircleCollider>(kPlayerReach).asTrigger();
    // The collider and the picture both stay off until ActivatePlayer has put the dinosaur on its
    // tile.
    player.col->setEnabled(false);
    player.audioSource = object.add<AudioSource>();
    player.playerSprite = addInTiles(object, "PlayerSprite").setActive(false);
    player.dino =
        addDino(player.playerSprite, {.skin = palette::sky, .at = kFeet, .scale = kDinoScale, .order = kPlayerOrder});
    // onShow and onRestart are also the triggers that PacmanPlayer sets, so the names must agree.
    // The flicker of onRestart lasts 1 s, as long as the dinosaur is untouchable after its return.
    player.animator =
        object.add<Animator>()
            .addClip(Clip("Rest", 1))
            .addClip(popIn("onShow", "PlayerSprite"))
            .addClip(Clip("onRestart", 1)
                         .opacity("PlayerSprite", {{0, 0}, {0.2f, 1}, {0.4f, 0.3f}, {0.6f, 1}, {0.8f, 0.3f}, {1, 1}}));
    player.bombCollider = addBlastArea(object);
    player.shildEffect = addShieldBubble(object);
    player.enemyHitEffect = addBurst(object, {Effect::Poof}, 1);
    player.eatEffect = addBurst(object, {Effect::StarBurst}, 0.7f);
    return player;
}

/// Arrows show the ways that are open to a waiting dinosaur, and a hand swipes along one until it has first walked.
class Signposts : public Component {
public:
    Ref<PacmanPlayer> player;
    std::map<Direction, Ref<Object>> arrows;
    Ref<HintHand> hand;

    void lateUpdate() override {
        // While the dinosaur is hidden after a hit, no way is shown. The test of `waits` also
        // guards currentTile below, which is not set before ActivatePlayer.
        const bool waits = player->isActive && !player->isMoving && player->playerSprite->active();
        hasWalked_ |= player->isMoving;
        setPosition(player->position());
        for (const auto& [direction, arrow] : arrows) {
            const bool open = waits && player->currentTile->openLink(direction);
            arrow->setActive(open);
            // Only the first open way gets the hand: once it is active, the later arrows and
            // frames leave it alone.
            if (open && !hasWalked_ && !hand->active()) {
                hand->drag(vectorOf(direction) * 0.5f, vectorOf(direction) * 2.5f, 0.6f).setActive(true);
            }
        }
        if (hasWalked_) hand->setActive(false);
    }

private:
    bool hasWalked_ = false;
};

void addSignposts(Object& root, PacmanPlayer& player) {
    Object& object = addInTiles(root, "Signposts");
    auto& signposts = object.add<Signposts>();
    signposts.player = player;
    signposts.hand = addHintHand(object, {0, 0}, 0.75f);
    signposts.hand->setActive(false);
    for (const Direction direction : possibleDirections) {
        // The dinosaur's head reaches into the tile above.
        const float distance = direction == Direction::Up ? 1.4f * kArrowDistance : kArrowDistance;
        Object& arrow = object.addChild("Arrow", vectorOf(direction) * distance).setActive(false);
        // This order, -38, puts the arrows above the hedges at -40 but below everything that lies
        // on the path.
        arrow.setLocalAngle(angleOf(vectorOf(direction))).addSprite("pacman/way", {0, 0}, kHedgeOrder + 2);
        arrow.add<Animator>()
            .addClip(popIn("Pop", "way").then("Point"))
            .addClip(Clip("Point", 0.9f).loop().bob("way", {0.06f, 0}));
        signposts.arrows[direction] = arrow;
    }
}

void buildScene(Object& root) {
    auto& game = addGame<PacmanGame>(root, {.home = kMenuScene,
                                            .levelCount = kStageCount,
                                            .winPanel = WinPanel::Timed,
                                            .failPanel = true,
                                            .progressBar = true,
                                            .levelLabel = "Level ",
                                            .helpPanel = true,
                                            .lives = PacmanGame::kLives,
                                            .hidesBanner = hidesBanner});
    // Stages count from 1. Each template keeps its own number and loads its maze only when the
    // stage is created.
    for (int stage = 1; stage <= kStageCount; ++stage) {
        game.stages.push_back({"Stage", [stage](Object& object) { buildStage(object, loadMaze(stage)); }});
    }
    // The garden needs the chosen stage and the height of the top bar, so the game has to exist
    // first.
    addGarden(root, loadMaze(game.StageIndex), game.StageIndex, game.topBarReach());
    game.player = addPlayer(root);
    addSignposts(root, *game.player);

    game.ProgressBar->SetKnobSprite("pacman/meat");
    drawHelp(*game.Help->HelpPanelImage);
}

}  // namespace

void registerGame() {
    scenes::add(kGameScene, buildScene);
    addLevelSelect(
        {.scene = kMenuScene, .TargetScene = kGameScene, .LevelsCount = kStageCount, .card = "cards/card-packman"});
}

}  // namespace playnest::pacman
