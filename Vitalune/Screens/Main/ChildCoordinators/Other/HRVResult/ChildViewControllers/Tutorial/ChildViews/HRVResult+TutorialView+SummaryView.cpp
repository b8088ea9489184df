/*
 * Builds the summary page's explanation: three localised paragraphs become the text of one label,
 * and the opening word of each is picked out for a heavier font. The base class lays out the
 * header and the card, so the code here supplies only the two keys, the label and its place in the
 * card's content stack.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+SummaryView.hpp"

#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

namespace HRVResult {

TutorialView::SummaryView::SummaryView()
    : CardPageView("tutorial_summary_header_title", "tutorial_summary_title") {
    summaryTileView->setUserInteractionEnabled(false);
    contentDescriptionLabel->setTextColor(namedColor("primary_medium_black"));
    contentDescriptionLabel->setFont(font("SFProDisplay-Regular", 15));
    contentDescriptionLabel->setNumberOfLines(0);
    // The text and the bold words come from this one list, so a bold word occurs in the text
    // whatever the language.
    const std::vector<std::string> paragraphs{localized("tutorial_summary_stress"),
                                              localized("tutorial_summary_tension"),
                                              localized("tutorial_summary_energy")};
    contentDescriptionLabel->setText(explanation(paragraphs));
    ::setFont(*contentDescriptionLabel, font("SFProDisplay-Semibold", 16), boldWords(paragraphs));
}

std::string TutorialView::SummaryView::explanation(const std::vector<std::string>& paragraphs) {
    std::string text;
    // "A b" and "C d" give "A b\n\nC d"; an empty list gives an empty string.
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
        text += (i == 0 ? "" : "\n\n") + paragraphs[i];
    return text;
}

std::vector<std::string>
TutorialView::SummaryView::boldWords(const std::vector<std::string>& paragraphs) {
    std::vector<std::string> words;
    // Without a space, find() returns npos and substr() takes the whole paragraph.
    for (const auto& paragraph : paragraphs)
        words.push_back(paragraph.substr(0, paragraph.find(' ')));
    return words;
}

void TutorialView::SummaryView::setupViews() {
    CardPageView::setupViews();
    contentStackView->addArrangedSubview(contentDescriptionLabel);
}

} // namespace HRVResult
