// The two-screen HealthKit connect flow: its four looks on a small and a regular phone, the
// animated update, and the flow's answers, settings link and closing.

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/TwoScreen/HealthKitTwoScreenCoordinator.hpp"

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "HealthKitScreensTestSupport.hpp"
#include "Backend/Analytics.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"
#include "HealthKit/HKHealthDatabase.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarBackItem.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using P = HealthKitPermission;

// The name has to be one of the loaded colours, because the lookup's result is dereferenced at
// once.
UIColor color(const char* name) {
    return *UIColor::named(name);
}

// The analytics events logged after the first `from`.
std::vector<Backend::AnalyticsLoggedEvent> eventsSince(std::size_t from) {
    const auto all = Backend::Analytics::shared()->events();
    // The start is clamped to the list's length: with 3 events and a start of 5 the range begins
    // at the end and the result is empty, not out of bounds.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
}

// Keeps the order of logging, so comparing with a list checks the sequence and the absence of
// extra events together.
std::vector<std::string> names(const std::vector<Backend::AnalyticsLoggedEvent>& events) {
    std::vector<std::string> result;
    for (const auto& event : events)
        result.push_back(event.name);
    return result;
}

// Taken just before an action and handed to eventsSince after it, so that events from opening the
// screen stay out of the comparison.
std::size_t eventCount() {
    return Backend::Analytics::shared()->events().size();
}

std::optional<std::string> normalTitle(const UIButton& button) {
    return button.title(UIControl::State::normal);
}

