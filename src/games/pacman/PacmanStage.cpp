/*
 * Fills the maze when a stage begins. start links each tile and places what its marks ask for, and
 * the player's tile and the meat positions are only noted. Two meats are laid out at once, and
 * NewMeat brings the others one at a time.
 */
#include "games/pacman/PacmanStage.h"

namespace playnest::pacman {
namespace {

constexpr float kContentDepth = -0.3f;

}  // namespace

void PacmanStage::start() {
    for (Object* object : findAllTagged(PacmanTile::kTag)) {
        PacmanTile& tile = *object->get<PacmanTile>();
        tile.findLinks();
        createContent(tile);
    }
    // This must follow the loop above, which fills meatPositions. With the defaults it shows meats
    // 0 and 1, and NewMeat goes on from index 2 to 9.
    for (int order = 0; order < std::min(startMeats, maxMeat); ++order) showMeat(meatPositions[order]);
}

void PacmanStage::createContent(PacmanTile& tile) {
    const TileMarks& marks = tile.marks;
    switch (marks.content) {
        case Content::Enemy:
            place(enemyPrefabs.at(marks.enemyType - 1), "Enemy", tile).get<PacmanEnemy>()->currentTile = tile;
            break;
        case Content::Bomb: place(bombPlayerPrefab, "Bomb", tile); break;
        case Content::BombObstacle: place(bombObstaclePrefab, "BombObstacle", tile); break;
        case Content::Shild: place(shieldObstacle, "Shild", tile); break;
        case Content::Rock: run(block(tile, place(rockObstacle, "Rock", tile).get<PacmanRock>())); break;
        case Content::Meat: meatPositions.at(marks.meatOrder) = tile.position(); break;
        case Content::Player: playerTile = tile; break;
        case Content::None: break;
    }
}

TimedContent& PacmanStage::place(const Template& prefab, std::string name, const PacmanTile& tile) {
    auto& content = instantiate<TimedContent>(prefab, parent(), tile.position());
    content.setName(std::move(name)).setZ(kContentDepth);
    content.Activate(tile.marks.timeToShow, tile.marks.timeToHide);
    return content;
}

void PacmanStage::showMeat(Vec2 position) {
    instantiate(meatPrefab, parent(), position).setName("Meat").setZ(kContentDepth);
}

void PacmanStage::NewMeat() {
    if (startMeats < maxMeat) showMeat(meatPositions[startMeats++]);
}

Sequence PacmanStage::block(Ref<PacmanTile> tile, Ref<PacmanRock> rock) {
    co_await seconds(tile->marks.timeToShow);
    tile->get<Collider>()->setEnabled(false);
    // openLink now returns null for this tile, which stops the dinosaur. The links themselves
    // stay.
    tile->rockActive = true;
    // A timeToHide of 0 means that the rock stays for good.
    if (tile->marks.timeToHide == 0) co_return;
    co_await seconds(tile->marks.timeToHide);
    tile->rockActive = false;
    rock->crumble();
}

}  // namespace playnest::pacman
