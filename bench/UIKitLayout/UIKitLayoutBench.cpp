// Constraint layout of a 200-view screen (40 rows of a card, an icon, a title, a value and a
// divider, under a safe-area-pinned column): the first solve of the whole screen, a pass after
// one row's constraints are remade, a pass where only the screen size changes, a pass where
// nothing changed, and passes after one card (five constrained views) is removed from the
// screen and after it is added back. Reported per pass, with items as views laid out.

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIWindow.hpp"

#include "Foundation/Process.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace ui_kit_layout_bench {

// Builds one screen of chained cards and times layout passes over it after different kinds of
// change. Apart from the first-solve benchmark, which needs a fresh screen in each iteration, the
// benchmarks lay the screen out once before timing and then alternate between two states or leave
// it alone. Each pass is forced with a layout call on the window, and a frame is read afterwards
// so that the result counts as used. The window and the column are held together because changes
// are made through one or the other.
struct Screen {
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIView> column;
};

// With `laidOut` false the constraints are in place but unsolved, which leaves the first solve to
// the caller.
Screen makeScreen(bool laidOut = true) {
    Screen s;
    s.window = Foundation::makeShared<UIWindow>(CGRect(0, 0, 375, 812));
    s.window->setWindowSafeAreaInsets({44, 0, 34, 0});
    s.column = Foundation::makeShared<UIView>();
    // Views join the tree before they are constrained, because the constraints refer to the
    // superview and to the window's safe area.
    s.window->addSubview(s.column);
    s.column->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(s.window->safeAreaLayoutGuide()->topAnchor());
        make.left().right().equalToSuperview().inset(16);
    });
    std::shared_ptr<UIView> previous;
    for (int row = 0; row < 40; ++row) {
        auto card = Foundation::makeShared<UIView>();
        auto icon = Foundation::makeShared<UIView>();
        auto title = Foundation::makeShared<UILabel>();
        auto value = Foundation::makeShared<UILabel>();
        auto divider = Foundation::makeShared<UIView>();
        title->setText("Measurement " + std::to_string(row));
        value->setText(std::to_string(60 + row) + " bpm");
        s.column->addSubview(card);
        for (const auto& v :
             {icon, std::shared_ptr<UIView>(title), std::shared_ptr<UIView>(value), divider})
            card->addSubview(v);
        // The first card is pinned to the top of the column and each later one 8 points below the
        // card before it, so a change of height in one card moves all those under it.
        card->makeConstraints([&](ConstraintMaker& make) {
            make.left().right().equalToSuperview();
            if (previous)
                make.top().equalTo(previous->bottomAnchor()).offset(8);
            else
                make.top().equalToSuperview();
        });
        icon->makeConstraints([&](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(12);
            make.centerY().equalToSuperview();
            make.size().equalTo(24);
        });
        title->makeConstraints([&](ConstraintMaker& make) {
            make.left().equalTo(icon->rightAnchor()).offset(10);
            make.top().equalToSuperview().offset(10);
            // An upper bound, not an equality: the title may end anywhere up to 8 points before
            // the value.
            make.right().lessThanOrEqualTo(value->leftAnchor()).offset(-8);
        });
        value->makeConstraints([&](ConstraintMaker& make) {
            make.right().equalToSuperview().inset(12);
            make.centerY().equalTo(title);
            // A fifth of the card's width, 0.2 × 343 = 68.6 points on the 375-point window. At
            // priority 750 it gives way to required constraints if they conflict.
            make.width().greaterThanOrEqualTo(card->widthAnchor()).multipliedBy(0.2).priority(750);
        });
        // Closes the vertical chain that gives the card its height, as the card has no height
        // constraint: 10 above the title, the title itself, 10 below it and 1 for the divider, so
        // the title's height plus 21.
        divider->makeConstraints([&](ConstraintMaker& make) {
            make.top().equalTo(title->bottomAnchor()).offset(10);
            make.left().equalTo(title);
            make.right().bottom().equalToSuperview();
            make.height().equalTo(1);
        });
        previous = card;
    }
    // Adds to the column's earlier constraints instead of replacing them. The bottom can be pinned
    // only now, when `previous` is the last card.
    s.column->makeConstraints(
        [&](ConstraintMaker& make) { make.bottom().equalTo(previous->bottomAnchor()); });
    if (laidOut) s.window->layoutIfNeeded();
    return s;
}

