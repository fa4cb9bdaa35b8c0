#pragma once

#include <map>

#include "engine/Engine.h"
#include "kit/play/Side.h"

namespace playnest::climb {

inline constexpr const char* kObstacleLeft = "obstacleLeft";
inline constexpr const char* kObstacleRight = "obstacleRight";
inline constexpr const char* kFinish = "finish";

inline bool isObstacle(const Node& node) {
    return node.name() == kObstacleLeft || node.name() == kObstacleRight;
}

/// A branch that blocks one side of the pole.
class ClimbObstacle : public Component {
public:
    Ref<Object> sign;
    /// It has been bumped off the pole.
    Event<> onRemoved;

    void start() override;
    Side side() const { return name() == kObstacleLeft ? Side::Left : Side::Right; }
    void RemoveObstacle();

private:
    void FallDown(float moveX);
};

/// Stacks the pole from segments, some of them drawn by chance.
class ClimbStage : public Component {
public:
    static constexpr float kFirstSegmentY = -5.1f;
    static constexpr float kSegmentHeight = 9.55f;
    static constexpr int numItems = 13;

    /// By name: "PoleE", "PoleL", "Pole2R" and so on.
    std::map<std::string, Template> templates;
    /// From the bottom up.
    std::vector<Ref<Object>> stagePoles;
    /// From the bottom up. Those that have fallen stay as empty entries.
    std::vector<Ref<ClimbObstacle>> obstacles;

    void start() override { GenerateStage(); }

private:
    using Pair = std::array<const char*, 2>;

    void GenerateStage();
    void stack(const char* segment);
    void stackSingle();
    void stackPair(Pair low, Pair high);
};

}  // namespace playnest::climb
