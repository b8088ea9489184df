#include "Vitalune/Extensions/UIKit/UIView+Snapshot.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIGraphicsImageRenderer.hpp"
#include "UIKit/UIView.hpp"

std::shared_ptr<UIImage> snapshotImage(UIView& view) {
    const UIGraphicsImageRenderer renderer(view.bounds().size);
    return renderer.image(
        [&view](UIGraphicsImageRendererContext& context) { view.layer()->render(*context.cgContext()); });
}
