#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

namespace playnest::bench {
namespace {

double statusMiB(pid_t process, std::string_view field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("cannot read how much memory a process has");
}

}  // namespace

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int failure = posix_spawn(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failure != 0) throw std::runtime_error("cannot run " + command[0]);
    output_ = fdopen(ends[0], "r");
}

Process::~Process() {
    kill(id_, SIGTERM);
    while (std::fgetc(output_) != EOF) {
    }
    std::fclose(output_);
    waitpid(id_, nullptr, 0);
}

std::optional<std::string> Process::lineWith(std::string_view mark) {
    for (char line[1024]; std::fgets(line, sizeof line, output_);) {
        if (std::string_view(line).find(mark) != std::string_view::npos) return line;
    }
    return std::nullopt;
}

double peakMiB(pid_t process) {
    return statusMiB(process, "VmHWM:");
}

double residentMiB(pid_t process) {
    return statusMiB(process, "VmRSS:");
}

}  // namespace playnest::bench
