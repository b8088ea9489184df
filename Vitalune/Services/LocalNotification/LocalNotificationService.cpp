/*
 * Turns notification types into texts and triggers and hands the requests to the notification
 * center. texts() takes a type's wording from the row table, and the schedule overloads for
 * components, a date or a delay build a trigger and meet in add(), which attaches the sound and
 * the background-only flag that presentationOptions() later reads. Scheduling and removal are
 * linked by the identifier text alone, so both sides must form it alike. The shared instance is
 * handed out only after the older reminders have been converted.
 */
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"

#include "Foundation/Shared.hpp"
#include "UserNotifications/UNNotificationTrigger.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RandomSource.hpp"
#include "Foundation/UserDefaults.hpp"

#include <algorithm>
#include <cassert>
#include <mutex>
#include <ostream>

using Foundation::Calendar;
using Foundation::Date;
using Foundation::DateComponents;
using Kind = LocalNotificationService::NotificationType;
using Case = LocalNotificationService::NotificationType::Case;
using Option = LocalNotificationService::NotificationOption;

namespace {

// Requests already pending carry this key in their userInfo, so after a renaming
// presentationOptions() would no longer recognise them as background-only.
constexpr const char* onlyInBackgroundKey = "isOnlyInBackground";
constexpr const char* localizationTable = "Localization";

// A null key marks a text that texts() must choose in a branch of its own.
struct KindRow {
    const char* identifier;
    const char* titleKey;
    const char* bodyKey;
};

// In the order of NotificationType::Case. The heart-score body and the reminder texts are chosen
// in texts(); the activity texts are shown as they stand.
const KindRow kindRows[] = {
    {"heartScore", "push_heart_score_left_title", nullptr},
    {"continueChallengeVersion1", "push_continue_challenge_title1",
     "push_continue_challenge_description1"},
    {"continueChallengeVersion2", "push_continue_challenge_title2",
     "push_continue_challenge_description2"},
    {"seeChallengeResults", "push_challenge_results_title", "push_challenge_results_description"},
    {"measurementReminder", nullptr, nullptr},
    {"heartScoreIsChanged", "push_heart_score_changed_title",
     "push_heart_score_changed_description"},
    {"heartScoreIsReady", "push_heart_score_ready_title", "push_heart_score_ready_description"},
    {"readiness", "push_readiness_title", "push_readiness_description"},
    {"heartRiskTest", "push_heart_risk_test_title", "push_heart_risk_test_description"},
    {"tryChallenge", "push_challenge_title", "push_challenge_description"},
    {"trends", "push_trends_title", "push_trends_description"},
    {"activitySleep", "Your latest sleep record is here!",
     "Dive into the details of your restful night and discover insights to enhance your sleep "
     "quality. Sleep well, live well!"},
    {"activityWorkout", "Your latest workout record is here!",
     "Dive into the details of your fitness journey. Keep up the great work, and let every "
     "workout be a step closer to your health and wellness goals!"},
};

// Indexes by the enumerator's value without a bounds check. A case added, removed or moved in the
// enum needs the same change in kindRows, or the kinds after it take a wrong identifier and wrong
// texts.
const KindRow& row(Kind::Case kind) {
    return kindRows[static_cast<std::size_t>(kind)];
}

std::string localized(const std::string& key) {
    return Foundation::Bundle::main()->localizedString(key, "", localizationTable);
}

// The search resumes after the inserted text, so a replacement that itself contains the searched
// text is not expanded again. The searched text must not be empty: it would match at every
// position and the loop would not end.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// A uniform draw from [low, high] from the process's random source, so a seeded source fixes
// the variants and versions.
int draw(int low, int high) {
    // Both ends are included: draw(1, 7) picks one of 7 indexes and adds 1. `high` must not be
    // below `low`, since the count would become zero or wrap to a huge unsigned value.
    return low + static_cast<int>(
                     Foundation::RandomSource::shared()->nextIndex(static_cast<std::size_t>(high - low + 1)));
}

bool contains(const LocalNotificationService::NotificationOptions& options, Option option) {
    return std::find(options.begin(), options.end(), option) != options.end();
}

// A failed add ends here as a log line; the schedule methods return nothing, so their callers do
// not learn of it.
void printAddError(const std::optional<UNError>& error) {
    if (error) Foundation::print("[Local Notification Error]: " + error->localizedDescription);
}

// Holds the service until its migration has run, so that no caller, on any thread, gets it
// before.
struct SharedLocalNotificationService {
    std::once_flag once;
    std::shared_ptr<LocalNotificationService> service;
};

} // namespace

