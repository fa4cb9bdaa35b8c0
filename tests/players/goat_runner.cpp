/*
 * Plans the whole course once, then swipes by looking the plan up. The first turn on which the
 * runner takes swipes cuts the course into steps and works out, for each lane and step, the fewest
 * swipes still needed and the move to make. Every such turn then finds the runner's lane and step
 * and makes the move stored there. The plan assumes full speed, so a slower runner uses a short
 * look for stones instead of a planned run or jump.
 */
#include "drive/Player.h"
#include "games/goat_runner/GoatRunnerGame.h"

namespace playnest::goat_runner {
namespace {

/// The course is thought through in steps, so many to a row.
constexpr int kRowSteps = 10;
constexpr float kStep = nodeHeight / kRowSteps;
/// Below this share of the full speed, a jump falls short.
constexpr float kStrideShare = 0.93f;
constexpr int kHopeless = 1000;
constexpr float kSwipeLength = 200;
constexpr float kSwipeSeconds = 0.1f;
/// From a ramp's near edge to where it throws.
constexpr int kRampSteps = 7;

enum class Move { Run, Left, Right, Jump };

/// Looks ahead for the way that needs the fewest swipes, and makes each as early as is safe.
class Pathfinder : public Player {
public:
    void act(Hands& hands) override {
        const auto* game = findFirst<GoatRunnerGame>();
        const GoatRunnerPlayer& runner = game->runner();
        if (!runner.hasStarted || !runner.takesSwipes()) return;
        if (!stage_) plan(*game->Stage, runner);

        const float speed = runner.body->velocity.y;
        const int lane = static_cast<int>(std::lround((runner.x() + kOuterLaneX) / xStepSize));
        // Looks up the place reached after the time allowed for a swipe, not the present one.
        const float feet = runner.y() + GoatRunnerPlayer::shadowValue + speed * kSwipeSeconds;
        // Rows are centred on multiples of nodeHeight, hence the half: feet at 2.4 rows give step
        // 29, which is in row 2.
        const int step = static_cast<int>((feet + nodeHeight / 2) / kStep);
        Move move = best(lane, step).move;
        // Run is replaced too, since it may be leading up to a jump that the plan counts on.
        if (speed < kStrideShare * runner.maxSpeed && (move == Move::Run || move == Move::Jump)) {
            move = dodge(lane, step / kRowSteps);
        }

        const Vec2 from = screen::rect().at({0.5f, 0.3f});
        if (move == Move::Left) hands.swipe(from, from - Vec2(kSwipeLength, 0));
        if (move == Move::Right) hands.swipe(from, from + Vec2(kSwipeLength, 0));
        if (move == Move::Jump) hands.swipe(from, from + Vec2(0, kSwipeLength));
    }

private:
    struct Choice {
        int swipes = 0;
        Move move = Move::Run;
    };

    /// Too slow to jump, as after a bump: heads for the nearest way round a stone that is just ahead.
    Move dodge(int lane, int row) const {
        for (const int ahead : {row + 1, row + 2}) {
            if (stage_->cell(lane, ahead) != Cell::Stone) continue;
            for (const int side : {-1, 1, -2, 2}) {
                if (isClear(lane + side, ahead * kRowSteps, 0)) return side < 0 ? Move::Left : Move::Right;
            }
        }
        return Move::Run;
    }

    void plan(GoatRunnerStage& stage, const GoatRunnerPlayer& runner) {
        stage_ = stage;
        hopSteps_ = static_cast<int>(runner.maxSpeed * (GoatRunnerPlayer::kHopSeconds + 2 * kSwipeSeconds) / kStep);
        jumpSteps_ =
            static_cast<int>(runner.maxSpeed * (GoatRunnerPlayer::kRiseSeconds + runner.fallSeconds()) / kStep);
        choices_.resize(stage.rowCount() * kRowSteps);
        // Goes backwards because choose builds on the results for steps further along.
        for (int step = std::ssize(choices_) - 1; step >= 0; --step) {
            for (int lane = 0; lane < kLaneCount; ++lane) choices_[step][lane] = choose(lane, step);
        }
    }

    Choice best(int lane, int step) const {
        return step < 0 || step >= std::ssize(choices_) ? Choice{} : choices_[step][lane];
    }

    Cell cell(int lane, int step) const {
        // Past the end counts as shrub, which isClear lets through, so a jump or hop may run over
        // the finish.
        return step < std::ssize(choices_) ? stage_->cell(lane, step / kRowSteps) : Cell::Shrub;
    }

    bool isClear(int lane, int from, int steps) const {
        for (int step = from; step <= from + steps; ++step) {
            const Cell here = cell(lane, step);
            if (here == Cell::Water || here == Cell::Stone || here == Cell::Ramp) return false;
        }
        return true;
    }

    Choice choose(int lane, int step) const {
        // Tested before isClear, which treats a ramp as blocked. A ramp throws without a swipe,
        // from the same place wherever the runner is on it: with jumpSteps_ 12, step 43 continues
        // at 40 + 7 + 1 + 12 = 60.
        if (cell(lane, step) == Cell::Ramp)
            return {best(lane, step / kRowSteps * kRowSteps + kRampSteps + 1 + jumpSteps_).swipes};
        if (!isClear(lane, step, 0)) return {kHopeless};

        Choice choice{best(lane, step + 1).swipes};
        const auto consider = [&](Move move, int swipesAfter) {
            // Compares before adding the swipe itself, so ties favour swiping now: if running on
            // costs 3 and a move leaves 2, the move wins at 3. Among equal moves the last one
            // considered wins.
            if (swipesAfter < choice.swipes) choice = {swipesAfter + 1, move};
        };
        // Only the landing is checked, one step either side of the expected one; the plan resumes
        // just after it.
        if (isClear(lane, step + jumpSteps_ - 1, 2)) consider(Move::Jump, best(lane, step + jumpSteps_ + 2).swipes);
        for (const int next : {lane - 1, lane + 1}) {
            // The neighbouring lane must be clear for the whole hop, not just where it ends.
            if (next < 0 || next >= kLaneCount || !isClear(next, step, hopSteps_)) continue;
            consider(next < lane ? Move::Left : Move::Right, best(next, step + hopSteps_).swipes);
        }
        return choice;
    }

    Ref<GoatRunnerStage> stage_;
    int hopSteps_ = 0;
    int jumpSteps_ = 0;
    std::vector<std::array<Choice, kLaneCount>> choices_;
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "GoatRunner", .make = players::make<Pathfinder>});
}

}  // namespace playnest::goat_runner
