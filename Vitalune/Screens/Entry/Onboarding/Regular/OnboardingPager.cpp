#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingPager.hpp"

#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"

#include "AppTrackingTransparency/ATTrackingManager.hpp"
#include "CoreGraphics/CGAffineTransform.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"

#include <algorithm>
#include <cmath>

namespace OnboardingPager {

int index(CGFloat offset, CGFloat width) {
    if (width <= 0 || !std::isfinite(offset / width)) return 0;
    return static_cast<int>(offset / width);
}

void applyCardMotion(UICollectionView& collection, int index) {
    const auto cell = collection.cellForItem(IndexPath{0, index});
    const CGFloat width = collection.bounds().size.width;
    if (!cell || width <= 0) return;
    const CGFloat d = (cell->center().x - collection.contentOffset().x) / width - 0.5;
    if (std::abs(d) >= 1) {
        cell->setTransform(CGAffineTransform::identity());
        cell->setAlpha(0);
        return;
    }
    cell->setTransform(CGAffineTransform::translation(d * (-0.5 * width), 0));
    cell->setAlpha(std::clamp<CGFloat>(1 - std::abs(d), 0, 1));
}

std::optional<OnboardingBehavior> next(UICollectionView& collection, CGFloat width,
                                       const std::shared_ptr<UIView>& button, int count,
                                       bool isAttDuringOnboardingEnabled) {
    const int current = index(collection.contentOffset().x, width);
    if (current + 1 >= count) return OnboardingBehavior::close;
    const bool decided = ATTrackingManager::trackingAuthorizationStatus() !=
                         ATTrackingManagerAuthorizationStatus::notDetermined;
    if (current > 0 || decided || !isAttDuringOnboardingEnabled) {
        collection.setContentOffset({width * (current + 1), 0}, true);
        button->setUserInteractionEnabled(false);
        Async::main(0.25, [weak = std::weak_ptr<UIView>(button)] {
            if (const auto b = weak.lock()) b->setUserInteractionEnabled(true);
        });
        return std::nullopt;
    }
    return OnboardingBehavior::attRequest;
}

std::shared_ptr<OneTouchCollectionView> makeCollectionView() {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
    layout->setMinimumLineSpacing(0);
    auto collection = std::make_shared<OneTouchCollectionView>(CGRect::zero(), layout);
    collection->setPagingEnabled(true);
    collection->setScrollEnabled(true);
    collection->setShowsHorizontalScrollIndicator(false);
    collection->setShowsVerticalScrollIndicator(false);
    collection->setBackgroundColor(UIColor::clearColor());
    collection->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    return collection;
}

} // namespace OnboardingPager
