#pragma once
// The readable table of a result record that `analyze` and `measure` print.

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>

namespace Tools {

// The app's energy breakpoint (ms²) when no remote value is set.
inline constexpr double defaultMaxTotalPower = 15000;

// How a source is named on the command line and in its output: "camera" for a camera series (the
// camera's corrections), "device" for one from a chest strap, a watch or another HRV tool.
[[nodiscard]] std::string sourceWord(HMHealthVariability::Source::Monitor monitor);
// `value` with `decimals` digits after the point.
[[nodiscard]] std::string fixed(double value, int decimals = 3);
// One "name  value unit" line on standard output, the names in a column of 20.
void printRow(const std::string& name, const std::string& value, const std::string& unit = "");
// Heart rate, the HRV indexes and the bio indexes of `record`, from `count` intervals. With
// `spectralLeftOut`, the figures of the spectrum and every index made from it (band powers, LF/HF,
// the respiratory rate, PARS, energy, tension and the balance's) give way to one line that says
// why; the stress, made from the intervals' spread, stays.
void printResultTable(const HMHealthVariability& record, std::size_t count,
                      const std::optional<std::string>& spectralLeftOut = std::nullopt);
// The LF power over the HF power, as the band powers give it (`ratio`), beside the balance's
// figure, which the record keeps as `bio.balance.lfhfRatio` (`weighted`: capped at 14 and
// weighted by LF / 500 and HF / 300 ms², each at most 1). A ratio that is not finite is left out.
[[nodiscard]] nlohmann::ordered_json lfhfJSON(const HMHealthVariability& record);

} // namespace Tools
