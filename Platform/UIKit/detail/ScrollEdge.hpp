#pragma once
// What a navigation bar and the scroll views under it share about the content's top edge: which
// scroll view is the content a bar watches, whether it rests at its top, and the bar's redraw
// when that content scrolls. Main queue only.

#include <memory>

class UINavigationBar;
class UIScrollView;
class UIView;

namespace detail::ScrollEdge {

// Whether the content moves up and down: taller than the view with its insets, or always
// bouncing that way.
[[nodiscard]] bool scrollsVertically(const UIScrollView& scrollView);

// The content under `bar`: the view just below it among its siblings (a navigation stack's top
// view), and in that the first vertical scroll view, depth first; none when there is none.
[[nodiscard]] std::shared_ptr<UIScrollView> contentScrollView(const UINavigationBar& bar);

// Whether the content under `bar` rests at its top edge: it has a vertical scroll view and that
// is not scrolled.
[[nodiscard]] bool contentRestsAtTopEdge(const UINavigationBar& bar);

// Tells the bar that `scrollView` lies under, if it is that bar's content, that it scrolled, so
// that a bar whose look differs at the edge draws again.
void contentDidScroll(UIScrollView& scrollView);

} // namespace detail::ScrollEdge
