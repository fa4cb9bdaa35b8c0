/*
 * Turns a drawn layout into ledges, decoys, bats and ghosts, from the bottom up. The layout must
 * have been drawn by start() before GenerateStage walks it by index. In each round addPlatform
 * comes first, since the other helpers place their pieces by the ledge it returns. Ledges are
 * stored in climbing order, which is what the lookups by index rely on.
 */
#include "games/jump_up/JumpUpStage.h"

#include "kit/Shuffle.h"

namespace playnest::jump_up {
namespace {

constexpr float kLeftWallChance = 4.0f / 9;
/// In half widths of a ledge.
constexpr float kDecoyFromWall = 1.25f;
/// In steps.
constexpr float kBatHeight = 0.7f;
constexpr Vec2 kGhostOffset{0.5f, 0.5f};

float fromWall(Side side, float distance) {
    // Gives mirrored places: with a view that reaches 3 to each side, a distance of 0.8 is x =
    // -2.2 on the left wall and 2.2 on the right.
    return inward(side) * (distance - mainCamera().halfExtent().x);
}

}  // namespace

void JumpUpStage::GenerateStage() {
    for (int index = 0; index < maxNumPlatforms; ++index) {
        const Side side = rng::chance(kLeftWallChance) ? Side::Left : Side::Right;
        JumpUpPllatform& platform = addPlatform(index, side);
        if (generateStage.stageExtras[index] == kFake) AddFakePlatform(platform, opposite(side));
        if (ShuffleHelper::IntInArray(index, generateStage.bats)) addBat(platform);
        if (ShuffleHelper::IntInArray(index, generateStage.ghosts)) addGhost(platform, side);
        if (platform.isLast) platform.ActivateEndDino(side);
    }
    // Taken from the first ledge, so these match the ledges of that width.
    stageLeftPosition = fromWall(Side::Left, GetPlatformOnPos(0).GetWidth());
    stageRightPosition = -stageLeftPosition;
}

JumpUpPllatform& JumpUpStage::addPlatform(int index, Side side) {
    const std::string_view kind = generateStage.stage[index];
    auto& platform = instantiate<JumpUpPllatform>(PlatformTypeHash.at(kind), this);
    platform.setName(std::string(kind)).setScale({inward(side), 1});
    // GetWidth serves as half a width here, so the ledge's outer edge touches the wall.
    platform.setPosition({fromWall(side, platform.GetWidth()), stepSize * index});
    platform.isLast = index == maxNumPlatforms - 1;
    allPlatforms.emplace_back(platform);
    return platform;
}

void JumpUpStage::AddFakePlatform(const JumpUpPllatform& platform, Side side) {
    instantiate(fakePrefab, this, {fromWall(side, kDecoyFromWall * platform.GetWidth()), platform.y()})
        .setName(std::string(kFake))
        .setScale({inward(side), 1});
}

void JumpUpStage::addBat(const JumpUpPllatform& platform) {
    auto& bat = instantiate<JumpUpBat>(batPrefab, this, platform.position() + Vec2(0, kBatHeight * stepSize));
    bat.setName(std::string(kBat));
    bat.after(rng::real(1, 4), [&bat] { bat.StartMoving(); });
}

void JumpUpStage::addGhost(JumpUpPllatform& platform, Side side) {
    platform.hasGhost = true;
    instantiate(burrowPrefab, platform);
    // The ledge is already mirrored by its scale, so the offset points away from the wall on
    // either side. The ghost belongs to the stage, not to the ledge, and is told its side
    // separately.
    auto& ghost = instantiate<JumpUpGhost>(ghostPrefab, this, platform.toWorld(kGhostOffset));
    ghost.SetSide(side);
    ghost.setName(std::string(kGhost));
}

Vec2 JumpUpStage::GetInitPosition() {
    GetPlatformOnPos(0).get<Collider>()->setEnabled(false);
    return GetPlatformOnPos(0).position();
}

}  // namespace playnest::jump_up
