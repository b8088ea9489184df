/*
 * Runs the test screen from opening to result. The bind() call picks the first page and connects
 * the buttons and page subjects; completed steps are merged into userParameters_, and finishTest
 * derives the risk, the factors and the advice from it, first for the store and then for the
 * result page. The inputs outlive a single run, so retakeTest resets them before it shows the
 * questions again. The view model must be set before bind(), which reads it without a check.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/HeartRiskTest+Processing.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/HeartRiskTest+StepContainer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStyle.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationController.hpp"

namespace {

// Sized to its text at once, since the label serves as a custom title view; setTitleKey repeats
// this for later texts.
std::shared_ptr<UILabel> makeTitleLabel() {
    auto label = Foundation::makeShared<UILabel>();
    label->setTextColor(HeartRiskTest::color("#1F242B"));
    label->setFont(HeartRiskTest::font("SFProDisplay-Bold", 18));
    label->setTextAlignment(NSTextAlignment::center);
    label->setText(localized("heart_risk_test"));
    label->sizeToFit();
    return label;
}

} // namespace

// The label and both buttons exist before any view does, so the bar shows the same objects that
// bind() subscribes to and setTitleKey changes.
HeartRiskTestViewController::HeartRiskTestViewController()
    : titleLabel(makeTitleLabel()), closeNavButton(Foundation::makeShared<AppBarButtonItem>(
                                        UIImage::named("NavigationItem/ico_close"), std::nullopt)),
      helpNavButton(Foundation::makeShared<AppBarButtonItem>(
          UIImage::named("HeartRisk/Test/ico_help"), std::nullopt)),
      userParameters_(HeartRiskTest::defaultUserParameters()) {
    closeNavButton->button->setAccessibilityIdentifier("heartRisk.close");
    helpNavButton->button->setAccessibilityIdentifier("heartRisk.help");
}

// The title is the label itself, not a string, so setTitleKey can change it in place without a new
// style.
NavigationBarStyle HeartRiskTestViewController::navigationBarStyle() const {
    NavigationBarStyle style;
    style.title = NavigationTitle::view(titleLabel);
    style.backgroundColor = UIColor::clearColor();
    style.foregroundColor = HeartRiskTest::color("primary_medium_black");
    return style;
}

LeftBarItem HeartRiskTestViewController::leftBarItem() const {
    return LeftBarItem::custom(helpNavButton);
}

std::shared_ptr<UIBarButtonItem> HeartRiskTestViewController::rightBarButtonItem() const {
    return closeNavButton;
}

// Read from storage at each call, so a profile changed during the test counts from the next step
// on. Without a model, a user service or a stored user the result is empty, and callers must cope
// with that.
std::optional<VitaluneUser> HeartRiskTestViewController::currentProfile() const {
    const auto& model = viewModel();
    if (!model || !model->userService) return std::nullopt;
    const auto stored = model->userService->storedUserObject();
    if (!stored) return std::nullopt;
    return VitaluneUser(*stored);
}

// Resizing has to follow the new text: the frame would otherwise keep the width of the previous
// title.
void HeartRiskTestViewController::setTitleKey(const char* key) {
    titleLabel->setText(localized(key));
    titleLabel->sizeToFit();
}

// Call it once the controller is owned by a shared_ptr, as shared_from_this() below needs that;
// the constructor is too early.
void HeartRiskTestViewController::bind() {
    const auto view = rootView();
    const auto& model = viewModel();
    if (!model->item) {
        view->place(view->stepContainerView);
        view->stepContainerView->start(currentProfile());
    } else {
        // The inputs of the stored result are kept too, so userParameters() agrees with the page
        // shown.
        const auto content = HeartRiskTest::storedResultContent(*model->item, algorithm_);
        userParameters_ = content.userParameters;
        view->place(view->resultContainerView);
        view->resultContainerView->configure(content.userParameters, content.riskFactors,
                                             content.advice, content.ignoredStepCount, content.date,
                                             content.riskParameters);
        setTitleKey("heart_risk_your_heart_risk");
    }
    // The subscriptions are kept in the controller's own disposeBag, so a strong capture would
    // make the controller hold itself alive.
    const auto weak = std::weak_ptr<HeartRiskTestViewController>(
        std::static_pointer_cast<HeartRiskTestViewController>(shared_from_this()));
    tap(closeNavButton->button)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // Tracked before the close request goes out, while the page and its step index still
            // tell where the user was.
            self->trackClosed();
            self->viewModel()->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    tap(helpNavButton->button)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->helpButtonTappedSubject.onNext({});
        })
        .disposed(disposeBag);
    // Connected even when a stored result is shown first: retakeTest can bring up the questions
    // later, and bind() does not run again then.
    view->stepContainerView->stepCompletedSubject.asObservable()
        .subscribe([weak](const VitaluneRisk::StepUserParameters& step) {
            if (const auto self = weak.lock()) self->applyStepParameters(step);
        })
        .disposed(disposeBag);
    // The delayed event arrives on the main scheduler, as finishTest works on views. It carries
    // the last answer and the list of skipped steps.
    view->stepContainerView->flowCompletedSubject.asObservable()
        .delay(0.15, Rx::MainScheduler::instance())
        .subscribe([weak](const HeartRiskTest::StepContainerView::FlowCompleted& completed) {
            if (const auto self = weak.lock()) self->finishTest(completed.first, completed.second);
        })
        .disposed(disposeBag);
    view->resultContainerView->retakeTestButtonTappedSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->retakeTest();
        })
        .disposed(disposeBag);
}

// The merge gets a pointer to the local copy of the profile, or null without one; the pointer is
// valid only during this call.
void HeartRiskTestViewController::applyStepParameters(const VitaluneRisk::StepUserParameters& step) {
    const auto profile = currentProfile();
    HeartRiskTest::applyStepParameters(userParameters_, step, profile ? &*profile : nullptr);
}

// The order matters: the last answer is merged first because the calculator reads userParameters_,
// and the advice needs the finished risk. Saving comes before the two-second overlay, so closing
// the screen during the wait does not lose the result.
void HeartRiskTestViewController::finishTest(const VitaluneRisk::StepUserParameters& step,
                                             const std::vector<HeartRiskTest::Step>& ignoredSteps) {
    applyStepParameters(step);
    const auto risk = algorithm_.calculate(userParameters_);
    const auto skipped = HeartRiskTest::skippedSteps(ignoredSteps);
    const auto factors = HeartRiskTest::makeRiskFactors(
        userParameters_, HeartRiskTestViewModel::defaultRiskFactors(), skipped.cholesterol,
        skipped.systolic);
    const auto advice =
        HeartRiskTest::makeAdvice(userParameters_, HeartRiskTestViewModel::defaultAdvice(), risk);
    const auto date = Foundation::Date::now();
    viewModel()->saveResult(userParameters_, factors, ignoredSteps, date, risk);
    const auto view = rootView();
    view->processingView->show();
    const std::weak_ptr<HeartRiskTestView> weakView = view;
    // The delayed block works on copies, so a later change to userParameters_ cannot alter the
    // result it shows.
    const auto parameters = userParameters_;
    const auto count = static_cast<int>(ignoredSteps.size());
    // The result step holds the root view and completes on it even after a close.
    Foundation::DispatchQueue::main().asyncAfter(
        2.0, [view, parameters, factors, advice, count, date, risk] {
            view->finishProcessing(parameters, factors, advice, count, date, risk);
        });
    setTitleKey("heart_risk_your_heart_risk");
    const auto weak = std::weak_ptr<HeartRiskTestViewController>(
        std::static_pointer_cast<HeartRiskTestViewController>(shared_from_this()));
    if (const auto navigation = navigationController()) {
        const std::weak_ptr<UINavigationBar> bar = navigation->navigationBar();
        UIView::animate(0.3, [bar] {
            if (const auto b = bar.lock()) b->setAlpha(0.001);
        });
    }
    // Same delay as the result step above. The fade takes 0.3 s, so the bar stays faded for about
    // 1.7 s and then returns in one step. The weak reference means a closed screen is not kept
    // alive for this.
    Foundation::DispatchQueue::main().asyncAfter(2.0, [weak] {
        if (const auto self = weak.lock()) self->setNavigationBarAlpha(1);
    });
}

// The bar belongs to the navigation controller, not to this screen, so a changed alpha stays until
// it is set back. Outside a navigation controller nothing happens.
void HeartRiskTestViewController::setNavigationBarAlpha(CGFloat alpha) {
    if (const auto navigation = navigationController()) navigation->navigationBar()->setAlpha(alpha);
}

void HeartRiskTestViewController::trackClosed() {
    const auto& container = rootView()->stepContainerView;
    // The superview tells which page is shown. The step index cannot, because the question page
    // keeps its state while the result page has its place.
    if (!container->superview()) return;
    // After the last answer the index stands past the questions: there is none to name.
    const auto step = HeartRiskTest::stepAt(container->stepIndex());
    if (!step) return;
    AnalyticsService::shared()->track(AnalyticsEvent::heartRiskTest(
        AnalyticsHeartRiskTestEvent::closed(std::string(HeartRiskTest::analyticsName(*step)))));
}

void HeartRiskTestViewController::retakeTest() {
    AnalyticsService::shared()->track(
        AnalyticsEvent::heartRiskTest(AnalyticsHeartRiskTestEvent::start("results")));
    // Without this reset, answers from the finished or stored test would carry over into the new
    // run. It comes before showSteps, so the first new answer already meets the defaults.
    userParameters_ = HeartRiskTest::defaultUserParameters();
    rootView()->showSteps(currentProfile());
    const auto weak = std::weak_ptr<HeartRiskTestViewController>(
        std::static_pointer_cast<HeartRiskTestViewController>(shared_from_this()));
    UIView::animate(0.3, [weak] {
        if (const auto self = weak.lock()) self->setTitleKey("heart_risk_test");
    });
}
