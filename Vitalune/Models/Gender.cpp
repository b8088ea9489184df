/*
 * Finds a gender by its raw text or its localised title, comparing against the texts the header's
 * functions give for each value.
 */
#include "Vitalune/Models/Gender.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Characters.hpp"

std::optional<Gender> genderFromRawValue(std::string_view text) {
    for (const auto gender : allGenders)
        if (rawValue(gender) == text) return gender;
    return std::nullopt;
}

std::string title(Gender gender) {
    return Foundation::Bundle::main()->localizedString(titleKey(gender), "", "Localization");
}

std::optional<Gender> genderFromLocalizedTitle(std::string_view text) {
    const auto wanted = Foundation::lowercased(text);
    // Male comes first here, unlike in `allGenders`, and would win if both titles were equal.
    for (const auto gender : {Gender::male, Gender::female})
        if (Foundation::lowercased(title(gender)) == wanted) return gender;
    return std::nullopt;
}
