#include "shell/levels/SubMenu.h"

#include <utility>

#include "kit/ui/Widgets.h"
#include "platform/Settings.h"
#include "shell/catalog/Catalog.h"
#include "shell/panels/Scores.h"
#include "shell/services/GenericStats.h"

namespace playnest {
namespace {

constexpr float kTabletScale = 0.675f;
constexpr float kShortPhoneShape = 1.65f;
constexpr float kShortPhoneScale = 0.75f;
// A tablet takes a fifth column for more levels than this.
constexpr int kMostInFourColumns = 16;
constexpr float kTabletWidening = 1.2f;

// Below the lowest row of a scrolling grid, for its rung and a little ground.
constexpr float kRoomBelowLevels = 200;
// Above the first row of a scrolling grid, so that the rung that it passes under does not hide its tops.
constexpr float kRoomAboveLevels = 56;
// Where the first level not yet played comes to rest, as a share of the view from its top. The row above shows too.
constexpr float kNextLevelPlace = 0.36f;

constexpr float kStatsWidth = 152;
constexpr std::array kHatchlingSkins{palette::mint, palette::sky, palette::violet, palette::blush, palette::sun};

float gridScale() {
    if (screen::isSquarer()) return kTabletScale;
    return screen::shape() < kShortPhoneShape ? kShortPhoneScale : 1;
}

}  // namespace

void LevelNodeWithStars::SetStars(int starCount) {
    for (int i = 0; i < std::min(starCount, static_cast<int>(Stars.size())); ++i) {
        logging::debug("i {}", i);
        Stars[i]->setSprite("ui/star");
    }
}

void LevelNodeWithStars::showBest(const std::string& text) {
    StageStats->parent()->setActive(true);
    StageStats->text = text;
    shrinkToFit(*StageStats, kStatsWidth);
}

void LevelNodeWithStars::showAsNext() {
    image->setSprite("levels/next");
    StageNumber->style = houseLettering(StageNumber->style.size);
    StageNumber->color = kWhite;
    const Keys<float> wobble{{0, 0}, {0.15f, 8}, {0.35f, -8}, {0.55f, 5}, {0.75f, -3}, {0.9f, 0}};
    image->parent()->add<Animator>().addClip(Clip("wobble", 1.8f).loop().rotate("", wobble));
}

void LevelNodeWithStars::showAsPassed(int level) {
    image->setSprite("levels/passed").setSkin(kHatchlingSkins[(level - 1) % kHatchlingSkins.size()]);
    // The hatchling takes the upper half, so the number moves down onto the shell.
    StageNumber->style = houseLettering(70);
    StageNumber->color = kWhite;
    StageNumber->setLocalPosition({0, -40});
}

void UISubMenu::created() {
    GenericStats::adjustUIElements(movable, 0);
}

void UISubMenu::start() {
    setTimeScale(1);
    addButtons();
    fitGrid();
}

void UISubMenu::update() {
    if (input::backPressed()) onBack();
}

void UISubMenu::onBack() {
    scenes::load(kMainMenuScene);
}

void UISubMenu::addButtons() {
    bool nextIsMarked = false;
    for (int level = 1; level <= screen_.LevelsCount; ++level) {
        auto& node = instantiate<LevelNodeWithStars>(ButtonPrefab, TargetPanel);
        node.setName(fmt::format("Level-{}", level));
        node.StageNumber->text = std::to_string(level);
        node.get<Button>()->onClick.subscribe(this, [this, level] { openLevel(level); });
        if (showResult(node, level)) {
            node.showAsPassed(level);
        } else if (!std::exchange(nextIsMarked, true)) {
            node.showAsNext();
            next_ = node.object();
        }
    }
}

bool UISubMenu::showResult(LevelNodeWithStars& node, int level) const {
    if (screen_.HasStars) {
        const int stars = platform::settings().getInt(starsKey(screen_.TargetScene, level));
        node.SetStars(stars);
        return stars > 0;
    }
    const float best = readBest(bestScoreKey(screen_.TargetScene, std::to_string(level)));
    if (best == 0) return false;
    node.showBest(screen_.isInt ? "Best: " + toCountFormat(best) : toTimeFormat(best));
    return true;
}

void UISubMenu::fitGrid() {
    TargetPanel->setScale(gridScale());
    if (screen::isSquarer() && screen_.LevelsCount > kMostInFourColumns) {
        TargetPanel->get<Box>()->size.x *= kTabletWidening;
    }
    TargetPanel->layOut();
    fitView();
    onLaidOut();
    if (scrolls() && next_) {
        LevelsView->scrollTo(LevelsView->y() - next_->y() - kNextLevelPlace * LevelsView->get<Box>()->size.y);
    }
}

void UISubMenu::fitView() {
    const float top = TopBar->y() - TopBar->size.y;
    LevelsView->setY(top);
    Box& window = *LevelsView->get<Box>();
    window.size.y = top - screen::rect().min.y;

    float lowest = 0;
    for (const Object* button : TargetPanel->children()) lowest = std::min(lowest, button->localPosition().y);
    const float depth = (TargetPanel->cell.y / 2 - lowest) * TargetPanel->scale().y;
    const bool fits = depth < window.size.y;
    if (!fits) TargetPanel->setLocalPosition({0, -kRoomAboveLevels});
    LevelsView->contentHeight = kRoomAboveLevels + depth + kRoomBelowLevels;
    LevelsView->setEnabled(!fits);
    LevelsView->get<Mask>()->setEnabled(!fits);
}

void UISubMenu::openLevel(int level) {
    // Two fingers may lift from two buttons in one frame.
    if (scenes::loadPending()) return;
    GenericStats::NoteLevelOpenedEvent(fmt::format("{} - {}", screen_.TargetScene, level));
    SceneData::NextLevel = std::to_string(level);
    scenes::load(screen_.TargetScene);
}

}  // namespace playnest
