/*
 * Runs the multi-day challenge on top of user defaults, rereading the start date and day states at
 * each query instead of caching them. The bundled plan and the stored days share one JSON decoder,
 * and saveDaysStates writes the same shape back. An automatic tick moves to the main thread, works
 * out today's index, then loads, changes and stores the whole list of days. Scheduling passes
 * through two notification-centre callbacks, settings first and pending requests second, before
 * addNotifications computes the moments.
 */
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"

#include "Vitalune/Services/Analytics/AnalyticsContentEvents.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UserNotifications/UNNotificationRequest.hpp"
#include "UserNotifications/UNNotificationSettings.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cassert>
#include <fstream>
#include <stdexcept>
#include <utility>

using Foundation::Calendar;
using Foundation::Date;
using NotificationType = LocalNotificationService::NotificationType;

namespace {

// Holds the text of a JSON array of days, each an array of task objects, stored as Data and not as
// a string.
constexpr const char* daysStatesKey = "challengeDaysStates";
constexpr const char* topCardHiddenKey = "isChallengeTopCardHidden";

// One table serves both encoding and decoding, so a name that can be written can also be read
// back. N has to equal the number of rows: a row too many does not compile, and a row too few
// leaves a last pair with a null name.
template <class E, std::size_t N> using CaseNames = std::array<std::pair<E, const char*>, N>;

// These names are part of the stored format. Renaming one makes days saved under the old name fail
// to decode, and storedChallengeDays then returns an empty list.
constexpr CaseNames<ChallengeConfig::ChallengeTaskType, 5> taskTypeNames{{
    {ChallengeConfig::ChallengeTaskType::measurements, "measurements"},
    {ChallengeConfig::ChallengeTaskType::diet, "diet"},
    {ChallengeConfig::ChallengeTaskType::activities, "activities"},
    {ChallengeConfig::ChallengeTaskType::learning, "learning"},
    {ChallengeConfig::ChallengeTaskType::rest, "rest"},
}};
constexpr CaseNames<ChallengeConfig::ChallengeTaskButtonType, 3> buttonTypeNames{{
    {ChallengeConfig::ChallengeTaskButtonType::measurement, "measurement"},
    {ChallengeConfig::ChallengeTaskButtonType::riskTest, "riskTest"},
    {ChallengeConfig::ChallengeTaskButtonType::showTrends, "showTrends"},
}};
constexpr CaseNames<ChallengeConfig::ChallengeTaskMediaActionType, 4> mediaTypeNames{{
    {ChallengeConfig::ChallengeTaskMediaActionType::howHrvWorks, "howHrvWorks"},
    {ChallengeConfig::ChallengeTaskMediaActionType::diet, "diet"},
    {ChallengeConfig::ChallengeTaskMediaActionType::sodiumIntake, "sodiumIntake"},
    {ChallengeConfig::ChallengeTaskMediaActionType::workout, "workout"},
}};

// An enumeration value is an object with one member, the case name, whose value is {}.
template <class E, std::size_t N> nlohmann::json encodeCase(const CaseNames<E, N>& names, E value) {
    // For example, ChallengeTaskType::rest becomes {"rest": {}}.
    for (const auto& [kind, name] : names) {
        if (kind == value) return nlohmann::json{{name, nlohmann::json::object()}};
    }
    // Reached only for a value without a row in the table. saveDaysStates catches it and leaves
    // the stored days as they were.
    throw std::invalid_argument("unknown challenge case");
}

// Member names that are not cases are ignored; exactly one case name must remain.
template <class E, std::size_t N> E decodeCase(const CaseNames<E, N>& names, const nlohmann::json& object) {
    if (!object.is_object()) throw std::runtime_error("Expected an object for a challenge case.");
    std::optional<E> found;
    // Counts matches instead of stopping at the first, so that two case names in one object are
    // noticed.
    int count = 0;
    for (const auto& [member, _] : object.items()) {
        for (const auto& [kind, name] : names) {
            if (member == name) {
                found = kind;
                ++count;
            }
        }
    }
    // {"diet": {}, "note": 1} gives diet, while {} and {"diet": {}, "rest": {}} both throw. The
    // value beside the case name is not looked at.
    if (count != 1) throw std::runtime_error("Invalid number of keys found, expected one.");
    return *found;
}

nlohmann::json encodeTask(const ChallengeConfig::ChallengeTaskData& task) {
    nlohmann::json json = nlohmann::json::object();
    json["type"] = encodeCase(taskTypeNames, task.type);
    json["title"] = task.title;
    // Empty optionals are left out rather than written as null; decodeTask reads both forms as
    // none.
    if (task.description) json["description"] = *task.description;
    if (task.link) json["link"] = *task.link;
    if (task.buttonActionType) json["buttonActionType"] = encodeCase(buttonTypeNames, *task.buttonActionType);
    if (task.mediaActionType) json["mediaActionType"] = encodeCase(mediaTypeNames, *task.mediaActionType);
    json["isChecked"] = task.isChecked;
    return json;
}

// A missing member and a null one both give none. A member of another type makes get throw a JSON
// exception, so it is not mistaken for an absent text.
std::optional<std::string> optionalText(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) return std::nullopt;
    return found->get<std::string>();
}

