// The one-screen HealthKit offer on the simulated clock: the frozen screen, the request one second
// after the tap, the answer, the fade-away one second after it, the later button, and the layout
// per device class.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/OneScreen/HealthKitOneScreenCoordinator.hpp"

#include "Backend/Analytics.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "HealthKit/HKHealthDatabase.hpp"
#include "QuartzCore/CABase.hpp"
#include "Support/DeviceProcess.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileCoordinator.hpp"
#include "Vitalune/Screens/Placeholder/MainFlows.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "HealthKitScreensTestSupport.hpp"

#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using P = HealthKitPermission;

// Runs the one-screen HealthKit offer on the simulated clock, first alone and then inside its
// coordinator. The first fixture presents the screen over the base and records each answer with
// its time, and the tests step the clock to just before and just after each expected moment. The
// times count from a start that a test sets again after its tap, because the tap itself may take
// clock time. The second fixture reuses these helpers but starts the coordinator and puts answers
// straight into its view model, to see which profile step follows and when the flow closes.
class HealthKitOneScreenTest : public HealthKitScreenFlowTest {
protected:
    // The screen is let go before the parent fixture takes down what it was presented on.
    void TearDown() override {
        screen.reset();
        HealthKitScreenFlowTest::TearDown();
    }
    // The screen alone, in a navigation controller presented over the base.
    void show() {
        // The view model is set before bind, which connects the screen to it. The recorders are
        // attached before the queue is drained, and start is read last, when the opening work is
        // done.
        model = Foundation::makeShared<HealthKitOneScreenViewModel>(container->healthKitService);
        screen = make<HealthKitOneScreenViewController>();
        screen->setViewModel(model);
        screen->bind();
        base->present(make<UINavigationController>(screen), false);
        model->connectedSubject.asObservable()
            .subscribe([this](const bool& connected) { answers.emplace_back(now(), connected); })
            .disposed(bag);
        model->skipButtonTapped.asObservable()
            .subscribe([this](const auto&) { ++skips; })
            .disposed(bag);
        Foundation::RunLoop::main().runUntilIdle();
        start = now();
    }
    static double now() { return CACurrentMediaTime(); }
    // The target is a moment counted from a fixed point, not a further wait, so calls do not add
    // up: after 0.99 a call with 1.01 moves the clock by only 0.02. The target must not lie before
    // now, or the step would be negative.
    static void advanceTo(double seconds, double from) {
        Foundation::RunLoop::main().advance(from + seconds - now());
    }
    // Reads the hidden flag, not the alpha, so a view that is only partly faded still counts as
    // shown.
    [[nodiscard]] bool faded() const { return screen->rootView()->isHidden(); }
    // The log is shared and already holds earlier events. A test notes its size first and passes
    // that here, so only later names come back, or none if nothing was added.
    static std::vector<std::string> namesSince(std::size_t from) {
        std::vector<std::string> names;
        const auto all = Backend::Analytics::shared()->events();
        for (std::size_t i = from; i < all.size(); ++i)
            names.push_back(all[i].name);
        return names;
    }

    std::shared_ptr<HealthKitOneScreenViewModel> model;
    std::shared_ptr<HealthKitOneScreenViewController> screen;
    // Each answer with the clock time at which it came, so that the fade can be measured from the
    // answer.
    std::vector<std::pair<double, bool>> answers;
    int skips = 0;
    double start = 0;
    // Declared last, so it is destroyed first: the subscriptions write to the members above and
    // must end before those are gone.
    Rx::DisposeBag bag;
};

