#pragma once
// The "h:mm" duration texts of the sleep screens and the dashboard's sleep panels (made from two
// dates and read back as minutes), the activity icons and tints of the sleep and workout entries,
// and the sleep level of a percentage. Pure functions, any thread.

#include "Foundation/Date.hpp"
#include "UIKit/UIColor.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The whole seconds from `from` to `to` (fraction dropped) as unpadded hours, ":" and two-digit
// minutes; leftover seconds are dropped (3,725 s gives "1:02").
[[nodiscard]] std::string durationText(Foundation::Date from, Foundation::Date to);
// The minutes an "h:mm" text stands for: the number before the first ":" times 60 plus the number
// after the last one; a part that is not a whole number counts 0 ("7:05" gives 425, "" gives 0).
[[nodiscard]] std::int64_t minutes(std::string_view fromDurationText);

class UIImage;

// "Dashboard/Activity/ico_workout" or "Dashboard/Activity/ico_sleep".
[[nodiscard]] std::shared_ptr<UIImage> activityIcon(bool isWorkout);
// "Dashboard/Activity/ico_workout_small" or "Dashboard/Activity/ico_sleep_small".
[[nodiscard]] std::shared_ptr<UIImage> activitySmallIcon(bool isWorkout);
// The tint of the icon square: "#70DD2C" at alpha 0.2 for a workout, "#AF4AFF" at 0.1 for sleep.
[[nodiscard]] UIColor activityTintColor(bool isWorkout);

struct SleepLevel {
    std::string text;
    UIColor color;
};
// Up to 30 "Low" in "#F25568", up to 60 "Medium" in "#F2910C", above that "Good" in "#37B155".
[[nodiscard]] SleepLevel sleepLevel(std::int64_t forPercent);
