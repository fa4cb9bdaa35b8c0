#include "AppTest.h"
#include "games/InView.h"
#include "games/dino_math/DinoMathGame.h"

namespace playnest::dino_math {
namespace {

TEST(DinoMathQuestions, CountOneToFifteenAndAddGroupsOfAtMostEight) {
    rng::seed(3);
    std::map<std::string, int> drawn;
    std::set<int> sums;
    for (int i = 0; i < 4000; ++i) {
        const Problem problem = drawQuestion();
        ++drawn[problem.operation];
        if (problem.operation == "c") {
            ASSERT_EQ(problem.groups, std::vector{problem.target});
            EXPECT_TRUE(problem.target >= 1 && problem.target <= 15) << problem.target;
            continue;
        }
        ASSERT_EQ(problem.groups.size(), 2u);
        const int first = problem.groups[0], second = problem.groups[1];
        sums.insert(problem.target);
        EXPECT_EQ(first + second, problem.target);
        EXPECT_TRUE(first >= 1 && first <= 8 && second >= 1 && second <= 8) << first << " + " << second;
        EXPECT_TRUE(problem.target != 2 || first == 1) << "the sum of 2 is 1 + 1, not " << first << " + " << second;
        EXPECT_TRUE(problem.target < 4 || second >= 3) << first << " + " << second;
    }
    EXPECT_NEAR(drawn["c"], drawn["+"], 300);
    EXPECT_EQ(sums.size(), 14u) << "every sum from 2 to 15";
}

struct DinoMath : AppTest {
    void SetUp() override {
        app.open("DinoMath");
        game = findFirst<DinoMathGame>();
    }

    void waitForQuestion() {
        ASSERT_TRUE(app.waitUntil([&] { return !game->NumbersPanel->isLocked && game->allShown(); }, 10));
    }

    Ref<DinoMathNumberButton> button(int number) const { return game->NumbersPanel->AllButtons[number - 1]; }
    void answer(int number) { app.tap(button(number)->position()); }
    int wrongAnswer() const { return game->TargetNumber == 16 ? 1 : 16; }

