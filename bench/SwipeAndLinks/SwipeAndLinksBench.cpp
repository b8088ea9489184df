// Two hot paths of the list rows and consent texts: one move of a finger across a swipe cell of a
// 1,000-item list while its actions show (the controller's pan handling, the strip's layout and
// the per-action report), and a hit test of a point on a link in a 2,000-character hyperlink
// label (the layout and the character look-up). Reported per event and per hit test.

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Components/SwipeCells/SwipeCollectionViewCell.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UICollectionView.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace swipe_and_links_bench {

// Drives a swipeable list with synthetic touches and probes a long label for its link. One object
// is both the list's data source and the delegate of the cells it hands out, so a drag on a row
// can come back to it for the actions and their options. Both benchmarks launch the process, build
// their views and reach the state to be measured before the timed loop, and terminate the process
// only after those views have gone out of scope. The delegate link works only once the object's
// weak reference to itself is filled in, before the list first asks for cells.
class Rows : public UICollectionViewDataSource, public SwipeCollectionViewCellDelegate {
public:
    // Weak, because a strong reference to itself would keep the object alive for ever.
    std::weak_ptr<Rows> self;
    int numberOfItemsInSection(UICollectionView&, int) override { return 1000; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& at) override {
        auto cell = std::static_pointer_cast<SwipeCollectionViewCell>(
            view.dequeueReusableCell("Cell", at));
        cell->delegate = self;
        return cell;
    }
    std::optional<std::vector<std::shared_ptr<SwipeAction>>>
    editActionsForItemAt(UICollectionView&, const IndexPath&,
                         SwipeActionsOrientation orientation) override {
        if (orientation != SwipeActionsOrientation::right) return std::nullopt;
        // The handler is empty and the item count is fixed, so the action has no effect on the
        // list's data.
        auto action = Foundation::makeShared<SwipeAction>(SwipeActionStyle::destructive,
                                                          std::nullopt, SwipeAction::Handler{});
        action->backgroundColor = UIColor::make("#F25568");
        return std::vector{action};
    }
    SwipeOptions editActionsOptionsForItemAt(UICollectionView&, const IndexPath&,
                                             SwipeActionsOrientation) override {
        SwipeOptions options;
        options.expansionStyle = SwipeExpansionStyle::destructive(
            false, SwipeExpansionStyle::FillOptions::HandlerInvocationTiming::with);
        return options;
    }
};

void BM_SwipeCellPanEventIn1000ItemList(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    {
        const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 375, 667});
        window->makeKeyAndVisible();
        const auto rows = Foundation::makeShared<Rows>();
        rows->self = rows;
        auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
        layout->setItemSize({375, 64});
        layout->setMinimumLineSpacing(0);
        const auto list = Foundation::makeShared<UICollectionView>(CGRect{0, 0, 375, 667}, layout);
        list->registerClass<SwipeCollectionViewCell>("Cell");
        list->setDataSource(rows);
        window->addSubview(list);
        window->layoutIfNeeded();
        // Needs the layout pass above, which creates the cells. Item 3 spans 192 to 256 points
        // down the 667-point window, so it is on screen and has a cell to touch.
        const auto row = list->cellForItem({0, 3});
        auto finger = UIInput::touchDown(window, row->convert(CGPoint{300, 32}, nullptr));
        // The first 20 points of leftward travel happen outside the timed loop, so the start of
        // the drag is not counted.
        finger.moveTo(row->convert(CGPoint{280, 32}, nullptr));
        // Back and forth between 40 and 120 points open, short of the expansion.
        CGFloat x = 260;
        // From 260 the finger goes down by 4 to 180, turns, and climbs back to 260: 20 moves each
        // way. Measured from the touch at 300, that is 120 and 40 points of travel.
        CGFloat step = -4;
        for (auto _ : state) {
            x += step;
            if (x <= 180 || x >= 260) step = -step;
            finger.moveTo(row->convert(CGPoint{x, 32}, nullptr));
            // Work the move has queued on the main loop is run here, so it is timed with the event
            // that caused it and does not pile up.
            Foundation::RunLoop::main().runUntilIdle();
        }
        finger.cancel();
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_SwipeCellPanEventIn1000ItemList)->Unit(benchmark::kMicrosecond);

void BM_HyperLabelLinkHitTestIn2000Characters(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    {
        // The 46-character sentence is added until the text reaches 1,960, which takes 43 copies
        // (1,978 characters); the link's 14 make it 1,992.
        std::string text;
        while (text.size() < 1960) text += "By going on you accept what the consent says. ";
        text += "Privacy Policy";
        const auto label = Foundation::makeShared<KXHyperLabel>(
            UIFont::systemFont(13), UIColor::blueColor(), UIColor::redColor(), true);
        label->setNumberOfLines(0);
        label->setText(text);
        label->setLinkForSubstring("Privacy Policy", [](KXHyperLabel&, const std::string&) {});
        label->setFrame({0, 0, 343, 2000});
        const auto layout = label->currentLayout();
        const auto& last = layout.lines().back();
        // The label is 2,000 points high and its text is centred in it, so half the spare height
        // lies above the first line. The link ends the text, so a point 10 points in from the end
        // of the last line falls on it.
        const CGFloat top = (label->bounds().height() - layout.usedSize().height) / 2;
        const CGPoint onLink{last.frame.maxX() - 10, top + last.frame.midY()};
        // A miss would time a different path. Once the error is set, the loop below runs no
        // iterations and the result is reported as failed.
        if (!label->attributedTextRangeForPoint(onLink)) state.SkipWithError("no link there");
        for (auto _ : state) benchmark::DoNotOptimize(label->attributedTextRangeForPoint(onLink));
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_HyperLabelLinkHitTestIn2000Characters)->Unit(benchmark::kMicrosecond);

} // namespace swipe_and_links_bench
