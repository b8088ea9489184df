/*
 * Runs a three-page pager whose scroll offset is the single record of where the user stands. A
 * continue request becomes an animated offset change in showNextPage(); the scroll events that
 * follow drive the page effects, the progress bars and the analytics. The cells report their input
 * through relays into age, gender and selectedSymptoms, which showNextPage() emits as the matching
 * page is left. makeNextStepObservable() must be subscribed for any move to happen, and
 * configure() must have run for scrolling to update the page.
 */
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "CoreGraphics/CGAffineTransform.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"

#include <algorithm>
#include <cmath>

using Block = PersonalizationBlockView;

namespace {

// Needs the view to be owned by a shared_ptr already, so it can't be used from the constructor.
std::weak_ptr<Block> weakBlock(Block* view) {
    return std::static_pointer_cast<Block>(view->shared_from_this());
}

} // namespace

Block::PersonalizationBlockView() : PersonalizationBlockView(CGRect::zero()) {}

Block::PersonalizationBlockView(const CGRect& frame)
    : AppView(frame), gradientView(make<GradientView>()),
      continueButton(Foundation::makeShared<BounceBottomButton>()),
      disclaimer(Foundation::makeShared<UILabel>()) {}

// Truncates, so a page counts only once fully reached: with a width of 390, offset 389 gives 0 and
// 390 gives 1. A slight negative offset also gives 0.
int Block::pageIndex(CGFloat offset, CGFloat width) {
    // Written as a negation so that a NaN width is caught too; converting a non-finite quotient to
    // int would be undefined.
    if (!(width > 0) || !std::isfinite(offset / width)) return 0;
    return static_cast<int>(offset / width);
}

// Built on first use and kept, so setup, layout and scrolling all work on the same pager.
const std::shared_ptr<OneTouchCollectionView>& Block::collectionView() {
    if (!collectionView_) {
        auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
        layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
        // The real size comes from sizeForItemAt(), which makes a cell as large as the pager.
        layout->setItemSize(CGSize{0, 0});
        // A gap between pages would shift the later ones away from whole multiples of the width,
        // which pageIndex() and showNextPage() count on.
        layout->setMinimumLineSpacing(0);
        collectionView_ = Foundation::makeShared<OneTouchCollectionView>(CGRect::zero(), layout);
        collectionView_->setBackgroundColor(UIColor::clearColor());
        collectionView_->setShowsHorizontalScrollIndicator(false);
        collectionView_->setShowsVerticalScrollIndicator(false);
        collectionView_->setPagingEnabled(true);
        // Turns off dragging only; setContentOffset() in showNextPage() still moves the pager.
        collectionView_->setScrollEnabled(false);
        collectionView_->setContentInsetAdjustmentBehavior(
            UIScrollViewContentInsetAdjustmentBehavior::never);
        registerCells<PersonalizationCell, SymptomsCell, NotificationsCell>(*collectionView_);
    }
    return collectionView_;
}

const std::shared_ptr<PersonalizationBlockViewPageControl>& Block::pageControl() {
    if (!pageControl_) pageControl_ = make<PageControl>();
    return pageControl_;
}

void Block::setupViews() {
    gradientView->setColors({EntryStyle::color("onboarding_bg").withAlphaComponent(0),
                             EntryStyle::color("onboarding_bg").withAlphaComponent(0.8),
                             EntryStyle::color("onboarding_bg")});
    gradientView->setLocations(std::vector<float>{0, 0.2f, 1});
    // The gradient lies over the foot of the pager, so it must let touches through to the cell
    // beneath.
    gradientView->setUserInteractionEnabled(false);
    gradientView->setAlpha(0);

    continueButton->setTitle(localized("common_words_continue"), UIControlState::normal);
    continueButton->applyTitleAttributes();
    continueButton->setAccessibilityIdentifier("block.continue");

    disclaimer->setText(localized("quiz_disclaimer"));
    disclaimer->setTextAlignment(NSTextAlignment::center);
    disclaimer->setNumberOfLines(0);
    disclaimer->setTextColor(EntryStyle::color("primary_gray"));
    disclaimer->setFont(EntryStyle::font("SFProDisplay-Regular", 16));
}

void Block::setup() {
    AppView::setup();
    setBackgroundColor(EntryStyle::color("onboarding_bg"));
    // The order of adding is the stacking order: the gradient covers the pager but stays under the
    // button and the disclaimer.
    addSubview(pageControl());
    addSubview(collectionView());
    addSubview(gradientView);
    addSubview(continueButton);
    addSubview(disclaimer);
    const auto self = std::static_pointer_cast<Block>(shared_from_this());
    collectionView()->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(self));
    collectionView()->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(self));
    layoutBlock();
}

