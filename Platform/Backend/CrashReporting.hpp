#pragma once
// The hosted backend's crash-report kit: the user id and custom key-value pairs that would go with
// a crash report. Kept in memory for tests and appended as JSON lines to
// "Library/Backend/crash-reports.jsonl" in the sandbox; nothing leaves the machine. A shared
// instance of the Process, callable from any thread (a mutex guards the state).

#include "Backend/detail/JSONLinesLog.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Backend {

class CrashReporting {
public:
    explicit CrashReporting(std::filesystem::path logPath);
    CrashReporting(const CrashReporting&) = delete;
    CrashReporting& operator=(const CrashReporting&) = delete;

    [[nodiscard]] static std::shared_ptr<CrashReporting> crashReporting();

    void setUserID(const std::string& userID);
    // A later value for the same key replaces the earlier one.
    void setCustomValue(const std::string& value, const std::string& forKey);
    // A line of the breadcrumb log that goes with a report.
    void log(const std::string& message);

    [[nodiscard]] std::optional<std::string> userID() const;
    [[nodiscard]] std::map<std::string, std::string> customValues() const;
    [[nodiscard]] const std::filesystem::path& logPath() const { return log_.path(); }

private:
    detail::JSONLinesLog log_;
    mutable std::mutex mutex_; // guards the members below
    std::optional<std::string> userID_;
    std::map<std::string, std::string> customValues_;
};

} // namespace Backend
