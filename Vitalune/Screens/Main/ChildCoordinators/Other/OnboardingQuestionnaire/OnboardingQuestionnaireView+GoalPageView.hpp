#pragma once
// The goal page of the questionnaire, shown after a main goal is chosen: the goal's name in a
// pill, an encouragement, the goal's chart played once with its legend, the chart's texts and a
// link to the study behind it (none for lowering stress). Made with make<GoalPageView>(); main
// queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Content.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+GoalPageView+LegendView.hpp"

#include <memory>
#include <optional>

class ImageLabelView;
class TitleDescriptionView;
class UIImageView;
class UILabel;
class UIStackView;

namespace OnboardingQuestionnaireView {

class GoalPageView : public AppSubView {
public:
    using LegendView = OnboardingQuestionnaireView::LegendView;

    GoalPageView();
    explicit GoalPageView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "GoalPageView"; }

    std::optional<GoalPageType> goalType;
    // The study of each goal that has one; a link that is no http(s) address counts as none.
    StudyLinks studyLinks;

    std::shared_ptr<TitleDescriptionView> titleView;
    std::shared_ptr<UILabel> descriptionLabel;
    std::shared_ptr<UIImageView> chartImageView;
    std::shared_ptr<LegendView> chartLegendView;
    std::shared_ptr<UIStackView> bottomStackView;
    std::shared_ptr<TitleDescriptionView> chartInfoView;
    std::shared_ptr<ImageLabelView> sourceView;

    void configure(GoalPageType goal);
    // The chart, its texts and the link fade in after `delay` seconds, 0.2 s each; the chart
    // starts playing 0.2 s after the call.
    void animateAppearance(double delay);
    // The study link of the shown goal; none for a goal without one or none shown.
    [[nodiscard]] std::optional<std::string> studyLink() const;

protected:
    void setupViews() override;
    void setup() override;

private:
    void openStudy();
};

} // namespace OnboardingQuestionnaireView
