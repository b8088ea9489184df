// The heart-risk test opened from the dashboard on the simulated clock: the last answer stores the
// result 150 ms later and shows the processing overlay with the bar faded, the result page comes
// two seconds after; a close right after the last answer names no step; the close sends one
// disappeared event and leaves nothing alive; the result page's close sends no close event; a
// retake starts the questions again from the left; a stored result opens on its page; help opens
// over the test and closes back to it.

#include "DashboardHostTestSupport.hpp"

#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Help/HeartRiskTestHelpViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/HeartRiskTest+Processing.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/HeartRiskTest+StepContainer+Controls.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/HeartRiskTest+StepContainer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestViewController.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Foundation/UserDefaults.hpp"
#include "SafariServices/SFSafariViewController.hpp"
#include "WebKit/WKWebView.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"
#include "UIKit/UINavigationBar.hpp"

#include <string>
#include <vector>

namespace {

using Launch = screen_host::ScreenHost;
using dashboard_host::DashboardApp;

using Parameters = VitaluneRisk::StepUserParameters;

// Fixture for the tests below: each one gets its own app with a saved profile. The helpers find
// the screen through whatever is on top, so answerAll and tapClose may be called only after open
// and while the heart-risk test is the top screen. No helper but open moves the clock, which
// leaves the timing of an answer or a close to the test itself.
class HeartRiskTestFlowTest : public ::testing::Test {
protected:
    // The profile is saved before any test opens the screen, because the finished parameters take
    // gender and age from it. The browser outcome is set first, so a page opened later finds its
    // answer ready.
    void SetUp() override {
        app = std::make_unique<DashboardApp>();
        // The browser's pages answer from here; no request leaves the machine.
        WKWebView::Outcomes::shared()->set("https://", {WKWebView::Outcome::Kind::finish,
                                                        "<title>A page</title>"});
        VitaluneUser user;
        user.age = 55;
        user.gender = Gender::female;
        ASSERT_TRUE(app->container->userService->save(user));
        DashboardApp::settle();
    }
    // The app goes here, while the counter and the bag still exist, so an event sent during its
    // teardown still has a live counter to write to.
    void TearDown() override { app.reset(); }

