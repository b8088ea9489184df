// The debug plugin over a window whose root presents a screen through the shared transition:
// the panel, scrubbing, Done either way, the 3D view and the arcs; and the panel's own viewpoint
// gestures.

#include "ZephWindowTest.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UISlider.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Components/Transitions/UIView+Zeph.hpp"
#include "Vitalune/Components/Transitions/UIViewController+Zeph.hpp"
#include "Vitalune/Components/Transitions/ZephDebugPlugin.hpp"
#include "Vitalune/Components/Transitions/ZephModifier.hpp"
#include "Vitalune/Components/Transitions/ZephTransition.hpp"

#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Foundation::RunLoop;
using Type = ZephDefaultAnimationType;
constexpr double pi = std::numbers::pi;

// The tests drive the UI by hand: runUntilIdle does pending work at the current time, and advance
// moves the clock on. The plugin holds a transition until the slider or Done decides, so a test
// that leaves one waiting ends it itself.
class ZephDebugPluginTest : public ZephWindowTest {
protected:
    void TearDown() override {
        // Enabling a plugin goes through static functions and outlives the test object, so the
        // plugin is taken out here, before the base fixture goes. This also runs for the viewpoint
        // test, which enables nothing.
        ZephPlugin::disable<ZephDebugPlugin>();
        screen.reset();
        ZephWindowTest::TearDown();
    }
    // Starts the presentation without moving the clock, so the caller sees the transition at its
    // beginning. Whether a panel appears depends on the plugin having been enabled before this
    // call.
    void present() {
        screen = make<UIViewController>();
        screen->view()->setBackgroundColor(UIColor(0, 0, 1, 1));
        screen->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
        zeph(screen).setEnabled(true);
        zeph(screen).setModalAnimationType(Type::selectBy(Type::zoom(), Type::zoomOut()));
        root->present(screen, true);
        RunLoop::main().runUntilIdle();
    }
    // Gives null when no plugin is enabled or when the first one is of another type. The tests
    // dereference the result directly, so they must enable the plugin first and keep it at index
    // 0.
    [[nodiscard]] static std::shared_ptr<ZephDebugPlugin> plugin() {
        const auto& plugins = Zeph::shared()->plugins();
        return plugins.empty() ? nullptr : std::dynamic_pointer_cast<ZephDebugPlugin>(plugins[0]);
    }
    // Setting the value in code sends no action, so the event is sent by hand to make the panel
    // report the change as it would for a finger.
    static void slide(const ZephDebugView& panel, float value) {
        panel.debugSlider()->setValue(value);
        panel.debugSlider()->sendActions(UIControlEvents::valueChanged);
    }
    static void tap(const std::shared_ptr<UIButton>& button) {
        button->sendActions(UIControlEvents::touchUpInside);
    }

    std::shared_ptr<UIViewController> screen;
};

TEST_F(ZephDebugPluginTest, ADismissalWaitsWithTheSliderAtOneAndScrubsTheOtherWay) {
    present();
    // The presentation runs to its end by time before the plugin is enabled, so the dismissal is
    // the transition that gets a panel.
    RunLoop::main().advance(1);
    ZephPlugin::enable<ZephDebugPlugin>();
    screen->dismiss(true);
    RunLoop::main().runUntilIdle();
    const auto transition = Zeph::shared();
    ASSERT_EQ(transition->state(), ZephTransitionState::animating);
    const auto panel = plugin()->debugView();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->window(), window);
    // The slider tells how far the screen is presented, not how far the transition has come. A
    // dismissal therefore starts at 1 and its progress is one minus the value: 0.25 on the slider
    // gives 0.75 below.
    EXPECT_EQ(panel->debugSlider()->value(), 1);
    EXPECT_FALSE(panel->arcCurveButton()) << "no view moves along an arc";
    // Two seconds are enough for the panel's own slide-in, checked next, while the transition's
    // progress must not move with the clock.
    RunLoop::main().advance(2);
    EXPECT_EQ(transition->progress(), 0) << "waits for the slider";
    // The panel has slid in over the bottom of the screen.
    EXPECT_EQ(panel->backgroundView()->frame(), (CGRect{0, 667 - 72, 375, 72}));
    slide(*panel, 0.25);
    EXPECT_DOUBLE_EQ(transition->progress(), 0.75);
    UIViewRendering::writePNG(*window, TestPaths::picture("zeph-debug-panel.png"), 2);
    // Exactly half-way cancels: the presented screen stays.
    slide(*panel, 0.5);
    tap(panel->doneButton());
    // Checked before the clock moves, so the delegate must be dropped by the tap itself and not at
    // the end of the closing animation.
    EXPECT_FALSE(panel->delegate()) << "the panel reports nothing once it goes";
    RunLoop::main().advance(1);
    EXPECT_FALSE(transition->isTransitioning());
    EXPECT_EQ(root->presentedViewController(), screen);
    EXPECT_EQ(panel->superview(), nullptr);
    EXPECT_FLOAT_EQ(panel->debugSlider()->value(), 1) << "0.5 rounds to 1";
}

