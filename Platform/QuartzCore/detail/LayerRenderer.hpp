#pragma once
// Drawing a layer tree with cairo, for CALayer::render, CARenderer and fade snapshots.

#include "CoreGraphics/CGGeometry.hpp"

#include <memory>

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
// Whether anything not fully transparent was drawn into the bitmap context.
[[nodiscard]] bool hasVisiblePixels(CGContext& context);

} // namespace detail
