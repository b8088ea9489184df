#pragma once
// The measurement flow's texts and hex colours: a key of the "Localization" table in the main
// bundle, and a colour from its hex text (black when the text is not one). Main queue only.

#include "Vitalune/Extensions/Localized.hpp"
#include "UIKit/UIColor.hpp"

#include <string>
#include <string_view>

namespace MeasureTexts {

using ::localized;

inline UIColor hex(std::string_view text) {
    return UIColor::make(text).value_or(UIColor::blackColor());
}

} // namespace MeasureTexts
