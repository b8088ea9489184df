#pragma once
// What the player stand-in knows of each piece of media: its duration, its video frames and the
// rotation its track asks for. A file or web address is opened on first use (once per process)
// and its frames are decoded as they are asked for; a test may instead register frames (spread
// evenly over the duration) for a path that needs no file, or the bytes an address serves.
// Process-scoped and thread-safe.

#include "CoreGraphics/CGAffineTransform.hpp"
#include "CoreGraphics/CGImage.hpp"

#include <memory>
#include <string>
#include <vector>

namespace AVFoundationDetail {
class ByteSource;
class MediaSource;
} // namespace AVFoundationDetail

struct AVMediaInfo {
    double duration = 0; // seconds
    // Registered frames, spread evenly over the duration; empty for media read from its bytes.
    std::vector<std::shared_ptr<CGImage>> frames;
    // The track's preferred transform (a rotation for portrait recordings).
    CGAffineTransform preferredTransform;
    // The opened media behind a file or address; null for registered frames.
    std::shared_ptr<AVFoundationDetail::MediaSource> source;

    // The frame shown at `seconds` (clamped to the clip); null without frames.
    [[nodiscard]] std::shared_ptr<CGImage> frame(double seconds) const;
    // How many frames the video has; 0 for sound alone.
    [[nodiscard]] std::size_t frameCount() const;
};

class AVMediaRegistry {
public:
    // Replaces what is known of `path`.
    static void registerMedia(const std::string& path, AVMediaInfo info);
    // Reads `address` (a path, or a web address's whole text) from `bytes` from now on.
    static void registerBytes(const std::string& address,
                              std::shared_ptr<AVFoundationDetail::ByteSource> bytes);
    // Keeps the decoded frames of `path` but gives its track this transform.
    static void setPreferredTransform(const std::string& path, const CGAffineTransform& transform);
    // The registered or opened media of `address` (a file path, or an http(s) address); null
    // when it cannot be reached or holds neither video nor sound.
    [[nodiscard]] static std::shared_ptr<const AVMediaInfo> info(const std::string& address);
};
