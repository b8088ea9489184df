// The zoom-fade presentation sampled at the key times of its three parts: the root screen grows
// and fades out over the first half, the backdrop fades in between 0.09 and 0.24 s, the new
// screen fades in and settles from about 0.2 s to the end.

#include "Flows.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Core/UI/ModalTransition/Implementations/ZoomFadeAnimationController.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using Foundation::RunLoop;

class ZoomFadeTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        app = make<AppFlow>(nullptr);
        app->setWindow(window);
        app->start().subscribe([](const BaseCoordinator::Event&) {}).disposed(bag);
        RunLoop::main().runUntilIdle();
    }
    void TearDown() override {
        app.reset();
        window.reset();
        Foundation::Process::terminate();
    }
    // Cubic key frames overshoot a little around a part's ends; what shows is clamped to 0...1.
    static CGFloat shownAlpha(const UIView& view) {
        return std::clamp<CGFloat>(view.layer()->presentationOrSelf()->opacity(), 0, 1);
    }
    static CGFloat shownScale(const UIView& view) {
        return view.layer()->presentationOrSelf()->affineTransform().a;
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<AppFlow> app;
    Rx::DisposeBag bag;
};

TEST_F(ZoomFadeTransitionTest, PresentationPartsRunAtTheirKeyTimes) {
    const auto flow = make<SheetFlow>(app->controller(), nullptr,
                                      ModalTransition::animation(ModalTransitionStyle::zoomFade));
    app->coordinate(flow).subscribe([](const BaseCoordinator::Event&) {}).disposed(bag);
    RunLoop::main().runUntilIdle();
    const auto animator = std::dynamic_pointer_cast<ZoomFadeAnimationController>(flow->modalAnimator());
    ASSERT_TRUE(animator);
    const auto& root = *app->controller()->view();
    const auto& backdrop = *animator->backgroundView;
    const auto& presented = *flow->controller()->view();

    struct Sample {
        double at;
        // Nothing: somewhere strictly between the part's ends.
        std::optional<CGFloat> root, backdrop, presented;
    };
    const Sample samples[] = {
        {0.05, std::nullopt, 0, 0},
        {0.15, std::nullopt, std::nullopt, 0},
        {0.25, std::nullopt, 1, std::nullopt},
        {0.31, 0, 1, std::nullopt},
        {0.61, 0, 1, 1},
    };
    double now = 0;
    for (const auto& s : samples) {
        SCOPED_TRACE(s.at);
        RunLoop::main().advance(s.at - now);
        now = s.at;
        const auto check = [](CGFloat shown, const std::optional<CGFloat>& expected) {
            if (expected) {
                EXPECT_NEAR(shown, *expected, 0.02);
            } else {
                EXPECT_GT(shown, 0.02);
                EXPECT_LT(shown, 0.98);
            }
        };
        check(shownAlpha(root), s.root);
        check(shownAlpha(backdrop), s.backdrop);
        check(shownAlpha(presented), s.presented);
    }
    EXPECT_NEAR(shownScale(root), 1.2, 1e-6) << "the root screen stays grown under the new one";
    EXPECT_NEAR(shownScale(presented), 1.0, 1e-6);
}

} // namespace
