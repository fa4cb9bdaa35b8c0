/*
 * Keeps scene builders by name and at most one pending scene change, which load() records and
 * changeScene() later carries out through World. Copies of templates are built inside
 * World::buildWhole, so that their wiring is finished before their components are created.
 * Searches walk down from the top objects, parents before children, through one recursive helper.
 */
#include "engine/scene/Scene.h"

#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace playnest {
namespace {

constexpr float kCameraDepth = -10;

std::map<std::string, SceneBuilder, std::less<>> builders;
std::string fallback;
std::optional<std::string> requested;
std::string active;
int opened = 0;
Ref<Camera> camera;

template <class Test>
void search(Object& object, const Test& test, std::vector<Object*>& found) {
    // active() covers the ancestors too, so nothing below an inactive object could match and the
    // walk stops here.
    if (!object.active()) return;
    if (test(object)) found.push_back(&object);
    for (const auto& child : object.childList()) search(*child, test, found);
}

template <class Test>
std::vector<Object*> searchAll(const Test& test) {
    std::vector<Object*> found;
    for (Object* top : scenes::topObjects()) search(*top, test, found);
    return found;
}

Object* firstOf(const std::vector<Object*>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

Object& buildCopy(const Template& recipe, Node& parent, std::optional<Vec2> position) {
    Object& copy = parent.addChild(recipe.name + "(Clone)");
    // Inside another buildWhole, such as that of a scene's builder, creation waits until the
    // outermost one ends.
    World::instance().buildWhole([&] {
        recipe.build(copy);
        // Comes after the recipe, so that it overrides any place set there.
        if (position) copy.setPosition(*position);
    });
    return copy;
}

}  // namespace

namespace scenes {

void add(std::string name, SceneBuilder builder) {
    builders[std::move(name)] = std::move(builder);
}

bool exists(std::string_view name) {
    return builders.contains(name);
}

std::vector<std::string> names() {
    std::vector<std::string> all;
    for (const auto& [name, builder] : builders) all.push_back(name);
    return all;
}

void setFallback(std::string name) {
    fallback = std::move(name);
}

void load(std::string_view name) {
    if (!exists(name)) {
        logging::error("there is no scene \"{}\"", name);
        name = fallback;
    }
    // If the fallback is unknown as well, an earlier request stands.
    if (exists(name)) requested = std::string(name);
}

bool loadPending() {
    return requested.has_value();
}

const std::string& activeName() {
    return active;
}

int loadCount() {
    return opened;
}

Object& root() {
    return World::instance().root();
}

void keep(NodeArg node) {
    // The scene's root and objects already kept have no parent, and stay as they are.
    if (node->parent()) node->object().rehang(nullptr);
}

std::vector<Object*> topObjects() {
    return World::instance().topObjects();
}

}  // namespace scenes

void changeScene(const std::function<void()>& between) {
    if (!requested) return;
    World::instance().closeScene();
    // The request is cleared before anything is built, so a load() made by the builder or by a
    // created() is kept for the next change.
    active = *std::exchange(requested, std::nullopt);
    ++opened;
    between();
    World::instance().openScene(active, [](Object& root) {
        mainCamera();
        builders.at(active)(root);
    });
}

Camera& mainCamera() {
    // The Ref empties when a closing scene takes the camera's object with it, and the next call
    // then makes a new one.
    if (!camera) camera = scenes::root().addChild("Main Camera").setZ(kCameraDepth).add<Camera>();
    return *camera;
}

Object& instantiate(const Template& recipe, NodeArg parent) {
    return buildCopy(recipe, *parent, std::nullopt);
}

Object& instantiate(const Template& recipe, NodeArg parent, Vec2 position) {
    return buildCopy(recipe, *parent, position);
}

Object* findObject(std::string_view name) {
    return firstOf(searchAll([name](const Object& object) { return object.name() == name; }));
}

Object* findTagged(std::string_view tag) {
    return firstOf(findAllTagged(tag));
}

std::vector<Object*> findAllTagged(std::string_view tag) {
    return searchAll([tag](const Object& object) { return object.tag() == tag; });
}

}  // namespace playnest