    // Opens the test from the dashboard's panel.
    void open() {
        // The tap enters through the view model's subject, so the dashboard's own route to the
        // coordinator runs without the panel having to be laid out or hit.
        app->dashboard()->viewModel->heartRiskTappedSubject.onNext({});
        DashboardApp::settle();
        Launch::advance(1);
        ASSERT_TRUE(controller());
    }
    // Takes the first controller of the top screen's navigation stack and returns null when there
    // is no top, no navigation, an empty stack or another type in front. The tests use that null
    // as proof that the test has closed.
    static std::shared_ptr<HeartRiskTestViewController> controller() {
        const auto top = DashboardApp::top();
        const auto navigation = top ? top->navigationController() : nullptr;
        if (!navigation || navigation->viewControllers().empty()) return nullptr;
        return std::dynamic_pointer_cast<HeartRiskTestViewController>(
            navigation->viewControllers().front());
    }
    // Looks among the dashboard's child coordinators, so it gives null once the dashboard has let
    // the flow go. The result is a strong reference: a test that checks for release must keep it
    // only weakly.
    std::shared_ptr<HeartRiskTestCoordinator> coordinator() const {
        for (const auto& [id, child] : app->dashboard()->childCoordinators())
            if (auto test = std::dynamic_pointer_cast<HeartRiskTestCoordinator>(child)) return test;
        return nullptr;
    }
    // Sends the seven answers: race, cholesterol skipped, HDL 50, systolic 120, no treatment,
    // no diabetes, never smoked; the last one at the end.
    static void answerAll() {
        // The container is looked up once, but its current tile is asked for again before every
        // answer, since an answer moves the container on to the next question. The order below
        // must therefore match the order of the questions.
        const auto container = controller()->rootView()->stepContainerView;
        // Builds an answer holding one clinical value. The optional clinicData has to be filled
        // before set runs, because set receives the dereferenced struct. Race sits outside
        // clinicData and is built by hand.
        const auto clinic = [](auto set) {
            Parameters p;
            p.clinicData = Parameters::ClinicData{};
            set(*p.clinicData);
            return p;
        };
        using Data = Parameters::ClinicData;
        Parameters race;
        race.race = Race::american;
        container->currentTile()->stepDoneSubject.onNext(race);
        // The skip goes through its own subject yet still carries a value, 200. The first test
        // finds both traces later: a total cholesterol of 200 and skippedCholesterolStep set in
        // the result.
        container->currentTile()->stepNotSureDoneSubject.onNext(
            clinic([](Data& d) { d.totalCholesterol = 200; }));
        container->currentTile()->stepDoneSubject.onNext(clinic([](Data& d) { d.hdlc = 50; }));
        container->currentTile()->stepDoneSubject.onNext(clinic([](Data& d) { d.systolicBP = 120; }));
        container->currentTile()->stepDoneSubject.onNext(
            clinic([](Data& d) { d.isTreatedForHypertension = false; }));
        container->currentTile()->stepDoneSubject.onNext(clinic([](Data& d) { d.isDiabetes = false; }));
        // This answer starts the 150 ms wait. The clock is not advanced here, so the caller's
        // first advance counts from zero.
        container->currentTile()->stepDoneSubject.onNext(
            clinic([](Data& d) { d.smokerStatus = SmokerStatus::never; }));
    }
    static void tapClose() {
        // The action is sent straight to the button with no hit testing, so the result does not
        // depend on what lies over the bar or how faded it is.
        controller()->closeNavButton->button->sendActions(UIControlEvents::touchUpInside);
    }
    int disappeared() const { return disappeared_; }
    // Has to be called before the close, so that the subscription is in place when the event is
    // sent.
    void countDisappeared() {
        app->router().observers.highRiskTest.disappearedSubject.asObservable()
            .subscribe([this](const auto&) { ++disappeared_; })
            .disposed(bag);
    }

