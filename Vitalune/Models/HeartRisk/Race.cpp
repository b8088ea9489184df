/*
 * Converts race answers between the enum, the stored raw text and the localised title, and checks
 * stored smoker numbers. Lookups from a case index one table directly, while lookups from text
 * search it or compare titles case by case. Title matching depends on the strings the main bundle
 * returns at that moment, whereas raw texts are fixed.
 */
#include "Vitalune/Models/HeartRisk/Race.hpp"

#include "Foundation/Bundle.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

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

// The case's position is the index, so raceRows must keep the enum's declaration order:
// Race::hispanic is 2 and reads the third row. A swapped row would give another race's texts
// without any failure.
const RaceRow& row(Race race) { return raceRows[static_cast<std::size_t>(race)]; }

// Unicode default lower-casing, independent of the locale.
std::string lowerCased(std::string_view text) {
    auto unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.toLower(icu::Locale::getRoot());
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

} // namespace

std::string_view rawValue(Race race) { return row(race).rawValue; }

std::optional<Race> raceFromRawValue(std::string_view text) {
    for (const auto& r : raceRows) {
        if (r.rawValue == text) return r.race;
    }
    return std::nullopt;
}

std::string_view titleKey(Race race) { return row(race).titleKey; }

std::string title(Race race) {
    return Foundation::Bundle::main()->localizedString(titleKey(race), "", "Localization");
}

std::optional<Race> raceFromTitle(std::string_view text) {
    const auto wanted = lowerCased(text);
    for (const auto race : allRaces) {
        if (lowerCased(title(race)) == wanted) return race;
    }
    return std::nullopt;
}

std::optional<SmokerStatus> smokerStatusFromRawValue(int value) {
    // The range is checked before the cast, because static_cast itself would accept 3 or -1 and
    // yield a value with no named case.
    if (value < 0 || value > 2) return std::nullopt;
    return static_cast<SmokerStatus>(value);
}