TEST_F(HealthKitOneScreenTest, ATapFreezesTheScreenAsksASecondLaterAndFadesASecondAfterTheAnswer) {
    const auto database = HKHealthDatabase::current();
    // Holding the sheet open lets the test choose when the user answers; otherwise the request and
    // the answer could not be timed apart.
    database->setSheetAnswer(HKSheetAnswer::hold);
    show();
    UIInput::tap(screen->rootView()->connectButton);
    start = now(); // the touch ends here
    EXPECT_FALSE(screen->rootView()->isUserInteractionEnabled()) << "frozen at once";
    EXPECT_FALSE(screen->rootView()->connectButton->isActive());
    // The later button sits in the navigation bar, outside the root view, so freezing the root
    // view does not reach it and it has to be disabled separately.
    EXPECT_FALSE(screen->skipNavButton->isUserInteractionEnabled());
    EXPECT_DOUBLE_EQ(screen->skipNavButton->button->alpha(), 0.3);

    // The checks at 0.99 and 1.01 close in on the one-second delay without depending on what
    // happens at exactly 1.
    advanceTo(0.99, start);
    EXPECT_EQ(database->sheetsShown(), 0) << "not before a second";
    advanceTo(1.01, start);
    EXPECT_EQ(database->sheetsShown(), 1);

    // The user answers at 3 s; the permission turns and the answer follows on the main queue.
    advanceTo(3, start);
    EXPECT_TRUE(answers.empty());
    database->answerHeldSheet(false);
    Foundation::RunLoop::main().runUntilIdle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].second) << "nothing readable: refused";
    // The fade counts from the answer and not from the tap: with an answer at 3 the screen is
    // still there at 3.99 and gone at 4.01.
    const double answeredAt = answers[0].first;
    EXPECT_NEAR(answeredAt - start, 3, 0.01);
    advanceTo(0.99, answeredAt);
    EXPECT_FALSE(faded());
    advanceTo(1.01, answeredAt);
    EXPECT_TRUE(faded()) << "a second after the answer";
    EXPECT_TRUE(screen->skipNavButton->isButtonHidden());
    // The extra seconds would bring out a second answer if the screen stayed subscribed.
    advanceTo(5, answeredAt);
    EXPECT_EQ(answers.size(), 1u) << "one answer per screen";
}

TEST_F(HealthKitOneScreenTest, WithoutHealthDataATapIsARefusalAndTheScreenStillFades) {
    // Set before the screen exists, so the whole flow runs without health data. The tap is at 0,
    // the refusal at 1 and the fade at 2, the same pace as with a sheet.
    HKHealthDatabase::current()->setHealthDataAvailable(false);
    show();
    const auto before = Backend::Analytics::shared()->events().size();
    UIInput::tap(screen->rootView()->connectButton);
    start = now(); // the touch ends here
    advanceTo(0.99, start);
    EXPECT_TRUE(answers.empty());
    advanceTo(1.2, start);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].second);
    EXPECT_NEAR(answers[0].first - start, 1, 0.01);
    EXPECT_EQ(HKHealthDatabase::current()->sheetsShown(), 0) << "nothing is asked";
    advanceTo(1.99, start);
    EXPECT_FALSE(faded());
    advanceTo(2.05, start);
    EXPECT_TRUE(faded());
    // The whole list is compared, so the tap must log exactly one event and the refusal none.
    EXPECT_EQ(namesSince(before), std::vector<std::string>{"AH_connect_tapped"});
}

TEST_F(HealthKitOneScreenTest, AnAlreadyGivenPermissionIsNoAnswerUntilItIsPublishedAgain) {
    // Published before the screen subscribes, so the screen meets it as a replayed value. Taking
    // that for an answer would fade the screen before the user did anything.
    container->healthKitService->permissionSubject.onNext(P::authorized);
    show();
    advanceTo(5, start);
    EXPECT_TRUE(answers.empty()) << "the replayed value is ignored";
    EXPECT_FALSE(faded());
    // The same value as before: the screen must not drop equal values, or a user who had already
    // given access would never get an answer.
    container->healthKitService->permissionSubject.onNext(P::authorized);
    Foundation::RunLoop::main().runUntilIdle();
    ASSERT_EQ(answers.size(), 1u) << "a fresh equal value answers";
    EXPECT_TRUE(answers[0].second);
    container->healthKitService->permissionSubject.onNext(P::denied);
    // The answer came at 5 and the fade is due at 6, so by 8 both the fade and a wrong second
    // answer from the denial would show.
    advanceTo(3, start + 5);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(faded());
}

TEST_F(HealthKitOneScreenTest, TheLaterButtonStandsAtTheRightAndLeavesTheFlow) {
    show();
    const auto& items = screen->navigationItem()->rightBarButtonItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front(), screen->skipNavButton);
    EXPECT_EQ(screen->skipNavButton->button->title(UIControl::State::normal),
              Foundation::Bundle::main()->localizedString("health_kit_later", "", "Localization"));
    const auto before = Backend::Analytics::shared()->events().size();
    UIInput::tap(screen->skipNavButton->button);
    start = now();
    EXPECT_EQ(skips, 1);
    const auto events = Backend::Analytics::shared()->events();
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back().name, "AH_connect_tapped");
    // The later button logs the same event name as the connect button, so the accepted parameter
    // is what marks this one as a refusal.
    EXPECT_EQ(events.back().parameters, (Backend::AnalyticsParameters{{"accepted", false}}));
    advanceTo(0.99, start);
    EXPECT_FALSE(faded());
    advanceTo(1.05, start);
    EXPECT_TRUE(faded());
}

