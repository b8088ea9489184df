/*
 * Pictures a view by rendering its layer into a bitmap and wrapping that in a new image view of
 * the same size; a process-wide switch, an empty size or a failed bitmap gives null instead.
 */
#include "UIKit/UIView.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIGraphicsImageRenderer.hpp"
#include "UIKit/UIImageView.hpp"

namespace {

struct SnapshotSettings {
    bool refused = false;
};

std::shared_ptr<SnapshotSettings> snapshotSettings() {
    return Foundation::Process::current().shared<SnapshotSettings>();
}

} // namespace

void UIView::setSnapshotsRefused(bool refused) { snapshotSettings()->refused = refused; }

std::shared_ptr<UIView> UIView::snapshotView(bool afterScreenUpdates) {
    if (snapshotSettings()->refused) return nullptr;
    const auto size = bounds().size;
    // Written as a negated test so that a NaN size, for which every comparison is false, is turned
    // away along with zero and negative ones.
    if (!(size.width > 0) || !(size.height > 0)) return nullptr;
    if (afterScreenUpdates) layoutIfNeeded();
    std::shared_ptr<UIImage> image;
    try {
        const UIGraphicsImageRenderer renderer(size);
        image = renderer.image(
            [this](UIGraphicsImageRendererContext& context) { layer()->render(*context.cgContext()); });
    } catch (const CGContextError&) {
        return nullptr;
    }
    auto snapshot = Foundation::makeShared<UIImageView>(image);
    snapshot->setFrame({{0, 0}, size});
    return snapshot;
}
