// Prints the speed and memory table, at 540x960 on software GL. Each scene is measured in a process of its own (this
// program again, with the scene's name), so that nothing is loaded yet and the peak of memory is the scene's. With
// "--launches" it prints only the lines of the launch, the quickest to measure again.

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <numeric>

#include "Process.h"
#include "drive/Harness.h"
#include "drive/Player.h"

namespace playnest::bench {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr double kMostLaunchRatio = 1.2;
constexpr double kMostLoadMs = 60;
constexpr double kMostLogicMs = 0.5;
constexpr double kLeastFps = 60;
constexpr double kMostExtraMiB = 80;
/// What the allocator's own drift can explain.
constexpr double kMostGrowthMiB = 2;
constexpr double kMostMiBPerGame = 1.5;
constexpr double kMostCrowdMs = 0.5;
/// A drawn frame, in the processor's time, against a bare window's.
constexpr double kMostFrameRatio = 3;
/// A screen on which nothing moves, in percent of one core.
constexpr double kMostStillShare = 5;
constexpr double kMostChoiceMs = 5;

/// Launches and loads are timed several times, since one hiccup of the machine can triple either. The launches of the
/// app and the floor take turns, so that both meet the same load of the machine.
constexpr int kLaunches = 25;
constexpr int kLoads = 5;
constexpr int kSceneChanges = 200;
constexpr int kFramesPerDrawing = 12;
constexpr int kFloorFrames = 300;
constexpr float kIdleSeconds = 8;
constexpr auto kTourMode = "--tour";
constexpr auto kStillMode = "--still";
/// Long enough for a panel to come in and its idle motion to settle.
constexpr float kSettlingSeconds = 16;
constexpr float kStillSeconds = 10;
constexpr auto kLoadMode = "--load";
constexpr auto kLaunchesMode = "--launches";
constexpr auto kEndMode = "--end";
/// Whose pause and end panel stand for every game's.
constexpr auto kStillGame = "TapFly";

const fs::path self = fs::read_symlink("/proc/self/exe");
int misses = 0;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The value below which this share of the values lie.
double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

double median(std::vector<double> values) {
    return quantile(std::move(values), 0.5);
}

/// A game opens on its last level, which is its largest.
void open(Harness& app, const std::string& scene) {
    const players::Entry* game = players::find(scene);
    app.open(scene, game && game->levels > 0 ? std::optional(game->levels) : std::nullopt);
}

Json measureLoad(const std::string& scene) {
    Harness app({.drawsFirstFrames = true});
    open(app, scene);
    return {{"load", app.stats().loadMs}};
}

/// The processor's time that this process has taken, all its threads together: those that draw too.
double busySeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Nothing if there are no values: a scene that never changed drew no frame.
double mean(const std::vector<double>& values) {
    if (values.empty()) return 0;
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

/// A game is played to its end panel. Every so many frames two are drawn as the app's window draws them, only where
/// they changed, and the second is timed on the clock and in the processor's time; the drawing threads of software
/// GL make the second the larger. A frame that shows what the one before showed is not drawn, and not counted.
Json measureScene(const std::string& scene) {
    Harness app({.drawsFirstFrames = true});
    const players::Entry* game = players::find(scene);
    open(app, scene);
    std::vector<double> drawMs, cpuMs, screens, blended, calls;
    app.afterFrame = [&] {
        const int phase = frameCount() % kFramesPerDrawing;
        if (phase == 0) app.drawIfChanged();
        if (phase != 1) return;
        const auto start = Clock::now();
        const double busy = busySeconds();
        if (!app.drawIfChanged()) return;
        cpuMs.push_back(1000 * (busySeconds() - busy));
        drawMs.push_back(millisecondsSince(start));
        const FrameCost cost = app.drawnCost();
        screens.push_back(cost.screens);
        blended.push_back(cost.blendedScreens);
        calls.push_back(cost.calls);
    };
    if (game) app.autoplay();
    app.wait(game ? kIdleSeconds / 2 : kIdleSeconds);
    const Harness::Stats stats = app.stats();
    const double frameMs = mean(drawMs) + stats.logicMsP99;
    return {{"logic", stats.logicMsP99}, {"fps", 1000 / frameMs},    {"peak", peakMiB(getpid())}, {"cpu", mean(cpuMs)},
            {"screens", mean(screens)},  {"blended", mean(blended)}, {"calls", mean(calls)}};
}

/// Of the time since the last call, in percent of one core: the logic, the drawing and the driver's threads.
double shareOfACore() {
    static auto last = std::pair{Clock::now(), 0.0};
    const double busy = busySeconds();
    const auto now = Clock::now();
    const double share = 100 * (busy - last.second) / (millisecondsSince(last.first) / 1000);
    last = {now, busy};
    return share;
}

/// The share of a core over the still time, after settling.
double stillShare(Harness& app) {
    app.runInRealTime(kSettlingSeconds);
    shareOfACore();
    app.runInRealTime(kStillSeconds);
    return shareOfACore();
}

/// What a screen that waits for the child costs, run as the app's window runs it: a paused game, with its help closed
/// first, or any other scene as it opens.
Json measureStill(const std::string& scene) {
    Harness app;
    open(app, scene);
    if (findObject("HelpPanelClose")) {
        app.wait(kSettlingSeconds);
        app.tap("HelpPanelClose");
    }
    if (findObject("PauseButton")) app.tap("PauseButton");
    return {{"share", stillShare(app)}};
}

/// The same for the end panel of a game played to its end.
Json measureEnd(const std::string& scene) {
    Harness app;
    open(app, scene);
    app.autoplay();
    return {{"share", stillShare(app)}};
}

/// Goes round all the scenes. The first rounds fill the caches; growth is counted over whole rounds after them.
Json measureTour() {
    Harness app({.drawsFirstFrames = true});
    const std::vector<std::string> all = scenes::names();
    const auto goRound = [&] {
        for (const std::string& scene : all) app.open(scene);
        return std::ssize(all);
    };
    // Memory that the allocator keeps after it is freed is handed back before each reading: growth is what is held.
    const auto heldMiB = [] {
        malloc_trim(0);
        return residentMiB(getpid());
    };
    for (int warming = 0; warming < 3; ++warming) goRound();
    const double before = heldMiB();
    for (int changes = 0; changes < kSceneChanges;) changes += goRound();
    return {{"growth", heldMiB() - before}, {"peak", peakMiB(getpid())}};
}

Json measureApart(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), self);
    const auto answer = Process(arguments).lineWith("{\"");
    if (!answer) throw std::runtime_error("measuring " + arguments.back() + " failed");
    return Json::parse(*answer);
}

