/*
 * Translates symptoms between the enum and their texts through one constant table. Going from an
 * element to a text indexes the table, while going from a raw value to an element scans it.
 */
#include "Vitalune/Models/SymptomElement.hpp"

namespace {

struct SymptomNames {
    SymptomElement element;
    std::string_view raw;
    std::string_view caseName;
};

// The rows must stand in the order of the enumerators, because symptomNamesOf uses the enum value
// as the index. Swapping two rows would give both symptoms the wrong texts.
constexpr std::array<SymptomNames, 9> symptomNames{{
    {SymptomElement::afib, "afib", "afib"},
    {SymptomElement::sleepApnea, "sleep_apnea", "sleepApnea"},
    {SymptomElement::hypertension, "hypertension", "hypertension"},
    {SymptomElement::chronicStress, "chronic_stress", "chronicStress"},
    {SymptomElement::anxietyDisorders, "anxiety_disorders", "anxietyDisorders"},
    {SymptomElement::heartDisease, "heart_disease", "heartDisease"},
    {SymptomElement::diabetes, "diabetes", "diabetes"},
    {SymptomElement::depression, "depression", "depression"},
    {SymptomElement::none, "none", "none"},
}};

const SymptomNames& symptomNamesOf(SymptomElement element) {
    return symptomNames[static_cast<std::size_t>(element)];
}

} // namespace

std::string_view rawValue(SymptomElement element) { return symptomNamesOf(element).raw; }

std::optional<SymptomElement> symptomElementFromRawValue(std::string_view raw) {
    for (const auto& entry : symptomNames)
        if (entry.raw == raw) return entry.element;
    return std::nullopt;
}

std::string titleKey(SymptomElement element) {
    return "symptoms-state." + std::string(symptomNamesOf(element).caseName);
}

// Duplicates are kept, and "none" counts as known: {"diabetes", "other", "none"} gives
// {"diabetes", "none"}.
std::vector<std::string> knownSymptomRawValues(const std::vector<std::string>& list) {
    std::vector<std::string> known;
    for (const auto& raw : list)
        if (symptomElementFromRawValue(raw)) known.push_back(raw);
    return known;
}
