/*
 * Owns the object tree and moves components from queue to queue: added ones wait in toCreate_,
 * live ones not yet started in toStart_, and started ones are called from the two update lists.
 * Creation happens when the outermost buildWhole() ends, in settle(), or on activation. doom()
 * only notes a destruction for destroyDoomed() to carry out, while closeScene() and
 * destroyEverything() act at once. The queues hold Refs, which go null once their target expires.
 */
#include "engine/scene/World.h"

#include "engine/Phases.h"
#include "engine/core/Time.h"

namespace playnest {

World& World::instance() {
    static World& world = *new World;  // Never freed: no component may be destroyed while the statics are.
    return world;
}

Object& World::root() {
    // The root goes to the front, so that topObjects() gives the scene before the kept objects.
    if (!root_) root_ = top_.emplace(top_.begin(), new Object("Scene"))->get();
    return *root_;
}

std::vector<Object*> World::topObjects() const {
    std::vector<Object*> all;
    for (const auto& object : top_) all.push_back(object.get());
    return all;
}

Object& World::addChild(Object& parent, std::string name) {
    Object& child = *parent.children_.emplace_back(new Object(std::move(name)));
    child.parent_ = &parent;
    child.active_ = parent.active_;
    return child;
}

// Looks in the list of the current parent, so parent_ must not change until this has run. Dropping
// the result frees the object and all below it.
std::unique_ptr<Object> World::release(Object& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : top_;
    const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> owned = std::move(*place);
    siblings.erase(place);
    return owned;
}

void World::reparent(Object& object, Object* parent) {
    std::unique_ptr<Object> owned = release(object);
    (parent ? parent->children_ : top_).push_back(std::move(owned));
    object.parent_ = parent;
}

void World::added(Component& component) {
    toCreate_.push_back(component);
}

void World::collect(const Object& object, Components& components) {
    for (const auto& component : object.components_) components.push_back(component.get());
    for (const auto& child : object.children_) collect(*child, components);
}

void World::spreadActivity(Object& object, Components& affected) {
    const bool active = object.activeSelf_ && (!object.parent_ || object.parent_->active_);
    // What lies below depends on this flag, so an unchanged one ends the walk: a child that is
    // switched off itself stays off when its parent comes on, and so does its subtree.
    if (active == object.active_) return;
    object.active_ = active;
    for (const auto& component : object.components_) affected.push_back(component.get());
    for (const auto& child : object.children_) spreadActivity(*child, affected);
}

void World::refreshActivity(Object& object) {
    Components affected;
    spreadActivity(object, affected);
    if (affected.empty()) return;
    if (!object.active_) phases::stopSequencesOfInactiveObjects();
    for (const auto& component : affected) {
        if (component->created_) {
            refreshLiveness(*component);
        } else if (buildDepth_ > 0) {
            toCreate_.push_back(component);
        } else {
            create({component});
        }
    }
}

void World::refreshLiveness(Component& component) {
    const bool live = component.live() && !component.ended_;
    if (!component.created_ || live == component.wasLive_) return;
    // Noted before the callbacks, so that a change of activity made inside one is compared with
    // the new state.
    component.wasLive_ = live;
    if (!live) return component.deactivated();
    if (!component.started_) toStart_.push_back(component);
    component.activated();
}

void World::create(const Components& components) {
    for (const auto& component : components) {
        // An inactive component drops out of the queue here; refreshActivity() picks it up when it
        // is activated.
        if (!component || component->created_ || component->ended_ || !component->active()) continue;
        component->created_ = true;
        component->created();
        refreshLiveness(*component);
    }
}

void World::buildWhole(const std::function<void()>& build) {
    const std::size_t first = toCreate_.size();
    ++buildDepth_;
    build();
    if (--buildDepth_ > 0) return;
    // Takes only what this build added: with 3 waiting before and 2 added, entries 3 and 4 are
    // created and the first 3 stay for settle(). The queue is cut before create(), because a
    // created() may add to it.
    const Components built(toCreate_.begin() + first, toCreate_.end());
    toCreate_.resize(first);
    create(built);
}

void World::settle() {
    while (!toCreate_.empty() || !toStart_.empty()) {
        // Callbacks may fill the queues again, so each is swapped out before its walk, and the
        // loop runs until both are empty.
        create(std::exchange(toCreate_, {}));
        for (const auto& component : std::exchange(toStart_, {})) {
            // One that is no longer live is dropped, and refreshLiveness() queues it again when it
            // comes back.
            if (!component || component->started_ || !component->live()) continue;
            component->started_ = true;
            updating_.push_back(component);
            lateUpdating_.push_back(component);
            component->start();
        }
    }
}

void World::callEach(Components& components, void (Component::*callback)(), bool Component::*overridden) {
    // Only settle() and destruction change the list, and neither runs inside a callback.
    bool anyLeft = false;
    for (const auto& component : components) {
        if (!component->live()) continue;
        (*component.*callback)();
        anyLeft |= !(*component.*overridden);
    }
    if (anyLeft)
        std::erase_if(components, [&](const auto& component) { return !component || !(*component.*overridden); });
}

void World::update() {
    callEach(updating_, &Component::update, &Component::updates_);
}

void World::lateUpdate() {
    callEach(lateUpdating_, &Component::lateUpdate, &Component::lateUpdates_);
}

void World::doom(Object& object, float delay) {
    if (delay > 0) return timedDooms_.push_back({object, gameClock() + delay - phases::kClockTolerance});
    if (!std::exchange(object.doomed_, true)) doomedObjects_.push_back(object);
}

void World::doom(Component& component) {
    doomedComponents_.push_back(component);
}

void World::end(Component& component) {
    // An object and its ancestor may both be doomed, which lists a component twice; ended_ makes
    // the second call do nothing. A component that was never created gets no destroyed().
    if (std::exchange(component.ended_, true) || !component.created_) return;
    refreshLiveness(component);
    component.destroyed();
}

void World::expireAll(Object& object) {
    object.expire();
    for (const auto& component : object.components_) component->expire();
    for (const auto& child : object.children_) expireAll(*child);
}

void World::destroyNow(const std::vector<Ref<Object>>& objects) {
    Components components;
    for (const auto& object : objects) {
        if (object) collect(*object, components);
    }
    // All components end before any object of the list is freed, so a destroyed() can still reach
    // the others.
    for (const auto& component : components) end(*component);
    for (const auto& ref : objects) {
        Object* object = ref;
        // Already freed along with an ancestor earlier in the list.
        if (!object) continue;
        expireAll(*object);
        release(*object);
    }
    for (Components* list : {&updating_, &lateUpdating_}) std::erase_if(*list, [](const auto& c) { return !c; });
}

void World::destroyDoomed() {
    std::erase_if(timedDooms_, [this](const TimedDoom& timed) {
        if (timed.object && timed.due > gameClock()) return false;
        if (timed.object) doom(*timed.object, 0);
        return true;
    });
    // A destroyed() may doom more, which then goes in this same call.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const auto& ref : std::exchange(doomedComponents_, {})) {
            Component* component = ref;
            if (!component) continue;
            end(*component);
            component->expire();
            auto& siblings = component->object().components_;
            siblings.erase(std::ranges::find(siblings, component, &std::unique_ptr<Component>::get));
        }
        // Needed even when no object is doomed, as it also clears the update lists of the
        // components expired above.
        destroyNow(std::exchange(doomedObjects_, {}));
    }
}

void World::closeScene() {
    destroyNow({root_});
    phases::sweepTweens();
    phases::sweepSequences();
}

void World::openScene(const std::string& name, const SceneBuilder& builder) {
    buildWhole([&] { builder(root().setName(name)); });
    settle();
}

void World::destroyEverything() {
    const std::vector<Object*> all = topObjects();
    destroyNow({all.begin(), all.end()});
    // The root went with the others, so what this adds is the sweeps.
    closeScene();
}

}  // namespace playnest
