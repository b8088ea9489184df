#pragma once
// ChallengeConfig: the five-day challenge's store. All its state lives in the standard user
// defaults ("challengeStartDate", "challengeDaysStates", "isChallengeTopCardHidden"), so every
// reader sees the latest state; the object keeps only its two signals. Starting stores the
// unchecked plan and schedules the challenge's notifications: a reminder at 09:00 on each of the
// four days after the start day, the results at 09:00 on the day after the last one. Ending
// removes the results notification and the start date. Made with makeShared (the
// scheduling holds it weakly). Main queue, except the scheduling's callbacks, which run on the
// notification centre's queue.

#include "Foundation/Date.hpp"
#include "Rx/PublishSubject.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class LocalNotificationService;

namespace Foundation {
class UserDefaults;
}

class ChallengeConfig : public std::enable_shared_from_this<ChallengeConfig> {
public:
    enum class ChallengeTaskType { measurements, diet, activities, learning, rest };
    enum class ChallengeTaskButtonType { measurement, riskTest, showTrends };
    enum class ChallengeTaskMediaActionType { howHrvWorks, diet, sodiumIntake, workout };

    // One task of a challenge day.
    struct ChallengeTaskData {
        ChallengeTaskType type = ChallengeTaskType::measurements;
        std::string title;
        std::optional<std::string> description;
        std::optional<std::string> link;
        std::optional<ChallengeTaskButtonType> buttonActionType;
        std::optional<ChallengeTaskMediaActionType> mediaActionType;
        bool isChecked = false;
        bool operator==(const ChallengeTaskData&) const = default;
    };
    using Days = std::vector<std::vector<ChallengeTaskData>>;

    // The plan of the shipped resource "ChallengePlan.json", read on first use by the day
    // states' decoder: five days of 5, 5, 6, 5 and 5 unchecked tasks. Empty (and an assertion in debug
    // builds) when the resource is missing or unreadable.
    [[nodiscard]] static const Days& defaultPlan();
    // The number of days of the plan, 5.
    [[nodiscard]] static int daysCount();
    // The user-defaults key of the start date, for those who observe it.
    static constexpr const char* startDateKey = "challengeStartDate";

    // `notifications` none: the shared local-notification service, on first use.
    explicit ChallengeConfig(std::shared_ptr<Foundation::UserDefaults> defaults,
                             std::shared_ptr<LocalNotificationService> notifications = nullptr);

    // "challengeStartDate"; none when no challenge runs or the value is not a date.
    [[nodiscard]] std::optional<Foundation::Date> challengeStartDate() const;
    // With a date: stores the unchecked plan, "isChallengeTopCardHidden" true, schedules the
    // notifications and stores the date. Without: removes the results notification and the date.
    void setChallengeStartDate(std::optional<Foundation::Date> date);
    // Stores `days` as JSON data under "challengeDaysStates".
    void saveDaysStates(const Days& days);
    // Unless notifications are denied or the results notification is already pending, schedules
    // the challenge's notifications for `startDate` (else the stored start date; nothing without
    // either). Moments already past are left out.
    void scheduleNotifications(std::optional<Foundation::Date> startDate);
    // The name the launch uses on each return to the foreground; the same as
    // scheduleNotifications(startDate).
    void refreshNotifications(std::optional<Foundation::Date> startDate) {
        scheduleNotifications(startDate);
    }

    // Today's day index of the running challenge: whole local days from the start day to today,
    // 0 on the start day (and without a start date), negative for a start date after today.
    [[nodiscard]] int daysPassed() const;

    // The automatic ticks of today's task. Both run on the main thread: reached on another
    // queue they are posted to the main queue, on the main thread they run at once. When the
    // task is found they send "challenge_card_completed" if it was unchecked, store it ticked
    // (also when it already was) and call `updateChallengeState`.
    //
    // Today's first risk-test task, when `resultDate` is after the start date.
    void completeRiskTestTask(Foundation::Date resultDate, std::function<void()> updateChallengeState);
    // Today's first measurement task, when `lastMeasurementDate` (asked on the main thread)
    // gives a measurement taken today.
    void completeMeasurementTask(std::function<std::optional<Foundation::Date>()> lastMeasurementDate,
                                 std::function<void()> updateChallengeState);

    Rx::PublishSubject<std::monostate> startedChallengeSubject;
    Rx::PublishSubject<std::monostate> finishedChallengeSubject;

private:
    [[nodiscard]] std::shared_ptr<LocalNotificationService> notifications() const;
    void addNotifications(Foundation::Date startDate);
    // On the main thread: the running day's index when it lies in the plan and in the stored days.
    [[nodiscard]] std::optional<int> tickableDay() const;
    // Ticks the first task of stored day `day` that `matches`, as the automatic ticks describe.
    void tickFirst(int day, const std::function<bool(const ChallengeTaskData&)>& matches,
                   const std::function<void()>& updateChallengeState);

    std::shared_ptr<Foundation::UserDefaults> defaults_;
    std::shared_ptr<LocalNotificationService> notifications_;
};

// The challenge days stored as JSON data under `forKey`: none when nothing (or no data) is stored.
// Throws std::runtime_error when the data does not decode.
[[nodiscard]] std::optional<ChallengeConfig::Days>
challengeTaskData(const Foundation::UserDefaults& defaults, std::string_view forKey);
// The days stored under "challengeDaysStates"; none when they are missing or do not decode.
[[nodiscard]] ChallengeConfig::Days storedChallengeDays(const Foundation::UserDefaults& defaults);
