#pragma once
// The seven questions of the heart-risk test, in the order they are asked, with the names the
// analytics events give them. Plain values, any thread.

#include <array>
#include <optional>
#include <string_view>

namespace HeartRiskTest {

// The questions in the order they are asked; the raw value is the position.
enum class Step : int { race = 0, cholesterol, hdlcholesterol, systolicbp, highbp, diabets, smoker };

inline constexpr std::array<Step, 7> allSteps{Step::race,   Step::cholesterol, Step::hdlcholesterol,
                                              Step::systolicbp, Step::highbp, Step::diabets,
                                              Step::smoker};

// "race", "cholesterol", "hdl_cholesterol", "systolic_bp", "high_bp", "diabets", "smoker".
[[nodiscard]] std::string_view analyticsName(Step step);
// The step at a container's index, or nothing past the last step (after the last answer).
[[nodiscard]] std::optional<Step> stepAt(int index);

} // namespace HeartRiskTest
