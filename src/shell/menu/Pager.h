#pragma once

#include "engine/Engine.h"

namespace playnest {

/// A page indicator that is on or off.
class Pagination : public Component {
public:
    Ref<Sprite> image;
    std::string toggleOn, toggleOff;
    /// Optional: shown exactly while the indicator is on.
    Ref<Object> gameObjectToShowHide;

    void ChangeToggleGraphic(bool value);
};

/// Pages that lie side by side, a screen apart, and follow the finger. Only those in view are active.
class UISliderComponent : public Component {
public:
    /// A longer drag, in pixels, turns the page.
    static constexpr float SWIPE_THRESHOLD = 20;

    /// Children of the pager's object.
    std::vector<Ref<Object>> Panels;
    Ref<Object> NextButton, PrevButton;
    /// Holds the dots, which are named "pg-1", "pg-2" and so on.
    Ref<Object> PaginationPanel;
    /// Makes a Button with a Pagination.
    Template PaginationButtonTemplate;
    int CurrentSlideIndex = 0;

    /// Lays `Panels` out. With `usePrefs` it opens on the stored page, and stores the page on which it is left.
    void InitialiseSlider(bool usePrefs);
    void JumpToSlide(int slideIndex, float slideTime);
    /// Any page but the last, at once.
    void ShowRandom();
    void ShowNext() { turn(1); }
    void ShowPrev() { turn(-1); }
    void EnableSlider();
    void DisableSlider() { CanSlide = false; }
    /// How far the last touch went sideways.
    float horizontalValMove() const { return std::abs(fingerDown.x - fingerUp.x); }

    void update() override;
    void lateUpdate() override { activatePagesInView(); }
    void destroyed() override;

private:
    int lastPage() const { return static_cast<int>(Panels.size()) - 1; }
    void addDot(int page);
    void follow(const Touch& touch);
    void checkSwipe();
    void turn(int step);
    void activatePagesInView();

    std::vector<Ref<Pagination>> PaginationButtons;
    /// Where the touch began, and where it ended.
    Vec2 fingerUp{0}, fingerDown{0};
    float initXPos = 0;
    bool dragStart = false;
    bool saveSlideData = false;
    bool CanSlide = true;
    int finger_ = 0;
};

/// Adds an empty pager to a canvas, with its previous and next buttons and its dots along the bottom of the screen.
UISliderComponent& addPager(Object& canvas);

}  // namespace playnest
