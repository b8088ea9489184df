#pragma once
// A frame source over a video file (any container and codec the video decoder reads). Frames are
// decoded on a thread of the source's own a few frames ahead of play (the decoder adds threads of
// its own where the codec allows), converted to BGRA (alpha 255) and handed over in file order,
// stamped with the file's presentation times, counted from its first frame. A constant-rate file whose
// container rounds its times (to milliseconds, say) is played on its exact frame grid k / fps.
// Times never run backwards: in a damaged file, a frame whose time lies before the previous one's
// (or is no number) takes the previous frame's time.

#include "AVFoundation/AVCaptureFrameSource.hpp"

#include <filesystem>
#include <memory>

class AVCaptureRecordingSource : public AVCaptureFrameSource {
public:
    // Opens the file and decodes its first frame. Throws AVRecordingError (naming the path) when
    // the file does not exist, cannot be opened as a video, or holds no decodable frame.
    explicit AVCaptureRecordingSource(std::filesystem::path path);
    ~AVCaptureRecordingSource() override;

    [[nodiscard]] const std::filesystem::path& path() const;
    [[nodiscard]] std::size_t width() const;
    [[nodiscard]] std::size_t height() const;
    // Frames per second as the file states it; 0 when it states none.
    [[nodiscard]] double framesPerSecond() const;

protected:
    std::optional<AVCaptureFrame> readFrame() override;
    [[nodiscard]] std::optional<Foundation::TimeInterval> nominalFrameDuration() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
