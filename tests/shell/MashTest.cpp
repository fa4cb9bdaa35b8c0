#include "AppTest.h"
#include "Toddler.h"

namespace playnest {
namespace {

using ShellMashing = AppTest;

/// The games' own scenes are mashed in tests/games/EveryGameTest.cpp.
TEST_F(ShellMashing, BreaksNoScreen) {
    const int seed = Toddler::setting("PLAYNEST_MASH_SEED", 1);
    SCOPED_TRACE(fmt::format("repeat with PLAYNEST_MASH_SEED={}", seed));
    rng::seed(seed);
    Toddler toddler(app, seed);
    for (const std::string& scene : scenes::names()) {
        if (scene == "Test") continue;  // Left by another test, when all of them run in one process.
        for (const double end = unscaledClock() + Toddler::setting("PLAYNEST_MASH_SECONDS", 45);
             unscaledClock() < end;) {
            if (scenes::activeName() != scene) app.open(scene);
            ASSERT_NO_THROW(toddler.doSomething()) << scene;
            ASSERT_EQ(Toddler::findLostObject(), "") << scene;
        }
    }
}

}  // namespace
}  // namespace playnest
