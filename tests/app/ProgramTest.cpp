/*
 * Runs the built programs, the set-up script and an install the way a user's shell would, and
 * checks exit codes, output and the files left behind. Those commands go through shell(), which
 * works in a scratch folder that lives as long as the fixture. Tests that need SDL events or a
 * signal open a Window and an App inside the test process instead. The frame pacer is tested by
 * itself, on made-up times.
 */
#include <SDL.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "AppTest.h"
#include "app/App.h"
#include "app/FramePacer.h"
#include "app/Window.h"
#include "platform/Files.h"

namespace playnest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

/// A scratch folder, and a shell whose commands find the built programs in `$BUILD`.
class ProgramTest : public testing::Test {
protected:
    struct Result {
        int exitCode;
        std::string output;
    };

    // /proc/self/exe is Linux's link to the running test binary, so the programs are expected in
    // the same folder as the tests. Both variables go into the environment, from which each
    // command started later inherits them. The process id in the folder's name keeps test
    // processes that run side by side apart.
    ProgramTest() {
        fs::create_directories(folder);
        setenv("BUILD", fs::read_symlink("/proc/self/exe").parent_path().c_str(), 1);
        setenv("SCRATCH", folder.c_str(), 1);
    }
    ~ProgramTest() override { fs::remove_all(folder); }

    // Runs the command in the scratch folder and gathers its standard output and error in one
    // string, as the exec sends errors down the same pipe. Reading goes on until the pipe closes,
    // so a background process that still holds it open would keep this waiting.
    static Result shell(const std::string& command) {
        FILE* pipe = popen(("cd \"$SCRATCH\" && exec 2>&1 && " + command).c_str(), "r");
        std::string output;
        // An int, not a char, so that a byte of 0xff is not taken for the end.
        for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        const int status = pclose(pipe);
        return {WEXITSTATUS(status), output};
    }

    // Reads the file through a Settings object of its own, so it sees what has reached the disk
    // and not what the running app holds in memory.
    int savedCount() const { return platform::Settings(folder / "settings.json").getInt("count"); }

    const fs::path folder = fs::temp_directory_path() / fmt::format("playnest-program-{}", getpid());
};

