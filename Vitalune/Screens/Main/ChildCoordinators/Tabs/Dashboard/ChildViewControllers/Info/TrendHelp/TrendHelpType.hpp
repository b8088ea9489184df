#pragma once
// The eight topics of the trend help sheet, each with its localised title, its normal range (the
// text after the last ": " of its range text; none for the summary, and the interpreter's for the
// heart rate) and the parameter the interpreter explains for it (none for the summary). A value;
// the localised texts are read on the main thread.

#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"

#include <optional>
#include <string>

class TrendHelpType {
public:
    enum Case { summary, heartRate, stress, energy, tension, healthBalance, hrv, harmony };

    constexpr TrendHelpType(Case value) : value_(value) {}
    [[nodiscard]] constexpr Case value() const { return value_; }

    [[nodiscard]] const char* titleKey() const;
    [[nodiscard]] std::optional<const char*> standardRangeKey() const;
    [[nodiscard]] std::optional<HealthMonitor::InterpretationType> interpretationType() const;

    [[nodiscard]] std::string title() const;
    [[nodiscard]] std::optional<std::string> standardRange() const;

    // The piece after the last ": " of `text`; the whole text without one.
    [[nodiscard]] static std::string lastPiece(const std::string& text);
    // The heart rate's normal range in the interpreter's standard text for it: the text without
    // the lead the interpreter writes before the numbers (the localised "bpm_standard_range" and
    // one blank); a text without that lead comes back whole.
    [[nodiscard]] static std::string heartRateRange(const std::string& standard);

    constexpr bool operator==(const TrendHelpType&) const = default;

private:
    Case value_;
};
