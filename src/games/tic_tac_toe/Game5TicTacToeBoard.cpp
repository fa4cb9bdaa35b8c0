/*
 * Runs a match from the opening panel to the end panel as a chain of coroutines and callbacks.
 * changeTurn() opens a seat's turn, and SquarePressed() or CheckAiMove() answers it. Both go
 * through place(), which writes the mark, looks for an end and, if there is none, opens the other
 * seat's turn. currentPlayerTurn decides who may move and which mark is written.
 */
#include "games/tic_tac_toe/Game5TicTacToeBoard.h"

#include "kit/effects/Effects.h"

namespace playnest::tic_tac_toe {
namespace {

/// Of a draw from 0 to 99, the highest that lets the child begin.
constexpr int kChildBeginsUpTo = 35;
constexpr int kTutorialShowings = 3;
// As long as the "Meet" clip that plays on the panel.
constexpr float kVersusSeconds = 4.5f;
constexpr float kTurnChangeSeconds = 0.2f;
constexpr float kWaitingOpacity = 0.5f;
constexpr Vec2 kEnemyPunch{1.1f, 1.1f};
constexpr int kBlinks = 3;
constexpr float kBlinkAlpha = 0.2f;

}  // namespace

// Indexes allBoardSquares up to kCells, so the scene must have filled it before this runs.
void Game5TicTacToeBoard::created() {
    childSeat_ = rng::integer(0, 100) <= kChildBeginsUpTo ? eTurn::PLAYER_ONE : eTurn::PLAYER_TWO;
    // HARD is 2, which makes maxDepth 3.
    ai.SetDifficulty(Ai::HARD);
    for (int i = 0; i < BoardT::kCells; ++i) {
        allBoardSquares[i].button->onClick.subscribe(
            this, [this, pos = BoardT::positionOf(i)] { SquarePressed(pos.x, pos.y); });
    }
    setUp();
    if (claimTutorial("TicTacToeTutorial", kTutorialShowings)) {
        Help->onClosed.subscribe(this, [this] { run(startMatch()); });
        Help->show({.unscaled = false});
    } else {
        run(startMatch());
    }
}

Sequence Game5TicTacToeBoard::startMatch() {
    VsPanel->setActive(true);
    co_await seconds(kVersusSeconds);
    VsPanel->setActive(false);
    run(changeTurn(eTurn::PLAYER_ONE));
}

Sequence Game5TicTacToeBoard::changeTurn(eTurn seat) {
    // Set before the pause, so a tap is accepted at once. Until the first call the turn is NONE,
    // and taps are refused.
    currentPlayerTurn = seat;
    const bool childMoves = seat == childSeat_;
    (childMoves ? enemy : child).turnIndicator->setOpacity(kWaitingOpacity);
    co_await seconds(kTurnChangeSeconds);
    // A quick child has moved already.
    if (currentPlayerTurn != seat) co_return;
    const Side& mover = childMoves ? child : enemy;
    mover.turnIndicator->setOpacity(1);
    tween(mover.turnIndicator).punchScale({0.25f, 0.25f}, 0.6f, 3);
    if (childMoves) {
        audioSource->playOneShot("tic_tac_toe/your-turn");
        // A child who wins within the pause leaves currentPlayerTurn as it was, so the test above
        // does not catch it; without this one the wave would follow the winner's dance.
        if (!isOver()) child.dino->play(DinoClip::Wave);
    } else {
        after(rng::real(0.2f, 1.5f), [this] { CheckAiMove(); });
    }
}

bool Game5TicTacToeBoard::SquarePressed(int x, int y) {
    if (!isChildsTurn() || !board.CheckEmptyPosition(x, y)) return false;
    Object& mark = place(child, {x, y}).setScale(0.5f);
    tween(mark).scale(1, 0.3f).ease(Ease::OutBack);
    return true;
}

void Game5TicTacToeBoard::CheckAiMove() {
    if (const auto pos = ai.MakeMove(childMark() == BoardT::X ? BoardT::O : BoardT::X, board)) {
        tween(place(enemy, *pos)).punchScale(kEnemyPunch, 1);
    }
}

// The mark written follows currentPlayerTurn, not `side`, so callers must pass the side whose turn
// it is.
Object& Game5TicTacToeBoard::place(Side& side, BoardPosition pos) {
    const Square& square = allBoardSquares[BoardT::indexOf(pos)];
    // A new mark swells beyond its square, so it must lie over the squares after it.
    square.button->setSiblingIndex(BoardT::kCells);
    Object& mark = instantiate(side.mark, square.button);
    // Listed before CheckWinner(), so that the last head placed also gets its joyful or sad face.
    side.placed.push_back(mark.getAll<Dino>().front());
    child.dino->lookAt(mark.position());
    enemy.dino->lookAt(mark.position());

    const bool byPlayerOne = currentPlayerTurn == eTurn::PLAYER_ONE;
    board.ApplyMove(pos, byPlayerOne ? BoardT::X : BoardT::O);
    audioSource->playOneShot(&side == &child ? "tic_tac_toe/player-move" : "tic_tac_toe/ai-move");
    CheckWinner();
    if (!isOver()) run(changeTurn(byPlayerOne ? eTurn::PLAYER_TWO : eTurn::PLAYER_ONE));
    return mark;
}

void Game5TicTacToeBoard::CheckWinner() {
    const BoardWinner winner = board.CheckWinner();
    if (winner.mark == BoardT::EMPTY) {
        // A tie is considered only once there is no winner, so a mark that fills the last cell and
        // completes a run still wins.
        if (board.GetEmptyPositions().empty() && decide(Outcome::Tie)) run(ShowEndPanel());
        return;
    }
    const bool childWon = winner.mark == childMark();
    if (!decide(childWon ? Outcome::Won : Outcome::Failed)) return;
    for (const BoardPosition pos : winner.positions) run(blink(allBoardSquares[BoardT::indexOf(pos)].tile));
    // Copies `childWon`, because the second playing comes a second after this method has returned.
    const auto sound = [this, childWon] { audioSource->playOneShot(childWon ? "sfx/right" : "tic_tac_toe/lose"); };
    sound();
    after(1, sound);
    cheerAndSulk(childWon ? child : enemy, childWon ? enemy : child);
    run(ShowEndPanel());
}

void Game5TicTacToeBoard::cheerAndSulk(Side& winner, Side& loser) {
    winner.dino->play(DinoClip::Dance);
    loser.dino->play(DinoClip::Sulk);
    for (const auto& head : winner.placed) head->setFace(DinoFace::Joy);
    for (const auto& head : loser.placed) head->setFace(DinoFace::Sad);
}

// Even fades go down and odd ones up, so the sixth leaves the tile opaque. Each wait is slightly
// longer than its fade, about 3.1 seconds in all, which ends before ShowEndPanel() brings up the
// versus panel after 4.
Sequence Game5TicTacToeBoard::blink(Ref<Sprite> tile) {
    addEffect(tile->parent(), Effect::Sparkle, {.loop = true});
    for (int fade = 0; fade < 2 * kBlinks; ++fade) {
        tween(tile).fade(fade % 2 == 0 ? kBlinkAlpha : 1, 0.5f);
        co_await seconds(0.51f);
    }
}

Sequence Game5TicTacToeBoard::ShowEndPanel() {
    addCoins();
    co_await seconds(1);
    if (outcome() == Outcome::Won) {
        audioSource->playOneShot("sfx/applause");
        FXGameEnd->setActive(true);
    }
    co_await seconds(3);
    showVersusPanel();
    noteOutcome();
}

}  // namespace playnest::tic_tac_toe
