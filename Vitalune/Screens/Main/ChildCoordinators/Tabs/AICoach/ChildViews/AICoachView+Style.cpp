/*
 * Resolves the coach views' colours, fonts and image sequences by name, falling back to black, the
 * system font or a shorter list when a lookup finds nothing.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Style.hpp"

#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

#include "UIKit/UIImage.hpp"

namespace AICoachView {

UIColor color(std::string_view name) {
    if (auto named = UIColor::named(name)) return *named;
    return UIColor::make(name).value_or(UIColor::blackColor());
}

UIFont font(std::string_view name, CGFloat size) {
    return UIFont::make(std::string(name), size).value_or(UIFont::systemFont(size));
}

void setBubbleText(UILabel& label, const std::string& text) {
    label.setText(text);
    setParagraphStyle(label, TextStyle::regular17);
}

// The number is not padded: after the prefix, n = 7 gives "007_optimized" and n = 120 gives
// "00120_optimized".
std::string frameName(std::string_view prefix, int n) {
    return std::string(prefix) + "00" + std::to_string(n) + "_optimized";
}

std::vector<std::shared_ptr<UIImage>> frameSequence(std::string_view prefix) {
    std::vector<std::shared_ptr<UIImage>> frames;
    // A frame without an image is skipped, so a position in the result need not be n - 1.
    for (int n = 1; n <= 120; ++n)
        if (auto image = UIImage::named(frameName(prefix, n))) frames.push_back(std::move(image));
    return frames;
}

} // namespace AICoachView
