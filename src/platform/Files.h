#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace playnest::platform {

/// The whole file; empty if it cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Replaces the file in one step, and returns once the new contents would survive a power cut.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view contents);

/// Makes a file that did not exist. A name that is taken, also by a link, fails.
std::error_code createFile(const std::filesystem::path& file, std::string_view contents);

/// Adds to the end of the file, making it if it is missing.
std::error_code appendToFile(const std::filesystem::path& file, std::string_view contents);

/// Whether a write failed for want of space, rather than for a fault that more space would not mend.
bool isOutOfSpace(std::error_code error);

/// The bytes that can still be written in the folder; the most there can be if that is unknown.
std::uintmax_t freeSpace(const std::filesystem::path& folder);

/// For tests: the files directly in `folder` act from now on as if they were alone on a disk of `bytes`. Writes
/// through this header that would overfill it fail with ENOSPC, and freeSpace() counts what they left. 0 ends it.
void simulateDiskOfSize(const std::filesystem::path& folder, std::uintmax_t bytes);

/// A hold on a folder that no other process can take while this lives.
class FolderClaim {
public:
    /// Null if another process holds the folder. Where the folder cannot be opened or the disk has no locks, the
    /// claim is granted without a lock, since playing on matters more.
    static std::unique_ptr<FolderClaim> take(const std::filesystem::path& folder);

    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    ~FolderClaim();

    const std::filesystem::path& folder() const { return folder_; }

private:
    FolderClaim(std::filesystem::path folder, int descriptor) : folder_(std::move(folder)), descriptor_(descriptor) {}

    std::filesystem::path folder_;
    int descriptor_;
};

}  // namespace playnest::platform
