#pragma once

#include "games/dino_math/DinoMathNumbers.h"
#include "games/dino_math/DinoMathSegments.h"
#include "kit/cast/Dino.h"
#include "shell/frame/GameFrame.h"

namespace playnest::dino_math {

/// What one question asks.
struct Problem {
    /// "c" to count one group, "+" to add two.
    std::string operation;
    int target = 0;
    /// The groups: one to count, or the two addends.
    std::vector<int> groups;
};

/// Draws a question: to count 1 to 15 pictures, or to add two groups of at most 8 to a sum of 2 to 15.
Problem drawQuestion();

/// Twelve questions: count the little dinosaurs, or add two groups, and tap the number. Wrong answers cost nothing.
class DinoMathGame : public GameFrame {
public:
    static constexpr int QuestionToSolve = 12;
    /// The hint has been given in this visit.
    static inline bool hasHinted = false;

    /// Reshuffled before and during every question.
    std::vector<std::string> AllDinos;
    Template SegmentPrefab, GroupPrefab, PlusSign;
    /// Cheers on a right answer.
    Ref<Object> RightAnimation;
    Ref<DinoMathNumbersPanel> NumbersPanel;
    /// Where questions are shown, and the room for their pictures there, inside the board's frame.
    Ref<Object> QuestionArea;
    Vec2 room{0};
    /// Holds the board between one question and the next: a star with the number just found.
    Ref<Object> Answer;
    Ref<Text> AnswerLabel;
    Ref<AudioSource> loopSource;

    int TargetNumber = 0;
    std::string operation = "+";
    Ref<Object> Question;
    int QuestionCount = 0;

    void start() override;
    void destroyed() override { hasHinted = false; }
    void onPauseEvent(const std::string& value) override;

    /// Shows that question in place of the one on show.
    void ask(const Problem& question);
    /// The pictures of the question on show.
    int picturesShown() const;
    /// Every picture of the question has come.
    bool allShown() const;

private:
    /// The steps between pictures, and the most that one may cover, for a question of so many rows.
    struct Spacing {
        float row = 0, column = 0;
        Vec2 picture{0};
    };

    void GenerateQuestion();
    Spacing spacingFor(float rows) const;
    void showCount(int count, const Spacing& spacing);
    void showSum(int first, int second, const Spacing& spacing);
    void hideQuestion();
    DinoMathCompositeSegment& addGroup(Object& parent, std::string name, int count, RowLayout layout,
                                       const Spacing& spacing);
    void EvaluateAnswer(int value);
    Sequence NextQuestion();
    void showAnswer();
    Sequence Hint();
    Sequence ShowEndPanel();
};

}  // namespace playnest::dino_math
