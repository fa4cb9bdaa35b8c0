#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

namespace playnest::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
/// O_EXCL alone already refuses a link at the name; O_NOFOLLOW says so to the reader as well.
constexpr int kNewFileOnly = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// What simulateDiskOfSize() set; 0 bytes leaves every folder on its real disk.
struct SimulatedDisk {
    fs::path folder;
    std::uintmax_t bytes = 0;
};

SimulatedDisk simulatedDisk;

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

bool isOnSimulatedDisk(const fs::path& folder) {
    std::error_code ignored;
    return simulatedDisk.bytes > 0 && fs::equivalent(folder, simulatedDisk.folder, ignored);
}

std::uintmax_t simulatedFreeSpace() {
    std::uintmax_t used = 0;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(simulatedDisk.folder, ignored)) {
        if (entry.is_regular_file(ignored)) used += entry.file_size(ignored);
    }
    return used < simulatedDisk.bytes ? simulatedDisk.bytes - used : 0;
}

/// Fails as a full disk would, before anything is written.
bool hasRoomFor(const fs::path& file, std::size_t bytes) {
    if (!isOnSimulatedDisk(folderOf(file)) || bytes <= simulatedFreeSpace()) return true;
    errno = ENOSPC;
    return false;
}

/// An open file or folder. Each operation returns false on failure, leaving the reason in errno.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : path_(path), fd_(open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) close(fd_);
    }

    bool isOpen() const { return fd_ >= 0; }
    /// The lock lasts until the descriptor is closed, and no other open descriptor of the file can take it meanwhile.
    bool tryToLock() const { return flock(fd_, LOCK_EX | LOCK_NB) == 0; }
    bool flushToDisk() const { return fsync(fd_) == 0; }
    int release() { return std::exchange(fd_, -1); }

    bool writeAll(std::string_view bytes) const {
        if (!hasRoomFor(path_, bytes.size())) return false;
        while (!bytes.empty()) {
            const ssize_t written = write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

private:
    fs::path path_;
    int fd_;
};

}  // namespace

std::string readFile(const fs::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

std::error_code replaceFile(const fs::path& file, std::string_view contents) {
    const Descriptor folder(folderOf(file), O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen()) return lastError();

    // A draft that a kill left behind is ours to remove; whatever else stands at the name, a link included, is
    // removed as a name and never written through.
    const std::string draftName = file.string() + ".new";
    if (unlink(draftName.c_str()) != 0 && errno != ENOENT) return lastError();
    const Descriptor draft(draftName, kNewFileOnly);
    if (!draft.isOpen()) return lastError();
    if (!draft.writeAll(contents) || !draft.flushToDisk() || rename(draftName.c_str(), file.c_str()) != 0) {
        const std::error_code error = lastError();
        unlink(draftName.c_str());
        return error;
    }
    // The renaming is part of the folder, and is lost with it unless that reaches the disk too.
    return folder.flushToDisk() ? std::error_code() : lastError();
}

std::error_code createFile(const fs::path& file, std::string_view contents) {
    const Descriptor target(file, kNewFileOnly);
    if (!target.isOpen()) return lastError();
    if (target.writeAll(contents) && target.flushToDisk()) return {};
    const std::error_code error = lastError();
    unlink(file.c_str());
    return error;
}

std::error_code appendToFile(const fs::path& file, std::string_view contents) {
    const Descriptor target(file, O_WRONLY | O_CREAT | O_APPEND);
    return target.isOpen() && target.writeAll(contents) ? std::error_code() : lastError();
}

bool isOutOfSpace(std::error_code error) {
    return error == std::errc::no_space_on_device || error.value() == EDQUOT;
}

std::uintmax_t freeSpace(const fs::path& folder) {
    if (isOnSimulatedDisk(folder)) return simulatedFreeSpace();
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    return error ? std::numeric_limits<std::uintmax_t>::max() : space.available;
}

void simulateDiskOfSize(const fs::path& folder, std::uintmax_t bytes) {
    simulatedDisk = {folder, bytes};
}

std::unique_ptr<FolderClaim> FolderClaim::take(const fs::path& folder) {
    Descriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
    if (!descriptor.isOpen()) return std::unique_ptr<FolderClaim>(new FolderClaim(folder, -1));
    if (descriptor.tryToLock()) return std::unique_ptr<FolderClaim>(new FolderClaim(folder, descriptor.release()));
    return errno == EWOULDBLOCK ? nullptr : std::unique_ptr<FolderClaim>(new FolderClaim(folder, -1));
}

FolderClaim::~FolderClaim() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace playnest::platform
