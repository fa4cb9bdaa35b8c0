/*
 * Builds the settings of one store from a JSON file and keeps the shared instance that start()
 * fills. readConfig() merges the store's section over the common one, then converts the result
 * through the functions the macros generate. An unreadable file reads as empty text, fails to
 * parse and ends in the same catch as a missing section.
 */
#include "platform/Config.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Internal.h"

namespace playnest::platform {

// With defaults, an absent key keeps its initial value; an OtherApp lacking one of its keys throws
// instead, which discards the whole configuration.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdIdentifiers, interstitialUnit, bannerUnit, childSafeInterstitial,
                                                childSafeVideo, videoGame)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(OtherApp, key, title, package)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SwitchScramble, salt, password)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Config, ads, package, storeLinkPrefix, publisherLink, socialAppLink,
                                                socialWebLink, supportAddress, moreApps, switchScramble)

Config readConfig(const std::filesystem::path& file, Store store) {
    if (file.empty()) return {.store = store};
    try {
        const auto document = nlohmann::json::parse(readFile(file));
        auto merged = document.at("common");
        // Objects merge key by key, but an array such as moreApps is replaced whole, and a null
        // removes the common value.
        merged.merge_patch(document.at(store == Store::Amazon ? "Amazon" : "Google"));

        auto result = merged.get<Config>();
        result.store = store;
        return result;
    } catch (const nlohmann::json::exception& error) {
        logError(fmt::format("Cannot read the configuration {}: {}", file.string(), error.what()));
        return {.store = store};
    }
}

Config& config() {
    static Config instance;
    return instance;
}

}  // namespace playnest::platform
