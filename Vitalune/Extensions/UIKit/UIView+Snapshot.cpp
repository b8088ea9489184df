#include "Vitalune/Extensions/UIKit/UIView+Snapshot.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIGraphicsImageRenderer.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIView.hpp"

namespace {

std::shared_ptr<UIImage> render(UIView& view, CGFloat scale) {
    const UIGraphicsImageRenderer renderer(view.bounds().size, {scale});
    return renderer.image(
        [&view](UIGraphicsImageRendererContext& context) { view.layer()->render(*context.cgContext()); });
}

} // namespace

std::shared_ptr<UIImage> snapshotImage(UIView& view) {
    return render(view, 1);
}

std::shared_ptr<UIImage> asImage(UIView& view) {
    return render(view, UIScreen::mainScreen()->scale());
}
