// Rendering a full-screen view tree (390 × 844 at 2×: a gradient header, 30 rounded cards with
// shadows, labels and icons) to an image, as the PNG renderer does before encoding. Reported as
// frames per second. Then the same tree at the phone's 3× with one card's opacity animating,
// frame after frame on the app's clock: drawn whole each frame as the PNG renderer does, and as
// a window draws it (frames kept, only the damage drawn again). Then a list of 80 rows scrolled
// by 10 points a frame under a navigation bar that blurs what passes under it (a clear colour
// over its background effect, at the phone's 3×), drawn whole and as a window draws it.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "bench/Support/ScrollFrames.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIView.hpp"

#include "CoreGraphics/CGPath.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CALayer.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace ui_kit_render_bench {

std::shared_ptr<UIView> makeScreen() {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 390, 844));
    root->setBackgroundColor(UIColor(0.96, 0.96, 0.97, 1));
    auto gradient = Foundation::makeShared<CAGradientLayer>();
    auto header = Foundation::makeShared<UIView>(CGRect(0, 0, 390, 160), gradient);
    gradient->setColors({CGColor{0.9, 0.2, 0.3, 1}, CGColor{0.5, 0.1, 0.6, 1}});
    root->addSubview(header);
    auto title = Foundation::makeShared<UILabel>(CGRect(20, 80, 350, 40));
    title->setFont(UIFont::boldSystemFont(32));
    title->setTextColor(UIColor(1, 1, 1, 1));
    title->setText("Your heart today");
    header->addSubview(title);
    for (int i = 0; i < 30; ++i) {
        const CGFloat x = 16 + (i % 2) * 183;
        const CGFloat y = 176 + (i / 2) * 44;
        auto card = Foundation::makeShared<UIView>(CGRect(x, y, 175, 38));
        card->setBackgroundColor(UIColor(1, 1, 1, 1));
        card->layer()->setCornerRadius(10);
        card->layer()->setShadowOpacity(0.15);
        card->layer()->setShadowRadius(4);
        card->layer()->setShadowOffset({0, 2});
        card->layer()->setShadowPath(CGPath::makeRoundedRect(CGRect(0, 0, 175, 38), 10, 10));
        root->addSubview(card);
        auto icon = Foundation::makeShared<UIView>(CGRect(8, 9, 20, 20));
        icon->setBackgroundColor(UIColor(0.9, 0.2, 0.3, 1));
        icon->layer()->setCornerRadius(10);
        card->addSubview(icon);
        auto label = Foundation::makeShared<UILabel>(CGRect(36, 9, 130, 20));
        label->setText("HRV " + std::to_string(30 + i) + " ms");
        card->addSubview(label);
    }
    return root;
}

void BM_RenderFullScreenTree(benchmark::State& state) {
    Foundation::Process::launch();
    const auto screen = makeScreen();
    for (auto _ : state)
        benchmark::DoNotOptimize(UIViewRendering::image(*screen, 2));
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Foundation::Process::terminate();
}
BENCHMARK(BM_RenderFullScreenTree)->Unit(benchmark::kMillisecond);

// The screen with its eighth card fading in and out for ever.
std::shared_ptr<UIView> makeFadingScreen() {
    auto screen = makeScreen();
    auto fade = Foundation::makeShared<CABasicAnimation>("opacity");
    fade->setFromValue(CGFloat(1));
    fade->setToValue(CGFloat(0.3));
    fade->setDuration(0.8);
    fade->setAutoreverses(true);
    fade->setRepeatCount(1e9);
    screen->subviews()[1 + 8]->layer()->add(fade, "fade");
    return screen;
}

void fadingFrames(benchmark::State& state, bool kept) {
    Foundation::Process::launch();
    const auto screen = makeFadingScreen();
    CAFrameRenderer frames(3);
    UIViewRendering::renderFrame(*screen, frames);
    for (auto _ : state) {
        state.PauseTiming();
        Foundation::RunLoop::main().advance(1.0 / 60);
        state.ResumeTiming();
        if (kept)
            benchmark::DoNotOptimize(UIViewRendering::renderFrame(*screen, frames));
        else
            benchmark::DoNotOptimize(UIViewRendering::image(*screen, 3));
    }
    state.counters["ms per frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Foundation::Process::terminate();
}

void BM_FadingCardAt3xDrawnWhole(benchmark::State& state) { fadingFrames(state, false); }
BENCHMARK(BM_FadingCardAt3xDrawnWhole)->Unit(benchmark::kMillisecond);

void BM_FadingCardAt3xFrames(benchmark::State& state) { fadingFrames(state, true); }
BENCHMARK(BM_FadingCardAt3xFrames)->Unit(benchmark::kMillisecond);

void blurredBarFrames(benchmark::State& state, bool kept) {
    Foundation::Process::launch();
    {
        const auto window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        const auto screen = make<UIViewController>();
        screen->navigationItem()->setTitle("Readiness");
        screen->view()->setBackgroundColor(UIColor(1, 1, 1, 1));
        const auto scroll = Foundation::makeShared<UIScrollView>(screen->view()->bounds());
        scroll->setContentSize({scroll->bounds().width(), 80 * 56});
        for (int i = 0; i < 80; ++i) {
            auto row = Foundation::makeShared<UIView>(CGRect(16, 8 + 56.0 * i, 358, 48));
            row->setBackgroundColor(i % 2 ? UIColor(0.95, 0.95, 0.97, 1) : UIColor(0.2, 0.4, 0.9, 1));
            row->layer()->setCornerRadius(12);
            auto label = Foundation::makeShared<UILabel>(CGRect(16, 12, 300, 24));
            label->setFont(UIFont::boldSystemFont(20));
            label->setText("Reading " + std::to_string(60 + i) + " bpm");
            row->addSubview(label);
            scroll->addSubview(row);
        }
        screen->view()->addSubview(scroll);
        const auto navigation = make<UINavigationController>(screen);
        window->setRootViewController(navigation);
        UINavigationBarAppearance appearance;
        appearance.configureWithDefaultBackground();
        appearance.backgroundColor = UIColor::clearColor();
        const auto& bar = navigation->navigationBar();
        bar->setStandardAppearance(appearance);
        bar->setBarTintColor(UIColor::clearColor());
        window->runPasses();
        // From just under the bar's blur, where the content rests.
        bench_support::scrollFrames(state, *window, *scroll, scroll->minimumContentOffset().y + 10,
                                    kept);
    }
    Foundation::Process::terminate();
}

void BM_ScrollUnderABlurredBarAt3xDrawnWhole(benchmark::State& state) {
    blurredBarFrames(state, false);
}
BENCHMARK(BM_ScrollUnderABlurredBarAt3xDrawnWhole)->Unit(benchmark::kMillisecond);

void BM_ScrollUnderABlurredBarAt3xFrames(benchmark::State& state) { blurredBarFrames(state, true); }
BENCHMARK(BM_ScrollUnderABlurredBarAt3xFrames)->Unit(benchmark::kMillisecond);

} // namespace ui_kit_render_bench
