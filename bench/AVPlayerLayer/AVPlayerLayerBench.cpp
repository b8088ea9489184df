// Drawing 720p video frames (1280 × 720) into a full-screen player layer (390 × 844 points at 3x,
// aspect fit), a new frame each time; the rate to beat is 30 frames a second. Two inputs: frames
// registered with the media registry (drawing alone, a new frame each time as playback moves
// through a 300 s clip), and an MPEG-4 clip of 20 s at 30 frames a second decoded as playback
// reaches each frame (decoding and drawing, one frame after the other).

#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVPlayerLayer.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CARenderer.hpp"
#include "Support/MediaFiles.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace av_player_layer_bench {

std::shared_ptr<CGImage> frame(std::uint8_t shade) {
    constexpr std::size_t width = 1280, height = 720;
    std::vector<std::uint8_t> bytes(width * height * 4);
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x) {
            auto* pixel = bytes.data() + 4 * (y * width + x);
            pixel[0] = static_cast<std::uint8_t>(x * 255 / width);
            pixel[1] = shade;
            pixel[2] = static_cast<std::uint8_t>(y * 255 / height);
            pixel[3] = 255;
        }
    CGImage::Layout layout;
    layout.width = width;
    layout.height = height;
    layout.bytesPerRow = width * 4;
    return Foundation::makeShared<CGImage>(layout, std::move(bytes));
}

// Draws the layer of a player of `url` once per iteration, `step` seconds further each time,
// back to the start at `length`.
void drawFrames(benchmark::State& state, const Foundation::URL& url, double step, double length) {
    const auto player = Foundation::makeShared<AVPlayer>(url);
    const auto layer = Foundation::makeShared<AVPlayerLayer>(player);
    layer->setFrame({0, 0, 390, 844});
    layer->setBackgroundColor(CGColor{0, 0, 0, 1});
    double at = 0;
    for (auto _ : state) {
        player->seek(CMTimeMakeWithSeconds(at, 600));
        layer->setNeedsDisplay();
        const auto image = CARenderer::makeImage(*layer, 3);
        benchmark::DoNotOptimize(image);
        at += step;
        if (at >= length) at = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DrawPlayerFrames(benchmark::State& state) {
    Foundation::Process::launch();
    AVMediaInfo clip;
    clip.duration = 300;
    for (int i = 0; i < 8; ++i) clip.frames.push_back(frame(static_cast<std::uint8_t>(i * 30)));
    AVMediaRegistry::registerMedia("/bench/lesson.mp4", clip);
    drawFrames(state, Foundation::URL::fileURL("/bench/lesson.mp4"), 300.0 / 8, 300);
    Foundation::Process::terminate();
}
BENCHMARK(BM_DrawPlayerFrames)->Unit(benchmark::kMillisecond);

void BM_DecodeAndDrawPlayerFrames(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("player-layer-bench-" + std::to_string(::getpid()));
    const auto clip = writeTestClip(folder, "lesson-720p.mp4", 1280, 720, 20, 30);
    Foundation::Process::launch();
    drawFrames(state, Foundation::URL::fileURL(clip.string()), 1.0 / 30, 20);
    Foundation::Process::terminate();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DecodeAndDrawPlayerFrames)->Unit(benchmark::kMillisecond);

} // namespace av_player_layer_bench