void Block::layoutBlock() {
    pageControl()->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(44);
        make.left().right().equalToSuperview();
        make.height().equalTo(55);
    });
    const auto bars = pageControl();
    const auto button = continueButton;
    collectionView()->makeConstraints([bars, button](ConstraintMaker& make) {
        make.top().equalTo(bars->bottomAnchor());
        make.left().right().equalToSuperview();
        make.bottom().equalTo(button->topAnchor());
    });
    gradientView->makeConstraints([button](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        // Both edges are shifted up by 24, so the gradient keeps the button's height and overlaps
        // the last 24 points of the pager.
        make.top().equalTo(button->topAnchor()).offset(-24);
        make.bottom().equalTo(button->bottomAnchor()).offset(-24);
    });
    const CGFloat bottom = Device::isSmallScreen() ? 75 : 90;
    continueButton->makeConstraints([bottom](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.centerX().equalToSuperview();
        make.left().right().equalToSuperview().inset(32);
        make.bottom().equalToSuperview().offset(-bottom);
    });
    disclaimer->makeConstraints([this, button](ConstraintMaker& make) {
        make.top().equalTo(button->bottomAnchor()).offset(12);
        make.left().right().equalTo(safeAreaLayoutGuide()).inset(24);
    });
}

void Block::configure(const std::optional<VitaluneUser>& profile) {
    user = profile;
    // Starting from the stored values lets showNextPage() emit addUserInfo even when the user
    // changes nothing on the first page.
    age = profile && profile->age ? std::optional<int>(static_cast<int>(*profile->age))
                                  : std::nullopt;
    gender = profile ? profile->gender : std::nullopt;
    // The control wants the last index, not the count: three items give 2, which draws three bars.
    pageControl()->numberOfPages = static_cast<int>(items.size()) - 1;
    pageControl()->reloadPages();
    collectionView()->setPagingEnabled(true);
    collectionView()->setScrollEnabled(false);
    bindCollection();
}

// Each call adds another scroll subscription to disposeBag, so a second call would run the page
// effects twice per event.
void Block::bindCollection() {
    collectionView()->reloadData();
    const auto weak = weakBlock(this);
    collectionView()->scrollEvents()
        .filter([](const UIScrollViewEvent& event) { return event == UIScrollViewEvent::didScroll; })
        .subscribe([weak](const UIScrollViewEvent&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto& pager = *self->collectionView();
            const int page = pageIndex(pager.contentOffset().x, pager.bounds().size.width);
            // Runs on each scroll event to keep the fade in step with the movement, whereas
            // pageDidChange() below runs only when the index changes.
            self->contentOffsetDidChange(page);
            if (self->lastPage_ == page) return;
            self->lastPage_ = page;
            self->pageDidChange(page);
        })
        .disposed(disposeBag);
    const auto& pager = *collectionView();
    // Seeding the current page keeps the first scroll event on page 0 from counting as a page
    // change.
    lastPage_ = pageIndex(pager.contentOffset().x, pager.bounds().size.width);
    contentOffsetDidChange(*lastPage_);
}

std::shared_ptr<UICollectionViewCell> Block::makeCell(UICollectionView& view, int row, Page page) {
    const IndexPath path{0, row};
    const auto weak = weakBlock(this);
    switch (page) {
    case Page::userInfo: {
        // A fresh bag drops the subscriptions to the cell served before, so a reused or replaced
        // cell can't report twice.
        infoDisposeBag = Rx::DisposeBag();
        const auto cell = dequeue<PersonalizationCell>(view, path);
        cell->genderRelay.subscribe([weak](const Gender& value) {
            if (const auto self = weak.lock()) self->gender = value;
        }).disposed(infoDisposeBag);
        cell->ageRelay.subscribe([weak](const int& value) {
            if (const auto self = weak.lock()) self->age = value;
        }).disposed(infoDisposeBag);
        cell->isNextViewAvailable.subscribe([weak](const bool& available) {
            if (const auto self = weak.lock()) self->setContinueEnabled(available);
        }).disposed(infoDisposeBag);
        // Comes after the subscriptions so that any value the cell emits while being configured
        // reaches the view.
        cell->configure(Page::userInfo, user);
        return cell;
    }
    case Page::symptoms: {
        symptomsDisposeBag = Rx::DisposeBag();
        const auto cell = dequeue<SymptomsCell>(view, path);
        cell->selectedSymptoms.subscribe([weak](const std::vector<std::string>& list) {
            const auto self = weak.lock();
            if (!self) return;
            self->selectedSymptoms = list;
            self->setContinueEnabled(!list.empty());
        }).disposed(symptomsDisposeBag);
        cell->titleLabel->setText(title(Page::symptoms));
        // Sent after subscribing, so the empty list clears selectedSymptoms and disables the
        // button until something is chosen.
        cell->selectedSymptoms.accept({});
        return cell;
    }
    case Page::notifications: {
        const auto cell = dequeue<NotificationsCell>(view, path);
        cell->configure(Page::notifications);
        return cell;
    }
    }
    return nullptr;
}

