#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace playnest {

/// Builds and wires a scene under `root`. No component is created before it returns.
using SceneBuilder = std::function<void(Object& root)>;

namespace scenes {

void add(std::string name, SceneBuilder builder);
bool exists(std::string_view name);
std::vector<std::string> names();
/// The scene that opens in place of one that does not exist.
void setFallback(std::string name);
/// Changes scene at the end of the frame. The last request of a frame wins.
void load(std::string_view name);
bool loadPending();
const std::string& activeName();
/// How many scenes have been opened, so that a reload can be told from no change.
int loadCount();
/// The object at the top of the active scene.
Object& root();
/// Lifts an object out of its scene, so that it survives every scene change.
void keep(NodeArg node);
/// The scene's root and the kept objects.
std::vector<Object*> topObjects();

}  // namespace scenes

/// A recipe for objects that are made during play.
struct Template {
    std::string name;
    std::function<void(Object&)> build;
};

/// Builds a copy named "<template>(Clone)" at a place in the world, and creates its components before returning.
/// Without a place it stands where the template puts it, relative to its parent.
Object& instantiate(const Template& recipe, NodeArg parent);
Object& instantiate(const Template& recipe, NodeArg parent, Vec2 position);

/// The same, returning the copy's component of type T.
template <class T, class... Place>
T& instantiate(const Template& recipe, NodeArg parent, Place... position) {
    return *Ref<T>(instantiate(recipe, parent, position...).template get<T>());
}

/// @name Searches. They see active objects only, in the order of the hierarchy.
Object* findObject(std::string_view name);
Object* findTagged(std::string_view tag);
std::vector<Object*> findAllTagged(std::string_view tag);

template <class T>
std::vector<T*> findAll() {
    std::vector<T*> all;
    for (Object* top : scenes::topObjects()) {
        for (T* found : top->getAll<T>()) {
            if (found->active()) all.push_back(found);
        }
    }
    return all;
}

template <class T>
T* findFirst() {
    const std::vector<T*> all = findAll<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace playnest
