/*
 * Builds cells around a content view that is created with the cell, attached the first time
 * contentView() is called and resized to the cell's bounds on each layout pass.
 */
#include "UIKit/UICollectionReusableView.hpp"

#include "Foundation/Shared.hpp"

UICollectionReusableView::UICollectionReusableView() : UICollectionReusableView(CGRect::zero()) {}

UICollectionReusableView::UICollectionReusableView(const CGRect& frame) : UIView(frame) {}

UICollectionViewCell::UICollectionViewCell() : UICollectionViewCell(CGRect::zero()) {}

UICollectionViewCell::UICollectionViewCell(const CGRect& frame)
    : UICollectionReusableView(frame),
      contentView_(Foundation::makeShared<UIView>(CGRect::zero())) {}

const std::shared_ptr<UIView>& UICollectionViewCell::contentView() {
    // A missing superview is the test, so a content view that was taken out is attached again;
    // index 0 puts it behind subviews added earlier.
    if (!contentView_->superview()) {
        contentView_->setFrame(bounds());
        insertSubview(contentView_, 0);
    }
    return contentView_;
}

void UICollectionViewCell::prepareForReuse() {
    UICollectionReusableView::prepareForReuse();
    setHighlighted(false);
    setSelected(false);
}

void UICollectionViewCell::layoutSubviews() {
    UICollectionReusableView::layoutSubviews();
    contentView()->setFrame(bounds());
}

void UICollectionViewCell::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    highlightedSet_.onNext(highlighted);
}