TEST_F(ZephDebugPluginTest, DoneJustPastTheMiddleFinishesAPresentation) {
    ZephPlugin::enable<ZephDebugPlugin>();
    present();
    const auto panel = plugin()->debugView();
    ASSERT_TRUE(panel);
    // A presentation starts at the other end from a dismissal, and here the progress equals the
    // slider's value.
    EXPECT_EQ(panel->debugSlider()->value(), 0);
    // 0.51 is nearer to 1, the presented end, so Done completes the presentation. The slider holds
    // a float, hence the small tolerance on the progress.
    slide(*panel, 0.51f);
    EXPECT_NEAR(Zeph::shared()->progress(), 0.51, 1e-6);
    tap(panel->doneButton());
    RunLoop::main().advance(1);
    EXPECT_FALSE(Zeph::shared()->isTransitioning());
    EXPECT_EQ(screen->view()->window(), window);
    EXPECT_EQ(root->presentedViewController(), screen);
}

TEST_F(ZephDebugPluginTest, AFingerWorksThePanelWhileTheTransitionWaitsAndReachesNothingUnderIt) {
    int taps = 0;
    const auto button = Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    // The centre of this frame is (20 + 200 / 2, 100 + 44 / 2) = (120, 122), the point tapped
    // below, so the count would rise if touches got through to the root's view.
    button->setFrame({20, 100, 200, 44});
    button->addTarget(UIControlEvents::touchUpInside, [&taps] { ++taps; });
    root->view()->addSubview(button);
    ZephPlugin::enable<ZephDebugPlugin>();
    present();
    // Lets the panel finish sliding in, since the touches below are aimed at where its controls
    // stand in the window.
    RunLoop::main().advance(1);
    const auto panel = plugin()->debugView();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Zeph::shared()->isTransitioning());
    UIInput::tap(window, {120, 122});
    EXPECT_EQ(taps, 0) << "the screens under the transition take no touches";
    // A finger drags along the slider to its far end: the presentation follows it.
    const CGRect track = panel->debugSlider()->convert(panel->debugSlider()->bounds(), nullptr);
    // The finger lands 2 points inside the left end of the track. Half a width further it is near
    // the middle, which gives about 0.5, and the second half takes it just past the far end.
    auto finger = UIInput::touchDown(window, {track.minX() + 2, track.midY()});
    finger.drag({track.width() / 2, 0}, 0.2, 5);
    EXPECT_NEAR(Zeph::shared()->progress(), 0.5, 0.05);
    // The same finger goes on without lifting, so the drag is one touch from end to end.
    finger.drag({track.width() / 2, 0}, 0.2, 5);
    finger.lift();
    EXPECT_GT(Zeph::shared()->progress(), 0.9);
    const auto done = panel->doneButton();
    // Converting to a null view gives window coordinates, which the simulated touches use. With
    // the slider near 1, Done finishes the presentation.
    UIInput::tap(window, done->convert(CGPoint{done->bounds().midX(), done->bounds().midY()},
                                       nullptr));
    RunLoop::main().advance(1);
    EXPECT_FALSE(Zeph::shared()->isTransitioning());
    EXPECT_EQ(root->presentedViewController(), screen);
    EXPECT_EQ(panel->superview(), nullptr);
}

