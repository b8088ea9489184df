// The heart-age countdown on the main screen, opened the way the dashboard opens it: the time
// left and its ticks, the switch to the ready state, the completed flag, the close handling and
// what it reports.

#include "MainHarness.hpp"

#include "Foundation/Process.hpp"
#include "Support/ResourcesWithout.hpp"
#include "Support/TestPaths.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Extensions/Date+TimeLeft.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerCoordinator.hpp"
#include "Vitalune/Services/Session/SessionHeartAgeConfig.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace heart_age_countdown_test {

using Foundation::Date;
using main_harness::Launch;
using main_harness::MainApp;
using main_harness::MainOptions;

// Drives the countdown on a simulated clock: a test picks the seconds left, the fixture stores the
// end date and asks the dashboard to open the screen, and the test then advances time and reads
// the labels. Opening itself uses up one second, so most figures in the tests are one second off
// the period they start with. Completion is seen in two ways, as a stored flag and as an event on
// the router, and the tests keep them apart: the flag is set when the countdown is ready, the
// event comes when the ready screen goes away.
MainOptions options() {
    MainOptions options;
    options.organic = {{"startup_measurement", "none"}};
    return options;
}

Foundation::UserDefaults& defaults() { return *Foundation::UserDefaults::standard(); }

// Searching backwards from position 0 can match only at the start of a line, so a line that
// mentions the event further in isn't collected.
std::vector<std::string> popupLines() {
    std::vector<std::string> found;
    for (const auto& line : Launch::lines())
        if (line.rfind("[TRACK EVENT]: Heart_score_popup_shown", 0) == 0) found.push_back(line);
    return found;
}

// The countdown opened by the dashboard with `endIn` seconds left (none: no end date stored);
// `beforeOpening` runs on the launched app just before the dashboard opens it.
struct Countdown {
    // The order matters: the preparation runs first, then the end date and the flag are stored,
    // then the completion is subscribed to, and only then is the screen opened. An end date stored
    // later would come after the screen had been asked for. The subscription captures this, so the
    // object has to stay where it was built.
    explicit Countdown(std::optional<double> endIn, const std::function<void()>& beforeOpening = {})
        : app(options()) {
        if (beforeOpening) beforeOpening();
        const auto& config = app.app->dependencies().sessionService->heartAgeConfig;
        config->setHeartAgeCalculatingEndDate(
            endIn ? std::optional(Date::now().addingTimeInterval(*endIn)) : std::nullopt);
        // Reset before opening, so a true value read later was written by this countdown.
        defaults().set(false, "didHeartAgeScreenCompleted");
        app.app->dependencies()._router().observers.heartAgeAds.completedSubject.asObservable()
            .subscribe([this](const std::monostate&) {
                ++completions;
                // True when the countdown is no longer on top and the top controller presents
                // nothing, which is what a following screen needs in order to be presented. It is
                // sampled inside the callback because the state may have changed by the time the
                // test looks.
                goneAtCompletion = !screen() && !MainApp::top()->presentedViewController();
            })
            .disposed(bag);
        app.dashboard()->viewModel->openHeartAgeCalculatedScreen.onNext({});
        MainApp::settle();
        // This second belongs to the countdown too: a period of 5401 seconds has 5400 left when
        // the constructor returns.
        Launch::advance(1);
        MainApp::settle();
    }
    // Null whenever another controller is on top, so it also serves as the check that the
    // countdown was dismissed.
    [[nodiscard]] std::shared_ptr<HeartAgeCalculatingTimerViewController> screen() const {
        return std::dynamic_pointer_cast<HeartAgeCalculatingTimerViewController>(MainApp::top());
    }
    // Needs the countdown on top, as the result of screen() isn't checked here; timeLeft() and
    // isReady() have the same precondition.
    [[nodiscard]] std::shared_ptr<HeartAgeCalculatingTimerView> view() const {
        return screen()->rootView();
    }
    [[nodiscard]] std::string timeLeft() const {
        return view()->timerSectionView->timerView->descriptionLabel->text();
    }
    // Both sections are checked, so a screen showing both or neither doesn't count as ready.
    [[nodiscard]] bool isReady() const {
        return view()->timerSectionView->isHidden() && !view()->readySectionView->isHidden();
    }
    // A flag that was never stored reads as false.
    [[nodiscard]] static bool completed() {
        return defaults().optionalBool("didHeartAgeScreenCompleted").value_or(false);
    }

    MainApp app;
    int completions = 0;
    bool goneAtCompletion = false;
    // Declared last and so destroyed first: the subscription ends before the counters it writes to
    // and before the app.
    Rx::DisposeBag bag;
};

