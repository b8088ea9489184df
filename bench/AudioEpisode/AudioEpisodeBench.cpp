// Playing a 60-minute podcast episode (MP3, 128 kb/s, stereo at 44.1 kHz) to its end on the
// simulated clock: the player decodes it as the clock reaches it and writes its sound, resampled
// to 48 kHz, to the process's sink every twentieth of a second. Reported as a multiple of real
// time (seconds of episode per second of work). The episode is written once, before timing, by
// the ffmpeg program: one minute of a tone, encoded once and repeated (MP3 frames stand alone).

#include "AVFoundation/AVAudioOutput.hpp"
#include "AVFoundation/AVPlayer.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace audio_episode_bench {

// The episode's path; empty when it cannot be written.
std::filesystem::path writeEpisode(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto minute = folder / "minute.mp3";
    const std::string command =
        "ffmpeg -v error -y -f lavfi -i sine=frequency=440:sample_rate=44100:duration=60 -ac 2 "
        "-c:a libmp3lame -b:a 128k -write_xing 0 \"" + minute.string() + "\"";
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream in(minute, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    const auto episode = folder / "episode.mp3";
    std::ofstream out(episode, std::ios::binary);
    for (int k = 0; k < 60; ++k) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? episode : std::filesystem::path();
}

void BM_PlayEpisodeToItsEnd(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("audio-episode-bench-" + std::to_string(::getpid()));
    const auto episode = writeEpisode(folder);
    if (episode.empty()) {
        state.SkipWithError("the episode cannot be written (is ffmpeg installed?)");
        return;
    }
    std::uint64_t frames = 0;
    double played = 0;
    for (auto _ : state) {
        Foundation::Process::launch();
        const auto sink = Foundation::makeShared<AVAudioCountingSink>();
        AVAudioOutput::setSink(sink);
        const auto player =
            Foundation::makeShared<AVPlayer>(Foundation::URL::fileURL(episode.string()));
        player->play();
        // The length read from the bit rate is a little over the hour (each minute's encoder
        // padding).
        played = CMTimeGetSeconds(player->currentItem()->asset()->duration());
        Foundation::RunLoop::main().advance(played + 1);
        if (player->endCount() != 1) state.SkipWithError("the episode did not play to its end");
        frames = sink->framesWritten();
        Foundation::Process::terminate();
    }
    state.counters["x real time"] =
        benchmark::Counter(played * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames written"] = double(frames);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayEpisodeToItsEnd)->Unit(benchmark::kSecond)->Iterations(2);

} // namespace audio_episode_bench
