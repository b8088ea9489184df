#pragma once
// A vector animation read from its JSON file: its frame rate, frame count, natural size, and any
// frame drawn into a bitmap of a given size. Shared by every view that shows the same file (see
// AnimationCache); drawing is not thread-safe, so it is used on the main queue only.

#include "CoreGraphics/CGGeometry.hpp"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class CGImage;

namespace VectorAnimation {

class Animation {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    // The animation in the file; null when the file is missing or is not an animation.
    [[nodiscard]] static std::shared_ptr<Animation> make(const std::filesystem::path& file);
    // The animation in `json`; `cacheKey` names it in log lines. Null when it is not one.
    [[nodiscard]] static std::shared_ptr<Animation> make(const std::string& json,
                                                         const std::string& cacheKey);

    struct Impl;
    Animation(PassKey, std::unique_ptr<Impl> impl);
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    ~Animation();

    [[nodiscard]] double frameRate() const;
    [[nodiscard]] std::size_t totalFrames() const;
    // Seconds: totalFrames / frameRate.
    [[nodiscard]] double duration() const;
    // The composition's own size in points.
    [[nodiscard]] CGSize size() const;
    // The frame shown at `progress` (0 first, 1 last; clamped).
    [[nodiscard]] std::size_t frame(double progress) const;
    // Frame `frame` drawn to fill `width` × `height` pixels (stretched, not letterboxed), as 8-bit
    // premultiplied RGBA; null for an empty size.
    [[nodiscard]] std::shared_ptr<CGImage> render(std::size_t frame, std::size_t width,
                                                  std::size_t height) const;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace VectorAnimation
