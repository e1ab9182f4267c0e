#pragma once
// The error log: one entry a failure, to standard error and to a file in the data directory.
// Entries may come from any thread. Tests watch the entries: an entry that a test did not expect is
// a failure.

#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor {

class ErrorLog {
public:
    static ErrorLog& Instance();

    void Write(std::string_view entry);

    // Appends every later entry to this file as well (the platform opens one in the data directory).
    void SetFile(const std::filesystem::path& path);
    void SetEchoToStandardError(bool echo);

    // Every entry written so far (at most the last 1000), oldest first.
    [[nodiscard]] std::vector<std::string> Entries() const;
    [[nodiscard]] std::size_t Count() const;
    void ClearEntries();

private:
    mutable std::mutex Lock;
    std::vector<std::string> Kept;
    std::size_t Written = 0;
    std::ofstream File;
    bool Echo = true;
};

namespace Managers {

// The one place where caught failures are reported: the tag naming the operation, then the failure.
class ExceptionManager {
public:
    static ExceptionManager& Instance();
    void Initialize() {}

    static void HandleException(std::string_view callingMethod, const std::exception& failure);
    static void HandleException(std::string_view callingMethod, const std::exception_ptr& failure);
};

} // namespace Managers

// Runs `action`; a failure is reported under `tag` and false returned.
bool ReportFailures(std::string_view tag, const std::function<void()>& action);

} // namespace Brindlemoor
