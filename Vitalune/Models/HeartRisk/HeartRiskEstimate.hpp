#pragma once
// The optimal ten-year risk (percent) for the stored profile's sex, race and age, which the
// dashboard shows before the heart-risk test was taken. Pure; any thread.

#include "Vitalune/Models/User/VitaluneUser.hpp"

#include <optional>

// Nothing without a profile, or without its gender or age; a profile without race counts as white.
// The profile's clinic answers play no part.
[[nodiscard]] std::optional<double> estimateOptimalHeartRisk(const std::optional<VitaluneUser>& user);