// The view full screen on a device, laid out and drawn.
struct Screen {
    explicit Screen(const UIDeviceProfile& profile) {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        UIDevice::current()->setProfile(profile);
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        view = make<HealthKitTwoScreenView>();
        view->setFrame(window->bounds());
        window->addSubview(view);
    }
    ~Screen() {
        // Both references go before the process ends, the view ahead of the window it was added
        // to.
        view.reset();
        window.reset();
        Foundation::Process::terminate();
    }
    void show() {
        window->layoutIfNeeded();
        window->displayIfNeeded();
    }
    // Parts sit in different superviews, so their own frames can't be compared. Converting to the
    // window puts them all in one coordinate space. Call show() first, or the frames are those
    // from before the layout.
    [[nodiscard]] CGRect frame(const std::shared_ptr<UIView>& part) const {
        return part->convert(part->bounds(), window.get());
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<HealthKitTwoScreenView> view;
};

// Draws two devices times four states, eight screens in all, each in its own launched process so
// that nothing carries over from one to the next.
TEST(HealthKitTwoScreenView, FourStatesOnASmallAndARegularPhone) {
    struct Device {
        const char* name;
        UIDeviceProfile profile;
        double aspect; // animation height over width
    };
    struct State {
        const char* name;
        HealthKitType type;
        P permission;
        bool animates;
        int steps;
        const char* button;
    };
    const Device devices[] = {{"small", UIDeviceProfile::iPhoneSE2(), 0.69},
                              {"regular", UIDeviceProfile::iPhone13Pro(), 0.91}};
    // The permission decides the steps and the button: three steps and "continue" while
    // undetermined, five and the settings button once answered, whether yes or no. The animation
    // needs both an undetermined permission and the Apple Health type; the other rows show the
    // still picture.
    const State states[] = {
        {"health-undetermined", HealthKitType::connectAppleHealth, P::notDetermined, true, 3,
         "common_words_continue"},
        {"health-denied", HealthKitType::connectAppleHealth, P::denied, false, 5,
         "camera_open_settings"},
        {"watches-undetermined", HealthKitType::connectWatches, P::notDetermined, false, 3,
         "common_words_continue"},
        {"watches-authorized", HealthKitType::connectWatches, P::authorized, false, 5,
         "camera_open_settings"},
    };
    for (const auto& device : devices) {
        for (const auto& state : states) {
            const std::string name = std::string(device.name) + "-" + state.name;
            SCOPED_TRACE(name);
            Screen screen(device.profile);
            const auto& view = screen.view;
            view->configure(state.permission, state.type);
            screen.show();
            const CGRect bounds = screen.window->bounds();
            const UIEdgeInsets safe = device.profile.safeAreaInsets;

            // Parts shown.
            EXPECT_EQ(view->tipAnimationView->isHidden(), !state.animates);
            // Exactly one of the animation and the picture is visible. They share one frame,
            // checked further down, so swapping them moves nothing else on the screen.
            EXPECT_EQ(view->imageView->isHidden(), state.animates);
            const bool undetermined = state.permission == P::notDetermined;
            EXPECT_EQ(view->statusView->isHidden(), undetermined);
            EXPECT_EQ(view->descriptionLabel->isHidden(), !undetermined);
            EXPECT_EQ(view->stepsStackView->arrangedSubviews().size(), std::size_t(state.steps));
            EXPECT_EQ(normalTitle(*view->connectButton), localized(state.button));
            // The title follows the type alone; the permission has no say in it.
            EXPECT_EQ(view->titleLabel->text(), localized(state.type == HealthKitType::connectWatches
                                                         ? "health_kit_connect_device"
                                                         : "health_kit_connect_health"));
            EXPECT_EQ(view->headerStackView->spacing(), undetermined ? 8 : 14);

            // Layout: 32 points in, header under the safe area, button 20 above its bottom.
            const auto header = screen.frame(view->headerStackView);
            EXPECT_DOUBLE_EQ(header.minY(), safe.top);
            EXPECT_DOUBLE_EQ(header.minX(), 32);
            EXPECT_DOUBLE_EQ(header.maxX(), bounds.width() - 32);
            // The animation's frame is read even in the states that hide it, because a hidden view
            // keeps its constraints and still holds the place.
            const auto picture = screen.frame(view->tipAnimationView);
            EXPECT_DOUBLE_EQ(picture.minY(), header.maxY() + 24);
            // The width left between the margins times the device's ratio: on a 390 wide phone
            // (390 - 64) * 0.91 = 296.66.
            EXPECT_NEAR(picture.height(), (bounds.width() - 64) * device.aspect, 0.01);
            EXPECT_EQ(screen.frame(view->imageView), picture);
            const auto button = screen.frame(view->connectButton);
            // Measured from the safe area, not the screen's edge: with a height of 844 and a
            // bottom inset of 34 the button ends at 790, and with no inset it ends 20 above the
            // edge.
            EXPECT_DOUBLE_EQ(button.maxY(), bounds.height() - safe.bottom - 20);
            EXPECT_DOUBLE_EQ(button.height(), 56);
            const auto steps = screen.frame(view->stepsStackView);
            EXPECT_DOUBLE_EQ(steps.minY(), screen.frame(view->howConnectLabel).maxY() + 12);
            EXPECT_NEAR(steps.midX(), bounds.width() / 2, 0.5);

            // Pixels: the screen's background, the button, the status pill.
            const auto image = UIViewRendering::image(*screen.window, 2);
            // Four points from the left lies within the 32-point margin, where no content covers
            // the background.
            EXPECT_TRUE(pixelIs(*image, {4, bounds.height() / 2}, color("onboarding_bg")));
            EXPECT_TRUE(
                pixelIs(*image, {button.minX() + 6, button.midY()}, color("primary_medium_black")));
            // The pill is hidden while the permission is undetermined, so there is no pixel of it
            // to sample then.
            if (!undetermined) {
                const auto pill = screen.frame(view->statusView);
                EXPECT_TRUE(
                    pixelIs(*image, {pill.minX() + 8, pill.midY()},
                            color(state.permission == P::authorized ? "secondary_light_green"
                                                                    : "secondary_light_red")));
            }
            UIViewRendering::writePNG(
                *screen.window,
                TestPaths::picture("HealthKitTwoScreen-" + name + ".png"), 2);
        }
    }
}

TEST(HealthKitTwoScreenView, AnUpdateSlidesTheNewContentInOnlyWhenThePermissionChanges) {
    Screen screen(UIDeviceProfile::iPhone13Pro());
    const auto& view = screen.view;
    view->configure(P::notDetermined, HealthKitType::connectAppleHealth);
    screen.show();
    // The deactivated button doubles as a marker for the next step: if an update with an equal
    // permission rebuilt the screen, the button would come back active.
    UIInput::tap(view->connectButton);
    EXPECT_FALSE(view->connectButton->isActive()) << "a tap while undetermined deactivates";

    // An equal permission must return early, both to leave the button as it is and to avoid
    // sliding in content that has not changed.
    view->update(P::notDetermined, HealthKitType::connectAppleHealth);
    EXPECT_FALSE(view->connectButton->isActive()) << "an equal permission changes nothing";
    EXPECT_EQ(view->headerStackView->layer()->animation(HealthKitTwoScreenView::pushAnimationKey),
              nullptr);

    // A changed permission does all of it at once: new texts and steps, an active button again and
    // the slide.
    view->update(P::denied, HealthKitType::connectAppleHealth);
    EXPECT_TRUE(view->connectButton->isActive());
    EXPECT_EQ(view->permission(), P::denied);
    EXPECT_EQ(view->stepsStackView->arrangedSubviews().size(), 5u);
    EXPECT_EQ(view->statusView->titleLabel->text(), "NOT CONNECTED");
    EXPECT_EQ(view->statusView->titleLabel->textColor(), color("secondary_red"));
    EXPECT_EQ(normalTitle(*view->connectButton), localized("camera_open_settings"));
    // Each of these parts carries a transition of its own, so each layer is asked separately.
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             view->headerStackView, view->tipAnimationView, view->imageView, view->howConnectLabel,
             view->stepsStackView}) {
        // The cast gives null both when the layer has no animation under the key and when it has
        // one of another class. The assertion stops the test there, before the fields are read.
        const auto push = std::dynamic_pointer_cast<CATransition>(
            part->layer()->animation(HealthKitTwoScreenView::pushAnimationKey));
        ASSERT_NE(push, nullptr);
        EXPECT_EQ(push->type(), "push");
        EXPECT_EQ(push->subtype(), "fromRight");
        EXPECT_DOUBLE_EQ(push->duration(), 0.33);
    }
    // The button changes its title in place while the content around it slides.
    EXPECT_EQ(view->connectButton->layer()->animation(HealthKitTwoScreenView::pushAnimationKey),
              nullptr);

    // Half way through, the old steps are on their way out to the left.
    Foundation::RunLoop::main().advance(0.165);
    UIViewRendering::writePNG(*screen.window,
                              TestPaths::picture("HealthKitTwoScreen-push.png"), 2);
    // With the 0.165 before it this makes 0.665 seconds, well past the 0.33 of the push, after
    // which the layer has to have dropped the animation.
    Foundation::RunLoop::main().advance(0.5);
    EXPECT_EQ(view->headerStackView->layer()->animation(HealthKitTwoScreenView::pushAnimationKey),
              nullptr);

    // The update above left five rows. Two more calls that added rows without removing the old
    // ones would end at fifteen.
    view->configure(P::denied, HealthKitType::connectAppleHealth);
    view->configure(P::authorized, HealthKitType::connectAppleHealth);
    EXPECT_EQ(view->stepsStackView->arrangedSubviews().size(), 5u) << "rows never pile up";
    EXPECT_EQ(view->statusView->titleLabel->text(), "CONNECTED");
}

