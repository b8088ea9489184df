// Constraint solving of a full screen: 60 views in 20 rows of three, each view with left, width,
// top and height (equal widths, 16 pt padding, 8 pt spacing, preferred and minimum heights, the
// middle column at least 0.3 of the root width, the first column squeezed to fit the height).
// "build" adds all ~330 constraints to a fresh solver and solves; "resize" suggests 100 root
// widths (320..1024 pt) in turn through an edit variable; "remakeRow" removes and re-adds one
// row's constraints. "per_solve" is the time of one such change plus the write-back.
// "screenOfRows" builds the same kind of screen at 20, 80 and 320 rows (the root as tall as the
// rows nearly need, so the first column is squeezed as before) and then moves the root width
// once: "per_constraint" shows whether the cost of a constraint grows with the screen; the
// "heldRoot" cases hold the root width as a window does.

#include "Layout/Layout.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace layout_bench {

using namespace Layout;

struct Screen {
    Variable rootWidth{"root.width"};
    Variable rootHeight{"root.height"};
    std::vector<Variable> left, width, top, height;
    std::vector<Constraint> constraints;

    explicit Screen(int rows = 20) {
        const int views = rows * 3;
        for (int i = 0; i < views; ++i) {
            const std::string name = "view" + std::to_string(i);
            left.emplace_back(name + ".left");
            width.emplace_back(name + ".width");
            top.emplace_back(name + ".top");
            height.emplace_back(name + ".height");
        }
        auto add = [this](const Constraint& c) { constraints.push_back(c); };
        add(rootHeight == 50.0 * rows);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < 3; ++column) {
                const int i = row * 3 + column;
                if (column == 0)
                    add(left[i] == 16);
                else
                    add(left[i] == left[i - 1] + width[i - 1] + 8);
                if (column > 0) add((width[i] == width[i - 1]) | strength::strong);
                if (column == 1) add(width[i] >= rootWidth * 0.3);
                add(width[i] >= 44);
                add(row == 0 ? top[i] == 44 : top[i] == top[i - 3] + height[i - 3] + 8);
                add(height[i] >= 30);
                add((height[i] == 44) | strength::medium);
            }
            add(left[row * 3 + 2] + width[row * 3 + 2] + 16 == rootWidth);
        }
        add(top[views - 3] + height[views - 3] <= rootHeight - 34);
    }

    void addTo(Solver& solver) const {
        for (const auto& c : constraints)
            solver.addConstraint(c);
    }
};

void setPerSolve(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations());
    state.counters["per_solve"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void build(benchmark::State& state) {
    const Screen screen;
    for (auto _ : state) {
        Solver solver;
        screen.addTo(solver);
        solver.updateVariables();
        benchmark::DoNotOptimize(screen.width[59].value());
    }
    setPerSolve(state);
}
BENCHMARK(build);

void resize(benchmark::State& state) {
    const Screen screen;
    Solver solver;
    screen.addTo(solver);
    solver.addEditVariable(screen.rootWidth, strength::strong);
    std::vector<double> widths;
    for (int i = 0; i < 100; ++i)
        widths.push_back(320.0 + (i * 37 % 100) * 7.04);
    std::size_t next = 0;
    for (auto _ : state) {
        solver.suggestValue(screen.rootWidth, widths[next]);
        solver.updateVariables();
        next = (next + 1) % widths.size();
        benchmark::DoNotOptimize(screen.width[59].value());
    }
    setPerSolve(state);
}
BENCHMARK(resize);

// One row of three views remade (its 19 constraints removed and added anew) and the screen
// re-solved, as a view that remakes its constraints on a layout pass does.
void remakeRow(benchmark::State& state) {
    const Screen screen;
    Solver solver;
    screen.addTo(solver);
    solver.addEditVariable(screen.rootWidth, strength::strong);
    solver.suggestValue(screen.rootWidth, 375);
    const std::size_t perRow = (screen.constraints.size() - 2) / 20;
    const auto first = screen.constraints.begin() + 1 + 10 * static_cast<long>(perRow);
    const std::vector<Constraint> row(first, first + static_cast<long>(perRow));
    for (auto _ : state) {
        for (const auto& c : row)
            solver.removeConstraint(c);
        for (const auto& c : row)
            solver.addConstraint(c);
        solver.updateVariables();
        benchmark::DoNotOptimize(screen.width[31].value());
    }
    setPerSolve(state);
}
BENCHMARK(remakeRow);

// The whole screen added to a fresh solver with the root width as an edit variable, then one new
// root width, at 20, 80 and 320 rows (383, 1,523 and 6,083 constraints).
// With `held`, the root width is held as a window holds its size, far above the views' own
// strengths; with the root at strong, from 11 rows on the rows' strong equal widths together
// outweigh it and move it (to 480), which ties every row to the root width's row.
void screenOfRows(benchmark::State& state, bool batched, bool held = false) {
    const Screen screen(static_cast<int>(state.range(0)));
    double width = 375;
    const double rootStrength = held ? strength::create(1000, 0, 0) : strength::strong;
    for (auto _ : state) {
        Solver solver;
        if (batched) solver.beginBatch();
        solver.addEditVariable(screen.rootWidth, rootStrength, width);
        screen.addTo(solver);
        if (batched) solver.endBatch();
        width = width == 375 ? 414 : 375;
        solver.suggestValue(screen.rootWidth, width);
        solver.updateVariables();
        benchmark::DoNotOptimize(screen.width.back().value());
    }
    const auto constraints = static_cast<double>(screen.constraints.size() + 1);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(constraints));
    state.counters["constraints"] = constraints;
    state.counters["per_constraint"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * constraints,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(screenOfRows, oneByOne, false)
    ->Arg(20)
    ->Arg(80)
    ->Arg(320)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenOfRows, batched, true)
    ->Arg(20)
    ->Arg(80)
    ->Arg(320)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenOfRows, heldRootOneByOne, false, true)
    ->Arg(20)
    ->Arg(80)
    ->Arg(320)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenOfRows, heldRootBatched, true, true)
    ->Arg(20)
    ->Arg(80)
    ->Arg(320)
    ->Unit(benchmark::kMillisecond);

} // namespace layout_bench
