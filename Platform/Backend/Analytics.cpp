/*
 * Keeps each analytics call twice: in memory under a mutex and as a JSON line in the log. The
 * static entry points forward to the current process's instance, whose record methods change
 * memory first, release the mutex and then append. Because the append is outside the mutex, calls
 * from competing threads may stand in the file in another order than in memory. readEvents goes
 * the other way and needs no instance, only a path.
 */
#include "Backend/Analytics.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <nlohmann/json.hpp>

namespace Backend {

using nlohmann::json;

namespace {

// Absence becomes an explicit null, so clearing a property or the user id still leaves a line with
// a "value" key.
json optionalText(const std::optional<std::string>& text) {
    return text ? json(*text) : json(nullptr);
}

} // namespace

Analytics::Analytics(std::filesystem::path logPath) : log_(std::move(logPath)) {}

std::shared_ptr<Analytics> Analytics::shared() {
    auto& process = Foundation::Process::current();
    return process.shared<Analytics>([&process] {
        return Foundation::makeShared<Analytics>(process.sandboxRoot() / "Library" / "Backend" /
                                                 "analytics.jsonl");
    });
}

void Analytics::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
    shared()->record(name, parameters);
}

void Analytics::setUserProperty(const std::optional<std::string>& value,
                                const std::string& forName) {
    shared()->recordProperty(value, forName);
}

void Analytics::setUserID(const std::optional<std::string>& userID) {
    shared()->recordUserID(userID);
}

void Analytics::record(const std::string& name, const AnalyticsParameters& parameters) {
    // Taken once, so the event in memory and its log line carry the same instant. It precedes the
    // lock, so with several threads the dates in events_ need not ascend.
    const auto date = Foundation::Date::now();
    {
        std::lock_guard lock(mutex_);
        events_.push_back({name, parameters, date});
    }
    log_.append({{"date", date.timeIntervalSinceReferenceDate},
                 {"kind", "event"},
                 {"name", name},
                 {"parameters", analyticsJSON(parameters)}});
}

void Analytics::recordProperty(const std::optional<std::string>& value, const std::string& name) {
    {
        std::lock_guard lock(mutex_);
        // Clearing removes the key altogether, whereas an empty string stays as an entry with
        // empty text.
        if (value) {
            userProperties_[name] = *value;
        } else {
            userProperties_.erase(name);
        }
    }
    log_.append({{"date", Foundation::Date::now().timeIntervalSinceReferenceDate},
                 {"kind", "userProperty"},
                 {"name", name},
                 {"value", optionalText(value)}});
}

void Analytics::recordUserID(const std::optional<std::string>& userID) {
    {
        std::lock_guard lock(mutex_);
        userID_ = userID;
    }
    log_.append({{"date", Foundation::Date::now().timeIntervalSinceReferenceDate},
                 {"kind", "userId"},
                 {"value", optionalText(userID)}});
}

std::vector<AnalyticsLoggedEvent> Analytics::events() const {
    // The copy is made under the lock, so the caller can walk through it while other threads go on
    // logging.
    std::lock_guard lock(mutex_);
    return events_;
}

std::map<std::string, std::string> Analytics::userProperties() const {
    std::lock_guard lock(mutex_);
    return userProperties_;
}

std::optional<std::string> Analytics::userID() const {
    std::lock_guard lock(mutex_);
    return userID_;
}

std::vector<AnalyticsLoggedEvent> Analytics::readEvents(const std::filesystem::path& logPath) {
    std::vector<AnalyticsLoggedEvent> events;
    for (const auto& line : detail::JSONLinesLog::read(logPath)) {
        // The log also holds "userProperty" and "userId" lines; a line with no "kind" falls back
        // to "" and is passed over with them.
        if (line.value("kind", "") != "event") continue;
        // at() throws on a missing key and the conversions throw on a wrong type. All three parts
        // are built before push_back adds anything, so a bad line leaves no partial event.
        try {
            events.push_back({line.at("name").get<std::string>(),
                              analyticsParameters(line.at("parameters")),
                              Foundation::Date{line.at("date").get<double>()}});
        } catch (const std::exception&) {
            continue; // a line of another shape is not an event
        }
    }
    return events;
}

} // namespace Backend
