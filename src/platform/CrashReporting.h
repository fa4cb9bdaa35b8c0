#pragma once

#include <functional>
#include <string_view>

namespace playnest::platform {

enum class DependencyStatus { Available, NoDataFolder };

std::string_view toString(DependencyStatus status);

/// Finds out whether a crash report could be written. Answers in the next poll().
void checkCrashReportingDependencies(std::function<void(DependencyStatus)> onChecked);

/// From now on an uncaught exception leaves `crash-report.txt` in the data folder before it ends the app.
void reportUncaughtExceptionsAsFatal();

}  // namespace playnest::platform
