#include "games/pacman/PacmanTile.h"

namespace playnest::pacman {
namespace {

/// Long enough to reach into the next tile, and no further.
constexpr float kLinkRayLength = 0.25f;
constexpr std::array spriteIndex{0, 1, 2, 0, 0, 3, 0, 0, 0};

}  // namespace

PacmanTile* PacmanTile::openLink(Direction direction) const {
    PacmanTile* tile = link(direction);
    return tile && !tile->rockActive ? tile : nullptr;
}

void PacmanTile::findLinks() {
    for (const Direction direction : possibleDirections) {
        // The first hit is the tile's own collider.
        const std::vector<RayHit> hits = physics::raycast(position(), vectorOf(direction), kLinkRayLength);
        if (hits.size() != 2) continue;
        links_[static_cast<int>(direction)] = hits[1].collider->get<PacmanTile>();
        ++numOptions;
    }
}

void PacmanTile::start() {
    tileSprite->setSprite(tileSprites[rng::pick(spriteIndex)]);
}

}  // namespace playnest::pacman
