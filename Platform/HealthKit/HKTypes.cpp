/*
 * Defines which object types and units exist and converts quantities between units. The typed
 * factories go through formable, which looks an identifier up in one table and then asks the
 * current database whether the type is available. Units come from a second table, whose factors
 * lead to and from SI, and quantities convert with them after a dimension check.
 */
#include "HealthKit/HKTypes.hpp"

#include "HealthKit/HKHealthDatabase.hpp"

#include <array>

namespace {

struct KnownType {
    const char* identifier;
    HKObjectKind kind;
};

// An identifier missing from this table cannot be formed by any factory, and its kind here decides
// which factory accepts it.
constexpr std::array knownTypes{
    KnownType{HKTypeIdentifier::dateOfBirth, HKObjectKind::characteristic},
    KnownType{HKTypeIdentifier::biologicalSex, HKObjectKind::characteristic},
    KnownType{HKTypeIdentifier::height, HKObjectKind::quantity},
    KnownType{HKTypeIdentifier::bodyMass, HKObjectKind::quantity},
    KnownType{HKTypeIdentifier::heartRateVariabilitySDNN, HKObjectKind::quantity},
    KnownType{HKTypeIdentifier::heartRate, HKObjectKind::quantity},
    KnownType{HKTypeIdentifier::sleepChanges, HKObjectKind::category},
    KnownType{HKTypeIdentifier::sleepAnalysis, HKObjectKind::category},
    KnownType{HKTypeIdentifier::heartbeatSeries, HKObjectKind::series},
    KnownType{HKTypeIdentifier::workout, HKObjectKind::workout},
};

// The kind must match as well as the identifier: asking quantityType for sleepAnalysis gives
// nothing, because the table lists it as a category. Availability is asked on each call, so the
// answer can change with the current database.
std::optional<HKObjectType> formable(std::string_view identifier, HKObjectKind kind) {
    auto type = HKObjectType::known(identifier);
    if (!type || type->kind != kind) return std::nullopt;
    if (HKHealthDatabase::current()->isTypeUnavailable(type->identifier)) return std::nullopt;
    return type;
}

const char* dimensionName(HKDimension dimension) {
    switch (dimension) {
    case HKDimension::length: return "length";
    case HKDimension::mass: return "mass";
    case HKDimension::time: return "time";
    case HKDimension::frequency: return "frequency";
    case HKDimension::energy: return "energy";
    }
    // Reached only by a value outside the enum; the switch has no default, which lets compilers
    // warn when a new dimension is not handled.
    return "?";
}

} // namespace

std::optional<HKObjectType> HKObjectType::known(std::string_view identifier) {
    for (const auto& type : knownTypes) {
        if (identifier == type.identifier) return HKObjectType{type.kind, type.identifier};
    }
    return std::nullopt;
}

std::optional<HKObjectType> HKObjectType::characteristicType(std::string_view identifier) {
    return formable(identifier, HKObjectKind::characteristic);
}
std::optional<HKObjectType> HKObjectType::quantityType(std::string_view identifier) {
    return formable(identifier, HKObjectKind::quantity);
}
std::optional<HKObjectType> HKObjectType::categoryType(std::string_view identifier) {
    return formable(identifier, HKObjectKind::category);
}
std::optional<HKObjectType> HKObjectType::heartbeatSeriesType() {
    return formable(HKTypeIdentifier::heartbeatSeries, HKObjectKind::series);
}
std::optional<HKObjectType> HKObjectType::workoutType() {
    return formable(HKTypeIdentifier::workout, HKObjectKind::workout);
}

std::optional<HKUnit> HKUnit::fromString(std::string_view text) {
    // Rows marked true divide by their factor on the way to SI: 250 cm is 250 / 100 = 2.5 m, and
    // 72 count/min is 72 / 60 = 1.2 count/s. The others multiply: 2 km is 2 * 1000 = 2000 m.
    static const std::array units{
        HKUnit{"m", HKDimension::length, 1},
        HKUnit{"cm", HKDimension::length, 100, true},
        HKUnit{"km", HKDimension::length, 1000},
        HKUnit{"ft", HKDimension::length, 0.3048},
        HKUnit{"in", HKDimension::length, 0.0254},
        HKUnit{"mi", HKDimension::length, 1609.344},
        HKUnit{"kg", HKDimension::mass, 1},
        HKUnit{"g", HKDimension::mass, 1000, true},
        HKUnit{"lb", HKDimension::mass, 0.45359237},
        HKUnit{"s", HKDimension::time, 1},
        HKUnit{"ms", HKDimension::time, 1000, true},
        HKUnit{"min", HKDimension::time, 60},
        HKUnit{"count/min", HKDimension::frequency, 60, true},
        HKUnit{"count/s", HKDimension::frequency, 1},
        HKUnit{"kcal", HKDimension::energy, 4184},
        HKUnit{"J", HKDimension::energy, 1},
        HKUnit{"kJ", HKDimension::energy, 1000},
        HKUnit{"cal", HKDimension::energy, 4.184},
    };
    for (const auto& unit : units) {
        // Texts must match exactly, including case, so "KG" finds nothing.
        if (unit.unitString == text) return unit;
    }
    return std::nullopt;
}

// These shortcuts dereference the lookup unchecked, so each text used here must keep its row in
// the unit table.
HKUnit HKUnit::meter() { return *fromString("m"); }
HKUnit HKUnit::footUnit() { return *fromString("ft"); }
HKUnit HKUnit::gramUnitWithMetricPrefixKilo() { return *fromString("kg"); }
HKUnit HKUnit::poundUnit() { return *fromString("lb"); }
HKUnit HKUnit::secondUnit() { return *fromString("s"); }
HKUnit HKUnit::secondUnitWithMetricPrefixMilli() { return *fromString("ms"); }
HKUnit HKUnit::countPerMinute() { return *fromString("count/min"); }
HKUnit HKUnit::kilocalorie() { return *fromString("kcal"); }

// A quantity type added to the known types needs its own line here too, or it has no dimension.
std::optional<HKDimension> dimensionOf(std::string_view identifier) {
    if (identifier == HKTypeIdentifier::height) return HKDimension::length;
    if (identifier == HKTypeIdentifier::bodyMass) return HKDimension::mass;
    if (identifier == HKTypeIdentifier::heartRateVariabilitySDNN) return HKDimension::time;
    if (identifier == HKTypeIdentifier::heartRate) return HKDimension::frequency;
    return std::nullopt;
}

double HKQuantity::doubleValue(const HKUnit& unit) const {
    // The check comes first because the factors alone would turn a length into a plausible but
    // meaningless mass.
    if (!isCompatibleWith(unit)) {
        throw std::logic_error(std::string("a quantity of ") + dimensionName(dimension_) +
                               " cannot be read in \"" + unit.unitString + "\" (" +
                               dimensionName(unit.dimension) + ")");
    }
    // Returning the original number avoids the rounding that a trip through SI and back could add,
    // for instance with pounds. Other units start from the SI amount: 1.2 count/s read in
    // count/min is 1.2 * 60 = 72.
    if (unit.unitString == unitString_) return value_;
    return unit.fromSI(si_);
}