// A kind made from the bare case keeps the default count, which is enough where only the
// identifier is needed, as in removal.
Kind Kind::heartScore(int measurementsLeft) {
    Kind kind(Case::heartScore);
    kind.measurementsLeft_ = measurementsLeft;
    return kind;
}

// The count is not part of the name, so a heart-score request for 3 measurements left replaces the
// pending one for 4.
std::string Kind::identifier() const {
    return row(kind_).identifier;
}

std::ostream& operator<<(std::ostream& out, const Kind& kind) {
    out << kind.identifier();
    if (kind.kind() == Kind::Case::heartScore) out << '(' << kind.measurementsLeft() << ')';
    return out;
}

std::shared_ptr<LocalNotificationService> LocalNotificationService::shared() {
    const auto holder = Foundation::Process::current().shared<SharedLocalNotificationService>();
    // Other threads wait here until the migration is done. The migration must not call shared()
    // itself, because entering the same once flag from inside its own call can deadlock. If it
    // throws, the flag stays unset and the next caller tries again.
    std::call_once(holder->once, [&holder] {
        auto service = Foundation::makeShared<LocalNotificationService>(
            Passkey{}, UNUserNotificationCenter::current());
        service->migrateLegacyReminders();
        holder->service = std::move(service);
    });
    return holder->service;
}

LocalNotificationService::LocalNotificationService(Passkey,
                                                   std::shared_ptr<UNUserNotificationCenter> center)
    : currentCenter_(std::move(center)) {}

std::shared_ptr<Foundation::UserDefaults> LocalNotificationService::userDefaults() {
    return Foundation::UserDefaults::standard();
}

LocalNotificationService::Texts LocalNotificationService::texts(const NotificationType& kind,
                                                                std::optional<int> hour) {
    const auto& r = row(kind.kind());
    switch (kind.kind()) {
    case Case::heartScore: {
        // Only exactly 1 takes the singular text; with 3 left, the plural text has each "<number>"
        // replaced by "3".
        const int left = kind.measurementsLeft();
        auto body = localized(left == 1 ? "push_heart_score_left_singular_description"
                                        : "push_heart_score_left_plural_description");
        replaceAll(body, "<number>", std::to_string(left));
        return {localized(r.titleKey), std::move(body)};
    }
    case Case::measurementReminder: {
        // Hour 11 is morning and hour 12 is afternoon; no hour counts as morning.
        const std::string prefix = !hour || *hour < 12 ? "morning" : "afternoon";
        // Title and body share one number so that they belong together. The localization table
        // needs variants 1 to 7 of both for each prefix.
        const auto variant = std::to_string(draw(1, 7));
        return {localized(prefix + "_measurement_push_title" + variant),
                localized(prefix + "_measurement_push_description" + variant)};
    }
    case Case::activitySleep:
    case Case::activityWorkout:
        return {r.titleKey, r.bodyKey};
    default:
        // A kind that gets here needs both keys in its row, since a null one cannot be turned into
        // a string.
        return {localized(r.titleKey), localized(r.bodyKey)};
    }
}

// The center keeps one pending request per identifier, so adding a name again replaces the earlier
// request instead of doubling it.
void LocalNotificationService::add(const std::string& identifier, const std::string& title,
                                   const std::string& body,
                                   std::shared_ptr<const UNNotificationTrigger> trigger,
                                   const NotificationOptions& options) {
    UNMutableNotificationContent content;
    content.title = title;
    content.body = body;
    content.sound = UNNotificationSound::defaultSound();
    content.userInfo = {{onlyInBackgroundKey, contains(options, Option::isOnlyInBackground)}};
    currentCenter_->add({identifier, std::move(content), std::move(trigger)}, printAddError);
}

void LocalNotificationService::schedule(const std::string& identifier, const std::string& title,
                                        const std::string& body, const DateComponents& components,
                                        const NotificationOptions& options) {
    add(identifier, title, body,
        UNCalendarNotificationTrigger::make(components, contains(options, Option::repeats)),
        options);
}

void LocalNotificationService::schedule(const std::string& identifier, const std::string& title,
                                        const std::string& body, Date date,
                                        const NotificationOptions& options) {
    // The month is dropped: 14 March 11:00 becomes "day 14, 11:00" and fires at the next such
    // moment. A one-off date should therefore lie less than a month ahead, and with the repeats
    // option it returns monthly, not daily.
    const auto components = Calendar::current().dateComponents(
        {Calendar::Component::day, Calendar::Component::hour, Calendar::Component::minute}, date);
    schedule(identifier, title, body, components, options);
}

