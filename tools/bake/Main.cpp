/*
 * Turns the command line into one bake or one preview image. The three arguments go to run, which
 * either passes them on to bakeSource or renders an SVG and writes it as a PNG. Errors thrown on
 * the way end up in main, which prints them and sets the exit code.
 */
#include <cstdio>

#include "bake/Bake.h"
#include "bake/Preview.h"

namespace playnest::bake {
namespace {

constexpr const char* kUsage = R"(usage: bake <assets folder> <output folder> <source>
       bake --preview <sheet.svg> <out.png>    every sprite, with its name, size and pivot
       bake --picture <file.svg> <out.png>     the file as laid out, with the house style and parts
       bake --icon <file.svg> <out.png>        the same on a clear ground
)";

/// The assets folder at or above the file, or else above the working directory, for a sketch kept elsewhere.
fs::path findAssets(const fs::path& file) {
    for (const fs::path& start : {fs::absolute(file).parent_path(), fs::current_path()}) {
        // The loop ends at the root of the file system, which has no relative path and is not
        // itself searched.
        for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
            if (fs::exists(folder / "assets/kit/house.css")) return folder / "assets";
        }
    }
    fail("found no assets folder above it or above the working directory");
}

void run(std::string_view first, const fs::path& second, const fs::path& third) {
    // Any other first word is taken as the assets folder.
    if (first != "--preview" && first != "--picture" && first != "--icon") return bakeSource(first, second, third);
    const Image image = within(second.string(), [&] {
        const fs::path assets = findAssets(second);
        if (first == "--icon") return icon(readPicture(assets, second));
        return first == "--preview" ? contactSheet(readSheet(assets, second)) : picture(readPicture(assets, second));
    });
    // Reached only once the picture is rendered and encoded, so a bad source leaves the output
    // file untouched.
    writeFile(third, encodePng(image));
}

}  // namespace
}  // namespace playnest::bake

int main(int argc, char** argv) {
    // The program's own name counts as one of the four. Wrong usage exits with 2, a failed run
    // with 1.
    if (argc != 4) {
        std::fputs(playnest::bake::kUsage, stderr);
        return 2;
    }
    try {
        playnest::bake::run(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
