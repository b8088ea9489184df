#pragma once
// The two blocks of the questionnaire result under a caption between hairlines: the main goal in
// a translucent pill, and the influencing factors, one row per answered category in category
// order with its level in the level's colour. Made with make<T>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Content.hpp"

#include <map>
#include <memory>
#include <string>

class TitleDescriptionView;
class UILabel;
class UIStackView;

namespace OnboardingQuestionnaireResultView {

class MainGoalView : public AppSubView {
public:
    using AppSubView::AppSubView;
    [[nodiscard]] std::string className() const override { return "MainGoalView"; }

    std::shared_ptr<UIView> titleLeftSeparatorView;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIView> titleRightSeparatorView;
    std::shared_ptr<TitleDescriptionView> goalView;

protected:
    void setupViews() override;
    void setup() override;
};

class InfluencingFactorsView : public AppSubView {
public:
    using AppSubView::AppSubView;
    [[nodiscard]] std::string className() const override { return "InfluencingFactorsView"; }

    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIView> titleLeftSeparatorView;
    std::shared_ptr<UIView> titleRightSeparatorView;
    std::shared_ptr<UIStackView> factorsStackView;

    // Replaces the rows: one per category of `categories`, in category order.
    void configure(const std::map<OnboardingQuestionnaireView::CategoryType, std::string>& categories);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace OnboardingQuestionnaireResultView