    std::unique_ptr<DashboardApp> app;
    int disappeared_ = 0;
    // Declared last and so destroyed first: the subscription that writes to disappeared_ ends
    // before the counter does.
    Rx::DisposeBag bag;
};

TEST_F(HeartRiskTestFlowTest, TheLastAnswerStoresTheResultAndShowsItTwoSecondsLater) {
    open();
    const auto screen = controller();
    const auto view = screen->rootView();
    const auto bar = screen->navigationController()->navigationBar();
    EXPECT_EQ(screen->titleLabel->text(), "Heart risk test");
    const auto& config = app->container->sessionService->heartRiskTestResultConfig;
    answerAll();
    // The two advances straddle the 150 ms mark: at 0.149 s nothing is stored, and at 0.149 +
    // 0.002 = 0.151 s the result, the event and the push flag are all there.
    Launch::advance(0.149);
    EXPECT_FALSE(config->heartRiskTestResult());
    EXPECT_EQ(DashboardApp::events("Risk_test_completed"), 0);
    Launch::advance(0.002);
    ASSERT_TRUE(config->heartRiskTestResult());
    EXPECT_EQ(DashboardApp::events("Risk_test_completed"), 1);
    // The tolerance accepts 1.85 to 1.95, that is 1.9 to one decimal. The figure depends on the
    // profile as well as on the seven answers, so a change to either moves it.
    EXPECT_NEAR(config->heartRiskTestResult()->userRiskPercentage, 1.9, 0.05);
    EXPECT_TRUE(Foundation::UserDefaults::standard()->boolForKey(
        HeartRiskTestViewModel::pushScheduledKey));
    EXPECT_EQ(screen->titleLabel->text(), "Your heart risk");
    // The overlay fades in over 0.5 s while the bar fades out; the heart starts at 0.35 s.
    EXPECT_DOUBLE_EQ(view->processingView->alpha(), 1);
    // Only 1 ms of the fade has passed, yet both alphas already read as their end values, because
    // an animated view property takes its final value at once and only the drawing lags behind.
    EXPECT_DOUBLE_EQ(bar->alpha(), 0.001);
    EXPECT_FALSE(view->processingView->imageView->isAnimating());
    // The clock is now 0.511 s after the last answer, 0.361 s after the overlay appeared, just
    // past the heart's 0.35 s start.
    Launch::advance(0.36);
    EXPECT_TRUE(view->processingView->imageView->isAnimating());
    // This brings the clock to 2.111 s. The page change is due at 0.15 + 2 = 2.15 s, so the step
    // container must still be in place.
    Launch::advance(1.6);
    EXPECT_TRUE(view->stepContainerView->superview()) << "the last question under the overlay";
    // At 2.211 s the change has happened. The containers take turns in the view tree, so a
    // superview tells which one is shown.
    Launch::advance(0.1); // 2.15 s after the last answer
    EXPECT_FALSE(view->stepContainerView->superview());
    EXPECT_TRUE(view->resultContainerView->superview());
    EXPECT_DOUBLE_EQ(bar->alpha(), 1);
    EXPECT_DOUBLE_EQ(view->processingView->alpha(), 0);
    EXPECT_TRUE(view->processingView->imageView->isAnimating()) << "until the fade has ended";
    // The clock reaches 2.811 s, 0.661 s after the change. The overlay's alpha read 0 from the
    // start of its fade, so only the heart's stop shows that the fade is over.
    Launch::advance(0.6);
    EXPECT_FALSE(view->processingView->imageView->isAnimating());
    // The answers merged with the profile: a woman of 55 with the skipped cholesterol at 200.
    EXPECT_EQ(screen->userParameters().gender, Gender::female);
    // None of the answers carried an age or a gender, so these two can only have come from the
    // saved profile.
    EXPECT_EQ(screen->userParameters().age, 55);
    EXPECT_EQ(screen->userParameters().race, Race::american);
    EXPECT_EQ(screen->userParameters().clinicData.totalCholesterol, 200);
    EXPECT_EQ(screen->userParameters().clinicData.hdlc, 50);
    EXPECT_TRUE(config->heartRiskTestResult()->skippedCholesterolStep);
}

TEST_F(HeartRiskTestFlowTest, ACloseRightAfterTheLastAnswerNamesNoStep) {
    countDisappeared();
    open();
    answerAll();
    // At 50 ms the close falls inside the 150 ms wait: all seven questions are answered, but the
    // result is not yet stored.
    Launch::advance(0.05);
    tapClose();
    DashboardApp::settle();
    // Three seconds cover both the store at 0.15 s and the page change at 2.15 s, so anything
    // still pending after the close has had its chance to run.
    Launch::advance(3);
    EXPECT_EQ(DashboardApp::events("Risk_test_closed"), 0);
    EXPECT_EQ(disappeared(), 1);
    EXPECT_FALSE(controller());
    // The finish already on its way still stores the answered test.
    EXPECT_EQ(DashboardApp::events("Risk_test_completed"), 1);
}

TEST_F(HeartRiskTestFlowTest, TheCloseNamesTheOpenQuestionAndLeavesNothingAlive) {
    countDisappeared();
    open();
    // Weak pointers, because a strong one held here would itself keep the screen or the flow alive
    // and make the expiry checks below fail.
    std::weak_ptr<HeartRiskTestViewController> screen = controller();
    std::weak_ptr<HeartRiskTestCoordinator> flow = coordinator();
    // Shows that the flow was found at all. Without it, a coordinator that was never there would
    // also count as released at the end.
    ASSERT_FALSE(flow.expired());
    tapClose();
    EXPECT_EQ(disappeared(), 1) << "at once, before the dismissal ends";
    DashboardApp::settle();
    Launch::advance(2);
    EXPECT_EQ(DashboardApp::events("Risk_test_closed"), 1);
    bool named = false;
    // The event count sees just the name, so the step is looked for in the log: one line must hold
    // both the event and the question. It is race because nothing has been answered yet.
    for (const auto& line : Launch::lines())
        named = named || (line.find("Risk_test_closed") != std::string::npos &&
                          line.find("race") != std::string::npos);
    EXPECT_TRUE(named);
    EXPECT_TRUE(screen.expired());
    EXPECT_TRUE(flow.expired());
    // Counted a second time after the dismissal has ended, to catch a second event sent by the
    // dismissal itself.
    EXPECT_EQ(disappeared(), 1);
    // Closed before its last answer, the test stored nothing.
    EXPECT_FALSE(app->container->sessionService->heartRiskTestResultConfig->heartRiskTestResult());
    EXPECT_EQ(DashboardApp::events("Risk_test_completed"), 0);
}

TEST_F(HeartRiskTestFlowTest, TheResultPageClosesSilentlyAndARetakeStartsAgainFromTheLeft) {
    countDisappeared();
    open();
    answerAll();
    // Three seconds go past the page change at 2.15 s, so the result page is up before the retake
    // is asked for.
    Launch::advance(3);
    const auto screen = controller();
    const auto view = screen->rootView();
    ASSERT_TRUE(view->resultContainerView->superview());
    view->resultContainerView->retakeTestButtonTappedSubject.onNext({});
    EXPECT_EQ(DashboardApp::events("Risk_test_start"), 2); // the dashboard's and the retake's
    bool fromResults = false;
    for (const auto& line : Launch::lines())
        fromResults = fromResults || (line.find("Risk_test_start") != std::string::npos &&
                                      line.find("results") != std::string::npos);
    EXPECT_TRUE(fromResults);
    // The clock has not moved since the request, so the containers must be swapped in the same
    // call and not when the transition ends.
    EXPECT_FALSE(view->resultContainerView->superview());
    EXPECT_TRUE(view->stepContainerView->superview());
    EXPECT_EQ(view->stepContainerView->stepIndex(), 0);
    // The transition is read from the layer under its key, which works only while it is still
    // attached. Advancing the clock before this line could let the 0.3 s run out and remove it.
    const auto push =
        std::dynamic_pointer_cast<CATransition>(view->containerView->layer()->animation("push"));
    ASSERT_TRUE(push);
    EXPECT_EQ(push->subtype(), CATransition::fromLeft);
    EXPECT_DOUBLE_EQ(push->duration(), 0.3);
    // The retake puts the parameters back to the defaults, age included, although a finished run
    // fills the age in from the profile.
    const auto& answers = screen->userParameters();
    const auto defaults = HeartRiskTest::defaultUserParameters();
    EXPECT_EQ(answers.age, defaults.age);
    EXPECT_EQ(answers.race, defaults.race);
    EXPECT_EQ(answers.clinicData.hdlc, defaults.clinicData.hdlc);
    EXPECT_EQ(answers.clinicData.systolicBP, defaults.clinicData.systolicBP);
    // A second run stores again; its result page's close sends no close event.
    answerAll();
    Launch::advance(3);
    // Two completions, one for each run, show that the retake's result is stored again and not
    // held back by the first.
    EXPECT_EQ(DashboardApp::events("Risk_test_completed"), 2);
    tapClose();
    DashboardApp::settle();
    Launch::advance(2);
    EXPECT_EQ(DashboardApp::events("Risk_test_closed"), 0);
    EXPECT_EQ(disappeared(), 1);
}

TEST_F(HeartRiskTestFlowTest, AStoredResultOpensOnItsPageAndHelpClosesBackToIt) {
    // The first run is only there to leave a stored result. The second open uses the same app, so
    // the session service still holds it.
    open();
    answerAll();
    Launch::advance(3);
    tapClose();
    DashboardApp::settle();
    Launch::advance(2);
    const auto stored = app->container->sessionService->heartRiskTestResultConfig
                            ->heartRiskTestResult();
    ASSERT_TRUE(stored);
    open();
    const auto screen = controller();
    const auto view = screen->rootView();
    // No answer was given after this opening, so the result page comes from the stored result
    // alone, without questions or overlay.
    EXPECT_TRUE(view->resultContainerView->superview());
    EXPECT_FALSE(view->stepContainerView->superview());
    EXPECT_EQ(screen->titleLabel->text(), "Your heart risk");
    screen->helpNavButton->button->sendActions(UIControlEvents::touchUpInside);
    DashboardApp::settle();
    Launch::advance(1);
    const auto help = std::dynamic_pointer_cast<HeartRiskTestHelpViewController>(DashboardApp::top());
    ASSERT_TRUE(help);
    // 43 is the length of the expected ending, so the two must be changed together. Just the
    // path's end is compared, not the host.
    EXPECT_EQ(help->viewModel()->guidelineAddress.substr(help->viewModel()->guidelineAddress.size() - 43),
              "/doi/pdf/10.1161/01.cir.0000437741.48606.98");
    // The whole link text takes the tap, and the guideline opens in the in-app browser.
    const auto page = help->rootView();
    // Frames are final only after a layout pass. The button and its label are compared by frame,
    // so the two must match in both place and size.
    page->layoutIfNeeded();
    EXPECT_EQ(page->sourceLinkButton->frame(), page->sourceLinkButtonTitleLabel->frame());
    const auto link = page->sourceLinkButtonTitleLabel;
    EXPECT_EQ(link->convert(link->bounds(), nullptr).minX(), 16) << "inside the page's side insets";
    // 32 is the 16 inset on both sides. On a scroll view 390 wide, the content may be at most 358,
    // which leaves nothing to scroll sideways.
    EXPECT_LE(page->scrollView->contentSize().width + 32, page->scrollView->bounds().size.width);
    page->sourceLinkButton->sendActions(UIControlEvents::touchUpInside);
    DashboardApp::settle();
    Launch::advance(1);
    const auto browser = std::dynamic_pointer_cast<SFSafariViewController>(DashboardApp::top());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->url().absoluteString(), help->viewModel()->guidelineAddress);
    browser->dismiss(false);
    DashboardApp::settle();
    help->closeNavButton->button->sendActions(UIControlEvents::touchUpInside);
    DashboardApp::settle();
    Launch::advance(1);
    // Compares pointers: the same screen must be back on top, not a new one built in its place.
    EXPECT_EQ(controller(), screen);
    EXPECT_TRUE(view->resultContainerView->superview());
}

