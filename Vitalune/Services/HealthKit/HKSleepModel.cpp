/*
 * Computes the figures, texts and chart bars of a night from its per-device stage lists. Most
 * methods follow one path: typesOf picks periods by device and stage, then totalSeconds adds them
 * up for sleepDurationText, or spanOf takes their extent. Which stages count depends on the
 * devices: watch nights use the detailed sleep stages, nights without a watch mainly the in-bed
 * and asleep periods. Nothing is cached, so a changed group shows in the next call.
 */
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace {

using Stage = HKSleepGroupType::Stage;

bool isOneOf(Stage stage, std::initializer_list<Stage> stages) {
    return std::find(stages.begin(), stages.end(), stage) != stages.end();
}

bool isWatch(const HKSleepGroup& group) { return group.deviceType == SampleDeviceType::AppleWatch; }
bool isPhone(const HKSleepGroup& group) { return group.deviceType == SampleDeviceType::iPhone; }

// Keeps the order of the groups and of their periods and joins nothing, so callers that need
// sorted or merged periods do that themselves.
template <typename GroupFilter>
std::vector<HKSleepGroupType> typesOf(const std::vector<HKSleepGroup>& groups, GroupFilter keep,
                                      std::initializer_list<Stage> stages) {
    std::vector<HKSleepGroupType> result;
    for (const auto& group : groups) {
        if (!keep(group)) continue;
        for (const auto& type : group.types)
            if (isOneOf(type.stage, stages)) result.push_back(type);
    }
    return result;
}

bool isAny(const HKSleepGroup&) { return true; }

// The stages that are sleep: in bed and awake are not.
constexpr std::initializer_list<Stage> sleepStages = {Stage::asleep, Stage::asleepCore,
                                                      Stage::asleepDeep, Stage::asleepREM};

constexpr std::initializer_list<Stage> allStages = {Stage::inBed,      Stage::asleep,
                                                    Stage::awake,      Stage::asleepCore,
                                                    Stage::asleepDeep, Stage::asleepREM};

// Overlaps count twice: 22:00 to 23:00 and 22:30 to 23:30 give 7200 seconds, while the same list
// passed through merged first gives 5400. Each period is cut to whole seconds before it is added.
std::int64_t totalSeconds(const std::vector<HKSleepGroupType>& types) {
    std::int64_t sum = 0;
    for (const auto& type : types) sum += type.period.seconds();
    return sum;
}

std::vector<HKSleepPeriod> sortedPeriods(const std::vector<HKSleepGroupType>& types) {
    std::vector<HKSleepPeriod> periods;
    periods.reserve(types.size());
    for (const auto& type : types) periods.push_back(type.period);
    std::stable_sort(periods.begin(), periods.end(), [](const auto& a, const auto& b) {
        return a.startTime < b.startTime;
    });
    return periods;
}

// From the first start to the end of the period that starts last.
std::optional<HKSleepPeriod> spanOf(const std::vector<HKSleepGroupType>& types) {
    const auto periods = sortedPeriods(types);
    // front and back need at least one period, so an empty list has to leave here.
    if (periods.empty()) return std::nullopt;
    return HKSleepPeriod{periods.front().startTime, periods.back().endTime};
}

// The result is dereferenced unchecked, so the text must be one that UIColor::make accepts; the
// callers here pass fixed literals.
UIColor hexColor(std::string_view hex) { return *UIColor::make(hex, 1); }

// The bars of `types` over the span; a bar whose position is not finite (a span of no length) is
// left out.
HKSleepChartSegment segment(const std::vector<HKSleepGroupType>& types, const HKSleepPeriod& span,
                            std::string_view hex) {
    const double a = span.startTime.timeIntervalSince1970();
    const double b = span.endTime.timeIntervalSince1970();
    HKSleepChartSegment result{{}, hexColor(hex)};
    for (const auto& type : types) {
        // Over a span from 22:00 to 06:00, a period from 00:00 to 02:00 becomes x 0.25 and y 0.5.
        const double x = (type.period.startTime.timeIntervalSince1970() - a) / (b - a);
        const double y = (type.period.endTime.timeIntervalSince1970() - a) / (b - a);
        if (std::isfinite(x) && std::isfinite(y)) result.points.push_back({x, y});
    }
    return result;
}

std::vector<HKSleepGroupType> sortedByStart(std::vector<HKSleepGroupType> types) {
    std::stable_sort(types.begin(), types.end(), [](const auto& a, const auto& b) {
        return a.period.startTime < b.period.startTime;
    });
    return types;
}

// Stands in as the chart span when a device has no periods. The clock is read once, so both ends
// are the same instant.
HKSleepPeriod nowSpan() {
    const auto now = Foundation::Date::now();
    return {now, now};
}

// round(value / 10) * 10, halves away from zero.
double roundToTen(double value) { return std::round(value / 10) * 10; }

// Converting a double outside the int range is undefined, so the limit stays below the int maximum
// of 2147483647. Values that are not finite or too large become 0.
int axisInteger(double value) {
    return std::isfinite(value) && std::fabs(value) < 2e9 ? static_cast<int>(value) : 0;
}

// The shortest decimal text that reads back as the same double, in positional notation with at
// least one digit after the point: 1700000000 is "1700000000.0", never "1.7e+09".
std::string decimalText(double value) {
    if (!std::isfinite(value)) return "0.0";
    // Fixed notation needs 309 digits for the largest double and about 330 characters for the
    // tiniest ones, so the conversion fits and its error code need not be checked.
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    std::string text(buffer, end);
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

} // namespace

std::int64_t HKSleepPeriod::seconds() const {
    const double difference = endTime.timeIntervalSince1970() - startTime.timeIntervalSince1970();
    // Periods come from stored samples; a difference beyond any real night is not a duration.
    if (!std::isfinite(difference) || std::fabs(difference) > 9e15) return 0;
    // The limit above keeps this cast within 64 bits. An end before its start gives a negative
    // count.
    return static_cast<std::int64_t>(difference);
}

std::optional<Stage> HKSleepGroupType::stageOf(std::int64_t periodType) {
    if (periodType < 0 || periodType > 5) return std::nullopt;
    // The cast relies on the enumerators standing in the order of the category values 0 to 5.
    // Reordering Stage would silently change how stored samples are read.
    return static_cast<Stage>(periodType);
}

std::vector<HKSleepGroupType> HKSleepGroupType::merged(const std::vector<HKSleepGroupType>& types) {
    // The stage of the result is read from the first element, so an empty list must not get
    // further.
    if (types.empty()) return {};
    std::vector<HKSleepPeriod> joined;
    for (const auto& period : sortedPeriods(types)) {
        // The comparison is strict, so periods that only touch are joined: 22:00 to 23:00 and
        // 23:00 to 23:30 become 22:00 to 23:30. Taking the later end keeps a period lying inside
        // another from shortening it.
        if (joined.empty() || joined.back().endTime < period.startTime)
            joined.push_back(period);
        else
            joined.back().endTime = std::max(joined.back().endTime, period.endTime);
    }
    std::vector<HKSleepGroupType> result;
    result.reserve(joined.size());
    // Every joined period gets the stage of the first input, which is why the list must hold a
    // single stage.
    for (const auto& period : joined) result.push_back({types.front().stage, period});
    return result;
}

std::string minutesPartText(std::int64_t seconds) {
    // From 600 seconds on, the minutes have two digits by themselves: 599 gives "09" and 600 gives
    // "10".
    const std::int64_t rest = seconds % 3600;
    return (rest >= 600 ? "" : "0") + std::to_string(rest / 60);
}

// 27900 seconds are 7 full hours and 2700 seconds, which gives "7:45".
std::string sleepDurationText(std::int64_t seconds) {
    return std::to_string(seconds / 3600) + ":" + minutesPartText(seconds);
}

// Heart rates name their night by this text and HKSleepHeartRate compares by it, so a change of
// format would break the match with ids made before.
std::string HKSleepRange::id() const {
    return decimalText(range.startTime.timeIntervalSince1970()) + "_" +
           decimalText(range.endTime.timeIntervalSince1970());
}

// Also true for a night without any groups.
bool HKSleepRange::hasNoWatchGroups() const {
    return std::none_of(groups.begin(), groups.end(), isWatch);
}

std::string HKSleepRange::asleepTimeText() const {
    // A night from neither a watch nor a phone (a sleep app that names no device) is asleep for
    // the sleep stages of the first device that holds any, as a watch's night is.
    if (std::none_of(groups.begin(), groups.end(), isPhone) && hasNoWatchGroups()) {
        // Only the first such device is counted, so two apps that recorded the same night do not
        // double its length.
        const auto staged = std::find_if(groups.begin(), groups.end(), [](const HKSleepGroup& g) {
            return std::any_of(g.types.begin(), g.types.end(),
                               [](const auto& type) { return isOneOf(type.stage, sleepStages); });
        });
        if (staged != groups.end())
            return sleepDurationText(totalSeconds(typesOf({*staged}, isAny, sleepStages)));
    }
    // Without phone groups this stays 0 and the text is "0:00", as for a night that only a watch
    // recorded.
    std::int64_t sum = 0;
    for (const auto& group : groups) {
        if (!isPhone(group)) continue;
        for (const Stage stage : {Stage::inBed, Stage::asleep}) {
            std::vector<HKSleepGroupType> ofStage;
            for (const auto& type : group.types)
                if (type.stage == stage) ofStage.push_back(type);
            // Merging first makes overlapping samples of one stage count once: 22:00 to 02:00 and
            // 01:00 to 06:00 add 8 hours, not 9.
            sum += totalSeconds(HKSleepGroupType::merged(ofStage));
        }
    }
    return sleepDurationText(sum);
}

std::string HKSleepRange::totalSleepTimeText() const {
    const auto watch = std::find_if(groups.begin(), groups.end(), isWatch);
    if (watch == groups.end()) return asleepTimeText();
    // Only a watch group with no periods at all hands over to the phone figure; one with nothing
    // but awake periods gives "0:00".
    if (watch->types.empty()) return iPhoneSleepTimeText();
    return sleepDurationText(totalSeconds(typesOf({*watch}, isAny, sleepStages)));
}

// Unlike asleepTimeText, this adds every stage and merges nothing.
std::string HKSleepRange::iPhoneSleepTimeText() const {
    return sleepDurationText(totalSeconds(typesOf(groups, isPhone, allStages)));
}

// The sum of the deep and rem fields of stageDurations as text: 1:10 deep and 1:35 REM give
// "2:45".
std::string HKSleepRange::restorativeSleepTimeText() const {
    return sleepDurationText(
        totalSeconds(typesOf(groups, isWatch, {Stage::asleepDeep, Stage::asleepREM})));
}

HKSleepStageDurations HKSleepRange::stageDurations() const {
    // The values are matched to the fields by position: awake, rem, deep, core. All four have the
    // same type, so a swapped pair would still compile.
    return {totalSeconds(typesOf(groups, isWatch, {Stage::awake})),
            totalSeconds(typesOf(groups, isWatch, {Stage::asleepREM})),
            totalSeconds(typesOf(groups, isWatch, {Stage::asleepDeep})),
            totalSeconds(typesOf(groups, isWatch, {Stage::asleepCore}))};
}

std::optional<HKSleepPeriod> HKSleepRange::inBedInterval() const {
    // Without a watch, the in-bed and asleep periods mark the interval. With one, the detailed
    // stages and awake do, and in-bed periods are ignored even when a phone recorded them.
    if (hasNoWatchGroups()) return spanOf(typesOf(groups, isAny, {Stage::inBed, Stage::asleep}));
    return spanOf(typesOf(groups, isAny,
                          {Stage::awake, Stage::asleepCore, Stage::asleepDeep, Stage::asleepREM}));
}

bool HKSleepRange::hasNoTimeInBed() const {
    if (!hasNoWatchGroups()) return false;
    const auto interval = inBedInterval();
    // The text drops leftover seconds, so 59 seconds read "0:00" and count as no time, while 60
    // seconds read "0:01".
    return !interval || sleepDurationText(interval->seconds()) == "0:00";
}

Foundation::Date HKSleepRange::endDate() const {
    const auto span = spanOf(typesOf(groups, isAny, allStages));
    // A night without any periods falls back to the end of its window.
    return span ? span->endTime : range.endTime;
}

// Stricter than HKSleepHeartRate, which compares ids and so only the window: a night whose groups
// changed is unequal here but equal there.
bool HKSleepRange::operator==(const HKSleepRange& other) const {
    return range.startTime.timeIntervalSince1970() == other.range.startTime.timeIntervalSince1970() &&
           range.endTime.timeIntervalSince1970() == other.range.endTime.timeIntervalSince1970() &&
           groups == other.groups;
}

std::array<int, 4> HKHeartRateRange::axisMarks() const { return heartRateAxisMarks(hr); }

std::array<int, 4> heartRateAxisMarks(const std::vector<double>& samples) {
    std::optional<double> highest;
    std::optional<double> lowest;
    for (const double value : samples) {
        // Left out before comparing, since a NaN or an infinity would spoil the extremes. The
        // first finite value seeds both.
        if (!std::isfinite(value)) continue;
        highest = std::max(highest.value_or(value), value);
        lowest = std::min(lowest.value_or(value), value);
    }
    const double a = roundToTen(highest.value_or(0));
    const double b = roundToTen(lowest.value_or(0));
    const double h = (a - b) / 2;
    // Samples from 52 to 118 give top 120, bottom 50 and half span 35; the middle 85 rounds to 90
    // and the upper 125 to 130.
    const double m = roundToTen(b + h);
    const double q = roundToTen(h + m);
    std::array<int, 4> marks{axisInteger(a), axisInteger(b), axisInteger(m), axisInteger(q)};
    // The upper value can exceed the top, as 130 does beside 120, so only sorting puts the lowest
    // first.
    std::sort(marks.begin(), marks.end());
    // Relies on the sorted order. Samples from 60 to 70 give 60, 70, 70, 80 and end as 60, 70, 75,
    // 80.
    for (std::size_t i = 0; i < marks.size(); ++i)
        for (std::size_t j = i + 1; j < marks.size(); ++j)
            if (marks[j] == marks[i]) marks[j] += 5;
    return marks;
}

std::vector<HKSleepChartSegment> HKSleepHeartRate::sleepChartSegments() const {
    const auto& groups = sleepRange.groups;
    // The span covers every stage the phones recorded, not just the in-bed bars, so the bars need
    // not fill the chart from 0 to 1.
    const auto span = spanOf(typesOf(groups, isPhone, allStages)).value_or(nowSpan());
    return {segment(sortedByStart(typesOf(groups, isPhone, {Stage::inBed})), span, "#AF4AFF")};
}

std::vector<HKSleepChartSegment> HKSleepHeartRate::stageChartSegments() const {
    const auto& groups = sleepRange.groups;
    // All four segments share this span, which keeps their bars aligned on one time axis.
    const auto span = spanOf(typesOf(groups, isWatch, allStages)).value_or(nowSpan());
    // A stage without periods still gives its segment, with no points, so the position in the list
    // always tells the stage.
    return {segment(sortedByStart(typesOf(groups, isWatch, {Stage::awake})), span, "#FF8F5E"),
            segment(sortedByStart(typesOf(groups, isWatch, {Stage::asleepREM})), span, "#00C2FF"),
            segment(sortedByStart(typesOf(groups, isWatch, {Stage::asleepCore})), span, "#0085FF"),
            segment(typesOf(groups, isWatch, {Stage::asleepDeep}), span, "#AF4AFF")};
}