void Block::setContinueEnabled(bool enabled) {
    continueButton->setAlpha(enabled ? 1 : 0.25);
    continueButton->setUserInteractionEnabled(enabled);
}

void Block::fadeGradient(CGFloat alpha) {
    const auto gradient = gradientView;
    UIView::animate(0.2, [gradient, alpha] { gradient->setAlpha(alpha); });
}

// The moves happen inside compactMap as a side effect, so a second subscriber would move the pager
// again. The throttle passes the first request at once and holds the latest of those that follow
// until the second is over.
Rx::Observable<OnboardingBehavior> Block::makeNextStepObservable() {
    const auto weak = weakBlock(this);
    return Rx::Observable<std::monostate>::merge(
               {showNextStepTapped.asObservable(),
                tap(std::static_pointer_cast<UIControl>(continueButton))})
        .throttle(1.0, Rx::MainScheduler::asyncInstance(), true)
        .compactMap([weak](const std::monostate&) -> std::optional<OnboardingBehavior> {
            const auto self = weak.lock();
            if (!self) return std::nullopt;
            return self->showNextPage();
        });
}

// Works out the next page from the live offset. With a width of 390, offset 0 gives 1, 390 gives 2
// and 780 gives 3, which equals the count and so asks for the permission and returns `close`
// without scrolling. A call in mid-animation, say at offset 200, would still count as page 0 and
// aim at page 1 again.
std::optional<OnboardingBehavior> Block::showNextPage() {
    const int count = static_cast<int>(items.size());
    const int next = pageIndex(collectionView()->contentOffset().x, bounds().size.width) + 1;
    if (next == count) lastPageAppearedSubject.onNext({});
    if (next == 2) {
        fadeGradient(0);
        addSymptoms.accept(selectedSymptoms);
    }
    // Without both values nothing is emitted and the gradient stays as it was, but the pager still
    // moves on.
    if (next == 1 && age && gender) {
        addUserInfo.accept({*age, *gender});
        fadeGradient(1);
    }
    if (next >= count) return OnboardingBehavior::close;
    collectionView()->setContentOffset({bounds().size.width * next, 0}, true);
    return std::nullopt;
}

void Block::pageDidChange(int page) {
    // Guards the lookup in items below against an offset beyond the pages.
    if (page < 0 || page >= static_cast<int>(items.size())) return;
    applyPageTransform(page);
    pageControl()->currentPage = page;
    const auto bars = pageControl();
    UIView::animate(0.25, [bars] { bars->updateCurrentPage(); });
    // Page 0 is left out because the view controller sends its event when the screen appears;
    // completedSteps stops a repeat for the others.
    if (page == 0 || std::ranges::find(completedSteps, page) != completedSteps.end()) return;
    completedSteps.push_back(page);
    AnalyticsService::shared()->track(shownEvent(items[static_cast<std::size_t>(page)]));
}

void Block::contentOffsetDidChange(int page) {
    disclaimer->setHidden(page != 1);
    applyPageTransform(page);
}

// Fades the page and slides it at half speed as it leaves. With a width of 390 and an offset of
// 195, page 0 has its centre at 195, so d is -0.5: the cell shifts right by 97.5 and its alpha is
// 0.5. At rest d is 0, giving no shift and full alpha. A transform leaves the centre unchanged, so
// repeated calls don't add up.
void Block::applyPageTransform(int page) {
    const auto cell = collectionView()->cellForItem(IndexPath{0, page});
    const CGFloat width = collectionView()->bounds().size.width;
    // There is no cell when the page isn't on screen, and the width is still zero before the first
    // layout.
    if (!cell || !(width > 0)) return;
    const CGFloat d = (cell->center().x - collectionView()->contentOffset().x) / width - 0.5;
    if (std::abs(d) >= 1) {
        cell->setTransform(CGAffineTransform::identity());
        cell->setAlpha(0);
        return;
    }
    cell->setTransform(CGAffineTransform::translation(d * (width * -0.5), 0));
    cell->setAlpha(std::clamp<CGFloat>(1 - std::abs(d), 0, 1));
}

int Block::numberOfItemsInSection(UICollectionView&, int) {
    return static_cast<int>(items.size());
}

std::shared_ptr<UICollectionViewCell> Block::cellForItemAt(UICollectionView& view,
                                                           const IndexPath& indexPath) {
    return makeCell(view, indexPath.item, items.at(static_cast<std::size_t>(indexPath.item)));
}

std::optional<CGSize> Block::sizeForItemAt(UICollectionView& view, UICollectionViewLayout&,
                                           const IndexPath&) {
    // Filling the pager exactly is what makes offset divided by width a page index.
    return view.bounds().size;
}
