/*
 * Records analytics calls twice: in memory, where the getters read them back, and as dated entries
 * in a log file under the process's sandbox. Each setter changes its field under mutex_, releases
 * the lock and only then appends to the log, so readers never wait for that append. Events and
 * properties are recorded whether or not initializeApiKey has been called.
 */
#include "Backend/ProductAnalytics.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <nlohmann/json.hpp>

namespace Backend {

using nlohmann::json;

namespace {

double eventTime() {
    return Foundation::Date::now().timeIntervalSinceReferenceDate;
}

} // namespace

ProductAnalytics::ProductAnalytics(std::filesystem::path logPath) : log_(std::move(logPath)) {}

std::shared_ptr<ProductAnalytics> ProductAnalytics::instance() {
    auto& process = Foundation::Process::current();
    // The lambda supplies the log path, which depends on the sandbox root of the current process.
    return process.shared<ProductAnalytics>([&process] {
        return Foundation::makeShared<ProductAnalytics>(process.sandboxRoot() / "Library" /
                                                        "Backend" / "product-analytics.jsonl");
    });
}

void ProductAnalytics::setMinTimeBetweenSessionsMillis(std::int64_t milliseconds) {
    {
        std::lock_guard lock(mutex_);
        minTimeBetweenSessionsMillis_ = milliseconds;
    }
    log_.append(
        {{"date", eventTime()}, {"kind", "minTimeBetweenSessionsMillis"}, {"value", milliseconds}});
}

void ProductAnalytics::initializeApiKey(const std::string& apiKey) {
    // An empty key leaves the instance uninitialized and logs nothing. A valid key is neither
    // stored nor written to the log.
    if (apiKey.empty()) {
        Foundation::print("ProductAnalytics: initialize called without an API key");
        return;
    }
    {
        std::lock_guard lock(mutex_);
        initialized_ = true;
    }
    log_.append({{"date", eventTime()}, {"kind", "initialize"}});
}

void ProductAnalytics::logEvent(const std::string& eventType,
                                const AnalyticsParameters& withEventProperties) {
    {
        std::lock_guard lock(mutex_);
        events_.push_back({eventType, withEventProperties});
    }
    log_.append({{"date", eventTime()},
                 {"kind", "event"},
                 {"name", eventType},
                 {"parameters", analyticsJSON(withEventProperties)}});
}

void ProductAnalytics::setUserProperties(const std::map<std::string, std::string>& properties) {
    {
        std::lock_guard lock(mutex_);
        // Properties merge by name: setting {"a": "1"} and then {"b": "2"} keeps both, and a
        // repeated name takes the newer value. The log entry holds only the properties passed in
        // this call.
        for (const auto& [name, value] : properties)
            userProperties_[name] = value;
    }
    log_.append({{"date", eventTime()}, {"kind", "userProperties"}, {"value", properties}});
}

void ProductAnalytics::setUserId(const std::optional<std::string>& userId) {
    {
        std::lock_guard lock(mutex_);
        userId_ = userId;
    }
    // A missing id is logged as an explicit null, so clearing the user leaves its own entry.
    log_.append(
        {{"date", eventTime()}, {"kind", "userId"}, {"value", userId ? json(*userId) : json(nullptr)}});
}

void ProductAnalytics::setDeviceId(const std::string& deviceId) {
    {
        std::lock_guard lock(mutex_);
        deviceId_ = deviceId;
    }
    log_.append({{"date", eventTime()}, {"kind", "deviceId"}, {"value", deviceId}});
}

bool ProductAnalytics::isInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

std::int64_t ProductAnalytics::minTimeBetweenSessionsMillis() const {
    std::lock_guard lock(mutex_);
    return minTimeBetweenSessionsMillis_;
}

// Returns a copy made under the lock, so the caller can walk the list while other threads log more
// events.
std::vector<ProductAnalyticsEvent> ProductAnalytics::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::map<std::string, std::string> ProductAnalytics::userProperties() const {
    std::lock_guard lock(mutex_);
    return userProperties_;
}

std::optional<std::string> ProductAnalytics::userId() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

std::optional<std::string> ProductAnalytics::deviceId() const {
    std::lock_guard lock(mutex_);
    return deviceId_;
}

} // namespace Backend
