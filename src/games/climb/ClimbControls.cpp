/*
 * Puts the side and turbo buttons on the climb's screen, coaches the child in dodging, and draws
 * the looping help picture. Presses travel through the buttons' events straight to the game or the
 * dinosaur. The coach reads the dinosaur, enemies and obstacles in every update, and changes just
 * the dinosaur's face and gaze and the pointing hand. The dinosaur must exist before the controls
 * are added, because they keep references to it. The help picture borrows the climber's measures,
 * but moves by a clip of its own.
 */
#include "games/climb/ClimbStaging.h"
#include "kit/ui/Widgets.h"

namespace playnest::climb {
namespace {

constexpr Color kSideButtonColor = palette::sky;
constexpr float kSideButtonSize = 260;
// The right button's place; multiplying x by the side's sign gives the left one, at -375. The
// coach's hand uses the same sum, so it stays on the button.
constexpr Vec2 kSideButtonPlace{375, 185};
constexpr float kTurboButtonSize = 190;
constexpr Vec2 kTurboButtonPlace{410, 450};

/// From the dinosaur's middle, how near an obstacle above and an enemy below must be to worry it.
constexpr Range kObstacleWorry{0.6f, 3.3f};
// Measured downwards, the dinosaur's height minus the enemy's, so an enemy 2 units below worries
// it and one 4 below does not yet.
constexpr Range kEnemyWorry{1.2f, 3.2f};
constexpr int kHintedDodges = 3;

// Both ends are excluded. A negative distance, meaning the thing is already past, falls outside
// both ranges above.
bool within(float value, Range range) {
    return value > range.low && value < range.high;
}

/// Makes the dinosaur stare at whatever is in its way, and until the child has dodged a few times, points at the
/// button that gets it clear.
class Coach : public Component {
public:
    Ref<ClimbGame> game;
    Ref<ClimbStage> stage;
    Ref<Object> hand;

    void update() override {
        const ClimbDino& dino = *game->dino;
        const Side away = opposite(dino.currentSide);
        const Node* danger = dino.isMoving ? dangerOn(dino.currentSide) : nullptr;
        dino.figure->setFace(danger ? DinoFace::Surprised : DinoFace::Happy);
        danger ? dino.figure->lookAt(danger->position()) : dino.figure->lookAhead();

        // Must run before hinted_ is overwritten, since it still holds the side the hand showed in
        // the last update. With the hand on the left button, a switch makes currentSide Left at
        // once, so the next update counts one dodge. Switches made without the hand showing do not
        // count.
        if (hand->activeSelf() && dino.currentSide == hinted_) ++dodges_;
        hinted_ = away;
        hand->setLocalPosition({signOf(away) * kSideButtonPlace.x, kSideButtonPlace.y});
        // The hand stays hidden when the other side has an obstacle near too, as switching would
        // lead straight into it.
        hand->setActive(danger && dodges_ < kHintedDodges && !obstacleOn(away));
    }

private:
    // The reference may be empty, so it is tested before use. An obstacle whose collider is off
    // can no longer be hit and is passed over.
    const Node* obstacleOn(Side side) const {
        for (const auto& obstacle : stage->obstacles) {
            const bool near = obstacle && within(obstacle->y() - game->dino->y(), kObstacleWorry);
            if (near && obstacle->side() == side && obstacle->get<Collider>()->enabled()) return obstacle.get();
        }
        return nullptr;
    }

    // Enemies come before obstacles, so with both near on one side the dinosaur stares at the
    // enemy. Enemies already knocked out are skipped.
    const Node* dangerOn(Side side) const {
        for (const auto& enemy : game->allEnemies) {
            if (!enemy || !enemy->isActive || enemy->currentSide != side) continue;
            if (within(game->dino->y() - enemy->y(), kEnemyWorry)) return enemy.get();
        }
        return obstacleOn(side);
    }

