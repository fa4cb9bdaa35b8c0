#pragma once

#include "games/color_rings/ColorringsDino.h"
#include "games/color_rings/RingsBoard.h"
#include "games/color_rings/RingsProgress.h"
#include "games/color_rings/RingsSound.h"
#include "shell/frame/GameFrame.h"

namespace playnest::color_rings {

/// A cell of the board, by column and row.
using Coords = glm::ivec2;

/// A board of cells in a field, whose object stands at the field's lower left corner.
class BaseGameController : public GameFrame {
public:
    /// Columns and rows.
    Coords bricksCount{3, 3};
    Ref<Object> fieldTransform;
    /// In the field's own units.
    Vec2 fieldSize{1};
    /// A cell; its pivot is its middle.
    Template brickPrefab;
    Ref<SoundCollection> soundCollection;

    Vec2 GetBrickSize() const { return fieldSize / Vec2(bricksCount); }
    /// The middle of a cell, in the field.
    Vec2 GetBrickPosition(Coords coords) const;
    Vec2 GetWorldBrickSize() const;
    /// The cell under a point of the world, rounded half to even; it may lie outside the board.
    Coords BrickPositionToCoords(Vec2 position, Vec2 pivot = anchors::Centre) const;
};

/// One round: pieces come one by one until the board is full, and every clear scores.
class GameController_Rings : public BaseGameController {
public:
    /// Names the saved state and the theme collection.
    static constexpr auto kGameId = "ColorRings";
    static constexpr auto kTutorialKey = "ColorRingsTutorial";
    static constexpr int kTutorialShowings = 200;
    static constexpr int maxRingsToSpawn = 2;

    /// Cells that all hold a colour, in line order, with the colours that they share.
    struct RingsLine {
        std::vector<Ref<RingsController>> rings;
        std::vector<int> colors;
    };

    Ref<Text> scoreText;
    /// The board under the cells.
    Ref<Sprite> fieldBg;
    /// The hollow under a cell.
    Template emptyBrickPrefab;
    Template nextRingPrefab;
    /// The flash along a cleared line.
    Template lineVfx;
    Ref<Object> lineParent;
    Ref<Object> nextRingParent;

    int startColorsCount = 4;
    int colorsCount = 8;
    /// The weight of each colour index.
    std::vector<float> colorsProbabilities;
    bool hasFinished = false;
    Ref<ColorringsDino> dino;

    /// By [x][y].
    std::vector<std::vector<Ref<RingsController>>> rings;
    Ref<NextRingController> nextRing;
    std::vector<RingsLine> lines;
    std::vector<Ref<RingsController>> colorToRemove;
    GameStateRings* gameState = nullptr;

    std::vector<int> colorsIndexes;
    std::vector<float> probabilities;
    int currentColorsCount = 0;

    std::string endSound, pickSound, matchSound, matchSoundMulti, dropSound;

    /// 1, 2 or 3.
    static int starsFor(int score);
    int score() const { return gameState ? gameState->score : 0; }

    void created() override;
    void start() override;

    void StartGame();
    void SaveGame();
    void SpawnNextRing(bool loaded);
    void SetNextRing(NextRingController& piece);
    /// Shows where the piece fits.
    void HighlightField(NextRingController& piece, bool on);
    void RingOnPointerUp(NextRingController& piece);
    void OnColorMerge(RingsController& cell, int color);
    void CheckLines();
    void CheckGameOver();
    void OnGameFinished();
    void OnScoreUpdate();
    void GetProbabilities();
    void ShowHelpPanel();
    void CloseHelpPanel();

private:
    void paint(const ThemePreset& theme);
    std::vector<Ref<Sprite>> hollows_;
    void showScore();
    void addToScore(int points);
    /// The slots of every cell with room for one ring and `extra` more, column by column.
    std::vector<Slots> FreeBricks(int extra) const;
    void CheckLine(const RingsController& first, const std::vector<Ref<RingsController>>& line);
    void CountScore();
    Sequence DrawLines(std::vector<RingsLine> found);
    /// Ends the round once, however it comes to an end.
    void finish(bool withSound);
    Sequence ShowEndPanel(float delay, int stars);
};

}  // namespace playnest::color_rings
