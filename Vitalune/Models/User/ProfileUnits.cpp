/*
 * Supplies the rows of the profile pickers and converts weights and heights to and from those
 * rows. A selection takes a number, converts its unit, makes it whole and picks the first row at
 * least that large. Height texts are decimal feet on the way in and out, whichever unit system is
 * shown. The pickers and the searches use the same value lists, so a row index found here fits the
 * list that pickerItems returns. Unreadable input comes back as an empty optional.
 */
#include "Vitalune/Models/User/ProfileUnits.hpp"

#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"

#include "Foundation/Locale.hpp"

#include "Foundation/DoubleText.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The float error a conversion there and back can leave below a whole number.
constexpr double truncationSlack = 1e-9;

std::vector<std::string> numbers(int first, int last) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(last - first + 1));
    for (int n = first; n <= last; ++n)
        texts.push_back(std::to_string(n));
    return texts;
}

// A text that is not a whole number is dropped, which would shift the positions after it.
// heightSelection uses positions found in the result to index the texts, so it relies on each text
// being whole, as those from numbers are.
std::vector<int> wholeNumbers(const std::vector<std::string>& texts) {
    std::vector<int> values;
    values.reserve(texts.size());
    for (const auto& text : texts) {
        const auto value = Foundation::doubleFromText(text);
        if (value && *value == std::trunc(*value)) values.push_back(static_cast<int>(*value));
    }
    return values;
}

// The index of the first value at least `target`.
std::optional<int> firstAtLeast(const std::vector<int>& values, double target) {
    // The values must ascend for this to be the nearest row from above. A target below the first
    // value gives row 0; one above the last gives nothing.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] >= target) return static_cast<int>(i);
    return std::nullopt;
}

// ⌊x + slack⌋ for a positive, finite x inside the integers; none otherwise.
std::optional<double> forgivingFloor(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    // Without the slack, a weight that returns from a conversion as 69.9999999999 would drop to
    // 69; with it the result is 70.
    const double floored = std::floor(x + truncationSlack);
    if (std::abs(floored) > static_cast<double>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return floored;
}

std::optional<double> number(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return Foundation::doubleFromText(*text);
}

constexpr double metresPerCentimetre = 0.01;

double feetFromCentimetres(double centimetres) {
    return centimetres * metresPerCentimetre / metresPerFoot;
}

double centimetresFromFeet(double feet) {
    return feet * metresPerFoot / metresPerCentimetre;
}

} // namespace

std::optional<std::string> title(ProfileItemType type) {
    switch (type) {
    case ProfileItemType::gender:
        return localized("profile_identify_as");
    case ProfileItemType::age:
        return localized("profile_age_is");
    case ProfileItemType::race:
        return localized("profile_race_is");
    case ProfileItemType::weight:
        return localized("profile_weight_is");
    case ProfileItemType::height:
        return localized("profile_height_is");
    case ProfileItemType::header:
    case ProfileItemType::metrics:
        return std::nullopt;
    }
    return std::nullopt;
}

UnitSystem effectiveUnitSystem(const VitaluneUser& user) {
    // The user's own choice wins. Otherwise an unknown language counts like English and gives
    // imperial, and other languages give metric.
    if (user.unitSystem) return *user.unitSystem;
    const auto language = Foundation::Locale::current().languageCode();
    return !language || *language == "en" ? UnitSystem::imperial : UnitSystem::metric;
}

