#pragma once
// A scroll as a benchmark times it, at the phone's 3× unless told: each iteration scrolls on by 10
// points and draws one frame, either the whole picture as the PNG renderer does or the next frame
// as a window draws it (frames kept, only the damage drawn again). Past the end of the content the scroll goes
// back to where it began, out of the count. Reports milliseconds per frame. Main queue only.

#include "QuartzCore/CAFrameRenderer.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIView+Rendering.hpp"

#include <benchmark/benchmark.h>

namespace bench_support {

// `window` drawn at `scale` while `scroll` goes from offset `from` down its content.
inline void scrollFrames(benchmark::State& state, UIView& window, UIScrollView& scroll,
                         CGFloat from, bool kept, CGFloat scale = 3) {
    const CGFloat end = scroll.contentSize().height - scroll.bounds().size.height;
    CAFrameRenderer frames(scale);
    CGFloat y = from;
    scroll.setContentOffset({0, y});
    UIViewRendering::renderFrame(window, frames);
    for (auto _ : state) {
        y += 10;
        if (y > end) {
            state.PauseTiming();
            y = from;
            scroll.setContentOffset({0, y});
            UIViewRendering::renderFrame(window, frames);
            state.ResumeTiming();
            continue;
        }
        scroll.setContentOffset({0, y});
        if (kept)
            benchmark::DoNotOptimize(UIViewRendering::renderFrame(window, frames));
        else
            benchmark::DoNotOptimize(UIViewRendering::image(window, scale));
    }
    state.counters["ms per frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace bench_support
