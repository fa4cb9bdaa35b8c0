/*
 * Holds up to three rings per cell as colour indexes in ringStates and turns changes to them into
 * pictures, flashes and events. A merge writes the slots and then redraws the rings from the
 * current theme; a clearing empties the slots at once and lets the flash and the fade follow. The
 * piece being dragged carries a cell of its own, follows the pointer while held, and glides home
 * after its release has been reported.
 */
#include "games/color_rings/RingsBoard.h"

#include <numeric>

#include "kit/Shuffle.h"
#include "kit/effects/Effects.h"

namespace playnest::color_rings {
namespace {

constexpr float kFlashDelay = 0.25f;
constexpr float kMoveSeconds = 0.1f;
constexpr float kSparkleScale = 0.8f;

ThemePreset& currentTheme() {
    return ThemeController::Instance().CurrentTheme();
}

bool knows(const ThemePreset& theme, int color) {
    return color >= 0 && color < std::ssize(theme.spriteColors);
}

}  // namespace

void Ring::SetColor(Color color) {
    image->color = kWhite;
    image->setSkin(color);
    // A ring that stays as it was does not pop again.
    if (std::exchange(shown_, color) != color) animator->setTrigger("SetColor");
}

// Forgetting the shown colour lets the same colour pop in again the next time it is set.
void Ring::Clear() {
    image->color = kBlack.withAlpha(0);
    shown_.reset();
}

void Ring::Fade() {
    animator->setTrigger("Fade");
}

int RingsController::FreeStates() const {
    return static_cast<int>(std::ranges::count(ringStates, emptyColor));
}

std::vector<int> RingsController::GetColors() const {
    std::vector<int> colors;
    for (const int color : ringStates) {
        if (color != emptyColor) colors.push_back(color);
    }
    return colors;
}

// Compares slot by slot, so a cell {2, -1, -1} takes {-1, 2, 0} but not {1, -1, -1}; empty values
// fit anywhere.
bool RingsController::CanMerge(const Slots& values) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] != emptyColor && ringStates[i] != emptyColor) return false;
    }
    return true;
}

// A filled value overwrites what the slot held, so ask CanMerge first. The slots are all written
// before the check for one colour, which may call the listeners of MergeColor.
void RingsController::Merge(const Slots& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] != emptyColor) ringStates[i] = values[i];
    }
    UpdateColors(currentTheme());
    CheckForOneColor();
}

void RingsController::Merge(int index, int value) {
    if (ringStates[index] != emptyColor) return;
    ringStates[index] = value;
    UpdateColors(currentTheme());
}

void RingsController::CheckForOneColor() {
    const int color = ringStates[0];
    // IsFull is needed because three empty slots are equal too: {-1, -1, -1} would pass the
    // comparison alone.
    if (IsFull() && std::ranges::all_of(ringStates, [color](int slot) { return slot == color; })) {
        MergeColor(color);
        Animate(color);
    }
}

void RingsController::Clear(int color) {
    run(ClearColors(color));
}

void RingsController::Clear() {
    for (const int color : GetColors()) Clear(color);
}

Sequence RingsController::ClearColors(int color) {
    if (!knows(currentTheme(), color)) {
        logging::error("Current theme has not enough ring colors");
        co_return;
    }
    std::vector<int> emptied;
    for (int slot = 0; slot < std::ssize(ringStates); ++slot) {
        if (ringStates[slot] != color) continue;
        ringStates[slot] = emptyColor;
        emptied.push_back(slot);
    }
    co_await seconds(kFlashDelay);
    Animate(color);
    // A ring dropped into the slot meanwhile stays.
    for (const int slot : emptied) {
        if (ringStates[slot] == emptyColor) Rings()[slot]->Fade();
    }
}

void RingsController::Animate(int color) {
    if (!knows(currentTheme(), color)) return;
    animatedImage->setSkin(currentTheme().spriteColors[color]);
    animator->setTrigger("Clear");
    spawnEffect(Effect::Sparkle, position(), kSparkleScale * worldScale().x);
}

void RingsController::UpdateColors(const ThemePreset& theme) {
    for (int slot = 0; slot < std::ssize(ringStates); ++slot) {
        Ring& ring = *Rings()[slot];
        const int color = ringStates[slot];
        if (color == emptyColor) {
            ring.Clear();
        } else if (!knows(theme, color)) {
            // The slot keeps its number though it is drawn empty, so it still counts as filled.
            ring.Clear();
            OnRingsEnd();
        } else {
            ring.SetColor(theme.spriteColors[color]);
        }
    }
}

void RingsController::Highlight(bool on) {
    outline->setEnabled(on);
}

void RingsController::start() {
    ThemeController& themes = ThemeController::Instance();
    // The flag is shared by all cells: the first to start shuffles the theme's own list, and a
    // second shuffle would change which colour an index means for rings already drawn.
    if (!std::exchange(isShuffled, true)) {
        logging::debug("start");
        ShuffleHelper::shuffle(themes.CurrentTheme().spriteColors);
    }
    UpdateColors(themes.CurrentTheme());
    themes.ThemeChanged.subscribe(this, &RingsController::UpdateColors);
}

void NextRingController::Init(const Template& ringPrefab) {
    ringsController = instantiate<RingsController>(ringPrefab, this, position());
}

void NextRingController::start() {
    cachedPosition = localPosition();
}

void NextRingController::pressed() {
    held_ = true;
    PointerDown(*this);
    move_ = restart("Move", DoLocalMove(object(), pointerPlace()));
}

void NextRingController::update() {
    if (held_ && timeScale() > 0 && !move_.running()) setLocalPosition(pointerPlace());
}

void NextRingController::released() {
    if (!std::exchange(held_, false)) return;
    // Listeners hear of the release while the piece is still where it was dropped and held() is
    // already false.
    PointerUp(*this);
    move_ = restart("Move", DoLocalMove(object(), cachedPosition));
}

Vec2 NextRingController::pointerPlace() const {
    const Vec2 local = parent()->toLocal(input::pointerInWorld());
    return {local.x, local.y + verticalOffset};
}

Sequence DoLocalMove(Ref<Object> target, Vec2 to) {
    const Vec2 from = target->localPosition();
    // Counting starts with the current frame's time. With frames of 0.04 s the object stands at
    // 40%, then 80%, and the third step leaves the loop for the exact target.
    for (float elapsed = deltaTime(); elapsed < kMoveSeconds; elapsed += deltaTime()) {
        target->setLocalPosition(blend(from, to, clamp01(elapsed / kMoveSeconds)));
        co_await nextFrame();
    }
    target->setLocalPosition(to);
}

// Walks the running sum of the weights until it reaches the draw. For values {0, 1, 2} with
// weights {1, 1, 2}, a draw of 2.5 passes the sums 1 and 2 and falls to the last value, which is
// never compared and so also catches rounding errors.
int Probabilities::GetRandomValue(const std::vector<int>& values, const std::vector<float>& probabilities) {
    if (values.empty()) return emptyColor;
    const float total = std::accumulate(probabilities.begin(), probabilities.end(), 0.0f);
    const float drawn = rng::real(0, total);
    float running = 0;
    for (std::size_t i = 0; i + 1 < values.size() && i < probabilities.size(); ++i) {
        running += probabilities[i];
        if (drawn <= running) return values[i];
    }
    return values.back();
}

}  // namespace playnest::color_rings
