/*
 * Decodes a vector animation with rlottie and draws single frames of it into bitmaps. Both make
 * functions pass the decoded player through usable, which turns away one without frames or without
 * a frame rate. The later code relies on that: it divides by the rate and subtracts one from the
 * frame count without checking either. A caller turns a progress into an index with frame, then
 * hands that index to render for the pixels.
 */
#include "VectorAnimation/Animation.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Shared.hpp"

#include <rlottie.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace VectorAnimation {

struct Animation::Impl {
    std::unique_ptr<rlottie::Animation> player;
};

namespace {
// The decoded player, or null when it has no frames to show.
std::unique_ptr<Animation::Impl> usable(std::unique_ptr<rlottie::Animation> player) {
    if (!player || player->totalFrame() == 0 || player->frameRate() <= 0) return nullptr;
    return std::make_unique<Animation::Impl>(Animation::Impl{std::move(player)});
}
} // namespace

std::shared_ptr<Animation> Animation::make(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code the lookup reports failure as false instead of throwing, so a path that
    // cannot be examined also gives null.
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    // The false turns off rlottie's own model cache; sharing is left to AnimationCache.
    auto impl = usable(rlottie::Animation::loadFromFile(file.string(), false));
    if (!impl) return nullptr;
    return Foundation::makeShared<Animation>(PassKey{}, std::move(impl));
}

std::shared_ptr<Animation> Animation::make(const std::string& json, const std::string& cacheKey) {
    auto impl = usable(rlottie::Animation::loadFromData(json, cacheKey, "", false));
    if (!impl) return nullptr;
    return Foundation::makeShared<Animation>(PassKey{}, std::move(impl));
}

Animation::Animation(PassKey, std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defaulted here and not in the header, because unique_ptr needs the complete Impl to delete it.
Animation::~Animation() = default;

double Animation::frameRate() const { return impl_->player->frameRate(); }

std::size_t Animation::totalFrames() const { return impl_->player->totalFrame(); }

double Animation::duration() const {
    return static_cast<double>(totalFrames()) / frameRate();
}

CGSize Animation::size() const {
    std::size_t width = 0;
    std::size_t height = 0;
    impl_->player->size(width, height);
    return {static_cast<CGFloat>(width), static_cast<CGFloat>(height)};
}

std::size_t Animation::frame(double progress) const {
    const auto last = totalFrames() - 1;
    const auto clamped = std::clamp(progress, 0.0, 1.0);
    // Rounds to the nearest frame: of 61 frames the last index is 60, so 0.5 gives 30 and 0.99
    // gives 59 (from 59.4).
    return std::min(last, static_cast<std::size_t>(std::lround(clamped * static_cast<double>(last))));
}

std::shared_ptr<CGImage> Animation::render(std::size_t frame, std::size_t width,
                                           std::size_t height) const {
    if (width == 0 || height == 0) return nullptr;
    std::vector<std::uint32_t> argb(width * height, 0);
    rlottie::Surface surface(argb.data(), width, height, width * 4);
    // An index past the end draws the last frame. The false drops the aspect ratio, so the drawing
    // fills the surface.
    impl_->player->renderSync(std::min(frame, totalFrames() - 1), surface, false);

    // rlottie writes native 0xAARRGGBB words (premultiplied); the bitmap keeps bytes R, G, B, A.
    std::vector<std::uint8_t> rgba(width * height * 4);
    // The shifts work on the word's value, so the result does not depend on the machine's byte
    // order: 0x80402010 becomes the bytes 40, 20, 10, 80.
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const auto pixel = argb[i];
        rgba[i * 4 + 0] = static_cast<std::uint8_t>(pixel >> 16);
        rgba[i * 4 + 1] = static_cast<std::uint8_t>(pixel >> 8);
        rgba[i * 4 + 2] = static_cast<std::uint8_t>(pixel);
        rgba[i * 4 + 3] = static_cast<std::uint8_t>(pixel >> 24);
    }
    CGImage::Layout layout;
    layout.width = width;
    layout.height = height;
    layout.bytesPerRow = width * 4;
    layout.alphaInfo = CGImageAlphaInfo::premultipliedLast;
    return Foundation::makeShared<CGImage>(layout, std::move(rgba));
}

} // namespace VectorAnimation