void BM_FirstSolveOfTheScreen(benchmark::State& state) {
    Foundation::Process::launch();
    for (auto _ : state) {
        state.PauseTiming();
        Screen s = makeScreen(false);
        state.ResumeTiming();
        s.window->layoutIfNeeded();
        benchmark::DoNotOptimize(s.column->frame());
        state.PauseTiming();
        // Tears the screen down while the clock is stopped; left to the end of the scope, its
        // destruction would be timed.
        s = {};
        state.ResumeTiming();
    }
    // 40 rows of five views each; the column is not counted.
    state.SetItemsProcessed(state.iterations() * 200);
    Foundation::Process::terminate();
}
BENCHMARK(BM_FirstSolveOfTheScreen)->Unit(benchmark::kMicrosecond);

void BM_PassAfterARowIsRemade(benchmark::State& state) {
    Foundation::Process::launch();
    const Screen s = makeScreen();
    // The icon of the 21st card. It is at index 0 because it was the first subview added.
    const auto icon = s.column->subviews()[20]->subviews()[0];
    CGFloat side = 24;
    for (auto _ : state) {
        // Switches between 24 and 28, so every pass has a real change to solve; the same size
        // again could leave nothing to do.
        side = side == 24 ? 28 : 24;
        icon->remakeConstraints([&](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(12);
            make.centerY().equalToSuperview();
            make.size().equalTo(side);
        });
        s.window->layoutIfNeeded();
        benchmark::DoNotOptimize(icon->frame());
    }
    state.SetItemsProcessed(state.iterations() * 200);
    Foundation::Process::terminate();
}
BENCHMARK(BM_PassAfterARowIsRemade)->Unit(benchmark::kMicrosecond);

void BM_PassWhenOnlyTheScreenSizeChanges(benchmark::State& state) {
    Foundation::Process::launch();
    const Screen s = makeScreen();
    bool wide = false;
    for (auto _ : state) {
        // The column's inset of 16 on each side makes the cards 358 points wide at 390 and 343 at
        // 375. The height and the constraints stay as they were.
        wide = !wide;
        s.window->setBounds(CGRect(0, 0, wide ? 390 : 375, 812));
        s.window->layoutIfNeeded();
        benchmark::DoNotOptimize(s.column->frame());
    }
    state.SetItemsProcessed(state.iterations() * 200);
    Foundation::Process::terminate();
}
BENCHMARK(BM_PassWhenOnlyTheScreenSizeChanges)->Unit(benchmark::kMicrosecond);

void BM_PassWithNothingChanged(benchmark::State& state) {
    Foundation::Process::launch();
    const Screen s = makeScreen();
    // The screen was already laid out when it was built, so even the first timed pass finds no
    // pending change.
    for (auto _ : state) {
        s.window->layoutIfNeeded();
        benchmark::DoNotOptimize(s.column->frame());
    }
    state.SetItemsProcessed(state.iterations() * 200);
    Foundation::Process::terminate();
}
BENCHMARK(BM_PassWithNothingChanged)->Unit(benchmark::kMicrosecond);

// One card taken out (removed, then laid out) and put back (added, then laid out) in turn; the
// two halves are timed apart.
void cardRemovedOrAdded(benchmark::State& state, bool timeRemoval) {
    Foundation::Process::launch();
    const Screen s = makeScreen();
    // Held here by a shared pointer, which keeps the card and its subviews alive while it is out
    // of the tree.
    const auto card = s.column->subviews()[20];
    const auto previous = s.column->subviews()[19];
    for (auto _ : state) {
        // Timing removal, the clock runs from here through the first layout and stops until the
        // card is back. Timing addition, it is stopped here and starts just before the card is
        // inserted.
        if (!timeRemoval) state.PauseTiming();
        card->removeFromSuperview();
        s.window->layoutIfNeeded();
        if (timeRemoval) state.PauseTiming();
        if (!timeRemoval) state.ResumeTiming();
        s.column->insertSubview(card, 20);
        // Taking a view out of its superview drops the constraints that tied it to views outside,
        // so the card's own pins are stated again. Those between its subviews are not touched
        // here.
        card->remakeConstraints([&](ConstraintMaker& make) {
            make.left().right().equalToSuperview();
            make.top().equalTo(previous->bottomAnchor()).offset(8);
        });
        s.window->layoutIfNeeded();
        if (timeRemoval) state.ResumeTiming();
        benchmark::DoNotOptimize(card->frame());
    }
    // Counts the card and its four subviews, not the whole screen as the other benchmarks do, so
    // items per second cannot be compared with theirs.
    state.SetItemsProcessed(state.iterations() * 5);
    Foundation::Process::terminate();
}
// The captured flag picks the timed half: true for removal, false for addition.
BENCHMARK_CAPTURE(cardRemovedOrAdded, BM_PassAfterACardIsRemoved, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cardRemovedOrAdded, BM_PassAfterACardIsAdded, false)
    ->Unit(benchmark::kMicrosecond);

} // namespace ui_kit_layout_bench
