#include "AppTest.h"
#include "engine/render/Png.h"
#include "games/odd_game/OddController.h"
#include "kit/scenery/Layout.h"

namespace playnest::odd_game {
namespace {

TEST(OddStars, FallWithTheWrongTaps) {
    const std::pair<int, int> cases[] = {{0, 3}, {1, 3}, {2, 2}, {3, 2}, {4, 1}, {40, 1}};
    for (const auto& [wrong, stars] : cases) EXPECT_EQ(OddController::starsFor(wrong), stars) << wrong;
}

using OddContent = AppTest;

TEST_F(OddContent, BadPicturesAreNamed) {
    std::vector<std::string> first, second;
    for (int k = 1; k <= 11; ++k) {
        first.push_back(fmt::format("odd_game/monster-{}", k));
        second.push_back(fmt::format("odd_game/monster-{}-odd", k));
    }
    EXPECT_THAT(problemsWith(first, second, 11), testing::IsEmpty());
    const auto with = [](std::vector<std::string> list, std::size_t at, std::string name) {
        list[at] = std::move(name);
        return list;
    };
    const struct {
        std::vector<std::string> first, second;
        const char* problem;
    } cases[] = {
        {{first.begin(), first.end() - 1}, second, "there are 10 monsters, and a game needs 11"},
        {first, {second.begin(), second.end() - 2}, "2 monsters have no second variant"},
        {first, with(second, 3, first[3]), "both variants of 'odd_game/monster-4' are one picture"},
        {with(first, 0, "odd_game/nobody"), second, "there is no picture 'odd_game/nobody'"},
    };
    for (const auto& [monsters, variants, problem] : cases) {
        EXPECT_THAT(problemsWith(monsters, variants, 11), testing::ElementsAre(problem));
    }
}

struct OddGame : AppTest {
    void SetUp() override {
        app.open("OddGame");
        game = findFirst<OddController>();
    }

    /// Waits until every monster of the stage has grown in and takes taps.
    void waitForStage() {
        ASSERT_TRUE(app.waitUntil(
            [&] {
                return !game->allMonsters.empty() && std::ranges::all_of(game->allMonsters, [](const auto& monster) {
                    return monster && monster->canClick && monster->scale().x > 0.99f;
                });
            },
            3));
    }

    Ref<OddMonster> odd() const { return game->allMonsters[game->randOdd]; }
    Ref<OddMonster> notOdd() const { return game->allMonsters[game->randOdd == 0 ? 1 : 0]; }
    void tap(const OddMonster& monster) { app.tapWorld(monster.middle()); }

    Ref<OddController> game;
};

constexpr int kKinds = 12;

/// Where the two variants of a monster differ: points of its sheet, from the pivot with y up, one a sheet pixel.
struct Differences {
    std::vector<Vec2> points;
    /// Those whose neighbours all differ too, as far as the filtering of a smaller drawing blurs.
    std::vector<Vec2> inner;
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
};

/// Pictures of the screen, to see where the variants differ and what of that a scene shows.
struct OddLooks : OddGame {
    void SetUp() override {}

    png::Picture look() {
        app.draw();
        // Tests run side by side, each in a process of its own.
        const auto file = std::filesystem::path(testing::TempDir()) /
                          fmt::format("odd-{}.png", testing::UnitTest::GetInstance()->current_test_info()->name());
        app.shot(file);
        return png::read(file.string()).value();
    }

    /// Whether a pixel differs between two pictures by more than `by` in a channel.
    static bool differs(const png::Picture& one, const png::Picture& other, int pixel, int by) {
        for (int i = 4 * pixel; i < 4 * pixel + 3; ++i) {
            if (std::abs(one.bytes[i] - other.bytes[i]) > by) return true;
        }
        return false;
    }

    /// The size of the screen on which a monster is drawn alone.
    static constexpr int kWidth = 540, kHeight = 960;