// The flow started by a starter on a window, with the app's container.
class HealthKitTwoScreenFlowTest : public HealthKitScreenFlowTest {
protected:
    // The base class goes first, as it makes the container whose subject is subscribed to here.
    // The counter runs for the whole test, so a test with several rounds has to zero it itself.
    void SetUp() override {
        HealthKitScreenFlowTest::SetUp();
        container->_router()
            .observers.healthKit.forceFetchHeartBeatsSubject.asObservable()
            .subscribe([this](const auto&) { ++forceFetches; })
            .disposed(bag);
    }
    // The flow and its navigation controller are dropped before the base class lets go of the
    // window and the container and ends the process.
    void TearDown() override {
        flow.reset();
        navigation.reset();
        HealthKitScreenFlowTest::TearDown();
    }
    // The starters' container: a tagged root in a navigation controller, presented over full
    // screen; or, untagged, an ordinary navigation stack.
    void start(HealthKitTwoScreenContent content, HealthKitType type, bool isLaterButtonHidden,
               bool tagged = true) {
        // The stack is presented over the base controller before the flow starts, so the
        // coordinator finds it on screen. The tag on the root's view tells the coordinator that
        // the stack exists just for this flow: a tagged one is closed with the screen, an untagged
        // one stays.
        const auto root = Foundation::makeShared<UIViewController>();
        if (tagged) root->view()->setTag(HealthKitTwoScreenCoordinator::containerTag);
        navigation = make<UINavigationController>(root);
        navigation->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
        base->present(navigation, false);
        flow = make<HealthKitTwoScreenCoordinator>(navigation, container, content, type,
                                                   isLaterButtonHidden);
        // Counts what the flow reports to its starter. A full run gives two events, one for
        // appearing and one for ending.
        flow->start().subscribe([this](const auto&) { ++flowEvents; }).disposed(bag);
        settle();
    }
    // Sends a permission through the service's own subject, as an answer would arrive. The subject
    // replays its latest value, so a call before start() sets what the flow sees first, and a call
    // after it counts as an answer.
    void publish(P permission) {
        container->healthKitService->permissionSubject.onNext(permission);
        settle();
    }
    // Two seconds on the simulated clock, which let transitions finish without any real waiting.
    static void settle() { Foundation::RunLoop::main().advance(2); }
    [[nodiscard]] bool containerShown() const { return base->presentedViewController() != nullptr; }

    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<HealthKitTwoScreenCoordinator> flow;
    int forceFetches = 0;
    int flowEvents = 0;
    Rx::DisposeBag bag;
};

