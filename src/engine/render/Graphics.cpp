/*
 * Gives the graphics their bounds and draws them through a Painter. Fill and Text draw in their
 * object's space, Trail in world space, and Line in either, as its flag says. Line and Trail are
 * first turned into a band of points with widths, from which both their bounds and their strokes
 * are made. Text keeps its last layout between calls.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Time.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"

namespace playnest {
namespace {

/// The rectangle around a band, in the space of `node`.
Rect boundsOfBand(const std::vector<StrokePoint>& points, const Node& node, bool local) {
    // Optional, so that the box starts at the first dot and does not take in the origin; a band
    // without points gives a default Rect.
    std::optional<Rect> all;
    for (const auto& [at, width] : points) {
        const Rect dot = Rect::around(local ? at : node.toLocal(at), Vec2(width));
        all = all ? all->merged(dot) : dot;
    }
    return all.value_or(Rect{});
}

std::vector<StrokePoint> bandOf(const Line& line) {
    std::vector<StrokePoint> band;
    band.reserve(line.points.size());
    // At least 1, so that a single point does not divide by zero. The band's size before each push
    // is the point's index: three points get the shares 0, 0.5 and 1.
    const float pieces = std::max<float>(std::ssize(line.points) - 1, 1);
    for (const Vec2 point : line.points) {
        band.push_back({point, blend(line.width, line.endWidth.value_or(line.width), band.size() / pieces)});
    }
    return band;
}

}  // namespace

Rect Graphic::bounds() const {
    return Affine::flat(pose()).bounds(localBounds());
}

Fill::Fill(Vec2 size, Color fill, int order) : size(size) {
    color = fill;
    this->order = order;
}

void Fill::draw(Painter& painter) const {
    painter.fill(localBounds(), painter.setting.fromObject, color);
}

Text::Text(std::string text, TextStyle style) : text(std::move(text)), style(style) {
    color = style.color;
}

const TextLayout& Text::layout() const {
    // A change of text or of anything in the style, even a colour, replaces the layout, so the
    // returned reference lasts only until a later call finds one.
    if (!layout_ || text != laidOutText_ || style != laidOutStyle_) {
        layout_ = std::make_shared<TextLayout>(font::layOut(text, style));
        laidOutText_ = text;
        laidOutStyle_ = style;
    }
    return *layout_;
}

Rect Text::localBounds() const {
    return Affine::scaling(Vec2(style.size)).bounds(layout().bounds);
}

void Text::draw(Painter& painter) const {
    const Affine toWindow = painter.setting.fromObject * Affine::scaling(Vec2(style.size));
    if (style.outline > 0) {
        // The outline goes first, so that the letters lie over it.
        painter.letters(layout(), toWindow, style.outlineColor * kWhite.withAlpha(color.a), style.outline);
    }
    painter.letters(layout(), toWindow, color);
}

Rect Line::localBounds() const {
    return boundsOfBand(bandOf(*this), *this, local);
}

void Line::draw(Painter& painter) const {
    if (points.size() < 2) return;
    painter.stroke(bandOf(*this), local ? painter.setting.fromObject : painter.setting.fromSpace, color);
}

void Trail::clear() {
    marks_.clear();
}

void Trail::lateUpdate() {
    const double now = gameClock();
    std::erase_if(marks_, [&](const Mark& mark) { return now - mark.time >= seconds; });
    // A resting object does not repeat its last mark, so its trail runs out as the old marks
    // expire.
    if (emitting && (marks_.empty() || marks_.back().point != position())) marks_.push_back({position(), now});
}

std::vector<StrokePoint> Trail::band() const {
    std::vector<StrokePoint> band;
    band.reserve(marks_.size());
    for (const auto& [point, time] : marks_) {
        // With a width of 0.2 and 0.3 seconds, a mark 0.1 seconds old is about 0.133 wide.
        band.push_back({point, width * clamp01(1 - static_cast<float>(gameClock() - time) / seconds)});
    }
    return band;
}

Rect Trail::localBounds() const {
    return boundsOfBand(band(), *this, false);
}

void Trail::draw(Painter& painter) const {
    if (marks_.size() >= 2) painter.stroke(band(), painter.setting.fromSpace, color);
}

}  // namespace playnest
