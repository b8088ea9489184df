#pragma once
// An image for UIKit: a bitmap (CGImage) with a scale (pixels per point) and a rendering mode.
// Reference type, shared as std::shared_ptr<UIImage>; immutable, so usable on any thread.
//
// The rendering mode is recorded for whoever draws the image: a template image is drawn as a
// silhouette in its view's tint colour (`withTintColor`), an original one as it is.
//
// Named images are PNG files of a bundle: "<name>.png", else "<name>@2x.png" or "<name>@3x.png"
// (at scale 2 or 3), where the name may hold folders ("Measure/EKG/Peak/img_peak_12").

#include "CoreGraphics/CGGeometry.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "UIKit/UIColor.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {
class Bundle;
}

class UIImage {
public:
    enum class RenderingMode { automatic, alwaysOriginal, alwaysTemplate };

    explicit UIImage(std::shared_ptr<CGImage> cgImage) : cgImage_(std::move(cgImage)) {}
    // `scale` must be positive (asserted).
    UIImage(std::shared_ptr<CGImage> cgImage, CGFloat scale,
            RenderingMode renderingMode = RenderingMode::automatic);
    UIImage(const UIImage&) = delete;
    UIImage& operator=(const UIImage&) = delete;

    // The PNG file decoded, at the scale its name gives ("icon@2x.png" is scale 2, otherwise 1);
    // null when the file cannot be read or is not a PNG.
    [[nodiscard]] static std::shared_ptr<UIImage> make(const std::filesystem::path& contentsOfFile);
    // `UIImage(named:)`: from the main bundle or from `in`; null when no such file decodes. Each
    // image is decoded once per process and resource folder and then shared; a name that finds
    // none is looked for again on the next call, and one found (in either place) is not looked
    // for on disk again. Any thread.
    [[nodiscard]] static std::shared_ptr<UIImage> named(std::string_view name);
    [[nodiscard]] static std::shared_ptr<UIImage> named(std::string_view name,
                                                        const Foundation::Bundle& in);
    // PNG bytes decoded at `scale`; null when they are not a PNG.
    [[nodiscard]] static std::shared_ptr<UIImage> make(std::span<const std::uint8_t> data,
                                                       CGFloat scale = 1);

    // The bitmap; null for an image without one.
    [[nodiscard]] const std::shared_ptr<CGImage>& cgImage() const { return cgImage_; }
    // Size in points: the bitmap's pixels divided by the scale.
    [[nodiscard]] CGSize size() const;
    [[nodiscard]] CGFloat scale() const { return scale_; }
    [[nodiscard]] RenderingMode renderingMode() const { return renderingMode_; }
    // The same bitmap and scale with another rendering mode.
    [[nodiscard]] std::shared_ptr<UIImage> withRenderingMode(RenderingMode renderingMode) const;

    // The silhouette: every pixel the colour, at the colour's alpha times the pixel's; rendered
    // as it is (alwaysOriginal). An image without a bitmap stays as it is.
    [[nodiscard]] std::shared_ptr<UIImage> withTintColor(const UIColor& color) const;

    // The image encoded as PNG; nothing without a bitmap in a layout that can be encoded.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> pngData() const;
    // The straight colour of the pixel under a point (in points from the top-left); nothing outside
    // the image.
    [[nodiscard]] std::optional<UIColor> pixelColor(CGPoint at) const;

    // Draws into the current context (nothing happens without one), scaled into `rect` in points.
    void draw(CGRect in) const;
    // Draws at its own size with its top-left corner at the point.
    void draw(CGPoint at) const;

    // A name accessibility may read for the image; empty by default.
    [[nodiscard]] const std::string& accessibilityIdentifier() const {
        return accessibilityIdentifier_;
    }
    void setAccessibilityIdentifier(std::string identifier) {
        accessibilityIdentifier_ = std::move(identifier);
    }

private:
    const std::shared_ptr<CGImage> cgImage_;
    const CGFloat scale_ = 1;
    const RenderingMode renderingMode_ = RenderingMode::automatic;
    std::string accessibilityIdentifier_;
};
