/*
 * A workout sample is converted into a plain item by make, and the shown figures are computed from
 * that item on demand. The heart-rate figures read _hr, while the minutes go through durationText,
 * so that they agree with the text on screen. heartRateZones combines both: samples are counted
 * per band, counts become percentages, and percentages become shares of the minutes. Nothing
 * computed is kept, so a changed field shows up in the next call.
 */
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include "Foundation/Characters.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/Int+TwoDigits.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

#include <array>
#include <cmath>
#include <ostream>
#include <string_view>

namespace {

// Names by raw value; an empty entry (0, 10 cricket) has no name of its own.
constexpr std::array<const char*, 77> activityNames = {
    "",
    "American Football",
    "Archery",
    "Australian Football",
    "Badminton",
    "Baseball",
    "Basketball",
    "Bowling",
    "Boxing",
    "Climbing",
    "",
    "Cross Training",
    "Curling",
    "Cycling",
    "Dance",
    "Dance Inspired Training",
    "Elliptical",
    "Equestrian Sports",
    "Fencing",
    "Fishing",
    "Functional Strength Training",
    "Golf",
    "Gymnastics",
    "Handball",
    "Hiking",
    "Hockey",
    "Hunting",
    "Lacrosse",
    "Martial Arts",
    "Mind and Body",
    "Mixed Metabolic Cardio Training",
    "Paddle Sports",
    "Play",
    "Preparation and Recovery",
    "Racquetball",
    "Rowing",
    "Rugby",
    "Running",
    "Sailing",
    "Skating Sports",
    "Snow Sports",
    "Soccer",
    "Softball",
    "Squash",
    "Stair Climbing",
    "Surfing Sports",
    "Swimming",
    "Table Tennis",
    "Tennis",
    "Track and Field",
    "Traditional Strength Training",
    "Volleyball",
    "Walking",
    "Water Fitness",
    "Water Polo",
    "Water Sports",
    "Wrestling",
    "Yoga",
    "Barre",
    "Core Training",
    "Cross Country Skiing",
    "Downhill Skiing",
    "Flexibility",
    "High Intensity Interval Training",
    "Jump Rope",
    "Kickboxing",
    "Pilates",
    "Snowboarding",
    "Stairs",
    "Step Training",
    "Wheelchair Walk Pace",
    "Wheelchair Run Pace",
    "Tai Chi",
    "Mixed Cardio",
    "Hand Cycling",
    "Disc Sports",
    "Fitness Gaming",
};

struct ZoneBand {
    double upTo; // inclusive upper bound, bpm
    const char* hex;
};
// The bounds must ascend, because zoneOf takes the first band that fits. The infinite last bound
// takes everything above 169, and the number of bands must match the counts array in
// heartRateZones.
constexpr std::array<ZoneBand, 5> zoneBands = {{{135, "#0085FF"},
                                                {146, "#00C2FF"},
                                                {158, "#70DD2C"},
                                                {169, "#FF8A00"},
                                                {INFINITY, "#FF244C"}}};

// 150 passes 135 and 146 and stops at 158, index 2; 135 itself stays in band 0 and 135.5 goes to
// band 1. The negated comparison is also true for a NaN, which therefore ends in the last band,
// where the size check stops the loop.
std::size_t zoneOf(double bpm) {
    std::size_t zone = 0;
    while (zone + 1 < zoneBands.size() && !(bpm <= zoneBands[zone].upTo)) ++zone;
    return zone;
}

// An optional sign and digits; anything else reads as 0.
std::int64_t integerOf(std::string_view text) {
    std::size_t at = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) negative = text[at++] == '-';
    // A sign with no digits after it, like an empty text, counts as 0.
    if (at == text.size()) return 0;
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return 0;
        value = value * 10 + (text[at] - '0');
    }
    return negative ? -value : value;
}

// A missing quantity and one of another dimension both read as 0, so a caller cannot tell them
// from a measured zero. Compatibility is tested before the conversion is asked for.
double valueIn(const std::optional<HKQuantity>& quantity, const HKUnit& unit) {
    if (!quantity || !quantity->isCompatibleWith(unit)) return 0;
    return quantity->doubleValue(unit);
}

} // namespace

std::string displayName(HKWorkoutActivityType type) {
    // A negative raw value becomes a large unsigned one, so the single range check covers both
    // ends and must come before the table is indexed. For example, 37 gives "Running", while 10
    // and 77 give "Activity".
    const auto raw = static_cast<unsigned>(type);
    if (raw >= activityNames.size() || *activityNames[raw] == '\0') return "Activity";
    return activityNames[raw];
}

