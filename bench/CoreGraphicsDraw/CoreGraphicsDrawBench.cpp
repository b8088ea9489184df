// Drawing a phone-screen composition (390 × 844 points at 3x, 1170 × 2532 pixels): a background
// gradient, then 100 rounded cards, each filled with a two-colour gradient clipped to its shape and
// outlined. Paths and gradients are built outside the timed loop; the loop draws (and, in the
// second benchmark, copies the bitmap out as an image). Cards run their gradients top to bottom
// (argument 0, the usual gradient layer) or corner to corner (argument 1, which cairo renders per
// pixel and costs several times more).

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace core_graphics_draw_bench {

constexpr CGFloat screenWidth = 390;
constexpr CGFloat screenHeight = 844;
constexpr CGFloat scale = 3;

struct Card {
    CGPath shape;
    CGGradient fill;
    CGPoint start;
    CGPoint end;
};

std::vector<Card> makeCards(bool diagonal) {
    std::mt19937 random(7);
    std::uniform_real_distribution<CGFloat> unit(0, 1);
    std::vector<Card> cards;
    for (int i = 0; i < 100; ++i) {
        const CGFloat width = 60 + 200 * unit(random);
        const CGFloat height = 40 + 120 * unit(random);
        const CGRect rect((screenWidth - width) * unit(random),
                          (screenHeight - height) * unit(random), width, height);
        const CGColor from{unit(random), unit(random), unit(random), 1};
        const CGColor to{unit(random), unit(random), unit(random), 0.6 + 0.4 * unit(random)};
        cards.push_back({CGPath::makeRoundedRect(rect, 16, 16),
                         CGGradient({from, to}),
                         {rect.minX(), rect.minY()},
                         {diagonal ? rect.maxX() : rect.minX(), rect.maxY()}});
    }
    return cards;
}

void drawScreen(CGContext& context, const std::vector<Card>& cards, const CGGradient& background) {
    context.clear({0, 0, screenWidth, screenHeight});
    context.drawLinearGradient(background, {0, 0}, {0, screenHeight},
                               CGGradientDrawingOptions::drawsBeforeStartLocation |
                                   CGGradientDrawingOptions::drawsAfterEndLocation);
    context.setStrokeColor({1, 1, 1, 0.8});
    context.setLineWidth(1.5);
    for (const auto& card : cards) {
        context.saveGState();
        context.addPath(card.shape);
        context.clip();
        context.drawLinearGradient(card.fill, card.start, card.end, CGGradientDrawingOptions::none);
        context.restoreGState();
        context.addPath(card.shape);
        context.strokePath();
    }
}

void BM_DrawScreenAt3x(benchmark::State& state) {
    const auto cards = makeCards(state.range(0) != 0);
    const CGGradient background({{0.1, 0.1, 0.2, 1}, {0.3, 0.1, 0.3, 1}});
    const auto context = CGContext::makeBitmap(static_cast<std::size_t>(screenWidth * scale),
                                               static_cast<std::size_t>(screenHeight * scale));
    context->scaleBy(scale, scale);
    for (auto _ : state) {
        drawScreen(*context, cards, background);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawScreenAt3x)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DrawScreenAt3xToImage(benchmark::State& state) {
    const auto cards = makeCards(false);
    const CGGradient background({{0.1, 0.1, 0.2, 1}, {0.3, 0.1, 0.3, 1}});
    const auto context = CGContext::makeBitmap(static_cast<std::size_t>(screenWidth * scale),
                                               static_cast<std::size_t>(screenHeight * scale));
    context->scaleBy(scale, scale);
    for (auto _ : state) {
        drawScreen(*context, cards, background);
        auto image = context->makeImage();
        benchmark::DoNotOptimize(image);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawScreenAt3xToImage)->Unit(benchmark::kMillisecond);

} // namespace core_graphics_draw_bench
