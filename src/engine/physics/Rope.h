#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"

namespace playnest {

/// A rope of linked segments between two ends, drawn as a line through its joints. Each end is held in the world, or
/// on a body that carries it along. The segments are made when the rope is created, sagging a little, as children
/// named "RopeSegment-1" and so on: dynamic bodies with a thin box collider each, hinged end to end, and under the
/// rope's tag, so that what touches the rope can tell. They do not collide with one another. An end lets go when its
/// body goes; the rest goes with the rope.
class Rope : public Component {
public:
    Rope(Vec2 start, Vec2 end, int segments = 12) : start(start), end(end), segmentCount(segments) {}

    /// In the space of `startBody` and `endBody` where they are set, else in the world. Read when the rope is made.
    Vec2 start, end;
    Ref<Body> startBody, endBody;
    int segmentCount;
    /// The rope's length over the distance between its ends; above 1 it sags.
    float slack = 1.05f;
    float segmentMass = 0.05f;
    /// Of the line, and of the segments.
    float thickness = 0.1f;
    Color color = Color::hex(0x8a5a3c);

    /// From the start to the end.
    const std::vector<Ref<Body>>& segments() const { return segments_; }
    /// Where each end is held now, in the world; where its bead is, once it has let go.
    Vec2 startPosition() const;
    Vec2 endPosition() const;

    void created() override;
    void lateUpdate() override;

private:
    /// Where a segment ends: -1 for its start, 1 for its end.
    Vec2 endOf(std::size_t segment, float side) const;
    Vec2 heldAt(const Ref<Body>& body, Vec2 point, const Ref<Joint>& joint, Vec2 loose) const;
    Joint& holdEnd(Body& segment, Vec2 anchor, const Ref<Body>& body, Vec2 point);

    std::vector<Ref<Body>> segments_;
    std::vector<float> halfLengths_;
    Ref<Joint> startJoint_, endJoint_;
    Ref<Line> line_;
};

}  // namespace playnest
