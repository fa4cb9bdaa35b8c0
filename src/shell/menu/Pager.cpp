/*
 * Moves a row of pages sideways by shifting their parent: page i is in the middle of the screen
 * when the parent's x is kMiddle - i * screen::kWidth. Dots, arrows, swipes and the opening page
 * all end in JumpToSlide, which keeps the index, the arrows and the dots in step. Fill Panels
 * first, then call InitialiseSlider, which places the pages and makes a dot for each.
 */
#include "shell/menu/Pager.h"

#include "kit/ui/Widgets.h"
#include "platform/Settings.h"

namespace playnest {
namespace {

constexpr auto kPageKey = "SliderSlideIndex";
constexpr float kTurnSeconds = 0.5f;
constexpr float kMiddle = screen::kWidth / 2;
/// A page whose middle is farther than this from the screen's shows nothing.
constexpr float kViewReach = screen::kWidth - 30;

constexpr float kArrowSize = 190;
constexpr Vec2 kArrowInset{120, 135};
constexpr Vec2 kDotCell{52, 130};
constexpr Vec2 kDotTray{790, 120};
constexpr float kDotTrayScale = 0.8f;

void buildDot(Object& dot) {
    dot.add<Box>(kDotCell);
    dot.add<Button>();
    Pagination& indicator = dot.add<Pagination>();
    indicator.toggleOn = "ui/dot-on";
    indicator.toggleOff = "ui/dot-off";
    indicator.image = dot.addSprite(indicator.toggleOff);
}

// The arrows hang on the pager's parent, since children of the pager would slide away with the
// pages.
Object& addArrow(UISliderComponent& pager, std::string name, Icon icon, void (UISliderComponent::*action)()) {
    const float side = icon == Icon::Left ? -1 : 1;
    const Vec2 at{side * (kMiddle - kArrowInset.x), kArrowInset.y};
    Button& arrow =
        addIconButton(pager.parent(), std::move(name), icon, {.at = at, .anchor = anchors::Bottom, .size = kArrowSize});
    arrow.onClick.subscribe(&pager, action);
    return arrow.object();
}

}  // namespace

void Pagination::ChangeToggleGraphic(bool value) {
    image->setSprite(value ? toggleOn : toggleOff);
    if (gameObjectToShowHide) gameObjectToShowHide->setActive(value);
}

void UISliderComponent::InitialiseSlider(bool usePrefs) {
    saveSlideData = usePrefs;
    for (int page = 0; page <= lastPage(); ++page) {
        Panels[page]->setPosition({kMiddle + page * screen::kWidth, screen::height() / 2});
        addDot(page);
    }
    PaginationPanel->get<Grid>()->layOut();
    // The stored index may come from a run with more pages: 7 is out of range when there are five,
    // and page 0 opens instead.
    const int stored = saveSlideData ? platform::settings().getInt(kPageKey) : 0;
    JumpToSlide(stored >= 0 && stored <= lastPage() ? stored : 0, 0);
}

void UISliderComponent::addDot(int page) {
    Pagination& dot = instantiate<Pagination>(PaginationButtonTemplate, PaginationPanel);
    dot.setName(fmt::format("pg-{}", page + 1));
    dot.get<Button>()->onClick.subscribe(this, [this, page] { JumpToSlide(page, kTurnSeconds); });
    PaginationButtons.emplace_back(dot);
}

void UISliderComponent::JumpToSlide(int slideIndex, float slideTime) {
    killTweens(this);
    const float target = kMiddle - slideIndex * screen::kWidth;
    if (slideTime > 0) {
        // A swipe past either end arrives here with the current index, so the pages glide back
        // without the sound of a turn.
        if (slideIndex != CurrentSlideIndex) playSound("sfx/page");
        tween().moveX(target, slideTime).ease(Ease::OutExpo);
    } else {
        setX(target);
    }
    // Set as the turn begins, so a second press during the half second counts from the page being
    // turned to. That is also the page destroyed() stores.
    CurrentSlideIndex = slideIndex;
    PrevButton->setActive(slideIndex > 0);
    NextButton->setActive(slideIndex < lastPage());
    for (int page = 0; page <= lastPage(); ++page) PaginationButtons[page]->ChangeToggleGraphic(page == slideIndex);
    activatePagesInView();
}

void UISliderComponent::ShowRandom() {
    JumpToSlide(rng::integer(0, lastPage()), 0);
}

// The outer max matters when there are no pages: lastPage() is then -1, and the index still comes
// out as 0.
void UISliderComponent::turn(int step) {
    JumpToSlide(std::max(0, std::min(CurrentSlideIndex + step, lastPage())), kTurnSeconds);
}

// No touch is followed while sliding is off, so the end of a drag can go unnoticed. Clearing the
// flag keeps that old drag from going on.
void UISliderComponent::EnableSlider() {
    dragStart = false;
    CanSlide = true;
}

void UISliderComponent::update() {
    if (!CanSlide) return;
    for (const Touch& touch : input::touches()) follow(touch);
}

/// The newest finger has the pages, so that a resting hand neither blocks a swipe nor makes one when it lifts.
void UISliderComponent::follow(const Touch& touch) {
    if (touch.began()) {
        finger_ = touch.finger;
        initXPos = x();
        fingerUp = fingerDown = touch.position;
        dragStart = true;
    }
    if (!dragStart || touch.finger != finger_) return;
    // fingerDown holds the starting point until the finger lifts, and only then the end point. A
    // drag from 700 to 640 shifts the pages 60 to the left. At the lift 60 is over the threshold
    // and 640 is less than 700, so the next page comes.
    if (touch.phase == TouchPhase::Moved) setX(initXPos + touch.position.x - fingerDown.x);
    if (touch.ended()) {
        fingerDown = touch.position;
        checkSwipe();
        dragStart = false;
    }
}

void UISliderComponent::checkSwipe() {
    if (horizontalValMove() <= SWIPE_THRESHOLD) return;
    turn(fingerDown.x > fingerUp.x ? -1 : 1);
    fingerUp = fingerDown;
}

void UISliderComponent::activatePagesInView() {
    for (Object* page : Panels) {
        // At rest a neighbour is a full screen width away and inactive. It wakes once the pages
        // have moved more than 30 towards it.
        const bool inView = std::abs(page->x() - kMiddle) < kViewReach;
        if (inView != page->activeSelf()) page->setActive(inView);
    }
}

void UISliderComponent::destroyed() {
    if (!saveSlideData) return;
    platform::settings().setInt(kPageKey, CurrentSlideIndex);
    platform::settings().save();
}

UISliderComponent& addPager(Object& canvas) {
    auto& pager = canvas.addChild("SliderHolder").add<UISliderComponent>();

    Object& tray = anchor(canvas.addChild("DotTray"), anchors::Bottom, {0, kArrowInset.y - 30});
    tray.addSprite("ui/pill").setSize(kDotTray).setScale(kDotTrayScale);
    pager.PaginationPanel = tray.addChild("PaginationPanel");
    pager.PaginationPanel->add<Box>(kDotTray);
    pager.PaginationPanel->add<Grid>(kDotCell, Vec2(0));
    pager.PaginationButtonTemplate = {"PageDot", buildDot};

    pager.PrevButton = addArrow(pager, "PrevButton", Icon::Left, &UISliderComponent::ShowPrev);
    pager.NextButton = addArrow(pager, "NextButton", Icon::Right, &UISliderComponent::ShowNext);
    return pager;
}

}  // namespace playnest
