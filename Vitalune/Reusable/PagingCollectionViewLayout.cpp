/*
 * Picks the resting offset of a released drag by turning the current offset into a page number,
 * moving it by the flick speed and multiplying back.
 */
#include "Vitalune/Reusable/PagingCollectionViewLayout.hpp"

#include "UIKit/UICollectionView.hpp"

#include <cmath>

CGPoint PagingCollectionViewLayout::targetContentOffset(CGPoint proposedContentOffset,
                                                        CGPoint velocity) const {
    const auto view = collectionView();
    if (!view) return proposedContentOffset;
    const bool horizontal = scrollDirection() == UICollectionViewScrollDirection::horizontal;
    const auto size = itemSize();
    const auto pageLength =
        ((horizontal ? size.width : size.height) + minimumLineSpacing()) * numberOfItemsPerPage_;
    const auto offset = horizontal ? view->contentOffset().x : view->contentOffset().y;
    const auto speed = horizontal ? velocity.x : velocity.y;
    // Without a page length (no item size yet, no items per page) there is nothing to snap to.
    if (!(pageLength > 0) || !std::isfinite(pageLength)) return proposedContentOffset;

    const auto position = offset / pageLength;
    // Rounding against the flick makes the step below land on the next boundary. With pages of 300
    // at offset 450 (position 1.5), speed 2.5 and threshold 2 give 1 + 1 + 1 = 3, so 900; speed
    // -0.5 gives 2 - 1 = 1, so 300.
    double page = speed < 0 ? std::ceil(position)
                  : speed > 0 ? std::floor(position)
                              : std::round(position); // halves away from zero
    if (speed != 0) page += (speed > 0 ? 1 : -1) + std::trunc(speed / velocityThresholdPerPage_);
    const auto target = page * pageLength;
    return horizontal ? CGPoint{target, 0} : CGPoint{0, target};
}