    /// An empty scene with a monster's picture in its middle, a sheet pixel to a pixel of the picture.
    Ref<Sprite> drawAlone() {
        restart({.width = kWidth, .height = kHeight});
        Ref<Sprite> shown;
        openScene([&](Object& root) {
            mainCamera().size = kHeight / 2.0f / kPixelsPerUnit;
            shown = root.addSprite("odd_game/monster-1");
        });
        return shown;
    }

    /// Each kind of monster drawn alone, in its two variants.
    std::vector<Differences> differences() {
        constexpr int kSeen = 24;
        constexpr int kInner = 4;
        const Ref<Sprite> shown = drawAlone();
        std::vector<Differences> all;
        for (int k = 1; k <= kKinds; ++k) {
            shown->setSprite(fmt::format("odd_game/monster-{}", k));
            const png::Picture first = look();
            shown->setSprite(fmt::format("odd_game/monster-{}-odd", k));
            const png::Picture second = look();
            std::vector<bool> differing(kWidth * kHeight);
            for (int pixel = 0; pixel < kWidth * kHeight; ++pixel)
                differing[pixel] = differs(first, second, pixel, kSeen);
            const auto around = [&](int x, int y) {
                for (int dy = -kInner; dy <= kInner; ++dy) {
                    for (int dx = -kInner; dx <= kInner; ++dx) {
                        if (!differing[(y + dy) * kWidth + x + dx]) return false;
                    }
                }
                return true;
            };
            Differences& kind = all.emplace_back();
            for (int y = kInner; y < kHeight - kInner; ++y) {
                for (int x = kInner; x < kWidth - kInner; ++x) {
                    if (!differing[y * kWidth + x]) continue;
                    const Vec2 point{x + 0.5f - kWidth / 2.0f, kHeight / 2.0f - y - 0.5f};
                    kind.points.push_back(point);
                    kind.box = {glm::min(kind.box.min, point), glm::max(kind.box.max, point)};
                    if (around(x, y)) kind.inner.push_back(point);
                }
            }
        }
        return all;
    }

