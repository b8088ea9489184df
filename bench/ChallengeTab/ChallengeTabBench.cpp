// The challenge tab's refresh as each appearance runs it, at the phone's 3×: the stored day states
// of a running plan decoded for every count, cell and tap the table asks, both sections rebuilt
// with day 2's progress card, great-job card and six tasks, the table laid out and the window's
// frame rendered (frames kept, so only the damage is drawn again). Reported per refresh.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeView.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

namespace challenge_tab_bench {

void BM_ChallengeTabAppearanceRefreshAt3x(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    UIDevice::current()->setProfile(UIDeviceProfile::iPhone13Pro());
    {
        const auto store =
            Foundation::makeShared<ChallengeConfig>(Foundation::UserDefaults::standard());
        auto days = ChallengeConfig::defaultPlan();
        for (auto& task : days[2]) task.isChecked = true;
        store->saveDaysStates(days);
        const auto window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        const auto view = make<ChallengeView>();
        window->addSubview(view);
        view->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        view->daysPassed = 2;
        view->daysLeft = 3;
        view->isWelcomeMessageSeen = true;
        window->layoutIfNeeded();
        Foundation::RunLoop::main().runUntilIdle();
        CAFrameRenderer frames(3);
        UIViewRendering::renderFrame(*window, frames);
        for (auto _ : state) {
            view->tableView->reloadData();
            window->layoutIfNeeded();
            benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
        }
        state.counters["ms per refresh"] = benchmark::Counter(
            static_cast<double>(state.iterations()) / 1000.0,
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_ChallengeTabAppearanceRefreshAt3x)->Unit(benchmark::kMillisecond);

} // namespace challenge_tab_bench