// The cases cover the three rules of the text. Hours keep growing, so 30 hours read 30:00:00 and
// not 1 day and 6 hours; fractions are cut off, so 0.6 seconds read as zero; and a negative rest
// stays at zero.
TEST(HeartAgeCountdownTest, TheTimeLeftCountsHoursWithoutFoldingThemIntoDays) {
    struct Case {
        const char* name;
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {"an hour, five minutes and nine seconds", 3909, "01:05:09"},
        {"thirty hours", 30 * 3600, "30:00:00"},
        {"a hundred and twenty hours", 120 * 3600, "120:00:00"},
        {"part of a second", 0.6, "00:00:00"},
        {"already past", -95, "00:00:00"},
    };
    // One fixed moment serves as both the base of the end date and the current time, so the
    // running clock can't shift a result.
    const auto now = Date::now();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(timeLeftText(now.addingTimeInterval(c.seconds), now), c.text);
    }
}

TEST(HeartAgeCountdownTest, ARunningPeriodCountsDownEverySecondAndEndsReady) {
    // The extra second is the one the constructor spends, which leaves exactly 01:30:00 for the
    // first reading.
    Countdown countdown(90 * 60 + 1);
    ASSERT_TRUE(countdown.screen()) << "the countdown is on top";
    EXPECT_FALSE(countdown.isReady());
    EXPECT_EQ(countdown.view()->titleLabel->text(), localized("heart_score_analyzing_data"));
    EXPECT_EQ(countdown.timeLeft(), "01:30:00") << "the placeholder is replaced before any tick";
    Launch::advance(1);
    EXPECT_EQ(countdown.timeLeft(), "01:29:59");
    EXPECT_TRUE(countdown.view()->heartAnimationImageView->isAnimating());
    EXPECT_EQ(countdown.view()->heartAnimationImageView->animationImages().size(), 23U);
    EXPECT_FALSE(countdown.completed());
    UIViewRendering::writePNG(*UIWindow::keyWindow(), TestPaths::picture("HeartAgeCountdown.png"), 2);

    // Brings the total to 5400.5 of 5401 seconds. The label still shows the value of the last
    // tick, taken at 5400 with one second left, although half a second remains by now.
    Launch::advance(90 * 60 - 1.5);
    EXPECT_FALSE(countdown.isReady());
    EXPECT_EQ(countdown.timeLeft(), "00:00:01");
    // Takes the total to 5401.1 seconds, just past the end, so the tick at 5401 has been served.
    Launch::advance(0.6);
    EXPECT_TRUE(countdown.isReady());
    EXPECT_EQ(countdown.view()->titleLabel->text(), localized("heart_score_score_ready"));
    EXPECT_TRUE(countdown.view()->readySectionView->checkmarkAnimation->isAnimationPlaying())
        << "the screen had appeared, so the end plays the checkmark";
    EXPECT_TRUE(countdown.completed());
    EXPECT_FALSE(countdown.view()->timerSectionView->timer) << "the timer is let go";
    Launch::advance(2);
    UIViewRendering::writePNG(*UIWindow::keyWindow(), TestPaths::picture("HeartAgeCountdownReady.png"), 2);
}

