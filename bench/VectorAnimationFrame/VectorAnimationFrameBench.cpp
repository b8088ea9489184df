// One frame of the app's "Checkmark_done" animation drawn into a bitmap, at the size the
// completed view shows it (259 × 137 points) at 3 pixels per point; frames step through the
// whole animation so every stroke state is drawn.

#include "VectorAnimation/Animation.hpp"
#include "Support/TestPaths.hpp"

#include "CoreGraphics/CGImage.hpp"

#include <benchmark/benchmark.h>

namespace vector_animation_frame_bench {

void BM_CheckmarkFrame(benchmark::State& state) {
    const auto animation = VectorAnimation::Animation::make(
        TestPaths::fromBuildFolder(VECTOR_ANIMATION_BENCH_RESOURCES) / "Checkmark_done.json");
    if (!animation) {
        state.SkipWithError("Checkmark_done.json did not load");
        return;
    }
    std::size_t frame = 0;
    for (auto _ : state) {
        auto image = animation->render(frame, 259 * 3, 137 * 3);
        benchmark::DoNotOptimize(image);
        frame = (frame + 1) % animation->totalFrames();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CheckmarkFrame)->Unit(benchmark::kMicrosecond);

} // namespace vector_animation_frame_bench
