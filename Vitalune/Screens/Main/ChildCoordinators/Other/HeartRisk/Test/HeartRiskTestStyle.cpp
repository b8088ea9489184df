/*
 * Looks up colours and fonts with a fallback for each, so callers get a usable value even for an
 * unknown name, and builds tip labels from the same colour lookup.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStyle.hpp"

#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

#include "UIKit/UILabel.hpp"

namespace HeartRiskTest {

UIColor color(std::string_view nameOrHex) {
    // The leading # alone decides: a malformed hex text turns black and is not tried as a
    // catalogue name.
    if (!nameOrHex.empty() && nameOrHex.front() == '#')
        return UIColor::make(nameOrHex).value_or(UIColor::blackColor());
    return UIColor::named(nameOrHex).value_or(UIColor::blackColor());
}

UIFont font(std::string_view name, CGFloat size) {
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

void setTipText(UILabel& label, std::string_view key) {
    // The text goes in first, so that the symbol is there to be coloured.
    label.setText(std::string(tipSymbol) + " " + localized(key));
    setTextColor(label, color("secondary_orange"), tipSymbol);
}

} // namespace HeartRiskTest
