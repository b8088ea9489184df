// Rendering a full-screen view tree (390 × 844 at 2×: a gradient header, 30 rounded cards with
// shadows, labels and icons) to an image, as the PNG renderer does before encoding. Reported as
// frames per second.

#include "UIKit/UILabel.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIView.hpp"

#include "CoreGraphics/CGPath.hpp"
#include "Foundation/Process.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CALayer.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::shared_ptr<UIView> makeScreen() {
    auto root = std::make_shared<UIView>(CGRect(0, 0, 390, 844));
    root->setBackgroundColor(UIColor(0.96, 0.96, 0.97, 1));
    auto gradient = std::make_shared<CAGradientLayer>();
    auto header = std::make_shared<UIView>(CGRect(0, 0, 390, 160), gradient);
    gradient->setColors({CGColor{0.9, 0.2, 0.3, 1}, CGColor{0.5, 0.1, 0.6, 1}});
    root->addSubview(header);
    auto title = std::make_shared<UILabel>(CGRect(20, 80, 350, 40));
    title->setFont(UIFont::boldSystemFont(32));
    title->setTextColor(UIColor(1, 1, 1, 1));
    title->setText("Your heart today");
    header->addSubview(title);
    for (int i = 0; i < 30; ++i) {
        const CGFloat x = 16 + (i % 2) * 183;
        const CGFloat y = 176 + (i / 2) * 44;
        auto card = std::make_shared<UIView>(CGRect(x, y, 175, 38));
        card->setBackgroundColor(UIColor(1, 1, 1, 1));
        card->layer()->setCornerRadius(10);
        card->layer()->setShadowOpacity(0.15);
        card->layer()->setShadowRadius(4);
        card->layer()->setShadowOffset({0, 2});
        card->layer()->setShadowPath(CGPath::makeRoundedRect(CGRect(0, 0, 175, 38), 10, 10));
        root->addSubview(card);
        auto icon = std::make_shared<UIView>(CGRect(8, 9, 20, 20));
        icon->setBackgroundColor(UIColor(0.9, 0.2, 0.3, 1));
        icon->layer()->setCornerRadius(10);
        card->addSubview(icon);
        auto label = std::make_shared<UILabel>(CGRect(36, 9, 130, 20));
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

} // namespace
