/*
 * Keeps the latest user id and custom values in memory and records every change, plus free log
 * messages, as a JSON line in a file. Setters update the member under the mutex, then append;
 * log() only appends, so its messages are not readable through the getters. crashReporting() hands
 * out the process-wide instance.
 */
#include "Backend/CrashReporting.hpp"

#include "Foundation/Date.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <nlohmann/json.hpp>

namespace Backend {

namespace {

double reportTime() {
    return Foundation::Date::now().timeIntervalSinceReferenceDate;
}

} // namespace

CrashReporting::CrashReporting(std::filesystem::path logPath) : log_(std::move(logPath)) {}

std::shared_ptr<CrashReporting> CrashReporting::crashReporting() {
    auto& process = Foundation::Process::current();
    return process.shared<CrashReporting>([&process] {
        return Foundation::makeShared<CrashReporting>(process.sandboxRoot() / "Library" /
                                                      "Backend" / "crash-reports.jsonl");
    });
}

void CrashReporting::setUserID(const std::string& userID) {
    {
        // The inner block ends the lock before the append, so readers of the state never wait for
        // the file.
        std::lock_guard lock(mutex_);
        userID_ = userID;
    }
    log_.append({{"date", reportTime()}, {"kind", "userId"}, {"value", userID}});
}

void CrashReporting::setCustomValue(const std::string& value, const std::string& forKey) {
    {
        std::lock_guard lock(mutex_);
        customValues_[forKey] = value;
    }
    log_.append({{"date", reportTime()}, {"kind", "customValue"}, {"key", forKey}, {"value", value}});
}

void CrashReporting::log(const std::string& message) {
    log_.append({{"date", reportTime()}, {"kind", "log"}, {"message", message}});
}

std::optional<std::string> CrashReporting::userID() const {
    std::lock_guard lock(mutex_);
    return userID_;
}

std::map<std::string, std::string> CrashReporting::customValues() const {
    // Returns a copy made under the lock, so the caller can iterate while others set values.
    std::lock_guard lock(mutex_);
    return customValues_;
}

} // namespace Backend
