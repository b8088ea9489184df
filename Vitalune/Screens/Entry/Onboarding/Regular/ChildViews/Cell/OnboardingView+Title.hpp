#pragma once
// The onboarding cards' titles: marks "<" and ">" around the phrases to highlight are removed,
// and every occurrence of a marked phrase is coloured "secondary_rudedov_pink". Main queue only.

#include "UIKit/NSAttributedString.hpp"

#include <string>
#include <vector>

namespace OnboardingTitle {

// The text without any "<" or ">".
[[nodiscard]] std::string withoutMarks(std::string text);
// The phrases between "<" and ">" in `text`, without the marks; none (with the console line
// "invalid regex: …") when the pattern cannot be built.
[[nodiscard]] std::vector<std::string> markedPhrases(const std::string& text);
// Colours every literal occurrence of each phrase in `title` "secondary_rudedov_pink", else the
// colour at the first character (when it has one).
void highlight(NSMutableAttributedString& title, const std::vector<std::string>& phrases);
// A video card's title: `line` without marks in `color`, in the bold 28 / 32 style scaled to the
// screen and centred, with the phrases marked anywhere in `wholeText` highlighted.
[[nodiscard]] std::shared_ptr<NSAttributedString>
videoTitle(const std::string& line, const std::string& wholeText, const char* color);

} // namespace OnboardingTitle
