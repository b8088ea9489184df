#pragma once
// The race answer of the heart-risk model and the profile. The profile stores the raw text; the
// last-result store keeps the case position. Titles are looked up in the "Localization" table.

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class Race { black, eastAsian, hispanic, american, southAsian, white, other };

// Every case, in declaration order.
inline constexpr std::array<Race, 7> allRaces{Race::black,      Race::eastAsian, Race::hispanic,
                                              Race::american,   Race::southAsian, Race::white,
                                              Race::other};

[[nodiscard]] std::string_view rawValue(Race race);
// Exact, case-sensitive match of a raw text.
[[nodiscard]] std::optional<Race> raceFromRawValue(std::string_view rawValue);
// The key of the case's title in the strings table.
[[nodiscard]] std::string_view titleKey(Race race);
// The case's localised title ("Localization" table of the main bundle, empty default).
[[nodiscard]] std::string title(Race race);
// The first case (in declaration order) whose lower-cased localised title equals the lower-cased
// text; nothing when none does.
[[nodiscard]] std::optional<Race> raceFromTitle(std::string_view title);

enum class SmokerStatus : int { yes = 0, never = 1, former = 2 };

inline constexpr std::array<SmokerStatus, 3> allSmokerStatuses{SmokerStatus::yes, SmokerStatus::never,
                                                               SmokerStatus::former};

// 0, 1 and 2 give yes, never and former; any other number nothing.
[[nodiscard]] std::optional<SmokerStatus> smokerStatusFromRawValue(int rawValue);
