#pragma once
// A scroll view's delegate calls as streams, beside whatever delegate it has. The streams hold the
// view weakly: they complete at once when it is gone at subscription. Main queue only.

#include "Rx/Observable.hpp"
#include "UIKit/UIScrollView.hpp"

#include <memory>
#include <variant>

[[nodiscard]] Rx::Observable<std::monostate> didScroll(const std::shared_ptr<UIScrollView>& view);
[[nodiscard]] Rx::Observable<std::monostate>
willBeginDragging(const std::shared_ptr<UIScrollView>& view);
// The flag says whether the content decelerates on.
[[nodiscard]] Rx::Observable<bool> didEndDragging(const std::shared_ptr<UIScrollView>& view);
[[nodiscard]] Rx::Observable<std::monostate>
didEndDecelerating(const std::shared_ptr<UIScrollView>& view);
[[nodiscard]] Rx::Observable<std::monostate>
didEndScrollingAnimation(const std::shared_ptr<UIScrollView>& view);
// The current offset, then the offset after each scroll.
[[nodiscard]] Rx::Observable<CGPoint> contentOffset(const std::shared_ptr<UIScrollView>& view);
