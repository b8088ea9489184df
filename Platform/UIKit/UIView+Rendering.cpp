/*
 * Draws a view's layer tree to an image, a PNG file or a frame renderer; each function lays out
 * and displays the view first, since the renderers work from its layer and would otherwise show
 * old geometry or content.
 */
#include "UIKit/UIView+Rendering.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "QuartzCore/CARenderer.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIView.hpp"

namespace UIViewRendering {

std::shared_ptr<UIImage> image(UIView& view, CGFloat scale) {
    view.layoutAndDisplayIfNeeded();
    return Foundation::makeShared<UIImage>(CARenderer::makeImage(*view.layer(), scale), scale);
}

void writePNG(UIView& view, const std::filesystem::path& path, CGFloat scale) {
    view.layoutAndDisplayIfNeeded();
    CARenderer::writePNG(*view.layer(), path, scale);
}

CGRect renderFrame(UIView& view, CAFrameRenderer& frames) {
    view.layoutAndDisplayIfNeeded();
    return frames.render(*view.layer());
}

} // namespace UIViewRendering