    /// Shows kind `k` (from 0) on a monster, in the variant that the odd one of a first stage shows or in the other.
    void show(OddMonster& monster, int k, bool odd) const {
        monster.SetSprite(odd ? game->oddSprites[k] : game->allSprites[k]);
    }
};

/// On the sand of the clearing a monster is seen by what lies just inside its outline, where its body, its horns, its
/// ears, its feet and all else that meets the sand are filled in: each kind, in both variants, is filled there with
/// colours far from the sand's, all round, and not only by its outline.
TEST_F(OddLooks, EveryMonsterAndEachOfItsPartsStandsOffTheSand) {
    /// In pixels of the picture, a sheet pixel each: how wide the outline is, and how deep within it the fill is seen.
    constexpr int kOutline = 9;
    constexpr int kFill = 4;
    /// The sand's tones, from the middle of the clearing to its edge, as its sheet paints them.
    const Color sand[] = {Color::hex(0xfdeebf), Color::hex(0xf5dc9e), Color::hex(0xe9c987)};
    constexpr float kLikeSand = 40.0f / 255;
    /// Of what lies just inside the outline, a little may be: where the foot of a cream belly nears it between the
    /// feet. A horn, an ear or a foot filled like the sand is more.
    constexpr float kMostLikeSand = 0.05f;
    const Ref<Sprite> shown = drawAlone();
    const auto colourAt = [](const png::Picture& picture, int pixel) {
        const std::uint8_t* at = &picture.bytes[4 * pixel];
        return Vec3(at[0], at[1], at[2]) / 255.0f;
    };
    for (int k = 1; k <= kKinds; ++k) {
        for (const char* variant : {"", "-odd"}) {
            const std::string name = fmt::format("odd_game/monster-{}{}", k, variant);
            shown->setSprite(name);
            // What is drawn over two backgrounds looks the same on both: the rest is the backdrop.
            mainCamera().background = sand[1];
            const png::Picture onSand = look();
            mainCamera().background = Color::hex(0xff00ff);
            const png::Picture onMagenta = look();
            std::vector<int> depth(kWidth * kHeight, -1);
            std::vector<int> reached;
            for (int pixel = 0; pixel < kWidth * kHeight; ++pixel) {
                if (differs(onSand, onMagenta, pixel, 2)) {
                    depth[pixel] = 0;
                    reached.push_back(pixel);
                }
            }
            // Each pixel of the monster, by how far it lies within its edge.
            for (std::size_t next = 0; next < reached.size(); ++next) {
                const int pixel = reached[next], x = pixel % kWidth, y = pixel / kWidth;
                if (depth[pixel] == kOutline + kFill) continue;
                for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    if (x + dx < 0 || x + dx >= kWidth || y + dy < 0 || y + dy >= kHeight) continue;
                    const int beside = pixel + dy * kWidth + dx;
                    if (depth[beside] >= 0) continue;
                    depth[beside] = depth[pixel] + 1;
                    reached.push_back(beside);
                }
            }
            int inside = 0, likeSand = 0;
            for (int pixel = 0; pixel < kWidth * kHeight; ++pixel) {
                if (depth[pixel] <= kOutline) continue;
                ++inside;
                const Vec3 colour = colourAt(onSand, pixel);
                const bool sandy = std::ranges::any_of(sand, [&](const Color& tone) {
                    return glm::distance(colour, Vec3(tone.r, tone.g, tone.b)) < kLikeSand;
                });
                likeSand += sandy;
            }
            ASSERT_GT(inside, 0) << name;
            EXPECT_LE(static_cast<float>(likeSand) / inside, kMostLikeSand)
                << name << " is filled like the sand in " << likeSand << " of " << inside
                << " pixels just inside its outline";
        }
    }
}

TEST_F(OddGame, TenStagesOfDifferentMonstersEachWithOneOddOneAndStarsByWrongTaps) {
    std::set<std::string> monstersSeen;
    for (int stage = 0; stage < OddController::maxLevel; ++stage) {
        SCOPED_TRACE(fmt::format("stage {}", stage + 1));
        waitForStage();
        const int count = std::ssize(game->allMonsters);
        if (stage < 3) {
            EXPECT_EQ(count, 4 + stage);
        } else {
            EXPECT_TRUE(count == 5 || count == 6) << count;
        }
        std::map<std::string, int> pictures;
        for (const auto& monster : game->allMonsters) ++pictures[monster->monsterImg->spriteName()];
        ASSERT_EQ(pictures.size(), 2u);
        const std::string oddPicture = odd()->monsterImg->spriteName();
        EXPECT_EQ(pictures[oddPicture], 1);
        EXPECT_TRUE(odd()->isOdd);
        if (stage == 0) {
            EXPECT_TRUE(oddPicture.ends_with("-odd")) << "the first stage's odd one shows the second variant";
        }
        monstersSeen.insert(oddPicture.substr(0, oddPicture.find("-odd")));

        // Two wrong taps on the first two stages: four in all, which leaves one star.
        if (stage < 2) {
            const Ref<OddMonster> wrong = notOdd();
            app.sounds();
            tap(*wrong);
            EXPECT_THAT(app.sounds(), testing::Contains("odd_game/wrong"));
            EXPECT_TRUE(game->host->playing(DinoClip::HeadShake));
            tap(*wrong);
            EXPECT_EQ(game->totalWrong, 2 * stage + 1) << "a shaking monster takes no tap";
            app.wait(0.75f);
            tap(*wrong);
            EXPECT_EQ(game->totalWrong, 2 * stage + 2) << "after its shake it counts again";
        }
        const int levelBefore = game->currentLevel;
        tap(*odd());
        EXPECT_TRUE(game->host->playing(DinoClip::Cheer)) << "the host cheers the find at once";
        tap(*odd());
        EXPECT_FALSE(odd()->canClick);
        ASSERT_TRUE(app.waitUntil([&] { return game->currentLevel == levelBefore + 1; }, 3));
        EXPECT_NEAR(game->ProgressBar->progress, static_cast<float>(stage + 1) / 10, 1e-4f);
    }
    EXPECT_EQ(monstersSeen.size(), 10u);
    EXPECT_EQ(game->totalWrong, 4);
    EXPECT_EQ(OddController::starsFor(game->totalWrong), 1);
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 5));
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    EXPECT_EQ(app.eventCount("GameOpened"), 0);
    EXPECT_EQ(timeScale(), 1) << "time runs on under the end panel";
}

