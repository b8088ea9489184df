#include "UIKit/detail/ViewLayerDelegate.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/detail/ViewAnimation.hpp"

namespace detail {

void ViewLayerDelegate::draw(CALayer& layer, CGContext& context) {
    (void)layer;
    if (!view_) return;
    // The context belongs to the layer's display pass; the current-context stack only borrows it.
    UIGraphicsPushContext(std::shared_ptr<CGContext>(&context, [](CGContext*) {}));
    view_->draw(view_->bounds());
    UIGraphicsPopContext();
}

std::optional<std::shared_ptr<CAAnimation>> ViewLayerDelegate::action(CALayer& layer,
                                                                      const std::string& key) {
    if (!view_) return std::shared_ptr<CAAnimation>();
    auto animation = actionForKey(layer, key);
    if (!animation || !currentBlockTakesTouchesAway()) return animation;
    auto& count = view_->touchlessAnimations_;
    if (!count) count = std::make_shared<int>(0);
    ++*count;
    animation->setCompletion(
        [weak = std::weak_ptr(count), then = animation->completion()](bool finished) {
            if (const auto count = weak.lock()) --*count;
            if (then) then(finished);
        });
    return animation;
}

} // namespace detail