TEST_F(HealthKitTwoScreenFlowTest, AnOfferClosesOnTheFirstAnswerAndFetchesOnlyAfterAccess) {
    for (const P answer : {P::authorized, P::denied}) {
        SCOPED_TRACE(answer == P::authorized ? "access given" : "access refused");
        // One fixture serves both rounds, so the counters start again from zero in each.
        forceFetches = 0;
        flowEvents = 0;
        // After the first round the subject still holds that round's answer. Without this reset
        // the second flow would open with a known permission and the next value would not be a
        // first answer.
        publish(P::notDetermined);
        start(HealthKitTwoScreenContent::noConnectedStatus, HealthKitType::connectAppleHealth,
              false);
        ASSERT_EQ(navigation->topViewController(), flow->viewController);
        EXPECT_TRUE(containerShown());
        EXPECT_EQ(flow->viewController->rootView()->permission(), P::notDetermined)
            << "the first value configures";
        // Only the presentation holds the container from here, as in the app.
        navigation.reset();
        // Either answer closes an offer. They differ in the fetch: authorized asks for the heart
        // beats once, denied not at all.
        publish(answer);
        EXPECT_FALSE(containerShown()) << "the container goes with the screen";
        EXPECT_EQ(base->presentedViewController(), nullptr);
        EXPECT_EQ(forceFetches, answer == P::authorized ? 1 : 0);
        EXPECT_EQ(flowEvents, 2) << "appeared, then ended";
        const auto passed =
            container->sessionService->newOnboardingFlowConfig->userDefaults->optionalBool(
                "passedHealthKit");
        // An unset flag counts as false, and the expected value comes from the container, so the
        // check holds whichever onboarding flow the session is in. A refusal is recorded just as
        // an access is.
        EXPECT_EQ(passed.value_or(false), container->isNewOnboardingFlow())
            << "recorded in the new onboarding flow only";
        // The flag would otherwise outlive the round and make the next one look recorded before
        // its answer.
        container->sessionService->newOnboardingFlowConfig->userDefaults->removeObject(
            "passedHealthKit");
        EXPECT_EQ(window->rootViewController(), base) << "nothing below the container is dismissed";
        flow.reset();
        navigation.reset();
    }
}

