/*
 * Starts, drives and stops the services, which live in shared instances that start() overwrites.
 * The claim on the data folder is taken before a file in it is read and released last, after the
 * settings are saved. Answers queue up in pendingAnswers until poll() runs them on the caller's
 * thread.
 */
#include "platform/Platform.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <fmt/core.h>

#include <utility>
#include <vector>

#include "platform/Files.h"
#include "platform/Internal.h"

namespace playnest::platform {
namespace {

constexpr auto kSettingsFile = "settings.json";
constexpr auto kAnalyticsFile = "analytics.jsonl";
constexpr auto kCrashReportFile = "crash-report.txt";

std::vector<std::function<void()>> pendingAnswers;
std::unique_ptr<FolderClaim> dataFolderClaim;

void makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) logError(fmt::format("Cannot make the data folder {}: {}", folder.string(), error.message()));
}

bool isClaimed(const std::filesystem::path& folder) {
    // A folder that does not exist compares as different, so it is made and claimed anew.
    std::error_code ignored;
    return dataFolderClaim && std::filesystem::equivalent(dataFolderClaim->folder(), folder, ignored);
}

}  // namespace

void claimDataFolder(const std::filesystem::path& dataDir) {
    if (dataDir.empty() || isClaimed(dataDir)) return;
    // Lets go of the former folder first; if the new one is refused, no claim is held at all.
    dataFolderClaim.reset();
    makeFolder(dataDir);
    dataFolderClaim = FolderClaim::take(dataDir);
    if (!dataFolderClaim) {
        throw DataFolderInUse(fmt::format("Playnest is already running with the data folder {}", dataDir.string()));
    }
}

Store builtForStore() {
    return Store::PLAYNEST_STORE;
}

void start(const Options& options) {
    const bool keepsFiles = !options.dataDir.empty();
    const auto dataFile = [&](const char* name) { return keepsFiles ? options.dataDir / name : ""; };
    if (keepsFiles) {
        claimDataFolder(options.dataDir);
    } else {
        dataFolderClaim.reset();
    }

    pendingAnswers.clear();
    config() = readConfig(options.configFile, options.store);
    // The lambda looks up analytics() when a save runs out of space, so it reaches the instance
    // assigned on the next line, not the one being replaced.
    settings() = Settings(dataFile(kSettingsFile), [] { return analytics().dropOldest(); });
    analytics() = Analytics(dataFile(kAnalyticsFile));
    setCrashReportFile(dataFile(kCrashReportFile));
    setLinkOpener(options.linkOpener);
    resetAdNetworks();
}

void poll() {
    // The queue is emptied before the first answer runs. An answer that asks for another one
    // therefore appends to a fresh list, to be served by the next poll(), and does not disturb
    // this loop.
    for (const auto& answer : std::exchange(pendingAnswers, {})) answer();
}

void stop() {
    settings().save();
    pendingAnswers.clear();
    setCrashReportFile({});
    setLinkOpener({});
    dataFolderClaim.reset();
}

std::filesystem::path defaultDataDir() {
    // SDL allocates this text, so it must be released with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "playnest"), SDL_free);
    if (folder) return folder.get();
    logError(fmt::format("There is no data folder, so nothing will be kept: {}", SDL_GetError()));
    return {};
}

void answerLater(std::function<void()> answer) {
    pendingAnswers.push_back(std::move(answer));
}

}  // namespace playnest::platform
