#pragma once
// Texts of the dashboard panels: keys looked up in the "Localization" table, the panels' case
// rules, "{number}" placeholders, and a label's text set together with its text style (which has
// to be applied again after every change of the text). Main thread for the label helper; the rest
// are pure.

#include "UIKit/UIColor.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"

#include <memory>

#include <string>
#include <string_view>

class UIImageView;
class UILabel;

namespace DashboardView::PanelText {

// The key's text in the "Localization" table of the main bundle (the key itself when missing).
[[nodiscard]] std::string localized(std::string_view key);
// Letters upper-cased by the locale-free rule (a Turkish locale still gives "I").
[[nodiscard]] std::string uppercased(std::string text);
// Each word's first letter upper-cased and the rest lower-cased ("very low" gives "Very Low").
[[nodiscard]] std::string capitalized(std::string text);
// Every "{number}" in `text` replaced by `number` in decimal.
[[nodiscard]] std::string replacingNumber(std::string text, long long number);

// The named colour of the app's catalogue (gray when the catalogue lacks it, which a resource test
// rules out).
[[nodiscard]] UIColor namedColor(const char* name);
// Shows the named image as a template tinted with the hex colour (the panels' view-all arrows).
void setTemplateImage(UIImageView& view, const char* imageName, const char* hexTint);

// Sets the label's text and then applies `style` to the whole of it.
void setStyledText(UILabel& label, const std::string& text, TextStyle style);

} // namespace DashboardView::PanelText
