#pragma once

#include <SDL_log.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace playnest::platform {

/// An empty data folder, and the warnings and errors that were logged.
class PlatformFixture : public testing::Test {
protected:
    PlatformFixture() {
        std::string pattern = std::filesystem::temp_directory_path() / "playnest-XXXXXX";
        folder = mkdtemp(pattern.data());
        SDL_LogSetOutputFunction(keepLine, &problems);
    }

    ~PlatformFixture() override {
        stop();
        SDL_LogSetOutputFunction(nullptr, nullptr);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path write(const std::string& name, const std::string& contents) const {
        std::ofstream(folder / name) << contents;
        return folder / name;
    }

    std::filesystem::path folder;
    std::vector<std::string> problems;

private:
    static void keepLine(void* lines, int, SDL_LogPriority, const char* line) {
        static_cast<std::vector<std::string>*>(lines)->emplace_back(line);
    }
};

/// While it lives, the files directly in `folder` share a disk of `bytes`.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, std::uintmax_t bytes) : folder_(std::move(folder)) {
        simulateDiskOfSize(folder_, bytes);
    }
    ~SmallDisk() { simulateDiskOfSize(folder_, 0); }

private:
    std::filesystem::path folder_;
};

/// While it lives, no file can grow beyond `bytes`. Unlike permissions, this binds root too.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

}  // namespace playnest::platform
