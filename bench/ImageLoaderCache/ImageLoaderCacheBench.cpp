// Image look-ups that do not touch the network, for a 300-image cache of 120 × 120-point
// thumbnails at 3× (360 × 360 pixels, PNG): a memory hit (the synchronous look-up a cell makes
// when it is configured) and a disk hit (the cached file read back and decoded, as a fresh
// launch does).

#include "ImageLoader/DataCache.hpp"
#include "ImageLoader/ImageCache.hpp"
#include "ImageLoader/ImageDecoder.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "UIKit/UIImage.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace image_loader_cache_bench {

std::vector<std::uint8_t> thumbnail() {
    CGImage::Layout layout;
    layout.width = 360;
    layout.height = 360;
    layout.bytesPerRow = 360 * 4;
    std::vector<std::uint8_t> bytes(360 * 360 * 4);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 % 251);
    for (std::size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
    return CGImage(layout, std::move(bytes)).pngData();
}

std::string address(int i) { return "https://cdn.example.org/thumbs/" + std::to_string(i) + ".png"; }

void BM_MemoryHit(benchmark::State& state) {
    ImageLoader::ImageCache cache;
    const auto image = UIImage::make(thumbnail());
    for (int i = 0; i < 300; ++i) cache.store(address(i), image);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.image(address(i)));
        i = (i + 7) % 300;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MemoryHit);

void BM_DiskHitDecoded(benchmark::State& state) {
    const auto directory = std::filesystem::temp_directory_path() / "vitalune-image-bench";
    std::filesystem::remove_all(directory);
    const ImageLoader::DataCache cache(directory);
    const auto png = thumbnail();
    for (int i = 0; i < 16; ++i) cache.store(address(i), png);
    int i = 0;
    for (auto _ : state) {
        const auto data = cache.data(address(i));
        benchmark::DoNotOptimize(ImageLoader::decodeImage(*data));
        i = (i + 1) % 16;
    }
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_DiskHitDecoded)->Unit(benchmark::kMicrosecond);

} // namespace image_loader_cache_bench
