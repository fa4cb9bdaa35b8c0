/*
 * Runs a game of counting and adding pictures. GenerateQuestion draws a problem, lays out its
 * pictures under Question and unlocks the number panel, whose choices come back to EvaluateAnswer.
 * A wrong number leaves the question open; a right one locks the panel and either starts
 * NextQuestion, which clears up and calls GenerateQuestion again, or ends the game. TargetNumber
 * holds the current answer for the check, the hint and the answer label, so it must not change
 * until the old question has been cleared.
 */
#include "games/dino_math/DinoMathGame.h"

#include "kit/Shuffle.h"
#include "shell/services/GenericStats.h"

namespace playnest::dino_math {
namespace {

constexpr int kMostCounted = 15;
constexpr int kMostInAGroup = 8;
/// Up to this sum the first addend is 1.
constexpr int kSmallestSpread = 4;

/// Between two pictures, and at most from one row to the next as a share of the step along a row: pictures are
/// taller than they are wide, and rows no further apart stay one group.
constexpr float kPictureGap = 10;
constexpr float kMostRowShare = 1.5f;
/// The sign takes the room of most of a row.
constexpr float kSignRows = 0.7f;
constexpr float kSignPictureSize = 240;
constexpr float kSignShare = 0.9f;

constexpr float kCountShowDelay = 1;
constexpr float kHintDelay = 3;
constexpr float kBeforeHide = 1;
constexpr float kHideSeconds = 1.5f;
constexpr float kBeforeNext = 1;
constexpr float kEndPanelDelay = 4;
constexpr float kAnswerVolume = 0.5f;
constexpr float kAnswerPopSeconds = 0.45f;
constexpr float kAnswerGoSeconds = 0.3f;
constexpr float kAnswerSway = 8;

int rowsOf(int count) {
    return static_cast<int>(rowSizes(count).size());
}

}  // namespace

Problem drawQuestion() {
    // A draw of 0 to 4 asks for a count, and a higher one for a sum.
    if (rng::integer(0, 10) <= 4) {
        const int count = rng::integer(1, kMostCounted + 1);
        return {"c", count, {count}};
    }
    const int sum = rng::integer(2, kMostCounted + 1);
    int first = sum <= kSmallestSpread ? 1 : rng::integer(1, sum - 2);
    // Halving keeps both groups small enough: a sum of 12 drawn as 2 + 10 becomes 6 + 6, and 15
    // drawn as 3 + 12 becomes 7 + 8.
    if (first > kMostInAGroup || sum - first > kMostInAGroup) first = sum / 2;
    return {"+", sum, {first, sum - first}};
}

void DinoMathGame::start() {
    // Without pictures nothing is set up, and the panel's choices are not listened to.
    if (AllDinos.empty()) {
        logging::error("DinoMath has no pictures to count");
        return;
    }
    loopSource->play();
    // Comes before the subscription, so TargetNumber is set by the time an answer can arrive.
    GenerateQuestion();
    NumbersPanel->onNumberSelection.subscribe(this, &DinoMathGame::EvaluateAnswer);
    setUp();
}

void DinoMathGame::GenerateQuestion() {
    ShuffleHelper::ShuffleSprite(AllDinos);
    ask(drawQuestion());
    NumbersPanel->UnlockClik();
    // The hint is for the first question only. It runs under a name so that a right answer can
    // stop it.
    if (!std::exchange(hasHinted, true)) run("hint", Hint());
}

void DinoMathGame::ask(const Problem& question) {
    if (Question) Question->destroy();
    Question = QuestionArea->addChild("Question");
    operation = question.operation;
    TargetNumber = question.target;
    // Height is counted in rows, and the sign adds 0.7 of one: groups of two rows and one row need
    // 3.7.
    float rows = operation == "c" ? 0 : kSignRows;
    for (const int group : question.groups) rows += static_cast<float>(rowsOf(group));
    if (operation == "c") {
        showCount(question.groups[0], spacingFor(rows));
    } else {
        showSum(question.groups[0], question.groups[1], spacingFor(rows));
    }
}

DinoMathGame::Spacing DinoMathGame::spacingFor(float rows) const {
    const float column = room.x / kRowLength;
    // Rows share the height but are capped by the column step. With a room 600 high, 3.7 rows and
    // a column step of 100, the share of 162 is cut to 150, which leaves pictures of 90 by 140.
    const float row = std::min(room.y / rows, column * kMostRowShare);
    return {row, column, Vec2{column, row} - kPictureGap};
}

DinoMathCompositeSegment& DinoMathGame::addGroup(Object& parent, std::string name, int count, RowLayout layout,
                                                 const Spacing& spacing) {
    auto& group = instantiate<DinoMathCompositeSegment>(GroupPrefab, parent);
    group.setName(std::move(name));
    group.SegmentPrefab = SegmentPrefab;
    group.rowPitch = spacing.row;
    group.columnPitch = spacing.column;
    group.pictureRoom = spacing.picture;
    group.populate(count, AllDinos, layout);
    return group;
}

void DinoMathGame::showCount(int count, const Spacing& spacing) {
    DinoMathCompositeSegment& group = addGroup(*Question, "CSegment", count, RowLayout::Counting, spacing);
    // Raised by half the distance between the first and last rows to centre the group: three rows
    // at a pitch of 100 put its origin at 100.
    group.setLocalPosition({0, spacing.row * static_cast<float>(rowsOf(count) - 1) / 2});
    group.show(kCountShowDelay);
}

void DinoMathGame::showSum(int first, int second, const Spacing& spacing) {
    Object& sum = Question->addChild("CSegment");
    auto& segment = sum.add<DinoMathOperationSegment>();
    const float pitch = spacing.row;
    const float height = pitch * (static_cast<float>(rowsOf(first) + rowsOf(second)) + kSignRows);
    // The block is centred on 0 and measured from its top. With two rows over one at a pitch of
    // 100 it is 370 high, so the sign sits at 185 - 200 - 35 = -50. The groups' origins are then
    // 85 to either side, at 35 and -135, level with the rows next to the sign.
    const float signY = height / 2 - pitch * static_cast<float>(rowsOf(first)) - pitch * kSignRows / 2;
    segment.operation = instantiate(PlusSign, sum, sum.toWorld({0, signY}));
    // The sign fills 0.9 of its 0.7 row: at a pitch of 100 that is 63 / 240, a scale of about
    // 0.26. It starts at 0 below, with this size kept for later.
    segment.signScale = Vec2(pitch * kSignRows * kSignShare / kSignPictureSize);
    segment.operation->setScale(0);
    segment.SegmentA = addGroup(sum, "CSegmentA", first, RowLayout::FirstAddend, spacing);
    segment.SegmentA->setLocalPosition({0, signY + pitch * (kSignRows + 1) / 2});
    segment.SegmentB = addGroup(sum, "CSegmentB", second, RowLayout::SecondAddend, spacing);
    segment.SegmentB->setLocalPosition({0, signY - pitch * (kSignRows + 1) / 2});
    segment.show();
}

void DinoMathGame::hideQuestion() {
    Object* shown = Question->find("CSegment");
    // Counts and sums both use the name "CSegment", so the component tells them apart.
    if (auto* sum = shown->get<DinoMathOperationSegment>()) {
        sum->hide();
    } else {
        shown->get<DinoMathCompositeSegment>()->hide(0);
    }
}

int DinoMathGame::picturesShown() const {
    int shown = 0;
    if (Question) {
        for (const DinoMathCompositeSegment* group : Question->getAll<DinoMathCompositeSegment>()) {
            shown += group->count();
        }
    }
    return shown;
}

// False while a picture is still see-through or moving, and also when there is no question yet.
bool DinoMathGame::allShown() const {
    if (!Question) return false;
    for (const DinoMathSegment* row : Question->getAll<DinoMathSegment>()) {
        for (const Ref<Sprite>& picture : row->shown()) {
            if (picture->color.a < 1 || isTweening(picture)) return false;
        }
    }
    return true;
}

void DinoMathGame::EvaluateAnswer(int value) {
    const Ref<DinoMathNumberButton> button = NumbersPanel->LastClicked;
    if (value != TargetNumber) {
        audioSource->playOneShot("dino_math/wrong", kAnswerVolume);
        if (button) button->DoWrong();
        // The panel stays unlocked and a waiting hint keeps running, so the child can try again.
        return;
    }
    stop("hint");
    NumbersPanel->stopHint();
    audioSource->playOneShot("dino_math/right", kAnswerVolume);
    // Locked until GenerateQuestion unlocks it, so a second tap cannot count the same question
    // twice.
    NumbersPanel->LockClik();
    if (button) button->DoCorrect();
    float wave = 0;
    // Each row returns where its wave ended and the next starts from there, so the cheer runs on
    // through all the rows.
    for (DinoMathSegment* row : Question->getAll<DinoMathSegment>()) wave = row->cheer(wave);
    RightAnimation->setActive(true);
    if (auto* animator = RightAnimation->get<Animator>()) {
        animator->rebind();
        animator->setTrigger("PlayRight");
    }
    ++QuestionCount;
    if (QuestionCount < QuestionToSolve) {
        run(NextQuestion());
        // With five questions to solve, the first right answer moves the bar to 0.2. The last one
        // takes the other branch, which sets it to 1.
        ProgressBar->setProgress(static_cast<float>(QuestionCount) / QuestionToSolve);
    } else if (decide(Outcome::Won)) {
        FXGameEnd->setActive(true);
        run(ShowEndPanel());
        ProgressBar->setProgress(1);
    }
}

Sequence DinoMathGame::NextQuestion() {
    stop("hint");
    co_await seconds(kBeforeHide);
    hideQuestion();
    // Must come before GenerateQuestion, which replaces the TargetNumber that the label shows.
    showAnswer();
    co_await seconds(kHideSeconds);
    Question->destroy();
    co_await seconds(kBeforeNext);
    // The answer stays up until now. Its shrinking waits 1 - 0.3 = 0.7 seconds, so it is gone just
    // as the delay before a count's pictures runs out.
    GenerateQuestion();
    // It makes way as the new pictures come.
    if (Answer) tween(Answer).scale(0, kAnswerGoSeconds).ease(Ease::InBack).delay(kCountShowDelay - kAnswerGoSeconds);
}

void DinoMathGame::showAnswer() {
    if (!Answer) return;
    AnswerLabel->text = std::to_string(TargetNumber);
    Answer->setActive(true).setScale(0);
    tween(Answer).scale(1, kAnswerPopSeconds).ease(Ease::OutBack);
    // The sway lasts 0.45 + 1.5 = 1.95 seconds, so it goes on after the pop has ended.
    tween(Answer).punchAngle(kAnswerSway, kAnswerPopSeconds + kHideSeconds, 3);
}

Sequence DinoMathGame::Hint() {
    co_await seconds(kHintDelay);
    NumbersPanel->hint(TargetNumber);
}

Sequence DinoMathGame::ShowEndPanel() {
    loopSource->stopPlaying();
    co_await closeWon({.beforePanel = kEndPanelDelay});
}

void DinoMathGame::onPauseEvent(const std::string& value) {
    GenericStats::NoteShowPauseEvent();
    GameFrame::onPauseEvent(value);
}

}  // namespace playnest::dino_math
