/*
 * Builds a bar item from a title, an image or a custom view and reports each visible change
 * through the base class's change handler, carrying the item's hidden flag over to its custom
 * view.
 */
#include "UIKit/UIBarButtonItem.hpp"

#include "UIKit/UIImage.hpp"
#include "UIKit/UIView.hpp"

UIBarButtonItem::UIBarButtonItem(std::optional<std::string> title, UIBarButtonItemStyle style,
                                 Action action)
    : action_(std::move(action)), style_(style) {
    setTitle(std::move(title));
}

UIBarButtonItem::UIBarButtonItem(std::shared_ptr<UIImage> image, UIBarButtonItemStyle style,
                                 Action action)
    : action_(std::move(action)), style_(style) {
    setImage(std::move(image));
}

UIBarButtonItem::UIBarButtonItem(std::shared_ptr<UIView> customView)
    : customView_(std::move(customView)) {}

void UIBarButtonItem::setCustomView(std::shared_ptr<UIView> view) {
    customView_ = std::move(view);
    // A view given to a hidden item is hidden too; one given to a shown item keeps its own flag.
    if (customView_ && hidden_) customView_->setHidden(true);
    changed();
}

void UIBarButtonItem::setHidden(bool hidden) {
    if (hidden_ == hidden) return;
    hidden_ = hidden;
    if (customView_) customView_->setHidden(hidden);
    changed();
}

void UIBarButtonItem::sendAction() const {
    if (isEnabled() && !hidden_ && action_) action_();
}
