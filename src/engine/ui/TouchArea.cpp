#include <limits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InterfacePresses.h"

namespace playnest {
namespace {

/// A finger that travels this far up or down on a button of a scroll view means to scroll.
constexpr float kScrollThreshold = 30;
/// The share of the finger's latest speed in the speed that a fling keeps.
constexpr float kFlingResponse = 0.4f;
/// The rate per second at which a fling loses speed.
constexpr float kFlingDrag = 2.5f;

/// The object's Box, or else its first Graphic, in screen pixels.
Rect rectOnScreen(const Node& node) {
    Rect local;
    if (const Box* box = node.get<Box>()) {
        local = box->localRect();
    } else if (const Graphic* graphic = node.get<Graphic>()) {
        local = graphic->localBounds();
    }
    const bool onCanvas = isOnCanvas(node);
    const auto corner = [&](Vec2 share) {
        const Vec2 point = node.toWorld(local.at(share));
        const Vec2 pixel = onCanvas ? point : mainCamera().worldToScreen(point);
        return Rect{pixel, pixel};
    };
    return corner({0, 0}).merged(corner({1, 0})).merged(corner({0, 1})).merged(corner({1, 1}));
}

/// Walks the scene in drawing order, so the last hit of the highest canvas is the topmost.
struct AreaSearch {
    /// A canvas's order, and then its place among the canvases.
    using Rank = std::pair<int, int>;
    static constexpr Rank kWorld{std::numeric_limits<int>::min(), 0};

    Vec2 pixel;
    /// Counts as hit wherever it is now.
    const TouchArea* underFinger = nullptr;
    TouchArea* best = nullptr;
    Rank bestRank = kWorld;
    int canvases = 0;

    TouchArea* run() {
        for (const Object* top : scenes::topObjects()) visit(*top, kWorld);
        return best;
    }

    bool hits(const TouchArea& area) const {
        if (!area.enabled() || !area.wasCreated()) return false;
        const Rect rect = area.screenRect();
        return &area == underFinger || (rect.size().x > 0 && rect.size().y > 0 && rect.contains(pixel));
    }

    void visit(const Object& object, Rank rank) {
        if (!object.active()) return;
        if (const Canvas* canvas = object.get<Canvas>()) {
            if (!canvas->enabled()) return;
            rank = {canvas->order, ++canvases};
        }
        for (const auto& component : object.components()) {
            auto* area = dynamic_cast<TouchArea*>(component.get());
            if (area && rank >= bestRank && hits(*area)) {
                best = area;
                bestRank = rank;
            }
        }
        const Mask* mask = object.get<Mask>();
        if (mask && mask->enabled() && !rectOnScreen(object).contains(pixel)) return;
        for (const auto& child : object.childList()) visit(*child, rank);
    }
};

}  // namespace

Rect TouchArea::screenRect() const {
    return rectOnScreen(*this);
}

TouchArea* touchAreaAt(Vec2 pixel) {
    return AreaSearch{pixel}.run();
}

void InterfacePresses::press(const Touch& touch) {
    if (TouchArea* area = touchAreaAt(touch.position)) take(*area, touch);
}

void InterfacePresses::take(TouchArea& area, const Touch& touch) {
    const auto* button = dynamic_cast<Button*>(&area);
    if (button ? !button->interactable : area.held()) return;
    holds_[touch.finger] = {area, area.screenRect(), touch.position};
    area.fingers_.push_back(touch.finger);
    if (area.fingers_.size() == 1) area.onDown(touch.position);
}

void InterfacePresses::letGo(const Touch& touch) {
    const Ref<TouchArea> area = holds_.extract(touch.finger).mapped().area;
    if (!area) return;
    std::erase(area->fingers_, touch.finger);
    if (!area->held()) area->onUp(touch.position);
}

void InterfacePresses::drag(const Touch& touch) {
    if (!holds_.contains(touch.finger)) return;
    const Hold hold = holds_[touch.finger];
    if (!hold.area || !hold.area->live()) return;

    ScrollView* view = hold.area->getInParents<ScrollView>();
    if (view && view != hold.area.get() && view->live() &&
        std::abs(touch.position.y - hold.start.y) > kScrollThreshold) {
        letGo(touch);
        take(*view, touch);
    } else if (hold.area->fingers_.front() == touch.finger) {
        hold.area->onDrag(touch.position);
    }
}

void InterfacePresses::release(const Touch& touch) {
    if (!holds_.contains(touch.finger)) return;
    const Hold hold = holds_[touch.finger];
    auto* button = dynamic_cast<Button*>(hold.area.get());
    // A panel that has opened over the button takes its click away, and so does a scene that is already leaving.
    const bool clicks =
        button && touch.ended() && !scenes::loadPending() &&
        AreaSearch{touch.position, hold.rect.contains(touch.position) ? button : nullptr}.run() == button;
    letGo(touch);
    if (clicks && button->live() && button->interactable) button->onClick();
}

void ScrollView::created() {
    onDown.subscribe(this, [this](Vec2 pixel) {
        fingerY_ = toLocal(pixel).y;
        speed_ = 0;
    });
    onDrag.subscribe(this, [this](Vec2 pixel) {
        const float y = toLocal(pixel).y;
        dragged_ += y - std::exchange(fingerY_, y);
    });
}

void ScrollView::scrollTo(float offset) {
    offset_ = offset;
    speed_ = 0;
    place();
}

void ScrollView::update() {
    if (held()) {
        offset_ += dragged_;
        speed_ = blend(speed_, std::exchange(dragged_, 0.0f) / kFrameSeconds, kFlingResponse);
    } else {
        offset_ += speed_ * kFrameSeconds;
        speed_ *= 1 - kFlingDrag * kFrameSeconds;
    }
    place();
}

void ScrollView::place() {
    const Box* box = get<Box>();
    if (!content || !box) return;
    offset_ = std::clamp(offset_, 0.0f, std::max(0.0f, contentHeight - box->size.y));
    content->setY(toWorld({0, box->localRect().max.y + offset_}).y);
}

}  // namespace playnest
