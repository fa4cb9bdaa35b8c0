#include "drive/Player.h"
#include "drive/Screen.h"
#include "games/fly_up/FlyUpGame.h"

namespace playnest::fly_up {
namespace {

/// How far ahead it looks, if it can see so far, and how far below the craft a hazard still counts.
constexpr float kLookAhead = 6.5f;
constexpr float kBehind = 1.2f;
/// Room kept between the craft's sides and a hazard's reach.
constexpr float kCraftHalf = 0.36f;
constexpr float kMargin = 0.22f;
constexpr float kSliderHalf = 0.33f;
constexpr float kSpikeHalf = 0.36f;
constexpr float kBlastHalf = 1.05f;
constexpr float kLaneStep = 0.25f;
constexpr float kStageHalf = 2.25f;
/// Near enough to the lane it wants to let go of the button.
constexpr float kClose = 0.1f;
constexpr float kStarBonus = 0.2f;
/// A little more than a slide takes, and the quickest climb outside a pipe.
constexpr float kSettleSeconds = 0.25f;
constexpr float kClimbSpeed = FlyUpPlayer::kTopClimb;

/// Where a hazard may be, across: from one end of its travel to the other, widened by its reach.
struct Zone {
    float low, high, y;
};

/// Holds a button to slide into the lane that stays clear of what lies ahead, nearest first, and reaches for stars.
class Steerer : public Player {
public:
    void act(Hands& hands) override {
        if (!craft_ || craft_->isDead || craft_->hasFinished) return hold(hands, 0);
        const float lane = bestLane();
        const float offset = lane - craft_->x();
        hold(hands, std::abs(offset) < kClose ? 0 : offset > 0 ? 1 : -1);
    }

private:
    /// Keeps one finger down on the button for a direction, or none for 0.
    void hold(Hands& hands, int direction) {
        if (direction == held_ && hands.isDown() == (direction != 0)) return hands.frame();
        if (hands.isDown()) hands.up();
        held_ = direction;
        if (direction == 0) return;
        Ref<Button> button = direction < 0 ? game_->LeftButton : game_->RightButton;
        hands.down(screenPointOf(*button));
    }

    float bestLane() const {
        const std::vector<Zone> zones = hazards();
        // Within the walls, and no wider than the stage, where a squarer screen's buttons lie.
        const float edge = std::min(game_->WallRight->x() - 0.25f - kCraftHalf - 0.05f, kStageHalf);
        float best = craft_->x(), bestCost = std::numeric_limits<float>::max();
        for (float lane = -edge; lane <= edge + 0.01f; lane += kLaneStep) {
            float cost = std::abs(lane - craft_->x()) * 0.02f;
            const float from = std::min(lane, craft_->x()), to = std::max(lane, craft_->x());
            // What it would meet on the way over counts as much as what waits in the lane.
            const float crossing = (to - from) / craft_->maxXSpeed + kSettleSeconds;
            for (const Zone& zone : zones) {
                const float above = std::max(zone.y - craft_->y(), 0.0f);
                const bool inLane = lane >= zone.low && lane <= zone.high;
                const bool onTheWay = zone.high >= from && zone.low <= to && above < crossing * kClimbSpeed + kBehind;
                if (inLane || onTheWay) cost += 10 / (1 + above);
            }
            for (const FlyUpSingleStar* star : findAll<FlyUpSingleStar>()) {
                const float ahead = star->y() - craft_->y();
                if (!star->claimed && ahead > 0 && ahead < lookAhead() && std::abs(star->x() - lane) < 0.3f)
                    cost -= kStarBonus / (1 + ahead);
            }
            if (cost < bestCost) {
                bestCost = cost;
                best = lane;
            }
        }
        return best;
    }

    /// No further than the top of the screen.
    float lookAhead() const { return std::min(kLookAhead, mainCamera().view().max.y - craft_->y()); }

    bool ahead(const Node& hazard) const {
        const float above = hazard.y() - craft_->y();
        return above > -kBehind && above < lookAhead();
    }

    static bool hurts(const Component& piece) {
        const Object* collider = piece.object().find("EnemyCollider");
        return collider && collider->active();
    }

    std::vector<Zone> hazards() const {
        std::vector<Zone> zones;
        const auto add = [&](float low, float high, float reach, float y) {
            const float room = reach + kCraftHalf + kMargin;
            zones.push_back({low - room, high + room, y});
        };
        for (const FlyUpEnemy* slider : findAll<FlyUpEnemy>()) {
            if (!ahead(*slider) || !hurts(*slider)) continue;
            const float travel = 2 * slider->moveMax;
            float low = slider->initX - slider->moveMax;
            if (slider->startFrom == StartSide::Left) low = slider->initX;
            if (slider->startFrom == StartSide::Right) low = slider->initX - travel;
            add(low, low + travel, kSliderHalf, slider->y());
        }
        for (const FlyUpSpikeEnemy* spike : findAll<FlyUpSpikeEnemy>()) {
            if (!ahead(*spike) || !hurts(*spike)) continue;
            const float travel = spike->isMoving ? spike->moveMax : 0;
            add(spike->initX - travel, spike->initX + travel, kSpikeHalf, spike->y());
        }
        for (const FlyUpEnemyBomb* bomb : findAll<FlyUpEnemyBomb>()) {
            // Until its blast has come and gone: the bomb itself, lit or not, and then the blast.
            const Object* body = bomb->object().find("Body");
            const Object* blast = bomb->object().find("BombExposion");
            const bool live = (body && body->active()) || (blast && blast->active());
            if (live && ahead(*bomb)) add(bomb->x(), bomb->x(), kBlastHalf, bomb->y());
        }
        return zones;
    }

    Ref<FlyUpGame> game_ = findFirst<FlyUpGame>();
    Ref<FlyUpPlayer> craft_ = game_ ? game_->Player : Ref<FlyUpPlayer>();
    int held_ = 0;
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "FlyUp", .card = "FlyUpMenu", .levels = 10, .make = players::make<Steerer>});
}

}  // namespace playnest::fly_up
