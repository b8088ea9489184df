#pragma once
// The frames of a video file, in file order, as BGRA buffers (alpha 255) at the first frame's
// size, each with its time in the file. Decoding runs on several threads where the codec allows
// (frames that need no other frame, as every frame of a lossless recording, are decoded side by
// side); frames still come out one by one, in order. The pictures decoded ahead are bounded by
// the frame size (a few tens of megabytes), not by the length of the file or of a run between
// key frames: larger frames are decoded on fewer threads.
//
// This header names nothing of the video library, so the camera stand-in can include it beside
// its own media types.

#include "CoreVideo/CVPixelBuffer.hpp"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

namespace AVFoundationDetail {

// Why a file gives no frames: it cannot be opened as a media file, or it holds no video.
class VideoFileOpenError : public std::runtime_error {
public:
    enum class Reason { unreadable, noVideo };
    VideoFileOpenError(Reason reason, const std::string& problem)
        : std::runtime_error(problem), reason_(reason) {}
    [[nodiscard]] Reason reason() const { return reason_; }

private:
    Reason reason_;
};

class VideoFileDecoder {
public:
    struct Frame {
        std::shared_ptr<CVPixelBuffer> buffer;
        // Seconds on the file's clock; NaN when the file gives the frame no time and no rate.
        double time = 0;
    };

    // Opens the first video stream of `path`, decoding on up to `threads` threads (0: one per
    // core, at most eight). Throws VideoFileOpenError.
    explicit VideoFileDecoder(const std::filesystem::path& path, std::size_t threads = 0);
    VideoFileDecoder(const VideoFileDecoder&) = delete;
    VideoFileDecoder& operator=(const VideoFileDecoder&) = delete;
    ~VideoFileDecoder();

    // The stream's frame rate; 0 when the file does not say.
    [[nodiscard]] double framesPerSecond() const;
    // The size of the stream's frames as the file states it (pixels); 0 when it does not say.
    [[nodiscard]] std::size_t statedWidth() const;
    [[nodiscard]] std::size_t statedHeight() const;
    // The next frame; nothing at the end of the file. Packets the codec rejects (a damaged file)
    // are skipped.
    std::optional<Frame> next();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace AVFoundationDetail
