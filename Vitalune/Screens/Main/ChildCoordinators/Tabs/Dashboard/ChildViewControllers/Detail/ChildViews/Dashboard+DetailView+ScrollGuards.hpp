#pragma once
// Guards of the detail pages' scrolling stacks of cards. While the content scrolls the cards take
// no touches: each scroll event after the first `skipped` ones turns the stack's touches off, and
// the end of a drag, of a deceleration or of a scrolling animation turns them on again. A pan on
// the scroll view (recognised beside its own) keeps a flag true while it moves and sets it false
// 100 ms after it ended, failed or was cancelled, so a tap that ends a pan is not taken for a
// tap on a card. Subscriptions live in the given bag; main queue only.

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIScrollView.hpp"

#include <memory>

namespace DashboardView::DetailView {

void guardTouchesWhileScrolling(const std::shared_ptr<UIScrollView>& scrollView,
                                const std::shared_ptr<UIView>& stack, int skipped,
                                Rx::DisposeBag& bag);
// The flag that is true while a pan on `scrollView` is in progress.
void trackPanning(const std::shared_ptr<UIScrollView>& scrollView,
                  const std::shared_ptr<bool>& flag, Rx::DisposeBag& bag);

} // namespace DashboardView::DetailView
