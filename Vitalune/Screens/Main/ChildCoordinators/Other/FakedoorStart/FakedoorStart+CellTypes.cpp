/*
 * Maps each answer of the device-choice list to its fixed texts and picture name, through one
 * table for the brands and a two-way choice for the further options.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStart+CellTypes.hpp"

namespace {

struct Brand {
    std::string_view raw;
    std::string_view name;
    std::string_view image;
};

// Rows are found by enum value, so their order must match DeviceCellType: the fourth row belongs
// to the case with value 3. A new case needs a row here and an entry in allDeviceCellTypes.
constexpr std::array<Brand, 6> brands = {{
    {"apple", "Apple", "Fakedoor/ico_apple_watches"},
    {"garmin", "Garmin", "Fakedoor/ico_garmin"},
    {"oura", "Oura", "Fakedoor/ico_oura"},
    {"whoop", "Whoop", "Fakedoor/ico_whoop"},
    {"amazfit", "Amazfit", "Fakedoor/ico_amazfit"},
    {"fitbit", "Fitbit", "Fakedoor/ico_fitbit"},
}};

const Brand& brand(DeviceCellType type) {
    return brands[static_cast<std::size_t>(type)];
}

} // namespace

std::string_view rawValue(DeviceCellType type) {
    return brand(type).raw;
}

// Searches allDeviceCellTypes, so a case left out of that list is never found. "apple" gives a
// case, "Apple" gives none.
std::optional<DeviceCellType> deviceCellType(std::string_view raw) {
    for (const auto type : allDeviceCellTypes)
        if (rawValue(type) == raw) return type;
    return std::nullopt;
}

std::string_view displayName(DeviceCellType type) {
    return brand(type).name;
}

std::string_view imageName(DeviceCellType type) {
    return brand(type).image;
}

std::string_view textKey(AnotherOptionCellType type) {
    return type == AnotherOptionCellType::otherDevice ? "fakedoor_other_device"
                                                      : "fakedoor_no_device";
}

bool showsArrow(AnotherOptionCellType type) {
    return type == AnotherOptionCellType::otherDevice;
}