TEST_F(ZephDebugPluginTest, TheThreeDViewSpreadsTheContainerInDepthAndPutsItBack) {
    ZephPlugin::enable<ZephDebugPlugin>();
    // White behind the blue screen makes both differ from the container's grey, so the colour
    // check further down can tell the three apart.
    root->view()->setBackgroundColor(UIColor(1, 1, 1, 1));
    present();
    const auto panel = plugin()->debugView();
    const auto container = Zeph::shared()->container();
    ASSERT_TRUE(panel && container);
    const auto views = container->subviews();
    ASSERT_GE(views.size(), 3u);
    // The front view gets a depth of its own. Spreading has to add to it and turning the view off
    // has to bring back 5, not 0.
    views.back()->layer()->setZPosition(5);
    tap(panel->perspectiveButton());
    EXPECT_TRUE(panel->perspectiveButton()->isSelected());
    // Index of the front view; the views before it started at depth 0. With three views the depths
    // become 0, 10 and 5 + 20 = 25.
    const std::size_t flat = views.size() - 1;
    for (std::size_t i = 0; i < flat; ++i) EXPECT_EQ(views[i]->layer()->zPosition(), 10.0 * i);
    EXPECT_EQ(views.back()->layer()->zPosition(), 5 + 10.0 * flat);
    // Perspective of 1/4000, no shift, zoomed to 0.6 and turned by π/6 about the vertical axis.
    CATransform3D expected = CATransform3DIdentity;
    // The perspective term has to be in the matrix before the scale and the turn, because each
    // call multiplies onto the matrix it is given. Setting it last would give a different
    // transform.
    expected.m34 = -1.0 / 4000;
    expected = CATransform3DRotate(CATransform3DScale(expected, 0.6, 0.6, 1), pi / 6, 0, 1, 0);
    EXPECT_EQ(container->layer()->sublayerTransform(), expected);
    // The layers hold their final values at once while the animations still run, which is why both
    // can be checked before the clock moves.
    EXPECT_NE(container->layer()->animation("debug"), nullptr);
    EXPECT_NE(views[1]->layer()->animation("zPosition"), nullptr);
    RunLoop::main().advance(0.5);
    // Shrunk to 0.6 about the middle and turned, the scene leaves the container's grey at the
    // sides, where the screens covered the window before.
    const auto turned = UIViewRendering::image(*window)->cgImage();
    UIViewRendering::writePNG(*window, TestPaths::picture("zeph-debug-3d.png"), 2);
    // Both points lie 20 points in from a side of the 375-point window. Red near 0.85 rules out
    // the blue screen, which has 0, and the white root, which has 1.
    for (const CGPoint at : {CGPoint{20, 300}, CGPoint{355, 300}}) {
        const auto colour = turned->colorAt(std::size_t(at.x), std::size_t(at.y));
        ASSERT_TRUE(colour);
        EXPECT_NEAR(colour->red, 0.85, 0.01) << at;
        EXPECT_NEAR(colour->blue, 0.85, 0.01) << at;
    }
    tap(panel->perspectiveButton());
    for (std::size_t i = 0; i < flat; ++i) EXPECT_EQ(views[i]->layer()->zPosition(), 0);
    EXPECT_EQ(views.back()->layer()->zPosition(), 5);
    EXPECT_EQ(container->layer()->sublayerTransform(), CATransform3DIdentity);
    // The transition still waits for the slider and would not end by time, so the test ends it.
    Zeph::shared()->finish(false);
}

TEST_F(ZephDebugPluginTest, ArcsAreOfferedOnlyForArcMovesAndDrawnUntilToggledOff) {
    ZephPlugin::enable<ZephDebugPlugin>();
    // Built here and not through present(), because the badge and its modifiers must be in place
    // before the presentation starts.
    screen = make<UIViewController>();
    const auto badge = Foundation::makeShared<UIView>(CGRect{200, 300, 40, 40});
    screen->view()->addSubview(badge);
    zeph(badge).setModifiers(ZephModifiers{ZephModifier::position({20, 20}), ZephModifier::arc(),
                                           ZephModifier::useGlobalCoordinateSpace()});
    screen->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    zeph(screen).setEnabled(true);
    root->present(screen, true);
    RunLoop::main().runUntilIdle();
    const auto panel = plugin()->debugView();
    // The badge's arc() is what brings the arc button; the dismissal test, where no view moves
    // along an arc, expects it to be null.
    ASSERT_TRUE(panel && panel->arcCurveButton());
    tap(panel->arcCurveButton());
    ASSERT_EQ(plugin()->addedLayers().size(), 1u);
    // Kept from before the second tap, so that the layer can still be asked for its superlayer
    // once the plugin's list is empty.
    const auto path = plugin()->addedLayers()[0];
    EXPECT_EQ(path->superlayer(), Zeph::shared()->container()->layer());
    tap(panel->arcCurveButton());
    EXPECT_TRUE(plugin()->addedLayers().empty());
    EXPECT_EQ(path->superlayer(), nullptr);
    Zeph::shared()->finish(false);
}

