#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "games/color_rings/RingsTheme.h"

namespace playnest::color_rings {

/// A colour index: one of the current theme's ring colours, or empty.
inline constexpr int emptyColor = -1;
/// Slot 0 is the big ring, 1 the middle one and 2 the small one, in cells, pieces and saved states alike.
using Slots = std::array<int, 3>;
inline constexpr Slots kEmptySlots{emptyColor, emptyColor, emptyColor};

/// One ring picture, which pops in with its colour and fades when it is cleared.
class Ring : public Component {
public:
    Ref<Sprite> image;
    Ref<Animator> animator;

    void SetColor(Color color);
    /// Transparent, at once.
    void Clear();
    void Fade();

private:
    std::optional<Color> shown_;
};

/// One cell of the board, or the rings of a piece: three slots that take rings of one size each.
class RingsController : public Component {
public:
    /// Raised when all three slots hold one colour.
    Event<int> MergeColor;
    /// Raised when a slot names a colour that the theme lacks.
    Event<> OnRingsEnd;

    Ref<Ring> bigRing, middleRing, smallRing;
    /// Shown while a held piece fits here.
    Ref<Sprite> outline;
    /// The flash of a clearing, in the colour cleared.
    Ref<Sprite> animatedImage;
    Ref<Animator> animator;

    Slots ringStates = kEmptySlots;

    int FreeStates() const;
    bool IsFull() const { return FreeStates() == 0; }
    bool IsEmpty() const { return FreeStates() == 3; }
    /// The colours held, in slot order, repeats kept.
    std::vector<int> GetColors() const;
    /// No slot is filled in both.
    bool CanMerge(const Slots& values) const;
    /// Fills the slots that `values` fill, then looks for one colour.
    void Merge(const Slots& values);
    /// Fills one slot, if it is empty.
    void Merge(int index, int value);
    void CheckForOneColor();
    /// Empties every slot of that colour now, and flashes it a little later.
    void Clear(int color);
    void Clear();
    void Animate(int color);
    void UpdateColors(const ThemePreset& theme);
    void Highlight(bool on);
    std::array<Ring*, 3> Rings() const { return {bigRing.get(), middleRing.get(), smallRing.get()}; }
    void DispatchRingsEnd() { OnRingsEnd(); }

    /// Shuffles the theme's ring colours once in a run, and follows changes of theme.
    void start() override;

    /// For a host that starts the app again within one process.
    static void forgetShuffle() { isShuffled = false; }

private:
    Sequence ClearColors(int color);

    static inline bool isShuffled = false;
};

/// The piece that the child drags from its place below the board onto a cell.
class NextRingController : public Component {
public:
    /// Raised with the piece as it is picked up and as it is let go.
    Event<NextRingController&> PointerUp, PointerDown;

    /// Lifts the piece above the finger, so that the finger does not hide it.
    float verticalOffset = 0;
    Ref<RingsController> ringsController;
    /// Its place of rest, in its parent.
    Vec2 cachedPosition{0};

    /// Adds the rings, made from the cell's template.
    void Init(const Template& ringPrefab);
    void SetState(int index, int value) { ringsController->Merge(index, value); }
    const Slots& slots() const { return ringsController->ringStates; }
    void Clear() { destroy(); }
    bool held() const { return held_; }

    void start() override;
    void pressed() override;
    void released() override;
    void update() override;

private:
    Vec2 pointerPlace() const;

    bool held_ = false;
    SequenceHandle move_;
};

/// Glides an object to a place in its parent in a tenth of a second, at an even pace.
Sequence DoLocalMove(Ref<Object> target, Vec2 to);

/// Draws by weight.
struct Probabilities {
    /// The weights need not add up to 1. With no values, none is drawn.
    static int GetRandomValue(const std::vector<int>& values, const std::vector<float>& probabilities);
};

}  // namespace playnest::color_rings
