#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvalen {

using Path = std::filesystem::path;

// A file operation failed. The message is one line that names the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(std::string_view action, const Path& path, int errorNumber);
    using std::runtime_error::runtime_error;
};

enum class FileAccess { Everyone, OwnerOnly };

// Nothing when the file does not exist; throws FileError when it does and cannot be read.
std::optional<std::string> ReadFile(const Path& path);

// Replaces the file and creates its folder. Whenever the process dies, the old content or the new remains.
void WriteFileAtomically(const Path& path, std::string_view content, FileAccess access = FileAccess::Everyone);

// Renames a damaged file to a free name beside it, so that it can still be recovered, and returns that name.
Path SetAside(const Path& path);

void CreateFolder(const Path& folder);

// Creates a folder and keeps other processes out of it for as long as the lock exists. Throws FileError when in use.
class FolderLock {
public:
    explicit FolderLock(const Path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

}  // namespace korvalen
