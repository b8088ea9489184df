/*
 * Links a navigation bar to the scroll view beneath it using only their places in the view tree,
 * with no stored state. One direction starts at the bar and searches down into the sibling below
 * it; the other starts at a scroll view and climbs until the next sibling is a bar. The climb then
 * runs the downward search to confirm the match, so both directions agree on which scroll view
 * counts.
 */
#include "UIKit/detail/ScrollEdge.hpp"

#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UIScrollView.hpp"

#include <algorithm>

namespace detail::ScrollEdge {

namespace {

std::shared_ptr<UIScrollView> firstVertical(const std::shared_ptr<UIView>& view) {
    if (!view) return nullptr;
    if (auto scroll = std::dynamic_pointer_cast<UIScrollView>(view);
        scroll && scrollsVertically(*scroll))
        return scroll;
    // Subviews are tried in order and each is searched to its full depth before the next, so a
    // nested match in an earlier subview wins over a direct one in a later subview.
    for (const auto& subview : view->subviews())
        if (auto found = firstVertical(subview)) return found;
    return nullptr;
}

// Whether the bar shows anything different at the edge than away from it.
bool looksDifferentAtEdge(const UINavigationBar& bar) {
    const auto& edge = bar.scrollEdgeAppearance();
    if (!edge) return true;
    const auto& standard = bar.standardAppearance();
    return edge->backgroundColor != standard.backgroundColor ||
           edge->backgroundEffect != standard.backgroundEffect ||
           edge->backgroundImage != standard.backgroundImage ||
           edge->shadowColor != standard.shadowColor;
}

} // namespace

bool scrollsVertically(const UIScrollView& scrollView) {
    const auto inset = scrollView.contentInset();
    // The comparison is strict: content of 700 with insets of 50 and 30 in a view 780 high just
    // fits and does not count, while 701 does.
    return scrollView.alwaysBounceVertical() ||
           scrollView.contentSize().height + inset.top + inset.bottom >
               scrollView.bounds().size.height;
}

std::shared_ptr<UIScrollView> contentScrollView(const UINavigationBar& bar) {
    const auto parent = bar.superview();
    if (!parent) return nullptr;
    const auto& siblings = parent->subviews();
    const auto at = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& view) { return view.get() == &bar; });
    // A bar that is the first subview has nothing below it, and at - 1 would step before the list.
    if (at == siblings.end() || at == siblings.begin()) return nullptr;
    return firstVertical(*(at - 1));
}

bool contentRestsAtTopEdge(const UINavigationBar& bar) {
    const auto content = contentScrollView(bar);
    // Half a point of slack: with a minimum offset of -44, an offset of -43.5 still rests and -43
    // does not. Being pulled down past the top also counts as resting.
    return content && content->contentOffset().y <= content->minimumContentOffset().y + 0.5;
}

void contentDidScroll(UIScrollView& scrollView) {
    if (!scrollsVertically(scrollView)) return;
    // The view under a bar that holds this scroll view: an ancestor whose next sibling is a bar.
    for (const UIView* view = &scrollView; view; view = view->superviewPointer()) {
        const UIView* parent = view->superviewPointer();
        if (!parent) return;
        const auto& siblings = parent->subviews();
        const auto at = std::find_if(siblings.begin(), siblings.end(),
                                     [&](const auto& sibling) { return sibling.get() == view; });
        if (at == siblings.end() || at + 1 == siblings.end()) continue;
        const auto bar = std::dynamic_pointer_cast<UINavigationBar>(*(at + 1));
        if (!bar) continue;
        // Another scroll view found earlier under the same bar may be the one it watches;
        // scrolling this one then redraws nothing.
        if (!bar->isHidden() && contentScrollView(*bar).get() == &scrollView &&
            looksDifferentAtEdge(*bar))
            bar->setNeedsDisplay();
        // The nearest bar settles it, whether or not it was redrawn; bars further up are not
        // looked at.
        return;
    }
}

} // namespace detail::ScrollEdge