TEST(HeartAgeCountdownTest, WithoutAFutureEndTheScreenOpensReady) {
    struct Case {
        const char* name;
        std::optional<double> endIn;
    };
    const Case cases[] = {{"no end date", std::nullopt}, {"an end date in the past", -60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Countdown countdown(c.endIn);
        ASSERT_TRUE(countdown.screen());
        EXPECT_TRUE(countdown.isReady());
        EXPECT_TRUE(countdown.completed());
        EXPECT_TRUE(countdown.screen()->isDidAppear());
        // Either sign is accepted, since the animation may have moved on or finished during the
        // time spent opening the screen.
        EXPECT_TRUE(countdown.view()->readySectionView->checkmarkAnimation->isAnimationPlaying() ||
                    countdown.view()->readySectionView->checkmarkAnimation->currentProgress() > 0)
            << "the first appearance plays the checkmark";
        const auto lines = popupLines();
        ASSERT_FALSE(lines.empty());
        // The last line is read because it belongs to the most recent opening. No time left is
        // reported as 0 and not as nil, with or without an end date.
        EXPECT_NE(lines.back().find("\"timer_state\": 0"), std::string::npos) << lines.back();
    }
}

TEST(HeartAgeCountdownTest, ThePopUpReportsTheRequirementsAndTheMinutesLeft) {
    {
        // 600 seconds are reported as 10 minutes. The screen has no measurement part, so that
        // state is nil.
        Countdown countdown(600);
        const auto lines = popupLines();
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_NE(lines[0].find("\"timer_state\": 10"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("\"measurement_state\": nil"), std::string::npos) << lines[0];
    }
}

TEST(HeartAgeCountdownTest, ABackgroundSpellPastTheEndEndsAtTheNextTick) {
    Countdown countdown(3600);
    ASSERT_FALSE(countdown.isReady());
    // The wall clock runs on while no tick is served, as in the background.
    auto& clock = Foundation::Process::current().clock();
    // The end was an hour away and the clock jumps two hours, so the end date is now in the past.
    // The screen doesn't notice until it is ticked, which the check right after this shows.
    clock.setReferenceTime(clock.referenceTime() + 2 * 3600);
    EXPECT_FALSE(countdown.isReady());
    Launch::advance(1);
    EXPECT_TRUE(countdown.isReady()) << "the first tick after the return ends the countdown";
    EXPECT_TRUE(countdown.completed());
}

TEST(HeartAgeCountdownTest, ContinueBeforeTheEndReportsNothingAndAfterItReportsOnce) {
    {
        SCOPED_TRACE("before the end");
        // An hour is left, so the button only dismisses the screen: there is no event and no
        // stored flag.
        Countdown countdown(3600);
        UIInput::tap(countdown.view()->continueButton);
        Launch::advance(2);
        MainApp::settle();
        EXPECT_FALSE(countdown.screen()) << "dismissed";
        EXPECT_EQ(countdown.completions, 0);
        EXPECT_FALSE(countdown.completed());
    }
    {
        SCOPED_TRACE("after the end");
        // Without an end date the screen opens ready, which reaches the state after the end with
        // no waiting.
        Countdown countdown(std::nullopt);
        UIInput::tap(countdown.view()->continueButton);
        Launch::advance(2);
        MainApp::settle();
        EXPECT_FALSE(countdown.screen()) << "dismissed";
        EXPECT_EQ(countdown.completions, 1) << "one element for the one dismissal";
        EXPECT_TRUE(countdown.goneAtCompletion) << "reported once the countdown has gone";
        Launch::advance(1);
        EXPECT_EQ(MainApp::topTitle(), "Heart age tutorial") << "so the tutorial can follow";
    }
}

TEST(HeartAgeCountdownTest, ADismissalFromOutsideGoesThroughTheSameClose) {
    Countdown countdown(std::nullopt);
    const auto screen = countdown.screen();
    ASSERT_TRUE(screen);
    // Dismissed directly on the controller, without the continue button; the completion must still
    // arrive.
    screen->dismiss(true, nullptr);
    Launch::advance(2);
    MainApp::settle();
    EXPECT_FALSE(countdown.screen());
    EXPECT_EQ(countdown.completions, 1);
    // More time is allowed to pass so that a late second report would be counted.
    Launch::advance(2);
    EXPECT_EQ(countdown.completions, 1);
}

// Without its checkmark animation file the ready section shows an empty checkmark view at its
// place, and the rest of the screen counts down, ends ready and closes as it does with it.
TEST(HeartAgeCountdownTest, WithoutTheCheckmarkAnimationTheScreenStillCountsDownAndCloses) {
    // The file is taken away after the launch but before the screen is opened, so the ready
    // section is built without it. Of the 61 seconds, one goes on opening, which leaves the
    // 00:01:00 expected below.
    Countdown countdown(61, [] { TestPaths::useResourcesWithout({"Checkmark_green.json"}); });
    ASSERT_TRUE(countdown.screen());
    const auto section = countdown.view()->readySectionView;
    EXPECT_FALSE(section->checkmarkAnimation->animation());
    const auto lines = Launch::lines();
    // Exactly one line is wanted: zero would mean the miss went unreported, and more would mean it
    // was reported repeatedly.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("\"Checkmark_green.json\" could not be loaded") !=
                                       std::string::npos;
                            }),
              1)
        << "the miss is logged once";
    EXPECT_EQ(countdown.timeLeft(), "00:01:00");
    // 1 + 60.5 seconds is half a second past the end at 61.
    Launch::advance(60.5);
    ASSERT_TRUE(countdown.isReady());
    EXPECT_EQ(countdown.view()->titleLabel->text(), localized("heart_score_score_ready"));
    EXPECT_EQ(section->descriptionLabel->text(), localized("heart_score_check_score"));
    EXPECT_TRUE(countdown.completed());
    Launch::advance(2);
    const auto window = UIWindow::keyWindow();
    // Both frames are converted to window coordinates, as positions can be compared only within
    // one coordinate system.
    const auto checkmark =
        section->checkmarkAnimation->convert(section->checkmarkAnimation->bounds(), window.get());
    const auto text =
        section->descriptionLabel->convert(section->descriptionLabel->bounds(), window.get());
    // An empty view could collapse to nothing, so the size is checked as well: it must have a
    // width, and a height equal to it.
    EXPECT_GT(checkmark.width(), 0);
    EXPECT_NEAR(checkmark.width(), checkmark.height(), 1e-6);
    EXPECT_GT(checkmark.minY(), text.maxY()) << "below the text";
    EXPECT_NEAR(checkmark.midX(), window->bounds().midX(), 0.5);
    UIViewRendering::writePNG(*window,
                              TestPaths::picture("HeartAgeCountdownReadyWithoutCheckmark.png"), 2);

    UIInput::tap(countdown.view()->continueButton);
    Launch::advance(2);
    MainApp::settle();
    EXPECT_FALSE(countdown.screen()) << "dismissed";
    EXPECT_EQ(countdown.completions, 1);
}

} // namespace heart_age_countdown_test
