#pragma once
// Pull to refresh for a scroll view. Attached with UIScrollView::setRefreshControl, it sits just
// above the content's top edge. When a finger drags the content down until the offset lies
// `pullThreshold` points past the top, the control starts refreshing and sends its value-changed
// actions once; it sends nothing more until endRefreshing() and a new drag. beginRefreshing()
// and endRefreshing() change the state without sending anything. Main queue only.

#include "UIKit/UIControl.hpp"

#include <optional>

class UIScrollView;

class UIRefreshControl : public UIControl {
public:
    // Points the content is pulled past its top before a refresh starts.
    static constexpr CGFloat pullThreshold = 60;
    // Height of the control's area above the content.
    static constexpr CGFloat height = 60;

    UIRefreshControl();

    [[nodiscard]] std::string className() const override { return "UIRefreshControl"; }

    [[nodiscard]] bool isRefreshing() const { return refreshing_; }
    void beginRefreshing();
    void endRefreshing();

    [[nodiscard]] const std::optional<UIColor>& tintColor() const { return tint_; }
    void setTintColor(std::optional<UIColor> color) { tint_ = std::move(color); }

    // Called by the scroll view holding the control.
    void scrollViewDidScroll(const UIScrollView& scrollView);
    void scrollViewDidEndDragging();

private:
    std::optional<UIColor> tint_;
    bool refreshing_ = false;
    // A drag that already started a refresh (or began while one ran) starts no other.
    bool armed_ = true;
};