    Side hinted_ = Side::Left;
    int dodges_ = 0;
};

Button& addSideButton(Object& parent, Side side) {
    const bool left = side == Side::Left;
    Button& button = addIconButton(parent, left ? "LeftButton" : "RightButton", left ? Icon::Left : Icon::Right,
                                   {.color = kSideButtonColor, .size = kSideButtonSize});
    button.setLocalPosition({signOf(side) * kSideButtonPlace.x, kSideButtonPlace.y});
    return button;
}

// Fills in the dinosaur's accButton and its three number labels. AccelerateDino and showIndex use
// these without testing them, so they must be set before either runs.
void addTurboButton(Object& parent, ClimbDino& dino) {
    Button& button = addButton(parent, "TurboButton", Vec2(kTurboButtonSize), kTurboButtonPlace);
    button.onClick.subscribe(&dino, &ClimbDino::AccelerateDino);
    Object& face = faceOf(button);
    face.addSprite("ui/button").setSkin(palette::violet).setScale(kTurboButtonSize / kButtonSize);
    face.addSprite("climb/bolt");
    Sprite& badge = face.addSprite("climb/badge", {-66, 66});
    // The three numbers lie on the same spot of the badge; showIndex leaves one of them visible.
    const auto addNumber = [&badge](const std::string& number) -> Object& {
        return addLabel(badge, "num" + number, number, {0, 0}, 56, palette::ink).object();
    };
    dino.accButton = button.add<ClimbAccButton>();
    dino.accButton->num1 = addNumber("1");
    dino.accButton->num2 = addNumber("2");
    dino.accButton->num3 = addNumber("3");
}

/// Two dodges, to the left and back, each a moment after the hand has pressed its button.
Clip helpLesson(Vec2 buttonSpan, float sideSpan) {
    constexpr float kSeconds = 5;
    constexpr float kFirst = 0.9f, kSecond = 3.4f;
    constexpr float kTravel = 1500;
    // Offsets from where the hand is drawn, which is over the right button. With a span of 600 it
    // goes from x 300 to -300.
    const Vec2 left = -buttonSpan, right{0, 0};
    Clip clip = Clip("Lesson", kSeconds).loop();
    // The hand arrives 0.3 seconds before each press: at 0.6 for the press at 0.9, and at 3.1 for
    // the one at 3.4.
    clip.move("Hand", {{0, right}, {kFirst - 0.3f, left}, {kSecond - 0.9f, left}, {kSecond - 0.3f, right}});
    clip.sprite("Hand", {{0, "ui/hand"},
                         {kFirst, "ui/hand-pressed"},
                         {kFirst + 0.4f, "ui/hand"},
                         {kSecond, "ui/hand-pressed"},
                         {kSecond + 0.4f, "ui/hand"}});
    for (const auto& [button, time] : {std::pair{"PressLeft", kFirst}, {"PressRight", kSecond}}) {
        clip.scale(button, {{0, 1}, {time - 0.05f, 1}, {time + 0.1f, 0.8f}, {time + 0.5f, 1, Ease::OutBack}});
    }
    clip.moveX("Pupil", {{0, 0},
                         {kFirst, 0},
                         {kFirst + 0.25f, -sideSpan, Ease::OutExpo},
                         {kSecond, -sideSpan},
                         {kSecond + 0.25f, 0, Ease::OutExpo}});
    // Mirrors the climber within 0.05 seconds of setting out, so it already faces the pole when it
    // lands on the other side.
    clip.squash(
        "Pupil",
        {{0, {1, 1}}, {kFirst, {1, 1}}, {kFirst + 0.05f, {-1, 1}}, {kSecond, {-1, 1}}, {kSecond + 0.05f, {1, 1}}});
    // The palm sinks steadily while the climber keeps its height, which looks like climbing. The
    // 1500 must stay twice the branch gap, or the picture jumps when the clip loops.
    return clip.moveY("Palm", {{0, 0}, {kSeconds, -kTravel, Ease::Linear}});
}

}  // namespace

void addControls(ClimbGame& game, ClimbStage& stage) {
    Object& controls = anchor(game.Hud->addChild("Controls"), anchors::Bottom, {0, 0});
    addSideButton(controls, Side::Left).onClick.subscribe(&game, &ClimbGame::MoveDinoLeft);
    addSideButton(controls, Side::Right).onClick.subscribe(&game, &ClimbGame::MoveDinoRight);
    addTurboButton(controls, *game.dino);
    // Slides the controls down by 640, further than the top of the turbo button, which is their
    // highest part.
    game.dino->OnDinoFinished.subscribe(&controls, [&controls] {
        tween(controls).moveBy({0, -kTurboButtonPlace.y - kTurboButtonSize}, 0.5f).ease(Ease::InBack);
    });

    auto& coach = controls.add<Coach>();
    coach.game = game;
    coach.stage = stage;
    // Starts hidden; from then on the coach's update decides in every frame whether it shows.
    coach.hand = addHintHand(controls).setActive(false);
}

void drawHelp(Object& picture) {
    // Picture units for one unit of the game: the climber's 0.379 from the pole becomes about 73
    // here.
    constexpr float kUnit = 192;
    constexpr Vec2 kButtonPlace{300, -270};
    constexpr float kBranchGap = 750;
    picture.addSprite("scenery/sky-day").setSize(HelpPanel::kPictureSize);
    picture.addSprite("scenery/cloud-2", {-290, 300}).setScale(0.8f);
    picture.addSprite("scenery/cloud-1", {330, 40}).setScale(0.6f);

    // The palm repeats after two branches, which is as far as it travels in one lesson.
    Object& palm = picture.addChild("Palm");
    for (int i = -3; i < 9; ++i)
        palm.addSprite("climb/trunk", {0, i * kBranchGap / 3}).setSize({kUnit, kBranchGap / 3});
    // Branches stand at heights -270, 480, 1230 and 1980, on the left, right, left and right; -1 %
    // 2 is -1, so the first is a left one. Sinking 300 a second, the right branch at 480 reaches
    // the climber's -90 after 1.9 seconds, while it is on the left, and the left one at 1230 after
    // 4.4, when it is back on the right.
    for (int i = -1; i < 3; ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        Object& branch = palm.addChild("Branch", {side * 182, 480 + i * kBranchGap}).setScale({side, 1});
        branch.addSprite("climb/branch");
        branch.addSprite("climb/burr", {0, 96}).addSprite("climb/face-burr", {0, -72});
    }

    Object& pupil = picture.addChild("Pupil", {ClimbDino::sideX * kUnit, -90});
    addDino(pupil, {.species = kClimber,
                    .at = kClimberFeet * kUnit,
                    .scale = kClimberScale,
                    .shadow = false,
                    .facingLeft = true,
                    .rest = DinoClip::Climb,
                    .name = "Climber"})
        .addClip(shinningClip())
        .animator()
        .unscaled = true;

    // The names given here, and those of the palm, the climber and the hand, are the ones the
    // lesson clip looks for. Renaming one means changing the clip as well.
    for (const Side side : {Side::Left, Side::Right}) {
        Sprite& button = picture.addSprite("ui/button", kButtonPlace * Vec2(signOf(side), 1)).setSkin(kSideButtonColor);
        button.setName(side == Side::Left ? "PressLeft" : "PressRight").setScale(1.2f);
        button.addSprite(side == Side::Left ? "ui/left" : "ui/right");
    }
    picture.addSprite("ui/hand", kButtonPlace).setName("Hand").setScale(0.8f);
    // Each span is twice the distance from the middle, about 600 for the hand and 146 for the
    // climber, so both land mirrored on the other side.
    picture.add<Animator>().addClip(helpLesson({2 * kButtonPlace.x, 0}, 2 * pupil.localPosition().x)).unscaled = true;
}

}  // namespace playnest::climb
