/*
 * Shows one page at a time, the questions or the result, inside a container that lies beneath a
 * processing view. Both pages are made once and kept as members, so swapping them only moves views
 * in and out of the container. Finishing the processing hides the covering view and puts the
 * result page in place through the same swap.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/HeartRiskTest+Processing.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/HeartRiskTest+StepContainer.hpp"

#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"

HeartRiskTestView::HeartRiskTestView(const CGRect& frame)
    : AppView(frame), stepContainerView(make<HeartRiskTest::StepContainerView>()),
      resultContainerView(make<HeartRiskTest::ResultContainerView>()),
      processingView(make<HeartRiskTest::ProcessingView>()) {}

void HeartRiskTestView::setup() {
    AppView::setup();
    containerView->setBackgroundColor(UIColor::whiteColor());
    addSubview(containerView);
    // Added after the container, so it lies on top. place() touches only the container's children,
    // so a page swap leaves this view where it is.
    addSubview(processingView);
    setBackgroundColor(UIColor::whiteColor());
    containerView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    processingView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void HeartRiskTestView::place(const std::shared_ptr<UIView>& page) {
    // Loops over a copy, because each removal changes the container's own list. The removed pages
    // survive through the members that own them.
    for (const auto& old : std::vector(containerView->subviews()))
        old->removeFromSuperview();
    containerView->addSubview(page);
    // Made anew on each call, since taking a view out of its parent also drops the constraints
    // between the two.
    page->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void HeartRiskTestView::showSteps(const std::optional<VitaluneUser>& userProfile) {
    place(stepContainerView);
    // Started only once the page is in the container, and before the transition is added below, so
    // the new page is what slides in.
    stepContainerView->start(userProfile);
    auto push = Foundation::makeShared<CATransition>();
    push->setType(CATransition::push);
    push->setSubtype(CATransition::fromLeft);
    push->setDuration(0.3);
    push->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut));
    // The animation sits on the container's layer, so the old and new page move together and the
    // processing view stays still. The fixed key makes a second call replace a push that is still
    // running.
    containerView->layer()->add(push, "push");
}

void HeartRiskTestView::finishProcessing(const VitaluneRisk::UserParameters& userParameters,
                                         const std::vector<HeartRiskFactor>& riskFactors,
                                         const std::vector<HeartRiskAdvice>& advice,
                                         int ignoredStepCount, Foundation::Date date,
                                         const VitaluneRisk::RiskParameters& riskParameters) {
    // Needed because showResult leaves the processing view alone, and the result would otherwise
    // be placed beneath it.
    processingView->hide();
    showResult(userParameters, riskFactors, advice, ignoredStepCount, date, riskParameters);
}

// Swaps the page without a transition, unlike showSteps. Any processing view on screen has to be
// hidden by the caller, as finishProcessing does.
void HeartRiskTestView::showResult(const VitaluneRisk::UserParameters& userParameters,
                                   const std::vector<HeartRiskFactor>& riskFactors,
                                   const std::vector<HeartRiskAdvice>& advice, int ignoredStepCount,
                                   Foundation::Date date,
                                   const VitaluneRisk::RiskParameters& riskParameters) {
    place(resultContainerView);
    resultContainerView->configure(userParameters, riskFactors, advice, ignoredStepCount, date,
                                   riskParameters);
}
