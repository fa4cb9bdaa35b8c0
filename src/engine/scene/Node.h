#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace playnest {

class Component;
class Object;
class Sprite;

/// An object of the scene, or a component standing in for its object: `fan->setActive(false)` reads the same
/// whether `fan` refers to the one or the other.
class Node : public Referable {
public:
    Object& object() const { return *object_; }

    /// @name Identity
    const std::string& name() const;
    const std::string& tag() const;
    Object& setName(std::string name);
    Object& setTag(std::string tag);

    /// @name Activity
    /// The object's own flag.
    bool activeSelf() const;
    /// The flag of the object and of all its ancestors.
    bool active() const;
    /// Deactivating stops the sequences of every component below. Activating for the first time creates them.
    Object& setActive(bool active);
    /// Removes the object and all below it at the end of the frame, or `delay` seconds of game time later.
    void destroy(float delay = 0);
    /// True once destroy() is due at the end of this frame.
    bool doomed() const;

    /// @name Hierarchy
    /// Null for the scene's root and for kept objects.
    Object* parent() const;
    /// A copy, so that the loop over it may add and move children.
    std::vector<Object*> children() const;
    /// Keeps the pose in the world. Null moves the object under the scene's root.
    Object& setParent(Node* parent);
    Object& setSiblingIndex(int index);
    /// The first object of that name below this one, active or not; null if there is none.
    Object* find(std::string_view name) const;
    /// Adds an empty child at a local position.
    Object& addChild(std::string name, Vec2 at = {0, 0});
    /// Adds a child that shows a sprite. The child is named like the sprite, without its prefix.
    Sprite& addSprite(std::string_view sprite, Vec2 at = {0, 0}, int order = 0);

    /// @name Components
    /// The component's created() runs later, so there is time to wire it: see Component.
    template <class T, class... Args>
    T& add(Args&&... args);
    /// The object's first component of that type, or null.
    template <class T>
    T* get() const;
    /// The same, looking at this object and then at its ancestors.
    template <class T>
    T* getInParents() const;
    /// Every component of that type on this object and below it, active or not.
    template <class T>
    std::vector<T*> getAll() const;

    /// @name Pose
    /// Positions are in the world (on a canvas: in screen pixels) unless named local. Angles are degrees,
    /// anticlockwise. A smaller z is nearer to the camera; the setters of x and y leave it alone.
    Vec2 position() const;
    float x() const { return position().x; }
    float y() const { return position().y; }
    float z() const { return pose().origin.z; }
    Object& setPosition(Vec2 position);
    Object& setPosition3(Vec3 position);
    Object& setX(float x) { return setPosition({x, y()}); }
    Object& setY(float y) { return setPosition({x(), y}); }
    Object& setZ(float z) { return setPosition3({position(), z}); }
    Object& moveBy(Vec2 offset) { return setPosition(position() + offset); }
    Vec2 localPosition() const;
    Object& setLocalPosition(Vec2 position);

    float angle() const;
    Object& setAngle(float degrees);
    float localAngle() const;
    Object& setLocalAngle(float degrees);
    /// The local turn about the x and y axes, for tipping a ring or flipping a card.
    Vec2 tilt() const;
    Object& setTilt(Vec2 degrees);

    /// The local scale. Zero is harmless, and a negative one mirrors.
    Vec2 scale() const;
    Vec2 worldScale() const;
    Object& setScale(Vec2 scale);
    Object& setScale(float scale) { return setScale(Vec2(scale)); }

    /// From the object's own space to the world.
    const Pose& pose() const;
    Vec2 toWorld(Vec2 local) const { return pose().point({local, 0}); }
    Vec2 toLocal(Vec2 world) const;

    /// @name Look
    /// Multiplies the alpha of everything drawn on this object and below it.
    float opacity() const;
    Object& setOpacity(float opacity);

protected:
    Node() = default;

private:
    friend class Object;
    Object* object_ = nullptr;
};

/// A Node argument, given as a reference, a pointer or a Ref. It must not be empty.
class NodeArg {
public:
    NodeArg(Node& node) : node_(node) {}
    template <std::derived_from<Node> T>
    NodeArg(T* node) : NodeArg(Ref<T>(node)) {}
    template <std::derived_from<Node> T>
    NodeArg(const Ref<T>& node) : node_(*node) {}

    Node& operator*() const { return node_; }
    Node* operator->() const { return &node_; }

private:
    Node& node_;
};

/// A thing in the scene: a name, a tag, a pose, children and components. Its interface is that of Node.
class Object final : public Node {
public:
    ~Object() override;

    /// @name For the engine's systems
    const std::vector<std::unique_ptr<Object>>& childList() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Changes whenever the pose in the world may have changed.
    std::uint32_t poseVersion() const;
    /// Moves the object under another, or with null out of the scene, keeping its pose in the world.
    void rehang(Object* parent);

private:
    friend class Node;
    friend class World;

    explicit Object(std::string name);
    void attach(std::unique_ptr<Component> component);
    void moved();
    Pose localPose() const;
    Vec3 intoOwnSpace(Vec3 world, Vec3 fallback) const;

    std::string name_;
    std::string tag_ = "Untagged";
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_{0};
    float angle_ = 0;
    Vec2 tilt_{0};
    Vec2 scale_{1};
    float opacity_ = 1;
    mutable Pose pose_;
    mutable bool poseStale_ = true;
    mutable std::uint32_t poseVersion_ = 0;
    bool activeSelf_ = true;
    bool active_ = true;
    bool doomed_ = false;
};

inline bool Node::active() const {
    return object_->active_;
}

template <class T, class... Args>
T& Node::add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    object_->attach(std::unique_ptr<T>(component));
    return *component;
}

template <class T>
T* Node::get() const {
    for (const auto& component : object_->components_) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T* Node::getInParents() const {
    if (T* found = get<T>()) return found;
    return parent() ? parent()->getInParents<T>() : nullptr;
}

template <class T>
std::vector<T*> Node::getAll() const {
    std::vector<T*> all;
    for (const auto& component : object_->components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const auto& child : object_->children_) {
        for (T* found : child->getAll<T>()) all.push_back(found);
    }
    return all;
}

}  // namespace playnest
