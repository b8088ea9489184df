// A 1,000-row collection view (390 × 44-point rows in a 390 × 844 window) scrolled by one page
// (844 points) in 60 steps of a frame each, as a flick would: per step the layout is asked for
// the visible rows, rows that left are recycled and rows that came in are dequeued and configured.

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UICollectionView.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace ui_kit_list_bench {

class RowCell : public UICollectionViewCell {
public:
    RowCell() : label(Foundation::makeShared<UILabel>()) {}
    std::shared_ptr<UILabel> label;
};

class Rows : public UICollectionViewDataSource {
public:
    int numberOfItemsInSection(UICollectionView&, int) override { return 1000; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& path) override {
        auto cell = std::static_pointer_cast<RowCell>(view.dequeueReusableCell("RowCell", path));
        cell->label->setText("Row " + std::to_string(path.item));
        return cell;
    }
};

void BM_ListScrolledOnePage(benchmark::State& state) {
    Foundation::Process::launch();
    {
        auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
        auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
        layout->setItemSize({390, 44});
        layout->setMinimumLineSpacing(0);
        auto list = Foundation::makeShared<UICollectionView>(CGRect{0, 0, 390, 844}, layout);
        list->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
        list->registerClass<RowCell>("RowCell");
        auto rows = Foundation::makeShared<Rows>();
        list->setDataSource(rows);
        window->addSubview(list);
        window->layoutIfNeeded();

        CGFloat start = 0;
        for (auto _ : state) {
            for (int step = 1; step <= 60; ++step)
                list->setContentOffset({0, start + 844.0 * step / 60});
            start += 844;
            if (start > 40000) start = 0;
            benchmark::DoNotOptimize(list->visibleCells().size());
        }
        state.SetItemsProcessed(state.iterations() * 60);
        state.counters["steps/s"] =
            benchmark::Counter(static_cast<double>(state.iterations()) * 60,
                               benchmark::Counter::kIsRate);
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_ListScrolledOnePage)->Unit(benchmark::kMicrosecond);

} // namespace ui_kit_list_bench