/// A wrong monster tapped just as the odd one is found would shake while it leaves and is destroyed.
TEST_F(OddGame, OnceTheOddOneIsFoundNoOtherTapCounts) {
    waitForStage();
    const Ref<OddMonster> wrong = notOdd();
    tap(*odd());
    app.wait(1.9f);
    tap(*wrong);
    app.wait(0.1f);
    tap(*wrong);
    EXPECT_EQ(game->totalWrong, 0);
    ASSERT_TRUE(app.waitUntil([&] { return game->currentLevel == 1; }, 3));
    app.wait(0.6f);
    EXPECT_FALSE(wrong) << "the leaving monster is gone";
    waitForStage();
    EXPECT_EQ(std::ssize(game->allMonsters), 5);
}

/// Six monsters fill every burrow on the third stage: the tallest and the widest of the pictures, tilted as far as a
/// stage tilts them, stay whole on the screen and below the top bar, and each takes a finger's tap.
TEST_F(OddGame, OnEveryShapeEveryBurrowsMonsterIsWholeBelowTheTopBarAndLargeToTap) {
    for (const int height : {720, 960, 1170}) {
        SCOPED_TRACE(fmt::format("on 540x{}", height));
        restart({.width = 540, .height = height});
        SetUp();
        for (int stage = 0; stage < 2; ++stage) {
            waitForStage();
            tap(*odd());
            ASSERT_TRUE(app.waitUntil([&] { return game->currentLevel == stage + 1; }, 3));
        }
        waitForStage();
        ASSERT_EQ(std::ssize(game->allMonsters), 6);
        const Rect clear = layout::clearView(game->topBarReach());
        const float pixelsPerUnit = screen::height() / (2 * mainCamera().size);
        for (const auto& monster : game->allMonsters) {
            for (const char* picture : {"odd_game/monster-2", "odd_game/monster-4"}) {
                monster->SetSprite(picture);
                monster->monsterImg->setLocalAngle(OddController::rotateNum.back());
                const Rect seen = monster->monsterImg->bounds();
                EXPECT_GE(seen.min.x, clear.min.x) << picture;
                EXPECT_LE(seen.max.x, clear.max.x) << picture;
                EXPECT_LE(seen.max.y, clear.max.y) << picture << " reaches under the top bar";
            }
            const auto& reach = dynamic_cast<const CircleCollider&>(*monster->collider);
            EXPECT_GE(2 * reach.radius * pixelsPerUnit, 150.0f * screen::size().x / 1080);
            const Collider* tapped = physics::colliderAt(monster->middle());
            EXPECT_TRUE(tapped && tapped == monster->collider.get()) << "a tap on its middle is its own";
        }
    }
}

TEST_F(OddGame, TheHelpHandShowsOnceARunAndTheHintOnEveryVisit) {
    EXPECT_TRUE(game->HelpHand->activeSelf());
    EXPECT_FALSE(OddController::ShouldShowHelp);
    app.wait(1.1f);
    EXPECT_TRUE(game->handObj->activeSelf());
    app.wait(3);
    EXPECT_FALSE(game->handObj->activeSelf());

    app.open("OddGame");
    game = findFirst<OddController>();
    EXPECT_FALSE(game->HelpHand->activeSelf());
    app.wait(1.1f);
    EXPECT_TRUE(game->handObj->activeSelf());

    // A child quicker than the hint is not shown the way to a monster that is leaving.
    app.open("OddGame");
    game = findFirst<OddController>();
    waitForStage();
    tap(*odd());
    app.wait(1);
    EXPECT_FALSE(game->handObj->activeSelf());
    EXPECT_FALSE(game->firstTime);
}

