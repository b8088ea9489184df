/*
 * Sorts a pair of pressure values into a category, then turns the category into the text key,
 * colour name and scale step used to show it. The classification is a chain of early returns, so
 * the order of its tests matters. The three lookups are separate switches without shared state,
 * and a new category has to be added to each of them.
 */
#include "Vitalune/Models/Storage/BloodPressureMeasurement+Category.hpp"

#include <ostream>

namespace {

bool isWithinMmHg(std::int64_t value, std::int64_t low, std::int64_t high) {
    return value >= low && value <= high;
}

} // namespace

BloodPressureCategory bloodPressureCategory(std::int64_t systolic, std::int64_t diastolic) {
    if (systolic >= 140 || diastolic >= 90) return BloodPressureCategory::hypertension;
    // Either value alone is enough to reach a row: 118/86 fails the hypertension test but is
    // highNormal through its diastolic value.
    if (isWithinMmHg(systolic, 130, 139) || isWithinMmHg(diastolic, 85, 89))
        return BloodPressureCategory::highNormal;
    if (isWithinMmHg(systolic, 120, 129) || isWithinMmHg(diastolic, 80, 84))
        return BloodPressureCategory::normal;
    // This row needs both values to be low: 88/70 misses it on the diastolic value and ends as
    // optimal.
    if (systolic <= 90 && diastolic <= 60) return BloodPressureCategory::low;
    return BloodPressureCategory::optimal;
}

std::string_view textKey(BloodPressureCategory category) {
    switch (category) {
    case BloodPressureCategory::low:
        return "dashboard_low";
    case BloodPressureCategory::optimal:
        return "dashboard_optimal";
    case BloodPressureCategory::normal:
        return "dashboard_normal";
    case BloodPressureCategory::highNormal:
        return "dashboard_high_normal";
    case BloodPressureCategory::hypertension:
        return "dashboard_hypertension";
    }
    // Reached only by a value outside the enumerators; colorName and scaleStep fall back to
    // optimal as well.
    return "dashboard_optimal";
}

std::string_view colorName(BloodPressureCategory category) {
    switch (category) {
    case BloodPressureCategory::low:
        return "primary_button_blue";
    case BloodPressureCategory::optimal:
        return "secondary_mint";
    case BloodPressureCategory::normal:
        return "secondary_green";
    case BloodPressureCategory::highNormal:
        return "secondary_orange";
    case BloodPressureCategory::hypertension:
        return "secondary_red";
    }
    return "secondary_mint";
}

int scaleStep(BloodPressureCategory category) {
    switch (category) {
    case BloodPressureCategory::low:
        return 5;
    case BloodPressureCategory::optimal:
        return 4;
    case BloodPressureCategory::normal:
        return 3;
    case BloodPressureCategory::highNormal:
        return 2;
    case BloodPressureCategory::hypertension:
        return 1;
    }
    return 4;
}

std::ostream& operator<<(std::ostream& out, BloodPressureCategory category) {
    return out << textKey(category);
}
