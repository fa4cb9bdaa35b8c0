/*
 * Writes a last report when the process terminates through an uncaught exception, then hands over
 * to the handler that was there before. The report path must be set first, since installing
 * without one does nothing, and setting a path again uninstalls the handler. Both pieces of state
 * are plain globals shared by all functions here.
 */
#include "platform/CrashReporting.h"

#include <fmt/chrono.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <exception>
#include <typeinfo>
#include <utility>

#include "platform/Files.h"
#include "platform/Internal.h"

namespace playnest::platform {
namespace {

std::filesystem::path reportFile;
// Doubles as the sign that the handler is installed: null means it is not.
std::terminate_handler previousHandler = nullptr;

bool canWriteReport() {
    return !reportFile.empty() && access(reportFile.parent_path().c_str(), W_OK) == 0;
}

std::string describe(const std::exception_ptr& exception) {
    if (!exception) return "Terminated without an exception";
    try {
        // Rethrowing is the way to get at the type and text behind an exception_ptr.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return fmt::format("Uncaught exception ({}): {}", typeid(error).name(), error.what());
    } catch (...) {
        return "Uncaught exception of an unknown type";
    }
}

[[noreturn]] void reportAndTerminate() {
    replaceFile(reportFile, fmt::format("Fatal, {:%F %T} UTC\n{}\n", fmt::gmtime(std::time(nullptr)),
                                        describe(std::current_exception())));
    previousHandler();
    // Reached only if the previous handler returns, which a terminate handler must not do.
    std::abort();
}

}  // namespace

std::string_view toString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "NoDataFolder";
}

void checkCrashReportingDependencies(std::function<void(DependencyStatus)> onChecked) {
    answerLater([onChecked = std::move(onChecked)] {
        onChecked(canWriteReport() ? DependencyStatus::Available : DependencyStatus::NoDataFolder);
    });
}

void reportUncaughtExceptionsAsFatal() {
    if (!previousHandler && !reportFile.empty()) previousHandler = std::set_terminate(reportAndTerminate);
}

void setCrashReportFile(const std::filesystem::path& file) {
    // The old handler goes back before the path changes, so reporting has to be switched on again
    // after each start().
    if (previousHandler) std::set_terminate(std::exchange(previousHandler, nullptr));
    reportFile = file;
}

}  // namespace playnest::platform
