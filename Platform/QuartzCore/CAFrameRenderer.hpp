#pragma once
// The frames of one layer tree at one scale, kept between frames, as a window shows them: a
// frame draws again only the pixels where something changed since the frame before (the
// damage), and a frame where nothing changed draws nothing. Layers whose content did not change
// are composited from the pixels kept for them. Every frame's pixels are those that
// CARenderer::makeImage draws for the tree at that moment. Main queue only.

#include "CoreGraphics/CGGeometry.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>

class CALayer;
class CGImage;

class CAFrameRenderer {
public:
    // Throws CARenderError for a scale that is not above 0.
    explicit CAFrameRenderer(CGFloat scale);
    ~CAFrameRenderer();
    CAFrameRenderer(const CAFrameRenderer&) = delete;
    CAFrameRenderer& operator=(const CAFrameRenderer&) = delete;

    // Brings the frame up to date with the layer's tree (its bounds at the scale, presentation
    // values at the current clock time; the layout and display passes run first). Returns the
    // device pixels that were drawn again, in whole pixels: empty when nothing changed, the
    // whole frame for the first one or after the bounds changed. Throws CARenderError for empty
    // bounds or a bitmap that cannot be made.
    CGRect render(CALayer& layer);
    // The same frame drawn in parts, so that a frame that changes much does not hold its caller
    // for all of it: the damage is drawn in bands across the frame (what changed since the last
    // render first, then what earlier renders left), and drawing stops once `budget` seconds
    // have gone, after at least one band. The bands not drawn stay damage for the next render;
    // until they are drawn, the pixels hold the frame before there. Returns the device pixels
    // drawn again this time. Throws as render does.
    CGRect render(CALayer& layer, double budget);
    // Whether bands of earlier damage are still to be drawn.
    [[nodiscard]] bool hasPendingDamage() const;
    // Device pixels high of one band.
    static constexpr CGFloat bandHeight = 96;

    [[nodiscard]] CGFloat scale() const;
    // The frame in pixels; 0 before the first render.
    [[nodiscard]] std::size_t width() const;
    [[nodiscard]] std::size_t height() const;
    // The frame's pixels: premultiplied alpha, red, green, blue in native 32-bit words, stride()
    // bytes a row; null before the first render.
    [[nodiscard]] const std::uint8_t* pixels() const;
    [[nodiscard]] std::size_t stride() const;
    // A copy of the frame's pixels as an image (premultiplied red, green, blue, alpha).
    [[nodiscard]] std::shared_ptr<CGImage> makeImage() const;

    // Renders that drew anything, and how many of them drew the whole frame.
    [[nodiscard]] unsigned framesDrawn() const;
    [[nodiscard]] unsigned wholeFramesDrawn() const;
    // How many layers' own content (text, a shape, a ramp, a video frame) the last render drew
    // anew instead of copying the pixels kept for it.
    [[nodiscard]] unsigned contentsDrawnLastFrame() const;

    // Bytes of the pixels kept for layers between frames, over every renderer, and the most
    // kept: past it, the longest unused go first. A layer's pixels go when it leaves the tree a
    // renderer draws.
    [[nodiscard]] static std::size_t keptPixelBytes();
    [[nodiscard]] static std::size_t keptPixelLimit();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
