#pragma once
// The four heart-score levels the help screen explains, with their texts and badge colours. The
// ranges are display texts only: nothing maps a score to a level here. A plain enumeration.

#include "UIKit/UIColor.hpp"

#include <array>
#include <string>

enum class HeartScoreLevel { veryLow, borderline, good, excellent };

namespace HeartScoreLevels {

// Every level, in declaration order.
inline constexpr std::array<HeartScoreLevel, 4> allCases{
    HeartScoreLevel::veryLow, HeartScoreLevel::borderline, HeartScoreLevel::good,
    HeartScoreLevel::excellent};

// The localised name (only the very-low one capitalised word by word).
[[nodiscard]] std::string title(HeartScoreLevel level);
// "(0 - 40)", "(40 - 60)", "(60 - 80)" and "(80 - " + the localised "above" + ")".
[[nodiscard]] std::string rangeText(HeartScoreLevel level);
// The localised explanation.
[[nodiscard]] std::string levelDescription(HeartScoreLevel level);
// The name's colour.
[[nodiscard]] UIColor color(HeartScoreLevel level);
// The badge's colour (good and excellent share one).
[[nodiscard]] UIColor backgroundColor(HeartScoreLevel level);

} // namespace HeartScoreLevels
