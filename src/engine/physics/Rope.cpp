/*
 * Builds a rope from box bodies hinged end to end, and draws it as one line. created() lays the
 * segments along a sagging curve, links each to the one before, and hinges both ends to a body or
 * to the world. lateUpdate() then redraws the line from where the segments are.
 */
#include "engine/physics/Rope.h"

#include <glm/trigonometric.hpp>

namespace playnest {
namespace {

constexpr int kMostSegments = 64;
// Keeps the boxes from having no length when both ends of the rope lie at one point.
constexpr float kLeastHalfLength = 1e-3f;

Vec2 worldPoint(const Ref<Body>& body, Vec2 point) {
    return body ? body->toWorld(point) : point;
}

/// Points along a parabola between the ends whose length is about `length`, so that the rope starts out slack.
std::vector<Vec2> sagging(Vec2 from, Vec2 to, float length, int count) {
    const float span = glm::distance(from, to);
    // A shallow parabola is about span + 8 * depth^2 / (3 * span) long, solved here for the depth.
    // A span of 6 and a length of 7 give 1.5.
    const float depth = std::sqrt(std::max(0.0f, 3 * span * (length - span) / 8));
    std::vector<Vec2> points;
    for (int i = 0; i <= count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        points.push_back(glm::mix(from, to, share) - Vec2(0, 4 * depth * share * (1 - share)));
    }
    return points;
}

}  // namespace

void Rope::created() {
    const Vec2 from = worldPoint(startBody, start), to = worldPoint(endBody, end);
    // A slack below 1 counts as 1, as the rope cannot be shorter than its span.
    const float length = glm::distance(from, to) * std::max(slack, 1.0f);
    const std::vector<Vec2> joints = sagging(from, to, length, std::clamp(segmentCount, 1, kMostSegments));

    std::vector<Collider*> colliders;
    for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
        const Vec2 along = joints[i + 1] - joints[i];
        const float half = std::max(glm::length(along) / 2, kLeastHalfLength);
        Object& segment = addChild(fmt::format("RopeSegment-{}", i + 1)).setTag(tag());
        segment.setPosition((joints[i] + joints[i + 1]) / 2.0f).setAngle(glm::degrees(std::atan2(along.y, along.x)));
        Body& body = segment.add<Body>();
        body.mass = segmentMass;
        colliders.push_back(&segment.add<BoxCollider>(Vec2{2 * half, thickness}));
        // Needs no connectedAnchor: the previous segment ends at this very point, and a hinge
        // without one holds the other body there.
        if (!segments_.empty()) segment.add<HingeJoint>(segments_.back()).anchor = {-half, 0};
        // Comes after the hinge, which would otherwise find this segment itself at the back.
        segments_.emplace_back(body);
        halfLengths_.push_back(half);
    }
    // A joint only keeps its own two bodies from colliding, so the other pairs are ignored here.
    // At 64 segments that makes 2016 pairs in all.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders.size(); ++j) physics::ignoreCollision(*colliders[i], *colliders[j]);
    }
    startJoint_ = holdEnd(*segments_.front(), {-halfLengths_.front(), 0}, startBody, start);
    endJoint_ = holdEnd(*segments_.back(), {halfLengths_.back(), 0}, endBody, end);

    line_ = add<Line>();
    line_->width = thickness;
    line_->color = color;
    lateUpdate();
}

Joint& Rope::holdEnd(Body& segment, Vec2 anchor, const Ref<Body>& body, Vec2 point) {
    auto& joint = segment.add<HingeJoint>(body);
    joint.anchor = anchor;
    // Settled once, so an end whose body goes later comes loose and is not pinned to the world.
    joint.holdsToWorld = !body;
    joint.connectedAnchor = point;
    return joint;
}

// A side of -1 is the segment's start and 1 its end. A segment that is gone gives the rope's own
// position.
Vec2 Rope::endOf(std::size_t segment, float side) const {
    const Ref<Body>& body = segments_[segment];
    return body ? body->toWorld({side * halfLengths_[segment], 0}) : position();
}

Vec2 Rope::heldAt(const Ref<Body>& body, Vec2 point, const Ref<Joint>& joint, Vec2 loose) const {
    // Once the connected body is gone, worldPoint() would take a point in that body's space for
    // one in the world, so the loose end is used.
    const bool holds = joint && joint->live() && (joint->holdsToWorld || joint->connected);
    return holds ? worldPoint(body, point) : loose;
}

Vec2 Rope::startPosition() const {
    if (segments_.empty()) return position();
    return heldAt(startBody, start, startJoint_, endOf(0, -1));
}

Vec2 Rope::endPosition() const {
    if (segments_.empty()) return position();
    return heldAt(endBody, end, endJoint_, endOf(segments_.size() - 1, 1));
}

void Rope::lateUpdate() {
    if (!line_) return;
    std::vector<Vec2>& points = line_->points;
    points.clear();
    points.push_back(startPosition());
    // The last segment's end is left to endPosition(), so 3 segments give 4 points.
    for (std::size_t i = 0; i + 1 < segments_.size(); ++i) points.push_back(endOf(i, 1));
    points.push_back(endPosition());
}

}  // namespace playnest
