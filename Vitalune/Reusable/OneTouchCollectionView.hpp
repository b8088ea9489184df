#pragma once
// The collection view of the app's carousels and grids, with the one-finger rules of
// OneTouchScrollView. Main queue only.

#include "UIKit/UICollectionView.hpp"

class OneTouchCollectionView : public UICollectionView {
public:
    OneTouchCollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);

    [[nodiscard]] std::string className() const override { return "OneTouchCollectionView"; }
};

// Multiple touch off, exclusive touch on, at most one touch for the pan, in that order.
void applyOneTouchSettings(UIScrollView& view);
