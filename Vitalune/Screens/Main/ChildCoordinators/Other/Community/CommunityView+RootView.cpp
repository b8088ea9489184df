/*
 * Shows the feed's cards and turns scrolling and taps into event streams. A new list goes into the
 * items relay, which drives the animated data source; cells are then configured from the rows,
 * while sizes and post lookups read the relay directly by index. The skeleton and the empty state
 * lie over the list and are switched by setItems and showEmpty. Text-dependent heights are
 * measured on hidden template views that live in the same view tree, so the subviews must be added
 * before setup() constrains them.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityView+RootView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Style.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIScrollView+Rx.hpp"

#include <algorithm>

namespace CommunityView {

// Keeps order and count, so a row's index is also its index in the relay; itemSize and
// postResponse rely on that.
std::vector<ListRow> rows(const std::vector<std::shared_ptr<CommunityResponse>>& items) {
    std::vector<ListRow> result;
    result.reserve(items.size());
    for (const auto& item : items) result.push_back({item});
    return result;
}

const std::shared_ptr<UICollectionView>& RootView::collectionView() {
    if (collectionView_) return collectionView_;
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::vertical);
    layout->setSectionInset({20, 0, 0, 0});
    layout->setMinimumLineSpacing(15);
    collectionView_ = Foundation::makeShared<UICollectionView>(CGRect::zero(), layout);
    // The bottom inset lets the last card scroll up clear of the lower edge, further on devices
    // with a notch.
    collectionView_->setContentInset({0, 0, Device::hasNotch() ? 95.0 : 75.0, 0});
    collectionView_->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::always);
    collectionView_->setAlwaysBounceVertical(true);
    collectionView_->setClipsToBounds(false);
    collectionView_->setBackgroundColor(UIColor::clearColor());
    collectionView_->setShowsHorizontalScrollIndicator(false);
    // Both cell types must be registered before configureCell can dequeue them.
    registerCells<PostCell, VoteCell>(*collectionView_);
    return collectionView_;
}

// The order of adding sets the stacking: templates at the back, then the list, the skeleton over
// it and the empty state on top. The templates are hidden but still take part in layout, which is
// what makes measuring them possible.
void RootView::setupViews() {
    setBackgroundColor(CommunityStyle::hex("#ECF1F4"));
    placeholderView = make<PlaceholderView>();
    commentViewForCalculatingCellHeight = make<PostCell::CommentView>();
    voteViewForCalculatingCellHeight = make<VoteCell::ContainerView>();
    commentViewForCalculatingCellHeight->setHidden(true);
    voteViewForCalculatingCellHeight->setHidden(true);
    addSubview(commentViewForCalculatingCellHeight);
    addSubview(voteViewForCalculatingCellHeight);
    addSubview(collectionView());
    addSubview(placeholderView);
    setupEmptyView();
}

void RootView::setupEmptyView() {
    emptyView->setHidden(true);
    for (const auto& label : {emptyTitleLabel, emptyDescriptionLabel}) {
        label->setNumberOfLines(0);
        label->setTextAlignment(NSTextAlignment::center);
        label->setTextColor(CommunityStyle::hex("#9BAAB8"));
        emptyView->addSubview(label);
    }
    emptyTitleLabel->setFont(CommunityStyle::font("SFProDisplay-Semibold", 17));
    emptyTitleLabel->setText(localized("community_empty_title"));
    emptyDescriptionLabel->setFont(CommunityStyle::font("SFProDisplay-Regular", 17));
    emptyDescriptionLabel->setText(localized("community_empty_description"));
    retryButton->setTitle(localized("community_empty_retry"));
    retryButton->setTitleColor(CommunityStyle::hex("#7199D6"));
    retryButton->titleLabel()->setFont(CommunityStyle::font("SFProDisplay-Semibold", 17));
    retryButton->setAccessibilityIdentifier("community.retry");
    emptyView->addSubview(retryButton);
    addSubview(emptyView);
}

void RootView::setup() {
    AppView::setup();
    collectionView()->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    placeholderView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    emptyView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    emptyTitleLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.8);
        make.centerY().equalToSuperview().offset(-80);
    });
    emptyDescriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.7);
        make.top().equalTo(emptyTitleLabel->bottomAnchor()).offset(15);
    });
    retryButton->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.height().equalTo(44);
        make.top().equalTo(emptyDescriptionLabel->bottomAnchor()).offset(4);
    });
    // Only the top and sides are pinned, so the height is left to follow the comment's text.
    commentViewForCalculatingCellHeight->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(34);
    });
    // The 20 points on each side match the margin VoteCell gives its content. With another width
    // the text could wrap differently and the measured height would not fit the real card.
    voteViewForCalculatingCellHeight->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(20);
    });
    collectionView()->setDelegate(std::static_pointer_cast<RootView>(shared_from_this()));
    bindItems();
}

// The data source is held by this view and stores the cell closure, hence the weak capture; a
// request after the view has gone gets a plain cell. The binding call is qualified with :: because
// this method's name hides the free function.
void RootView::bindItems() {
    dataSource = Foundation::makeShared<DataSource>(
        [weak = CommunityStyle::weakOf(this)](DataSource&, UICollectionView& view,
                                              const IndexPath& at, const ListRow& row) {
            const auto self = weak.lock();
            if (!self) return Foundation::makeShared<UICollectionViewCell>();
            return self->configureCell(view, at, row);
        });
    ::bindItems(items.asObservable().map([](const Items& list) {
        // There is one section with the constant header 0, so its identity stays the same from
        // list to list and updates come out as row changes.
        return std::vector<Section>{{0, rows(list)}};
    }),
                collectionView(), dataSource)
        .disposed(disposeBag);
}

// Picks the cell by the item's dynamic type. Tap subscriptions go into the cell's bag, not the
// view's, because a cell is configured again for other rows and must not go on reporting for an
// earlier one. An item of neither type gets a plain cell, to which itemSize gives no area.
std::shared_ptr<UICollectionViewCell> RootView::configureCell(UICollectionView& view,
                                                              const IndexPath& at,
                                                              const ListRow& row) {
    if (const auto post = std::dynamic_pointer_cast<PostResponse>(row.item)) {
        auto cell = dequeue<PostCell>(view, at);
        cell->configure(*post);
        tap(cell->likeInfoView->button)
            .subscribe([weak = CommunityStyle::weakOf(this), id = post->_post.id](const std::monostate&) {
                if (const auto self = weak.lock()) self->postLikeActionButtonTapped.onNext(id);
            })
            .disposed(cell->disposeBag);
        return cell;
    }
    if (const auto vote = std::dynamic_pointer_cast<VoteResponse>(row.item)) {
        auto cell = dequeue<VoteCell>(view, at);
        cell->containerView->configure(*vote);
        cell->containerView->tappedSubject.asObservable()
            .subscribe([weak = CommunityStyle::weakOf(this)](const std::pair<std::string, std::string>& tap) {
                if (const auto self = weak.lock()) self->voteItemTappedSubject.onNext(tap);
            })
            .disposed(cell->disposeBag);
        return cell;
    }
    return Foundation::makeShared<UICollectionViewCell>();
}

void RootView::setItems(const Items& list) {
    items.accept(list);
    // A list with items hides the empty state, while an empty list leaves it as it was: hidden
    // stays hidden, shown stays shown. Only showEmpty reveals it.
    emptyView->setHidden(!list.empty() || emptyView->isHidden());
    removePlaceholder();
}

void RootView::showEmpty() {
    // A feed that already has cards is never covered by the empty state.
    if (!items.value().empty()) return;
    emptyView->setHidden(false);
    removePlaceholder();
}

// Runs on every call of setItems, not just the first. The member keeps the skeleton alive after
// its removal, so later runs only fade and remove a view that is already out of the tree.
void RootView::removePlaceholder() {
    const std::weak_ptr<PlaceholderView> weakPlaceholder = placeholderView;
    UIView::animate(
        placeholderFadeDuration,
        [weakPlaceholder] {
            if (const auto placeholder = weakPlaceholder.lock()) placeholder->setAlpha(0);
        },
        [weakPlaceholder](bool) {
            if (const auto placeholder = weakPlaceholder.lock()) placeholder->removeFromSuperview();
        });
}

Rx::Observable<std::monostate> RootView::reachedBottom() {
    return didScroll(collectionView())
        .filter([weak = CommunityStyle::weakOf(this)](const std::monostate&) {
            const auto self = weak.lock();
            // Without items, bouncing the empty list would otherwise count as reaching the end.
            if (!self || self->items.value().empty()) return false;
            const auto& list = self->collectionView();
            const auto height = list->contentSize().height;
            const auto shown = list->contentOffset().y + list->frame().size.height;
            // With content 2000 high and a list 700 high, an offset of 1200 shows 1900, which is
            // 95 % and passes; 1199 gives 94.95 and does not. Scrolling past the end is capped at
            // 100, and content without height counts as fully shown.
            const double percentage =
                height > 0 ? std::min(shown * 100 / height, 100.0) : 100.0;
            return percentage >= 95;
        });
}

std::shared_ptr<PostResponse> RootView::postResponse(const IndexPath& at) const {
    const auto list = items.value();
    // An index path may be older than the current list, so the range is checked before indexing. A
    // poll at that row also gives null, through the cast.
    if (at.item < 0 || static_cast<std::size_t>(at.item) >= list.size()) return nullptr;
    return std::dynamic_pointer_cast<PostResponse>(list[static_cast<std::size_t>(at.item)]);
}

// A post without a top comment has a fixed height. Otherwise the comment is laid out in the
// template and 300 is added for the rest of the card, so a comment 60 high gives 360.
CGFloat RootView::postCellHeight(const PostResponse& post) {
    if (!post.topComment) return 310;
    auto& template_ = *commentViewForCalculatingCellHeight;
    template_.configure(nullptr, post.topComment->body);
    template_.setNeedsLayout();
    // Layout is forced on this view, the template's superview, because that is what sets the
    // template's frame. Skipping it would return the height measured for an earlier post.
    layoutIfNeeded();
    return template_.frame().size.height + 300;
}

// Cards take the list's full width, and only the height depends on the item. A row outside the
// list or an item of another type gets a zero size.
CGSize RootView::itemSize(const IndexPath& at) {
    const auto list = items.value();
    if (at.item < 0 || static_cast<std::size_t>(at.item) >= list.size()) return {0, 0};
    const auto& item = list[static_cast<std::size_t>(at.item)];
    const auto width = collectionView()->frame().size.width;
    if (const auto post = std::dynamic_pointer_cast<PostResponse>(item))
        return {width, postCellHeight(*post)};
    if (const auto vote = std::dynamic_pointer_cast<VoteResponse>(item))
        return {width, voteViewForCalculatingCellHeight->height(*vote)};
    return {0, 0};
}

} // namespace CommunityView
