#pragma once
// The readable table of a result record that `analyze` and `measure` print.

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"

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
// `spectralLeftOut`, the figures of the spectrum (band powers, LF/HF, the respiratory rate and
// PARS) give way to one line that says why.
void printResultTable(const HMHealthVariability& record, std::size_t count,
                      const std::optional<std::string>& spectralLeftOut = std::nullopt);

} // namespace Tools
