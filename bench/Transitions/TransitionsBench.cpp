// The transition engine's hot paths: one default-animation transition (a push) between two
// dashboard-sized screens of 240 labelled views each (collecting the views, running the
// preprocessors, snapshotting and animating the two roots, then completing), and parsing 1 MB of
// modifier text into nodes. Reported per transition and in bytes parsed per second.

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Components/Transitions/ZephParser.hpp"
#include "Vitalune/Components/Transitions/ZephTransition.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace transitions_bench {

// Builds two identical view trees and pushes from one to the other over and over, then times the
// modifier parser on its own. The two controllers and the shared transition object last for the
// whole run, while the container that hosts a transition is made and removed within each
// iteration. A transition has to be finished before the next one starts, since both use the same
// object and the same views.
std::shared_ptr<UIViewController> dashboard() {
    auto controller = make<UIViewController>();
    const auto& root = controller->view();
    root->setFrame({0, 0, 375, 812});
    // Cards start 60 points apart, the last at 20 + 39 × 60 = 2,360, so most lie below the
    // 812-point root but still belong to the tree. With five labels in each, that makes 40 + 200 =
    // 240 views.
    for (int row = 0; row < 40; ++row) {
        auto card = Foundation::makeShared<UIView>(CGRect{16, 20.0 + row * 60, 343, 52});
        card->setBackgroundColor(UIColor(0.9, 0.95, 1, 1));
        for (int item = 0; item < 5; ++item) {
            auto label = Foundation::makeShared<UILabel>();
            label->setFrame({8.0 + item * 66, 8, 60, 36});
            label->setText("Value " + std::to_string(item));
            card->addSubview(label);
        }
        root->addSubview(card);
    }
    return controller;
}

void BM_DefaultTransitionOverDashboards(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 375, 812});
    window->makeKeyAndVisible();
    const auto from = dashboard();
    const auto to = dashboard();
    const auto transition = Zeph::shared();
    transition->setDefaultAnimation(ZephDefaultAnimationType::push(ZephDefaultAnimationType::Direction::left));
    for (auto _ : state) {
        // The same source view goes into a new container each time. Building and removing the
        // container falls inside the timed part.
        const auto container = Foundation::makeShared<UIView>(CGRect{0, 0, 375, 812});
        window->addSubview(container);
        container->addSubview(from->view());
        transition->transition(from, to, container, {});
        benchmark::DoNotOptimize(transition->totalDuration());
        // Completes the transition at once rather than letting the animation play out on the
        // clock.
        transition->finish(false);
        container->removeFromSuperview();
    }
    state.SetItemsProcessed(state.iterations());
    Foundation::Process::terminate();
}
BENCHMARK(BM_DefaultTransitionOverDashboards)->Unit(benchmark::kMillisecond);

void BM_ParseOneMegabyte(benchmark::State& state) {
    std::string text;
    // The trailing space keeps the last modifier of one copy apart from the first of the next. The
    // piece is 87 bytes long, so the text stops growing at 12,053 copies, or 1,048,611 bytes.
    const std::string piece =
        "fade scale(0.5) translate(10, -20, 0) spring(250, 30) cascade(0.02, leftToRight, true) ";
    while (text.size() < (1 << 20)) text += piece;
    for (auto _ : state) {
        // The nodes are freed at the end of each iteration, so the time covers releasing them as
        // well as parsing.
        auto nodes = parseExpressions(text);
        benchmark::DoNotOptimize(nodes.data());
    }
    // Uses the real length, as the text overshoots 1,048,576 bytes by part of a piece.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseOneMegabyte)->Unit(benchmark::kMillisecond);

} // namespace transitions_bench
