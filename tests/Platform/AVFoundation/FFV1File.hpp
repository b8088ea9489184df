#pragma once
// Writes test recordings straight with the video library: FFV1 in Matroska at any size and key
// frame interval (the program's own generator writes every frame as a key frame). Frame k is a
// flat grey of level (7 k) mod 256, shown at k / 30 s. The video library's names stay in the
// source: one of them is also a name of the camera stand-in.

#include <cstdint>
#include <filesystem>

namespace FFV1File {

[[nodiscard]] inline std::uint8_t greyOf(int frame) {
    return static_cast<std::uint8_t>((7 * frame) % 256);
}

// `frames` frames of `width` x `height`, a key frame every `keyInterval` frames. Throws
// std::runtime_error naming the step that failed.
void write(const std::filesystem::path& path, int width, int height, int frames, int keyInterval);

} // namespace FFV1File
