#include "Vitalune/Components/Transitions/ReadingDirection.hpp"

#include "Foundation/Locale.hpp"

#include <algorithm>
#include <array>
#include <string_view>

bool isRightToLeftLanguage() {
    const auto code = Foundation::Locale::current().languageCode();
    if (!code) return false;
    // The languages whose scripts (Arabic, Hebrew, Thaana, Syriac, N'Ko, Adlam) run right to left.
    static constexpr std::array<std::string_view, 16> rightToLeft = {
        "ar", "arc", "ckb", "dv", "fa", "he", "iw", "ks", "ku", "nqo", "ps", "sd", "syr", "ug",
        "ur", "yi"};
    return std::find(rightToLeft.begin(), rightToLeft.end(), *code) != rightToLeft.end();
}
