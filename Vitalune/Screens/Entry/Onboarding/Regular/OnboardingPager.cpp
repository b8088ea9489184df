/*
 * Turns a pager's scroll offset into a card index, and uses that index both for the card motion
 * and for what a continue tap leads to. Scrolling goes through bindScrolling, which reports a new
 * card to its caller and then moves that card; a tap goes through next, which either scrolls the
 * pager itself or hands a behaviour back. What must outlast a call sits in the caller's set and
 * dispose bag or in the subscription.
 */
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingPager.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"

#include "AppTrackingTransparency/ATTrackingManager.hpp"
#include "CoreGraphics/CGAffineTransform.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "UIKit/UIControl+Rx.hpp"

#include <algorithm>
#include <cmath>

namespace OnboardingPager {

// The cast drops the fraction, so a card stays current until it has been scrolled out fully: at
// width 400 an offset of 799 gives 1 and 800 gives 2, while a pull past the left edge to -100
// still gives 0. Casting a quotient that is not finite to int would be undefined.
int index(CGFloat offset, CGFloat width) {
    if (width <= 0 || !std::isfinite(offset / width)) return 0;
    return static_cast<int>(offset / width);
}

void applyCardMotion(UICollectionView& collection, int index) {
    const auto cell = collection.cellForItem(IndexPath{0, index});
    const CGFloat width = collection.bounds().size.width;
    if (!cell || width <= 0) return;
    // A transform does not change the cell's centre, so d can be worked out afresh on each scroll.
    // At width 400 and offset 100, card 0 has its centre at 200: d is -0.25, the shift 50 to the
    // right and the alpha 0.75.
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
    // Tested before the tracking answer, so a pager with a single card closes without asking.
    if (current + 1 >= count) return OnboardingBehavior::close;
    const bool decided = ATTrackingManager::trackingAuthorizationStatus() !=
                         ATTrackingManagerAuthorizationStatus::notDetermined;
    if (current > 0 || decided || !isAttDuringOnboardingEnabled) {
        collection.setContentOffset({width * (current + 1), 0}, true);
        // During the animated scroll the offset still gives the old index, so a quick second tap
        // would only aim at the same card again. The timer holds the button weakly and does
        // nothing once it is gone.
        button->setUserInteractionEnabled(false);
        Async::main(0.25, [weak = std::weak_ptr<UIView>(button)] {
            if (const auto b = weak.lock()) b->setUserInteractionEnabled(true);
        });
        return std::nullopt;
    }
    return OnboardingBehavior::attRequest;
}

void linkConsentLine(KXHyperLabel& label, const std::string& privacy, const std::string& terms,
                     const Rx::PublishSubject<ConsentURLType>& subject) {
    label.setLinkForSubstring(privacy, [subject](KXHyperLabel&, const std::string&) mutable {
        subject.onNext(ConsentURLType::privacy);
    });
    label.setLinkForSubstring(terms, [subject](KXHyperLabel&, const std::string&) mutable {
        subject.onNext(ConsentURLType::terms);
    });
}

void forwardLoginTaps(std::set<const void*>& forwarded, const std::shared_ptr<UIControl>& button,
                      const Rx::PublishSubject<std::monostate>& subject, Rx::DisposeBag& bag) {
    // The address serves only as a key and is never dereferenced. Without this check, each new
    // dequeue of the same cell would add a subscription and one tap would be sent several times.
    if (!forwarded.insert(button.get()).second) return;
    tap(button)
        .subscribe([subject](const std::monostate&) mutable { subject.onNext({}); })
        .disposed(bag);
}

void bindScrolling(const std::shared_ptr<UICollectionView>& collection,
                   std::function<void(int)> pageChanged,
                   const Rx::PublishSubject<bool>& scrollAvailable, Rx::DisposeBag& bag) {
    const auto weak = std::weak_ptr<UICollectionView>(collection);
    // Empty at first, so the first scroll event reports its card even when that is card 0. The
    // handler holds the collection weakly because the collection's own event stream holds the
    // handler.
    auto last = Foundation::makeShared<std::optional<int>>();
    collection->scrollEvents()
        .filter(
            [](const UIScrollViewEvent& event) { return event == UIScrollViewEvent::didScroll; })
        .subscribe([weak, last, pageChanged = std::move(pageChanged)](const UIScrollViewEvent&) {
            const auto pager = weak.lock();
            if (!pager) return;
            const int at = index(pager->contentOffset().x, pager->bounds().size.width);
            if (*last != at) {
                *last = at;
                pageChanged(at);
            }
            applyCardMotion(*pager, at);
        })
        .disposed(bag);
    scrollAvailable.asObservable()
        .subscribe([weak](const bool& available) {
            if (const auto pager = weak.lock()) pager->setScrollEnabled(available);
        })
        .disposed(bag);
}

std::shared_ptr<OneTouchCollectionView> makeCollectionView() {
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
    // Without gaps card i starts at exactly i times the width, which index and next rely on.
    layout->setMinimumLineSpacing(0);
    auto collection = Foundation::makeShared<OneTouchCollectionView>(CGRect::zero(), layout);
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