TEST_F(HeartRiskTestFlowTest, ASecondHelpTapDuringThePresentationOpensNothing) {
    open();
    const auto screen = controller();
    const auto& help = screen->helpNavButton->button;
    // The button's place is taken in window coordinates before the help opens, so both taps land
    // on the same point. They go through the window, unlike the direct actions in the other tests,
    // so whatever covers the button or blocks touches has its effect.
    const auto frame = help->convert(help->bounds(), nullptr);
    const auto window = UIWindow::keyWindow();
    UIInput::tap(window, {frame.midX(), frame.midY()});
    DashboardApp::settle();
    UIInput::tap(window, {frame.midX(), frame.midY()}); // while the help comes up
    Launch::advance(1);
    const auto flow = coordinator();
    ASSERT_TRUE(flow);
    // The child count reveals a second help flow even if its screen never came up. After the close
    // it must fall to zero, so the finished flow is released as well.
    EXPECT_EQ(flow->childCoordinators().size(), 1u);
    const auto shown = std::dynamic_pointer_cast<HeartRiskTestHelpViewController>(DashboardApp::top());
    ASSERT_TRUE(shown);
    shown->closeNavButton->button->sendActions(UIControlEvents::touchUpInside);
    DashboardApp::settle();
    Launch::advance(1);
    EXPECT_EQ(controller(), screen);
    EXPECT_TRUE(flow->childCoordinators().empty());
}

} // namespace