ProfilePickerItems pickerItems(ProfileItemType type, std::optional<UnitSystem> unitSystem) {
    switch (type) {
    case ProfileItemType::gender: {
        std::vector<std::string> titles;
        for (const auto gender : allGenders)
            titles.push_back(::title(gender));
        return {titles};
    }
    case ProfileItemType::race: {
        std::vector<std::string> titles;
        for (const auto race : allRaces)
            titles.push_back(::title(race));
        return {titles};
    }
    case ProfileItemType::age:
        return {numbers(13, 125)};
    case ProfileItemType::weight: {
        // The range of rows depends on the unit system, so without one there are no values to
        // build.
        if (!unitSystem) return {{}};
        const bool metric = *unitSystem == UnitSystem::metric;
        return {profileWeightValues(metric), {profileWeightUnitTitle(metric)}};
    }
    case ProfileItemType::height: {
        if (!unitSystem) return {{}};
        const bool metric = *unitSystem == UnitSystem::metric;
        auto [major, minor] = profileHeightValues(metric);
        auto [majorTitle, minorTitle] = profileHeightUnitTitles(metric);
        return {
            std::move(major), {std::move(majorTitle)}, std::move(minor), {std::move(minorTitle)}};
    }
    case ProfileItemType::header:
    case ProfileItemType::metrics:
        return {{}};
    }
    return {{}};
}

std::vector<std::string> profileWeightValues(bool isMetric) {
    // Both ranges span about the same weights: 50 lb is 22.7 kg and 500 lb is 226.8 kg.
    return isMetric ? numbers(23, 227) : numbers(50, 500);
}

std::pair<std::vector<std::string>, std::vector<std::string>> profileHeightValues(bool isMetric) {
    if (isMetric) return {numbers(1, 2), numbers(0, 99)};
    return {numbers(3, 10), numbers(0, 11)};
}

std::string profileWeightUnitTitle(bool isMetric) {
    return localized(isMetric ? "profile_kg" : "profile_lb");
}

std::pair<std::string, std::string> profileHeightUnitTitles(bool isMetric) {
    if (isMetric) return {localized("profile_m"), localized("profile_cm")};
    return {localized("profile_ft"), localized("profile_inch")};
}

std::optional<double> convertProfileWeight(std::optional<double> value, bool fromKilograms) {
    if (!value) return std::nullopt;
    return fromKilograms ? *value / kilogramsPerPound : *value * kilogramsPerPound;
}

std::vector<int> weightValues(bool inPounds) {
    return wholeNumbers(profileWeightValues(!inPounds));
}

// isKilograms describes the incoming value, and the selection is made in the other unit. 70 kg
// becomes about 154.3 lb, floors to 154 and selects row 104 of the list that starts at 50. 10 kg
// falls below the list and selects 50 lb, while 300 kg lies past its end and gives nothing. The
// converted value is returned unrounded beside the row.
std::optional<WeightSelection> weightSelection(std::optional<double> value, bool isKilograms) {
    const auto converted = convertProfileWeight(value, isKilograms);
    if (!converted) return std::nullopt;
    const auto values = weightValues(isKilograms);
    const auto target = forgivingFloor(*converted);
    if (values.empty() || !target) return std::nullopt;
    const auto row = firstAtLeast(values, *target);
    if (!row) return std::nullopt;
    return WeightSelection{{*row, std::to_string(values[static_cast<std::size_t>(*row)])},
                           *converted};
}

std::optional<std::string> profileWeightText(const std::optional<std::string>& value,
                                             UnitSystem unitSystem) {
    const auto weight = number(value);
    if (!weight) return std::nullopt;
    // The result is in pounds for both systems. A metric value is converted and keeps its
    // fraction, without being matched to a row; an imperial one is matched to the pound rows, so
    // "154.6" gives "154" and "30" gives "50".
    if (unitSystem == UnitSystem::metric) {
        return Foundation::doubleDescription(*convertProfileWeight(weight, true));
    }
    const auto target = forgivingFloor(*weight);
    if (!target) return std::nullopt;
    const auto values = weightValues(true);
    const auto row = firstAtLeast(values, *target);
    if (!row) return std::nullopt;
    return std::to_string(values[static_cast<std::size_t>(*row)]);
}

