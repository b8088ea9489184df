#pragma once
// The profile's weight and height in the units people pick them in. The stored profile keeps the
// weight as a number of pounds and the height as decimal feet, both as texts; the unit system
// only decides how they are offered: the wheel columns of each profile row, their unit titles, and
// the conversions between a stored text and the rows of either system's columns. Lists and
// titles are built anew on each call, the titles in the current language. Main queue only.

#include "Vitalune/Models/User/UnitSystem.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The rows of the profile editor, in its order.
enum class ProfileItemType { header, gender, age, race, metrics, weight, height };

// Wheel columns, each a list of row texts.
using ProfilePickerItems = std::vector<std::vector<std::string>>;

// A row of a number column and its text.
struct ProfileRow {
    int row = 0;
    std::string text;

    bool operator==(const ProfileRow&) const = default;
};

// The rows to select in the two number columns of a height wheel (metres and centimetres, or
// feet and inches).
struct HeightSelection {
    ProfileRow major;
    ProfileRow minor;

    bool operator==(const HeightSelection&) const = default;
};

// The row of the other unit's weight column for a weight, and the weight in that unit unrounded.
struct WeightSelection {
    ProfileRow row;
    double value = 0;

    bool operator==(const WeightSelection&) const = default;
};

// 1 lb in kilograms, 1 ft and 1 in in metres.
inline constexpr double kilogramsPerPound = 0.45359237;
inline constexpr double metresPerFoot = 0.3048;
inline constexpr double metresPerInch = 0.0254;

struct VitaluneUser;

// The localised title of a row ("profile_identify_as", "profile_age_is", "profile_race_is",
// "profile_weight_is", "profile_height_is"); none for the header and the unit switch.
[[nodiscard]] std::optional<std::string> title(ProfileItemType type);
// The profile's unit system; without one, imperial where the current language is English or
// unknown, metric for any other language.
[[nodiscard]] UnitSystem effectiveUnitSystem(const VitaluneUser& user);

// The wheel columns of a row: the localised gender titles (female, male) and race titles in
// their case order; age 13…125; weight numbers and one unit-title row; height major numbers, its
// unit title, minor numbers, its unit title; one empty column for the header, the unit switch,
// and weight or height without a unit system.
[[nodiscard]] ProfilePickerItems pickerItems(ProfileItemType type,
                                             std::optional<UnitSystem> unitSystem);

// "23"…"227" (metric) or "50"…"500".
[[nodiscard]] std::vector<std::string> profileWeightValues(bool isMetric);
// ("1", "2") and "0"…"99" (metric), or "3"…"10" and "0"…"11".
[[nodiscard]] std::pair<std::vector<std::string>, std::vector<std::string>>
profileHeightValues(bool isMetric);
// "profile_kg" or "profile_lb", localised.
[[nodiscard]] std::string profileWeightUnitTitle(bool isMetric);
// ("profile_m", "profile_cm") or ("profile_ft", "profile_inch"), localised.
[[nodiscard]] std::pair<std::string, std::string> profileHeightUnitTitles(bool isMetric);

// Kilograms to pounds with the flag set, pounds to kilograms without it.
[[nodiscard]] std::optional<double> convertProfileWeight(std::optional<double> value,
                                                         bool fromKilograms);
// The whole numbers of the pound (flag set) or kilogram list.
[[nodiscard]] std::vector<int> weightValues(bool inPounds);
// The row of the other unit's list for a weight in kilograms (flag set) or pounds: the first
// entry at least the converted weight, truncated. The truncation forgives the last bit of float
// error (⌊x + 1e-9⌋), so a weight that went to the other unit and back lands on its own row. None
// without a value, for a weight that is not finite, or above the list.
[[nodiscard]] std::optional<WeightSelection> weightSelection(std::optional<double> value,
                                                             bool isKilograms);
// A weight the user sees in `unitSystem` as the stored pounds text: kilograms converted (the
// double's shortest text), pounds truncated (float error forgiven as above) to the first pound
// row not below. None for a text that is no number, a value that is not finite or above the
// pound list.
[[nodiscard]] std::optional<std::string> profileWeightText(const std::optional<std::string>& value,
                                                           UnitSystem unitSystem);

// Whole feet and inches of a decimal-feet text (through centimetres × 0.0328084); none for no
// text or one that is no number.
[[nodiscard]] std::optional<std::pair<int, int>>
feetAndInches(const std::optional<std::string>& feetText);
// The first major row at least `major` and the first minor row at least `minor` of the
// system's height lists; the last rows of both when either has none.
[[nodiscard]] HeightSelection heightSelection(int major, int minor, UnitSystem unitSystem);
// The rows of a stored decimal-feet text: feet and inches in imperial; in metric centimetres
// rounded half away from zero (not finite: 0), at least 100, as metres and centimetres. None for
// no text or one that is no number.
[[nodiscard]] std::optional<HeightSelection>
heightSelection(const std::optional<std::string>& feetText, UnitSystem unitSystem);

// The stored height of the imperial wheel's texts: whole feet plus whole inches in feet, as the
// double's shortest text ("5", "6" → "5.5"; "3", "0" → "3.0"). None when a text is no number.
[[nodiscard]] std::optional<std::string> profileHeightText(const std::string& feet,
                                                           const std::string& inches);
// The stored height of the metric wheel's texts: the metres text, a "0" when the centimetres are
// below 10, the centimetres text, read as centimetres, at least 100, in feet ("1", "75" →
// "5.741469816272965"). None when a text is missing or no number.
[[nodiscard]] std::optional<std::string>
profileHeightText(const std::optional<std::string>& metres,
                  const std::optional<std::string>& centimetres);
