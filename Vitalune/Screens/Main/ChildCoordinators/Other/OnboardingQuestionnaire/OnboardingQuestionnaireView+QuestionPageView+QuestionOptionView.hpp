#pragma once
// An answer row of the questionnaire and of the reminder pages: a radio-button or check-box icon
// beside the option text, over a hairline. It only shows its selection; its owner decides it.
// Made with make<QuestionOptionView>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <string>
#include <vector>

class ImageLabelView;
class UIImage;

namespace OnboardingQuestionnaireView {

class QuestionOptionView : public AppSubView {
public:
    QuestionOptionView();
    explicit QuestionOptionView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "QuestionOptionView"; }

    std::shared_ptr<UIImage> selectedStateImage;
    std::shared_ptr<UIImage> unselectedStateImage;
    // Shown by updateSelectionImage(); false after every configuration.
    bool isSelected = false;
    std::shared_ptr<ImageLabelView> optionView;

    // Check boxes for a multiple choice, radio buttons otherwise; unselected afterwards.
    void configure(const std::string& title, bool isMultipleChoice);
    // The selected or unselected icon, tinted "primary_medium_black" or "primary_medium_gray".
    void updateSelectionImage();

protected:
    void setupViews() override;
    void setup() override;
};

// A tap on `tapped` among the rows of a single choice: it becomes the one selected row and
// `selection` its index. Returns false (and changes nothing) when it already was, or when it is
// none of `rows`.
bool selectSingleOption(const std::vector<std::shared_ptr<QuestionOptionView>>& rows,
                        std::vector<std::size_t>& selection,
                        const std::shared_ptr<QuestionOptionView>& tapped);

} // namespace OnboardingQuestionnaireView
