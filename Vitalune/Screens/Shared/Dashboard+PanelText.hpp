#pragma once
// Texts of the dashboard panels: keys looked up in the "Localization" table, the panels' case
// rules, "{number}" placeholders, date lines, a label's text set together with its text style
// (which has to be applied again after every change of the text), and the card helpers the panels
// share. Main thread for the label helper; the rest
// are pure.

#include "Foundation/Date.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIColor.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"

#include <memory>

#include <string>
#include <string_view>
#include <variant>

class UIImageView;
class UIView;
class UILabel;
class UIView;

namespace DashboardView::PanelText {

// The key's text in the "Localization" table of the main bundle (the key itself when missing).
using ::localized;
// Letters upper-cased by the locale-free rule (a Turkish locale still gives "I").
[[nodiscard]] std::string uppercased(std::string text);
// Each word's first letter upper-cased and the rest lower-cased ("very low" gives "Very Low").
[[nodiscard]] std::string capitalized(std::string text);
// The time of `date` in the locale's short style, following the user's 12/24-hour setting.
[[nodiscard]] std::string shortTimeText(Foundation::Date date);
// `text` without any ".".
[[nodiscard]] std::string removingDots(std::string text);
// The last measurement's header line: month abbreviation and day without dots, ", ", the short
// time, all upper-cased ("DEC 14, 9:02 PM").
[[nodiscard]] std::string measurementDateLine(Foundation::Date date);
// Every `placeholder` in `text` replaced by `value`.
[[nodiscard]] std::string replacing(std::string text, std::string_view placeholder,
                                    const std::string& value);
// Every "{number}" in `text` replaced by `number` in decimal.
[[nodiscard]] std::string replacingNumber(std::string text, long long number);

// The named colour of the app's catalogue (gray when the catalogue lacks it, which a resource test
// rules out).
[[nodiscard]] UIColor namedColor(const char* name);
// Shows the named image as a template tinted with the hex colour (the panels' view-all arrows).
void setTemplateImage(UIImageView& view, const char* imageName, const char* hexTint);

// The white rounded card body of a panel (corner radius 12, clipping).
void styleCard(UIView& card);
// The header row of a white card: the icon (24 x 24, 16 in from the card's top and left), the
// upper-cased caption 8 right of it in "primary_gray" semibold 14, and the view-all arrow
// (24 x 24, 16 from the right, tinted "#9BAAB8"), all centred on the icon's middle.
void layoutCardHeader(const std::shared_ptr<UIImageView>& icon,
                      const std::shared_ptr<UILabel>& caption, const std::string& captionText,
                      const std::shared_ptr<UIImageView>& arrow);
// The 1-pt separator 16 below the header's icon, inset 16 left and right.
void layoutCardSeparator(const std::shared_ptr<UIView>& separator,
                         const std::shared_ptr<UIImageView>& icon);

// Sets the label's text and then applies `style` to the whole of it.
void setStyledText(UILabel& label, const std::string& text, TextStyle style);

// The month-and-day text of the date, capitalised, with every "." removed ("Déc 14" in French).
[[nodiscard]] std::string activityDayText(Foundation::Date date);

// The press feedback of a card (it shrinks while pressed), for as long as `bag` keeps it.
void bindPressScale(const std::shared_ptr<UIView>& card, Rx::DisposeBag& bag);
// A panel's section title 8 pt from its top and 16 pt from its left, and the view-all button
// beside it as tall as the title, its right 16 pt from the panel's right.
void layoutTitleAndViewAll(const std::shared_ptr<UILabel>& title,
                           const std::shared_ptr<UIView>& viewAllButton);

// Adds a tap recogniser to `view` and sends one empty value on `subject` per recognised tap, for
// as long as `bag` keeps the subscription.
void bindTap(const std::shared_ptr<UIView>& view, Rx::PublishSubject<std::monostate> subject,
             Rx::DisposeBag& bag);

} // namespace DashboardView::PanelText