struct Launch {
    double ms, peak;
};

Launch launch(std::vector<std::string> command) {
    const auto start = Clock::now();
    Process program(command);
    if (!program.lineWith("first frame drawn")) throw std::runtime_error(command[0] + " drew no frame");
    return {millisecondsSince(start), peakMiB(program.id())};
}

std::string cell(double value, int decimals, bool met) {
    misses += !met;
    return fmt::format("{:>10.{}f}{}", value, decimals, met ? " " : "!");
}

void printLimited(std::string_view what, double value, double most) {
    fmt::print("{:<52}{}  at most {:g}\n", what, cell(value, 2, value <= most), most);
}

/// The processor's time that a bare window takes for a frame, drawing 60 a second.
double measureFloorFrame() {
    Process floor({self.parent_path() / "bench_floor", "--frames", std::to_string(kFloorFrames)});
    const auto answer = floor.lineWith("{\"");
    if (!answer) throw std::runtime_error("the floor drew no frames");
    return Json::parse(*answer)["cpu"];
}

void printSpread(std::string_view what, const std::vector<double>& values) {
    fmt::print("{:<52}{}  quartiles {:.1f} and {:.1f}\n", what, cell(median(values), 2, true), quantile(values, 0.25),
               quantile(values, 0.75));
}

/// Returns the floor's peak of memory.
double printLaunches() {
    const fs::path dataDir = fs::temp_directory_path() / fmt::format("playnest-bench-{}", getpid());
    std::vector<double> floorMs, floorPeaks, appMs;
    for (int i = 0; i < kLaunches; ++i) {
        const Launch floor = launch({self.parent_path() / "bench_floor"});
        floorMs.push_back(floor.ms);
        floorPeaks.push_back(floor.peak);
        appMs.push_back(
            launch({self.parent_path() / "playnest", "--verbose", "--size", "540x960", "--data-dir", dataDir}).ms);
    }
    fs::remove_all(dataDir);
    printSpread("Floor: a bare window's first frame, ms", floorMs);
    fmt::print("{:<52}{}\n", "Floor: its peak memory, MiB", cell(median(floorPeaks), 2, true));
    printSpread("Launch to the first frame, ms", appMs);
    printLimited("Launch, times the floor", median(appMs) / median(floorMs), kMostLaunchRatio);
    return median(floorPeaks);
}

void printAssets() {
    double bytes = 0;
    for (const char* folder : {"sprites", "sounds", "data", "fonts"}) {
        for (const auto& file : fs::recursive_directory_iterator(self.parent_path() / "assets" / folder)) {
            if (file.is_regular_file()) bytes += file.file_size();
        }
    }
    printLimited("All baked assets, MiB a game", bytes / (1 << 20) / players::all().size(), kMostMiBPerGame);
}

