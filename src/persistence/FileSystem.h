#pragma once
// The file operations that the save code uses, behind one seam so that tests can make any step fail.
// Every operation throws std::system_error (or std::runtime_error) when it does not succeed.

#include <filesystem>
#include <string>
#include <string_view>

namespace Brindlemoor::Persistence {

class FileSystem {
public:
    FileSystem() = default;
    virtual ~FileSystem() = default;
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    [[nodiscard]] virtual bool Exists(const std::filesystem::path& path);
    [[nodiscard]] virtual std::string ReadAll(const std::filesystem::path& path);
    // Creates or truncates the file, writes all of `text` and flushes it to the disk.
    virtual void WriteAndSync(const std::filesystem::path& path, std::string_view text);
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Flushes the directory's entries, so that a rename in it survives a power cut.
    virtual void SyncDirectory(const std::filesystem::path& directory);
    // A file that does not exist is no error.
    virtual void Remove(const std::filesystem::path& path);
    virtual void CreateDirectories(const std::filesystem::path& directory);
};

// The real disk.
FileSystem& DiskFileSystem();

// Replaces `target` as a whole: the new text goes to a temporary file beside it, which is synced,
// renamed over the target, and the directory synced. Until the rename the old file stands; after it,
// the new one. On a failure the temporary file is removed where possible and the failure passed on.
void ReplaceFile(FileSystem& files, const std::filesystem::path& target, std::string_view text);

} // namespace Brindlemoor::Persistence
