#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace playnest::bench {

/// A program that is being measured. It is told to quit when this goes.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    ~Process();

    /// The next line, of its output or its log, that contains `mark`; nothing if it ends first.
    std::optional<std::string> lineWith(std::string_view mark);
    pid_t id() const { return id_; }

private:
    pid_t id_ = 0;
    std::FILE* output_ = nullptr;
};

/// The most memory that a process has held, and what it holds now.
double peakMiB(pid_t process);
double residentMiB(pid_t process);

}  // namespace playnest::bench
