/*
 * Turns a topic into localisation keys and an interpreter parameter through plain switches, and
 * builds the shown texts from those keys. standardRange() goes from the key to the localised text
 * and then through lastPiece(), while heartRateRange() works on a text passed in by the caller.
 * Both cutters return their input unchanged when the expected lead is absent.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/TrendHelp/TrendHelpType.hpp"

#include "Vitalune/Extensions/Localized.hpp"

using HealthMonitor::InterpretationType;

// The switch has no default, so a compiler can warn when a new topic is left out; the last return
// only serves a value outside the enum.
const char* TrendHelpType::titleKey() const {
    switch (value_) {
    case summary: return "dashboard_trend_summary";
    case heartRate: return "result_heart_rate";
    case stress: return "stress_title";
    case energy: return "energy_title";
    case tension: return "tension_title";
    case healthBalance: return "health_balance_title";
    case hrv: return "hrv_title";
    case harmony: return "harmony_title";
    }
    return "";
}

// The summary and the heart rate have no key, which makes standardRange() empty for them, so
// callers must check before reading it.
std::optional<const char*> TrendHelpType::standardRangeKey() const {
    switch (value_) {
    case summary:
    case heartRate: return std::nullopt;
    case stress: return "stress_standard_range";
    case energy: return "energy_standard_range";
    case tension: return "tension_standard_range";
    case healthBalance: return "health_balance_standard_range";
    case hrv: return "hrv_standard_range";
    case harmony: return "harmony_standard_range";
    }
    return std::nullopt;
}

std::optional<InterpretationType> TrendHelpType::interpretationType() const {
    switch (value_) {
    case summary: return std::nullopt;
    case heartRate: return InterpretationType::bpm;
    case stress: return InterpretationType::stress;
    case energy: return InterpretationType::energy;
    case tension: return InterpretationType::tension;
    case healthBalance: return InterpretationType::healthBalance;
    case hrv: return InterpretationType::hrv;
    case harmony: return InterpretationType::harmony;
    }
    return std::nullopt;
}

std::string TrendHelpType::title() const { return localized(titleKey()); }

std::optional<std::string> TrendHelpType::standardRange() const {
    const auto key = standardRangeKey();
    if (!key) return std::nullopt;
    return lastPiece(localized(*key));
}

// Searches from the end: "A: B: 10-20" gives "10-20". The 2 skips the colon and the blank; a text
// that ends in ": " gives an empty string.
std::string TrendHelpType::lastPiece(const std::string& text) {
    const auto at = text.rfind(": ");
    return at == std::string::npos ? text : text.substr(at + 2);
}

std::string TrendHelpType::heartRateRange(const std::string& standard) {
    const std::string lead = localized("bpm_standard_range") + " ";
    // rfind with position 0 can match only at the very start, so this is a prefix test. With the
    // lead "Normal " the text "Normal 60-90" becomes "60-90", and a lead further inside the text
    // is left alone.
    if (standard.rfind(lead, 0) != 0) return standard;
    return standard.substr(lead.size());
}
