/*
 * Turns finger movements into strokes, and strokes into one of four directions.
 */
#include "kit/play/Swipe.h"

namespace playnest {

std::optional<Direction> swipeDirection(Vec2 stroke, float threshold) {
    const Vec2 travel = glm::abs(stroke);
    // An exact diagonal passes neither test and gives no direction.
    if (travel.y > threshold && travel.y > travel.x) return stroke.y > 0 ? Direction::Up : Direction::Down;
    if (travel.x > threshold && travel.x > travel.y) return stroke.x > 0 ? Direction::Right : Direction::Left;
    return std::nullopt;
}

std::vector<Vec2> StrokeReader::read() {
    if (const Touch* press = input::newPress(); press && fingers_ == Fingers::NewestOffInterface) {
        // Replacing the whole map drops earlier fingers, so just the newest can yield a stroke.
        starts_ = {{press->finger, press->position}};
    }
    std::vector<Vec2> strokes;
    for (const Touch& touch : input::touches()) {
        if (touch.began() && fingers_ == Fingers::All) starts_[touch.finger] = touch.position;
        if (touch.down()) continue;
        // Extracting forgets a cancelled finger too, though it yields no stroke.
        const auto start = starts_.extract(touch.finger);
        if (start && touch.ended()) strokes.push_back(touch.position - start.mapped());
    }
    return strokes;
}

}  // namespace playnest
