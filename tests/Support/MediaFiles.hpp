#pragma once
// Media files written for a test: a video clip by the app's placeholder clip generator (a
// gradient whose light band drifts down over the clip, one key frame a second), and a sine tone
// as 16-bit PCM in a WAV file. The test target defines VITALUNE_CLIP_WRITER, the generator's path
// from the program's build folder (vitalune_uses_clip_writer).

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "Support/TestPaths.hpp"

// Writes `folder`/`name`: width x height pixels, `seconds` long at `rate` frames a second.
inline std::filesystem::path writeTestClip(const std::filesystem::path& folder,
                                           const std::string& name, int width, int height,
                                           double seconds, int rate) {
    std::filesystem::create_directories(folder);
    const auto recipe = folder / (name + ".recipe");
    std::ofstream(recipe) << name << ' ' << width << ' ' << height << ' ' << seconds << ' ' << rate
                          << " #F68189 #1F242B\n";
    const auto writer = TestPaths::fromBuildFolder(VITALUNE_CLIP_WRITER);
    const std::string command = "\"" + writer.string() + "\" \"" + recipe.string() + "\" \"" +
                                folder.string() + "\"";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot write " + name);
    return folder / name;
}

// Writes a WAV file of a sine tone of `frequency` Hz in every channel, at `amplitude` (0 to 1)
// in the first second and `step` louder in each second after.
inline std::filesystem::path writeSineWave(const std::filesystem::path& path, double seconds,
                                           int sampleRate, int channels, double frequency,
                                           double amplitude, double step = 0) {
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * sampleRate));
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::ofstream out(path, std::ios::binary);
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto put16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    out << "RIFF";
    put32(36 + dataBytes);
    out << "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(sampleRate));
    put32(static_cast<std::uint32_t>(sampleRate * channels * 2));
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    out << "data";
    put32(dataBytes);
    std::vector<char> block;
    block.reserve(static_cast<std::size_t>(sampleRate) * channels * 2);
    for (std::uint32_t k = 0; k < frames; ++k) {
        const double loudness = amplitude + step * std::floor(double(k) / sampleRate);
        const double value =
            loudness * std::sin(2 * std::numbers::pi * frequency * k / sampleRate);
        const auto sample = static_cast<std::int16_t>(std::lround(value * 32767));
        for (int c = 0; c < channels; ++c) {
            block.push_back(static_cast<char>(sample & 0xFF));
            block.push_back(static_cast<char>((sample >> 8) & 0xFF));
        }
        if (block.size() >= block.capacity()) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    }
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
    return path;
}
