#pragma once
// A fresh data directory for each test, and a file system that fails on purpose at a chosen step.

#include "persistence/FileSystem.h"
#include "support/ErrorLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace Brindlemoor::Testing {

class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::random_device seed;
        Path = std::filesystem::temp_directory_path() /
               ("brindlemoor-saves-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(Path);
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(Path, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    std::filesystem::path Path;
};

// Counts the steps that change the disk and fails the one numbered FailAt (from 0): a write stops
// half-way, as when the disk is full or the process is killed, and the other steps do not happen.
class FailingFileSystem final : public Persistence::FileSystem {
public:
    int FailAt = -1;
    int Steps = 0;

    void WriteAndSync(const std::filesystem::path& path, std::string_view text) override {
        if (Step()) {
            Persistence::FileSystem::WriteAndSync(path, text.substr(0, text.size() / 2));
            throw std::runtime_error("No space left on the device.");
        }
        Persistence::FileSystem::WriteAndSync(path, text);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (Step()) {
            throw std::runtime_error("Cannot rename.");
        }
        Persistence::FileSystem::Rename(from, to);
    }
    void SyncDirectory(const std::filesystem::path& directory) override {
        if (Step()) {
            throw std::runtime_error("Cannot sync the directory.");
        }
        Persistence::FileSystem::SyncDirectory(directory);
    }

private:
    bool Step() { return Steps++ == FailAt; }
};

inline bool RunsAsRoot() {
    return ::geteuid() == 0;
}

} // namespace Brindlemoor::Testing
