#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"

#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UserNotifications/UNNotificationRequest.hpp"
#include "UserNotifications/UNNotificationSettings.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

using Foundation::Calendar;
using Foundation::Date;
using NotificationType = LocalNotificationService::NotificationType;

namespace {

constexpr const char* daysStatesKey = "challengeDaysStates";
constexpr const char* topCardHiddenKey = "isChallengeTopCardHidden";

template <class E, std::size_t N> using CaseNames = std::array<std::pair<E, const char*>, N>;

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
    for (const auto& [kind, name] : names) {
        if (kind == value) return nlohmann::json{{name, nlohmann::json::object()}};
    }
    throw std::invalid_argument("unknown challenge case");
}

// Member names that are not cases are ignored; exactly one case name must remain.
template <class E, std::size_t N> E decodeCase(const CaseNames<E, N>& names, const nlohmann::json& object) {
    if (!object.is_object()) throw std::runtime_error("Expected an object for a challenge case.");
    std::optional<E> found;
    int count = 0;
    for (const auto& [member, _] : object.items()) {
        for (const auto& [kind, name] : names) {
            if (member == name) {
                found = kind;
                ++count;
            }
        }
    }
    if (count != 1) throw std::runtime_error("Invalid number of keys found, expected one.");
    return *found;
}

nlohmann::json encodeTask(const ChallengeConfig::ChallengeTaskData& task) {
    nlohmann::json json = nlohmann::json::object();
    json["type"] = encodeCase(taskTypeNames, task.type);
    json["title"] = task.title;
    if (task.description) json["description"] = *task.description;
    if (task.link) json["link"] = *task.link;
    if (task.buttonActionType) json["buttonActionType"] = encodeCase(buttonTypeNames, *task.buttonActionType);
    if (task.mediaActionType) json["mediaActionType"] = encodeCase(mediaTypeNames, *task.mediaActionType);
    json["isChecked"] = task.isChecked;
    return json;
}

std::optional<std::string> optionalText(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) return std::nullopt;
    return found->get<std::string>();
}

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

// 09:00:00 local time on the day of `day`; the day itself when that cannot be formed.
Date atNine(const Calendar& calendar, Date day) {
    auto components = calendar.dateComponents(
        {Calendar::Component::year, Calendar::Component::month, Calendar::Component::day}, day);
    components.hour = 9;
    components.minute = 0;
    components.second = 0;
    return calendar.date(components).value_or(day);
}

} // namespace

const ChallengeConfig::Days& ChallengeConfig::defaultPlan() {
    using T = ChallengeTaskType;
    using B = ChallengeTaskButtonType;
    using M = ChallengeTaskMediaActionType;
    const auto task = [](T type, std::string title, std::optional<B> button = std::nullopt,
                         std::optional<M> media = std::nullopt) {
        ChallengeTaskData data;
        data.type = type;
        data.title = std::move(title);
        data.buttonActionType = button;
        data.mediaActionType = media;
        return data;
    };
    // Types, titles and actions of the plan; the challenge screens add the descriptions and links.
    static const Days plan{
        {task(T::measurements, "Your first task: take your daily measurement", B::measurement),
         task(T::learning, "Watch video about how HRV health tracking works", std::nullopt,
              M::howHrvWorks),
         task(T::learning, "Take the risk test", B::riskTest),
         task(T::activities, "Take a 15-minute walk today"),
         task(T::diet, "Replace one drink with water")},
        {task(T::measurements, "Get your measurement in early", B::measurement),
         task(T::learning, "Learn about how to manage fats in your diet", std::nullopt, M::diet),
         task(T::diet, "Let\u2019s consider the fats"),
         task(T::activities, "Walk the last few paces"),
         task(T::rest, "Set a sleep schedule on your phone")},
        {task(T::measurements, "Take your daily measurement", B::measurement),
         task(T::activities, "Take the stairs today"),
         task(T::diet, "Check your food for sodium"),
         task(T::learning, "Learn about sodium intake", std::nullopt, M::sodiumIntake),
         task(T::rest, "Go to bed 30 minutes early today"),
         task(T::rest, "Measure before bedtime")},
        {task(T::measurements, "Make sure to measure before physical activity", B::measurement),
         task(T::learning, "Learn about how much exercise you need", std::nullopt, M::workout),
         task(T::rest, "Take a 10-minute break today"),
         task(T::activities, "Sweat it out with some housework"),
         task(T::diet, "Plan your meal when you\u2019re not craving food")},
        {task(T::measurements, "Measure to see a trend", B::measurement),
         task(T::learning, "Take a look at your trends", B::showTrends),
         task(T::rest, "Book your annual checkup"),
         task(T::activities, "Take a walk after lunch"),
         task(T::diet, "Fill up your plate with veggies")},
    };
    return plan;
}

int ChallengeConfig::daysCount() { return static_cast<int>(defaultPlan().size()); }

ChallengeConfig::ChallengeConfig(std::shared_ptr<Foundation::UserDefaults> defaults,
                                 std::shared_ptr<LocalNotificationService> notifications)
    : defaults_(std::move(defaults)), notifications_(std::move(notifications)) {}

std::shared_ptr<LocalNotificationService> ChallengeConfig::notifications() const {
    return notifications_ ? notifications_ : LocalNotificationService::shared();
}

std::optional<Date> ChallengeConfig::challengeStartDate() const {
    return defaults_->optionalDate(startDateKey);
}

void ChallengeConfig::setChallengeStartDate(std::optional<Date> date) {
    if (!date) {
        notifications()->removeNotifications(NotificationType::Case::seeChallengeResults);
        defaults_->removeObject(startDateKey);
        return;
    }
    saveDaysStates(defaultPlan());
    defaults_->set(true, topCardHiddenKey);
    scheduleNotifications(*date);
    defaults_->set(*date, startDateKey);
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
        text = json.dump();
    } catch (const std::exception&) {
        return;
    }
    defaults_->set(Foundation::Data(text.begin(), text.end()), daysStatesKey);
}

void ChallengeConfig::scheduleNotifications(std::optional<Date> startDate) {
    const auto service = notifications();
    const auto center = service->currentCenter();
    const std::weak_ptr<ChallengeConfig> weak = shared_from_this();
    center->getNotificationSettings([weak, center, startDate](UNNotificationSettings settings) {
        if (settings.authorizationStatus == UNAuthorizationStatus::denied) return;
        center->getPendingNotificationRequests(
            [weak, startDate](const std::vector<UNNotificationRequest>& pending) {
                const auto self = weak.lock();
                if (!self) return;
                const auto results = NotificationType(NotificationType::Case::seeChallengeResults);
                if (std::any_of(pending.begin(), pending.end(), [&](const auto& request) {
                        return request.identifier == results.identifier();
                    })) {
                    return;
                }
                const auto start = startDate ? startDate : self->challengeStartDate();
                if (start) self->addNotifications(*start);
            });
    });
}

void ChallengeConfig::addNotifications(Date startDate) {
    const auto calendar = Calendar::current();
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
    const auto* data = object->getIf<Foundation::Data>();
    if (!data) return std::nullopt;
    try {
        const auto json = nlohmann::json::parse(data->begin(), data->end());
        if (!json.is_array()) throw std::runtime_error("The challenge days are not a list.");
        ChallengeConfig::Days days;
        for (const auto& day : json) {
            if (!day.is_array()) throw std::runtime_error("A challenge day is not a list.");
            auto& tasks = days.emplace_back();
            for (const auto& task : day) tasks.push_back(decodeTask(task));
        }
        return days;
    } catch (const nlohmann::json::exception& failure) {
        throw std::runtime_error(failure.what());
    }
}
