// The camera-permission pop-up: its events in order, the settings address, the exit and the
// settings button's inset per device.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/CameraPermission/CameraPermissionCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Backend/Analytics.hpp"
#include "Foundation/Console.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIWindow.hpp"
#include "UIKit/UIVisualEffectView.hpp"
#include "../Reusable/ToolkitTestSupport.hpp"

#include "Support/TestPaths.hpp"

#include <filesystem>
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UIApplication.hpp"

#include <gtest/gtest.h>

namespace {

// Drives the camera-permission card alone and under its coordinator, moving time by hand through
// the main run loop so that each delay can be checked just before and just after it is due. A
// settings tap opens the address at once and starts the exit later, and the exit ends in
// closeSubject. The tests share process-wide state (machine identifier, opened addresses,
// analytics events), so each one launches a process before building views and terminates it at the
// end.
TEST(CameraPermissionView, SettingsInsetIs30OnSmallScreensAnd60Elsewhere) {
    const std::vector<std::pair<std::string, double>> cases{
        {"iPhone10,1", 30}, // iPhone 8
        {"iPhone8,4", 30},  // first SE
        {"iPhone13,2", 60}, // iPhone 12
        {"iPhone15,2", 60}};
    // The inset is a static function of the launched machine, so each case needs its own launch
    // and terminate around the call.
    for (const auto& [machine, inset] : cases) {
        Foundation::ProcessOptions options;
        options.machineIdentifier = machine;
        Foundation::Process::launch(options);
        EXPECT_EQ(CameraPermissionView::settingsButtonInset(), inset) << machine;
        Foundation::Process::terminate();
    }
}

TEST(CameraPermissionFlow, SettingsOpenAtOnceThePopupClosesAfter350MsAndEventsComeInOrder) {
    Foundation::Process::launch();
    auto& loop = Foundation::RunLoop::main();
    auto parent = Foundation::makeShared<UIViewController>();
    auto coordinator = make<CameraPermissionCoordinator>(parent, nullptr, ModalTransition::none());
    Rx::DisposeBag bag;
    const auto view = coordinator->viewController->rootView();
    // Declared after the bag, so it is destroyed before it. The lambda's own share keeps the
    // counter alive while the subscription still exists.
    const auto closes = Foundation::makeShared<int>(0);
    coordinator->viewModel->closeSubject.asObservable().subscribe([closes](const auto&) { ++*closes; })
        .disposed(bag);

    view->settingsButton->sendActions(UIControl::Event::touchUpInside);
    // Runs what is due without moving the clock, so an address opened with any delay would be
    // missing below.
    loop.runUntilIdle();
    ASSERT_EQ(UIApplication::shared()->openedURLs().size(), 1u);
    EXPECT_EQ(UIApplication::shared()->openedURLs()[0].absoluteString(), "app-settings:");
    // 0.3 s after the tap is still short of the 0.35 s start of the exit. The second step reaches
    // 0.6 s, past 0.35 + 0.2 = 0.55 s.
    loop.advance(0.3);
    EXPECT_EQ(*closes, 0) << "the exit starts 350 ms after the tap";
    loop.advance(0.3);
    EXPECT_EQ(*closes, 1) << "after the 0.2 s exit";

    // Copied while the coordinator is still alive: the popup has already reported its close, yet
    // the closed event must not be in this list.
    std::vector<std::string> names;
    for (const auto& event : Backend::Analytics::shared()->events()) names.push_back(event.name);
    coordinator.reset();
    std::vector<std::string> after;
    for (const auto& event : Backend::Analytics::shared()->events()) after.push_back(event.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Camera_permission_settings_popup_shown",
                                               "Camera_permission_user_settings_opened"}));
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), "Camera_permission_settings_popup_closed") << "on release only";
    Foundation::Process::terminate();
}