TEST_F(ProgramTest, WhatCannotStartSaysWhyInOneLine) {
    // Exit code 2 stands for a command line that is refused, 1 for a program that cannot start
    // where it is. The last case copies the program alone into the scratch folder, away from its
    // pictures and sounds.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"\"$BUILD/playnest\" --colour", 2, "--colour"},
        {"\"$BUILD/playnest\" --size 540", 2, "--size"},
        {"\"$BUILD/playnest\" --size 0x960", 2, "--size"},
        {"\"$BUILD/playnest-drive\" --size 540x99999999999", 2, "--size"},
        {"\"$BUILD/playnest-drive\" --seed many", 2, "--seed"},
        {"SDL_VIDEODRIVER=x11 DISPLAY= \"$BUILD/playnest\"", 1, "no display"},
        {"cp \"$BUILD/playnest\" . && ./playnest", 1, "pictures and sounds"},
    };
    for (const auto& [command, exitCode, complaint] : cases) {
        const Result result = shell(command);
        EXPECT_EQ(result.exitCode, exitCode) << command;
        EXPECT_THAT(result.output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

TEST_F(ProgramTest, TheDriverRunsFromAnyFolderAndRepeatsExactly) {
    // The checksum makes the picture's bytes part of the output, so comparing the two outputs
    // compares the pictures too. The nonsense line in the middle must not stop the driver: the
    // state after it is still answered and the exit code is 0.
    const std::string command =
        R"(printf 'wait 1\nnonsense\nshot a.png\nstate\n' | "$BUILD/playnest-drive" --size 300x400 && cksum a.png)";
    const Result first = shell(command);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_THAT(first.output, HasSubstr(R"("scene":"Landing")"));
    EXPECT_EQ(shell(command).output, first.output);
}

TEST_F(ProgramTest, SettingsAreSavedOnLosingFocusAndOnSigterm) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    findAssets();
    Window window({.size = WindowSize{}});
    {
        App app({.platform = {.dataDir = folder}});
        platform::settings().setInt("count", 1);
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
        SDL_PushEvent(&event);
        window.handleEvents(app);
        // Checked while the app is still running, so the save must come from the lost focus and
        // not from quitting.
        EXPECT_EQ(savedCount(), 1);

        platform::settings().setInt("count", 2);
        // Raised before run() starts, so run() has to notice a signal that has already arrived and
        // return. Without a handler in place, SIGTERM would end the test process here.
        std::raise(SIGTERM);
        window.run(app);
    }
    EXPECT_EQ(savedCount(), 2);
}

TEST_F(ProgramTest, TheAppDrawsInADesktopWindowAndKeepsGoing) {
    // A real X11 window on a virtual display, drawn through GLX as on a desktop: the tests' own windows are offscreen.
    // Whether X11's libraries leak is none of this test's business.
    const Result result = shell(R"(ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 600x1000x24' sh -c '
        "$BUILD/playnest" --size 540x960 --verbose --data-dir data > log 2>&1 & app=$!
        for tick in $(seq 150); do grep -q "first frame drawn" log && break; sleep 0.1; done
        sleep 1
        kill $app; wait $app; echo "it stopped with $?"; cat log')");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr("first frame drawn"));
    // The script waits up to 150 times 0.1 s for the first frame, lets the app run one more second
    // and then sends SIGTERM. Had the signal killed it, the shell would report 128 + 15 = 143; a 0
    // means that it ended by itself.
    EXPECT_THAT(result.output, HasSubstr("it stopped with 0"));
}

TEST_F(ProgramTest, ASecondCopyOnTheSameDataFolderSaysSoAndLeavesTheFirstAlone) {
    // The first copy runs until its input ends.
    FILE* first = popen(R"(cd "$SCRATCH" && exec "$BUILD/playnest-drive" --data-dir data >/dev/null)", "w");
    const auto launched = std::chrono::steady_clock::now();
    // The settings file is the sign that the first copy has taken the folder. Starting a second
    // copy earlier could let that one win the race; the ten seconds keep a failed launch from
    // hanging the test.
    while (!fs::exists(folder / "data/settings.json") && std::chrono::steady_clock::now() < launched + 10s) {
        std::this_thread::sleep_for(10ms);
    }
    // Neither program can hang the test if it wrongly starts: the driver finds its input at an
    // end, and timeout stops the app with exit code 124, which is not the 1 expected.
    for (const char* second : {R"("$BUILD/playnest-drive" --data-dir data </dev/null)",
                               R"(SDL_VIDEODRIVER=offscreen timeout 10 "$BUILD/playnest" --data-dir data)"}) {
        const Result result = shell(second);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.output, HasSubstr("already running with the data folder data"));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
    // Closing the pipe ends the first copy's input, so it quits normally. The run count is read
    // after that, and a 1 shows that the refused copies did not count themselves in its settings.
    EXPECT_EQ(pclose(first), 0);
    EXPECT_EQ(platform::Settings(folder / "data/settings.json").getInt("GameRunCount"), 1);
}

TEST_F(ProgramTest, ASetUpThatCannotInstallSaysInOneLineWhatToInstallAndHow) {
    // The script can only take the road through sudo as another user than root.
    const std::string asUser = getuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    if (shell(asUser + "test -r " SOURCE_DIR "/scripts/packages.txt").exitCode != 0) GTEST_SKIP() << "cannot read it";

    // Writes an executable script into the folder that comes first in the PATH below, where it is
    // found before the real program of that name. The stream is a temporary, so the file is closed
    // before it can be run.
    const auto stub = [&](const std::string& name, const std::string& body) {
        const fs::path file = folder / "bin" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "#!/bin/sh\n" << body << '\n';
        fs::permissions(file, fs::perms::all);
    };
    fs::create_directories(folder / "log");
    fs::permissions(folder / "log", fs::perms::all);
    stub("dpkg-query", "exit 1");
    stub("apt-get", R"(echo "$@" >> "$SCRATCH/log/apt")");

    const std::string setup = R"(env PATH="$SCRATCH/bin:/usr/bin:/bin" bash )" SOURCE_DIR "/scripts/setup </dev/null";
    // Three kinds of sudo: one that needs a terminal and has none, as setsid detaches the script
    // from it; one that refuses the user even at the terminal which the script command provides;
    // and one that drops -n and runs what it is given. Only the last may reach apt-get, whose stub
    // notes its arguments and installs nothing.
    const struct {
        const char* sudo;
        std::string command;
        int exitCode;
    } cases[] = {
        {R"(echo "sudo: a terminal is required to read the password" >&2; exit 1)", "setsid " + asUser + setup, 1},
        {R"([ "$1" = -n ] && exit 1; echo "$(id -un) is not in the sudoers file." >&2; exit 1)",
         asUser + "script -qec '" + setup + "' /dev/null", 1},
        {R"([ "$1" = -n ] && shift; [ "$1" = true ] || exec "$@")", "setsid " + asUser + setup, 0},
    };
    for (const auto& [sudo, command, exitCode] : cases) {
        fs::remove(folder / "log/apt");
        stub("sudo", sudo);
        const Result result = shell(command);
        EXPECT_EQ(result.exitCode, exitCode) << sudo;
        if (exitCode == 0) {
            EXPECT_THAT(platform::readFile(folder / "log/apt"), HasSubstr("install --yes --no-install-recommends g++"));
        } else {
            EXPECT_THAT(result.output, HasSubstr("As root, run: apt-get install g++ cmake"));
            EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
            EXPECT_FALSE(fs::exists(folder / "log/apt"));
        }
    }
}

TEST_F(ProgramTest, TheDesktopEntryOfAnInstallNamesItsOwnProgram) {
    // The prefix with a space shows why Exec is expected in quotes, without which the path would
    // split into a program and an argument. Icon is a plain value and is expected without them.
    for (const std::string prefix : {"one", "two words"}) {
        const Result install = shell(fmt::format(R"(cmake --install "$BUILD" --prefix "$SCRATCH/{}")", prefix));
        ASSERT_EQ(install.exitCode, 0) << install.output;
        const fs::path data = folder / prefix / "share";
        const std::string entry = platform::readFile(data / "applications/playnest.desktop");
        EXPECT_THAT(entry, HasSubstr(fmt::format("\nExec=\"{}\"\n", (folder / prefix / "bin/playnest").string())));
        EXPECT_THAT(entry,
                    HasSubstr(fmt::format("\nIcon={}\n", (data / "icons/hicolor/256x256/apps/playnest.png").string())));
        EXPECT_TRUE(fs::exists(data / "icons/hicolor/256x256/apps/playnest.png"));
        // The outer shell fills in $SCRATCH before env -i empties the environment, so the
        // installed program has to run with no variables at all.
        EXPECT_THAT(shell(fmt::format(R"(env -i "$SCRATCH/{}/bin/playnest" --version)", prefix)).output,
                    HasSubstr("Playnest"));
    }
}

TEST_F(ProgramTest, EveryCardOfTheMenuShowsItsPictureAndOpensItsGame) {
#ifndef PLAYNEST_EVERY_GAME
    GTEST_SKIP() << "the build leaves games out";
#endif
    constexpr int kCards = 40;
    constexpr int kCardsPerPage = 4;
    std::string script;
    for (int card = 0; card < kCards; ++card) {
        // Each card starts from a freshly opened menu and asks for the state twice, on its page
        // and after the tap. Card 13 is on page 13 / 4 + 1 = 4, and its answers are states 26 and
        // 27. The doubled backslashes leave the line breaks for printf to make.
        script +=
            fmt::format("open MainMenu\\nwait 1\\ntap pg-{}\\nwait 1\\nstate\\ntap GameButton-{}\\nwait 1\\nstate\\n",
                        card / kCardsPerPage + 1, card);
    }
    const Result result = shell(fmt::format(R"(printf '{}' | "$BUILD/playnest-drive" --size 540x720)", script));
    ASSERT_EQ(result.exitCode, 0) << result.output;

    std::vector<nlohmann::json> states;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, a line that is not JSON gives a discarded value, which
        // contains nothing. Answers to the other commands have no objects and are passed over as
        // well.
        if (const auto answer = nlohmann::json::parse(line, nullptr, false); answer.contains("objects")) {
            states.push_back(answer);
        }
    }
    // An ASSERT, because the loop below indexes by position and would run past the end if an
    // answer were missing.
    ASSERT_EQ(states.size(), 2u * kCards);
    for (int card = 0; card < kCards; ++card) {
        const nlohmann::json& page = states[2 * card];
        const nlohmann::json& opened = states[2 * card + 1];
        for (const nlohmann::json& object : page["objects"]) {
            EXPECT_NE(object.value("sprite", ""), "menu/card-egg") << "an egg on the page of card " << card;
        }
        EXPECT_NE(opened["scene"], "MainMenu") << "card " << card << " opens no game";
    }
}

TEST_F(ProgramTest, TheWindowPassesOnTheMouseEachFingerAndTheBackKey) {
    findAssets();
    Window window({.size = WindowSize{}, .offscreen = true});
    App app({});
    const auto finger = [](Uint32 type, SDL_FingerID id, float x) {
        return SDL_Event{.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.25f}};
    };
    // Queues the events, lets the window hand them to the app and runs one frame, so that input
    // reports them. What comes back are the places of the touches still down, rounded to whole
    // units.
    const auto send = [&](std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        window.handleEvents(app);
        app.frame();
        std::vector<Vec2> places;
        for (const Touch& touch : input::touches()) {
            if (touch.down()) places.push_back(glm::round(touch.position));
        }
        return places;
    };
    // Two names that agree in their low 32 bits.
    constexpr SDL_FingerID kThumb = 7, kIndex = (1LL << 32) + 7;

    // Fingers come as fractions of the window and the mouse in its pixels, both from the top;
    // touches count from the bottom of a 1080 by 1920 screen. So a finger at (0.25, 0.25) lands at
    // (270, 1440), and the mouse at (10, 950) in a window of 540 by 960 at (20, 20). The right
    // button must add no touch.
    EXPECT_THAT(send({finger(SDL_FINGERDOWN, kThumb, 0.25f),
                      finger(SDL_FINGERDOWN, kIndex, 0.5f),
                      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
                      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 950}}}),
                testing::ElementsAre(Vec2(270, 1440), Vec2(540, 1440), Vec2(20, 20)));
    EXPECT_THAT(send({finger(SDL_FINGERUP, kThumb, 0.25f),
                      finger(SDL_FINGERMOTION, kIndex, 0.75f),
                      {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}},
                      {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}}),
                testing::ElementsAre(Vec2(810, 1440)));
    EXPECT_TRUE(input::backPressed());
}

TEST(FramePacerTest, KeepsSixtyFramesASecondOnAnyDisplayAndDropsAStall) {
    // Displays of about 144, 60 and 30 refreshes a second. Ten seconds must give about 600 frames
    // on each, so the slowest takes two at a refresh and the fastest often none. Time is only
    // added up here, so nothing really waits.
    for (const auto refresh : {6944us, 16683us, 33333us}) {
        FramePacer::Clock::time_point now;
        FramePacer pacer(now);
        int frames = 0;
        for (const auto end = now + 10s; now < end; now += refresh) frames += pacer.takeDueFrames(now);
        EXPECT_NEAR(frames, 600, 2);
        // A stall of five seconds is worth 300 frames, but no more than kMaxCatchUp are handed
        // out. Asking again at the same moment gives 0, which shows that the rest are dropped and
        // not owed.
        EXPECT_EQ(pacer.takeDueFrames(now + 5s), FramePacer::kMaxCatchUp);
        EXPECT_EQ(pacer.takeDueFrames(now + 5s), 0);
    }
}

}  // namespace
}  // namespace playnest
