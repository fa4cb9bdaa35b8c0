/*
 * Runs one match from setup to the closing panel. On creation it takes the next rink design in
 * turn, switches on the variant that suits the screen, and gives the mallets and the puck their
 * limits. Those steps depend on their order: the design supplies the four variant holders, the fit
 * picks one of them and computes the outline, and the hand-out reads both. After a short delay the
 * puck appears, and from then on goals reported by name drive the score, the faces and the end of
 * the match.
 */
#include "games/air_hockey/Game6AirHockeyGameplay.h"

#include "shell/services/GameSettings.h"
#include "shell/services/GenericStats.h"

namespace playnest::air_hockey {
namespace {

constexpr float kStartDelay = 1.5f;
constexpr float kEndDelay = 1;
constexpr float kFanfareDelay = 1;
constexpr float kCelebrationSeconds = 4;
/// On the squarest screens the rink is small, so the computer and the puck are slower there.
constexpr float kSquareAiSpeed = 8;
constexpr float kSquarePuckSpeed = 20;
/// Beyond each end of the rink, the goal's pocket and a little more.
constexpr float kGoalReach = 1.5f;

/// In each variant: its child that holds the markers, and the markers' own holders of the three areas.
constexpr int kMarkersChild = 2;
// The markers' first two children are the goal mouths, so the areas start at 2. These numbers
// follow the order in which the scene adds the children, and must change with it.
constexpr int kPlayerMarkers = 2;
constexpr int kEnemyMarkers = 3;
constexpr int kPuckMarkers = 4;

std::string scoreText(int score) {
    return fmt::format("{} / {}", score, Game6AirHockeyGameplay::kWinningScore);
}

Object& childAt(const Object& parent, int index) {
    return *parent.children().at(index);
}

}  // namespace

void Game6AirHockeyGameplay::created() {
    setUp();
    // A match that was left half-way must not leave the next one thinking that its puck is in play.
    Game6AirHockeyPuck::WasGoal = false;
    Game6AirHockeyPuck::IsHit = false;
    chooseDesign();
    fitScreen();
    handOutBoundaries();
    scoreTextPlayer->text = scoreText(0);
    scoreTextEnemy->text = scoreText(0);
    GenericStats::NoteSceneVisit(scenes::activeName());
}

// Shows the stored design and at once saves the next, so a match left half-way still moves the
// turn on. With 2 stored, the triangular rink is shown and (2 + 1) % 3 = 0 is saved for the next
// visit.
void Game6AirHockeyGameplay::chooseDesign() {
    auto& settings = gameSettings();
    if (!settings.hasKey(kBoardKey)) settings.setInt(kBoardKey, 0);
    int stored = settings.getInt(kBoardKey);
    // Only the rotation below writes it, but a damaged file may hold anything.
    if (stored < 0 || stored >= kDesignCount) stored = 0;
    design = static_cast<Design>(stored);
    const std::array holders{holderNormal, holderHex, holderTriangle};
    for (int i = 0; i < kDesignCount; ++i) holders[i]->setActive(i == stored);
    settings.setInt(kBoardKey, (stored + 1) % kDesignCount);
    settings.save();

    const Object& chosen = *holders[stored];
    holder4by3 = childAt(chosen, 0);
    holder16by9 = childAt(chosen, 1);
    holder18by9 = childAt(chosen, 2);
    holder21by9 = childAt(chosen, 3);
}

void Game6AirHockeyGameplay::fitScreen() {
    // An aspect of 0.6 is not above 0.74 but is above 0.56, which gives index 1, the 16 by 9
    // shape.
    variant = variantFor(mainCamera().aspect());
    const std::array variants{holder4by3, holder16by9, holder18by9, holder21by9};
    for (int i = 0; i < kVariantCount; ++i) variants[i]->setActive(i == static_cast<int>(variant));
    mainCamera().size = cameraSize(variant, *this);
    // The other shapes leave both speeds as the components already have them.
    if (variant == Variant::Shape4by3) {
        aiPlayer->MaxMovementSpeed = kSquareAiSpeed;
        ball->MaxSpeed = kSquarePuckSpeed;
    }
    const RinkSize size = rinkSize(variant);
    outline = rinkOutline(design, size);
    // For the 16 by 9 shape the half height is 6.43 - 1.5 = 4.93, so the field reaches 6.43 up and
    // down, past the pockets, which are 1 deep.
    const Vec2 reach{size.halfWidth, size.halfHeight + kGoalReach};
    ball->field = {-reach, reach};
    ball->outline = outline;
    for (Node* piece : std::initializer_list<Node*>{&*aiPlayer, &*player, &*ball}) {
        piece->object().setScale(size.scale);
    }
}

void Game6AirHockeyGameplay::handOutBoundaries() {
    // The array must keep the order of Variant, whose value is the index.
    const Object& active = *std::array{holder4by3, holder16by9, holder18by9, holder21by9}[static_cast<int>(variant)];
    const Object& markers = childAt(active, kMarkersChild);
    playerBoundaryHolder = childAt(markers, kPlayerMarkers);
    enemyBoundaryHolder = childAt(markers, kEnemyMarkers);
    puckBoundaryHolder = childAt(markers, kPuckMarkers);
    player->BoundaryHolder = playerBoundaryHolder;
    aiPlayer->PlayerBoundaryHolder = enemyBoundaryHolder;
    aiPlayer->PuckBoundaryHolder = puckBoundaryHolder;
    player->outline = outline;
    aiPlayer->outline = outline;
}

void Game6AirHockeyGameplay::start() {
    run(startMatch());
}

Sequence Game6AirHockeyGameplay::startMatch() {
    co_await seconds(kStartDelay);
    Game6AirHockeyAudioManager::instance->PlayStartSound();
    ball->setActive(true);
}

void Game6AirHockeyGameplay::update() {
    const bool waiting = ball->active() && !Game6AirHockeyPuck::WasGoal && !player->canMove && !isOver();
    const bool show = patience_.runsOut(waiting);
    // The drag starts only while the hand is hidden, so it isn't begun again on each frame that
    // the hint stays up.
    if (show && !Hand->active()) Hand->drag(player->position(), ball->position());
    Hand->setActive(show);
}

void Game6AirHockeyGameplay::UpdateScore(const std::string& name) {
    // The name is that of the post the puck went into, so the computer's post means a point for
    // the child. Other names change nothing.
    const bool childScored = name == "GoalPostEnemy";
    if (!childScored && name != "GoalPostPlayer") return;
    ++(childScored ? scorePlayer : scoreEnemy);
    player->restart("Face", player->ChangeFaceGoalRoutine(childScored));
    aiPlayer->faceRenderer->play(childScored ? DinoClip::Sad : DinoClip::Cheer);
    scoreTextPlayer->text = scoreText(scorePlayer);
    scoreTextEnemy->text = scoreText(scoreEnemy);
    tween(childScored ? scoreTextPlayer : scoreTextEnemy).punchScale({0.4f, 0.4f}, 0.5f);
    onGoal(childScored);
    if (scorePlayer < kWinningScore && scoreEnemy < kWinningScore) return;
    // One call adds a single point to one side, so if the child isn't at the winning score here,
    // the computer is.
    if (decide(scorePlayer == kWinningScore ? Outcome::Won : Outcome::Failed)) {
        run(MatchFinished(scorePlayer == kWinningScore));
    }
}

// The panel comes 1 + 4 = 5 seconds after a loss, and 1 + 1 + 4 = 6 after a win, which also waits
// for the fanfare.
Sequence Game6AirHockeyGameplay::MatchFinished(bool playerWon) {
    aiPlayer->setEnabled(false);
    player->setEnabled(false);
    ball->MatchFinished();
    ball->setActive(false);
    Dino& winner = playerWon ? *player->faceRenderer : *aiPlayer->faceRenderer;
    Dino& loser = playerWon ? *aiPlayer->faceRenderer : *player->faceRenderer;
    winner.play(DinoClip::Dance);
    loser.play(DinoClip::Sulk);
    onMatchOver(playerWon);
    co_await seconds(kEndDelay);
    // A match against the computer counts, whoever wins it.
    addCoins();
    if (playerWon) {
        audioSource->playOneShot("sfx/win");
        co_await seconds(kFanfareDelay);
        FXGameEnd->setActive(true);
    }
    co_await seconds(kCelebrationSeconds);
    showVersusPanel();
    noteOutcome();
}

}  // namespace playnest::air_hockey