// The type, title and isChecked members are required, since at throws when one is missing. There
// is no partial result: one bad task fails the decoding of the whole list.
ChallengeConfig::ChallengeTaskData decodeTask(const nlohmann::json& json) {
    ChallengeConfig::ChallengeTaskData task;
    task.type = decodeCase(taskTypeNames, json.at("type"));
    task.title = json.at("title").get<std::string>();
    task.description = optionalText(json, "description");
    task.link = optionalText(json, "link");
    if (const auto found = json.find("buttonActionType"); found != json.end() && !found->is_null())
        task.buttonActionType = decodeCase(buttonTypeNames, *found);
    if (const auto found = json.find("mediaActionType"); found != json.end() && !found->is_null())
        task.mediaActionType = decodeCase(mediaTypeNames, *found);
    const auto& checked = json.at("isChecked");
    if (!checked.is_boolean()) throw std::runtime_error("\"isChecked\" is not a Boolean.");
    task.isChecked = checked.get<bool>();
    return task;
}

ChallengeConfig::Days decodeDays(const nlohmann::json& json) {
    if (!json.is_array()) throw std::runtime_error("The challenge days are not a list.");
    ChallengeConfig::Days days;
    for (const auto& day : json) {
        if (!day.is_array()) throw std::runtime_error("A challenge day is not a list.");
        // The reference stays valid through the inner loop because only this day's own list grows
        // there. A day without tasks still takes its place, which keeps list positions equal to
        // day indices.
        auto& tasks = days.emplace_back();
        for (const auto& task : day) tasks.push_back(decodeTask(task));
    }
    return days;
}

// Runs `work` now on the main thread, else posts it to the main queue.
void onMain(std::function<void()> work) {
    // Called on the main thread, the work is complete when this returns. Called elsewhere, it
    // returns without waiting, so whatever the work captures must outlive the caller.
    if (Foundation::isMainThread()) {
        work();
        return;
    }
    Foundation::DispatchQueue::main().async(std::move(work));
}

// 09:00:00 local time on the day of `day`; the day itself when that cannot be formed.
Date atNine(const Calendar& calendar, Date day) {
    // Taking only year, month and day drops the time of day: 17:45 on 3 May and 00:10 on 3 May
    // both give 09:00 on 3 May.
    auto components = calendar.dateComponents(
        {Calendar::Component::year, Calendar::Component::month, Calendar::Component::day}, day);
    components.hour = 9;
    components.minute = 0;
    components.second = 0;
    return calendar.date(components).value_or(day);
}

} // namespace

const ChallengeConfig::Days& ChallengeConfig::defaultPlan() {
    // The static is initialised once, even with several threads calling, and the reference stays
    // good afterwards. A failed load is kept too: with assertions disabled the plan stays empty,
    // daysCount is 0 and tickableDay finds no day.
    static const Days plan = [] {
        // The shipped resources, whatever bundle a test gives the process.
        std::ifstream file(Foundation::Bundle::mainResourcePath() / "ChallengePlan.json", std::ios::binary);
        assert(file && "the challenge plan resource is missing");
        try {
            return decodeDays(nlohmann::json::parse(file));
        } catch (const std::exception&) {
            assert(false && "the challenge plan resource does not decode");
            return Days();
        }
    }();
    return plan;
}

// Derived from the plan, so the index limit in tickableDay and the dates in addNotifications
// follow the resource when its number of days changes.
int ChallengeConfig::daysCount() { return static_cast<int>(defaultPlan().size()); }

ChallengeConfig::ChallengeConfig(std::shared_ptr<Foundation::UserDefaults> defaults,
                                 std::shared_ptr<LocalNotificationService> notifications)
    : defaults_(std::move(defaults)), notifications_(std::move(notifications)) {}

