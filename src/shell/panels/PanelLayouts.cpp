// How the end panels and the pause panel look. On a board, the origin is the middle of the ribbon.

#include "kit/effects/Effects.h"
#include "kit/ui/Widgets.h"
#include "shell/panels/EndPanels.h"
#include "shell/panels/PausePanel.h"

namespace playnest {
namespace {

// Lengths on a board are in its own units, before addBlankPanel scales it to the screen.
constexpr float kBoardWidth = 900;
constexpr float kRibbonWidth = 940;
constexpr float kRibbonTop = 64;
// Kept free above and below, for the banner.
constexpr float kScreenMargin = 84;

constexpr float kSideButtonSize = 200;
constexpr float kMainButtonSize = 260;

// The panels fill this by position, so a change in the order of the fields must be made in each
// braced list too. The texts are plain pointers that the struct does not own; string literals
// outlive it.
struct Look {
    const char* name;
    const char* title;
    Color ribbon;
    Mood mood;
    /// Of the board, from the ribbon down.
    float height;
    /// How far buttons hang over its lower edge.
    float overhang = 0;
};

// Finds the board by name and dereferences it at once, so it works only after addBlankPanel has
// added "Board".
Object& boardOf(const UIPanel& panel) {
    return *panel.PanelHolder->find("Board");
}

void addFrame(Object& board, const Look& look) {
    board.addChild("Mascot", {0, kRibbonTop}).add<Mascot>(look.mood);
    for (const float side : {-1.0f, 1.0f}) {
        // The scale of -side leaves the left picture as drawn and mirrors the right one.
        board.addSprite("panels/leaves", {side * 340, 30}).setScale({-side, 1});
    }
    // Centred half its height below the origin, the frame has its upper edge at 0, behind the
    // middle of the ribbon, and its lower edge at -look.height.
    addPanel(board, "Frame", {kBoardWidth, look.height}, {0, -look.height / 2});
    for (const float side : {-1.0f, 1.0f}) {
        board.addSprite("panels/blossoms", {side * (kBoardWidth / 2 - 26), 46 - look.height}).setScale({-side, 1});
    }
}

// The common base of the panels: backdrop, holder, scaled board, frame and ribbon. The object
// stays inactive and the holder clear, until the panel is activated and its show method fades it
// in.
template <class Panel>
Panel& addBlankPanel(Object& canvas, const Look& look) {
    Object& object = addBackdrop(canvas, look.name);
    auto& panel = object.add<Panel>();
    panel.PanelHolder = object.addChild("PanelHolder").setOpacity(0);

    const float top = kRibbonTop + Mascot::kHeight;
    const float bottom = -look.height - look.overhang;
    // The span runs from the mascot's top to the lowest overhang. For a height of 720 and an
    // overhang of 100 that is 564 + 820 = 1384; a screen 1080 high leaves 912 between the margins,
    // so the board shrinks to about 0.66. The limit of 1 keeps it from growing on a tall screen.
    const float fit = std::min(1.0f, (screen::height() - 2 * kScreenMargin) / (top - bottom));
    // The origin is the ribbon, not the middle of the span, so the board is shifted to centre it.
    // In the same example the middle lies at -128, and the shift is about 84 upwards.
    Object& board = panel.PanelHolder->addChild("Board", {0, -fit * (top + bottom) / 2}).setScale(fit);
    addFrame(board, look);
    // Needs the frame from addFrame. Without a cover the veil is drawn as one plain Fill.
    object.get<Veil>()->cover = board.find("Frame")->get<Sprite>();
    panel.BanerTitle = addRibbon(board, look.title, {0, 0}, kRibbonWidth, look.ribbon);
    return panel;
}

// An empty word means that the button reports its own name. Connecting it also switches it off,
// until the panel's content is visible enough to press.
Button& addWordButton(UIPanel& panel, const std::string& name, Icon icon, Vec2 at, float size, std::string word = {}) {
    Button& button = addIconButton(boardOf(panel), name, icon, {.size = size});
    button.setLocalPosition(at);
    panel.connect(button, word.empty() ? name : std::move(word));
    return button;
}

/// Draws the eye to the button that a child most likely wants.
void beckon(Button& button) {
    // It starts and ends at scale 1, so the loop has no jump.
    const Clip beat = Clip("beckon", 1.2f).loop().scale("", {{0, 1}, {0.6f, 1.07f}, {1.2f, 1}});
    button.add<Animator>().addClip(beat).unscaled = true;
}

/// "Home" and "Replay", and the big one that goes on.
void addThreeButtons(UIPanel& panel, float y, const std::string& name, Icon icon, const std::string& word) {
    // The side buttons reach from 164 to 364 on either side and the main one to 130, which leaves
    // gaps of 34.
    addWordButton(panel, "Home", Icon::Home, {-264, y}, kSideButtonSize);
    addWordButton(panel, "Replay", Icon::Replay, {264, y}, kSideButtonSize);
    beckon(addWordButton(panel, name, icon, {0, y}, kMainButtonSize, word));
}

// Stars and FXFireworks are filled from the same list in the same order, so equal indices mean the
// same spot.
void addStars(UIEndPanelNoTime& panel) {
    struct Spot {
        Vec2 at;
        float angle, scale;
    };
    constexpr std::array<Spot, 3> kSpots{{{{-256, -250}, 14, 1.2f}, {{0, -220}, 0, 1.5f}, {{256, -250}, -14, 1.2f}}};
    for (const Spot& spot : kSpots) {
        // Tilt and size belong to the holder, which leaves the star sprite's own transform free.
        Object& holder = boardOf(panel).addChild("Star", spot.at).setLocalAngle(spot.angle).setScale(spot.scale);
        panel.Stars.emplace_back(holder.addSprite("ui/star-empty"));
    }
    for (const Spot& spot : kSpots) {
        Object& burst = addEffect(boardOf(panel), Effect::StarBurst, {.at = spot.at, .scale = 1.3f});
        panel.FXFireworks.emplace_back(burst.setActive(false));
    }
}

// Panel must offer an audioSource and convert to UIEndPanelNoTime, which addStars takes.
template <class Panel>
Panel& addWinPanel(Object& canvas, float height) {
    auto& panel = addBlankPanel<Panel>(
        canvas, {"EndGame", "Completed", palette::berry, Mood::Cheering, height, kSideButtonSize / 2});
    // The type of panel depends on the template parameter, so the word template is needed for the
    // compiler to read the angle bracket as an argument list.
    panel.audioSource = panel.template add<AudioSource>();
    // The row's centre lies 24 above the board's lower edge, so the buttons hang over it.
    addThreeButtons(panel, 24 - height, "Next", Icon::Next, "Next");
    addStars(panel);
    return panel;
}

// At x of -197 and 197, slots 370 wide leave a gap of 24 between them. The icon is named so that
// addEndGamePanel can find it again.
Object& addScoreSlot(Object& board, const std::string& name, float x, std::string_view icon, Color fill) {
    Object& slot = board.addChild(name, {x, -460});
    slot.addSprite("ui/slot").setSkin(fill).setSize({370, 130});
    slot.addSprite(icon, {-122, 4}).setScale(0.74f).setName("Icon");
    return slot;
}

Object& addRecordEffect(Object& slot) {
    // The effects share one inactive parent, so a single activation starts the whole celebration.
    Object& effect = slot.addChild("FXHightScore").setActive(false);
    addEffect(effect, Effect::Confetti, {.scale = 1.2f});
    addEffect(effect, Effect::Sparkle, {.at = {-122, 10}, .loop = true, .color = palette::orange});
    Object& shell = addEffect(effect, Effect::Fireworks, {.at = {90, 720}, .scale = 0.8f});
    // Relies on the fireworks having at least one emitter; the first one carries the sound.
    shell.getAll<Particles>().front()->add<UIFXFireworksSound>();
    return effect;
}

// A board that holds only a row of buttons.
constexpr float kShortBoardHeight = 480;
// A main button here spans -116 to -376, well inside the board's 480.
constexpr float kShortBoardRow = -246;

}  // namespace

UIEndGamePanel& addEndGamePanel(Object& canvas) {
    constexpr Vec2 kValueAt{56, 0};
    constexpr float kValueSize = 76;
    auto& panel = addWinPanel<UIEndGamePanel>(canvas, 720);
    panel.TimeSlot1 = addScoreSlot(boardOf(panel), "TimeSlot1", -197, "ui/clock", palette::sand);
    panel.TimeSlot2 = addScoreSlot(boardOf(panel), "TimeSlot2", 197, "ui/crown", Color::hex(0xe3d7fb));
    panel.TimeValue1 = addLabel(panel.TimeSlot1, "TimeValue1", toTimeFormat(0), kValueAt, kValueSize, palette::ink);
    panel.TimeValue2 = addLabel(panel.TimeSlot2, "TimeValue2", "", kValueAt, kValueSize, palette::ink);
    panel.FXHightScore = addRecordEffect(*panel.TimeSlot2);
    panel.ScoreIcon = panel.TimeSlot1->find("Icon")->get<Sprite>();
    return panel;
}

UIEndPanelNoTime& addEndPanelNoTime(Object& canvas) {
    return addWinPanel<UIEndPanelNoTime>(canvas, 570);
}

UIEndGameFaildedPanel& addFailedPanel(Object& canvas) {
    auto& panel = addBlankPanel<UIEndGameFaildedPanel>(
        canvas, {"EndGameFailed", "Failed", palette::violet, Mood::Sad, kShortBoardHeight});
    // The two sizes differ, so the centres do too: the pair reaches from -270 to 270 and is
    // centred as a whole.
    addWordButton(panel, "Home", Icon::Home, {-170, kShortBoardRow}, kSideButtonSize);
    beckon(addWordButton(panel, "Replay", Icon::Replay, {140, kShortBoardRow}, kMainButtonSize));
    return panel;
}

UIEndGameAI& addVersusPanel(Object& canvas) {
    auto& panel = addBlankPanel<UIEndGameAI>(canvas, {"EndPanel", "", palette::sky, Mood::Friendly, kShortBoardHeight});
    // The label's parent is the ribbon, whose sprite is kept along with the mascot, as the title
    // starts empty and the mood is only a first one.
    panel.TopBanner = panel.BanerTitle->parent()->get<Sprite>();
    panel.mascot = boardOf(panel).find("Mascot")->get<Mascot>();
    // The button is named "Play" but reports "Next".
    addThreeButtons(panel, kShortBoardRow, "Play", Icon::Next, "Next");
    return panel;
}

UIPauseGamePanel& addPausePanel(Object& canvas) {
    auto& panel =
        addBlankPanel<UIPauseGamePanel>(canvas, {"PauseGame", "Pause", palette::sky, Mood::Asleep, kShortBoardHeight});
    addThreeButtons(panel, kShortBoardRow, "Play", Icon::Play, "Play");
    return panel;
}

}  // namespace playnest
