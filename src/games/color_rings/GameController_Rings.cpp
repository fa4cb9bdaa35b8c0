/*
 * Runs a round in which pieces of coloured rings are dropped into the cells of a square board.
 * StartGame builds the cells and the first piece; after that each accepted drop drives the game
 * through RingOnPointerUp, which merges the piece, clears lines, then spawns the next piece or
 * ends the round, and saves. The cells' ringStates are the shared truth that line checks, piece
 * making and saving all read. The score decides how many colours new pieces draw from. A round
 * ends when the board is full or when a cell reports its end, and both count as won.
 */
#include "games/color_rings/GameController_Rings.h"

#include <cmath>
#include <numeric>

#include "kit/effects/Effects.h"

namespace playnest::color_rings {
namespace {

constexpr int kOneColorBonus = 10;
/// Above this score a sixth colour comes in.
constexpr int kScoreForSixColors = 144;
constexpr int kMostColorsEarly = 5;
constexpr int kMostColors = 6;
constexpr int kHighestOneStarScore = 125;
constexpr int kLowestThreeStarScore = 175;

constexpr float kEndPanelDelay = 1;
constexpr float kLineDelay = 0.15f;
constexpr float kLineSeconds = 1;
constexpr float kAfterLinesSeconds = 0.65f;
constexpr Vec2 kScorePunch{0.3f, 0.3f};
constexpr float kMergeBurstScale = 0.7f;
constexpr Vec2 kNestBounce{0.08f, 0.08f};
constexpr float kNestBounceSeconds = 0.35f;

/// Rounds half to even, as the board's coordinates do.
int roundToEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// The middle of a cell in the field's own units, not the world's: with cells of 1.5, cell (1, 2)
// lies at (2.25, 3.75).
Vec2 BaseGameController::GetBrickPosition(Coords coords) const {
    const Vec2 size = GetBrickSize();
    return Vec2(coords) * size + size * anchors::Centre;
}

// Both corners go through the field's transform, so the result includes the board's scale, which
// differs from screen to screen. The subtraction holds only while the field is not rotated.
Vec2 BaseGameController::GetWorldBrickSize() const {
    const Vec2 lowerLeft = fieldTransform->toWorld({0, 0});
    const Vec2 upperRight = fieldTransform->toWorld(fieldSize);
    return (upperRight - lowerLeft) / Vec2(bricksCount);
}

// Undoes GetBrickPosition in world units. With cells of 1.5, a pivot of 0.5 and the corner at 0, a
// position of 2.25 gives (2.25 - 0.75) / 1.5 = 1. Positions off the board give coordinates out of
// range, which the caller has to reject.
Coords BaseGameController::BrickPositionToCoords(Vec2 position, Vec2 pivot) const {
    const Vec2 lowerLeft = fieldTransform->toWorld({0, 0});
    const Vec2 size = GetWorldBrickSize();
    const Vec2 cell = (position - lowerLeft - pivot * size) / size;
    return {roundToEven(cell.x), roundToEven(cell.y)};
}

// 125 points give one star, 126 to 174 two, and 175 three.
int GameController_Rings::starsFor(int score) {
    if (score <= kHighestOneStarScore) return 1;
    return score < kLowestThreeStarScore ? 2 : 3;
}

void GameController_Rings::created() {
    setUp();
}

// The hollows are made before paint, which colours them, and the saved state is in place before
// StartGame writes to it.
void GameController_Rings::start() {
    for (int x = 0; x < bricksCount.x; ++x) {
        for (int y = 0; y < bricksCount.y; ++y) {
            Object& hollow = instantiate(emptyBrickPrefab, fieldTransform);
            hollow.setLocalPosition(GetBrickPosition({x, y}));
            hollows_.emplace_back(hollow.get<Sprite>());
        }
    }
    UserProgress& progress = UserProgress::Current();
    gameState = progress.GetGameState(kGameId);
    if (!gameState) {
        // Ownership goes to the progress store, so the pointer is fetched from there again.
        progress.SetGameState(kGameId, std::make_unique<GameStateRings>());
        gameState = progress.GetGameState(kGameId);
    }
    progress.setCurrentGameId(kGameId);
    // Only now does the theme service know which collection to load.
    paint(ThemeController::Instance().CurrentTheme());
    // OnScoreUpdate adds one to this, so a round opens with five colours if colorsCount allows. It
    // must be set before StartGame.
    startColorsCount = 4;

    if (claimTutorial(kTutorialKey, kTutorialShowings)) {
        ShowHelpPanel();
    } else {
        StartGame();
    }
}

void GameController_Rings::paint(const ThemePreset& theme) {
    mainCamera().background = theme.backgroundColor;
    fieldBg->setSkin(theme.fieldColor);
    for (const Ref<Sprite>& hollow : hollows_) hollow->setSkin(theme.emptyColor);
    scoreText->style.color = theme.text;
}

void GameController_Rings::ShowHelpPanel() {
    showHelpThen([this] { CloseHelpPanel(); });
}

void GameController_Rings::CloseHelpPanel() {
    StartGame();
}

// Begins from an empty score and new cells. OnScoreUpdate has to run before SpawnNextRing, because
// it fills the colour lists that the piece draws from, and SaveGame comes last so that the first
// piece is saved too.
void GameController_Rings::StartGame() {
    rings.assign(bricksCount.x, std::vector<Ref<RingsController>>(bricksCount.y));
    for (int x = 0; x < bricksCount.x; ++x) {
        for (int y = 0; y < bricksCount.y; ++y) {
            auto& cell = instantiate<RingsController>(brickPrefab, fieldTransform);
            cell.setLocalPosition(GetBrickPosition({x, y}));
            cell.MergeColor.subscribe(this, [this, &cell](int color) { OnColorMerge(cell, color); });
            // Once for each cell, however many drops it takes: the round has one end.
            cell.OnRingsEnd.subscribe(this, &GameController_Rings::OnGameFinished);
            rings[x][y] = cell;
        }
    }
    gameState->setScore(0);
    gameState->isGameOver = false;
    showScore();
    OnScoreUpdate();
    SpawnNextRing(false);
    SaveGame();
}

// Cells are stored column by column in one flat list: on a board three high, cell (1, 2) goes to 1
// * 3 + 2 = 5. While no piece waits, the piece saved before is left as it was.
void GameController_Rings::SaveGame() {
    if (!gameState) return;
    std::vector<RingState> cells(bricksCount.x * bricksCount.y);
    for (int x = 0; x < std::ssize(rings); ++x) {
        for (int y = 0; y < std::ssize(rings[x]); ++y) {
            const Slots& slots = rings[x][y]->ringStates;
            cells[x * bricksCount.y + y].State.assign(slots.begin(), slots.end());
        }
    }
    gameState->colors = currentColorsCount;
    gameState->rings = std::move(cells);
    if (nextRing) gameState->nextRing.assign(nextRing->slots().begin(), nextRing->slots().end());
    UserProgress::Current().SaveGameState(kGameId);
}

void GameController_Rings::SpawnNextRing(bool loaded) {
    // A cell may report the end during a drop, and the rest of that drop still runs up to here;
    // this keeps a new piece from appearing after the end.
    if (hasFinished) return;
    dino->DinoWin();
    auto& piece = instantiate<NextRingController>(nextRingPrefab, nextRingParent, nextRingParent->position());
    piece.Init(brickPrefab);
    piece.PointerDown.subscribe(this, [this](NextRingController& held) { HighlightField(held, true); });
    piece.PointerUp.subscribe(this, &GameController_Rings::RingOnPointerUp);
    nextRing = piece;
    if (!loaded) SetNextRing(piece);
    tween(nextRingParent).punchScale(kNestBounce, kNestBounceSeconds, 3);
}

// Copies the slots of each cell that can take extra + 1 rings.
std::vector<Slots> GameController_Rings::FreeBricks(int extra) const {
    std::vector<Slots> candidates;
    for (const auto& column : rings) {
        for (const auto& cell : column) {
            if (cell->FreeStates() - 1 >= extra) candidates.push_back(cell->ringStates);
        }
    }
    return candidates;
}

// Makes a piece that is sure to fit somewhere: it copies the slots of a random cell with enough
// room and puts rings only where that cell is free.
void GameController_Rings::SetNextRing(NextRingController& piece) {
    int maxRingsCount = 0;
    for (const auto& column : rings) {
        for (const auto& cell : column) maxRingsCount = std::max(maxRingsCount, cell->FreeStates());
    }
    maxRingsCount = std::min(maxRingsCount, maxRingsToSpawn);

    // The piece gets extra + 1 rings, and the upper bound is left out of the draw: a maximum of 2
    // gives extra 0 or 1, so one or two rings.
    int extra = rng::integer(0, maxRingsCount);
    std::vector<Slots> candidates = FreeBricks(extra);
    if (extra > 0 && candidates.empty()) candidates = FreeBricks(--extra);
    // With no cell to copy, the first two slots are offered as free.
    const Slots pattern =
        maxRingsCount == 0 || candidates.empty() ? Slots{emptyColor, emptyColor, 1} : rng::pick(candidates);

    std::vector<int> freePositions;
    for (int slot = 0; slot < std::ssize(pattern); ++slot) {
        if (pattern[slot] == emptyColor) freePositions.push_back(slot);
    }
    // Working copies, from which each drawn colour is removed, so the rings of one piece all
    // differ in colour.
    std::vector<int> colors = colorsIndexes;
    std::vector<float> weights = probabilities;
    for (int ring = 0; ring <= extra && !freePositions.empty() && !colors.empty(); ++ring) {
        const auto position = freePositions.begin() + rng::integer(0, static_cast<int>(freePositions.size()));
        const int color = Probabilities::GetRandomValue(colors, weights);
        piece.SetState(*position, color);
        const auto drawn = std::ranges::find(colors, color) - colors.begin();
        colors.erase(colors.begin() + drawn);
        // Removed at the same index as the colour, so that the remaining weights still belong to
        // their colours.
        if (drawn < std::ssize(weights)) weights.erase(weights.begin() + drawn);
        freePositions.erase(position);
    }
}

void GameController_Rings::HighlightField(NextRingController& piece, bool on) {
    audioSource->playOneShot(pickSound);
    for (const auto& column : rings) {
        for (const auto& cell : column) cell->Highlight(on && cell->CanMerge(piece.slots()));
    }
}

// Drops that are off the board or do not fit return early and leave the piece in play with nothing
// changed. An accepted drop clears lines before it tests for a full board, so a drop that fills
// the last slot and completes a line can still free room.
void GameController_Rings::RingOnPointerUp(NextRingController& piece) {
    HighlightField(piece, false);
    // A finger that lifts behind the pause panel changes nothing on the board.
    if (timeScale() == 0) return;
    const Coords coords = BrickPositionToCoords(piece.position());
    if (coords.x < 0 || coords.y < 0 || coords.x >= bricksCount.x || coords.y >= bricksCount.y) return;
    RingsController& target = *rings[coords.x][coords.y];
    if (!target.CanMerge(piece.slots())) return;

    target.Merge(piece.slots());
    piece.Clear();
    audioSource->playOneShot(dropSound);
    // Until the next piece is spawned, SaveGame must not store the spent one, and the hatchling on
    // the pond looks at the board instead.
    nextRing = nullptr;
    CheckLines();
    CheckGameOver();
    SaveGame();
}

// Clears one colour from the whole board, not just from the cell that reported it. The bonus is a
// flat 10, however many rings go.
void GameController_Rings::OnColorMerge(RingsController& cell, int color) {
    colorToRemove.clear();
    for (const auto& column : rings) {
        for (const auto& other : column) {
            // The cells are gathered first and cleared afterwards, so clearing cannot affect the
            // search.
            if (std::ranges::count(other->ringStates, color) > 0) colorToRemove.push_back(other);
        }
    }
    audioSource->playOneShot(matchSoundMulti);
    addToScore(kOneColorBonus);
    for (const auto& other : colorToRemove) other->Clear(color);
    soundCollection->play(SoundId::Merging);
    spawnEffect(Effect::StarBurst, cell.position(), kMergeBurstScale);
}

// Finds all lines before clearing a ring, so a cell where two lines cross counts as part of both.
void GameController_Rings::CheckLines() {
    lines.clear();
    const int width = bricksCount.x;
    const int height = bricksCount.y;
    const auto check = [this](std::vector<Ref<RingsController>> line) { CheckLine(*line.front(), line); };
    for (int x = 0; x < width; ++x) check(rings[x]);
    for (int y = 0; y < height; ++y) {
        std::vector<Ref<RingsController>> row;
        for (int x = 0; x < width; ++x) row.push_back(rings[x][y]);
        check(row);
    }
    // The diagonals assume a square board.
    std::vector<Ref<RingsController>> diagonal, otherDiagonal;
    for (int i = 0; i < width; ++i) {
        diagonal.push_back(rings[i][i]);
        otherDiagonal.push_back(rings[i][height - 1 - i]);
    }
    check(diagonal);
    check(otherDiagonal);

    logging::debug("lines.Count {}", lines.size());
    if (lines.empty()) {
        SaveGame();
        return;
    }
    audioSource->playOneShot(lines.size() == 1 ? matchSound : matchSoundMulti);
    CountScore();
    // The sequence takes its list by value; it outlives this call, and the next drop empties the
    // member.
    run(DrawLines(lines));
}

// A line needs a colour held by every cell, in whatever slot, so testing the first cell's colours
// is enough. A line can match in several colours at once.
void GameController_Rings::CheckLine(const RingsController& first, const std::vector<Ref<RingsController>>& line) {
    RingsLine found{.rings = line};
    for (const int color : first.GetColors()) {
        const auto holds = [color](const Ref<RingsController>& cell) {
            return std::ranges::count(cell->ringStates, color) > 0;
        };
        if (std::ranges::all_of(line, holds)) found.colors.push_back(color);
    }
    if (!found.colors.empty()) lines.push_back(std::move(found));
}

// Rings are counted before their colour is cleared, and the sum is multiplied by the number of
// lines. One line of three single rings gives 3 * 1 = 3; two separate lines of that kind give 6 *
// 2 = 12.
void GameController_Rings::CountScore() {
    int counter = 0;
    for (const RingsLine& line : lines) {
        for (const int color : line.colors) {
            for (const auto& cell : line.rings) {
                counter += static_cast<int>(std::ranges::count(cell->ringStates, color));
            }
            for (const auto& cell : line.rings) cell->Clear(color);
        }
    }
    addToScore(counter * static_cast<int>(lines.size()));
    OnScoreUpdate();
}

Sequence GameController_Rings::DrawLines(std::vector<RingsLine> found) {
    co_await seconds(kLineDelay);
    // The beams lie in the field's own units, as long as its diagonal.
    const float diagonal = std::hypot(fieldSize.x, fieldSize.y);
    for (const RingsLine& line : found) {
        const Vec2 from = line.rings.front()->position();
        const Vec2 along = line.rings.back()->position() - from;
        // The second cell is the middle of a line of three, so the beam is centred on it.
        Object& flash = instantiate(lineVfx, lineParent, line.rings[1]->position());
        // The beam's picture stands upright: a column, at 90 degrees, needs no turn, and a row, at
        // 0, is turned by -90.
        flash.setAngle(angleOf(along) - 90);
        flash.setScale({flash.scale().x, diagonal});
        // A line that matched in several colours shows only the first.
        flash.get<Sprite>()->setSkin(ThemeController::Instance().CurrentTheme().spriteColors[line.colors.front()]);
        flash.destroy(kLineSeconds);
    }
    co_await seconds(kAfterLinesSeconds);
}

// One cell with a free slot is enough to go on, since SetNextRing fits the piece to such a cell.
void GameController_Rings::CheckGameOver() {
    for (const auto& column : rings) {
        for (const auto& cell : column) {
            if (!cell->IsFull()) return SpawnNextRing(false);
        }
    }
    finish(true);
}

void GameController_Rings::OnGameFinished() {
    finish(false);
}

// Both ends of a round meet here, and decide lets through only the call it accepts. hasFinished is
// set before ShowEndPanel, which reports the win only if it is set.
void GameController_Rings::finish(bool withSound) {
    if (!decide(Outcome::Won)) return;
    gameState->isGameOver = true;
    SaveGame();
    hasFinished = true;
    if (withSound) audioSource->playOneShot(endSound);
    run(ShowEndPanel(kEndPanelDelay, starsFor(score())));
}

// At 144 points there are still five colours, and at 145 six, in both cases no more than
// colorsCount.
void GameController_Rings::OnScoreUpdate() {
    if (score() > kScoreForSixColors) {
        startColorsCount = kMostColorsEarly;
        currentColorsCount = std::min(colorsCount, kMostColors);
    } else {
        currentColorsCount = std::clamp(startColorsCount + 1, 0, colorsCount);
    }
    logging::debug("currentColorsCount {}", currentColorsCount);
    GetProbabilities();
}

void GameController_Rings::GetProbabilities() {
    if (std::ssize(colorsProbabilities) < currentColorsCount) {
        logging::error("the rings have {} colour weights for {} colours", colorsProbabilities.size(),
                       currentColorsCount);
    }
    // Too few weights are logged, and the round goes on with as many colours as have one. For five
    // colours this yields indexes 0 to 4 and the first five weights.
    const int count = std::min(currentColorsCount, static_cast<int>(colorsProbabilities.size()));
    colorsIndexes.resize(count);
    std::iota(colorsIndexes.begin(), colorsIndexes.end(), 0);
    probabilities.assign(colorsProbabilities.begin(), colorsProbabilities.begin() + count);
}

void GameController_Rings::showScore() {
    scoreText->text = std::to_string(score());
}

// The colour count is not worked out again here; CountScore calls OnScoreUpdate for that.
void GameController_Rings::addToScore(int points) {
    gameState->setScore(score() + points);
    showScore();
    tween(scoreText).punchScale(kScorePunch, 0.4f, 3);
}

Sequence GameController_Rings::ShowEndPanel(float delay, int stars) {
    // Reported ahead of the wait, so the result does not depend on the panel's delay.
    if (hasFinished) reportWin();
    co_await seconds(delay);
    FXGameEnd->setActive(true);
    audioSource->playOneShot("sfx/applause");
    // The one game without levels whose record is kept under a level, "1".
    showCountPanel(stars, score(), Count::Points, {.level = "1"});
}

}  // namespace playnest::color_rings