// The fallback is looked up at each use and not stored in notifications_.
std::shared_ptr<LocalNotificationService> ChallengeConfig::notifications() const {
    return notifications_ ? notifications_ : LocalNotificationService::shared();
}

std::optional<Date> ChallengeConfig::challengeStartDate() const {
    return defaults_->optionalDate(startDateKey);
}

void ChallengeConfig::setChallengeStartDate(std::optional<Date> date) {
    // Ending leaves the stored day states in place; the next start overwrites them with the plan.
    if (!date) {
        notifications()->removeNotifications(NotificationType::Case::seeChallengeResults);
        defaults_->removeObject(startDateKey);
        return;
    }
    // The date is written last because its key is the one observed: a reader woken by it finds the
    // fresh plan already stored instead of the ticks of an earlier run.
    saveDaysStates(defaultPlan());
    defaults_->set(true, topCardHiddenKey);
    // The date is handed over directly, as the stored one is not written until the next step.
    scheduleNotifications(*date);
    defaults_->set(*date, startDateKey);
}

int ChallengeConfig::daysPassed() const {
    const auto start = challengeStartDate();
    if (!start) return 0;
    const auto calendar = Calendar::current();
    // Both moments are cut to the start of their day, so calendar days are counted and not spans
    // of 24 hours. A start on Monday at 23:50 gives 1 on Tuesday at 00:10.
    const auto difference = calendar.dateComponents({Calendar::Component::day},
                                                    calendar.startOfDay(*start),
                                                    calendar.startOfDay(Date::now()));
    return difference.day.value_or(0);
}

std::optional<int> ChallengeConfig::tickableDay() const {
    const int day = daysPassed();
    // With five days the accepted indices are 0 to 4. Negative values must be turned away here,
    // before the cast below would make them huge.
    if (day < 0 || day >= daysCount()) return std::nullopt;
    // The stored list can be shorter than the plan, and is empty when it is missing or does not
    // decode.
    if (static_cast<std::size_t>(day) >= storedChallengeDays(*defaults_).size()) return std::nullopt;
    return day;
}

void ChallengeConfig::tickFirst(int day, const std::function<bool(const ChallengeTaskData&)>& matches,
                                const std::function<void()>& updateChallengeState) {
    // This is a copy of the stored days. The iterator found below points into it, so the tick
    // lasts only once saveDaysStates has written the whole list back.
    auto days = storedChallengeDays(*defaults_);
    const auto index = static_cast<std::size_t>(day);
    if (index >= days.size()) return;
    const auto found = std::find_if(days[index].begin(), days[index].end(), matches);
    if (found == days[index].end()) return;
    // Has to be tested before the flag is set: a second measurement on the same day then sends no
    // second event.
    if (!found->isChecked) {
        AnalyticsService::shared()->track(
            AnalyticsEvent::challenge(AnalyticsChallengeEvent::cardCompleted(found->title)));
    }
    found->isChecked = true;
    saveDaysStates(days);
    // Called after the save, so a callback that rereads the stored days sees the tick.
    if (updateChallengeState) updateChallengeState();
}

void ChallengeConfig::completeRiskTestTask(Date resultDate, std::function<void()> updateChallengeState) {
    // Held weakly because posted work may run after the object is gone, in which case nothing is
    // ticked.
    onMain([weak = weak_from_this(), resultDate, update = std::move(updateChallengeState)] {
        const auto self = weak.lock();
        if (!self) return;
        const auto start = self->challengeStartDate();
        // The comparison is strict: a result dated exactly at the start moment does not count.
        if (!start || resultDate.timeIntervalSince(*start) <= 0) return;
        const auto day = self->tickableDay();
        if (!day) return;
        self->tickFirst(*day, [](const ChallengeTaskData& task) {
            // An empty optional never equals a value, so tasks without a button action do not
            // match.
            return task.buttonActionType == ChallengeTaskButtonType::riskTest;
        }, update);
    });
}

void ChallengeConfig::completeMeasurementTask(std::function<std::optional<Date>()> lastMeasurementDate,
                                              std::function<void()> updateChallengeState) {
    onMain([weak = weak_from_this(), last = std::move(lastMeasurementDate),
            update = std::move(updateChallengeState)] {
        const auto self = weak.lock();
        if (!self) return;
        const auto day = self->tickableDay();
        if (!day) return;
        // Asked only once there is a day to tick, which spares the lookup otherwise. An empty
        // function counts as no measurement.
        const auto measured = last ? last() : std::nullopt;
        if (!measured) return;
        const auto calendar = Calendar::current();
        // Compares calendar days, so a measurement from 23:59 yesterday does not count at 00:01
        // today.
        if (calendar.startOfDay(*measured) != calendar.startOfDay(Date::now())) return;
        self->tickFirst(*day, [](const ChallengeTaskData& task) {
            return task.type == ChallengeTaskType::measurements;
        }, update);
    });
}

