#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main.hpp"

#include "UIKit/UIImage.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

#include <charconv>

namespace {

// A whole number of decimal digits with an optional sign; 0 for anything else.
std::int64_t wholeNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

} // namespace

std::string durationText(Foundation::Date from, Foundation::Date to) {
    return sleepDurationText(static_cast<std::int64_t>(to.timeIntervalSince(from)));
}

std::int64_t minutes(std::string_view fromDurationText) {
    const auto first = fromDurationText.find(':');
    const auto last = fromDurationText.rfind(':');
    const auto hours = wholeNumber(fromDurationText.substr(0, first));
    const auto rest =
        last == std::string_view::npos ? fromDurationText : fromDurationText.substr(last + 1);
    return hours * 60 + wholeNumber(rest);
}

std::shared_ptr<UIImage> activityIcon(bool isWorkout) {
    return UIImage::named(isWorkout ? "Dashboard/Activity/ico_workout" : "Dashboard/Activity/ico_sleep");
}

std::shared_ptr<UIImage> activitySmallIcon(bool isWorkout) {
    return UIImage::named(isWorkout ? "Dashboard/Activity/ico_workout_small"
                                    : "Dashboard/Activity/ico_sleep_small");
}

UIColor activityTintColor(bool isWorkout) {
    return *(isWorkout ? UIColor::make("#70DD2C", 0.2) : UIColor::make("#AF4AFF", 0.1));
}

SleepLevel sleepLevel(std::int64_t forPercent) {
    if (forPercent <= 30) return {"Low", *UIColor::make("#F25568")};
    if (forPercent <= 60) return {"Medium", *UIColor::make("#F2910C")};
    return {"Good", *UIColor::make("#37B155")};
}
