#pragma once
// The root view of the challenge's start screen: a teal band fading down from the top, the page
// container (the start page, then the chart page pushed in from the right by the continue
// button) and the close button in front. Owned by its controller; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/ChildViews/StartChallengeView+ChartChallengePage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/ChildViews/StartChallengeView+StartChallengePage.hpp"

#include <memory>

class StartChallengeView : public AppView {
public:
    using StartChallengePageView = ::StartChallengePageView;
    using ChartChallengePageView = ::ChartChallengePageView;

    StartChallengeView();
    explicit StartChallengeView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "StartChallengeView"; }

    // Replaces the start page with `page`, pushed in from the right over `duration` seconds.
    void showPage(const std::shared_ptr<UIView>& page, Foundation::TimeInterval duration);

    const std::shared_ptr<GradientView> gradientView = make<GradientView>();
    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIView> pageContainerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<StartChallengePageView> startPageView = make<StartChallengePageView>();
    const std::shared_ptr<ChartChallengePageView> chartPageView = make<ChartChallengePageView>();

protected:
    void setup() override;

private:
    void layoutParts();
    void bindActions();
};
