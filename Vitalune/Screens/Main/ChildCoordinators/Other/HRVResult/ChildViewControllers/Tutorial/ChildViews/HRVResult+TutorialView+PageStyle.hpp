#pragma once
// What the tutorial's pages share: the header's place and look, the dark header's buttons and
// the frame of its title between them, the card's title and rule, and the card's scroll area.
// Main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/UIGeometry.hpp"

#include <string_view>

class UIButton;
class UILabel;
class UIScrollView;
class UIView;

namespace HRVResult::TutorialPageStyle {

// The header's top below the page's: 60 pt with a notch, else 45.
[[nodiscard]] CGFloat headerTop();
// The card area's bottom above the page's: 30 pt with a notch, else 20.
[[nodiscard]] CGFloat cardAreaBottomInset();
// White "SFProDisplay-Medium" 14, centred, upper-cased localised text, shrinking to fit down to
// `minimumScale`, on one line.
void styleHeader(UILabel& label, const char* key, CGFloat minimumScale);
// A dark header's button: the localised title in the hex colour, "SFProDisplay-Medium" 15.
void styleHeaderButton(UIButton& button, const char* key, std::string_view hex);
// The card's title: the localised text in "primary_medium_black", `fontName` 15, any lines.
void styleCardTitle(UILabel& label, const char* key, const char* fontName);
// The 1-pt rule under the card's title: "secondary_orange" at half alpha.
void styleRule(UIView& rule);
// No margins, no inset adjustment, the insets given, no indicators; bounces vertically only on a
// short screen (a four-inch or 4.7-inch phone, or a tablet).
void styleScrollView(UIScrollView& scrollView, const UIEdgeInsets& insets);
// The header: `headerTop()` below its superview's top, centred, 0.9 of its width.
void makeHeaderConstraints(UIView& header);
// The column under the header: 38 pt below it, centred, 0.9 of the superview's width.
void makeColumnConstraints(UIView& column, UIView& header);
// A dark header's buttons on the header's line, at the column's left and right edges.
void makeHeaderButtonConstraints(UIView& skip, UIView& next, UIView& header, UIView& column);
// The dark header's title between its buttons: 7 pt from each, on `header`'s line and height,
// as wide as `column` less both buttons and 14 pt.
[[nodiscard]] CGRect titleFrameBetween(const UIView& skip, const UIView& next, const UIView& header,
                                       const UIView& column);

} // namespace HRVResult::TutorialPageStyle
