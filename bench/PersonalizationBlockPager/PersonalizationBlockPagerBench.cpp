// The personalisation block's pager at the phone's 3×, as a window shows it: one frame of a page
// move, each move from page to page 60 scroll steps of a sixtieth of the width through the three
// pages (the cells laid out, the page transform applied and the window's frame rendered, frames
// kept so only the damage is drawn again). Reported per frame.

#include "Foundation/Shared.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockView.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

namespace personalization_block_pager_bench {

void BM_PersonalizationBlockPageMoveFrameAt3x(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    UIDevice::current()->setProfile(UIDeviceProfile::iPhone13Pro());
    {
        const auto window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        const auto block = make<PersonalizationBlockView>();
        window->addSubview(block);
        block->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        window->layoutIfNeeded();
        VitaluneUser user;
        user.age = 45;
        user.gender = Gender::female;
        block->configure(user);
        window->layoutIfNeeded();
        Foundation::RunLoop::main().runUntilIdle();
        const auto pager = block->collectionView();
        const double width = pager->bounds().size.width;
        const double end = width * static_cast<double>(block->items.size() - 1);
        CAFrameRenderer frames(3);
        UIViewRendering::renderFrame(*window, frames);
        double x = 0;
        for (auto _ : state) {
            x += width / 60;
            if (x > end) {
                state.PauseTiming();
                x = 0;
                pager->setContentOffset({0, 0});
                window->layoutIfNeeded();
                UIViewRendering::renderFrame(*window, frames);
                state.ResumeTiming();
                continue;
            }
            pager->setContentOffset({x, 0});
            window->layoutIfNeeded();
            benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
        }
        state.counters["ms per frame"] = benchmark::Counter(
            static_cast<double>(state.iterations()) / 1000.0,
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_PersonalizationBlockPageMoveFrameAt3x)->Unit(benchmark::kMillisecond);

} // namespace personalization_block_pager_bench
