#pragma once
// A lossless video file being written: FFV1 (version 3, every frame a key frame, cut into slices
// that are encoded on several threads) in Matroska or AVI, chosen by the file name's extension.
// Frames are BGRA, handed over in a reusable frame of the file's own (the alpha byte is not kept:
// a reader gets 255). Frame k is shown at k / framesPerSecond. Frames may be encoded ahead, on
// other threads, by encoders of the file's settings, and are then only stored by write().
//
// Key frames only: a reader can decode frames on several threads at once, since no frame needs
// another to be decoded.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace RecordingGenerator::detail {

// A failure of the encoder or the container; what() says which step.
class LosslessVideoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LosslessVideoFile {
public:
    // A frame to fill: `height` rows of `bytesPerRow` bytes, 4 bytes a pixel (blue, green, red, x).
    class Frame {
    public:
        Frame(std::size_t width, std::size_t height);
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
        ~Frame();

        // Writable bytes, valid until the frame is next written. Waits for nothing: a frame the
        // encoder still holds is given fresh memory first.
        [[nodiscard]] std::uint8_t* bytes();
        [[nodiscard]] std::size_t bytesPerRow() const;

    private:
        friend class LosslessVideoFile;
        struct Impl;
        std::unique_ptr<Impl> impl_;
    };

    // An encoder of the file's settings for one thread: frames it encodes are written as they are.
    class Encoder {
    public:
        Encoder(const Encoder&) = delete;
        Encoder& operator=(const Encoder&) = delete;
        ~Encoder();

        // Encodes `frame` as frame `index` of the file, to be written by write(). Throws
        // LosslessVideoError.
        void encode(Frame& frame, std::size_t index);

    private:
        friend class LosslessVideoFile;
        struct Impl;
        explicit Encoder(std::unique_ptr<Impl> impl);
        std::unique_ptr<Impl> impl_;
    };

    // Opens `path` for frames of width x height at framesPerSecond, with up to `threads` encoding
    // threads (0: one per core). Throws LosslessVideoError.
    LosslessVideoFile(const std::filesystem::path& path, std::size_t width, std::size_t height,
                      double framesPerSecond, std::size_t threads = 0);
    LosslessVideoFile(const LosslessVideoFile&) = delete;
    LosslessVideoFile& operator=(const LosslessVideoFile&) = delete;
    // Closes the file; one not finished is left incomplete.
    ~LosslessVideoFile();

    // The number of slices each frame is cut into.
    static constexpr int sliceCount = 24;

    // An encoder for another thread (its own, one thread). Throws LosslessVideoError.
    [[nodiscard]] std::unique_ptr<Encoder> makeEncoder() const;

    // Stores `frame` as the next frame: as an encoder encoded it, or encoded here. Throws
    // LosslessVideoError.
    void write(Frame& frame);
    // Flushes the encoder and completes the file. Throws LosslessVideoError.
    void finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace RecordingGenerator::detail
