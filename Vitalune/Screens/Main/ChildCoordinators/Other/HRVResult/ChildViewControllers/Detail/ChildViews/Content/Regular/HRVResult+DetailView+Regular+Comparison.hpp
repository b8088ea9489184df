#pragma once
// Where a value stands among the users of an age group, from a comparison table's distribution:
// the user's bar, the share of users below it, the number the sentence names and the sentence.
// Pure functions over the distribution, apart from the localised texts.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/CSVParser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/HRVResult+DetailView+Content.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace HRVResult {

// Which table a parameter is compared in, whether its distribution is sorted first, and whether
// the sentence names the users above (lower-than) or below (higher-than) the user.
struct ComparisonTable {
    const char* name = "";
    bool sortsByValue = false;
    bool namesUsersAbove = false;
};
// The table of bpm, stress, energy, tension, healthBalance and hrv; none for the others.
[[nodiscard]] std::optional<ComparisonTable> comparisonTable(HealthMonitor::InterpretationType type);

struct ComparisonStanding {
    std::size_t position = 0; // the user's bar; the number of bars when above every one
    double percentBelow = 0;  // 0...100; 0 for a distribution without users
    std::int64_t number = 0;  // what the sentence names, 0...100
};
// The first bar whose value is at least `value` (0 for an empty distribution or a value at or below
// the first bar's, the number of bars above every one); the users of the bars before it against
// all users. A value that is not finite stands as 0.
[[nodiscard]] ComparisonStanding standing(const std::vector<CSVParser::Entry>& distribution,
                                          double value, bool namesUsersAbove);
// "25-29", or "80+" for the oldest group.
[[nodiscard]] std::string ageText(const AgeRange& range);
// The localised phrase with "{value}" replaced by `number` and then "{percent}" by "%".
[[nodiscard]] std::string comparisonPhrase(bool namesUsersAbove, std::int64_t number);

} // namespace HRVResult
