#pragma once

#include <filesystem>
#include <stdexcept>

#include "platform/Analytics.h"
#include "platform/Config.h"
#include "platform/CrashReporting.h"
#include "platform/Device.h"
#include "platform/Settings.h"

/// What the app needs of the device and of outside services. Nothing here uses the network or starts a thread:
/// whatever answers "later" does so in the next poll(). Until start(), all of it works in memory only.
namespace playnest::platform {

/// The variant chosen by the CMake option PLAYNEST_STORE.
Store builtForStore();

struct Options {
    std::filesystem::path dataDir;     ///< Settings, analytics and crash reports; made if missing. Empty keeps nothing.
    std::filesystem::path configFile;  ///< `<assets>/data/shell/services.json`. Empty configures nothing.
    Store store = builtForStore();
    LinkOpener linkOpener;  ///< Takes the place of the system's opener, for tests and tools.
};

/// Thrown when another running copy of the app holds the data folder.
struct DataFolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps every other process out of the data folder until stop(), so that no two copies write over each other's
/// values. Throws DataFolderInUse. start() calls it; the app calls it first, to say so before a window opens.
void claimDataFolder(const std::filesystem::path& dataDir);

/// Claims the data folder, reads the configuration and the settings, and gives every service a fresh start.
void start(const Options& options);

/// Delivers the answers to requests made before this call. Call once a frame.
void poll();

/// Saves the settings, drops the requests that are still unanswered and lets go of the data folder.
void stop();

/// The user's data folder for this app; empty if the system has none to give.
std::filesystem::path defaultDataDir();

}  // namespace playnest::platform
