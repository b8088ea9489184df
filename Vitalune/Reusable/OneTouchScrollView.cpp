/*
 * Holds the one-finger touch settings in a single function that both the scroll view and the
 * collection view constructors call, so the two classes behave alike.
 */
#include "Vitalune/Reusable/OneTouchScrollView.hpp"

#include "Vitalune/Reusable/OneTouchCollectionView.hpp"

#include "UIKit/UIPanGestureRecognizer.hpp"

void applyOneTouchSettings(UIScrollView& view) {
    view.setMultipleTouchEnabled(false);
    view.setExclusiveTouch(true);
    // Turning multiple touch off covers this view's own touches; the pan recognizer has its own
    // limit, so it is set separately.
    view.panGestureRecognizer()->setMaximumNumberOfTouches(1);
}

OneTouchScrollView::OneTouchScrollView(const CGRect& frame) : UIScrollView(frame) {
    applyOneTouchSettings(*this);
}

void OneTouchScrollView::setUpAsVerticalBody() {
    setLayoutMargins({});
    setContentInset({});
    setShowsVerticalScrollIndicator(false);
    setShowsHorizontalScrollIndicator(false);
    setAlwaysBounceHorizontal(false);
    setAlwaysBounceVertical(true);
    setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
}

OneTouchCollectionView::OneTouchCollectionView(const CGRect& frame,
                                               std::shared_ptr<UICollectionViewLayout> layout)
    : UICollectionView(frame, std::move(layout)) {
    applyOneTouchSettings(*this);
}
