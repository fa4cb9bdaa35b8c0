#include "games/odd_game/OddController.h"

#include "kit/Shuffle.h"

namespace playnest::odd_game {
namespace {

constexpr int kLaterStages = 3;
/// From the fourth stage on, a stage has five monsters with this chance in a hundred, else six.
constexpr int kFiveChance = 35;
/// The first arrangement, in which the odd one shows the second variant, has this chance in a hundred and one.
constexpr int kOddVariantChance = 50;
constexpr float kAppearStep = 0.1f;

constexpr float kLeaveSeconds = 0.5f;
constexpr float kClearSeconds = 0.5f;

constexpr float kHintAfter = 1;
constexpr float kHintSeconds = 3;

/// The help hand pulses between its full size and this share of it.
constexpr float kHelpPressed = 0.75f;
constexpr float kHelpStep = 0.75f;
constexpr float kHelpAfter = 2;
/// Between the top of the help hand's picture and the cut under the monster.
constexpr float kHelpClearance = 0.02f;

/// Towards the middle of the field, where the two columns of burrows leave room for a hand: 1 is to the right.
float inwards(const OddMonster& monster) {
    return monster.x() > 0 ? -1.0f : 1.0f;
}

constexpr float kButtonFadeSeconds = 0.2f;
constexpr float kCelebrationAfter = 0.2f;
constexpr float kEndPanelDelay = 3.5f;

}  // namespace

int OddController::starsFor(int wrong) {
    if (wrong <= 1) return 3;
    if (wrong <= 3) return 2;
    return 1;
}

bool OddController::contentIsSound() const {
    const auto problems = problemsWith(allSprites, oddSprites, kMonstersNeeded);
    for (const std::string& problem : problems) logging::error("OddGame: {}", problem);
    const bool gridFits = !allGrid.empty() && std::ssize(allGrid[0]->positions) >= levelNum.back();
    if (!gridFits) logging::error("OddGame: the grid has fewer places than a stage has monsters");
    return problems.empty() && gridFits;
}

void OddController::created() {
    // The visit goes unnoted here, and time runs on under the end panel.
    setUp();
}

void OddController::start() {
    if (!contentIsSound()) {
        if (decide(Outcome::Won)) run(ShowEndPanel());
        return;
    }
    currentLevel = 0;
    spriteIndex = 0;
    AllIndexes = ShuffleHelper::GenerateIntArr(static_cast<int>(allSprites.size()));
    ShuffleHelper::ShuffleInt(AllIndexes);
    SetStage();
    ShowHelp();
}

void OddController::SetStage() {
    selectedGrid = allGrid[0];
    ShuffleHelper::ShuffleGM(selectedGrid->positions);
    totalCount = levelNum[currentLevel];
    if (currentLevel >= kLaterStages) totalCount = rng::integer(0, 100) < kFiveChance ? 5 : 6;
    allMonsters.assign(totalCount, {});
    ++spriteIndex;
    SetMonsters();
}

void OddController::SetMonsters() {
    randOdd = rng::integer(0, totalCount);
    const int monster = AllIndexes[spriteIndex];
    const bool oddShowsSecond = firstTime || rng::integer(0, 100) <= kOddVariantChance;
    const std::string& odd = oddShowsSecond ? oddSprites[monster] : allSprites[monster];
    const std::string& others = oddShowsSecond ? allSprites[monster] : oddSprites[monster];
    for (int i = 0; i < totalCount; ++i) {
        auto& created = instantiate<OddMonster>(monsterPrefab, monstersCont, selectedGrid->positions[i]->position());
        if (i == randOdd) {
            created.SetOdd(odd);
        } else {
            created.SetSprite(others);
        }
        created.OnFound.subscribe(this, &OddController::OddFound);
        created.OnRightSelected.subscribe(this, &OddController::RestartStage);
        created.OnWrongSelected.subscribe(this, &OddController::WrongIncrease);
        allMonsters[i] = created;
    }
    ShowMonsters();
}

void OddController::ShowMonsters() {
    audioSource->playOneShot("odd_game/appear");
    const float rot = rotateNum[rng::integer(0, std::ssize(rotateNum))];
    run(ShowHand());
    for (int i = 0; i < std::ssize(allMonsters); ++i) allMonsters[i]->ShowMonster(kAppearStep * i, rot);
}

void OddController::WrongIncrease() {
    ++totalWrong;
    host->play(DinoClip::HeadShake);
}

void OddController::OddFound() {
    host->play(DinoClip::Cheer);
    for (const auto& monster : allMonsters) {
        if (monster) monster->stopTaps();
    }
}

void OddController::RestartStage() {
    audioSource->playOneShot("odd_game/hide");
    for (const auto& monster : allMonsters) {
        if (monster) monster->HideMonster();
    }
    run(WaitBeforeRestartStage());
}

Sequence OddController::WaitBeforeRestartStage() {
    co_await seconds(kLeaveSeconds);
    ++currentLevel;
    ProgressBar->setProgress(static_cast<float>(currentLevel) / maxLevel);
    co_await seconds(kClearSeconds);
    for (auto& monster : allMonsters) {
        if (monster) monster->destroy();
        monster = {};
    }
    if (currentLevel < maxLevel) {
        SetStage();
    } else if (decide(Outcome::Won)) {
        run(ShowEndPanel());
    }
}

Ref<OddMonster> OddController::oddStanding() const {
    const Ref<OddMonster> odd = allMonsters.empty() ? Ref<OddMonster>{} : allMonsters[randOdd];
    return odd && odd->isActive ? odd : Ref<OddMonster>{};
}

/// Once every visit: a hand taps beside the odd one of the first stage, from the side that faces the middle of the
/// field, level with the burrow's mouth. Its fingertip reaches the monster's edge, and the hand lies beside it, so that
/// it hides nothing of what makes the monster odd.
Sequence OddController::ShowHand() {
    co_await seconds(kHintAfter);
    if (!std::exchange(firstTime, false)) co_return;
    // A child who found the odd one by now needs no hand pointing at it as it leaves.
    const Ref<OddMonster> odd = oddStanding();
    if (!odd) co_return;
    const float side = inwards(*odd);
    handObj->setScale({side, 1});
    handObj->get<HintHand>()->tap(odd->besideMouth(side));
    handObj->setActive(true);
    co_await seconds(kHintSeconds);
    handObj->setActive(false);
}

/// Once a run of the app: a hand pulses below the first odd one.
void OddController::ShowHelp() {
    if (!std::exchange(ShouldShowHelp, false)) {
        HelpHand->setActive(false);
        return;
    }
    HelpHand->setActive(true);
    HelpHand->setOpacity(0);
    run(PulseHelpHand());
}

/// The hand points up at the odd one from the front of its mound, leaning outwards, away from the hint hand beside it.
/// No part of it reaches above the cut under the monster, so it never covers what the monster shows.
Sequence OddController::PulseHelpHand() {
    co_await seconds(kHelpAfter);
    const Ref<Object> help = HelpHand;
    const Ref<OddMonster> odd = oddStanding();
    if (!odd) {
        help->setActive(false);
        co_return;
    }
    const float outwards = -inwards(*odd);
    const auto sized = [&](float share) { return Vec2(outwards, 1) * (helpHandScale * share); };
    help->setPosition(odd->belowCut(helpHandReach + kHelpClearance * odd->artScale));
    help->setScale(sized(1));
    tween(help).opacity(1, kHelpStep);
    for (int i = 0; i < 5; ++i) {
        tween(help).scale(sized(i % 2 == 0 ? kHelpPressed : 1), kHelpStep).delay(kHelpStep * (i + 1));
    }
    tween(help).scale(sized(kHelpPressed), kHelpStep).delay(kHelpStep * 6);
    tween(help).opacity(0, kHelpStep).delay(kHelpStep * 6).then([help] { help->setActive(false); });
}

Sequence OddController::ShowEndPanel() {
    if (Object* button = TopBar->find("PauseButton")) {
        tween(*button).opacity(0, kButtonFadeSeconds).then([pause = Ref<Object>(*button)] { pause->setActive(false); });
    }
    host->play(DinoClip::Dance);
    co_await closeWon(
        {.stars = starsFor(totalWrong), .beforeCelebration = kCelebrationAfter, .beforePanel = kEndPanelDelay});
}

}  // namespace playnest::odd_game
