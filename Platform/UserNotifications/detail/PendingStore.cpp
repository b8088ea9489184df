/*
 * Converts the permission and the pending requests to and from a JSON file. Loading is all or
 * nothing: any parse error moves the file aside under a new name and yields an empty state, so
 * callers of loadState see no parse exception. Saving writes a temporary file beside the target
 * and renames it over the old one, and reports failure by throwing. The reading and writing
 * helpers must agree on keys and type names, since a mismatch makes the whole store count as
 * damaged.
 */
#include "UserNotifications/detail/PendingStore.hpp"

#include "Foundation/Console.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

using Foundation::Date;
using Foundation::DateComponents;
using nlohmann::json;

namespace UserNotifications::detail {
namespace {

// Used to turn a stored name back into a status. A status left out of this list could be saved but
// would make the next load fail.
constexpr UNAuthorizationStatus allStatuses[] = {
    UNAuthorizationStatus::notDetermined, UNAuthorizationStatus::denied,
    UNAuthorizationStatus::authorized, UNAuthorizationStatus::provisional,
    UNAuthorizationStatus::ephemeral};

UNAuthorizationStatus statusNamed(const std::string& text) {
    for (const auto status : allStatuses)
        if (text == name(status)) return status;
    throw std::runtime_error("unknown authorization status \"" + text + "\"");
}

using Slot = std::optional<int> DateComponents::*;
// Both directions walk this table, so a component is kept across launches only if it is listed
// here.
constexpr std::pair<const char*, Slot> componentSlots[] = {
    {"year", &DateComponents::year},      {"month", &DateComponents::month},
    {"day", &DateComponents::day},        {"hour", &DateComponents::hour},
    {"minute", &DateComponents::minute},  {"second", &DateComponents::second},
    {"weekday", &DateComponents::weekday}};

json triggerJSON(const UNNotificationTrigger* trigger) {
    if (!trigger) return nullptr;
    if (const auto* calendar = dynamic_cast<const UNCalendarNotificationTrigger*>(trigger)) {
        json components = json::object();
        // Only components that are set get written: hour 8 and minute 30 become
        // {"hour":8,"minute":30}. The absent ones load as empty again and keep their meaning of
        // matching any value.
        for (const auto& [key, slot] : componentSlots)
            if (const auto value = calendar->dateComponents().*slot) components[key] = *value;
        return {{"type", "calendar"}, {"components", components}, {"repeats", trigger->repeats()}};
    }
    // The cast to a reference throws std::bad_cast for any other kind of trigger. saveState builds
    // the document before opening a file, so the old store is untouched then.
    const auto& interval = dynamic_cast<const UNTimeIntervalNotificationTrigger&>(*trigger);
    return {{"type", "timeInterval"},
            {"interval", interval.timeInterval()},
            {"repeats", trigger->repeats()}};
}

std::shared_ptr<const UNNotificationTrigger> triggerFrom(const json& value) {
    if (value.is_null()) return nullptr;
    const auto type = value.at("type").get<std::string>();
    const bool repeats = value.at("repeats").get<bool>();
    if (type == "calendar") {
        DateComponents components;
        const auto& stored = value.at("components");
        for (const auto& [key, slot] : componentSlots)
            if (stored.contains(key)) components.*slot = stored.at(key).get<int>();
        return UNCalendarNotificationTrigger::make(components, repeats);
    }
    if (type == "timeInterval") {
        const auto interval = value.at("interval").get<double>();
        // Checked here because the constructor treats a bad interval as a programmer's error,
        // while a bad file should only count as damaged. An interval of 30 is accepted for a
        // one-time trigger and rejected for a repeating one.
        if (!(interval > 0) || (repeats && interval < 60))
            throw std::runtime_error("invalid time interval");
        return UNTimeIntervalNotificationTrigger::make(interval, repeats);
    }
    throw std::runtime_error("unknown trigger type \"" + type + "\"");
}

// Lookups use at, which throws on a missing key, so one incomplete entry rejects the entire
// document. A request that never fires must have an explicit null fireDate.
StoredState parse(const std::string& text) {
    const auto document = json::parse(text);
    StoredState state;
    state.status = statusNamed(document.at("authorizationStatus").get<std::string>());
    for (const auto& entry : document.at("pending")) {
        StoredRequest stored;
        stored.request.identifier = entry.at("identifier").get<std::string>();
        stored.request.content = entry.at("content").get<UNNotificationContent>();
        stored.request.trigger = triggerFrom(entry.at("trigger"));
        stored.addedAt = Date{entry.at("addedAt").get<double>()};
        if (!entry.at("fireDate").is_null())
            stored.fireDate = Date{entry.at("fireDate").get<double>()};
        state.pending.push_back(std::move(stored));
    }
    return state;
}

// Takes the first free number, so earlier damaged copies survive: with .corrupt-1 present, the
// file becomes .corrupt-2. Throws if the rename fails.
std::filesystem::path setAside(const std::filesystem::path& path) {
    for (int n = 1;; ++n) {
        auto aside = path;
        aside += ".corrupt-" + std::to_string(n);
        if (std::filesystem::exists(aside)) continue;
        std::filesystem::rename(path, aside);
        return aside;
    }
}

} // namespace

StoredState loadState(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened, as on a first launch, gives the default state without a
    // message.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return parse(text.str());
    } catch (const std::exception& error) {
        // Closed before the rename, since some platforms refuse to move an open file.
        in.close();
        try {
            const auto aside = setAside(path);
            Foundation::print("UserNotifications: damaged store set aside as " + aside.string() +
                              ": " + error.what());
        } catch (const std::exception& moveError) {
            Foundation::print("UserNotifications: damaged store " + path.string() +
                              " could not be set aside: " + moveError.what());
        }
        return {};
    }
}

void saveState(const std::filesystem::path& path, const StoredState& state) {
    json pending = json::array();
    for (const auto& stored : state.pending) {
        pending.push_back(
            {{"identifier", stored.request.identifier},
             {"content", stored.request.content},
             {"trigger", triggerJSON(stored.request.trigger.get())},
             {"addedAt", stored.addedAt.timeIntervalSinceReferenceDate},
             {"fireDate", stored.fireDate ? json(stored.fireDate->timeIntervalSinceReferenceDate)
                                          : json(nullptr)}});
    }
    const json document{{"authorizationStatus", name(state.status)}, {"pending", pending}};
    std::error_code error;
    // The error is ignored on purpose here: if the directory is unusable, opening the temporary
    // file fails and the check below throws.
    std::filesystem::create_directories(path.parent_path(), error);
    auto temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump();
        // Flushing pushes buffered data out before the check, so a full disk is noticed while the
        // old store is still in place.
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path, error);
    if (error) throw std::runtime_error("cannot replace " + path.string() + ": " + error.message());
}

} // namespace UserNotifications::detail
