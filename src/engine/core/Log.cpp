/*
 * Sends log lines to SDL and keeps the errors until takeErrors() collects them, with a lock around
 * the list.
 */
#include "engine/core/Log.h"

#include <SDL_log.h>

#include <mutex>
#include <utility>

namespace playnest::logging {
namespace {

constexpr std::size_t kMostErrorsKept = 32;

bool verboseOn = false;
std::mutex errorsLock;
std::vector<std::string> errors;

SDL_LogPriority priorityOf(Level level) {
    if (level == Level::Debug) return SDL_LOG_PRIORITY_DEBUG;
    return level == Level::Warning ? SDL_LOG_PRIORITY_WARN : SDL_LOG_PRIORITY_ERROR;
}

}  // namespace

void setVerbose(bool on) {
    verboseOn = on;
    // SDL filters by its own priority, so it has to change along with the flag that debug() tests.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, on ? SDL_LOG_PRIORITY_DEBUG : SDL_LOG_PRIORITY_INFO);
}

bool verbose() {
    return verboseOn;
}

void write(Level level, const std::string& line) {
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priorityOf(level), "%s", line.c_str());
    if (level != Level::Error) return;
    const std::scoped_lock lock(errorsLock);
    // Once 32 are waiting, later errors are still logged but not kept.
    if (errors.size() < kMostErrorsKept) errors.push_back(line);
}

std::vector<std::string> takeErrors() {
    const std::scoped_lock lock(errorsLock);
    return std::exchange(errors, {});
}

}  // namespace playnest::logging
