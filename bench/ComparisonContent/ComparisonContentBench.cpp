// Configuring the comparison screen's six cards for seven measurements, as each choice of group
// or age range does: reading and parsing the six tables of the group from the resources (88 ages
// by 46 to 61 columns each), summing the range, cutting the bars and filling the cards and their
// charts. A second case reads and parses one table alone. The time column is per configure (per
// table); a frame at 60 Hz is 16.7 ms.

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/CSVParser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonView+Unlock.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace comparison_content_bench {

using Segment = ComparisonView::ComparisonSegmentType;

std::vector<HealthVariability> lastSeven() {
    std::vector<HealthVariability> items(7);
    for (int i = 0; i < 7; ++i) {
        items[i].bio.balance.health = 55 + i;
        items[i].bpm.mean = 66 + i;
        items[i].bio.stress = 30 + 2 * i;
        items[i].bio.tension = 40 - i;
        items[i].spectral.frequency.absolute.total = 1500 + 100 * i;
        items[i].statistical.hrvScore.elite = 50 + i;
    }
    return items;
}

void BM_ConfigureTheSixCards(benchmark::State& state) {
    Foundation::Process::launch();
    {
        const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
        const auto unlock = make<ComparisonView::UnlockView>();
        unlock->setFrame({0, 0, 390, 700});
        window->addSubview(unlock);
        unlock->calculateEnergy = [](double power) { return power / 100; };
        const auto measurements = lastSeven();
        const Segment groups[] = {Segment::all, Segment::male, Segment::female};
        std::size_t turn = 0;
        for (auto _ : state) {
            unlock->configure(measurements, {25, 29}, groups[turn++ % 3]);
            benchmark::DoNotOptimize(unlock->hrvView->graphView->barData());
        }
        state.SetItemsProcessed(state.iterations());
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_ConfigureTheSixCards)->Unit(benchmark::kMillisecond);

void BM_ReadOneTable(benchmark::State& state) {
    Foundation::Process::launch();
    for (auto _ : state) {
        const CSVParser table("ComparisonPulseFemale");
        benchmark::DoNotOptimize(table.distribution({25, 29}));
    }
    state.SetItemsProcessed(state.iterations());
    Foundation::Process::terminate();
}
BENCHMARK(BM_ReadOneTable)->Unit(benchmark::kMicrosecond);

} // namespace comparison_content_bench
