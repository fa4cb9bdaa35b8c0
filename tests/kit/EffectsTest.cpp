/*
 * Plays the Notes effect once and as a loop, and counts the particles alive after given spans of
 * simulated time.
 */
#include <filesystem>

#include "engine/EngineTest.h"
#include "kit/Palette.h"
#include "kit/effects/Effects.h"

namespace playnest {
namespace {

using testing::UnorderedElementsAre;

class EffectsTest : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(assets::setRoot(std::filesystem::canonical("/proc/self/exe").replace_filename("assets")));
        EngineTest::SetUp();
    }

    /// How many particles the effect shows after so many seconds.
    static int shownAfter(Object& effect, float seconds) {
        wait(seconds);
        int count = 0;
        for (const Particles* particles : effect.getAll<Particles>()) count += particles->count();
        return count;
    }
};

TEST_F(EffectsTest, NotesFlyInTheirColourAndCreamOnceOrForAsLongAsTheyLoop) {
    Object& burst = addEffect(root(), Effect::Notes, {.color = palette::sky});
    EXPECT_THAT(burst.getAll<Particles>().front()->style.colors, UnorderedElementsAre(palette::sky, palette::cream));
    EXPECT_GT(shownAfter(burst, 0.5f), 0);
    // The waits add up, so this looks 3.5 seconds after the start, when the single burst must have
    // died out.
    EXPECT_EQ(shownAfter(burst, 3), 0);

    Object& stream = addEffect(root(), Effect::Notes, {.loop = true});
    // After 5 seconds, longer than the burst was given to vanish, the loop must still be sending
    // out notes.
    EXPECT_GT(shownAfter(stream, 5), 0);
}

}  // namespace
}  // namespace playnest
