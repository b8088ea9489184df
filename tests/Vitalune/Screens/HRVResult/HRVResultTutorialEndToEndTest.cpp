// The result tutorial over a host and the result screens' services, driven through the input
// driver on the simulated clock as a person meets it on the first result screen: it dissolves in
// over the screen, Next walks its pages, the last Next closes it and the review prompt follows
// once, and later result screens show it no more. The dark style and the decision whether to show
// it at all.

#include "ResultHostTestSupport.hpp"
#include "ResultMeasurementTestSupport.hpp"
#include "TutorialEvents.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+BlackFeedbackView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+FeedbackView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+SummaryView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+TilePages.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/HRVResult+TutorialViewController.hpp"
#include "StoreKit/SKStoreReviewController.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"

#include <functional>

namespace hrv_result_tutorial_end_to_end_test {

using Launch = screen_host::ScreenHost;
using ResultApp = result_host::ResultHost;
using result_harness::measurement;
using tutorial_events::tutorialEvents;
using Strings = std::vector<std::string>;

namespace {

// The cast gives null when another controller is on top, which is how the tests below tell that no
// tutorial is shown.
std::shared_ptr<HRVResult::TutorialViewController> tutorialOnTop() {
    return std::dynamic_pointer_cast<HRVResult::TutorialViewController>(ResultApp::top());
}

const nlohmann::json reviewAfterTutorial = {{"after_result_tutorial_passed", true}};

// Opens the result of `item` and follows the clock in small steps until the screen has settled,
// keeping the shown opacities of the tutorial's view on the way.
std::vector<double> openWatchingTheTutorial(ResultApp& app, const HealthVariability& item) {
    // The subscription lives in the app's bag, so it outlasts this function and the opened result
    // stays in place for the caller.
    app.router()
        .navigator.openResult(item, HRVResultSpot::afterMeasure, app.main(), ResultApp::top())
        .subscribe()
        .disposed(app.bag);
    std::vector<double> opacities;
    // Forty steps of 0.05 cover two seconds, enough for the screen to settle and fine enough to
    // catch a fade halfway.
    for (int i = 0; i < 40; ++i) {
        Launch::advance(0.05);
        // Reads the opacity of the presentation layer, because the layer's own value already holds
        // the end of an animation while it is still running. Nothing is kept while something else
        // is on top, so an empty result means that no step found the tutorial there.
        if (const auto tutorial = tutorialOnTop())
            opacities.push_back(tutorial->view()->layer()->presentationOrSelf()->opacity());
    }
    return opacities;
}

// A result screen has to be open, since its header is reached without a check. The three seconds
// let it leave before the caller opens the next one.
void closeResult() {
    UIInput::tap(ResultApp::screen()->rootView()->headerView->closeButton);
    Launch::advance(3);
}

TEST(HRVResultTutorialEndToEndTest, TheFirstResultDissolvesItInAndNextWalksEveryPage) {
    ResultApp app(nlohmann::json{{"result_tutor", true}, {"rate_us_config", reviewAfterTutorial}});
    const auto& defaults = app.dependencies().sessionService->hrvResultConfig->userDefaults;
    // The value is optional, so this holds for a false that is really there and would fail for a
    // missing one.
    EXPECT_EQ(defaults->optionalBool("passedTutorial"), false);
    // The tutorial's events are collected from the console, so clearing it makes the later
    // comparison cover this opening alone.
    Foundation::Console::shared().clear();
    // Requests are recorded for the whole process and may include those of earlier tests, so the
    // checks below compare against this starting count.
    const auto reviewsBefore = SKStoreReviewController::recordedRequests().size();

    const auto opacities = openWatchingTheTutorial(app, measurement("first"));
    // A weak pointer keeps the test from holding the controller alive, which lets the check after
    // closing prove that it was released.
    std::weak_ptr<HRVResult::TutorialViewController> tutorial = tutorialOnTop();
    ASSERT_FALSE(tutorial.expired()) << "the first result screen opens the tutorial";
    // One sample strictly between 0.1 and 0.9 is enough to tell a fade from a jump, which would
    // give values near 0 and 1 alone.
    EXPECT_TRUE(std::any_of(opacities.begin(), opacities.end(), [](double alpha) {
        return alpha > 0.1 && alpha < 0.9;
    })) << "it dissolves in";
    EXPECT_DOUBLE_EQ(opacities.back(), 1);
    EXPECT_EQ(tutorial.lock()->modalPresentationStyle(), UIModalPresentationStyle::overFullScreen);
    // The flag is already set while the first page is showing, so leaving the tutorial early does
    // not bring it back.
    EXPECT_EQ(defaults->optionalBool("passedTutorial"), true);
    EXPECT_EQ(tutorialEvents(), (Strings{"step feedback"}));

    auto view = tutorial.lock()->rootView();
    // The buttons stand in page order and are gathered before the first tap, so the loop does not
    // need the tutorial's root view any more.
    const std::vector<std::shared_ptr<UIView>> nexts = {
        view->feedbackView->contentView->nextButton, view->summaryView->contentView->nextButton,
        view->pulseView->contentView->nextButton, view->stressView->contentView->nextButton,
        view->avrrView->contentView->nextButton};
    // Drops the strong reference to the view before the walk, so that the test itself does not
    // hold on to part of the tutorial when its release is checked.
    view.reset();
    for (const auto& next : nexts) {
        UIInput::tap(next);
        // Half a second lets the next page arrive before its button is tapped.
        Launch::advance(0.5);
    }
    Launch::advance(1);
    // Five taps give four "continue" actions and one "skip": Next on the last page has no page to
    // go to, and closing from there is reported as a skip.
    EXPECT_EQ(tutorialEvents(),
              (Strings{"step feedback", "action continue", "step summary", "action continue",
                       "step pulse", "action continue", "step stress", "action continue",
                       "step avrr", "action skip"}));
    EXPECT_EQ(ResultApp::top(), ResultApp::screen()) << "closed over the result";
    EXPECT_EQ(SKStoreReviewController::recordedRequests().size(), reviewsBefore + 1) << "one review request follows";
    EXPECT_TRUE(tutorial.expired());

    // The first result has to go before the second opens, because openWatchingTheTutorial presents
    // from whatever is on top. The app is kept, and with it the flag set by the first opening.
    closeResult();
    Foundation::Console::shared().clear();
    const auto second = openWatchingTheTutorial(app, measurement("second"));
    EXPECT_TRUE(second.empty()) << "a second result screen shows none";
    // Shows that the result did open, so the empty list above means no tutorial and not a failed
    // opening.
    ASSERT_TRUE(ResultApp::screen());
    EXPECT_TRUE(tutorialEvents().empty());
    EXPECT_EQ(SKStoreReviewController::recordedRequests().size(), reviewsBefore + 1);
}

TEST(HRVResultTutorialEndToEndTest, TheDarkStyleSkipsTheSummaryUnderALightStatusBar) {
    // The dark style needs all three switches on. The table in the last test shows what happens
    // when the third is off.
    ResultApp app(nlohmann::json{{"result_tutor", true},
                                 {"new_result_card", true},
                                 {"new_result_card_tutor", true},
                                 {"rate_us_config", reviewAfterTutorial}});
    const auto window = UIWindow::keyWindow();
    Foundation::Console::shared().clear();
    openWatchingTheTutorial(app, measurement("dark"));
    const auto tutorial = tutorialOnTop();
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(tutorial->blackStyleEnabled);
    EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyle::lightContent);
    const auto view = tutorial->rootView();
    EXPECT_TRUE(view->feedbackView->isHidden());
    // Four pages instead of five, as the summary is left out. In this style the buttons sit
    // directly on the page views, while the light walk goes through each page's contentView.
    const std::vector<std::shared_ptr<UIView>> nexts = {
        view->blackFeedbackView->nextButton, view->pulseView->nextButton,
        view->stressView->nextButton, view->avrrView->nextButton};
    for (const auto& next : nexts) {
        // Checked before each tap, while the tutorial is still up. After the last tap it closes
        // and the bar turns dark again.
        EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyle::lightContent);
        UIInput::tap(next);
        Launch::advance(0.5);
    }
    Launch::advance(1);
    EXPECT_EQ(tutorialEvents(),
              (Strings{"step feedback", "action continue", "step pulse", "action continue",
                       "step stress", "action continue", "step avrr", "action skip"}));
    EXPECT_EQ(ResultApp::top(), ResultApp::screen());
    // The style is read from the window and from the application, so neither may keep the light
    // bar after the tutorial has gone.
    EXPECT_EQ(window->statusBarStyle(), UIStatusBarStyle::darkContent) << "dark once it has gone";
    EXPECT_EQ(UIApplication::shared()->statusBarStyle(), UIStatusBarStyle::darkContent);
}

