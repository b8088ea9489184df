#pragma once
// The one owner of the app's local notifications: the kinds with their identifiers and texts, the
// scheduling and removal primitives over the device's notification centre, the measurement
// reminders, and the feature and heart-score notifications planned after permission was granted.
// `shared()` is a shared instance of the Process, made once; making it runs the migration of the
// older reminder scheme before anyone gets it. The service keeps no state of its own (requests live
// in the centre; flags, dates and the reminder record in the standard user defaults), so every
// operation may be called from any thread. Add completions run on the centre's queue and only
// print.

#include "Foundation/Calendar.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/TimeInterval.hpp"
#include "Rx/DisposeBag.hpp"

#include "UserNotifications/UNNotificationRequest.hpp"
#include "UserNotifications/UNNotificationSettings.hpp"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class UNUserNotificationCenter;
struct ReminderInfo;

namespace Foundation {
class UserDefaults;
}

class LocalNotificationService {
    struct Passkey {};

public:
    // A kind of local notification. `heartScore` carries the number of measurements still needed;
    // the other kinds carry nothing. Kinds compare by identifier, so every heartScore is one kind.
    class NotificationType {
    public:
        enum class Case {
            heartScore,
            continueChallengeVersion1,
            continueChallengeVersion2,
            seeChallengeResults,
            measurementReminder,
            heartScoreIsChanged,
            heartScoreIsReady,
            readiness,
            heartRiskTest,
            challenge,
            trends,
            activitySleep,
            activityWorkout,
        };

        // A plain kind, converted implicitly so that callers pass `Case::trends` where a kind is
        // asked for; `heartScore` made this way carries 0.
        NotificationType(Case kind) : kind_(kind) {}
        [[nodiscard]] static NotificationType heartScore(int measurementsLeft);

        [[nodiscard]] Case kind() const { return kind_; }
        // The measurements still needed of a heartScore; 0 for the other kinds.
        [[nodiscard]] int measurementsLeft() const { return measurementsLeft_; }
        // "heartScore", "continueChallengeVersion1", ..., "tryChallenge" for `challenge`.
        [[nodiscard]] std::string identifier() const;

        bool operator==(const NotificationType& other) const { return kind_ == other.kind_; }

    private:
        Case kind_;
        int measurementsLeft_ = 0;
    };

    // What a notification may do; only isOnlyInBackground and repeats have an effect.
    enum class NotificationOption { isOnlyInBackground, deepUrl, repeats };
    using NotificationOptions = std::vector<NotificationOption>;

    struct Texts {
        std::string title;
        std::string body;
        bool operator==(const Texts&) const = default;
    };

    // `LocalNotificationService.shared`: made on first use, after the reminder migration ran.
    [[nodiscard]] static std::shared_ptr<LocalNotificationService> shared();

    LocalNotificationService(Passkey, std::shared_ptr<UNUserNotificationCenter> center);
    LocalNotificationService(const LocalNotificationService&) = delete;
    LocalNotificationService& operator=(const LocalNotificationService&) = delete;

    // The device's centre every request goes to; callers read its settings before the feature
    // notifications are planned.
    [[nodiscard]] const std::shared_ptr<UNUserNotificationCenter>& currentCenter() const {
        return currentCenter_;
    }

    // The title and body of a kind: localisation keys of the "Localization" table looked up (the
    // two activity kinds excepted). A measurement reminder takes the morning texts for an hour
    // before 12 (or none), the afternoon ones after, in one of seven variants drawn per call.
    [[nodiscard]] static Texts texts(const NotificationType& kind, std::optional<int> hour);