void printLogicBenchmarks() {
    const std::tuple<const char*, const char*, double> cases[] = {
        {"500_sprites_100_triggers", "500 tweening sprites and 100 triggers, ms a frame", kMostCrowdMs},
        {"empty_board", "Four in a row: a choice on an empty board, ms", kMostChoiceMs}};
    for (const auto& [name, what, most] : cases) {
        Process benchmark({self.parent_path() / "bench_logic", "--benchmark_format=json",
                           fmt::format("--benchmark_filter={}", name)});
        const auto line = benchmark.lineWith("\"real_time\"");
        if (!line) {
            fmt::print("{:<52}{:>10}\n", what, "not built");
            continue;
        }
        printLimited(what, std::stod(line->substr(line->find(':') + 1)), most);
    }
}

/// The columns after the name: load, logic, fps and memory, then what a drawn frame costs: in the processor's time,
/// as times the floor's frame, in screens of pixels (and of those blended), and in calls to the driver.
void printStill() {
    const double paused = measureApart({kStillMode, kStillGame})["share"];
    printLimited(fmt::format("A paused game ({}), % of a core", kStillGame), paused, kMostStillShare);
    const double ended = measureApart({kEndMode, kStillGame})["share"];
    printLimited(fmt::format("Its end panel, settled, % of a core"), ended, kMostStillShare);
}

void printScenes(double floorMiB, double floorFrameMs) {
    fmt::print("{:<19}{:>10} {:>10} {:>10} {:>10} {:>10} {:>10} {:>10} {:>10} {:>10}\n", "Scene", "load ms",
               "logic p99", "fps", "MiB over", "frame CPU", "x floor", "screens", "blended", "calls");
    fmt::print("{:<19}{:>10} {:>10} {:>10} {:>10} {:>10} {:>10}\n", "(limit)", kMostLoadMs, kMostLogicMs, kLeastFps,
               kMostExtraMiB, "ms", kMostFrameRatio);
    const std::vector<std::string> all = (Harness(), scenes::names());
    for (const std::string& scene : all) {
        const Json result = measureApart({scene});
        std::vector<double> loads;
        for (int i = 0; i < kLoads; ++i) loads.push_back(measureApart({kLoadMode, scene})["load"]);
        const double load = median(loads), logic = result["logic"], fps = result["fps"];
        const double extra = result["peak"].get<double>() - floorMiB;
        const double cpu = result["cpu"], ratio = cpu / floorFrameMs;
        fmt::print("{:<19}{}{}{}{}{}{}{}{}{}\n", scene, cell(load, 0, load <= kMostLoadMs),
                   cell(logic, 2, logic <= kMostLogicMs), cell(fps, 0, fps >= kLeastFps),
                   cell(extra, 0, extra <= kMostExtraMiB), cell(cpu, 2, true), cell(ratio, 1, ratio <= kMostFrameRatio),
                   cell(result["screens"], 1, true), cell(result["blended"], 1, true), cell(result["calls"], 0, true));
    }
}

void printTable() {
    const double floorFrameMs = measureFloorFrame();
    const double floorMiB = printLaunches();
    fmt::print("{:<52}{}\n", "Floor: a bare window's frame at 60 a second, CPU ms", cell(floorFrameMs, 2, true));
    const Json tour = measureApart({kTourMode});
    printLimited("Growth over 200 scene changes, MiB", tour["growth"], kMostGrowthMiB);
    printLimited("Peak memory on that tour, MiB over the floor", tour["peak"].get<double>() - floorMiB, kMostExtraMiB);
    printAssets();
    printLogicBenchmarks();
    printStill();
    printScenes(floorMiB, floorFrameMs);
    fmt::print("{} figures miss their limit (marked !)\n", misses);
}

}  // namespace
}  // namespace playnest::bench

int main(int argc, char** argv) {
    using namespace playnest::bench;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc < 2) {
        printTable();
    } else if (argc == 2 && argv[1] == std::string_view(kLaunchesMode)) {
        printLaunches();
    } else if (argc == 3 && argv[1] == std::string_view(kLoadMode)) {
        fmt::print("{}\n", measureLoad(argv[2]).dump());
    } else if (argc == 3 && argv[1] == std::string_view(kStillMode)) {
        fmt::print("{}\n", measureStill(argv[2]).dump());
    } else if (argc == 3 && argv[1] == std::string_view(kEndMode)) {
        fmt::print("{}\n", measureEnd(argv[2]).dump());
    } else {
        const std::string what = argv[1];
        fmt::print("{}\n", (what == kTourMode ? measureTour() : measureScene(what)).dump());
    }
}
