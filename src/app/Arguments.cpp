#include "app/Arguments.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>

namespace playnest {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

/// 0 unless the whole text is the length of a possible side.
int parseSide(std::string_view text) {
    int side = 0;
    const bool whole = std::from_chars(text.data(), text.data() + text.size(), side).ptr == text.data() + text.size();
    return whole && side >= kSmallestSide && side <= kLargestSide ? side : 0;
}

WindowSize parseSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const WindowSize size{parseSide(text.substr(0, cross)), parseSide(text.substr(cross + 1))};
        if (size.width > 0 && size.height > 0) return size;
    }
    throw CLI::ValidationError(
        "--size", fmt::format("'{}' is not WxH with both from {} to {}", text, kSmallestSide, kLargestSide));
}

}  // namespace

Arguments parseArguments(Program program, int argc, const char* const* argv) {
    const bool isApp = program == Program::App;
    CLI::App parser(isApp ? "Forty dinosaur games for small children."
                          : "Runs Playnest without a display: one command a line in, one line of JSON out.",
                    isApp ? "playnest" : "playnest-drive");
    Arguments arguments;
    const auto setSize = [&](const std::string& text) { arguments.size = parseSize(text); };
    parser.set_version_flag("--version", "Playnest " PLAYNEST_VERSION);
    parser.add_option_function<std::string>("--size", setSize, "The picture's size in pixels")->type_name("WxH");
    parser.add_option("--data-dir", arguments.dataDir, "The folder for settings and scores")->type_name("DIR");
    if (isApp) {
        parser.add_flag("--fullscreen", arguments.fullscreen, "Fill the screen");
        parser.add_flag("--verbose", arguments.verbose, "Print the debug log");
    } else {
        parser.add_option("--seed", arguments.seed, "The seed of the random numbers")->type_name("N");
    }

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        arguments.exitCode = parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        arguments.exitCode = kUsageError;
    }
    return arguments;
}

}  // namespace playnest