    // Adds (or replaces) the request `identifier` with a calendar trigger on the components, on
    // the day of month, hour and minute of `date`, or a time-interval trigger of `after` seconds.
    // It repeats exactly when the options hold `repeats`.
    void schedule(const std::string& identifier, const std::string& title, const std::string& body,
                  const Foundation::DateComponents& components, const NotificationOptions& options);
    void schedule(const std::string& identifier, const std::string& title, const std::string& body,
                  Foundation::Date date, const NotificationOptions& options);
    void schedule(const std::string& identifier, const std::string& title, const std::string& body,
                  Foundation::TimeInterval after, const NotificationOptions& options);
    // The kind's notification one second from now, never shown while the app is open.
    void schedule(const NotificationType& kind);
    // One notification a day for `days` days from `from`, each of a kind drawn from `kinds`, its
    // identifier ending in the day's number (1 for the first). A day whose moment is not after
    // now is left out unless its kind repeats. `kinds` must not be empty and `days` not negative.
    void scheduleDaily(const std::vector<NotificationType>& kinds, Foundation::Date from, int days);
    // Removes the delivered, then the pending requests named by the kind's identifier followed by
    // `suffix`, or by `identifier` itself.
    void removeNotifications(const NotificationType& of, std::string_view suffix = "");
    void removeNotifications(const std::string& identifier);

    // How the centre's delegate presents a notification that arrives while the app is open:
    // nothing when its user info holds "isOnlyInBackground" as the Boolean true, else an alert
    // with sound.
    [[nodiscard]] static UNNotificationPresentationOptions
    presentationOptions(const UNNotification& notification);

    // --- Measurement reminders.

    // Schedules every reminder of the stored record (or the default times when there is none),
    // unless the stored switch is off.
    void scheduleMeasurementReminders();
    // Applies the requested switch and list of ids, then stores them. While the requested switch
    // is off it only removes: every reminder of the old list and of the new one.
    void scheduleReminder(const ReminderInfo& requested);
    // Schedules (on) or removes (off) the reminder of that time of day.
    void updateReminder(Foundation::Date at, bool isTurnedOn);
    // Schedules the reminder of that time when its id is in `ids`, else removes it.
    void applyReminderChange(Foundation::Date at, const std::vector<std::string>& ids);
    // The times of the ids whose last four characters read as "HHmm"; the others are dropped.
    [[nodiscard]] static std::vector<Foundation::Date>
    reminderTimes(const std::set<std::string>& ids);
    // Removes the requests of the older reminder scheme and converts its stored choice once.
    void migrateLegacyReminders();
    // Removes the older scheme's daily request and its two keys.
    void removeLegacyDailyNotification();

    // The reminder id of a time of day ("measurementReminder" + "HHmm"), and the time of an id
    // (on the format's reference day; only its hour and minute count).
    [[nodiscard]] static std::string reminderIdentifier(Foundation::Date time);
    [[nodiscard]] static std::optional<Foundation::Date> reminderTime(std::string_view id);

    // --- Feature and heart-score notifications, planned only while `settings` allow delivery.

    // While measurements are still needed, the daily heart-score-left notification at 11:00;
    // once the heart score is ready, the challenge, heart-risk test and trends notifications at
    // 11:00 on successive days, each once per installation.
    void scheduleFeaturePushes(const UNNotificationSettings& settings, int measurementsLeft,
                               int measurementsCount);
    // The heart-score changed or ready notification and the readiness one, an hour from now.
    void scheduleHeartScorePushes(const UNNotificationSettings& settings, bool isHeartScoreChanged,
                                  int measurementsLeft);

    // Created empty; no operation of the service calls it.
    std::function<void(const std::string&)> actionHandler;

private:
    void add(const std::string& identifier, const std::string& title, const std::string& body,
             std::shared_ptr<const UNNotificationTrigger> trigger,
             const NotificationOptions& options);
    void scheduleReminderTime(Foundation::Date time);
    void removeReminderTime(Foundation::Date time);
    [[nodiscard]] static std::shared_ptr<Foundation::UserDefaults> userDefaults();

    std::shared_ptr<UNUserNotificationCenter> currentCenter_;
    // Made with the service; no operation uses it.
    Rx::DisposeBag disposeBag;
};

std::ostream& operator<<(std::ostream& out, const LocalNotificationService::NotificationType& kind);
