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
    for (int level = (std::getenv("SLING_FROM") ? std::atoi(std::getenv("SLING_FROM")) : 1); level <= (std::getenv("SLING_TO") ? std::atoi(std::getenv("SLING_TO")) : 10); ++level) {
        for (int h : {720, 960, 1170}) {
            restart({.width = 540, .height = h});
            open(level);
            Ref<SlingDinoPlayer> d = dino;
            dino->onLifeLost.subscribe(game.get(), [d](int) {
                std::fprintf(stderr, "  lost at (%.2f %.2f) flying %d hanging on %.2f\n", d->x(), d->y(), d->isFlying, d->ConectedBody ? d->ConectedBody->y() : -99.f);
            });
            const auto outcome = app.autoplay(200);
            std::fprintf(stderr, "LEVEL %d h %d: %d lives %d t %.1f\n", level, h, outcome ? (int)*outcome : -1, dino ? dino->Lives : -9, (float)gameClock());
        }
    }
}

}  // namespace
}  // namespace playnest::sling_dino
namespace playnest::sling_dino {
namespace {
TEST_F(SlingDino, Probe) {
    for (const Vec2 pull : {Vec2{0, -200}, Vec2{-100, -150}, Vec2{150, -120}, Vec2{-250, -100}}) {
        restart();
        open(1);
        app.wait(1);
        const Vec2 from = dinoPixel();
        app.down(from);
        for (int i = 1; i <= 10; ++i) app.move(from + pull * (i / 10.0f));
        app.wait(1);
        const Vec2 drag = dino->GetDragForce();
        const Vec2 v0 = dino->rigidBody->velocity;
        app.up();
        app.frames(1);
        const Vec2 expect = v0 + drag * -30.0f / 60.0f / dino->rigidBody->mass + Vec2{0, -9.81f / 60};
        std::printf("pull (%.0f %.0f) drag (%.1f %.1f) v0 (%.2f %.2f) got (%.2f %.2f) expected (%.2f %.2f)\n", pull.x, pull.y, drag.x, drag.y, v0.x, v0.y, dino->rigidBody->velocity.x, dino->rigidBody->velocity.y, expect.x, expect.y);
    }
}
}  // namespace
}  // namespace playnest::sling_dino
