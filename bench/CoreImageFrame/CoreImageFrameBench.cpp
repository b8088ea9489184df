// The Core Image work on every camera frame of a measurement: rendering a 640x480 BGRA frame to
// an RGBA bitmap, and its area average rendered to one pixel. Input: one lit-fingertip frame.

#include "CoreGraphics/CGImage.hpp"
#include "CoreImage/CIContext.hpp"
#include "CoreImage/CIFilter.hpp"
#include "CoreImage/CIImage.hpp"
#include "CoreVideo/CVPixelBuffer.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <benchmark/benchmark.h>

namespace core_image_frame_bench {

CIImage cameraFrame() {
    auto buffer = Foundation::makeShared<CVPixelBuffer>(640, 480);
    buffer->fill(20, 30, 230);
    return CIImage(buffer);
}

void renderFrame(benchmark::State& state) {
    Foundation::Process::launch();
    const auto image = cameraFrame();
    const CIContext context;
    for (auto _ : state) {
        auto rendered = context.createCGImage(image, image.extent());
        benchmark::DoNotOptimize(rendered);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("frames");
    Foundation::Process::terminate();
}

void areaAverage(benchmark::State& state) {
    Foundation::Process::launch();
    const auto image = cameraFrame();
    const CIContext context;
    for (auto _ : state) {
        const auto filter =
            CIFilter::make("CIAreaAverage", {{kCIInputImageKey, image},
                                             {kCIInputExtentKey, CIVector(image.extent())}});
        const auto output = filter->outputImage();
        auto pixel = context.createCGImage(*output, output->extent());
        benchmark::DoNotOptimize(pixel);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("frames");
    Foundation::Process::terminate();
}

BENCHMARK(renderFrame);
BENCHMARK(areaAverage);

} // namespace core_image_frame_bench
