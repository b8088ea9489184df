/*
 * Turns marked text into a coloured title in two separate passes: one strips the marks from the
 * line to show, the other collects the marked phrases, which are then looked up in the stripped
 * title. Because phrases are matched by their text and not by position, they may come from a
 * longer text than the line shown.
 */
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/OnboardingView+Title.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/NSRegularExpression.hpp"
#include "UIKit/UIColor.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"

#include <algorithm>

namespace OnboardingTitle {

std::string withoutMarks(std::string text) {
    std::erase_if(text, [](char c) { return c == '<' || c == '>'; });
    return text;
}

std::vector<std::string> markedPhrases(const std::string& text) {
    std::vector<std::string> phrases;
    try {
        // Neither mark may occur inside a match, so phrases do not nest: "a <b <c> d" yields only
        // "c". A mark without a partner highlights nothing but is still stripped from the title.
        const Foundation::NSRegularExpression expression("<[^<>]*>");
        for (const auto& match : expression.matches(text))
            phrases.push_back(withoutMarks(Foundation::substring(text, match.range())));
    } catch (const Foundation::NSRegularExpression::Error& error) {
        Foundation::Console::shared().print(std::string("invalid regex: ") + error.what());
    }
    return phrases;
}

void highlight(NSMutableAttributedString& title, const std::vector<std::string>& phrases) {
    for (const auto& phrase : phrases) {
        auto color = UIColor::named("secondary_rudedov_pink");
        // The fallback reads the title's own colour, so a caller has to set that before
        // highlighting.
        if (!color && title.length() > 0)
            color = title.attribute<UIColor>(NSAttributedString::Key::foregroundColor, 0);
        if (!color) continue;
        for (const auto& range : ranges(title.string(), phrase))
            title.addAttribute(NSAttributedString::Key::foregroundColor, *color, range);
    }
}

std::shared_ptr<NSAttributedString> videoTitle(const std::string& line,
                                               const std::string& wholeText, const char* color) {
    const auto title = NSMutableAttributedString::make(withoutMarks(line));
    title->addAttribute(NSAttributedString::Key::foregroundColor,
                        UIColor::named(color).value_or(UIColor::blackColor()),
                        {0, title->length()});
    applyLineHeight(*title, TextStyle::bold28, NSTextAlignment::center, std::nullopt, true);
    // Comes after the base colour, which covers the full length and would otherwise paint over the
    // highlights.
    highlight(*title, markedPhrases(wholeText));
    return title;
}

} // namespace OnboardingTitle
