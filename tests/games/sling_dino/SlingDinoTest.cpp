#include "AppTest.h"
#include "drive/Screen.h"
#include "games/sling_dino/SlingDinoGame.h"

namespace playnest::sling_dino {
namespace {

struct SlingDino : AppTest {
    void open(int level = 1) {
        platform::settings().setInt("SlingTutorial", 2);
        app.open("SlingDino", level);
        game = findFirst<SlingDinoGame>();
        dino = game->Player;
    }

    Vec2 dinoPixel() const { return mainCamera().worldToScreen(dino->position()); }

    /// Presses the dino, pulls by `pull` pixels, holds a moment and lets go.
    void fling(Vec2 pull, float hold = 0.5f) {
        const Vec2 from = dinoPixel();
        app.down(from);
        for (int i = 1; i <= 10; ++i) app.move(from + pull * (i / 10.0f));
        app.wait(hold);
        app.up();
    }

    Ref<SlingDinoGame> game;
    Ref<SlingDinoPlayer> dino;
};

TEST_F(SlingDino, Plays) {
    for (int level = 1; level <= 10; ++level) {
        for (int h : {720, 960, 1170}) {
            restart({.width = 540, .height = h});
            open(level);
            const auto outcome = app.autoplay(200);
            std::fprintf(stderr, "LEVEL %d h %d: %d lives %d t %.1f\n", level, h, outcome ? (int)*outcome : -1, dino ? dino->Lives : -9, (float)gameClock());
        }
    }
}

}  // namespace
}  // namespace playnest::sling_dino
