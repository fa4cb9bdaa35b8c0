/*
 * Sends the driver's text commands to an app in the same process and checks the JSON that comes
 * back. The tests play a tiny game defined here, a ball to be dragged into a goal, which the
 * fixture registers together with a player that can win it. Lines that must succeed go through
 * run(); ask() hands back the answer, errors included, for a test to inspect.
 */
#include "drive/Driver.h"

#include <nlohmann/json.hpp>

#include "AppTest.h"
#include "drive/Player.h"
#include "platform/Settings.h"

namespace playnest {
namespace {

using Json = nlohmann::json;

/// Won by dragging the ball into the goal. It begins under its help panel.
class BallGame : public GameFrame {
public:
    void start() override {
        setUp();
        Help->show();
    }
    void win() {
        if (decide(Outcome::Won)) showWinPanel(3);
    }
};

class Ball : public Component {
public:
    void pressed() override { held_ = true; }
    void released() override { held_ = false; }
    void update() override {
        if (held_) setPosition(input::pointerInWorld());
    }
    void triggerBegan(Collider&) override { findFirst<BallGame>()->win(); }

private:
    bool held_ = false;
};

void buildBallGame(Object& root) {
    // The centres start 5 units apart and the two circles of radius 0.5 meet at a distance of 1,
    // so the game is not won until the ball is dragged.
    Object& ball = root.addChild("Red Ball", {0, -3});
    ball.add<Body>(BodyType::Kinematic).add<Ball>().add<CircleCollider>(0.5f).asPressable();
    root.addChild("Goal", {0, 2}).add<CircleCollider>(0.5f).asTrigger();
    addGame<BallGame>(root, {.levelCount = 3, .helpPanel = true});
}

class BallPlayer : public Player {
    void act(Hands& hands) override {
        hands.dragWorld(findObject("Red Ball")->position(), findObject("Goal")->position());
    }
};

class DriverTest : public AppTest {
protected:
    DriverTest() {
        scenes::add("Ball", buildBallGame);
        players::add({.scene = "Ball", .make = players::make<BallPlayer>});
    }

    Json ask(const std::string& line) { return Json::parse(answerCommand(app, line)); }

    // A failed ASSERT leaves this helper alone: the remaining lines are not sent, but the calling
    // test goes on.
    void run(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            const Json answer = ask(line);
            ASSERT_EQ(answer["ok"], true) << line << ": " << answer;
        }
    }

    // Gives a null Json if no object has the name. Each call asks for a new state, which uses up
    // the sounds waiting to be reported, so read those first. The state is a variable of the loop
    // because the objects are references into it.
    Json objectNamed(const std::string& name) {
        for (const Json state = ask("state"); const Json& object : state["objects"]) {
            if (object["name"] == name) return object;
        }
        return nullptr;
    }
};

TEST_F(DriverTest, ABadLineGetsAnErrorAndRunsNoFrame) {
    run({"open Ball"});
    const std::int64_t before = frameCount();
    for (const char* line : {"", "jump", "\xff\xfe", "open", "open Nowhere", "open Ball one", "wait", "wait -1",
                             "wait nan", "wait 1e30", "wait 1s", "down 1", "down 1 2 3.5", "move 1 inf", "up 1 2",
                             "tap Nobody", "tap 1 y", "state now", "shot /no/such/folder/a.png"}) {
        const Json answer = ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    EXPECT_EQ(frameCount(), before);
    // Stray blanks, a tab and a carriage return are accepted. Half a second at sixty frames a
    // second is 30 frames, with none added by the refused lines.
    run({"  wait\t0.5 \r"});
    EXPECT_EQ(ask("stats")["frames"], 30);
}

TEST_F(DriverTest, PointsAreThoseOfThePictureAlsoBetweenBars) {
    restart({.width = 1000, .height = 400});
    run({"open Ball 2", "wait 2", "tap HelpPanelClose", "tap Red Ball"});
    EXPECT_EQ(findFirst<BallGame>()->StageIndex, 2);
    EXPECT_THAT(objectNamed("Red Ball")["rect"].get<std::vector<double>>(),
                testing::Pointwise(testing::DoubleNear(0.5), {480, 300, 40, 40}));

    // The ball's rectangle gives 40 pixels to a unit, with the world's origin at pixel (500, 200).
    // So (540, 280) is 40 / 40 = 1 to the right and 80 / 40 = 2 below, as pixels count downward
    // and the world upward.
    run({"down 500 320 3", "move 540 280 3", "up 3"});
    EXPECT_EQ(objectNamed("Red Ball")["position"], Json({1, -2}));
}

TEST_F(DriverTest, StateListsEachSoundOnceButEveryEvent) {
    run({"open Ball", "state"});
    platform::settings().setInt("count", 3);
    playSound("sfx/tap");
    const Json first = ask("state");
    const Json second = ask("state");
    EXPECT_EQ(first["sounds"], Json({"sfx/tap"}));
    EXPECT_EQ(second["sounds"], Json::array());
    EXPECT_EQ(second["events"].back(), Json::array({"GameOpened", "Ball"}));
    EXPECT_EQ(second["settings"]["count"], 3);
    EXPECT_EQ(objectNamed("PauseGame"), nullptr);
}

TEST_F(DriverTest, AutoplayClearsHelpPauseAndStrayFingersAndStopsAtTheEndPanelOrOnTime) {
    run({"open Ball"});
    EXPECT_EQ(ask("autoplay 0.2")["endPanel"], nullptr);
    EXPECT_EQ(ask("stats")["frames"], 12);
    EXPECT_EQ(ask("autoplay")["endPanel"], "won");

    // Leaves finger 5 down and the game paused, so autoplay has to clear both before its own drag
    // can win.
    run({"open Ball", "wait 2", "tap HelpPanelClose", "down 270 768 5", "back"});
    EXPECT_EQ(ask("state")["timeScale"], 0);
    EXPECT_EQ(ask("autoplay")["endPanel"], "won");
    EXPECT_LT(ask("stats")["frames"], 600);

    run({"open Landing"});
    EXPECT_EQ(ask("autoplay")["ok"], false);
}

}  // namespace
}  // namespace playnest
