#pragma once
// What the player stand-in knows of each video: its duration, its frames (spread evenly over the
// duration) and the rotation its track asks for. Read from the file on first use (decoded once
// per process) or registered by a test for a path that needs no file. Process-scoped and
// thread-safe.

#include "CoreGraphics/CGAffineTransform.hpp"
#include "CoreGraphics/CGImage.hpp"

#include <memory>
#include <string>
#include <vector>

struct AVMediaInfo {
    double duration = 0; // seconds
    std::vector<std::shared_ptr<CGImage>> frames;
    // The track's preferred transform (a rotation for portrait recordings).
    CGAffineTransform preferredTransform;

    // The frame shown at `seconds` (clamped to the clip); null without frames.
    [[nodiscard]] std::shared_ptr<CGImage> frame(double seconds) const;
};

class AVMediaRegistry {
public:
    // Replaces what is known of `path`.
    static void registerMedia(const std::string& path, AVMediaInfo info);
    // Keeps the decoded frames of `path` but gives its track this transform.
    static void setPreferredTransform(const std::string& path, const CGAffineTransform& transform);
    // The registered or decoded media of `path`; null when the file is missing or no video.
    [[nodiscard]] static std::shared_ptr<const AVMediaInfo> info(const std::string& path);
};