TEST_F(ZephDebugPluginTest, ATransitionThatMayNotWaitShowsNoPanelAndRunsByTime) {
    ZephPlugin::enable<ZephDebugPlugin>();
    // Set before presenting, as the choice between waiting and running by time is made when the
    // transition starts. The plugin stays enabled and merely has no panel.
    Zeph::shared()->setForceNotInteractive(true);
    present();
    EXPECT_FALSE(plugin()->debugView());
    RunLoop::main().advance(1);
    EXPECT_FALSE(Zeph::shared()->isTransitioning());
    EXPECT_EQ(screen->view()->window(), window);
}

// Records what the panel reports.
struct Viewpoints : ZephDebugViewDelegate {
    void onDone() override {}
    void onProcessSliderChanged(float) override {}
    void perspectiveToggled(bool) override {}
    void arcDisplayToggled(bool) override {}
    void viewpointChanged(CGPoint translation, CGFloat rotation, CGFloat scale) override {
        seen.push_back({translation, rotation, scale});
    }
    struct Seen {
        CGPoint translation;
        CGFloat rotation;
        CGFloat scale;
    };
    // Reports in order of arrival. The test uses the size as a counter, to see whether a gesture
    // reported anything.
    std::vector<Seen> seen;
};

TEST_F(ZephDebugPluginTest, ThePanelTurnsByARadianPerHundredAndFiftyPointsAndZoomsWithinLimits) {
    // No transition runs here. The panel is put straight into the window and covers it, so touches
    // at any of the points below land on it.
    const auto panel = ZephDebugView::make(0, false, false);
    panel->setFrame(window->bounds());
    window->addSubview(panel);
    const auto viewpoints = Foundation::makeShared<Viewpoints>();
    panel->setDelegate(viewpoints);
    {
        auto finger = UIInput::touchDown(window, {100, 300});
        finger.drag({150, 0}, 0.5, 10);
        finger.lift();
    }
    EXPECT_TRUE(viewpoints->seen.empty()) << "turns only in the 3D view";
    panel->onPerspective();
    {
        auto finger = UIInput::touchDown(window, {100, 300});
        finger.drag({150, 0}, 0.5, 10);
        finger.lift();
    }
    ASSERT_FALSE(viewpoints->seen.empty());
    // The 3D view starts at π/6, and 150 points add one radian, about 1.52 in all.
    EXPECT_NEAR(panel->rotation(), pi / 6 + 1, 1e-9);
    {
        // Starting at 20 keeps the whole 300-point drag inside the window. It adds two radians, so
        // the sum is about 3.52, beyond π, and wraps to about -2.76.
        auto finger = UIInput::touchDown(window, {20, 300});
        finger.drag({300, 0}, 0.5, 10);
        finger.lift();
    }
    EXPECT_NEAR(panel->rotation(), pi / 6 + 3 - 2 * pi, 1e-9) << "past π it wraps";

    // One finger rests at 100 while the other goes from 200 to the given place, so the distance
    // goes from 100 to that place less 100. 400 triples the distance and 120 cuts it to a fifth,
    // which reach the upper and lower limit in turn.
    const auto pinch = [&](CGFloat to) {
        auto a = UIInput::touchDown(window, {100, 300});
        auto b = UIInput::touchDown(window, {200, 300});
        b.drag({to - 200, 0}, 0.2, 4);
        b.lift();
        a.lift();
    };
    pinch(400);
    EXPECT_DOUBLE_EQ(panel->scale(), 1);
    pinch(120);
    EXPECT_DOUBLE_EQ(panel->scale(), 0.2);
    // With one finger lifted, moving the other changes nothing.
    const auto reports = viewpoints->seen.size();
    auto a = UIInput::touchDown(window, {100, 300});
    auto b = UIInput::touchDown(window, {200, 300});
    // Widening the fingers from 100 to 150 moves the scale off its lower limit, so an unwanted
    // change by the remaining finger would show in either direction.
    b.drag({50, 0}, 0.2, 4);
    const auto scaled = panel->scale();
    const auto afterTwoFingers = viewpoints->seen.size();
    EXPECT_GT(afterTwoFingers, reports);
    b.lift();
    a.drag({-30, 0}, 0.2, 4);
    EXPECT_EQ(panel->scale(), scaled);
    EXPECT_EQ(viewpoints->seen.size(), afterTwoFingers);
    a.lift();
}

} // namespace
