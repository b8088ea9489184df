/*
 * Turns a night's sleep range into texts, percentages, colours and a rating sentence, and fills
 * the summary block with them. Durations travel as "h:mm" texts: durationText writes them and
 * minutes reads them back, so the percentages rest on the same whole minutes the user sees.
 * hasNoWatchGroups decides the path both in sleepStageShares and in View::configure: asleep
 * against in bed without watch groups, the four stage durations with them. The restorative
 * sentence adds up rows of sleepStageShares rather than working out shares of its own.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main.hpp"

#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/Int+TwoDigits.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+HeartRateChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+SleepChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+TimeItem.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

#include <charconv>

namespace {

// A whole number of decimal digits with an optional sign; 0 for anything else.
std::int64_t wholeNumber(std::string_view text) {
    // from_chars accepts a leading "-" but not a "+", so the plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end is compared too: "12a"
    // gives 0, not 12. A number too large for 64 bits sets the error and also gives 0.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

// `part` hundredths of `total`, rounded; 0 when the total is 0.
std::int64_t share(double part, double total) { return roundedInt(part * 100 / total); }

} // namespace

// Goes through the text on purpose of whole minutes: 3,725 s become "1:02" and then 62, the same
// figure the screen shows as time in bed.
std::int64_t inBedMinutes(const HKSleepRange& range) {
    const auto inBed = range.inBedInterval();
    return minutes(inBed ? durationText(inBed->startTime, inBed->endTime) : range.asleepTimeText());
}

std::vector<SleepStageShare> sleepStageShares(const HKSleepRange& range) {
    using Stage = SleepStageShare::Stage;
    // Example: 8:00 in bed and "7:12" asleep are 480 and 432 minutes, so sleep gets 90 % and awake
    // 10 % with "0:48".
    if (range.hasNoWatchGroups()) {
        const auto asleepText = range.asleepTimeText();
        const auto inBed = inBedMinutes(range);
        const auto asleepMinutes = minutes(asleepText);
        const auto asleep =
            share(static_cast<double>(asleepMinutes), static_cast<double>(inBed));
        const auto awakeText = durationText(inBed - asleepMinutes);
        std::vector<SleepStageShare> rows;
        // Both tests are needed because the share is rounded: 479 of 480 minutes asleep gives 100
        // % and awake 0 %, yet the awake text is "0:01" and the row stays.
        if (100 - asleep != 0 || awakeText != "0:00")
            rows.push_back({Stage::awake, 100 - asleep, awakeText});
        rows.push_back({Stage::sleep, asleep, asleepText});
        return rows;
    }
    const auto stages = range.stageDurations();
    const auto total = static_cast<double>(stages.awake + stages.rem + stages.core + stages.deep);
    const auto awake = share(static_cast<double>(stages.awake), total);
    const auto rem = share(static_cast<double>(stages.rem), total);
    const auto deep = share(static_cast<double>(stages.deep), total);
    // Light takes the remainder so that the four shares add up to 100. With awake, REM and deep at
    // 1 each and core at 3, the three round to 17 and light gets 49, not its own 50.
    return {{Stage::awake, awake, sleepDurationText(stages.awake)},
            {Stage::rem, rem, sleepDurationText(stages.rem)},
            {Stage::light, 100 - (awake + rem + deep), sleepDurationText(stages.core)},
            {Stage::deep, deep, sleepDurationText(stages.deep)}};
}

// The optionals are dereferenced unchecked, so each literal must be one UIColor::make can read.
// The last return covers a value outside the enum.
UIColor sleepStageColor(SleepStageShare::Stage stage) {
    switch (stage) {
    case SleepStageShare::Stage::awake: return *UIColor::make("#FF8F5E");
    case SleepStageShare::Stage::rem: return *UIColor::make("#00C2FF");
    case SleepStageShare::Stage::light: return *UIColor::make("#0085FF");
    case SleepStageShare::Stage::deep:
    case SleepStageShare::Stage::sleep: return *UIColor::make("#AF4AFF");
    }
    return *UIColor::make("#AF4AFF");
}

// Mind the units of the two overloads: the dates are turned into seconds for sleepDurationText,
// while a plain number is taken as minutes, so 3,600 passed directly gives "60:00".
std::string durationText(Foundation::Date from, Foundation::Date to) {
    return sleepDurationText(static_cast<std::int64_t>(to.timeIntervalSince(from)));
}

std::string durationText(std::int64_t minutes) {
    if (minutes < 60) return (minutes < 10 ? "0:0" : "0:") + std::to_string(minutes);
    // Hours don't wrap at a day: 1,500 minutes give "25:00".
    return std::to_string(minutes / 60) + ":" + twoDigitString(minutes % 60);
}

// Only the outer parts count, so "1:02:30" gives 60 + 30 = 90. Without a colon the whole text
// serves as both parts: "5" gives 305.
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
    return *(isWorkout ? UIColor::make("70DD2C", 0.2) : UIColor::make("AF4AFF", 0.1));
}

// The limits are inclusive and tested from low to high: 30 is Low, 31 and 60 are Medium, 61 is
// Good. Values below 0 count as Low, those above 100 as Good.
SleepLevel sleepLevel(std::int64_t forPercent) {
    if (forPercent <= 30) return {"Low", *UIColor::make("#F25568")};
    if (forPercent <= 60) return {"Medium", *UIColor::make("#F2910C")};
    return {"Good", *UIColor::make("#37B155")};
}

namespace ActivitySleepView::MainView {

namespace {

// The sentence of a night without watch stages, from its minutes asleep and in bed.
std::string efficiencySentence(std::int64_t asleep, std::int64_t inBed) {
    // The rating uses the unrounded value and the text the rounded one: 338 of 480 minutes is
    // 70.4, shown as "70%" but rated sufficient.
    const auto efficiency = static_cast<double>(asleep) / static_cast<double>(inBed) * 100;
    const auto figure = std::to_string(roundedInt(efficiency)) + "%";
    if (efficiency <= 70)
        return "Your sleep efficiency is poor at " + figure +
               " this night, suggesting a need for improvement in optimizing your time in bed to "
               "ensure a better quality of rest.";
    if (efficiency <= 85)
        return "Your sleep efficiency is sufficient at " + figure +
               " this night, indicating that you can optimize your time in bed and still obtain "
               "the required amount of rest.";
    return "Your sleep efficiency tonight is at its peak, reaching " + figure +
           ", allowing you to allocate less time in bed while still achieving the necessary "
           "amount of rest.";
}

// The sentence of a watch night, from its REM and deep shares.
std::string restorativeSentence(const HKSleepRange& range) {
    // Sums the rounded row percentages, so the figure agrees with the stage rows. Awake time is
    // part of their total. A sum of 35 counts as below the threshold, 36 as optimal.
    std::int64_t share = 0;
    for (const auto& row : sleepStageShares(range))
        if (row.stage == SleepStageShare::Stage::rem || row.stage == SleepStageShare::Stage::deep)
            share += row.percent;
    return std::to_string(share) +
           (share < 36 ? "% of your total time in bed is attributed to REM and deep sleep, which "
                         "falls below the optimal threshold for achieving restorative rest."
                       : "% of your total time in bed is attributed to REM and deep sleep, which "
                         "is considered an optimal duration for promoting a healthy and "
                         "restorative sleep experience.");
}

} // namespace

// Both charts are made up front, but configure adds only the one that suits the night.
View::View(const std::shared_ptr<UIScrollView>& scrollView)
    : ActivitySummaryView(scrollView, *UIColor::make("#0A0C34"), *UIColor::make("#4A1681")),
      sleepChart(make<SleepChart>()), heartRateChart(make<HeartRateChart>()) {}

// Call it once per view: the figures are appended to the stack view, so another call would add
// them again.
void View::configure(const HKSleepHeartRate& item) {
    const auto& range = item.sleepRange;
    const auto interval = range.inBedInterval();
    dateRangeLabel->setText(interval ? dateRangeText(interval->startTime, interval->endTime) : "");
    const auto inBedText =
        interval ? durationText(interval->startTime, interval->endTime) : range.asleepTimeText();
    const auto addItem = [&](const char* icon, const std::string& value, const char* title) {
        stackView->addArrangedSubview(make<TimeItem>(UIImage::named(icon), value, title));
    };
    if (range.hasNoWatchGroups()) {
        addChart(sleepChart);
        sleepChart->updateSleepRange(item);
        addItem("ActivitySleep/ico_moon", inBedText, "Time in bed");
        addItem("ActivitySleep/ico_restorative-sleep", range.asleepTimeText(), "Hours of Sleep");
        // Reads back the two texts shown as figures, so the sentence matches them: "7:12" of
        // "8:00" gives 90%.
        stateLabel->setText(efficiencySentence(minutes(range.asleepTimeText()), minutes(inBedText)));
        return;
    }
    addChart(heartRateChart);
    heartRateChart->configureDetailed(item);
    addItem("ActivitySleep/ico_moon", range.totalSleepTimeText(), "Hours of Sleep");
    addItem("ActivitySleep/ico_restorative-sleep", range.restorativeSleepTimeText(),
            "Restorative Sleep");
    stateLabel->setText(restorativeSentence(range));
}

} // namespace ActivitySleepView::MainView
