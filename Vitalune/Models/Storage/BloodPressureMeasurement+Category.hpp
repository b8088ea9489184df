#pragma once
// The category of a blood-pressure reading, one rule for every place that shows one (the
// dashboard cards, the history and the heart-health report): each category's word (a key of the
// "Localization" table), its colour (a name of the colour catalogue) and its step on the
// five-step scale. Pure functions, any thread.

#include <cstdint>
#include <iosfwd>
#include <string_view>

enum class BloodPressureCategory { low, optimal, normal, highNormal, hypertension };

// The rows, with inclusive bounds in mmHg, are tested from the most severe down, so a reading
// whose two values fall into different rows takes the higher one:
//   hypertension  systolic >= 140 or diastolic >= 90
//   high normal   systolic 130...139 or diastolic 85...89
//   normal        systolic 120...129 or diastolic 80...84
//   low           systolic <= 90 and diastolic <= 60
//   optimal       every other reading (systolic <= 119 and diastolic <= 79)
[[nodiscard]] BloodPressureCategory bloodPressureCategory(std::int64_t systolic,
                                                          std::int64_t diastolic);

// "dashboard_low", "dashboard_optimal", "dashboard_normal", "dashboard_high_normal",
// "dashboard_hypertension".
[[nodiscard]] std::string_view textKey(BloodPressureCategory category);
// "primary_button_blue", "secondary_mint", "secondary_green", "secondary_orange",
// "secondary_red".
[[nodiscard]] std::string_view colorName(BloodPressureCategory category);
// 1 (hypertension, the top of the scale) to 5 (low, the bottom).
[[nodiscard]] int scaleStep(BloodPressureCategory category);

std::ostream& operator<<(std::ostream& out, BloodPressureCategory category);
