/*
 * Shows one list of items as a two-section table and turns scrolls, taps and keyboard moves into
 * events for its owner. A list enters through update(), is stored in the `items` relay, and from
 * there feeds both the table's data source and the checks on row heights, header, title and
 * paging. Taps leave through subjects, so nothing here changes a post or a comment. A change of
 * order runs in steps: input is locked, the list scrolls to the top, the new filter is sent after
 * a delay, and the first comment cell built afterwards unlocks header and scrolling.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/CommunityView+PostExplorerView+RootView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Extensions/UIKit/KeyboardNotificationCenter.hpp"
#include "Vitalune/Extensions/UIKit/UITableView+Registration.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Cells/Post/CommunityView+PostExplorerView+PostCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Style.hpp"

#include "Rx/Operators/Combining.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIScrollView+Rx.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "UIKit/UITextInput.hpp"

#include <algorithm>

namespace CommunityView::PostExplorerView {

using CommunityStyle::weakOf;

// setupViews(), setup() and the scroll observables all go through this accessor, so whichever runs
// first builds the table and the rest share it.
const std::shared_ptr<UITableView>& RootView::tableView() {
    if (tableView_) return tableView_;
    tableView_ = Foundation::makeShared<UITableView>(CGRect::zero());
    tableView_->setSeparatorStyle(UITableView::SeparatorStyle::none);
    // Zero turns height estimates off, so the table asks heightForRowAt() for real heights. The
    // content height is then exact, which the percentage in loadMoreTriggered() depends on.
    tableView_->setEstimatedRowHeight(0);
    tableView_->setRowHeight(0);
    // The write-comment bar lies over the bottom of the table; the inset lets the last row scroll
    // clear of it.
    tableView_->setContentInset({0, 0, 80, 0});
    tableView_->setAlwaysBounceVertical(true);
    tableView_->setClipsToBounds(false);
    tableView_->setBackgroundColor(UIColor::clearColor());
    tableView_->setShowsHorizontalScrollIndicator(false);
    tableView_->setShowsVerticalScrollIndicator(true);
    // The table already starts below the safe area, so an automatic inset would add that space
    // again. It would also shift the resting offset from 0, against which titleOffset is compared.
    tableView_->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    registerCell<PostCell>(*tableView_);
    registerCell<CommentCell>(*tableView_);
    registerCell<PlaceholderCell>(*tableView_);
    return tableView_;
}

void RootView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    placeholderView = make<PlaceholderView>();
    writeCommentView = make<WriteCommentView>();
    commentViewForCalculatingCellHeight = make<CommentCell::ContainerView>();
    // Hidden views still take part in layout, so the card can be measured without being seen.
    commentViewForCalculatingCellHeight->setHidden(true);
    noCommentsLabel->setText("No Comments yet");
    noCommentsLabel->setTextColor(CommunityStyle::hex("#1F242B"));
    noCommentsLabel->setFont(CommunityStyle::font("Poppins-Bold", 18));
    noCommentsLabel->setTextAlignment(NSTextAlignment::center);
    noCommentsLabel->setHidden(true);
    writeCommentView->setAlpha(0);
    // Later subviews lie in front: the measuring card is at the back, the bar covers the table,
    // and the skeleton covers everything until update() removes it.
    addSubview(commentViewForCalculatingCellHeight);
    addSubview(tableView());
    addSubview(writeCommentView);
    addSubview(placeholderView);
    // As a subview of the table, the label scrolls with the content instead of staying fixed on
    // the screen.
    tableView()->addSubview(noCommentsLabel);
}

void RootView::setup() {
    AppView::setup();
    // The bar is opaque and the view reaches under it: the list and its skeleton start below it,
    // so the picture and a title of any length show whole.
    const auto underBar = [this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.left().right().bottom().equalToSuperview();
    };
    tableView()->makeConstraints(underBar);
    placeholderView->makeConstraints(underBar);
    noCommentsLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalTo(tableView());
        make.top().equalTo(tableView()->topAnchor()).offset(320);
    });
    // Left and right insets fix the card's width, and with it where the text wraps. No height is
    // set here, so heightForRowAt() can read the one that layout produces.
    commentViewForCalculatingCellHeight->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(20);
    });
    writeCommentView->makeConstraints(
        [](ConstraintMaker& make) { make.left().right().bottom().equalToSuperview(); });
    tableView()->setDelegate(std::static_pointer_cast<RootView>(shared_from_this()));

    // The closures below are kept by objects this view owns (its data source and dispose bag). A
    // strong capture would form a cycle and keep the view alive.
    const auto weak = weakOf(this);
    AnimationConfiguration none{UITableView::RowAnimation::none, UITableView::RowAnimation::none,
                                UITableView::RowAnimation::none};
    dataSource = Foundation::makeShared<DataSource>(
        none, [weak](DataSource&, UITableView& view, const IndexPath& at, const ListRow& row) {
            const auto self = weak.lock();
            if (!self) return Foundation::makeShared<UITableViewCell>();
            return self->configureCell(view, at, row);
        });
    ::bindItems(items.asObservable().map([](const Items& list) {
        // [post, c1, c2] becomes section 0 with {post} and section 1 with {c1, c2}; an empty list
        // gives no sections at all. itemAt() reverses this split by adding section and row, so the
        // two must change together, and both count on the post being first and the only one.
        std::vector<CommunityView::Section> sections;
        if (list.empty()) return sections;
        std::vector<ListRow> rest;
        for (const auto& item : list)
            if (!std::dynamic_pointer_cast<PostResponse>(item)) rest.push_back({item});
        sections.push_back({0, {{list.front()}}});
        sections.push_back({1, rest});
        return sections;
    }),
                tableView(), dataSource)
        .disposed(disposeBag);

    // The header's separator line follows the same condition as the navigation title. The header
    // is looked up on each change because the table may not have asked for it yet.
    titleHiddenChanged()
        .subscribe([weak](bool hidden) {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto header = self->filterHeaderView.lock()) {
                header->isSeparateLineHidden = hidden;
                header->separateLineImageView->setHidden(hidden);
            }
        })
        .disposed(disposeBag);
    const auto& pan = tableView()->panGestureRecognizer();
    auto tapRecognizer = Foundation::makeShared<UITapGestureRecognizer>();
    // Without this a recognised tap would cancel the touch for the view below it, and buttons in
    // the rows would miss it.
    tapRecognizer->setCancelsTouchesInView(false);
    tableView()->addGestureRecognizer(tapRecognizer);
    using State = UIGestureRecognizer::State;
    gestureEvents(pan)
        .subscribe([weak](const std::shared_ptr<UIPanGestureRecognizer>& recognizer) {
            const auto self = weak.lock();
            if (!self) return;
            const auto state = recognizer->state();
            // A drag reports `began` before `changed`, so isDragging_ is already true when ending
            // the edit makes the keyboard hide. bindKeyboard() then leaves the offset to the
            // finger.
            if (state == State::changed) (void)endEditing(*self, true);
            if (state == State::began) self->isDragging_ = true;
            if (state == State::ended || state == State::cancelled || state == State::failed)
                self->isDragging_ = false;
        })
        .disposed(disposeBag);
    gestureEvents(tapRecognizer)
        .subscribe([weak](const std::shared_ptr<UITapGestureRecognizer>& recognizer) {
            const auto self = weak.lock();
            if (self && recognizer->state() == State::ended) (void)endEditing(*self, true);
        })
        .disposed(disposeBag);
    bindKeyboard();
}

// Moves the list by the keyboard's height, using the keyboard's own duration and options so both
// travel together. For a height of 300, an offset of 100 becomes 400 on show and returns to 100 on
// hide.
void RootView::bindKeyboard() {
    const auto weak = weakOf(this);
    const auto shift = [weak](const KeyboardNotificationCenter::Event& event, bool up) {
        const auto self = weak.lock();
        // With no more than the post in the list there are no comments to keep in view, so the
        // offset stays.
        if (!self || self->items.value().size() <= 1) return;
        // Showing counts only while the app is active; hiding has no such condition.
        if (up && UIApplication::shared()->applicationState() != UIApplicationState::active) return;
        // During a drag the pan gesture sets the offset, and an animated shift would pull the list
        // from under the finger.
        if (!up && self->isDragging_) return;
        const auto table = self->tableView();
        auto offset = table->contentOffset();
        offset.y += up ? event.frame.size.height : -event.frame.size.height;
        UIView::animate(event.duration, 0, event.options,
                        [table, offset] { table->setContentOffset(offset); });
    };
    auto& keyboard = KeyboardNotificationCenter::shared();
    keyboard.keyboardWillShow()
        .subscribe([shift](const KeyboardNotificationCenter::Event& event) { shift(event, true); })
        .disposed(disposeBag);
    keyboard.keyboardWillHide()
        .subscribe([shift](const KeyboardNotificationCenter::Event& event) { shift(event, false); })
        .disposed(disposeBag);
}

// Maps a table position back to the flat list: (0, 0) is index 0, (1, 0) is index 1, (1, 4) is
// index 5. Past the end it gives null, which heightForRowAt() treats as a loading row.
std::shared_ptr<CommunityResponse> RootView::itemAt(const IndexPath& at) const {
    const auto list = items.value();
    const auto index = static_cast<std::size_t>(at.section + at.item);
    return index < list.size() ? list[index] : nullptr;
}

// Picks the cell by the item's dynamic type; whatever is neither post nor comment gets a loading
// cell. Tap subscriptions go into the cell's own bag rather than the view's, so they are tied to
// the cell and not to the life of the screen.
std::shared_ptr<UITableViewCell> RootView::configureCell(UITableView& view, const IndexPath& at,
                                                         const ListRow& row) {
    const auto weak = weakOf(this);
    if (const auto post = std::dynamic_pointer_cast<PostResponse>(row.item)) {
        auto cell = dequeueReusableCell<PostCell>(view, at);
        cell->configure(*post);
        tap(cell->moreButton)
            .subscribe([weak](const std::monostate&) {
                if (const auto self = weak.lock()) self->postMoreButtonTapped.onNext({});
            })
            .disposed(cell->disposeBag);
        tap(cell->likeInfoView->button)
            .subscribe([weak](const std::monostate&) {
                if (const auto self = weak.lock()) self->postLikeActionButtonTapped.onNext({});
            })
            .disposed(cell->disposeBag);
        return cell;
    }
    if (const auto comment = std::dynamic_pointer_cast<CommentResponse>(row.item)) {
        // Undoes the lock set by filterDidChange(). Loading rows don't reach this point, so the
        // order can't be changed again, nor the list scrolled, until a comment row is built.
        if (const auto header = filterHeaderView.lock()) header->setUserInteractionEnabled(true);
        tableView()->setScrollEnabled(true);
        auto cell = dequeueReusableCell<CommentCell>(view, at);
        cell->containerView->configure(*comment);
        // The closures keep the id, not the row, so a tap still names the right comment after rows
        // above it are added or removed.
        const auto id = comment->_comment.id;
        tap(cell->containerView->moreButton)
            .subscribe([weak, id](const std::monostate&) {
                if (const auto self = weak.lock()) self->commentMoreButtonTapped.onNext(id);
            })
            .disposed(cell->disposeBag);
        tap(cell->containerView->likeView->button)
            .subscribe([weak, id](const std::monostate&) {
                if (const auto self = weak.lock()) self->commentLikeActionButtonTapped.onNext(id);
            })
            .disposed(cell->disposeBag);
        return cell;
    }
    return dequeueReusableCell<PlaceholderCell>(view, at);
}

// The post and the loading rows have fixed heights; a comment is measured by filling the hidden
// card with it. The card is shared, so its frame is valid only for the comment configured last and
// must be read at once.
std::optional<CGFloat> RootView::heightForRowAt(UITableView&, const IndexPath& at) {
    const auto item = itemAt(at);
    if (std::dynamic_pointer_cast<PostResponse>(item)) return 260;
    if (const auto comment = std::dynamic_pointer_cast<CommentResponse>(item)) {
        auto& card = *commentViewForCalculatingCellHeight;
        card.configure(*comment);
        // Marking the card and then laying out from the root forces the pass now; otherwise the
        // frame could still be that of the previous comment.
        card.setNeedsLayout();
        layoutIfNeeded();
        return card.frame().size.height;
    }
    return 120;
}

// The 50 must match the frame height given to the header in viewForHeaderInSection().
std::optional<CGFloat> RootView::heightForHeaderInSection(UITableView&, int section) {
    return section == 1 ? 50 : 0;
}

// Hands back the same header as long as something else keeps it alive, since filterHeaderView is
// only a weak reference. This way the chosen order and the separator state survive a reload that
// keeps the header.
std::shared_ptr<UIView> RootView::viewForHeaderInSection(UITableView& view, int section) {
    if (section != 1) return nullptr;
    if (auto header = filterHeaderView.lock()) return header;
    auto header = make<FilterHeaderView>(CGRect{0, 0, view.frame().size.width, 50});
    header->delegate = std::static_pointer_cast<RootView>(shared_from_this());
    header->setAccessibilityIdentifier("post.filter");
    // The header may be built after update() has run, so it takes its visibility from the current
    // list here; later changes come from update().
    header->setHidden(items.value().size() < 2);
    filterHeaderView = header;
    return header;
}

// The relay is set first so that the table and the checks reading `items` work on the new list.
// The label is only hidden here, never shown: the controller shows it once it knows there are no
// comments. Repeated calls are harmless, as the fade ends at the same values and removing an
// already removed skeleton does nothing.
void RootView::update(const Items& list) {
    items.accept(list);
    if (const auto header = filterHeaderView.lock()) header->setHidden(list.size() < 2);
    if (list.size() > 1) noCommentsLabel->setHidden(true);
    const std::weak_ptr<PlaceholderView> weakPlaceholder = placeholderView;
    const std::weak_ptr<WriteCommentView> weakBar = writeCommentView;
    UIView::animate(
        revealDuration,
        [weakPlaceholder, weakBar] {
            if (const auto placeholder = weakPlaceholder.lock()) placeholder->setAlpha(0);
            if (const auto bar = weakBar.lock()) bar->setAlpha(1);
        },
        [weakPlaceholder](bool) {
            if (const auto placeholder = weakPlaceholder.lock()) placeholder->removeFromSuperview();
        });
}

// Evaluated on scroll events, so a new list alone sends nothing. With two items or more, an offset
// of 169 still hides the title and 170 shows it.
Rx::Observable<bool> RootView::titleHiddenChanged() {
    return didScroll(tableView())
        .map([weak = weakOf(this)](const std::monostate&) {
            const auto self = weak.lock();
            return !self || self->items.value().size() < 2 ||
                   self->tableView()->contentOffset().y < titleOffset;
        })
        .distinctUntilChanged();
}

Rx::Observable<std::monostate> RootView::loadMoreTriggered() {
    return didScroll(tableView()).filter([weak = weakOf(this)](const std::monostate&) {
        const auto self = weak.lock();
        if (!self || self->items.value().size() < 2) return false;
        const auto& table = self->tableView();
        const auto height = table->contentSize().height;
        const auto shown = table->contentOffset().y + table->frame().size.height;
        // With a content height of 2000, an offset of 1200 and a table height of 700, 1900 is
        // shown, which is 95 % and passes. Content shorter than the table is capped at 100, and a
        // zero height counts as 100 instead of being divided by.
        const double percentage = height > 0 ? std::min(shown * 100 / height, 100.0) : 100.0;
        return percentage >= 95;
    });
}

void RootView::scrollToTop() {
    // An empty list has no section 0, and scrolling to a row that doesn't exist raises an
    // exception in UIKit.
    if (items.value().empty()) return;
    tableView()->scrollToRow({0, 0}, UICollectionViewScrollPosition::top, true);
}

// The delay lets the scroll to the top get under way before the filter goes out and the rows are
// replaced. Only the view as a whole is unlocked afterwards; header and scrolling wait for
// configureCell(). If the view is gone by then, the filter is not sent.
void RootView::filterDidChange(CommunityPostExplorerFilter filter) {
    setUserInteractionEnabled(false);
    if (const auto header = filterHeaderView.lock()) header->setUserInteractionEnabled(false);
    tableView()->setScrollEnabled(false);
    scrollToTop();
    Async::main(filterDelay, [weak = weakOf(this), filter] {
        const auto self = weak.lock();
        if (!self) return;
        self->setUserInteractionEnabled(true);
        self->filterChangedSubject.onNext(filter);
    });
}

} // namespace CommunityView::PostExplorerView
