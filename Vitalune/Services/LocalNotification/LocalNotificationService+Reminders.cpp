// The measurement reminders: daily repeating requests named "measurementReminder" + "HHmm", the
// stored ReminderInfo record, and the conversion of the older scheme ("enabled" and
// "notificationDate" with its own request identifiers).

#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/LocalNotification/ReminderInfo.hpp"
#include "Vitalune/Services/LocalNotification/UserDefaults+DecodedValues.hpp"

#include "Foundation/DateFormatter.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/UserDefaults.hpp"

#include <algorithm>

using Foundation::Calendar;
using Foundation::Date;
using Case = LocalNotificationService::NotificationType::Case;
using Option = LocalNotificationService::NotificationOption;

namespace {

constexpr const char* reminderPrefix = "measurementReminder";
constexpr const char* legacyEnabledKey = "enabled";
constexpr const char* legacyDateKey = "notificationDate";
constexpr const char* legacyDailyIdentifier = "Local Daily Notification";

// "HHmm" in the locale "en" and the current time zone, both ways.
std::unique_ptr<Foundation::DateFormatter> timeFormatter() {
    // Identifiers are built with this formatter, parsed back and compared as text. Without a fixed
    // locale the digits could follow the device language, and ids stored under one language would
    // not match those made under another.
    auto formatter = std::make_unique<Foundation::DateFormatter>();
    formatter->setDateFormat("HHmm");
    formatter->setLocale(Foundation::Locale("en"));
    return formatter;
}

bool containsId(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The ids in exactly one of the two lists.
std::set<std::string> changedIds(const std::vector<std::string>& old,
                                 const std::vector<std::string>& now) {
    // With old times 0800 and 1900 and new times 0800 and 2100 this gives 1900 and 2100. Being a
    // set, it holds an id once even when a list repeats it.
    std::set<std::string> changed;
    for (const auto& id : old)
        if (!containsId(now, id)) changed.insert(id);
    for (const auto& id : now)
        if (!containsId(old, id)) changed.insert(id);
    return changed;
}

} // namespace

// Only the hour and minute reach the name, so two dates at 08:30 on different days share one
// identifier, and scheduling the second replaces the first.
std::string LocalNotificationService::reminderIdentifier(Date time) {
    return reminderPrefix + timeFormatter()->string(time);
}

// Reads the last four characters and does not check the prefix: "measurementReminder0830" is
// parsed from "0830". The length test also keeps the subtraction from wrapping below zero. Only
// the hour and minute of the result mean anything; its day comes from the formatter.
std::optional<Date> LocalNotificationService::reminderTime(std::string_view id) {
    if (id.size() < 4) return std::nullopt;
    return timeFormatter()->date(id.substr(id.size() - 4));
}

std::vector<Date> LocalNotificationService::reminderTimes(const std::set<std::string>& ids) {
    std::vector<Date> times;
    for (const auto& id : ids)
        if (const auto time = reminderTime(id)) times.push_back(*time);
    return times;
}

void LocalNotificationService::scheduleReminderTime(Date time) {
    // Leaving the day out is what makes the repeating trigger match daily.
    const auto components = Calendar::current().dateComponents(
        {Calendar::Component::hour, Calendar::Component::minute}, time);
    // The text variant is drawn here, once, so a reminder repeats the same text every day until it
    // is scheduled again.
    const auto text = texts(Case::measurementReminder, components.hour);
    schedule(reminderIdentifier(time), text.title, text.body, components,
             {Option::isOnlyInBackground, Option::repeats});
}

void LocalNotificationService::removeReminderTime(Date time) {
    // Forms the name from the type's identifier plus "HHmm", so the "measurementReminder" row in
    // the kind table and reminderPrefix must stay equal, or removal would miss what
    // scheduleReminderTime added.
    removeNotifications(Case::measurementReminder, timeFormatter()->string(time));
}

void LocalNotificationService::updateReminder(Date at, bool isTurnedOn) {
    if (isTurnedOn) {
        scheduleReminderTime(at);
    } else {
        removeReminderTime(at);
    }
}

void LocalNotificationService::applyReminderChange(Date at, const std::vector<std::string>& ids) {
    updateReminder(at, containsId(ids, reminderIdentifier(at)));
}

void LocalNotificationService::scheduleMeasurementReminders() {
    // No stored record counts as switched on with the default times.
    const auto stored = storedReminderInfo(*userDefaults());
    if (stored && !stored->isTurnedOn) return;
    const auto& ids = stored ? stored->ids : ReminderInfo::defaultIds();
    for (const auto& id : ids)
        if (const auto time = reminderTime(id)) scheduleReminderTime(*time);
}

// Switching off (or editing while off) removes the reminders of both the old and the new list and
// schedules nothing: a person who switched reminders off gets none, whichever times were pending.
void LocalNotificationService::scheduleReminder(const ReminderInfo& requested) {
    const auto defaults = userDefaults();
    const auto stored = storedReminderInfo(*defaults);
    const auto& old = stored ? stored->ids : ReminderInfo::defaultIds();
    if (!requested.isTurnedOn) {
        std::set<std::string> every(old.begin(), old.end());
        every.insert(requested.ids.begin(), requested.ids.end());
        for (const auto time : reminderTimes(every))
            removeReminderTime(time);
    } else if (stored && !stored->isTurnedOn) {
        // Switching off removed the pending requests, so every requested time is scheduled here,
        // not just those that differ from the stored list.
        for (const auto& id : requested.ids)
            if (const auto time = reminderTime(id)) updateReminder(*time, true);
    } else {
        // While reminders stay on, only added and dropped times are touched; a time in both lists
        // keeps its pending request and its drawn text. With no record, the default times stand as
        // the old list.
        for (const auto time : reminderTimes(changedIds(old, requested.ids)))
            applyReminderChange(time, requested.ids);
    }
    // Stored in every branch, also when switched off, so the chosen times are kept and serve as
    // the old list of the next change.
    storeReminderInfo(*defaults, requested);
}

void LocalNotificationService::migrateLegacyReminders() {
    for (int i = 1; i <= 7; ++i) {
        removeNotifications("morningMeasurement" + std::to_string(i));
        removeNotifications("afternoonMeasurement" + std::to_string(i));
    }
    const auto defaults = userDefaults();
    const auto enabled = defaults->optionalBool(legacyEnabledKey);
    // The key is absent when the older scheme left no setting or was already converted: the last
    // step deletes it, so the conversion below is not repeated at later starts.
    if (!enabled) return;
    const auto stored = storedReminderInfo(*defaults);
    const auto& ids = stored ? stored->ids : ReminderInfo::defaultIds();
    if (!*enabled) {
        // The older scheme's "off" carries over: the new record is written switched off.
        scheduleReminder({false, ids});
    } else if ((!stored || stored->isTurnedOn) && ids == ReminderInfo::defaultIds()) {
        // Reached only while reminders are on and the list is still the default one, so times a
        // person has chosen are not overwritten by the older scheme's single time.
        if (const auto legacyTime = defaults->optionalDouble(legacyDateKey)) {
            scheduleReminder({true, ids});
            // The call before leaves the default list on record; this one removes the default
            // times that differ from the older time and stores that time as the whole list.
            scheduleReminder({true, {reminderIdentifier(Date{*legacyTime})}});
        }
    }
    // Comes last because it deletes the keys read above; a conversion cut short before this point
    // finds them again at the next start.
    removeLegacyDailyNotification();
}

void LocalNotificationService::removeLegacyDailyNotification() {
    removeNotifications(std::string(legacyDailyIdentifier));
    const auto defaults = userDefaults();
    defaults->removeObject(legacyEnabledKey);
    defaults->removeObject(legacyDateKey);
}
