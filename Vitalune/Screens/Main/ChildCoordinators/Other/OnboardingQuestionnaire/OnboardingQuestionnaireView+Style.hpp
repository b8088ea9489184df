#pragma once
// Looks the questionnaire's screens share: named colours and template images of the app's
// resources, and texts set with a text style. Main queue only.

#include "Vitalune/Extensions/UIKit/TextStyle.hpp"

#include "Rx/Observable.hpp"
#include "UIKit/NSLayoutAnchor.hpp"
#include "UIKit/UIColor.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

class BounceBottomButton;
class GradientView;
class ImageLabelView;
class TitleDescriptionView;
class UIImage;
class UIScrollView;
class UIButton;
class UIStackView;
class UILabel;
class UISwitch;
class UIView;

namespace OnboardingQuestionnaireView {

// The named colour; black when the catalogue lacks it.
[[nodiscard]] UIColor color(std::string_view name);
// The named image drawn as a template (tinted by its view); none when it is missing.
[[nodiscard]] std::shared_ptr<UIImage> templateImage(std::string_view name);
// Sets the label's text (none clears it) and restyles it with `style` at its fixed size.
void setStyledText(UILabel& label, const std::optional<std::string>& text, TextStyle style);
// Adds a tap recogniser to `view`; one event each time it recognises a tap.
[[nodiscard]] Rx::Observable<std::monostate> recognizedTaps(const std::shared_ptr<UIView>& view);

// A reminder time's row on or off: it takes touches only while on; its text turns
// "primary_medium_black" (off: "primary_medium_gray") in semibold 20 and its arrow "primary_gray"
// (off: "primary_medium_gray"), cross-fading over 0.25 s under the key "fadeTransition".
void setReminderRowEnabled(ImageLabelView& row, bool isEnabled);

// A reminder time's row: the time text in "primary_medium_black" on the left inside `insets`, and
// the back arrow turned to point right, 24 points square, in "primary_gray" on the right.
void styleReminderRow(ImageLabelView& row, const UIEdgeInsets& insets);
// The switch that allows reminders: "primary_medium_black" when on, with a white thumb.
void styleRemindersSwitch(UISwitch& control);
// The switch's label `gap` points below `above`, from the left edge to 8 points before the
// switch, which sits at its natural size on the right edge, centred on the label.
void layoutRemindersSwitchRow(UIView& above, UILabel& label,
                              const std::shared_ptr<UISwitch>& control, CGFloat gap);

// A question's title and subtitle: left-aligned, 16 apart, the title "primary_medium_black" in
// bold 28 and the subtitle "primary_gray" in regular 17, both on as many lines as they need.
void styleQuestionView(TitleDescriptionView& view, const std::optional<std::string>& title,
                       const std::optional<std::string>& subtitle);

// The back arrow of the questionnaire's screens, tinted `tintName`.
[[nodiscard]] std::shared_ptr<UIButton> makeBackButton(std::string_view tintName);
// The back arrow in a header: 28 points square, 11 below the safe area's top and 14 from the
// left, the header ending 11 below it.
void layoutHeaderBackButton(UIView& host, UIButton& backButton);

// The paged screens' scroller: insets adjusted always, no indicators, always bouncing vertically,
// `topInset` above and 20 points below the content.
void styleContentScrollView(UIScrollView& scrollView, CGFloat topInset);
// The fade behind a bottom button: `colorName` from transparent to opaque over its top 15 %; it
// takes the touches that land on it.
[[nodiscard]] std::shared_ptr<GradientView> makeBottomGradient(std::string_view colorName);
// The paged screens' layout below their header (all already in `host`): the scroller from `top`
// to the fade, its vertical stack 32 points in from each side, the fade over the scroller's last
// 20 points down to the bottom, and the 56-point button 32 points inside the fade, 20 above the
// safe area's bottom.
void layoutPagedContent(UIView& host, const NSLayoutYAxisAnchor& top, UIScrollView& scrollView,
                        const std::shared_ptr<UIStackView>& stack,
                        const std::shared_ptr<GradientView>& gradient,
                        const std::shared_ptr<BounceBottomButton>& button);

} // namespace OnboardingQuestionnaireView
