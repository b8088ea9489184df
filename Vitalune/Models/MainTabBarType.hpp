/*
 * Pairs each tab kind with its text in one table that both lookups read, so the two directions
 * cannot disagree.
 */
#pragma once
// The five tab kinds of the main tab bar.

#include "Vitalune/Models/RemoteConfig/RemoteConfigEnumeration.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class MainTabBarType { feed, measure, challenge, aicoach, insights };

// A new tab kind needs a row here as well as an enumerator; the compiler does not ask for the
// missing row, and both lookups are given only this table.
inline constexpr std::array mainTabBarTypeRawValues{
    std::pair{MainTabBarType::feed, std::string_view("feed")},
    std::pair{MainTabBarType::measure, std::string_view("measure")},
    std::pair{MainTabBarType::challenge, std::string_view("challenge")},
    std::pair{MainTabBarType::aicoach, std::string_view("aicoach")},
    std::pair{MainTabBarType::insights, std::string_view("insights")},
};

[[nodiscard]] inline std::string_view rawValue(MainTabBarType value) {
    return rawValueIn<MainTabBarType>(mainTabBarTypeRawValues, value);
}
[[nodiscard]] inline std::optional<MainTabBarType> mainTabBarTypeFromRawValue(std::string_view text) {
    return caseIn<MainTabBarType>(mainTabBarTypeRawValues, text);
}
