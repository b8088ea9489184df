// The share screen's picture of a card, as each share target asks for it: the centred cell of the
// pager drawn at the phone's scale of 3 (978 x 933 pixels) and encoded as PNG, for the measurement
// card and for the stress card with its three rings; and the measurement card configured anew
// (the next band's 41 banner frames and its texts) before it is drawn and encoded. Milliseconds
// per picture.

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/TimeZone.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Snapshot.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView+CardView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareView.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace share_card_bench {

HealthVariability measurement(double health) {
    HealthVariability item;
    item.id = "bench";
    item.date = Foundation::Date::fromTimeIntervalSince1970(1772719620);
    item.bpm.mean = 71.5;
    item.statistical.hrvScore.elite = 44.4;
    item.bio.balance.health = health;
    item.bio.stress = 61;
    item.bio.tension = 24.5;
    item.bio.energy = 30;
    return item;
}

HMHealthMonitor::Interpretation interpretation(HealthMonitor::InterpretationType,
                                               const HealthVariability&) {
    auto result = ShareView::emptyInterpretation();
    result.title = "Index";
    result.range = {"Normal", UIColor::greenColor()};
    return result;
}

// Runs `body` on a launched process whose views are all gone before it ends.
template <class Body> void inProcess(benchmark::State& state, const Body& body) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
    body();
    state.counters["ms per picture"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Foundation::Process::terminate();
}

void centredCardToPNG(benchmark::State& state, int page) {
    inProcess(state, [&] {
        const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
        const auto view = make<ShareView>(window->bounds());
        view->configure(measurement(40), {}, interpretation, true, "vitalune.app",
                        "https://example.com");
        window->addSubview(view);
        view->infoView->cardsCollectionView()->setContentOffset({page * (390.0 - 48), 0});
        window->layoutAndDisplayIfNeeded();
        for (auto _ : state) {
            const auto png = view->infoView->currentCardImage().first->pngData();
            benchmark::DoNotOptimize(png);
        }
    });
}

void BM_MeasurementCardToPNG(benchmark::State& state) {
    centredCardToPNG(state, 0);
}
BENCHMARK(BM_MeasurementCardToPNG)->Unit(benchmark::kMillisecond);

void BM_StressCardToPNG(benchmark::State& state) {
    centredCardToPNG(state, 1);
}
BENCHMARK(BM_StressCardToPNG)->Unit(benchmark::kMillisecond);

void BM_MeasurementCardConfiguredDrawnAndEncoded(benchmark::State& state) {
    inProcess(state, [&] {
        const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
        const auto card = make<ShareView::InfoView::CardView>(CGRect{0, 0, 326, 311});
        window->addSubview(card);
        const double bands[] = {10, 40, 60, 90};
        int next = 0;
        for (auto _ : state) {
            card->configure(measurement(bands[next++ % 4]));
            window->layoutIfNeeded();
            const auto png = asImage(*card)->pngData();
            benchmark::DoNotOptimize(png);
        }
    });
}
BENCHMARK(BM_MeasurementCardConfiguredDrawnAndEncoded)->Unit(benchmark::kMillisecond);

} // namespace share_card_bench
