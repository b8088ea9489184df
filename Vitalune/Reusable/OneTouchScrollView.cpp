#include "Vitalune/Reusable/OneTouchScrollView.hpp"

#include "Vitalune/Reusable/OneTouchCollectionView.hpp"

#include "UIKit/UIPanGestureRecognizer.hpp"

void applyOneTouchSettings(UIScrollView& view) {
    view.setMultipleTouchEnabled(false);
    view.setExclusiveTouch(true);
    view.panGestureRecognizer()->setMaximumNumberOfTouches(1);
}

OneTouchScrollView::OneTouchScrollView(const CGRect& frame) : UIScrollView(frame) {
    applyOneTouchSettings(*this);
}

OneTouchCollectionView::OneTouchCollectionView(const CGRect& frame,
                                               std::shared_ptr<UICollectionViewLayout> layout)
    : UICollectionView(frame, std::move(layout)) {
    applyOneTouchSettings(*this);
}
