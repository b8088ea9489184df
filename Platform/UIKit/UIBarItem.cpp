/*
 * Stores what an item shows and, at the end of each setter here, runs the installed change
 * handler, even when the new value equals the old.
 */
#include "UIKit/UIBarItem.hpp"

#include "UIKit/UIControl.hpp"

void UIBarItem::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    changed();
}

void UIBarItem::setImage(std::shared_ptr<UIImage> image) {
    image_ = std::move(image);
    changed();
}

void UIBarItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    changed();
}

NSAttributedString::Attributes UIBarItem::titleTextAttributes(UIControlState state) const {
    // The state's whole number is the key, with no fallback to another state, and find adds no
    // entry.
    const auto found = titleAttributes_.find(static_cast<std::uint32_t>(state));
    return found == titleAttributes_.end() ? NSAttributedString::Attributes{} : found->second;
}

void UIBarItem::setTitleTextAttributes(NSAttributedString::Attributes attributes,
                                       UIControlState state) {
    titleAttributes_[static_cast<std::uint32_t>(state)] = std::move(attributes);
    changed();
}
