// The fluid segmented control's work on every offset change of a drag: the delegate's offset, the
// shadow's fade, the selector's outline, the two segments beside the selector (cross-faded) and
// the gradient strip's place and mask. The selector sweeps back and forth over the whole row in
// 1-point steps, in a 2-segment and a 20-segment control of the same width, so the cost per
// change shows whether it stays bounded as the row grows; reported per offset change.

#include "Vitalune/Reusable/QWFluidSegmentedControl.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

namespace fluid_segmented_control_bench {

struct Segments : QWFluidSegmentedControlDataSource, QWFluidSegmentedControlDelegate {
    explicit Segments(int count) : count(count) {}
    int numberOfSegmentsInSegmentedControl(QWFluidSegmentedControl&) override { return count; }
    std::optional<std::string> titleForSegmentAtIndex(QWFluidSegmentedControl&,
                                                      int index) override {
        return "Segment " + std::to_string(index);
    }
    std::optional<std::vector<UIColor>>
    gradientColorsForSelectedSegmentAtIndex(QWFluidSegmentedControl&, int index) override {
        return std::vector<UIColor>{index % 2 ? UIColor::redColor() : UIColor::blueColor()};
    }
    void didScrollWithXOffset(QWFluidSegmentedControl&, double offset) override {
        benchmark::DoNotOptimize(offset);
    }
    int count;
};

void BM_OffsetChangeOfADrag(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    {
        const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
        const auto control =
            Foundation::makeShared<QWFluidSegmentedControl>(CGRect{20, 100, 350, 40});
        const auto segments = Foundation::makeShared<Segments>(static_cast<int>(state.range(0)));
        window->addSubview(control);
        control->setDataSource(segments);
        control->setDelegate(segments);
        window->layoutIfNeeded();
        const auto& scroll = *control->scrollView();
        const CGFloat range = scroll.contentSize().width - scroll.bounds().width();
        CGFloat x = 0, step = 1;
        for (auto _ : state) {
            x += step;
            if (x >= range || x <= 0) step = -step;
            control->scrollView()->setContentOffset({x, 0});
        }
        state.SetItemsProcessed(state.iterations());
    }
    Foundation::RunLoop::main().runUntilIdle();
    Foundation::Process::terminate();
}
BENCHMARK(BM_OffsetChangeOfADrag)->Arg(2)->Arg(20);

} // namespace fluid_segmented_control_bench