/// Whether any of a kind's differences, on a picture as it stands now, lies in a rectangle of the world.
bool anyWithin(const Differences& kind, const Sprite& picture, const Rect& drawn) {
    // A quick look first: the rectangle, taken into the picture's space, against the box of the differences.
    Rect local{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {drawn.min, drawn.max, Vec2(drawn.min.x, drawn.max.y), Vec2(drawn.max.x, drawn.min.y)}) {
        const Vec2 point = picture.toLocal(corner) * kPixelsPerUnit;
        local = {glm::min(local.min, point), glm::max(local.max, point)};
    }
    if (!local.overlaps(kind.box)) return false;
    return std::ranges::any_of(kind.points,
                               [&](Vec2 point) { return drawn.contains(picture.toWorld(point / kPixelsPerUnit)); });
}

/// The first stage's hint taps beside the odd one and the help hand pulses below it. Whichever monster it is and
/// whichever burrow it stands in, on every shape, neither hand covers any of what tells its two variants apart, both
/// stay whole on the screen below the top bar, and each fingertip lies where a tap is the odd one's.
TEST_F(OddLooks, OnEveryShapeAndBurrowTheHandsPointAtTheOddOneAndHideNoneOfWhatDiffers) {
    const std::vector<Differences> kinds = differences();
    for (const int height : {720, 960, 1170}) {
        SCOPED_TRACE(fmt::format("on 540x{}", height));
        restart({.width = 540, .height = height});
        std::set<std::pair<int, int>> burrows;
        for (int visit = 0; visit < kKinds || burrows.size() < 6; ++visit) {
            ASSERT_LT(visit, 60) << "the odd one has stood in only " << burrows.size() << " burrows";
            OddController::ShouldShowHelp = true;
            app.open("OddGame");
            game = findFirst<OddController>();
            const int kind = visit % kKinds;
            SCOPED_TRACE(fmt::format("monster-{} in the burrow at ({:.2f}, {:.2f})", kind + 1, odd()->x(), odd()->y()));
            for (const auto& monster : game->allMonsters) show(*monster, kind, monster == odd());
            burrows.insert({std::lround(odd()->x() * 100), std::lround(odd()->y() * 100)});

            const Rect clear = layout::clearView(game->topBarReach());
            const auto hint = game->handObj->get<HintHand>();
            bool hinted = false, helped = false;
            const auto failures = [] {
                return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
            };
            const int failuresBefore = failures();
            for (int frame = 0; frame < framesIn(7.5f) && failures() == failuresBefore; ++frame) {
                app.frames(1);
                std::vector<const Sprite*> hands;
                if (game->handObj->active()) {
                    hinted = true;
                    for (const Sprite* sprite : game->handObj->getAll<Sprite>()) {
                        if (sprite->spriteName().starts_with("ui/hand")) hands.push_back(sprite);
                    }
                    if (hint->pressing()) {
                        EXPECT_EQ(physics::colliderAt(hint->fingertip()), odd()->collider.get()) << "the hint taps it";
                    }
                }
                if (game->HelpHand->active() && game->HelpHand->opacity() > 0) {
                    helped = true;
                    hands.push_back(game->HelpHand->get<Sprite>());
                    EXPECT_EQ(physics::colliderAt(game->HelpHand->position()), odd()->collider.get())
                        << "the help hand points at it";
                }
                for (const Sprite* hand : hands) {
                    const Rect drawn = hand->bounds();
                    EXPECT_TRUE(clear.contains(drawn.min) && clear.contains(drawn.max))
                        << hand->spriteName() << " leaves the screen or reaches under the top bar";
                    EXPECT_FALSE(anyWithin(kinds[kind], *odd()->monsterImg, drawn))
                        << hand->spriteName() << " covers what makes the odd one odd, " << frame << " frames in";
                }
            }
            EXPECT_TRUE(failures() > failuresBefore || (hinted && helped));
        }
    }
}