TEST_F(HealthKitOneScreenTest, TheAnimationPlaysAtTheFirstAppearanceAndAtEachActivation) {
    show();
    const auto& animation = screen->rootView()->tipAnimationView;
    EXPECT_TRUE(animation->isAnimationPlaying());
    EXPECT_EQ(animation->loopMode(), VectorAnimation::LoopMode::loop);
    // The animation is stopped by hand first, since one still running would pass without a
    // restart. The second round shows that the screen keeps listening after the first activation.
    for (int activation = 0; activation < 2; ++activation) {
        animation->stop();
        Foundation::NotificationCenter::defaultCenter()->post(
            UIApplicationLifecycle::didBecomeActiveNotification);
        Foundation::RunLoop::main().runUntilIdle();
        EXPECT_TRUE(animation->isAnimationPlaying()) << "activation " << activation;
    }
    UIViewRendering::writePNG(*window, TestPaths::picture("HealthKitOneScreen.png"),
                              2);
}

// The view has the same 375 by 700 frame in each case, so the differences can come only from the
// machine's name. Each case launches its own process, because the device class belongs to the
// process.
TEST(HealthKitOneScreenView, HeadingStepsAndAnimationFollowTheDeviceClass) {
    struct Case {
        const char* name;
        const char* machine;
        // The heading's point size, the gap between the steps, and the animation's height as a
        // share of its width.
        double heading, spacing, aspect;
    };
    const Case cases[] = {{"four-inch", "iPhone8,4", 16, 5, 0.69},
                          {"4.7-inch", "iPhone10,1", 20, 5, 0.69},
                          {"other phones", "iPhone13,2", 20, 8, 0.91}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launchProcessOnMachine(c.machine);
        const auto view = make<HealthKitOneScreenView>(CGRect{0, 0, 375, 700});
        view->layoutIfNeeded();
        const auto heading = view->howConnectLabel->attributedText();
        ASSERT_TRUE(heading);
        const auto font = heading->attribute<UIFont>(NSAttributedString::Key::font, 0);
        ASSERT_TRUE(font);
        EXPECT_DOUBLE_EQ(font->pointSize(), c.heading);
        EXPECT_DOUBLE_EQ(view->stepsStackView->spacing(), c.spacing);
        const auto frame = view->tipAnimationView->frame();
        EXPECT_DOUBLE_EQ(frame.width(), 375 - 64);
        // The width is 375 - 64 = 311 on each machine; the height is then 311 * 0.69 = 214.59 on
        // the two smaller classes and 311 * 0.91 = 283.01 on the others.
        EXPECT_NEAR(frame.height(), frame.width() * c.aspect, 0.01);
        EXPECT_EQ(view->stepsStackView->arrangedSubviews().size(), 3u);
        Foundation::Process::terminate();
    }
}

// The flow around the screen, from a measurement.
class HealthKitOneScreenFlowTest : public HealthKitOneScreenTest {
protected:
    // The coordinator goes first, while the base controller and the container it was given are
    // still there.
    void TearDown() override {
        flow.reset();
        HealthKitOneScreenTest::TearDown();
    }
    // A complete profile here means a saved user with an age and a gender. The router's subjects
    // are subscribed before the coordinator starts, so that an end sent at once is counted too.
    // The last second lets the screen finish appearing.
    void startFlow(HRVResultSpot spot, bool withMeasurement, bool completeProfile) {
        if (completeProfile) {
            container->userService->loadOrCreateUser();
            VitaluneUser user;
            user.age = 40;
            user.gender = Gender::female;
            (void)container->userService->save(user);
        }
        std::optional<HealthVariability> item;
        if (withMeasurement) {
            item = HealthVariability{};
            item->id = "measured";
        }
        auto& observers = container->_router().observers;
        // The subject carries the measurement and the spot; only the spot is kept.
        observers.result.profileScreenDisappearedSubject.asObservable()
            .subscribe([this](const auto& ended) { resultEnds.push_back(ended.second); })
            .disposed(bag);
        observers.heartRisk.profileScreenDisappearedSubject.asObservable()
            .subscribe([this](const auto&) { ++heartRiskEnds; })
            .disposed(bag);
        flow = make<HealthKitOneScreenCoordinator>(base, container, item, spot);
        flow->start().subscribe([this](const auto&) { ++flowEvents; }).disposed(bag);
        Foundation::RunLoop::main().advance(1);
    }
    // The profile questions count as shown when the flow has a child coordinator of that type; the
    // cast gives null for other children.
    [[nodiscard]] bool profileShown() const {
        for (const auto& [id, child] : flow->childCoordinators())
            if (std::dynamic_pointer_cast<HRVProfileCoordinator>(child)) return true;
        return false;
    }
    // Skips the button, the sheet and the one-second wait by sending the answer through the view
    // model, so the flow's times count from here.
    void answer(bool connected) {
        flow->viewModel->connectedSubject.onNext(connected);
        answeredAt = now();
    }
    [[nodiscard]] bool closed() const { return base->presentedViewController() == nullptr; }

