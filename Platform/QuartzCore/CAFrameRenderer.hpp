#pragma once
// The frames of one layer tree at one scale, kept between frames, as a window shows them: a
// frame draws again only the pixels where something changed since the frame before (the
// damage), and a frame where nothing changed draws nothing. Layers whose content did not change
// are composited from the pixels kept for them. Every frame's pixels are those that
// CARenderer::makeImage draws for the tree at that moment. A frame is drawn from a snapshot of
// the tree taken on the main queue, so it can be drawn on another thread while the main queue
// goes on; the renderer itself is used by one thread at a time.

#include "CoreGraphics/CGGeometry.hpp"
#include "QuartzCore/CABase.hpp"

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

    // What one frame shows: a copy of the tree (see CALayer::snapshotTree) and the media time
    // it was taken at.
    struct Snapshot {
        std::shared_ptr<const CALayer> tree;
        CFTimeInterval time = 0;
    };
    // Runs the tree's layout and display passes, then takes its snapshot. Main queue only.
    [[nodiscard]] static Snapshot snapshot(CALayer& layer);

    // Brings the frame up to date with the snapshot (its root's bounds at the scale). Returns
    // the device pixels that were drawn again, in whole pixels: empty when nothing changed, the
    // whole frame for the first one or after the bounds changed. Any thread. Throws
    // CARenderError for empty bounds or a bitmap that cannot be made.
    CGRect render(const Snapshot& snapshot);
    // render(snapshot(layer)): main queue only.
    CGRect render(CALayer& layer);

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