std::optional<std::pair<int, int>> feetAndInches(const std::optional<std::string>& feetText) {
    const auto feet = number(feetText);
    if (!feet || !std::isfinite(*feet)) return std::nullopt;
    // The factor is rounded slightly up from the exact number of feet in a centimetre, so 5 ft 7
    // in, held as 5.583333333333333, floors to 7 inches and not to 6.
    const double v = centimetresFromFeet(*feet) * 0.0328084;
    // A height too large (or too small) for the conversion stops at the ends of the rows.
    if (!std::isfinite(v)) return std::pair{narrowedInt(v > 0 ? INT64_MAX : INT64_MIN), 0};
    const double inches = std::floor(std::fmod(v * 100, 100) / 100 * 12);
    return std::pair{narrowedInt(flooredInt(v)), narrowedInt(flooredInt(inches))};
}

HeightSelection heightSelection(int major, int minor, UnitSystem unitSystem) {
    const auto [majorTexts, minorTexts] = profileHeightValues(unitSystem == UnitSystem::metric);
    const auto majors = wholeNumbers(majorTexts);
    const auto minors = wholeNumbers(minorTexts);
    auto majorRow = firstAtLeast(majors, major);
    auto minorRow = firstAtLeast(minors, minor);
    // One value past the end of its column sends both columns to their last rows, so 11 ft 3 in
    // becomes 10 ft 11 in, not 10 ft 3 in. A value below the start moves up alone: 2 ft 5 in
    // becomes 3 ft 5 in.
    if (!majorRow || !minorRow) {
        majorRow = static_cast<int>(majors.size()) - 1;
        minorRow = static_cast<int>(minors.size()) - 1;
    }
    return {{*majorRow, majorTexts[static_cast<std::size_t>(*majorRow)]},
            {*minorRow, minorTexts[static_cast<std::size_t>(*minorRow)]}};
}

std::optional<HeightSelection> heightSelection(const std::optional<std::string>& feetText,
                                               UnitSystem unitSystem) {
    if (unitSystem == UnitSystem::imperial) {
        const auto parts = feetAndInches(feetText);
        if (!parts) return std::nullopt;
        return heightSelection(parts->first, parts->second, UnitSystem::imperial);
    }
    const auto feet = number(feetText);
    if (!feet) return std::nullopt;
    double centimetres = std::round(centimetresFromFeet(*feet));
    if (!std::isfinite(centimetres)) centimetres = 0;
    // The cap keeps the metre part within an int; a height this large still ends on the last rows.
    if (centimetres > 1e9) centimetres = 1e9;
    // The metre column starts at 1, so shorter heights are raised to 100 cm; otherwise 80 cm would
    // split into 0 and 80 and select 1 m 80. As an example, 5.9 ft rounds to 180 cm and splits
    // into 1 and 80.
    const auto whole = static_cast<long long>(std::max(centimetres, 100.0));
    return heightSelection(static_cast<int>(whole / 100), static_cast<int>(whole % 100),
                           UnitSystem::metric);
}

// Plain strings choose this overload for feet and inches, while optionals choose the metric one,
// so changing an argument's type changes the unit it is read in. "5" and "7" give 5 + 7/12, about
// 5.583 ft.
std::optional<std::string> profileHeightText(const std::string& feet, const std::string& inches) {
    const auto wholeFeet = Foundation::doubleFromText(feet);
    const auto wholeInches = Foundation::doubleFromText(inches);
    if (!wholeFeet || !wholeInches) return std::nullopt;
    const double value =
        std::trunc(*wholeFeet) + std::trunc(*wholeInches) * metresPerInch / metresPerFoot;
    return Foundation::doubleDescription(value);
}

std::optional<std::string> profileHeightText(const std::optional<std::string>& metres,
                                             const std::optional<std::string>& centimetres) {
    if (!metres || !centimetres) return std::nullopt;
    const auto minor = Foundation::doubleFromText(*centimetres);
    if (!minor) return std::nullopt;
    // The digits are joined into one count of centimetres: "1" and "5" become "105", where joining
    // them without the zero would give 15. The centimetres must arrive unpadded, as the picker
    // rows are written.
    const auto total =
        Foundation::doubleFromText(*metres + (*minor < 10 ? "0" : "") + *centimetres);
    if (!total) return std::nullopt;
    return Foundation::doubleDescription(feetFromCentimetres(std::max(*total, 100.0)));
}