    std::shared_ptr<HealthKitOneScreenCoordinator> flow;
    std::vector<HRVResultSpot> resultEnds;
    int heartRiskEnds = 0;
    int flowEvents = 0;
    double answeredAt = 0;
};

TEST_F(HealthKitOneScreenFlowTest,
       AccessWithACompleteProfileEndsTheProfileStepAndClosesAfter750Ms) {
    startFlow(HRVResultSpot::afterMeasure, true, true);
    ASSERT_FALSE(closed());
    const auto before = Backend::Analytics::shared()->events().size();
    answer(true);
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_FALSE(profileShown());
    EXPECT_EQ(resultEnds, std::vector<HRVResultSpot>{HRVResultSpot::afterMeasure});
    EXPECT_EQ(namesSince(before),
              std::vector<std::string>{"Settings_profile_account_details_saved"});
    // At 0.7 the 750 ms are not over. The later check waits until 2 to leave room for an animated
    // dismissal.
    advanceTo(0.7, answeredAt);
    EXPECT_FALSE(closed());
    advanceTo(2, answeredAt);
    EXPECT_TRUE(closed()) << "750 ms after the profile step ended";
}

TEST_F(HealthKitOneScreenFlowTest,
       AnIncompleteProfileOpensTheProfileQuestionsAndTheHeartRiskSpotEndsAtOnce) {
    struct Case {
        const char* name;
        HRVResultSpot spot;
        bool measurement;
        bool profile;
        bool opensProfile;
        int heartRiskEnds;
        std::size_t resultEnds;
    };
    // The first row opens the questions and waits for them, so nothing has ended yet. The second
    // opens them too, but the heart-risk spot reports its end at once. The third has no
    // measurement to go on with, so it neither opens the questions nor ends.
    const Case cases[] = {
        {"no profile after a measurement", HRVResultSpot::afterMeasure, true, false, true, 0, 0},
        {"heart-risk test", HRVResultSpot::heartRiskTest, false, false, true, 1, 0},
        {"no measurement, complete profile", HRVResultSpot::afterMeasure, false, true, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once, so each case closes the previous setup
        // and opens a new one, and the framework's own TearDown closes the last. The counters
        // belong to the fixture object, which stays the same, so they are cleared by hand.
        TearDown();
        SetUp();
        resultEnds.clear();
        heartRiskEnds = 0;
        startFlow(c.spot, c.measurement, c.profile);
        answer(false);
        Foundation::RunLoop::main().runUntilIdle();
        EXPECT_EQ(profileShown(), c.opensProfile);
        EXPECT_EQ(heartRiskEnds, c.heartRiskEnds);
        EXPECT_EQ(resultEnds.size(), c.resultEnds);
        advanceTo(2, answeredAt);
        // Only the heart-risk row has sent an end, so only that flow may be closed after 2
        // seconds; the others stay open, waiting.
        EXPECT_EQ(closed(), c.heartRiskEnds == 1) << "closed 750 ms after an end only";
        flow.reset();
    }
}

TEST_F(HealthKitOneScreenFlowTest, ASkipOpensTheProfileQuestionsAndTheCloseAfterThemIsNotAnimated) {
    startFlow(HRVResultSpot::afterMeasure, true, false);
    UIInput::tap(flow->viewController->skipNavButton->button);
    Foundation::RunLoop::main().advance(1);
    ASSERT_TRUE(profileShown());
    // Stands in for the user leaving the profile questions: the flow listens to this subject and
    // starts its 750 ms from it.
    container->_router().observers.result.profileScreenDisappearedSubject.onNext(
        {HealthVariability{}, HRVResultSpot::afterMeasure});
    const double endedAt = now();
    advanceTo(0.7, endedAt);
    EXPECT_FALSE(closed());
    // Only 10 ms after the delay, too soon for an animated dismissal to have finished, so this
    // check tells the two kinds of closing apart.
    advanceTo(0.76, endedAt);
    EXPECT_TRUE(closed()) << "without animation the dismissal is at once";
}

} // namespace
