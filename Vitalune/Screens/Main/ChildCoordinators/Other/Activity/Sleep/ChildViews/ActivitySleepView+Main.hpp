#pragma once
// The "h:mm" duration texts of the sleep screens and the dashboard's sleep panels (made from two
// dates and read back as minutes), a night's stage split, the activity icons and tints of the
// sleep and workout entries and the sleep level of a percentage (pure functions, any thread); and
// the sleep screen's summary block (main queue only).

#include "Foundation/Date.hpp"
#include "UIKit/UIColor.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivitySummaryView.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct HKSleepRange;

// The whole seconds from `from` to `to` (fraction dropped) as unpadded hours, ":" and two-digit
// minutes; leftover seconds are dropped (3,725 s gives "1:02").
[[nodiscard]] std::string durationText(Foundation::Date from, Foundation::Date to);
// Minutes as "h:mm": below 60 "0:0n" or "0:nn", otherwise the whole hours, ":" and two-digit
// minutes (7 gives "0:07", 61 "1:01"); a negative number gives a text with "-".
[[nodiscard]] std::string durationText(std::int64_t minutes);
// The minutes an "h:mm" text stands for: the number before the first ":" times 60 plus the number
// after the last one; a part that is not a whole number counts 0 ("7:05" gives 425, "" gives 0).
[[nodiscard]] std::int64_t minutes(std::string_view fromDurationText);

class UIImage;

// The minutes in bed of a night: those of its in-bed interval (whole minutes between the two
// dates), or without one those of its asleep text.
[[nodiscard]] std::int64_t inBedMinutes(const HKSleepRange& range);

// One row of a night's stage split: a stage, its share in percent (not yet limited to 0...100)
// and its "h:mm" duration.
struct SleepStageShare {
    enum class Stage { awake, rem, light, deep, sleep };
    Stage stage = Stage::awake;
    std::int64_t percent = 0;
    std::string duration;

    bool operator==(const SleepStageShare&) const = default;
};
// The stage split of a night. With watch groups: awake, REM, light and deep, each share rounded
// on its own and light taking what is left of 100 (so no stage time at all gives light 100).
// Without: awake (left out when it is 0 % and "0:00") and sleep, from the minutes in bed and
// asleep; an awake time below 0 keeps its "-" in the text.
[[nodiscard]] std::vector<SleepStageShare> sleepStageShares(const HKSleepRange& range);
// "#FF8F5E" awake, "#00C2FF" REM, "#0085FF" light, "#AF4AFF" deep and sleep.
[[nodiscard]] UIColor sleepStageColor(SleepStageShare::Stage stage);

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

class HKSleepHeartRate;

namespace ActivitySleepView::MainView {

class HeartRateChart;
class SleepChart;

// The sleep screen's first block, on a dark purple gradient: the night's date range, two large
// figures, a sentence rating the night and the night's chart (the timeline for a night without
// watch stages, else the stage chart). Configured once; main queue only.
class View : public ActivitySummaryView {
public:
    explicit View(const std::shared_ptr<UIScrollView>& scrollView);
    [[nodiscard]] std::string className() const override { return "MainView"; }

    const std::shared_ptr<SleepChart> sleepChart;
    const std::shared_ptr<HeartRateChart> heartRateChart;

    void configure(const HKSleepHeartRate& item);
};

} // namespace ActivitySleepView::MainView