std::optional<HKWorkoutItem> HKWorkoutItem::make(const HKSample& workout,
                                                 const std::vector<HeartRate>& heartRates) {
    // Beyond ±2^63 a truncation to an integer is undefined; such a workout is not converted.
    constexpr double integerLimit = 9223372036854775808.0;
    if (!std::isfinite(workout.duration) || std::fabs(workout.duration) >= integerLimit)
        return std::nullopt;
    HKWorkoutItem item;
    item.id = workout.uuidString;
    item.totalEnergyBurned = valueIn(workout.totalEnergyBurned, HKUnit::kilocalorie());
    item.name = displayName(static_cast<HKWorkoutActivityType>(workout.workoutActivityType));
    item.totalDistance = valueIn(workout.totalDistance, HKUnit::meter());
    item.deviceType = workout.sourceRevision.productType.value_or("unknown");
    // The fraction is cut off, not rounded: 1799.9 s is stored as 1799. The check above has
    // already ruled out values the cast cannot hold.
    item.duration = static_cast<std::int64_t>(workout.duration);
    item.startDate = workout.startDate;
    item.endDate = workout.endDate;
    item._hr.reserve(heartRates.size());
    item._hrDates.reserve(heartRates.size());
    // Both lists grow together, so the same index gives a heart rate and its date.
    for (const auto& [bpm, date] : heartRates) {
        item._hr.push_back(bpm);
        item._hrDates.push_back(date);
    }
    return item;
}

std::string HKWorkoutItem::durationText() const {
    // The span may differ from the reported duration, for example when a workout was paused. A
    // span that is not finite is shown as zero.
    const double span = endDate.timeIntervalSince1970() - startDate.timeIntervalSince1970();
    return sleepDurationText(std::isfinite(span) ? static_cast<std::int64_t>(span) : 0);
}

std::int64_t HKWorkoutItem::durationMinutes() const {
    // The minutes are read back from the text, so seconds are treated just as the text treats
    // them: "1:05" splits into 1 and 5 and gives 65. The views below point into this string, which
    // must outlive them.
    const std::string text = durationText();
    const auto colon = text.find(':');
    const std::string_view hours = std::string_view(text).substr(0, colon);
    std::string_view minutes =
        colon == std::string::npos ? hours : std::string_view(text).substr(text.rfind(':') + 1);
    if (!minutes.empty() && minutes.front() == '0') minutes.remove_prefix(1);
    return integerOf(hours) * 60 + integerOf(minutes);
}

bool HKWorkoutItem::isRecordedByPhone() const {
    return Foundation::lowercased(deviceType).find("iphone") != std::string::npos;
}

std::vector<double> HKWorkoutItem::graphHeartRates() const {
    // The list is emptied only in this result; _hr stays as it is, and averageHeartRate and
    // heartRateZones still use it for such a workout.
    return isRecordedByPhone() ? std::vector<double>{} : _hr;
}

std::optional<double> HKWorkoutItem::averageHeartRate() const {
    // Without this check the division below would be 0 by 0.
    if (_hr.empty()) return std::nullopt;
    double sum = 0;
    for (const double bpm : _hr) sum += bpm;
    return sum / static_cast<double>(_hr.size());
}

std::vector<HKWorkoutHeartRateZone> HKWorkoutItem::heartRateZones() const {
    const auto count = static_cast<double>(_hr.size());
    std::vector<HKWorkoutHeartRateZone> zones;
    // The zones follow the order of the bands, so an index from zoneOf fits both. The colour is
    // dereferenced unchecked, so each hex text in the table must be one that UIColor can parse.
    for (const auto& band : zoneBands) zones.push_back({{}, *UIColor::make(band.hex, 1), 0, {}});
    std::array<std::size_t, 5> counts{};
    for (std::size_t index = 0; index < _hr.size(); ++index) {
        const auto zone = zoneOf(_hr[index]);
        zones[zone].points.push_back({static_cast<double>(index), count});
        ++counts[zone];
    }
    // The first four zones are rounded on their own and the last takes what is left, so rounding
    // does not spoil the total. With three samples in the first, second and last zones, the shares
    // are 33, 33 and 34.
    std::int64_t lowerShares = 0;
    for (std::size_t zone = 0; zone + 1 < zones.size(); ++zone) {
        zones[zone].percentage = roundedInt(100.0 * static_cast<double>(counts[zone]) / count);
        lowerShares += zones[zone].percentage;
    }
    // Rounding up can push the lower zones past 100: six samples split 1, 1, 1 and 3 give 17 + 17
    // + 17 + 50 = 101, and the last zone is then held at 0 instead of -1. Without heart rates it
    // is 0 too, not 100.
    zones.back().percentage = _hr.empty() || lowerShares > 100 ? 0 : 100 - lowerShares;
    const auto minutes = static_cast<double>(durationMinutes());
    for (auto& zone : zones) {
        // The time comes from the rounded percentage: 50% of 150 minutes is 75, written as "1:15".
        // Each zone is rounded separately, so the times need not add up exactly to the workout's
        // minutes.
        const std::int64_t z = roundedInt(static_cast<double>(zone.percentage) / 100.0 * minutes);
        zone.timeText = std::to_string(z / 60) + ":" + twoDigitString(z % 60);
    }
    return zones;
}

std::ostream& operator<<(std::ostream& out, const HKWorkoutItem& item) {
    // Only the number of heart rates is printed, which keeps the line short for long workouts.
    return out << "HKWorkoutItem{" << item.id << ", " << item.name << ", " << item.startDate
               << " - " << item.endDate << ", " << item._hr.size() << " heart rates}";
}
