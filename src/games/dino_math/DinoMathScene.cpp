#include "games/dino_math/DinoMathGame.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/Widgets.h"

namespace playnest::dino_math {
namespace {

constexpr float kCameraSize = 5;
constexpr float kSquarerCameraSize = 5.5f;

constexpr Vec2 kCell{185, 185};
constexpr Vec2 kGap{14, 14};
constexpr int kColumns = 4;
constexpr float kPadSide = kColumns * kCell.x + (kColumns - 1) * kGap.x;
constexpr float kPadBelow = 40;
constexpr float kSquarerPadScale = 0.9f;
constexpr float kLongerPadRaise = 25;
constexpr float kNumberSize = 104;
constexpr Vec2 kCheckPlace{58, 58};
constexpr float kCheckScale = 0.7f;

/// Under the top bar, and a little above the pad.
constexpr float kBoardTop = 195;
constexpr float kBoardGap = 10;
constexpr float kBoardWidth = 1030;
/// The board's frame at its sides, top and foot, and a margin inside it that keeps pictures off its round corners.
constexpr float kFrameSide = 35;
constexpr float kFrameTop = 47;
constexpr float kFrameFoot = 57;
constexpr float kInnerMargin = 8;
/// On a squarer screen the board is low, and its frame is drawn thinner to leave the pictures more of it.
constexpr float kSquarerFrame = 0.7f;

constexpr float kLoopVolume = 0.6f;

constexpr std::array kPictures{"dino_math/dino-1", "dino_math/dino-2", "dino_math/dino-3", "dino_math/dino-4",
                               "dino_math/dino-5", "dino_math/dino-6", "dino_math/dino-7", "dino_math/dino-8"};

void buildRow(Object& object) {
    auto& row = object.add<DinoMathSegment>();
    row.audioSource = object.add<AudioSource>();
    row.ItemShowSnd = "dino_math/show";
    for (int spot = 0; spot < kRowLength; ++spot) {
        row.Points.emplace_back(object.addChild(fmt::format("Point-{}", spot)).add<Sprite>(kPictures[0]));
    }
}

void buildNumberButton(Object& object) {
    auto& number = object.add<DinoMathNumberButton>();
    number.button = makeButton(object, kCell);
    Object& face = faceOf(*number.button);
    number.face = face.addSprite("ui/level-button");
    number.face->setSize(kCell);
    number.Wrong = face.addSprite("dino_math/wrong");
    number.Label = addLabel(face, "Label", "", {0, 8}, kNumberSize);
    number.Correct = face.addSprite("ui/check", kCheckPlace).setScale(kCheckScale).setActive(false);
}

DinoMathNumbersPanel& addPad(Object& hud) {
    const float scale = screen::isSquarer() ? kSquarerPadScale : 1;
    const float raise = screen::isSquarer() ? 0 : kLongerPadRaise;
    Object& pad = anchor(hud.addChild("NumbersPanel"), anchors::Bottom, {0, kPadBelow + raise + scale * kPadSide / 2});
    pad.add<Box>(Vec2(kPadSide));
    pad.setScale(scale);
    pad.add<Grid>(kCell, kGap, kColumns);
    auto& panel = pad.add<DinoMathNumbersPanel>();
    panel.NumberButtonTemplate = {"Number", buildNumberButton};
    return panel;
}

/// The board between the top bar and the pad, on which questions are shown.
void addBoard(Object& hud, const Object& pad, DinoMathGame& game) {
    const float top = screen::height() / 2 - kBoardTop;
    const float bottom = pad.localPosition().y + pad.scale().y * kPadSide / 2 + kBoardGap;
    const float frame = screen::isSquarer() ? kSquarerFrame : 1;
    addPanel(hud, "Board", Vec2{kBoardWidth, top - bottom} / frame, {0, (top + bottom) / 2}).setScale(frame);
    const float innerTop = top - frame * kFrameTop - kInnerMargin;
    const float innerBottom = bottom + frame * kFrameFoot + kInnerMargin;
    game.QuestionArea = hud.addChild("QuestionArea", {0, (innerTop + innerBottom) / 2});
    game.room = {kBoardWidth - 2 * (frame * kFrameSide + kInnerMargin), innerTop - innerBottom};
}

/// The star that shows the number just found while the board waits for the next question.
void addAnswer(DinoMathGame& game) {
    constexpr float kStarShare = 0.8f, kNumberShare = 0.34f;
    constexpr Vec2 kNumberOnStar{0, -14};
    const float side = kStarShare * std::min(game.room.x, game.room.y);
    Object& answer = game.QuestionArea->addChild("Answer").setScale(0).setActive(false);
    answer.addSprite("ui/star").setSize(Vec2(side));
    game.AnswerLabel = addLabel(answer, "Number", "", kNumberOnStar, kNumberShare * side, palette::ink);
    game.Answer = answer;
}

void buildPlus(Object& sign) {
    sign.add<Sprite>("dino_math/plus");
}

/// A dinosaur jumps up over the pad and cheers.
Object& addCheer(Object& hud) {
    Object& cheer = anchor(hud.addChild("RightAnimation"), anchors::BottomRight, {-230, 0});
    Object& jumper = cheer.addChild("Jumper", {0, -700});
    Dino& dino = addDino(jumper, {.species = Species::Rex, .view = View::Front, .scale = 0.85f});
    cheer.add<Animator>()
        .addClip(Clip("Rest", 0.1f))
        .addClip(Clip("PlayRight", 1.9f)
                     .moveY("Jumper", {{0, 0}, {0.35f, 600, Ease::OutBack}, {1.5f, 600}, {1.9f, 0, Ease::InBack}})
                     .event(0.1f, [&dino] { dino.play(DinoClip::Cheer); })
                     .event(1.9f, [&cheer] { cheer.setActive(false); }));
    return cheer.setActive(false);
}

void buildScene(Object& root) {
    mainCamera().size = screen::isSquarer() ? kSquarerCameraSize : kCameraSize;
    addPlace(root, Place::Jungle, {.frontOrder = 0});

    auto& game = addGame<DinoMathGame>(root, {.progressBar = true, .leftOut = {Note::PauseShown}});
    game.AllDinos = {kPictures.begin(), kPictures.end()};
    game.SegmentPrefab = {"Row", buildRow};
    game.GroupPrefab = {"Group", [](Object& group) { group.add<DinoMathCompositeSegment>(); }};
    game.PlusSign = {"PlusSign", buildPlus};
    game.NumbersPanel = addPad(*game.Hud);
    addBoard(*game.Hud, game.NumbersPanel->object(), game);
    addAnswer(game);
    game.RightAnimation = addCheer(*game.Hud);
    game.loopSource = game.add<AudioSource>("dino_math/loop", true, kLoopVolume);
}

}  // namespace

void registerGame() {
    scenes::add("DinoMath", buildScene);
}

}  // namespace playnest::dino_math
