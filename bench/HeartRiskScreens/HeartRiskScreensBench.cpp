// The heart-risk test's result page and its question tiles on a 390 × 844 phone. The result page
// of a man of 65 with every factor but the treated pressure's (6) and all eight advice texts:
// building the page, configuring it, laying it out and drawing the window (at 1×, as the frames
// are drawn), in milliseconds per page. Then the tile push of the questions: each frame pushes the
// next tile in (a new cholesterol tile with its 191-row wheel), lays the window out and draws it
// at 3×, in milliseconds per frame.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/HeartRiskTest+StepContainer+Controls.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/HeartRiskTest+StepContainer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestRules.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace heart_risk_screens_bench {

using namespace HeartRiskTest;

void BM_BuildLayOutAndDrawTheResultPage(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    auto answers = defaultUserParameters();
    answers.age = 65;
    answers.clinicData.totalCholesterol = 230;
    answers.clinicData.hdlc = 45;
    answers.clinicData.systolicBP = 150;
    answers.clinicData.smokerStatus = SmokerStatus::yes;
    answers.clinicData.isDiabetes = true;
    const VitaluneRisk::RiskParameters risk{32.4, 4.1, 60, 12};
    const auto factors = makeRiskFactors(answers, defaultRiskFactors(), false, false);
    const auto advice = defaultAdvice();
    const auto date = Foundation::Date{1'800'000'000};
    CAFrameRenderer frames(1);
    for (auto _ : state) {
        const auto page = make<ResultContainerView>();
        window->addSubview(page);
        page->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        page->configure(answers, factors, advice, 0, date, risk);
        window->layoutIfNeeded();
        benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
        page->removeFromSuperview();
    }
    state.counters["factors"] = static_cast<double>(factors.size());
    state.counters["ms per page"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Foundation::Process::terminate();
}
BENCHMARK(BM_BuildLayOutAndDrawTheResultPage)->Unit(benchmark::kMillisecond);

void BM_PushATileEachFrame(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    const auto container = make<StepContainerView>();
    window->addSubview(container);
    container->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    container->start(std::nullopt);
    window->layoutIfNeeded();
    auto& loop = Foundation::RunLoop::main();
    loop.runUntilIdle();
    CAFrameRenderer frames(3);
    UIViewRendering::renderFrame(*window, frames);
    VitaluneRisk::StepUserParameters race;
    race.race = Race::white;
    for (auto _ : state) {
        // Back to the first question without a push, then the cholesterol tile pushed in.
        container->start(std::nullopt);
        container->currentTile()->stepDoneSubject.onNext(race);
        loop.advance(1.0 / 60);
        window->layoutIfNeeded();
        benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
    }
    state.counters["ms per frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Foundation::Process::terminate();
}
BENCHMARK(BM_PushATileEachFrame)->Unit(benchmark::kMillisecond);

} // namespace heart_risk_screens_bench
