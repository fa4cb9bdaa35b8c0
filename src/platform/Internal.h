#pragma once

#include <SDL_log.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Device.h"

// What the services share among themselves. Nothing outside this folder includes it.
namespace playnest::platform {

/// Runs `answer` in the next poll().
void answerLater(std::function<void()> answer);

void setLinkOpener(LinkOpener opener);
void resetAdNetworks();

/// An empty path switches crash reporting off and makes it unavailable.
void setCrashReportFile(const std::filesystem::path& file);

inline void logError(const std::string& line) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

inline void logWarning(const std::string& line) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

inline void logDebug(const std::string& line) {
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

}  // namespace playnest::platform