    Ref<DinoMathGame> game;
};

// A first question answered within 3 s left no hinted button, and every right answer used it.
TEST_F(DinoMath, AQuickFirstAnswerMeansNoHintInThisVisit) {
    waitForQuestion();
    ASSERT_LT(app.stats().frames, 3 * kFramesPerSecond);
    answer(game->picturesShown());
    EXPECT_EQ(game->QuestionCount, 1);
    waitForQuestion();
    app.wait(4);
    for (const auto& each : game->NumbersPanel->AllButtons) EXPECT_EQ(each->scale(), Vec2(1)) << each->number;
    answer(game->picturesShown());
    EXPECT_EQ(game->QuestionCount, 2);
}

TEST_F(DinoMath, TheFirstQuestionsHintPulsesTheRightButtonUntilItIsTapped) {
    waitForQuestion();
    app.wait(3.2f);
    const Ref<DinoMathNumberButton> hinted = game->NumbersPanel->HintedButton;
    ASSERT_TRUE(hinted);
    EXPECT_EQ(hinted->number, game->TargetNumber);
    EXPECT_GT(hinted->scale().x, 1);
    answer(hinted->number);
    app.wait(0.6f);
    EXPECT_EQ(hinted->scale(), Vec2(1));
    EXPECT_FALSE(game->NumbersPanel->HintedButton);
}

/// Between one question and the next the board holds the number just found, until the new pictures come.
TEST_F(DinoMath, TheBoardShowsTheAnswerUntilTheNextQuestionComes) {
    constexpr float kLongestBlank = 0.3f, kShown = 0.5f;
    const auto picturesSeen = [&] {
        if (!game->Question) return false;
        for (const DinoMathSegment* row : game->Question->getAll<DinoMathSegment>()) {
            for (const Ref<Sprite>& picture : row->shown()) {
                if (picture->active() && picture->color.a >= kShown) return true;
            }
        }
        return false;
    };
    for (int question = 0; question < 3; ++question) {
        waitForQuestion();
        const int found = game->TargetNumber;
        answer(found);
        float blank = 0, longestBlank = 0;
        bool answerSeen = false;
        app.afterFrame = [&] {
            const bool star = game->Answer->active() && game->Answer->scale().x >= kShown;
            answerSeen = answerSeen || (star && game->AnswerLabel->text == std::to_string(found));
            blank = star || picturesSeen() ? 0 : blank + deltaTime();
            longestBlank = std::max(longestBlank, blank);
        };
        app.wait(1);  // the pictures of the answered question are still shown
        waitForQuestion();
        app.afterFrame = nullptr;
        EXPECT_TRUE(answerSeen) << found;
        EXPECT_LE(longestBlank, kLongestBlank) << found;
        EXPECT_FALSE(game->Answer->active() && game->Answer->scale().x > 0) << "the star has made way";
    }
}

/// How far a picture stands above its spot in its row: 0 once it has come and is at rest.
float aboveItsSpot(const Sprite& picture) {
    return picture.localPosition().y + picture.localBounds().centre().y * picture.scale().y;
}

/// A right answer sends a wave of hops along the pictures, and each lands on its spot: also one that was still on its
/// way in when a quick child tapped.
TEST_F(DinoMath, ARightAnswerMakesThePicturesHopAndLandOnTheirSpots) {
    constexpr float kRest = 0.5f, kHopSeen = 10, kBeforeTheyGo = 0.95f;
    waitForQuestion();
    for (int question = 0; question < 2; ++question) {
        const bool early = question == 1;
        game->ask({"c", 15, {15}});
        std::vector<Ref<Sprite>> pictures;
        for (const DinoMathSegment* row : game->Question->getAll<DinoMathSegment>()) {
            for (const Ref<Sprite>& picture : row->shown()) pictures.push_back(picture);
        }
        // A quick child taps once the first picture has come, while the last is on its way.
        const auto cameToRest = [](const Ref<Sprite>& picture) {
            return picture->color.a == 1 && !isTweening(picture);
        };
        ASSERT_TRUE(app.waitUntil([&] { return early ? cameToRest(pictures[0]) : game->allShown(); }, 5));
        if (early) {
            ASSERT_FALSE(cameToRest(pictures.back()));
        }
        float highest = 0;
        app.afterFrame = [&] {
            for (const Ref<Sprite>& picture : pictures) highest = std::max(highest, aboveItsSpot(*picture));
        };
        answer(15);
        app.wait(kBeforeTheyGo);
        app.afterFrame = nullptr;
        EXPECT_GT(highest, kHopSeen) << "early " << early;
        for (const Ref<Sprite>& picture : pictures) EXPECT_NEAR(aboveItsSpot(*picture), 0, kRest) << "early " << early;
        waitForQuestion();
    }
}

TEST_F(DinoMath, AWrongAnswerCostsNothingAndTheTwelfthRightOneEndsTheGame) {
    waitForQuestion();
    answer(wrongAnswer());
    EXPECT_EQ(game->QuestionCount, 0);
    EXPECT_FALSE(game->NumbersPanel->isLocked);
    app.wait(0.4f);
    EXPECT_EQ(button(wrongAnswer())->Wrong->color.a, 1);
    app.wait(1.2f);
    EXPECT_EQ(button(wrongAnswer())->Wrong->color.a, 0);
    EXPECT_THAT(app.sounds(), testing::Contains("dino_math/wrong"));

    for (int right = 1; right <= DinoMathGame::QuestionToSolve; ++right) {
        waitForQuestion();
        answer(game->picturesShown());
        ASSERT_EQ(game->QuestionCount, right);
    }
    EXPECT_TRUE(game->NumbersPanel->isLocked);
    EXPECT_EQ(game->ProgressBar->progress, 1);
    app.wait(3.9f);
    EXPECT_FALSE(app.endPanel());
    app.wait(0.2f);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
}

/// The largest questions of both kinds, the smallest and a short sum, on every shape: each picture lies inside the
/// board's frame and below the top bar, clear of every other, and is drawn large enough to be counted at a glance;
/// every stone lies whole on the screen.
TEST_F(DinoMath, PicturesFillTheBoardWithoutTouchingItsFrameOrEachOther) {
    // The least height of a picture in a sum and in a count, and the board's frame at full size, in screen pixels.
    struct Least {
        int height;
        float sum, count;
    };
    constexpr Least kLeast[] = {{720, 78, 128}, {960, 145, 160}, {1170, 160, 160}, {1260, 160, 160}};
    constexpr float kFrameSide = 50, kFrameTop = 48, kFrameFoot = 62;
    const std::vector<Problem> questions{{"c", 15, {15}}, {"c", 1, {1}}, {"+", 16, {8, 8}}, {"+", 5, {2, 3}}};
    for (const Least& least : kLeast) {
        SCOPED_TRACE(least.height);
        restart({.height = least.height});
        SetUp();
        waitForQuestion();
        const Object& boardObject = *scenes::root().find("Board");
        const Rect board = in_view::rectOf(boardObject);
        const float frame = boardObject.scale().x;
        const Rect inside{board.min + frame * Vec2{kFrameSide, kFrameFoot},
                          board.max - frame * Vec2{kFrameSide, kFrameTop}};
        for (const auto& stone : game->NumbersPanel->AllButtons) EXPECT_TRUE(in_view::isInClearView(*stone));
        for (const Problem& question : questions) {
            SCOPED_TRACE(fmt::format("{} {}", question.operation, question.target));
            game->ask(question);
            waitForQuestion();
            std::vector<Rect> pictures;
            for (const DinoMathSegment* row : game->Question->getAll<DinoMathSegment>()) {
                for (const Ref<Sprite>& picture : row->shown()) {
                    pictures.push_back(*screenRectOf(*picture));
                    EXPECT_TRUE(in_view::isBelowTopBar(*picture));
                }
            }
            ASSERT_EQ(pictures.size(), static_cast<std::size_t>(question.target));
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                const Rect& rect = pictures[i];
                EXPECT_TRUE(inside.contains(rect.min) && inside.contains(rect.max)) << "picture " << i;
                EXPECT_GE(rect.size().y, question.operation == "c" ? least.count : least.sum) << "picture " << i;
                for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(rect.overlaps(pictures[j])) << i << " and " << j;
            }
        }
    }
}

/// The dinosaur that cheers a right answer shows its face, and covers no stone, nor the tick on the one tapped, on any
/// shape.
TEST_F(DinoMath, TheCheerCoversNoStone) {
    constexpr float kCheerSeconds = 2.5f;
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        SetUp();
        waitForQuestion();
        std::vector<Rect> stones;
        for (const auto& stone : game->NumbersPanel->AllButtons) stones.push_back(in_view::rectOf(*stone));
        const Object& cheer = *game->RightAnimation;
        const Object& head = *cheer.find("Head");
        int covered = 0;
        bool headSeen = false;
        app.afterFrame = [&] {
            if (!cheer.active()) return;
            // Each of its pictures apart: together they span a box that it does not fill, leaning in as it does.
            for (const Graphic* picture : cheer.getAll<Graphic>()) {
                const std::optional<Rect> seen = picture->active() ? screenRectOf(*picture) : std::nullopt;
                for (const Rect& stone : stones) covered += seen && seen->overlaps(stone) ? 1 : 0;
            }
            // It peeks in from beyond the edge, face first.
            const Rect face = in_view::rectOf(head);
            const float across = std::min(face.max.x, screen::kWidth) - std::max(face.min.x, 0.0f);
            headSeen = headSeen || (across >= face.size().x / 2 && face.min.y >= 0 && face.max.y <= screen::height());
        };
        answer(game->TargetNumber);
        app.wait(kCheerSeconds);
        app.afterFrame = nullptr;
        EXPECT_EQ(covered, 0) << "pictures over stones, frame by frame";
        EXPECT_TRUE(headSeen);
    }
}

TEST_F(DinoMath, PausedIsSentOnThePausePanelsWordNotOnPausing) {
    app.tap("PauseButton");
    app.wait(2);
    EXPECT_EQ(app.eventCount("Paused"), 0);
    app.tap("Play");
    EXPECT_EQ(app.eventCount("Paused"), 1);
    EXPECT_EQ(app.eventCount("GamePausedEvent"), 1);
}

}  // namespace
}  // namespace playnest::dino_math
