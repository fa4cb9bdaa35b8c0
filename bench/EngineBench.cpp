#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Loop.h"

namespace playnest {
namespace {

constexpr int kSprites = 500;
constexpr int kTriggers = 100;
constexpr int kMazeColumns = 30;
constexpr int kMazeRows = 50;
constexpr float kTileSize = 0.375f;
constexpr int kRays = 800;

class ContactCounter : public Component {
public:
    void triggerStays(Collider&) override { benchmark::DoNotOptimize(++contacts_); }

private:
    int contacts_ = 0;
};

Vec2 pointOnScreen() {
    return {rng::real(-3, 3), rng::real(-5, 5)};
}

Object& addWanderer(Object& root) {
    Object& wanderer = root.addChild("Wanderer", pointOnScreen());
    tween(wanderer).move(pointOnScreen(), rng::real(1, 3)).loops(kForever, Loop::Yoyo);
    return wanderer;
}

void addTrigger(Object& root, bool round) {
    Object& trigger = addWanderer(root);
    trigger.add<Body>(BodyType::Kinematic);
    trigger.add<ContactCounter>();
    if (round) {
        trigger.add<CircleCollider>(0.3f).asTrigger();
    } else {
        trigger.add<BoxCollider>(Vec2(0.6f)).asTrigger();
    }
}

void buildCrowd(Object& root) {
    for (int i = 0; i < kSprites; ++i) addWanderer(root).add<Sprite>();
    for (int i = 0; i < kTriggers; ++i) addTrigger(root, i % 2 == 0);
}

Vec2 tileCentre(int index) {
    return Vec2(index % kMazeColumns - kMazeColumns / 2, index / kMazeColumns - kMazeRows / 2) * kTileSize;
}

void buildMaze(Object& root) {
    for (int i = 0; i < kMazeColumns * kMazeRows; ++i) {
        root.addChild("Tile", tileCentre(i)).add<BoxCollider>(Vec2(0.3f));
    }
    addTrigger(root, true);
}

void open(SceneBuilder builder) {
    rng::seed(1);
    scenes::add("Bench", std::move(builder));
    scenes::load("Bench");
    loop::openPendingScene();
    loop::step();
}

void frame(benchmark::State& state, SceneBuilder builder) {
    open(std::move(builder));
    for (auto _ : state) loop::step();
    loop::shutDown();
}

void raysThroughMaze(benchmark::State& state) {
    open(buildMaze);
    for (auto _ : state) {
        for (int i = 0; i < kRays; ++i) benchmark::DoNotOptimize(physics::raycast(tileCentre(i), {1, 0}, 0.25f));
    }
    loop::shutDown();
}

BENCHMARK_CAPTURE(frame, 500_sprites_100_triggers, buildCrowd)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, 1500_resting_colliders, buildMaze)->Unit(benchmark::kMillisecond);
BENCHMARK(raysThroughMaze)->Name("800_rays/1500_resting_colliders")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace playnest
