/*
 * Reads and replaces whole files, moves damaged ones aside and locks folders through POSIX calls,
 * reporting failures as FileError. OpenFile owns a descriptor for the length of a scope, so an
 * exception closes it too. FolderLock takes its descriptor out with Release, because holding it
 * open is what holds the lock.
 */
#include "base/files.h"

#include <array>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace korvalen {
namespace {

class OpenFile {
public:
    OpenFile(const Path& path, int flags, mode_t mode = 0) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) close(_descriptor);
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }
    int Release() { return std::exchange(_descriptor, -1); }

    // A write may take only part of the content or be interrupted by a signal, so the loop drops
    // what was taken and goes on.
    bool WriteToDisk(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t written = write(_descriptor, content.data(), content.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) content.remove_prefix(written);
        }
        return fsync(_descriptor) == 0;
    }

private:
    int _descriptor;
};

}  // namespace

FileError::FileError(std::string_view action, const Path& path, int errorNumber)
    : runtime_error(
          fmt::format("cannot {} {}: {}", action, path.string(), std::generic_category().message(errorNumber))) {}

std::optional<std::string> ReadFile(const Path& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file.IsOpen()) {
        if (errno == ENOENT) return std::nullopt;
        throw FileError("read", path, errno);
    }
    std::string content;
    std::array<char, 16384> block;
    // The end of the file gives 0 and ends the loop; -1 enters the body, where an interrupted call
    // is repeated.
    while (const ssize_t count = read(file.Descriptor(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) throw FileError("read", path, errno);
        if (count > 0) content.append(block.data(), count);
    }
    return content;
}

void WriteFileAtomically(const Path& path, std::string_view content, FileAccess access) {
    // A bare file name has an empty parent path, so the path is made absolute first.
    const Path folder = std::filesystem::absolute(path).parent_path();
    CreateFolder(folder);

    // A draft left by a crash would keep its old permissions.
    const Path draft = Path(path) += ".new";
    unlink(draft.c_str());
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0644);
    // The order matters: the content must be on disk before the rename puts it under the real name
    // in one step.
    if (!file.IsOpen() || !file.WriteToDisk(content) || rename(draft.c_str(), path.c_str()) != 0) {
        // The unlink may overwrite errno, so the reason is kept first.
        const int reason = errno;
        unlink(draft.c_str());
        throw FileError("write", path, reason);
    }

    // The rename itself only outlasts a power cut once the folder is on disk.
    fsync(OpenFile(folder, O_RDONLY | O_DIRECTORY).Descriptor());
}

Path SetAside(const Path& path) {
    Path aside = Path(path) += ".damaged";
    // A rename would replace an existing file, so names are tried until one is free: .damaged,
    // then .damaged-2, then .damaged-3.
    for (int number = 2; access(aside.c_str(), F_OK) == 0; ++number) {
        aside = Path(path) += fmt::format(".damaged-{}", number);
    }
    if (rename(path.c_str(), aside.c_str()) != 0) throw FileError("set aside", path, errno);
    return aside;
}

void CreateFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError("create", folder, error.value());
}

FolderLock::FolderLock(const Path& folder) {
    CreateFolder(folder);
    OpenFile file(folder / "lock", O_RDWR | O_CREAT, 0600);
    if (!file.IsOpen()) throw FileError("write in", folder, errno);
    // LOCK_NB makes a held lock fail at once instead of waiting. The lock belongs to the open
    // file, so the file left in the folder afterwards locks nothing by itself.
    if (flock(file.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        throw FileError(fmt::format("{} is in use by another process", folder.string()));
    }
    _descriptor = file.Release();
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace korvalen
