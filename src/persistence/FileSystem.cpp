/*
 * Carries out the save code's file steps, through POSIX calls where data must be flushed and
 * through std::filesystem for most of the rest, and throws when a step fails. ReplaceFile joins
 * the virtual steps into one replacement: write and sync a neighbour file, rename it over the
 * target, then sync the directory. The order matters, since a rename before the sync could put the
 * target's name on text that has not reached the disk.
 */
#include "persistence/FileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace Brindlemoor::Persistence {
namespace {

// Throws with whatever errno holds at that moment, so it serves calls that report through errno;
// the std::filesystem calls below carry their own error_code.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// Closes a descriptor on every path out; a close that fails after a successful write is a failure.
class Descriptor {
public:
    Descriptor(int handle, std::filesystem::path path) : Handle(handle), Path(std::move(path)) {}
    ~Descriptor() {
        if (Handle >= 0) {
            ::close(Handle);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Get() const { return Handle; }
    void Close() {
        const int handle = Handle;
        // Forgotten before the close, so that the destructor, which runs when Fail throws, does
        // not close the same number a second time.
        Handle = -1;
        if (::close(handle) != 0) {
            Fail("Cannot close", Path);
        }
    }

private:
    int Handle;
    std::filesystem::path Path;
};

} // namespace

bool FileSystem::Exists(const std::filesystem::path& path) {
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    // A missing file is a plain false. An error means that the answer is unknown, and throwing
    // keeps it from passing for an empty place.
    if (error) {
        throw std::system_error(error, "Cannot look for " + path.string());
    }
    return exists;
}

std::string FileSystem::ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail("Cannot open", path);
    }
    std::ostringstream text;
    // An empty file sets the failbit of `text`, not of `in`, and so comes back as an empty string.
    text << in.rdbuf();
    if (in.bad()) {
        Fail("Cannot read", path);
    }
    return std::move(text).str();
}

void FileSystem::WriteAndSync(const std::filesystem::path& path, std::string_view text) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644), path);
    if (file.Get() < 0) {
        Fail("Cannot create", path);
    }
    // One write may take fewer bytes than offered: of 10 bytes with 4 taken, the next turn offers
    // the last 6.
    while (!text.empty()) {
        const ssize_t written = ::write(file.Get(), text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("Cannot write", path);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(file.Get()) != 0) {
        Fail("Cannot sync", path);
    }
    file.Close();
}

void FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Fail("Cannot rename " + from.string() + " to", to);
    }
}

void FileSystem::SyncDirectory(const std::filesystem::path& directory) {
    Descriptor handle(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), directory);
    if (handle.Get() < 0) {
        Fail("Cannot open the directory", directory);
    }
    if (::fsync(handle.Get()) != 0) {
        Fail("Cannot sync the directory", directory);
    }
    handle.Close();
}

void FileSystem::Remove(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        throw std::system_error(error, "Cannot delete " + path.string());
    }
}

void FileSystem::CreateDirectories(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        throw std::system_error(error, "Cannot create the directory " + directory.string());
    }
}

FileSystem& DiskFileSystem() {
    static FileSystem disk;
    return disk;
}

void ReplaceFile(FileSystem& files, const std::filesystem::path& target, std::string_view text) {
    std::filesystem::path temporary = target;
    temporary += ".new";
    try {
        files.WriteAndSync(temporary, text);
        files.Rename(temporary, target);
    } catch (...) {
        try {
            files.Remove(temporary);
        } catch (...) { // NOLINT(bugprone-empty-catch): the first failure is the one to report
        }
        throw;
    }
    // A bare name such as "save.txt" has no parent path, so the working directory is synced
    // instead.
    const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
    // Outside the try block: the rename has happened, so a failure here is reported with the new
    // text already in place.
    files.SyncDirectory(directory);
}

} // namespace Brindlemoor::Persistence
