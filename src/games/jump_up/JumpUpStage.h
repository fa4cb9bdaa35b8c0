#pragma once

#include <map>

#include "games/jump_up/JumpUpPieces.h"
#include "games/jump_up/JumpUpStageGenerate.h"

namespace playnest::jump_up {

/// Builds a layout in the scene: one ledge a step, each on a random wall.
class JumpUpStage : public Component {
public:
    std::map<std::string_view, Template> PlatformTypeHash;
    Template fakePrefab, batPrefab, ghostPrefab, burrowPrefab;
    JumpUpStageGenerate generateStage;
    float stepSize = 2;
    /// The x of the ledges on each wall.
    float stageLeftPosition = 0;
    float stageRightPosition = 0;

    void start() override { generateStage.Generate(); }
    void GenerateStage();

    /// Where the climb begins. That ledge counts as touched from here on.
    Vec2 GetInitPosition();
    Side GetNextPosition(int index) const { return sideOf(GetPlatformOnPos(index).x()); }
    JumpUpPllatform& GetPlatformOnPos(int index) const { return *allPlatforms.at(index); }

private:
    JumpUpPllatform& addPlatform(int index, Side side);
    void AddFakePlatform(const JumpUpPllatform& platform, Side side);
    void addBat(const JumpUpPllatform& platform);
    void addGhost(JumpUpPllatform& platform, Side side);

    std::vector<Ref<JumpUpPllatform>> allPlatforms;
};

}  // namespace playnest::jump_up