TEST(HRVResultTutorialEndToEndTest, TheSwitchesDecideTheStyleAndTheFlagIsSetInEveryCase) {
    enum class Shown { none, light, dark };
    struct Case {
        const char* name;
        bool passedBefore;
        nlohmann::json organic;
        Shown shown;
    };
    // The result_tutor switch alone gives the light style. Once new_result_card is on,
    // new_result_card_tutor decides: with it off nothing is shown even though result_tutor is on,
    // so the light tutorial is no fallback for the new card. A flag that is already set wins over
    // all three switches.
    const Case cases[] = {
        {"already passed",
         true,
         {{"result_tutor", true}, {"new_result_card", true}, {"new_result_card_tutor", true}},
         Shown::none},
        {"no switches", false, nlohmann::json::object(), Shown::none},
        {"tutor off", false, {{"result_tutor", false}, {"new_result_card", false}}, Shown::none},
        {"tutor on", false, {{"result_tutor", true}}, Shown::light},
        {"new card without its tutor",
         false,
         {{"result_tutor", true}, {"new_result_card", true}, {"new_result_card_tutor", false}},
         Shown::none},
        {"new card with its tutor",
         false,
         {{"result_tutor", true}, {"new_result_card", true}, {"new_result_card_tutor", true}},
         Shown::dark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResultApp app(c.organic);
        const auto& defaults = app.dependencies().sessionService->hrvResultConfig->userDefaults;
        // Has to be written before the result opens, since the opening reads it. In the other
        // cases the new app starts with false.
        if (c.passedBefore) defaults->set(true, "passedTutorial");
        openWatchingTheTutorial(app, measurement(c.name));
        const auto tutorial = tutorialOnTop();
        EXPECT_EQ(tutorial == nullptr, c.shown == Shown::none);
        if (tutorial) {
            EXPECT_EQ(tutorial->blackStyleEnabled, c.shown == Shown::dark);
        }
        // The flag is set even where nothing was shown. Someone whose first result came with the
        // switches off will therefore not meet the tutorial when they are turned on later, just as
        // in the "already passed" case.
        EXPECT_EQ(defaults->optionalBool("passedTutorial"), true);
    }
}

} // namespace

} // namespace hrv_result_tutorial_end_to_end_test
