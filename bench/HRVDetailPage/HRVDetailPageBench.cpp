// Building the regular detail page of the heart rate for one measurement with six earlier ones:
// the fill step with the pulse histogram (90 intervals) and the comparison, which reads and
// parses its table from the resources each time, then the layout on a 390 × 844 phone. A second
// case reads and queries the table alone. The time column is per page (per table read).

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/CSVParser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Regular/HRVResult+DetailView+Regular.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace hrv_detail_page_bench {

HealthVariability sample(double offset) {
    HealthVariability item;
    item.id = "bench";
    item.bpm.mean = 72.5 + offset;
    for (int i = 0; i < 90; ++i) item.bpm.rrIntervals.push_back(760 + (i % 9) * 25 + offset);
    item.bio.stress = 40 + offset;
    return item;
}

HMHealthMonitor::Interpretation interpretation(HealthMonitor::InterpretationType,
                                               const HealthVariability&) {
    return {"Heart rate", "The <pulse> is the number of beats a minute.", "bpm", "60-80",
            {"Normal", UIColor::greenColor()}, "Fine"};
}

std::pair<double, HealthMonitor::TrendDirection> trend(const std::vector<std::int64_t>&) {
    return {2.0, HealthMonitor::TrendDirection::increased};
}

void BM_BuildARegularPageWithItsComparison(benchmark::State& state) {
    Foundation::Process::launch();
    {
        const auto service = HealthMonitor::Service::make(nullptr, nullptr, nullptr, nullptr);
        const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
        const auto item = sample(0);
        std::vector<HealthVariability> earlier;
        for (int i = 1; i <= 6; ++i) earlier.push_back(sample(-i));
        const HRVResult::DetailBindings bindings{interpretation, trend};
        for (auto _ : state) {
            const auto page = make<HRVResult::DetailView::RegularView>(
                item, service, HealthMonitor::InterpretationType::bpm,
                HealthVariability::Profile{27, Gender::female}, earlier, bindings);
            page->setFrame({0, 0, 390, 844});
            window->addSubview(page);
            window->layoutIfNeeded();
            benchmark::DoNotOptimize(page->comparisonGraphView->barData());
            page->removeFromSuperview();
        }
        state.SetItemsProcessed(state.iterations());
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_BuildARegularPageWithItsComparison)->Unit(benchmark::kMicrosecond);

void BM_ReadAComparisonTable(benchmark::State& state) {
    Foundation::Process::launch();
    for (auto _ : state) {
        const CSVParser table("ComparisonPulseAll");
        benchmark::DoNotOptimize(table.distribution({25, 29}));
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_ReadAComparisonTable)->Unit(benchmark::kMicrosecond);

} // namespace hrv_detail_page_bench
