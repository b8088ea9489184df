#pragma once
// The questionnaire result screen's root view: on a dark background under a header picture, the
// congratulation, the main goal and the influencing factors, with back at the top left and
// continue over a fade at the bottom. The goal, the factors and the bottom bar stay transparent
// (continue cannot be tapped) until the entrance keyframes run. Made with make<RootView>(); main
// queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Content.hpp"

#include <map>
#include <memory>
#include <string>

class BounceBottomButton;
class GradientView;
class OneTouchScrollView;
class TitleDescriptionView;
class UIButton;
class UIImageView;
class UIStackView;

namespace OnboardingQuestionnaireResultView {

class InfluencingFactorsView;
class MainGoalView;

class RootView : public AppView {
public:
    RootView();
    explicit RootView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "OnboardingQuestionnaireResultView"; }

    std::shared_ptr<UIImageView> backgroundImageView;
    std::shared_ptr<GradientView> imageGradientView;
    std::shared_ptr<UIButton> backButton;
    std::shared_ptr<OneTouchScrollView> scrollView;
    std::shared_ptr<UIStackView> scrollContentView;
    std::shared_ptr<TitleDescriptionView> readyProfileView;
    std::shared_ptr<MainGoalView> goalView;
    std::shared_ptr<InfluencingFactorsView> influencingFactorsView;
    std::shared_ptr<GradientView> bottomGradientView;
    std::shared_ptr<BounceBottomButton> continueButton;

    void configure(OnboardingQuestionnaireView::GoalPageType goal,
                   const std::map<OnboardingQuestionnaireView::CategoryType, std::string>& categories);
    // Call inside a keyframe animation of `total` seconds: the goal, the factors and the bottom
    // bar slide up and fade in one after another, `step` seconds each.
    void addEntranceKeyframes(double step, double total);

    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace OnboardingQuestionnaireResultView
