#include "Vitalune/Models/HeartRisk/Race.hpp"

namespace {

struct RaceRow {
    Race race;
    std::string_view rawValue;
    std::string_view titleKey;
};

// "common_words_black_pople" is the table's key as it stands.
constexpr std::array<RaceRow, 7> raceRows{{
    {Race::black, "black", "common_words_black_pople"},
    {Race::eastAsian, "eastAsian", "common_words_asian"},
    {Race::hispanic, "hispanic", "common_words_latino"},
    {Race::american, "american", "common_words_american"},
    {Race::southAsian, "southAsian", "common_words_south_asian"},
    {Race::white, "white", "common_words_white"},
    {Race::other, "other", "common_words_other"},
}};

const RaceRow& row(Race race) { return raceRows[static_cast<std::size_t>(race)]; }

} // namespace

std::string_view rawValue(Race race) { return row(race).rawValue; }

std::optional<Race> raceFromRawValue(std::string_view text) {
    for (const auto& r : raceRows) {
        if (r.rawValue == text) return r.race;
    }
    return std::nullopt;
}

std::string_view titleKey(Race race) { return row(race).titleKey; }

std::optional<SmokerStatus> smokerStatusFromRawValue(int value) {
    if (value < 0 || value > 2) return std::nullopt;
    return static_cast<SmokerStatus>(value);
}
