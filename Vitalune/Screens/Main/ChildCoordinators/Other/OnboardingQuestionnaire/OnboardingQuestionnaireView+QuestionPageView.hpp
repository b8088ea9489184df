#pragma once
// The question page of the questionnaire: the page's title and subtitle over its answer rows. It
// turns taps on the rows into the page's selection (one answer; several on `habits`, where the
// none answer stands alone) and reports each change on `optionsWasUpdatedSubject`. One page view
// serves every question: its owner sets `type`, calls configure() and restores the answers.
// Made with make<QuestionPageView>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Content.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+QuestionPageView+QuestionOptionView.hpp"

#include "Rx/PublishSubject.hpp"

#include <memory>
#include <vector>

class TitleDescriptionView;
class UIStackView;

namespace OnboardingQuestionnaireView {

class QuestionPageView : public AppSubView {
public:
    using QuestionOptionView = OnboardingQuestionnaireView::QuestionOptionView;

    QuestionPageView();
    explicit QuestionPageView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "QuestionPageView"; }

    // The selection after each change made by a tap.
    Rx::PublishSubject<std::vector<std::size_t>> optionsWasUpdatedSubject;
    // Indexes into the current options, in the order chosen.
    std::vector<std::size_t> selectedOptionIndexes;
    PageType type = PageType::mainHealthGoal;
    std::vector<std::shared_ptr<QuestionOptionView>> optionViews;
    std::shared_ptr<UIStackView> stackView;
    std::shared_ptr<TitleDescriptionView> questionView;
    std::shared_ptr<UIStackView> optionsStackView;

    // Shows `type`: its texts and new, unselected, transparent rows. The selection is left to the
    // caller, who sets it (and the rows' isSelected) afterwards.
    void configure();
    // Call inside a keyframe animation of `total` seconds: the rows slide in one after another.
    void animateOptionsAppearance(double step, double total);
    // What a tap on the row does.
    void optionTapped(const std::shared_ptr<QuestionOptionView>& view);

protected:
    void setupViews() override;
    void setup() override;

private:
    void reloadOptions();
    void emitSelection() { optionsWasUpdatedSubject.onNext(selectedOptionIndexes); }
};

} // namespace OnboardingQuestionnaireView
