#pragma once
// The answers the device-choice screen offers: the six wearable brands (raw values are the texts
// analytics records) and the two further options. Plain values.

#include <array>
#include <optional>
#include <string_view>

enum class DeviceCellType { apple, garmin, oura, whoop, amazfit, fitbit };

inline constexpr std::array<DeviceCellType, 6> allDeviceCellTypes = {
    DeviceCellType::apple, DeviceCellType::garmin,  DeviceCellType::oura,
    DeviceCellType::whoop, DeviceCellType::amazfit, DeviceCellType::fitbit};

// "apple", "garmin", "oura", "whoop", "amazfit", "fitbit".
[[nodiscard]] std::string_view rawValue(DeviceCellType type);
// The case of exactly one of the six raw values (case-sensitive); none for any other text.
[[nodiscard]] std::optional<DeviceCellType> deviceCellType(std::string_view rawValue);
// The brand as every language shows it: "Apple", "Garmin", ...
[[nodiscard]] std::string_view displayName(DeviceCellType type);
// The brand's picture: "Fakedoor/ico_apple_watches", "Fakedoor/ico_garmin", ...
[[nodiscard]] std::string_view imageName(DeviceCellType type);

enum class AnotherOptionCellType { otherDevice, haveNoDevice };

inline constexpr std::array<AnotherOptionCellType, 2> allAnotherOptionCellTypes = {
    AnotherOptionCellType::otherDevice, AnotherOptionCellType::haveNoDevice};

// "fakedoor_other_device" or "fakedoor_no_device".
[[nodiscard]] std::string_view textKey(AnotherOptionCellType type);
// Only another device leads on to a further screen, so only it shows the arrow.
[[nodiscard]] bool showsArrow(AnotherOptionCellType type);