// The delay must be above zero, and the system requires at least 60 seconds when it repeats.
void LocalNotificationService::schedule(const std::string& identifier, const std::string& title,
                                        const std::string& body, Foundation::TimeInterval after,
                                        const NotificationOptions& options) {
    add(identifier, title, body,
        UNTimeIntervalNotificationTrigger::make(after, contains(options, Option::repeats)),
        options);
}

// Shows a notification nearly at once; the trigger does not accept a zero delay, hence one second.
// It builds its request without add() because it logs success as well as failure.
void LocalNotificationService::schedule(const NotificationType& kind) {
    const auto text = texts(kind, std::nullopt);
    UNMutableNotificationContent content;
    content.title = text.title;
    content.body = text.body;
    content.sound = UNNotificationSound::defaultSound();
    content.userInfo = {{onlyInBackgroundKey, true}};
    currentCenter_->add({kind.identifier(), std::move(content),
                         UNTimeIntervalNotificationTrigger::make(1.0, false)},
                        [](const std::optional<UNError>& error) {
                            // Success means that the center accepted the request, not that the
                            // notification has been shown.
                            if (!error) {
                                Foundation::print("[Local Notification Sent Success]");
                                return;
                            }
                            printAddError(error);
                        });
}

void LocalNotificationService::scheduleDaily(const std::vector<NotificationType>& kinds, Date from,
                                             int days) {
    assert(!kinds.empty() && "scheduleDaily needs at least one kind");
    assert(days >= 0 && "scheduleDaily needs a day count of 0 or more");
    // Asserts vanish in release builds, and without this check draw() would be asked for a number
    // from 0 to -1. A negative day count simply skips the loop.
    if (kinds.empty()) return;
    const auto calendar = Calendar::current();
    for (int i = 0; i < days; ++i) {
        // Adding calendar days instead of 86400 seconds keeps the clock time the same across a
        // daylight saving change.
        const auto day = calendar.date(Calendar::Component::day, i, from);
        if (!day) continue;
        const auto& kind = kinds[static_cast<std::size_t>(draw(0, int(kinds.size()) - 1))];
        const bool repeating =
            kind.kind() == Case::measurementReminder || kind.kind() == Case::heartScore;
        // A one-off moment already past would only match its day of a later month.
        if (!repeating && day->timeIntervalSince(Date::now()) <= 0) continue;
        // The hour matters to measurement reminders alone: a day at 18:00 gives them an afternoon
        // text.
        const auto text = texts(kind, calendar.component(Calendar::Component::hour, *day));
        NotificationOptions options{Option::isOnlyInBackground};
        if (repeating) options.push_back(Option::repeats);
        // The number is the day's position, not a count of requests, so a skipped first day leaves
        // 1 unused. The drawn kind is in the name too, as in "trends3", so a later run replaces a
        // day's request only where it draws the same kind.
        schedule(kind.identifier() + std::to_string(i + 1), text.title, text.body, *day, options);
    }
}

void LocalNotificationService::removeNotifications(const NotificationType& of,
                                                   std::string_view suffix) {
    // The match is exact: removing a type without its suffix leaves requests such as
    // "measurementReminder0830" in place.
    removeNotifications(of.identifier() + std::string(suffix));
}

void LocalNotificationService::removeNotifications(const std::string& identifier) {
    // Delivered and pending requests are separate lists in the center: this clears what is already
    // on display, the next line stops what is still to come.
    currentCenter_->removeDeliveredNotifications({identifier});
    currentCenter_->removePendingNotificationRequests({identifier});
}

UNNotificationPresentationOptions
LocalNotificationService::presentationOptions(const UNNotification& notification) {
    const auto& userInfo = notification.request.content.userInfo;
    const auto found = userInfo.find(onlyInBackgroundKey);
    // A missing flag, a value that is not a bool and a stored false all lead to alert and sound;
    // only a stored true suppresses both.
    const bool* onlyInBackground = found == userInfo.end() ? nullptr : found->second.getIf<bool>();
    if (onlyInBackground && *onlyInBackground) return UNNotificationPresentationOptions::none;
    return UNNotificationPresentationOptions::alert | UNNotificationPresentationOptions::sound;
}
