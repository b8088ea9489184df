#pragma once
// A flow layout that snaps a released drag to whole pages of `numberOfItemsPerPage` items, one
// more page per flick and a further one per `velocityThresholdPerPage` of speed. The snap reads
// the layout's own item size and line spacing (not sizes given item by item), starts from the
// collection view's current offset, and is neither limited to the content nor moved by its
// insets. Main queue only.

#include "UIKit/UICollectionViewFlowLayout.hpp"

class PagingCollectionViewLayout : public UICollectionViewFlowLayout {
public:
    // Flick speed, in points per millisecond, worth one extra page; 2 by default.
    [[nodiscard]] CGFloat velocityThresholdPerPage() const { return velocityThresholdPerPage_; }
    void setVelocityThresholdPerPage(CGFloat velocity) { velocityThresholdPerPage_ = velocity; }
    // Items that make up one page; 1 by default.
    [[nodiscard]] CGFloat numberOfItemsPerPage() const { return numberOfItemsPerPage_; }
    void setNumberOfItemsPerPage(CGFloat count) { numberOfItemsPerPage_ = count; }

    [[nodiscard]] CGPoint targetContentOffset(CGPoint proposedContentOffset,
                                              CGPoint velocity) const override;

private:
    CGFloat velocityThresholdPerPage_ = 2;
    CGFloat numberOfItemsPerPage_ = 1;
};
