/*
 * Connects a layer to its view: drawing goes to the view with the context made current, and action
 * requests go to the open animation block. Each animation that takes touches away is also noted in
 * the view's touchless state until it ends.
 */
#include "UIKit/detail/ViewLayerDelegate.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Shared.hpp"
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
    // A detached view answers with a null animation inside a filled optional, which refuses the
    // action.
    if (!view_) return std::shared_ptr<CAAnimation>();
    auto animation = actionForKey(layer, key);
    if (!animation) return animation;
    auto& touchless = view_->touchlessAnimations_;
    if (!currentBlockTakesTouchesAway()) {
        // An animation that leaves touches alone takes the key over.
        if (touchless) touchless->keys.erase(key);
        return animation;
    }
    if (!touchless) touchless = Foundation::makeShared<TouchlessAnimations>();
    // The number tells successive animations of one key apart: if animation 2 replaces 1, the end
    // of 1 finds 2 stored and leaves the entry.
    const auto number = ++touchless->lastNumber;
    touchless->keys[key] = number;
    // The earlier completion is captured and called last, since setting a new one would otherwise
    // drop it. The weak pointer lets the state go before the animation ends.
    animation->setCompletion([weak = std::weak_ptr(touchless), key, number,
                              then = animation->completion()](bool finished) {
        if (const auto state = weak.lock()) {
            const auto entry = state->keys.find(key);
            if (entry != state->keys.end() && entry->second == number) state->keys.erase(entry);
        }
        if (then) then(finished);
    });
    return animation;
}

} // namespace detail
