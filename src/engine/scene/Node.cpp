/*
 * Keeps the tree of objects and works out where each one stands in the world. Node's methods go
 * through object_, so they act on the same object whether called on it or on one of its
 * components. Setters store values relative to the parent and mark the cached poses below as
 * stale; pose() rebuilds them when next asked. Changes of parent, activity and lifetime are passed
 * on to World.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

namespace playnest {
namespace {

/// Below this volume a space is too flat to have an inverse.
constexpr float kLeastVolume = 1e-12f;

// A space mirrored along one axis reverses the sense of turning; mirrored along both, it does not.
float handedness(const Object* object) {
    const Vec2 scale = object ? object->worldScale() : Vec2(1);
    return scale.x * scale.y < 0 ? -1 : 1;
}

// An object counts as within itself, which is what lets setParent() refuse that case too.
bool isWithin(const Object* object, const Object& ancestor) {
    return object && (object == &ancestor || isWithin(object->parent(), ancestor));
}

}  // namespace

Object::Object(std::string name) : name_(std::move(name)) {
    object_ = this;
}

Object::~Object() = default;

void Object::attach(std::unique_ptr<Component> component) {
    // Set before World hears of the component, because the methods of Node reach everything
    // through this pointer.
    component->object_ = this;
    World::instance().added(*components_.emplace_back(std::move(component)));
}

// Stopping early relies on pose() refreshing the parent before the child, so a fresh pose never
// lies below a stale one.
void Object::moved() {
    // Whatever is below a stale pose is stale already.
    if (std::exchange(poseStale_, true)) return;
    for (const auto& child : children_) child->moved();
}

// Turns and scales in the plane first, then tilts about x, then about y. An angle of 90 with scale
// (2, 3) gives the axes (0, 2, 0) and (-3, 0, 0). The position is set last, so the tilt does not
// swing it around.
Pose Object::localPose() const {
    const Vec2 turn = angle_ == 0 ? Vec2(1, 0) : heading(angle_);
    Pose local{Vec3(turn, 0) * scale_.x, Vec3(-turn.y, turn.x, 0) * scale_.y};
    if (tilt_ != Vec2(0)) {
        const Vec2 aboutX = heading(tilt_.x);
        const Vec2 aboutY = heading(tilt_.y);
        const Pose pitch{{1, 0, 0}, {0, aboutX.x, aboutX.y}, {0, -aboutX.y, aboutX.x}};
        const Pose yaw{{aboutY.x, 0, -aboutY.y}, {0, 1, 0}, {aboutY.y, 0, aboutY.x}};
        local = yaw * pitch * local;
    }
    local.origin = position_;
    return local;
}

// Solves for the coordinates along the three axes, which may be skewed, by ratios of volumes. With
// an x axis 2 long and the others 1, the volume is 2, and an offset of 6 along x comes out as 3. A
// space scaled to nothing cannot be solved, so the caller's fallback is returned.
Vec3 Object::intoOwnSpace(Vec3 world, Vec3 fallback) const {
    const Pose& space = pose();
    const Vec3 offset = world - space.origin;
    const Vec3 acrossX = glm::cross(space.y, space.z);
    const float volume = glm::dot(space.x, acrossX);
    if (std::abs(volume) < kLeastVolume) return fallback;
    return Vec3(glm::dot(offset, acrossX), glm::dot(offset, glm::cross(space.z, space.x)),
                glm::dot(offset, glm::cross(space.x, space.y))) /
           volume;
}

// Brings the pose up to date first, so that a pending move is counted. Several setters between two
// reads raise the version once.
std::uint32_t Object::poseVersion() const {
    pose();
    return poseVersion_;
}

const std::string& Node::name() const {
    return object_->name_;
}

const std::string& Node::tag() const {
    return object_->tag_;
}

Object& Node::setName(std::string name) {
    object_->name_ = std::move(name);
    return *object_;
}

Object& Node::setTag(std::string tag) {
    object_->tag_ = std::move(tag);
    return *object_;
}

bool Node::activeSelf() const {
    return object_->activeSelf_;
}

Object& Node::setActive(bool active) {
    object_->activeSelf_ = active;
    World::instance().refreshActivity(*object_);
    return *object_;
}

// Called on a component, this dooms its whole object; Component::remove() takes the component
// alone.
void Node::destroy(float delay) {
    World::instance().doom(*object_, delay);
}

// Looks up through the ancestors, so whatever lies below a doomed object counts as doomed without
// a mark of its own.
bool Node::doomed() const {
    return object_->doomed_ || (parent() && parent()->doomed());
}

Object* Node::parent() const {
    return object_->parent_;
}

// The list is a copy, so a loop over it is not upset when children are reordered or moved
// elsewhere.
std::vector<Object*> Node::children() const {
    std::vector<Object*> all;
    for (const auto& child : object_->children_) all.push_back(child.get());
    return all;
}

Object& Node::setParent(Node* parent) {
    // No parent means the root of the scenes.
    Object& target = parent ? parent->object() : scenes::root();
    if (isWithin(&target, *object_)) {
        logging::error("\"{}\" cannot be put below itself", name());
    } else if (&target != object_->parent_) {
        object_->rehang(&target);
    }
    return *object_;
}

// Keeps the place, angle and scale in the world, which must be read before the parent changes. A
// world scale of 2 put below a parent of scale 4 becomes a local 0.5; below a parent with a zero
// scale, the local scale stays as it was. The tilt is not converted.
void Object::rehang(Object* parent) {
    const Vec3 place = pose().origin;
    const float turn = angle();
    const Vec2 size = worldScale();
    World::instance().reparent(*this, parent);
    const Vec2 outer = parent ? parent->worldScale() : Vec2(1);
    if (outer.x != 0 && outer.y != 0) setScale(size / outer);
    setAngle(turn);
    setPosition3(place);
    World::instance().refreshActivity(*this);
}

// The index counts with the object already taken out: moving A to 1 in A, B, C gives B, A, C.
// Values out of range go to the nearest end.
Object& Node::setSiblingIndex(int index) {
    if (!parent()) return *object_;
    auto& siblings = parent()->children_;
    const auto place = std::ranges::find(siblings, object_, &std::unique_ptr<Object>::get);
    // Ownership is taken out first, since erasing a slot that still held the object would destroy
    // it.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), std::move(self));
    return *object_;
}

// Direct children come first, then each child's whole branch in turn, so a deep match below the
// first child wins over a shallower one below the second.
Object* Node::find(std::string_view name) const {
    for (const auto& child : object_->children_) {
        if (child->name_ == name) return child.get();
    }
    for (const auto& child : object_->children_) {
        if (Object* found = child->find(name)) return found;
    }
    return nullptr;
}

Object& Node::addChild(std::string name, Vec2 at) {
    return World::instance().addChild(*object_, std::move(name)).setLocalPosition(at);
}

Sprite& Node::addSprite(std::string_view sprite, Vec2 at, int order) {
    // The object is named after the last part of the path: "ui/button" gives "button". Without a
    // slash, rfind() returns npos, which plus one wraps to 0 and keeps the whole name.
    return addChild(std::string(sprite.substr(sprite.rfind('/') + 1)), at).add<Sprite>(sprite, order);
}

const Pose& Node::pose() const {
    const Object& self = *object_;
    if (self.poseStale_) {
        self.pose_ = self.parent_ ? self.parent_->pose() * self.localPose() : self.localPose();
        self.poseStale_ = false;
        ++self.poseVersion_;
    }
    return self.pose_;
}

Vec2 Node::position() const {
    return pose().origin;
}

Object& Node::setPosition(Vec2 position) {
    return setPosition3({position, z()});
}

Object& Node::setPosition3(Vec3 position) {
    // In a parent too flat to convert into, the object stays where it was.
    object_->position_ = parent() ? parent()->intoOwnSpace(position, object_->position_) : position;
    object_->moved();
    return *object_;
}

Vec2 Node::localPosition() const {
    return object_->position_;
}

Object& Node::setLocalPosition(Vec2 position) {
    object_->position_ = {position, object_->position_.z};
    object_->moved();
    return *object_;
}

float Node::angle() const {
    // Below a mirrored parent at 30 degrees, a local angle of 10 gives 20. setAngle() reverses
    // this: (20 - 30) * -1 is 10 again.
    return parent() ? parent()->angle() + handedness(parent()) * localAngle() : localAngle();
}

Object& Node::setAngle(float degrees) {
    return setLocalAngle(parent() ? (degrees - parent()->angle()) * handedness(parent()) : degrees);
}

float Node::localAngle() const {
    return object_->angle_;
}

Object& Node::setLocalAngle(float degrees) {
    object_->angle_ = degrees;
    object_->moved();
    return *object_;
}

Vec2 Node::tilt() const {
    return object_->tilt_;
}

Object& Node::setTilt(Vec2 degrees) {
    object_->tilt_ = degrees;
    object_->moved();
    return *object_;
}

Vec2 Node::scale() const {
    return object_->scale_;
}

Vec2 Node::worldScale() const {
    // Multiplied axis by axis, without regard to the angles in between.
    return parent() ? parent()->worldScale() * scale() : scale();
}

Object& Node::setScale(Vec2 scale) {
    object_->scale_ = scale;
    object_->moved();
    return *object_;
}

Vec2 Node::toLocal(Vec2 world) const {
    // The point is taken at this object's own depth; a flattened object answers with its origin.
    return object_->intoOwnSpace({world, z()}, Vec3(0));
}

float Node::opacity() const {
    return object_->opacity_;
}

Object& Node::setOpacity(float opacity) {
    object_->opacity_ = clamp01(opacity);
    return *object_;
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    World::instance().refreshLiveness(*this);
}

void Component::remove() {
    World::instance().doom(*this);
}

}  // namespace playnest
