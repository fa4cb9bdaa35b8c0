#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace playnest::logging {

enum class Level { Debug, Warning, Error };

/// Debug lines are dropped unless this is on.
void setVerbose(bool on);
bool verbose();
void write(Level level, const std::string& line);
/// The first errors logged since the last call. Tests fail on them.
std::vector<std::string> takeErrors();

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    if (verbose()) write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For mistakes in our own code or assets, such as a name that nothing has.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace playnest::logging