void ChallengeConfig::saveDaysStates(const Days& days) {
    std::string text;
    try {
        nlohmann::json json = nlohmann::json::array();
        for (const auto& day : days) {
            nlohmann::json tasks = nlohmann::json::array();
            for (const auto& task : day) tasks.push_back(encodeTask(task));
            json.push_back(std::move(tasks));
        }
        // dump throws on text that is not valid UTF-8. The text is complete before defaults are
        // touched, so a failure keeps the previous states.
        text = json.dump();
    } catch (const std::exception&) {
        return;
    }
    defaults_->set(Foundation::Data(text.begin(), text.end()), daysStatesKey);
}

void ChallengeConfig::scheduleNotifications(std::optional<Date> startDate) {
    const auto service = notifications();
    const auto center = service->currentCenter();
    // shared_from_this throws unless a shared_ptr already owns the object, so this cannot be
    // called from the constructor or on a stack instance.
    const std::weak_ptr<ChallengeConfig> weak = shared_from_this();
    center->getNotificationSettings([weak, center, startDate](UNNotificationSettings settings) {
        // Only an explicit denial stops here; a status not yet determined goes on to scheduling.
        if (settings.authorizationStatus == UNAuthorizationStatus::denied) return;
        center->getPendingNotificationRequests(
            [weak, startDate](const std::vector<UNNotificationRequest>& pending) {
                const auto self = weak.lock();
                if (!self) return;
                const auto results = NotificationType(NotificationType::Case::seeChallengeResults);
                // The pending results request stands for the whole set, which keeps repeated calls
                // from adding the reminders again.
                if (std::any_of(pending.begin(), pending.end(), [&](const auto& request) {
                        return request.identifier == results.identifier();
                    })) {
                    return;
                }
                // The stored date is read here, inside the callback, so a challenge ended in the
                // meantime gives none when no date was passed.
                const auto start = startDate ? startDate : self->challengeStartDate();
                if (start) self->addNotifications(*start);
            });
    });
}

void ChallengeConfig::addNotifications(Date startDate) {
    const auto calendar = Calendar::current();
    // With five days and a start on 3 May at 15:20, the four reminders begin at 09:00 on 4 May and
    // the results come at 09:00 on 8 May.
    const auto nextDay = calendar.date(Calendar::Component::day, 1, startDate);
    const auto endDay = calendar.date(Calendar::Component::day, daysCount(), startDate);
    if (!nextDay || !endDay) return;
    const auto resultsMoment = atNine(calendar, *endDay);
    // A set whose results are already due would only come due again in a later month.
    if (resultsMoment.timeIntervalSince(Date::now()) <= 0) return;
    const auto service = notifications();
    service->scheduleDaily({NotificationType::Case::continueChallengeVersion1,
                            NotificationType::Case::continueChallengeVersion2},
                           atNine(calendar, *nextDay), daysCount() - 1);
    const auto results = NotificationType(NotificationType::Case::seeChallengeResults);
    const auto texts = LocalNotificationService::texts(results, 9);
    service->schedule(results.identifier(), texts.title, texts.body, resultsMoment,
                      {LocalNotificationService::NotificationOption::isOnlyInBackground});
}

std::optional<ChallengeConfig::Days> challengeTaskData(const Foundation::UserDefaults& defaults,
                                                       std::string_view forKey) {
    const auto object = defaults.object(forKey);
    if (!object) return std::nullopt;
    // A value of another type under the key is treated like a missing one, not as a decoding
    // failure.
    const auto* data = object->getIf<Foundation::Data>();
    if (!data) return std::nullopt;
    try {
        return decodeDays(nlohmann::json::parse(data->begin(), data->end()));
    } catch (const nlohmann::json::exception& failure) {
        // JSON library exceptions do not derive from std::runtime_error, so they are rethrown as
        // one. The errors decodeDays raises itself already have that type and pass through.
        throw std::runtime_error(failure.what());
    }
}

// Folds missing and undecodable data into an empty list, which the ticking methods take as nothing
// to tick.
ChallengeConfig::Days storedChallengeDays(const Foundation::UserDefaults& defaults) {
    try {
        return challengeTaskData(defaults, daysStatesKey).value_or(ChallengeConfig::Days());
    } catch (const std::runtime_error&) {
        return {};
    }
}
