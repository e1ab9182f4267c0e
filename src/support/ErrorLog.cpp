/*
 * Collects failure texts in one process-wide log that keeps the newest entries in memory and
 * copies each one to standard error and to a file while those are switched on. Failures arrive
 * through ReportFailures, which catches whatever its action throws and hands it to
 * ExceptionManager, which in turn writes the tag and then the description. One mutex guards all
 * the log's state, so every public method of the log holds it for its whole run.
 */
#include "support/ErrorLog.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Brindlemoor {

namespace {

constexpr std::size_t KeptEntries = 1000;

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is a malloc'd buffer, hence std::free as the deleter. If demangling
    // fails, the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

ErrorLog& ErrorLog::Instance() {
    static ErrorLog log;
    return log;
}

void ErrorLog::Write(std::string_view entry) {
    std::lock_guard guard(Lock);
    // Counts dropped entries too: after 1001 writes Count() is 1001 while Entries() holds 1000.
    ++Written;
    Kept.emplace_back(entry);
    if (Kept.size() > KeptEntries) {
        Kept.erase(Kept.begin());
    }
    if (Echo) {
        // A string_view need not end in a null character, so the precision bounds what is printed.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(entry.size()), entry.data());
    }
    if (File.is_open()) {
        File << entry << '\n';
        File.flush();
    }
}

void ErrorLog::SetFile(const std::filesystem::path& path) {
    std::lock_guard guard(Lock);
    // Opening a file stream that is already open fails, so the old file is closed first.
    File.close();
    File.open(path, std::ios::app);
}

void ErrorLog::SetEchoToStandardError(bool echo) {
    std::lock_guard guard(Lock);
    Echo = echo;
}

std::vector<std::string> ErrorLog::Entries() const {
    std::lock_guard guard(Lock);
    return Kept;
}

std::size_t ErrorLog::Count() const {
    std::lock_guard guard(Lock);
    return Written;
}

void ErrorLog::ClearEntries() {
    std::lock_guard guard(Lock);
    Kept.clear();
    Written = 0;
}

namespace Managers {

ExceptionManager& ExceptionManager::Instance() {
    static ExceptionManager manager;
    return manager;
}

void ExceptionManager::HandleException(std::string_view callingMethod, const std::exception& failure) {
    ErrorLog::Instance().Write(callingMethod);
    // Tag and failure are separate entries, so one exception raises Count() by two.
    ErrorLog::Instance().Write(TypeName(typeid(failure)) + ": " + failure.what());
}

void ExceptionManager::HandleException(std::string_view callingMethod, const std::exception_ptr& failure) {
    try {
        // An exception_ptr reveals its type only by being thrown again; the handlers below then
        // sort it.
        std::rethrow_exception(failure);
    } catch (const std::exception& caught) {
        HandleException(callingMethod, caught);
    } catch (...) {
        ErrorLog::Instance().Write(callingMethod);
        ErrorLog::Instance().Write("unknown exception");
    }
}

} // namespace Managers

bool ReportFailures(std::string_view tag, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (...) {
        Managers::ExceptionManager::HandleException(tag, std::current_exception());
        return false;
    }
}

} // namespace Brindlemoor
