/*
 * Runs screens inside a navigation controller and checks how their answers about style, left item
 * and gestures end up on the bar. A test sets the answers on a screen, shows it and drains the
 * main run loop; the appearance hooks then copy the answers to the navigation item and bar.
 * Answers changed later need another appearance, which covering the screen and returning to it
 * provides. The last tests leave the bar and follow the set-up and release of views, and of
 * screens with their coordinators.
 */
#include "Flows.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/Disposable.hpp"
#include "UIKit/UIBarButtonItem.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarBackItem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Foundation::Console;
using Foundation::Process;
using Foundation::RunLoop;

namespace {

const UIColor white{1, 1, 1, 1};
const UIColor black{0, 0, 0, 1};
const UIColor red{1, 0, 0, 1};
const UIColor clear = UIColor::clearColor();

// A screen whose answers the test sets, counting its hooks.
class StyledScreen : public AppViewController<AppView, AppViewModel> {
public:
    // These fields are read through the overrides below when the screen appears, so setting one
    // has no effect on a bar that is already styled until the next appearance.
    NavigationBarStyle style;
    LeftBarItem left = LeftBarItem::none();
    bool barInteraction = true;
    bool interactivePop = true;
    int firstAppearances = 0;
    int navigationItemSetUps = 0;

    NavigationBarStyle navigationBarStyle() const override { return style; }
    LeftBarItem leftBarItem() const override { return left; }
    bool isNavigationBarInteractionEnabled() const override { return barInteraction; }
    bool isInteractivePopEnabled() const override { return interactivePop; }
    void viewWillAppearFirstTime() override { ++firstAppearances; }
    void setupNavigationItem() override {
        // The base step has to run, since it does the styling that the tests read back; the
        // override only adds the count.
        AppViewControllerBase::setupNavigationItem();
        ++navigationItemSetUps;
    }
};

class AppViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Console::shared().setEcho(false);
        // The window starts without a root controller, so nothing appears and no hook runs until a
        // test has set its answers and calls show().
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        screen = make<StyledScreen>();
        navigation = make<UINavigationController>(screen);
    }
    void TearDown() override {
        navigation.reset();
        screen.reset();
        window.reset();
        Process::terminate();
    }
    // Installing the root starts the appearance, and draining the loop lets it finish, so callers
    // can read the styled bar straight after this returns.
    void show() {
        window->setRootViewController(navigation);
        RunLoop::main().runUntilIdle();
    }
    // Covers the screen with another pushed one and comes back to it.
    void comeBack() {
        // Both moves are unanimated and each is followed by a drain. The cover is thus fully shown
        // before it is popped, and the screen gets one complete new appearance per call.
        navigation->pushViewController(make<PlainScreen>(), false);
        RunLoop::main().runUntilIdle();
        navigation->popViewController(false);
        RunLoop::main().runUntilIdle();
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<StyledScreen> screen;
    std::shared_ptr<UINavigationController> navigation;
};

TEST_F(AppViewControllerTest, TheFirstAppearanceHookRunsOnceOverThreeAppearances) {
    show();
    // One show and two returns make three appearances, which is why the bar count below is 3 while
    // the first-time count stays at 1.
    comeBack();
    comeBack();
    EXPECT_EQ(screen->firstAppearances, 1);
    EXPECT_EQ(screen->navigationItemSetUps, 3) << "the bar is styled at every appearance";
    EXPECT_TRUE(screen->wasFirstViewWillAppear());

    // Outside a navigation stack: no bar steps, but the hook still runs once.
    const auto alone = make<StyledScreen>();
    // This screen becomes the window's root directly, so it has no navigation controller whose bar
    // could be styled.
    window->setRootViewController(alone);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(alone->firstAppearances, 1);
    EXPECT_EQ(alone->navigationItemSetUps, 0);
}

