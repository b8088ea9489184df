#pragma once
// A media file read as playback reaches it: its duration and streams are read when it opens,
// and video frames are decoded only around the time asked for. The source keeps the frame shown
// and a few frames ahead of it; a time behind what it holds, or far ahead, makes it seek and
// decode from the key frame before that time. So a long lesson is never held whole. Its sound is
// read by a reader of each player's own, as that player's time runs on. Shared by every player
// of the address; any thread (a mutex guards the video decoder).

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>

class CGImage;

namespace AVFoundationDetail {

class ByteSource;

// The sound of a media file from a chosen time on, as interleaved 32-bit float samples at the
// rate and channel count it was opened with (resampled and remixed as needed). Owned by one
// player; one thread at a time.
class AudioReader {
public:
    virtual ~AudioReader() = default;
    // Reading goes on from `seconds` (clamped to the media).
    virtual void seek(double seconds) = 0;
    // Fills `into` with whole frames of samples from where reading stands and returns how many
    // frames it wrote: fewer than asked only at the end of the sound.
    virtual std::size_t read(std::span<float> into) = 0;
};

class MediaSource {
public:
    // How much the source holds and has done (a test and benchmark read-out).
    struct Counters {
        std::size_t framesDecoded = 0; // video frames decoded and converted since opening
        std::size_t framesHeld = 0;    // video frames held now
        std::size_t seeks = 0;         // jumps of the video decoder
    };

    // Reads the streams of the file behind `bytes`. Throws VideoFileOpenError when it is no
    // media file, or holds neither video nor sound.
    explicit MediaSource(std::shared_ptr<ByteSource> bytes);
    MediaSource(const MediaSource&) = delete;
    MediaSource& operator=(const MediaSource&) = delete;
    ~MediaSource();

    // Seconds; positive.
    [[nodiscard]] double duration() const { return duration_; }
    [[nodiscard]] bool hasVideo() const;
    [[nodiscard]] bool hasAudio() const { return audioStream_ >= 0; }
    // The video's frame count as the file states it, or as its duration and rate give it.
    [[nodiscard]] std::size_t frameCount() const { return frameCount_; }

    // The frame shown at `seconds` (the last one that starts at or before it; the first before
    // the first), with up to a few frames decoded ahead. Null without video, or when no frame
    // can be decoded there.
    [[nodiscard]] std::shared_ptr<CGImage> frame(double seconds);

    [[nodiscard]] Counters counters() const;

    // A reader of the sound from its start, at `sampleRate` samples a second in `channels`
    // channels; null without sound, or when it cannot be decoded.
    [[nodiscard]] std::unique_ptr<AudioReader> openAudio(int sampleRate, int channels) const;

private:
    struct Video;
    std::shared_ptr<ByteSource> bytes_;
    double duration_ = 0;
    std::size_t frameCount_ = 0;
    int audioStream_ = -1;
    mutable std::mutex videoMutex_; // guards video_
    std::unique_ptr<Video> video_;
};

} // namespace AVFoundationDetail
