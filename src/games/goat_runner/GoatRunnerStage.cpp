/*
 * Turns a stage's text into a grid of cells and answers what lies in a cell or at a point. The
 * tiles of grass ask nothing themselves: start() looks up the cell under each one and decides
 * whether its shrub shows. After that, a tile reacts only to what enters or leaves its trigger.
 */
#include "games/goat_runner/GoatRunnerStage.h"

#include <sstream>

#include "games/goat_runner/GoatRunnerPlayer.h"
#include "kit/effects/Effects.h"

namespace playnest::goat_runner {
namespace {

/// Any faster, and a jump would have no time left to come down in.
constexpr int kTopLevelSpeed = 9;

}  // namespace

void GoatRunnerStage::read(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    if (!(words >> word >> levelSpeed) || word != "levelSpeed" || levelSpeed < 1 || levelSpeed > kTopLevelSpeed) {
        logging::error("{} must begin with a levelSpeed from 1 to {}", name(), kTopLevelSpeed);
    }
    std::vector<std::string> rows;
    while (words >> word) {
        if (word.size() == kLaneCount && word.find_first_not_of(".#OR<>^") == std::string::npos) {
            rows.push_back(word);
        } else {
            logging::error("{} has a bad row: {}", name(), word);
        }
    }
    grid_ = {std::move(rows), static_cast<char>(Cell::Water)};
}

Cell GoatRunnerStage::cell(int lane, int row) const {
    return static_cast<Cell>(grid_.at(lane, row));
}

Cell GoatRunnerStage::cellAt(Vec2 point) const {
    // Rounding picks the nearest centre. A point at x = 1 is 4.6 from lane 0, or 2.56 lanes, and
    // so belongs to lane 3.
    const glm::ivec2 place = glm::round((point - centreOf(0, 0)) / Vec2(xStepSize, nodeHeight));
    return cell(place.x, place.y);
}

void GoatRunnerStage::start() {
    for (GoatRunnerGrassNode* node : getAll<GoatRunnerGrassNode>()) {
        // The runner starts at the origin, which is the centre of lane 2, row 0. A shrub within
        // 0.63 of it stays hidden, whatever the text says.
        const bool underRunner = glm::length(node->position()) < nodeHeight / 2;
        node->Shrub->setActive(cellAt(node->position()) == Cell::Shrub && !underRunner);
    }
}

void GoatRunnerGrassNode::triggerBegan(Collider& other) {
    animator->frozen = false;
    // The order matters: a tile without a visible shrub returns before it is marked as eaten.
    if (!Shrub->active() || std::exchange(eaten_, true)) return;
    animator->setTrigger("ShrubEat");
    if (auto* runner = other.get<GoatRunnerPlayer>()) runner->figure->munch();
}

void GoatRunnerStone::playEffect() {
    replayEffect(effect);
    animator->setTrigger("Giggle");
}

void GoarRunnerShrubBase::created() {
    for (int k = 1; k <= rows; ++k) {
        // A tile is placed by its centre, hence the half: the first is 0.63 from the near end, the
        // second 1.89.
        instantiate(rng::pick(BasePrefabs), this, position() + Vec2(0, nodeHeight * (k - 0.5f)));
    }
}

}  // namespace playnest::goat_runner