TEST_F(AppViewControllerTest, EveryBarFieldReadsBackAfterStyling) {
    struct Case {
        const char* name;
        UIColor background;
        bool keepsScrollEdge;
        bool translucent;
        bool blur;
        bool scrollEdgeSet;
    };
    // A clear background makes the bar translucent and normally drops the blur. In the third row,
    // keeping the scroll edge retains the blur and leaves the scroll-edge appearance unset,
    // although the background is just as clear as in the second row.
    const Case cases[] = {
        {"opaque white", white, false, false, true, true},
        {"clear", clear, false, true, false, true},
        {"clear keeping the scroll edge", clear, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen and navigation controller per row give a new bar, so a value left by the
        // previous row cannot make a check pass.
        screen = make<StyledScreen>();
        navigation = make<UINavigationController>(screen);
        screen->style.backgroundColor = c.background;
        screen->style.foregroundColor = black;
        screen->style.keepsDefaultScrollEdgeAppearance = c.keepsScrollEdge;
        show();
        const auto& bar = navigation->navigationBar();
        const NSAttributedString::Attributes foreground{
            {NSAttributedString::Key::foregroundColor, black}};

        const auto& standard = bar->standardAppearance();
        EXPECT_EQ(standard.backgroundColor, c.background);
        EXPECT_EQ(standard.backgroundEffect.has_value(), c.blur);
        EXPECT_EQ(standard.titleTextAttributes, foreground);
        EXPECT_EQ(standard.largeTitleTextAttributes, foreground);
        // The image must exist but hold no bitmap: a null pointer would mean that no shadow image
        // was set at all.
        ASSERT_TRUE(standard.shadowImage);
        EXPECT_FALSE(standard.shadowImage->cgImage()) << "an empty shadow image";
        EXPECT_EQ(standard.shadowColor, clear);
        // The compact appearance is set in all three rows, unlike the scroll-edge one, whose
        // presence depends on the row.
        ASSERT_TRUE(bar->compactAppearance());
        EXPECT_EQ(bar->compactAppearance()->backgroundColor, c.background);
        EXPECT_EQ(bar->scrollEdgeAppearance().has_value(), c.scrollEdgeSet);
        // From here the checks turn to the bar's own properties, which carry the same colours and
        // text attributes as the appearance objects and must agree with them.
        EXPECT_EQ(bar->tintColor(), black);
        EXPECT_EQ(bar->barTintColor(), c.background);
        EXPECT_EQ(bar->titleTextAttributes(), foreground);
        EXPECT_EQ(bar->largeTitleTextAttributes(), foreground);
        EXPECT_EQ(bar->isTranslucent(), c.translucent);
        // The bar has a background image in the two clear rows and none in the opaque one, so it
        // follows translucency and not the blur.
        EXPECT_EQ(bar->backgroundImage(UIBarMetrics::default_) != nullptr, c.translucent);
        ASSERT_TRUE(bar->shadowImage());
        EXPECT_FALSE(bar->shadowImage()->cgImage());
        EXPECT_TRUE(screen->extendedLayoutIncludesOpaqueBars());
        EXPECT_EQ(screen->navigationItem()->largeTitleDisplayMode(),
                  UINavigationItem::LargeTitleDisplayMode::automatic);
        EXPECT_FALSE(navigation->hidesBarsOnSwipe());
        // The screen itself becomes the delegate of the pop gesture.
        EXPECT_EQ(navigation->interactivePopGestureRecognizer()->delegate(), screen);

        // The base answers: no title, the system back button hidden, no back control.
        const auto& item = screen->navigationItem();
        EXPECT_EQ(item->title(), std::nullopt);
        EXPECT_TRUE(item->hidesBackButton());
        ASSERT_TRUE(item->backBarButtonItem());
        EXPECT_EQ(item->backBarButtonItem()->title(), "");
        EXPECT_TRUE(item->leftBarButtonItems().empty());
        EXPECT_FALSE(navigation->isNavigationBarHidden());
    }
}

TEST_F(AppViewControllerTest, TitlesAndSwitchesFollowTheScreensAnswers) {
    // The second argument asks for large titles, which is read back from the bar below, while the
    // text itself goes to the navigation item.
    screen->style.title = NavigationTitle::text("Trends", true);
    screen->interactivePop = false;
    screen->barInteraction = false;
    show();
    EXPECT_EQ(screen->navigationItem()->title(), "Trends");
    EXPECT_TRUE(navigation->navigationBar()->prefersLargeTitles());
    EXPECT_FALSE(navigation->interactivePopGestureRecognizer()->isEnabled());
    EXPECT_FALSE(navigation->navigationBar()->isUserInteractionEnabled());

    const auto titleView = Foundation::makeShared<UIView>();
    screen->style.title = NavigationTitle::view(titleView);
    // The style has changed but the bar has not; coming back causes the appearance that applies
    // it.
    comeBack();
    EXPECT_EQ(screen->navigationItem()->titleView(), titleView);
    EXPECT_EQ(screen->navigationItem()->title(), "Trends") << "a title view leaves the text";
    // Unlike a title view, this answer clears the text: "Trends" has survived the previous step
    // and is gone after the next appearance.
    screen->style.title = NavigationTitle::none();
    comeBack();
    EXPECT_EQ(screen->navigationItem()->title(), std::nullopt);
}

TEST_F(AppViewControllerTest, TheBackButtonShowsInItsTintAndATapPops) {
    const auto custom =
        Foundation::makeShared<UIBarButtonItem>(std::string("Edit"), UIBarButtonItemStyle::plain);
    // The item is set before the first appearance, so styling runs with it in place and would show
    // if it replaced or removed it.
    screen->navigationItem()->setLeftBarButtonItem(custom);
    show();
    EXPECT_EQ(screen->navigationItem()->leftBarButtonItem(), custom) << "none leaves the items";

    const auto pushed = make<StyledScreen>();
    // The answer is set before the push, because the left item is built when the screen appears.
    pushed->left = LeftBarItem::back(red);
    navigation->pushViewController(pushed, false);
    RunLoop::main().runUntilIdle();
    const auto& back = pushed->backBarButton();
    EXPECT_EQ(pushed->navigationItem()->leftBarButtonItems(),
              (std::vector<std::shared_ptr<UIBarButtonItem>>{back}));
    EXPECT_EQ(back->backButton()->tintColor(), red);
    EXPECT_EQ(back, pushed->backBarButton()) << "made once";
    EXPECT_EQ(back->customView()->bounds().size, (CGSize{31, 31}));

    // The event goes straight to the button, so this checks the action behind it without depending
    // on layout or hit testing.
    back->backButton()->sendActions(UIControlEvents::touchUpInside);
    // The stack drops from two controllers to one at once, before the loop runs. The second that
    // follows leaves time for a transition to end before the top screen is checked.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    RunLoop::main().advance(1);
    EXPECT_EQ(navigation->topViewController(), screen);
}

// A view that records the order of its set-up steps and the end of its one subscription.
class StepView : public AppView {
public:
    explicit StepView(std::vector<std::string>& steps) : steps_(steps) {}

protected:
    void setupViews() override { steps_.push_back("setupViews"); }
    void setup() override {
        AppView::setup();
        steps_.push_back("setup");
        // The closure refers to the vector itself and not to the view, because it runs while the
        // view is being destroyed and its own members may already be gone.
        Rx::Disposable([&steps = steps_] { steps.push_back("disposed"); }).disposed(disposeBag);
    }

private:
    // The vector belongs to the test and must outlive the view, which still writes to it during
    // its release.
    std::vector<std::string>& steps_;
};

TEST_F(AppViewControllerTest, AViewSetsUpOnceAndLogsItsRelease) {
    std::vector<std::string> steps;
    // Both overrides are reached, so the steps run once the object is fully built; virtual calls
    // from a base constructor would not get to them.
    auto view = make<StepView>(steps);
    EXPECT_EQ(steps, (std::vector<std::string>{"setupViews", "setup"}));
    std::weak_ptr<UIView> weak = view;
    view.reset();
    EXPECT_TRUE(weak.expired());
    // Releasing the view releases its bag, which ends the subscription without an explicit call.
    EXPECT_EQ(steps.back(), "disposed");
    EXPECT_TRUE(Console::shared().contains("deinit AppSubView: StepView"));

    // A screen's root view is its view class, made once, with the default frame.
    const auto plain = make<PlainScreen>();
    const auto root = plain->rootView();
    // Asking twice must give the same view, or subviews added through one call would be missing
    // from the next.
    EXPECT_EQ(root, plain->rootView());
    EXPECT_GT(root->frame().size.width, 0);
}

TEST_F(AppViewControllerTest, ScreensHoldTheirCoordinatorWeaklyAndEndTheirSubscriptions) {
    auto flow = make<ShownFlow>(nullptr);
    const auto& controller = flow->controller();
    // This copy keeps the screen alive on its own, so the coordinator link can be checked through
    // its real type.
    auto screenOfFlow = std::static_pointer_cast<PlainScreen>(controller);
    EXPECT_EQ(screenOfFlow->coordinator(), flow);
    std::weak_ptr<BaseCoordinator> weakFlow = flow;
    std::weak_ptr<UIViewController> weakScreen = screenOfFlow;
    // Dropping the test's own copy first leaves the flow as the holder of the screen. Releasing
    // the flow must then free both; a strong pointer back from the screen would form a cycle and
    // neither weak pointer would expire.
    screenOfFlow.reset();
    flow.reset();
    EXPECT_TRUE(weakFlow.expired()) << "the screen does not keep its coordinator";
    EXPECT_TRUE(weakScreen.expired());
}

} // namespace
