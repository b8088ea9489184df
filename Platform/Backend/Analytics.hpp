#pragma once
// The hosted backend's analytics kit: events with parameters, user properties and the user id.
// Nothing leaves the machine: every call is kept in memory for tests and appended as one JSON line
// to "Library/Backend/analytics.jsonl" in the sandbox, which outlives a relaunch. The kit's entry
// points are static and act on the current process's instance; they may be called from any thread
// (a mutex guards the state, and the log serialises its own writes).

#include "Backend/AnalyticsValue.hpp"
#include "Backend/detail/JSONLinesLog.hpp"

#include "Foundation/Date.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Backend {

struct AnalyticsLoggedEvent {
    std::string name;
    AnalyticsParameters parameters;
    Foundation::Date date;
    bool operator==(const AnalyticsLoggedEvent&) const = default;
};

class Analytics {
public:
    explicit Analytics(std::filesystem::path logPath);
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    [[nodiscard]] static std::shared_ptr<Analytics> shared();

    static void logEvent(const std::string& name, const AnalyticsParameters& parameters);
    // An absent value clears the property.
    static void setUserProperty(const std::optional<std::string>& value,
                                const std::string& forName);
    // An absent id clears it.
    static void setUserID(const std::optional<std::string>& userID);

    // What this process logged, in call order.
    [[nodiscard]] std::vector<AnalyticsLoggedEvent> events() const;
    [[nodiscard]] std::map<std::string, std::string> userProperties() const;
    [[nodiscard]] std::optional<std::string> userID() const;
    [[nodiscard]] const std::filesystem::path& logPath() const { return log_.path(); }

    // The events of every launch, read back from the log file; damaged lines are skipped.
    [[nodiscard]] static std::vector<AnalyticsLoggedEvent>
    readEvents(const std::filesystem::path& logPath);

private:
    void record(const std::string& name, const AnalyticsParameters& parameters);
    void recordProperty(const std::optional<std::string>& value, const std::string& name);
    void recordUserID(const std::optional<std::string>& userID);

    detail::JSONLinesLog log_;
    mutable std::mutex mutex_; // guards the three members below
    std::vector<AnalyticsLoggedEvent> events_;
    std::map<std::string, std::string> userProperties_;
    std::optional<std::string> userID_;
};

} // namespace Backend
