#pragma once
// Drawing a layer tree with cairo, for CALayer::render, CARenderer and fade snapshots.

#include "CoreGraphics/CGAffineTransform.hpp"
#include "CoreGraphics/CGColor.hpp"
#include "CoreGraphics/CGGeometry.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CALayer;
class CGContext;
class CGImage;

namespace detail {

// Layout and display passes over the tree, then the layer (presentation values, in its bounds'
// coordinates at the context's transform) and everything under it.
void renderTree(CALayer& layer, CGContext& context);
// The layer's look (without its own opacity, shadow and running fade) as an image of its bounds
// at snapshotScale; null for empty bounds.
[[nodiscard]] std::shared_ptr<CGImage> renderSnapshot(const CALayer& layer);
inline constexpr CGFloat snapshotScale = 3;
// The layout and display passes of the tree.
void runPasses(CALayer& layer);
// The tree drawn whole into `context` at its current transform, passes not run.
void paintTree(const CALayer& layer, CGContext& context);

// Where one layer of a frame may put pixels, and what its look depends on, so that two frames'
// footprints tell where they differ.
struct LayerFootprint {
    const CALayer* layer = nullptr;
    std::weak_ptr<const CALayer> alive;
    // The highest content version of the layer and its mask's tree (adding or ending an
    // animation raises it too).
    std::uint64_t version = 0;
    // It (or its mask) animates: it may look different whenever the clock has moved.
    bool animates = false;
    // It draws what no version counts, so it may look different every frame.
    bool changesUnseen = false;
    // What it draws is made through a filter that reads beyond each pixel (a shadow of all it
    // draws, a scaled image): it is drawn whole whenever any of it is drawn.
    bool drawnWhole = false;
    // Whole device pixels it may touch (inside its superlayers' clips), and those that it and
    // everything under it may touch.
    CGRect box;
    CGRect reach;
    // One past the last of the layers under it, in the list's order (the order they are painted
    // in).
    std::size_t end = 0;
    // Its coordinates to device pixels, and its bounds in its coordinates.
    CGAffineTransform toDevice;
    CGRect bounds;
    // Whether it puts down pixels of its own (a background, contents, a drawing, a border, a
    // shadow, or its tree as a group), and whether what it draws depends on where a clip cuts
    // it (a shadow blurred from a clipped mask, a filtered image).
    bool drawsItself = true;
    bool clipSensitive = true;
    // Whether it draws nothing but a background (no group, contents, drawing or border) and
    // clips, if it does, to a plain rectangle: under its sublayers it shows a plain backdrop,
    // its background's colour. And whether it clips its sublayers.
    bool plainBackdrop = false;
    bool masksToBounds = false;
    // For a layer that clips: the whole device pixels inside its bounds and its superlayers'
    // clips, where nothing of its sublayers is cut by its edge.
    CGRect inside;
    std::optional<CGColor> background;
    // Device pixels its background covers whole (empty when it draws none).
    CGRect filled;
    // For a layer that blurs its backdrop: the device pixels whose look before it is drawn
    // makes what it draws (its box grown by the blur's reach, inside its superlayers' clips).
    // Empty for other layers.
    CGRect backdrop;
};
// The footprints of the tree's layers as `toDevice` (points of the root's bounds to device
// pixels) puts them in a frame of `frame` pixels. Passes are not run.
[[nodiscard]] std::vector<LayerFootprint> footprints(const CALayer& root,
                                                     const CGAffineTransform& toDevice,
                                                     CGRect frame);
// Draws the tree (at the context's current transform) again only inside `damage`, whole device
// pixels cleared first; pixels there come out as a full drawing of the tree gives them. The
// footprints are this frame's.
void renderDamage(const CALayer& root, CGContext& context, CGRect damage,
                  const std::vector<LayerFootprint>& prints);
// How many times, over the program's run, a layer's own content (text, a shape, a ramp, a video
// frame) was drawn anew rather than copied from the pixels kept for it.
[[nodiscard]] std::uint64_t ownContentDrawCount();
// The pixels kept for layers between frames (bytes, and the most kept before the longest unused
// go), and dropping a layer's.
[[nodiscard]] std::size_t keptPixelBytes();
[[nodiscard]] std::size_t keptPixelLimit();
void forgetKeptPixels(const CALayer* layer);

// Whether anything not fully transparent was drawn into the bitmap context.
[[nodiscard]] bool hasVisiblePixels(CGContext& context);

} // namespace detail
