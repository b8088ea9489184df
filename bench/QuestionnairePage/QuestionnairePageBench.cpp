// A page move of the health questionnaire on a 390 × 844 phone at the phone's 3×: between the
// family-history page (three answers) and the symptoms page (six), alternately forward and back,
// each move rebuilding the page's answer rows and restoring the stored answer, opening their
// entrance keyframes and the push transition, laying the window out and rendering the first frame
// of the move. Reported in milliseconds per move.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+RootView.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

namespace questionnaire_page_bench {

using OnboardingQuestionnaireView::PageType;
using OnboardingQuestionnaireView::RootView;

void BM_QuestionnairePageMove(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    const auto view = make<RootView>(CGRect{0, 0, 390, 844});
    window->addSubview(view);
    auto& loop = Foundation::RunLoop::main();
    // On to the family-history page, with answers stored for it and for the symptoms page.
    view->selectedOptionsForPage[PageType::haveHeartDisease] = {1};
    view->selectedOptionsForPage[PageType::haveSymptoms] = {5};
    view->movePage(true);
    view->movePage(true);
    window->layoutIfNeeded();
    loop.advance(2);
    CAFrameRenderer frames(3);
    UIViewRendering::renderFrame(*window, frames);
    bool forward = true;
    for (auto _ : state) {
        view->movePage(forward);
        forward = !forward;
        loop.advance(1.0 / 60);
        window->layoutIfNeeded();
        benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
        state.PauseTiming();
        loop.advance(2); // the move's animations end before the next one
        state.ResumeTiming();
    }
    state.counters["ms per move"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Foundation::Process::terminate();
}
BENCHMARK(BM_QuestionnairePageMove)->Unit(benchmark::kMillisecond);

} // namespace questionnaire_page_bench
