#pragma once
// The health data's vocabulary: object types (compared by identifier), units and quantities
// (kept in SI; a conversion to a unit of another dimension is a programming error and throws),
// devices, sources and samples (quantity, category, heartbeat series, workout).

#include "Foundation/Date.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace HKTypeIdentifier {
inline constexpr const char* dateOfBirth = "HKCharacteristicTypeIdentifierDateOfBirth";
inline constexpr const char* biologicalSex = "HKCharacteristicTypeIdentifierBiologicalSex";
inline constexpr const char* height = "HKQuantityTypeIdentifierHeight";
inline constexpr const char* bodyMass = "HKQuantityTypeIdentifierBodyMass";
inline constexpr const char* heartRateVariabilitySDNN =
    "HKQuantityTypeIdentifierHeartRateVariabilitySDNN";
inline constexpr const char* heartRate = "HKQuantityTypeIdentifierHeartRate";
inline constexpr const char* sleepChanges = "HKCategoryTypeIdentifierSleepChanges";
inline constexpr const char* sleepAnalysis = "HKCategoryTypeIdentifierSleepAnalysis";
inline constexpr const char* heartbeatSeries = "HKDataTypeIdentifierHeartbeatSeries";
inline constexpr const char* workout = "HKWorkoutTypeIdentifier";
} // namespace HKTypeIdentifier

enum class HKObjectKind { characteristic, quantity, category, series, workout };

// A type of health data. The factories answer nothing for an identifier they do not know or that
// the current health database marks unformable.
struct HKObjectType {
    HKObjectKind kind = HKObjectKind::quantity;
    std::string identifier;

    [[nodiscard]] static std::optional<HKObjectType> characteristicType(std::string_view identifier);
    [[nodiscard]] static std::optional<HKObjectType> quantityType(std::string_view identifier);
    [[nodiscard]] static std::optional<HKObjectType> categoryType(std::string_view identifier);
    [[nodiscard]] static std::optional<HKObjectType> heartbeatSeriesType();
    [[nodiscard]] static std::optional<HKObjectType> workoutType();
    // The type a known identifier names, whether or not it is formable now.
    [[nodiscard]] static std::optional<HKObjectType> known(std::string_view identifier);

    bool operator==(const HKObjectType& other) const { return identifier == other.identifier; }
    auto operator<=>(const HKObjectType& other) const { return identifier <=> other.identifier; }
};

enum class HKDimension { length, mass, time, frequency, energy };

// A unit: its text, its dimension and its size: `factor` SI units, or 1/`factor` of one when
// `fraction` (so milliseconds convert by an exact 1000).
struct HKUnit {
    std::string unitString;
    HKDimension dimension = HKDimension::length;
    double factor = 1;
    bool fraction = false;

    [[nodiscard]] double toSI(double value) const { return fraction ? value / factor : value * factor; }
    [[nodiscard]] double fromSI(double si) const { return fraction ? si * factor : si / factor; }

    // "m", "cm", "km", "ft", "in", "mi", "kg", "g", "lb", "s", "ms", "min", "count/min",
    // "count/s", "kcal", "kJ", "cal"; nothing for other texts.
    [[nodiscard]] static std::optional<HKUnit> fromString(std::string_view text);
    [[nodiscard]] static HKUnit meter();
    [[nodiscard]] static HKUnit footUnit();
    [[nodiscard]] static HKUnit gramUnitWithMetricPrefixKilo();
    [[nodiscard]] static HKUnit poundUnit();
    [[nodiscard]] static HKUnit secondUnit();
    [[nodiscard]] static HKUnit secondUnitWithMetricPrefixMilli();
    [[nodiscard]] static HKUnit countPerMinute();
    [[nodiscard]] static HKUnit kilocalorie();

    bool operator==(const HKUnit& other) const { return unitString == other.unitString; }
};

// The dimension a quantity type's values have; nothing for types that are not quantities.
[[nodiscard]] std::optional<HKDimension> dimensionOf(std::string_view quantityTypeIdentifier);

// Read back in the unit it was made in, a quantity gives its value exactly.
class HKQuantity {
public:
    HKQuantity(const HKUnit& unit, double value)
        : dimension_(unit.dimension), si_(unit.toSI(value)), unitString_(unit.unitString), value_(value) {}

    [[nodiscard]] bool isCompatibleWith(const HKUnit& unit) const {
        return unit.dimension == dimension_;
    }
    // The value in `unit`; throws std::logic_error for a unit of another dimension.
    [[nodiscard]] double doubleValue(const HKUnit& unit) const;
    [[nodiscard]] HKDimension dimension() const { return dimension_; }

    // Equal amounts, whatever the units they were made in.
    bool operator==(const HKQuantity& other) const {
        return dimension_ == other.dimension_ && si_ == other.si_;
    }

private:
    HKDimension dimension_;
    double si_;
    std::string unitString_;
    double value_;
};

struct HKDevice {
    std::optional<std::string> name, manufacturer, model, hardwareVersion, firmwareVersion;
    bool operator==(const HKDevice&) const = default;
};

struct HKSource {
    std::string name;
    std::string bundleIdentifier;
    bool operator==(const HKSource&) const = default;
};

struct HKSourceRevision {
    HKSource source;
    std::optional<std::string> version;
    std::optional<std::string> productType;
    bool operator==(const HKSourceRevision&) const = default;
};

// One beat of a heartbeat series: seconds since the series' start, and whether beats are missing
// before it.
struct HKHeartbeat {
    double timeSinceSeriesStart = 0;
    bool precededByGap = false;
    bool operator==(const HKHeartbeat&) const = default;
};

// A workout's kind by the health data's numbering (37 running, 52 walking ...); any raw value.
enum class HKWorkoutActivityType : unsigned {};

enum class HKBiologicalSex { notSet = 0, female = 1, male = 2, other = 3 };
enum class HKAuthorizationStatus { notDetermined = 0, sharingDenied = 1, sharingAuthorized = 2 };

// A sample of any kind; the fields of other kinds stay empty.
struct HKSample {
    std::string uuidString; // upper-case 8-4-4-4-12 hex
    HKObjectType sampleType;
    Foundation::Date startDate;
    Foundation::Date endDate;
    std::optional<HKDevice> device;
    HKSourceRevision sourceRevision;
    std::optional<HKQuantity> quantity;  // quantity samples
    std::optional<long long> value;      // category samples
    std::vector<HKHeartbeat> beats;      // heartbeat series
    unsigned workoutActivityType = 0;    // workouts
    double duration = 0;                 // workouts, seconds
    std::optional<HKQuantity> totalEnergyBurned, totalDistance; // workouts
    std::optional<std::string> workoutUUID; // a sample recorded during that workout

    bool operator==(const HKSample&) const = default;
};

// What the platform reports as an error: a description a user could read.
class HKError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    [[nodiscard]] std::string localizedDescription() const { return what(); }
};