TEST_F(HealthKitTwoScreenFlowTest,
       TheConnectButtonAsksOnlyWhileUndeterminedAndOpensTheSettingsOtherwise) {
    const auto database = HKHealthDatabase::current();
    // With the sheet left unanswered no new permission arrives, so the screen stays as it was
    // while the sheet, the events and the addresses are counted.
    database->setSheetAnswer(HKSheetAnswer::hold);
    // A device whose settings app takes the address.
    UIApplication::shared()->setOpenableSchemes({"app-prefs"});
    struct Case {
        const char* name;
        P shown;
        int sheets;
        const char* event;
    };
    const Case cases[] = {{"undetermined asks", P::notDetermined, 1, "AH_connect_tapped"},
                          {"known opens the settings", P::denied, 0, "AH_connect_open_settings"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        publish(c.shown);
        // The sheets and the opened addresses add up over both cases, so each case compares with
        // the totals taken before it.
        const int sheetsBefore = database->sheetsShown();
        const auto urlsBefore = UIApplication::shared()->openedURLs().size();
        start(HealthKitTwoScreenContent::withConnectedStatus, HealthKitType::connectAppleHealth,
              true);
        // Counted after the start, so that the one event expected below is the tap's.
        const auto before = eventCount();
        UIInput::tap(flow->viewController->rootView()->connectButton);
        settle();
        EXPECT_EQ(database->sheetsShown() - sheetsBefore, c.sheets);
        const auto events = eventsSince(before);
        EXPECT_EQ(names(events), std::vector<std::string>{c.event});
        const auto& urls = UIApplication::shared()->openedURLs();
        if (c.sheets == 0) {
            ASSERT_EQ(urls.size(), urlsBefore + 1);
            EXPECT_EQ(urls.back().absoluteString(), "App-Prefs:root=General");
        } else {
            EXPECT_EQ(urls.size(), urlsBefore);
            // The back button logs the same event name with false, so this parameter is what tells
            // asking from leaving.
            EXPECT_EQ(events.front().parameters,
                      (Backend::AnalyticsParameters{{"accepted", true}}));
        }
        // With this content the screen does not close by itself, so the container is dismissed by
        // hand before the next case presents its own on the same base.
        base->dismiss(false);
        settle();
        flow.reset();
        navigation.reset();
    }
}

TEST_F(HealthKitTwoScreenFlowTest, WithConnectedStatusTheScreenStaysAndShowsEachAnswer) {
    // Published before the start, so the flow receives it as a replay. It is shown but sets off no
    // fetch, although the value is authorized.
    publish(P::authorized);
    start(HealthKitTwoScreenContent::withConnectedStatus, HealthKitType::connectWatches, true);
    const auto view = flow->viewController->rootView();
    EXPECT_EQ(view->permission(), P::authorized) << "a known permission shows at once";
    EXPECT_EQ(forceFetches, 0) << "the replayed value is no answer";
    publish(P::denied);
    EXPECT_EQ(view->permission(), P::denied);
    // The same value as at the start, but now it comes as an answer after a refusal, and so it
    // fetches once.
    publish(P::authorized);
    EXPECT_EQ(view->permission(), P::authorized);
    EXPECT_EQ(forceFetches, 1);
    EXPECT_TRUE(containerShown());
    // The view model follows the answers along with the view, so the two can't drift apart.
    EXPECT_EQ(flow->viewModel->permission.load(), P::authorized);
}

TEST_F(HealthKitTwoScreenFlowTest,
       OnAnOrdinaryStackBackPopsAndTracksARefusalWithoutClosingAnything) {
    start(HealthKitTwoScreenContent::withConnectedStatus, HealthKitType::connectAppleHealth, true,
          false);
    const auto& items = flow->viewController->navigationItem()->leftBarButtonItems();
    // Stops the test before front() would be called on an empty list.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front(), flow->viewController->backBarButton());
    const auto before = eventCount();
    UIInput::tap(flow->viewController->backBarButton()->backButton());
    settle();
    // The stack held the root and the flow's screen; the pop leaves the root.
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "popped";
    const auto events = eventsSince(before);
    EXPECT_EQ(names(events), std::vector<std::string>{"AH_connect_tapped"});
    ASSERT_FALSE(events.empty());
    // Going back while the permission is open is logged as a refusal: the name is the connect
    // tap's, the parameter is false.
    EXPECT_EQ(events.front().parameters, (Backend::AnalyticsParameters{{"accepted", false}}));
    EXPECT_TRUE(containerShown()) << "an untagged stack is left alone";
    EXPECT_EQ(flowEvents, 2) << "the flow ends with the pop";
}

// With the later button shown neither side of the bar carries an item. The test above passes true
// for that argument, and with the other content, and finds the back item.
TEST_F(HealthKitTwoScreenFlowTest, AnOfferWithItsLaterButtonShownHasNoBackItem) {
    start(HealthKitTwoScreenContent::noConnectedStatus, HealthKitType::connectAppleHealth, false);
    EXPECT_TRUE(flow->viewController->navigationItem()->leftBarButtonItems().empty());
    EXPECT_TRUE(flow->viewController->navigationItem()->rightBarButtonItems().empty());
    EXPECT_EQ(flow->viewController->leftBarItem().kind(), LeftBarItem::Case::none);
}

TEST_F(HealthKitTwoScreenFlowTest, TheAnimationPlaysAtTheFirstAppearanceAndAtEachActivation) {
    start(HealthKitTwoScreenContent::noConnectedStatus, HealthKitType::connectAppleHealth, false);
    const auto& animation = flow->viewController->rootView()->tipAnimationView;
    EXPECT_TRUE(animation->isAnimationPlaying());
    // Stopped by hand first; otherwise the animation would still be playing from the first
    // appearance and the last check would prove nothing about the activation.
    animation->stop();
    Foundation::NotificationCenter::defaultCenter()->post(
        UIApplicationLifecycle::didBecomeActiveNotification);
    settle();
    EXPECT_TRUE(animation->isAnimationPlaying());
}

} // namespace
