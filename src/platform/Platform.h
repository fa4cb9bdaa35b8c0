#pragma once

#include <filesystem>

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

/// Reads the configuration and the settings, and gives every service a fresh start.
void start(const Options& options);

/// Delivers the answers to requests made before this call. Call once a frame.
void poll();

/// Saves the settings and drops the requests that are still unanswered.
void stop();

/// The user's data folder for this app; empty if the system has none to give.
std::filesystem::path defaultDataDir();

}  // namespace playnest::platform
