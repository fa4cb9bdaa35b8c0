#include "AppTest.h"
#include "games/color_rings/GameController_Rings.h"

namespace playnest::color_rings {
namespace {

using ColorRings = AppTest;

TEST_F(ColorRings, Opens) {
    app.open("Game");
    EXPECT_EQ(app.autoplay(), Outcome::Won);
}

}  // namespace
}  // namespace playnest::color_rings
