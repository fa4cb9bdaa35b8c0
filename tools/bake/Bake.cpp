/*
 * Bakes one source, a sheet, a set of sound recipes or a level, into files below the output
 * folder. The source's path gives its Origin, its extension picks the baker, and the baker returns
 * all products in memory, so nothing is written until the whole source has been made. A list kept
 * for each source lets the next run remove files that it no longer makes.
 */
#include "bake/Bake.h"

#include <algorithm>
#include <map>

#include "bake/Atlas.h"
#include "bake/Sound.h"

namespace playnest::bake {
namespace {

/// The bytes of each baked file, by its path below the output folder.
using Products = std::map<std::string, std::string>;

/// Where a source lies, which decides the names of what is made of it.
struct Origin {
    /// "kit", "shell" or a game's folder.
    std::string owner;
    /// The source's path below its owner's folder.
    fs::path path;
    // Names the folder of sprites or sounds: the game's folder, or the file's own stem in the kit
    // and shell. A sheet's own prefix takes its place.
    std::string prefix;
};

// games/dentist/levels/one.svg gives the owner "dentist", the path levels/one.svg and the prefix
// "dentist"; kit/icons/ui.svg gives "kit", icons/ui.svg and "ui".
Origin originOf(const fs::path& relative) {
    const std::vector<std::string> steps = split(relative.generic_string(), "/");
    if (steps.size() > 2 && steps[0] == "games") {
        return {steps[1], relative.lexically_relative(fs::path("games") / steps[1]), steps[1]};
    }
    if (steps.size() > 1 && (steps[0] == "kit" || steps[0] == "shell")) {
        return {steps[0], relative.lexically_relative(steps[0]), relative.stem().string()};
    }
    fail("is not in the assets' kit, shell or games/<game> folder");
}

Products bakeSheet(const Sheet& sheet, const Origin& origin) {
    // Folders become part of the name: levels/one.svg turns into "levels.one", and its first page
    // into "levels.one.0".
    std::string name = fs::path(origin.path).replace_extension().generic_string();
    std::ranges::replace(name, '/', '.');
    // Sheets of one name from many folders meet under a borrowed prefix, as the games' cards do.
    if (!sheet.prefix.empty()) name = origin.owner + "." + name;
    if (!isAssetName(name)) fail("a sheet's name has only letters, digits, '-' and '_'");
    const std::string folder = "sprites/" + (sheet.prefix.empty() ? origin.prefix : sheet.prefix);

    Products products;
    std::string index;
    int number = 0;
    for (Page& page : packPages(renderSprites(sheet))) {
        const std::string pageName = fmt::format("{}.{}", name, number++);
        // Written before the loop below halves the image in place, so the index holds the full
        // size of level 0.
        index += fmt::format("page {} {} {}\n{}", pageName, page.image.width, page.image.height, page.records);
        for (int level = 0; level < kStoredLevels; ++level) {
            if (level > 0) page.image = page.image.halved();
            products[fmt::format("{}/{}@{}.zst", folder, pageName, level)] = encodePage(page.image);
        }
    }
    products[fmt::format("{}/{}.index", folder, name)] = index;
    return products;
}

Products bakeSounds(const std::vector<Recipe>& recipes, const Origin& origin) {
    Products products;
    // One orchestra serves all recipes of the source.
    Orchestra orchestra;
    for (const Recipe& recipe : recipes) {
        within(recipe.fileName(), [&] {
            const Signal sound = renderSound(recipe, orchestra);
            checkSound(sound, recipe.loop.has_value());
            products[fmt::format("sounds/{}/{}.wav", origin.prefix, recipe.fileName())] = encodeWav(sound);
        });
    }
    return products;
}

Products make(const fs::path& assets, const fs::path& source, const Origin& origin) {
    const fs::path kind = source.extension();
    if (kind == ".svg") return bakeSheet(readSheet(assets, source), origin);
    if (kind == ".sounds") return bakeSounds(parseRecipes(readFile(source)), origin);
    // Levels are copied byte for byte and keep their subfolders and extension.
    if (kind == ".txt" || kind == ".json") {
        return {{fmt::format("data/{}/{}", origin.owner, origin.path.generic_string()), readFile(source)}};
    }
    fail("is no sheet, recipe or level");
}

void store(const Products& products, const fs::path& out, const fs::path& list) {
    if (fs::exists(list)) {
        for (const std::string& old : split(readFile(list), "\n")) {
            if (!products.contains(old)) fs::remove(out / old);
        }
    }
    std::string names;
    for (const auto& [name, bytes] : products) {
        writeFile(out / name, bytes);
        names += name + "\n";
    }
    // Written last, so a run that fails while writing products leaves the former list in place.
    writeFile(list, names);
}

}  // namespace

void bakeSource(const fs::path& assets, const fs::path& out, const fs::path& source) {
    within(source.string(), [&] {
        const fs::path relative = fs::relative(source, assets);
        // The list's name keeps the source's extension, so ui.svg and ui.sounds in one folder have
        // separate lists and do not remove each other's products.
        store(make(assets, source, originOf(relative)), out, out / ".made" / (relative.string() + ".list"));
    });
}

}  // namespace playnest::bake
