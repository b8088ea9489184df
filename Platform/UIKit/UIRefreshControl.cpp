/*
 * Keeps the control above the scroll view's content and starts at most one refresh per drag.
 */
#include "UIKit/UIRefreshControl.hpp"

#include "UIKit/UIScrollView.hpp"

UIRefreshControl::UIRefreshControl() : UIControl(CGRect{0, -height, 0, height}) {}

void UIRefreshControl::beginRefreshing() { refreshing_ = true; }

void UIRefreshControl::endRefreshing() { refreshing_ = false; }

void UIRefreshControl::scrollViewDidScroll(const UIScrollView& scrollView) {
    // Keep the control across the top, as wide as the scroll view.
    setFrame({0, -height, scrollView.bounds().size.width, height});
    if (!scrollView.isDragging() || !armed_ || refreshing_ || !isEnabled()) return;
    // With a minimum offset of -20 and a content offset of -80, pulled is 60, just enough to
    // start.
    const auto pulled = scrollView.minimumContentOffset().y - scrollView.contentOffset().y;
    if (pulled < pullThreshold) return;
    // Both flags change before the actions run, so a handler may call endRefreshing at once.
    armed_ = false;
    refreshing_ = true;
    sendActions(Event::valueChanged);
}

void UIRefreshControl::scrollViewDidEndDragging() { armed_ = true; }
