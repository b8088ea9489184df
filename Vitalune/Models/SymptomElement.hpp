#pragma once
// The symptoms a profile can hold, by their stored raw values: the vocabulary of the profile's
// symptom list, of the analytics that report it and of the symptom check rows.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The nine symptoms with their stored raw values, in display order.
enum class SymptomElement {
    afib,
    sleepApnea,
    hypertension,
    chronicStress,
    anxietyDisorders,
    heartDisease,
    diabetes,
    depression,
    none
};

inline constexpr std::array<SymptomElement, 9> allSymptomElements{
    SymptomElement::afib,          SymptomElement::sleepApnea,       SymptomElement::hypertension,
    SymptomElement::chronicStress, SymptomElement::anxietyDisorders, SymptomElement::heartDisease,
    SymptomElement::diabetes,      SymptomElement::depression,       SymptomElement::none};

// "afib", "sleep_apnea", … "none": what the profile's symptoms and analytics hold.
[[nodiscard]] std::string_view rawValue(SymptomElement element);
// The element of a raw value; nothing for a text that is not listed.
[[nodiscard]] std::optional<SymptomElement> symptomElementFromRawValue(std::string_view rawValue);
// "symptoms-state." followed by the case name ("symptoms-state.sleepApnea").
[[nodiscard]] std::string titleKey(SymptomElement element);
// The raw values of `list` that name a symptom, in their order; others are left out.
[[nodiscard]] std::vector<std::string> knownSymptomRawValues(const std::vector<std::string>& list);
