// The build-time drawing of the artwork: every image of the app's recipe (icons from the icon
// font, illustrations, every frame of the series) drawn and written as PNG files into a scratch
// folder, as the build does once. Timed as the process's CPU time, in seconds per whole recipe;
// the build's budget for it is 10 CPU-seconds.

#include "PlaceholderArtwork.hpp"
#include "Support/TestPaths.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

namespace placeholder_artwork_bench {

void drawWholeRecipe(benchmark::State& state) {
    const auto output = std::filesystem::temp_directory_path() / "vitalune-artwork-bench";
    std::filesystem::remove_all(output);
    std::size_t images = 0;
    for (auto _ : state) {
        std::ostringstream errors;
        const auto outcome = placeholder::drawRecipe(TestPaths::fromBuildFolder(VITALUNE_PLACEHOLDER_RECIPE), output, errors);
        if (outcome != placeholder::Outcome::drawn) {
            state.SkipWithError(errors.str().c_str());
            break;
        }
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(output))
        images += entry.path().extension() == ".png";
    state.counters["images"] = static_cast<double>(images);
    std::filesystem::remove_all(output);
}

BENCHMARK(drawWholeRecipe)->MeasureProcessCPUTime()->Unit(benchmark::kSecond)->Iterations(3);

} // namespace placeholder_artwork_bench
