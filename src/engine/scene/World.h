#pragma once

#include "engine/scene/Scene.h"

namespace playnest {

/// Owns every object, and takes components through their life cycle. Only the engine uses it.
class World {
public:
    static World& instance();

    Object& root();
    std::vector<Object*> topObjects() const;
    Object& addChild(Object& parent, std::string name);
    /// Changes the owner only; null makes the object a kept one.
    void reparent(Object& object, Object* parent);

    void added(Component& component);
    /// Call after an object's own flag or its parent changed.
    void refreshActivity(Object& object);
    void refreshLiveness(Component& component);
    /// Runs `build`, and then creates the components that it added.
    void buildWhole(const std::function<void()>& build);

    void doom(Object& object, float delay);
    void doom(Component& component);

    /// Creates and starts whatever is waiting for it.
    void settle();
    void update();
    void lateUpdate();
    void destroyDoomed();
    void closeScene();
    void openScene(const std::string& name, const SceneBuilder& builder);
    void destroyEverything();

private:
    using Components = std::vector<Ref<Component>>;
    struct TimedDoom {
        Ref<Object> object;
        double due;
    };

    static void collect(const Object& object, Components& components);
    static void spreadActivity(Object& object, Components& affected);
    static void expireAll(Object& object);
    std::unique_ptr<Object> release(Object& object);
    void create(const Components& components);
    void end(Component& component);
    void destroyNow(const std::vector<Ref<Object>>& objects);
    /// Calls each live component of the list, and leaves out from then on those whose call was the base's.
    static void callEach(Components& components, void (Component::*callback)(), bool Component::*overridden);

    std::vector<std::unique_ptr<Object>> top_;
    Ref<Object> root_;
    int buildDepth_ = 0;
    Components toCreate_;
    Components toStart_;
    /// The started components that may do something each frame, in the order that they started.
    Components updating_;
    Components lateUpdating_;
    Components doomedComponents_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<TimedDoom> timedDooms_;
};

/// Carries out scenes::load, if it was called. `between` runs when the old scene is gone and the new one not yet built.
void changeScene(const std::function<void()>& between);

}  // namespace playnest