TEST(CameraPermissionView, SlidesInOverABlurredBackdropAndIsDrawnAsLaidOut) {
    Foundation::ProcessOptions options;
    options.machineIdentifier = "iPhone13,2"; // iPhone 12, 390 x 844
    Foundation::Process::launch(options);
    Foundation::Console::shared().setEcho(false);
    auto& loop = Foundation::RunLoop::main();
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    // This colour doubles as the reference for the backdrop: with nothing drawn over it, the pixel
    // at (195, 50) would still be #F68189.
    window->setBackgroundColor(UIColor::make("#F68189").value());
    window->makeKeyAndVisible();
    const auto view = make<CameraPermissionView>();
    view->setFrame(window->bounds());
    window->addSubview(view);
    window->layoutIfNeeded();
    window->displayIfNeeded();
    EXPECT_TRUE(view->didOnce);
    EXPECT_EQ(view->popupView->alpha(), 1) << "the model takes the end value at once";
    loop.advance(0.15);
    // alpha() above reads the model, which already holds the final value. The moving position
    // exists only in the presentation layer, hence the detour through presentation().
    EXPECT_GT(view->popupView->layer()->presentation()->affineTransform().ty, 0) << "mid-way up";
    // 0.35 s in all. The slide must be over before frames are converted to window coordinates, or
    // its offset would shift them.
    loop.advance(0.2);

    const auto frame = [&](const std::shared_ptr<UIView>& part) {
        return part->convert(part->bounds(), window.get());
    };
    const auto button = frame(view->settingsButton);
    // The bottom edge is at 784: this machine is in the group with an inset of 60.
    EXPECT_DOUBLE_EQ(button.maxY(), 844 - 60);
    EXPECT_DOUBLE_EQ(button.size.height, 42);
    EXPECT_GE(button.size.width, 195 - 0.01) << "at least half the card";
    // Counting up from the foot: 784 - 42 for the button - 60 gives 682 for the label's lower
    // edge.
    EXPECT_DOUBLE_EQ(frame(view->bodyLabel).maxY(), button.minY() - 60);
    // 0.8 of the 390-pt width.
    EXPECT_DOUBLE_EQ(frame(view->bodyLabel).size.width, 312);
    const auto icon = frame(view->iconImageView);
    EXPECT_EQ(icon.size, (CGSize{60, 60}));
    EXPECT_DOUBLE_EQ(icon.midX(), 195);
    const auto close = frame(view->closeButton);
    EXPECT_DOUBLE_EQ(close.maxX(), 380);
    EXPECT_DOUBLE_EQ(frame(view->popupView).minY(), close.minY());

    const auto image = UIViewRendering::image(*window, 2);
    // The button's border, the card's gradient near its foot, the backdrop above the card.
    EXPECT_TRUE(pixelIs(*image, {button.minX() + 0.5, button.midY()},
                        *UIColor::make("#214852")));
    EXPECT_TRUE(pixelIs(*image, {10, 840}, *UIColor::make("#e4eff2")));
    // Two samples, 3 pt inside the icon's top and bottom. One may fall on a blank part of the
    // picture; the check fails only if both show the card's colour.
    EXPECT_FALSE(pixelIs(*image, {195, icon.minY() + 3}, *UIColor::make("#e4eff2")) &&
                 pixelIs(*image, {195, icon.maxY() - 3}, *UIColor::make("#e4eff2")))
        << "the camera icon is drawn";
    EXPECT_FALSE(pixelIs(*image, {195, 50}, *UIColor::make("#F68189")))
        << "the blur's white tint lies over the screen behind";
    const auto path = TestPaths::picture("CameraPermission.png");
    UIViewRendering::writePNG(*window, path, 2);
    EXPECT_TRUE(std::filesystem::exists(path));

    // The exit: 0.2 s down, then one close.
    int closes = 0;
    // Declared after the counter it writes to by reference, so the subscription ends before the
    // counter does.
    Rx::DisposeBag bag;
    view->closeSubject.asObservable().subscribe([&](const auto&) { ++closes; }).disposed(bag);
    view->backgroundButton->sendActions(UIControl::Event::touchUpInside);
    // 0.1 s is inside the 0.2 s exit and 0.25 s is past it, so the close must follow the animation
    // and not the tap.
    loop.advance(0.1);
    EXPECT_EQ(closes, 0);
    loop.advance(0.15);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(view->visualEffectView->alpha(), 0);
    Foundation::Process::terminate();
}

} // namespace
