/*
 * Stores what a navigation bar shows for one controller: titles, buttons and display options. Each
 * setter writes its field and then calls changed(), directly or through the list setter it
 * forwards to, and does so even when the new value equals the old.
 */
#include "UIKit/UINavigationItem.hpp"

#include "UIKit/UIBarButtonItem.hpp"
#include "UIKit/UIView.hpp"

void UINavigationItem::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    changed();
}

void UINavigationItem::setTitleView(std::shared_ptr<UIView> view) {
    titleView_ = std::move(view);
    changed();
}

void UINavigationItem::setBackBarButtonItem(std::shared_ptr<UIBarButtonItem> item) {
    backItem_ = std::move(item);
    changed();
}

void UINavigationItem::setHidesBackButton(bool hides, bool animated) {
    (void)animated;
    hidesBackButton_ = hides;
    changed();
}

void UINavigationItem::setLeftBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>> items,
                                             bool animated) {
    (void)animated;
    leftItems_ = std::move(items);
    changed();
}

// The single-item getters and setters are views onto the lists: this returns the first item, or
// null for an empty list.
std::shared_ptr<UIBarButtonItem> UINavigationItem::leftBarButtonItem() const {
    return leftItems_.empty() ? nullptr : leftItems_.front();
}

// Replaces the whole list, so other left items are dropped. Null yields an empty list, not one
// holding a null entry.
void UINavigationItem::setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated) {
    std::vector<std::shared_ptr<UIBarButtonItem>> items;
    if (item) items.push_back(std::move(item));
    setLeftBarButtonItems(std::move(items), animated);
}

void UINavigationItem::setRightBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>> items,
                                              bool animated) {
    (void)animated;
    rightItems_ = std::move(items);
    changed();
}

std::shared_ptr<UIBarButtonItem> UINavigationItem::rightBarButtonItem() const {
    return rightItems_.empty() ? nullptr : rightItems_.front();
}

// Same rule as on the left: one item or none remains afterwards.
void UINavigationItem::setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated) {
    std::vector<std::shared_ptr<UIBarButtonItem>> items;
    if (item) items.push_back(std::move(item));
    setRightBarButtonItems(std::move(items), animated);
}

void UINavigationItem::setLargeTitleDisplayMode(LargeTitleDisplayMode mode) {
    largeTitleMode_ = mode;
    changed();
}
