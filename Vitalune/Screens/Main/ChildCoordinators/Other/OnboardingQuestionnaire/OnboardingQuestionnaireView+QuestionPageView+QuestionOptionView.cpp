/*
 * Builds one answer row from an icon and a label, and keeps the row flags of a single choice in
 * step with its index list. configure() picks the icon pair and clears the flag; later the owner
 * changes `isSelected` and must call updateSelectionImage() itself, because setting the flag
 * redraws nothing. selectSingleOption() does both for the row that loses the selection and the row
 * that gains it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+QuestionPageView+QuestionOptionView.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Style.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

#include <algorithm>

namespace OnboardingQuestionnaireView {

QuestionOptionView::QuestionOptionView() : QuestionOptionView(CGRect::zero()) {}

QuestionOptionView::QuestionOptionView(const CGRect& frame) : AppSubView(frame) {}

void QuestionOptionView::setupViews() {
    optionView = make<ImageLabelView>();
    optionView->setContentAlignment(ImageLabelView::ContentAlignment::left);
    optionView->setImageSize(24);
    optionView->stackView->setSpacing(12);
    optionView->imageView->setImage(templateImage("OnboardingQuestionnaire/ico_radiobutton_on"));
    optionView->imageView->setTintColor(color("primary_medium_black"));
    optionView->titleLabel->setTextColor(color("primary_medium_black"));
    // Zero lines means no limit, so a long answer wraps and the row grows with it.
    optionView->titleLabel->setNumberOfLines(0);
}

void QuestionOptionView::setup() {
    AppSubView::setup();
    addSubview(optionView);
    (void)addBottomBorder(*this, UIColor::make("#638FDF", 0.15).value_or(UIColor::clearColor()), 1);
    optionView->makeConstraints([](ConstraintMaker& make) {
        // The row has no fixed height: it is the content's height plus 32 points.
        make.top().bottom().equalToSuperview().inset(16);
        make.left().right().equalToSuperview();
    });
}

void QuestionOptionView::configure(const std::string& title, bool isMultipleChoice) {
    selectedStateImage = templateImage(isMultipleChoice ? "OnboardingQuestionnaire/ico_checkbox_on"
                                                        : "OnboardingQuestionnaire/ico_radiobutton_on");
    unselectedStateImage = templateImage(isMultipleChoice
                                             ? "OnboardingQuestionnaire/ico_checkbox_off"
                                             : "OnboardingQuestionnaire/ico_radiobutton_off");
    setStyledText(*optionView->titleLabel, title, TextStyle::semibold20);
    // Both images must be chosen before this point, since updateSelectionImage() shows one of
    // them.
    isSelected = false;
    updateSelectionImage();
}

void QuestionOptionView::updateSelectionImage() {
    optionView->imageView->setImage(isSelected ? selectedStateImage : unselectedStateImage);
    optionView->imageView->setTintColor(
        color(isSelected ? "primary_medium_black" : "primary_medium_gray"));
}

// With `selection` {1} and a tap on row 3, row 1 is cleared, row 3 is marked, `selection` becomes
// {3} and the result is true. A second tap on row 3 returns false, so a single choice cannot be
// emptied by tapping.
bool selectSingleOption(const std::vector<std::shared_ptr<QuestionOptionView>>& rows,
                        std::vector<std::size_t>& selection,
                        const std::shared_ptr<QuestionOptionView>& tapped) {
    const auto found = std::find(rows.begin(), rows.end(), tapped);
    if (found == rows.end()) return false;
    const auto index = static_cast<std::size_t>(found - rows.begin());
    if (selection == std::vector{index}) return false;
    // Just the first index is cleared, which relies on a single choice holding at most one. The
    // range check covers an index that has no row.
    if (!selection.empty() && selection.front() < rows.size()) {
        rows[selection.front()]->isSelected = false;
        rows[selection.front()]->updateSelectionImage();
    }
    tapped->isSelected = true;
    tapped->updateSelectionImage();
    selection = {index};
    return true;
}

} // namespace OnboardingQuestionnaireView
