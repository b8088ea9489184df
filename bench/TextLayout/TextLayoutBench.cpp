// Laying out the text of a screen's labels: a two-line description (about 90 characters, fixed
// line height, a bold phrase and a coloured word) measured at a 335-point width, as a label does
// for its intrinsic size; the same with tail truncation to one line; the same shrunk to fit one
// line (several layouts per call); and drawing the laid-out text into a 2x bitmap. Strings and
// fonts are made outside the timed loop. Items are layouts.

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/NSStringDrawing.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace text_layout_bench {

using Key = NSAttributedString::Key;

std::shared_ptr<NSAttributedString> description() {
    const auto string = NSMutableAttributedString::make(
        "Your heart rate variability is higher than last week, which shows good recovery after "
        "sleep.",
        {{Key::font, UIFont::systemFont(15)}, {Key::foregroundColor, UIColor(0.4, 0.4, 0.4, 1)}});
    const auto style = NSMutableParagraphStyle::make();
    style->setMinimumLineHeight(18);
    style->setMaximumLineHeight(18);
    string->addAttribute(Key::paragraphStyle, style, {0, string->length()});
    string->addAttribute(Key::baselineOffset, 0.5, {0, string->length()});
    string->addAttribute(Key::font, UIFont::boldSystemFont(15), {5, 23});
    string->addAttribute(Key::foregroundColor, UIColor(0.2, 0.7, 0.3, 1), {67, 13});
    return string;
}

void layOut(benchmark::State& state, NSTextLayoutOptions options) {
    Foundation::Process::launch();
    const auto string = description();
    for (auto _ : state) {
        const NSTextLayout layout(*string, options);
        benchmark::DoNotOptimize(layout.usedSize());
    }
    state.SetItemsProcessed(state.iterations());
    Foundation::Process::terminate();
}

void BM_MeasureWrapped(benchmark::State& state) {
    NSTextLayoutOptions options;
    options.size.width = 335;
    layOut(state, options);
}
BENCHMARK(BM_MeasureWrapped);

void BM_MeasureTruncated(benchmark::State& state) {
    NSTextLayoutOptions options;
    options.size.width = 335;
    options.numberOfLines = 1;
    options.lineBreakMode = NSLineBreakMode::byTruncatingTail;
    layOut(state, options);
}
BENCHMARK(BM_MeasureTruncated);

void BM_MeasureShrunk(benchmark::State& state) {
    NSTextLayoutOptions options;
    options.size.width = 335;
    options.numberOfLines = 1;
    options.minimumScaleFactor = 0.5;
    layOut(state, options);
}
BENCHMARK(BM_MeasureShrunk);

void BM_Draw(benchmark::State& state) {
    Foundation::Process::launch();
    const auto string = description();
    NSTextLayoutOptions options;
    options.size.width = 335;
    const NSTextLayout layout(*string, options);
    const auto context = CGContext::makeBitmap(670, 100);
    context->scaleBy(2, 2);
    for (auto _ : state) {
        layout.draw(*context, {0, 0});
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    Foundation::Process::terminate();
}
BENCHMARK(BM_Draw);

} // namespace text_layout_bench