/// The front of a burrow's mound hides the foot of the monster in it. On every shape, upright and tilted as far as a
/// stage tilts them either way, at two moments half a breath apart and through the duck and shake of a wrong tap,
/// every kind of monster, in a burrow of each column, shows all of what tells its variants apart: nothing that differs
/// where it is drawn alone looks the same in the field.
TEST_F(OddLooks, OnEveryShapeNothingThatDiffersLiesUnderTheMoundWhileTheMonstersAreUpOrDuck) {
    constexpr int kShown = 2;
    /// Into a wrong tap: the monster sinking and squashing, at the foot of its duck, and springing back up as it turns.
    constexpr float kIntoTheDuck[] = {0.05f, 0.1f, 0.2f, 0.35f};
    const std::vector<Differences> kinds = differences();
    for (const int height : {720, 960, 1170}) {
        SCOPED_TRACE(fmt::format("on 540x{}", height));
        restart({.width = 540, .height = height});
        OddGame::SetUp();
        for (int stage = 0; stage < 2; ++stage) {
            waitForStage();
            tap(*odd());
            ASSERT_TRUE(app.waitUntil([&] { return game->currentLevel == stage + 1; }, 3));
        }
        waitForStage();
        game->handObj->setActive(false);
        game->HelpHand->setActive(false);
        // Left column from the top, then the right.
        std::vector<Ref<OddMonster>> burrows = game->allMonsters;
        ASSERT_EQ(std::ssize(burrows), 6);
        std::ranges::sort(burrows, [](const auto& a, const auto& b) {
            return std::pair(a->x(), -a->y()) < std::pair(b->x(), -b->y());
        });
        // Each kind stands in one column, and after the breath in the other.
        const auto expectAllShown = [&](int breath, const std::string& when) {
            SCOPED_TRACE(when);
            for (const float tilt : {OddController::rotateNum.front(), 0.0f, OddController::rotateNum.back()}) {
                for (int half = 0; half < 2; ++half) {
                    const auto kindIn = [&](int burrow) { return 6 * half + (breath == 0 ? burrow : 5 - burrow); };
                    const auto showAll = [&](bool odd) {
                        for (int b = 0; b < 6; ++b) {
                            show(*burrows[b], kindIn(b), odd);
                            burrows[b]->monsterImg->setLocalAngle(tilt);
                        }
                        return look();
                    };
                    const png::Picture first = showAll(false), second = showAll(true);
                    for (int b = 0; b < 6; ++b) {
                        const Sprite& picture = *burrows[b]->monsterImg;
                        // From the sheet to the picture of the screen is one affine map: found once, from three points.
                        const auto seen = [&](Vec2 point) {
                            return app.toPicture(mainCamera().worldToScreen(picture.toWorld(point / kPixelsPerUnit)));
                        };
                        const Vec2 origin = seen({0, 0}), alongX = seen({1, 0}) - origin,
                                   alongY = seen({0, 1}) - origin;
                        const auto hidden = std::ranges::find_if(kinds[kindIn(b)].inner, [&](Vec2 point) {
                            const Vec2 at = origin + alongX * point.x + alongY * point.y;
                            const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
                            // Where a difference shows, the pixel or one beside it shows it.
                            for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                                if (differs(first, second, (y + dy) * first.width + x + dx, kShown)) return false;
                            }
                            return true;
                        });
                        EXPECT_EQ(hidden, kinds[kindIn(b)].inner.end())
                            << "monster-" << kindIn(b) + 1 << " tilted " << tilt << " hides its difference at ("
                            << hidden->x << ", " << hidden->y << ") in the burrow at (" << burrows[b]->x() << ", "
                            << burrows[b]->y() << ")";
                    }
                }
            }
        };
        for (int breath = 0; breath < 2; ++breath, app.wait(0.8f)) {
            expectAllShown(breath, "standing");
        }
        // Every monster is tapped wrongly at once, the odd one too, so that all of them duck together.
        game->allMonsters[game->randOdd]->isOdd = false;
        for (const auto& monster : burrows) monster->released();
        float into = 0;
        for (const float moment : kIntoTheDuck) {
            app.wait(moment - into);
            into = moment;
            expectAllShown(0, fmt::format("{}s into a wrong tap", moment));
        }
    }
}

}  // namespace
}  // namespace playnest::odd_game
