/*
 * Keeps the views on screen in step with what the layout reports for the current bounds. A layout
 * pass or a scroll first runs prepareLayoutIfNeeded(), which reads the counts and prepares the
 * layout if it was invalidated, then updateVisibleViews(), which recycles what left the bounds and
 * asks the data source for what came in. Views travel between the visible maps and the pools in
 * reusable_, which dequeuing draws from before it calls a factory. Selection and highlight are
 * kept as index paths, not on cells, so a selection outlives the cell that showed it.
 */
#include "UIKit/UICollectionView.hpp"

#include "UIKit/UITouch.hpp"
#include "UIKit/detail/FatalError.hpp"

#include <algorithm>
#include <cassert>

namespace {

// Cells are pooled under their bare identifier and supplementary views under kind and identifier,
// so "title" registered for the kind "header" becomes "header/title" and stays apart from a cell
// called "title".
std::string supplementaryKey(const std::string& kind, const std::string& identifier) {
    return kind + "/" + identifier;
}

} // namespace

bool UICollectionViewUpdates::empty() const {
    return insertedSections.empty() && deletedSections.empty() && reloadedSections.empty() &&
           movedSections.empty() && insertedItems.empty() && deletedItems.empty() &&
           reloadedItems.empty() && movedItems.empty();
}

UICollectionView::UICollectionView(const CGRect& frame,
                                   std::shared_ptr<UICollectionViewLayout> layout)
    : UIScrollView(frame), layout_(std::move(layout)) {
    // The layout is not linked back to this view yet: that takes shared_from_this(), which works
    // only once a shared_ptr owns the view, so prepareLayoutIfNeeded() does it.
    assert(layout_ && "a collection view needs a layout");
}

UICollectionView::~UICollectionView() = default;

// Unlinks the outgoing layout before letting go of it. Visible cells stay; the next layout pass
// moves those whose index paths are still wanted and recycles the others.
void UICollectionView::setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout) {
    assert(layout && "a collection view needs a layout");
    layout_->collectionView_.reset();
    layout_ = std::move(layout);
    layoutWasInvalidated();
}

void UICollectionView::setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    reloadData();
}

void UICollectionView::setDelegate(const std::shared_ptr<UICollectionViewDelegate>& delegate) {
    collectionDelegate_ = delegate;
    // The base class gets the same object, so one delegate receives both the scroll and the
    // collection callbacks.
    UIScrollView::setDelegate(std::weak_ptr<UIScrollViewDelegate>(delegate));
    layoutWasInvalidated();
}

// ---- Registration and reuse --------------------------------------------------------------------

void UICollectionView::registerCell(CellFactory factory, const std::string& reuseIdentifier) {
    cellFactories_[reuseIdentifier] = std::move(factory);
    // Pooled views came from the earlier factory; dropping them makes the next dequeue call the
    // new one.
    reusable_.erase(reuseIdentifier);
}

void UICollectionView::registerSupplementaryView(ViewFactory factory, const std::string& kind,
                                                 const std::string& reuseIdentifier) {
    const auto key = supplementaryKey(kind, reuseIdentifier);
    viewFactories_[key] = std::move(factory);
    reusable_.erase(key);
}

// Hands out the view pooled last, already out of the pool when prepareForReuse() runs. Null tells
// the caller to make a new one.
std::shared_ptr<UICollectionReusableView> UICollectionView::takeReusable(const std::string& key) {
    const auto found = reusable_.find(key);
    if (found == reusable_.end() || found->second.empty()) return nullptr;
    auto view = std::move(found->second.back());
    found->second.pop_back();
    view->prepareForReuse();
    return view;
}

std::shared_ptr<UICollectionViewCell>
UICollectionView::dequeueReusableCell(const std::string& withReuseIdentifier,
                                      const IndexPath& indexPath) {
    // The cell comes with its place already applied, as the data source may size content by it.
    const auto place = [this, &indexPath](UICollectionViewCell& cell) {
        if (const auto attributes = layoutAttributesForItem(indexPath))
            cell.setFrame(attributes->frame);
    };
    if (auto reused = takeReusable(withReuseIdentifier)) {
        // The unchecked cast relies on bare-identifier pools holding nothing but cells, so
        // enqueueForReuse() may be given an empty kind only for a cell.
        auto cell = std::static_pointer_cast<UICollectionViewCell>(reused);
        place(*cell);
        return cell;
    }
    const auto factory = cellFactories_.find(withReuseIdentifier);
    if (factory == cellFactories_.end())
        detail::fatalError("could not dequeue a view of kind: UICollectionElementKindCell with "
                           "identifier " +
                           withReuseIdentifier +
                           " - a class must be registered for the identifier");
    auto cell = factory->second();
    assert(cell && "a cell factory made nothing");
    // recycle() picks the pool by this identifier, so it has to be set before the cell can be
    // shown.
    cell->reuseIdentifier_ = withReuseIdentifier;
    ++created_;
    place(*cell);
    return cell;
}

std::shared_ptr<UICollectionReusableView>
UICollectionView::dequeueReusableSupplementaryView(const std::string& ofKind,
                                                   const std::string& withReuseIdentifier,
                                                   const IndexPath& indexPath) {
    (void)indexPath;
    // Unlike a cell, the view is returned without a place: a reused one still has its old frame
    // until show() sets the new one.
    const auto key = supplementaryKey(ofKind, withReuseIdentifier);
    if (auto reused = takeReusable(key)) return reused;
    const auto factory = viewFactories_.find(key);
    if (factory == viewFactories_.end())
        detail::fatalError("could not dequeue a view of kind: " + ofKind + " with identifier " +
                           withReuseIdentifier +
                           " - a class must be registered for the identifier");
    auto view = factory->second();
    assert(view && "a view factory made nothing");
    view->reuseIdentifier_ = withReuseIdentifier;
    ++created_;
    return view;
}

bool UICollectionView::isRegistered(const std::string& kind, const std::string& identifier) const {
    return viewFactories_.count(supplementaryKey(kind, identifier)) > 0;
}

// Pools a view that need not be in visibleViews_, which is why the caller names the kind; an empty
// kind files it as a cell.
void UICollectionView::enqueueForReuse(const std::shared_ptr<UICollectionReusableView>& view,
                                       const std::string& kind) {
    view->removeFromSuperview();
    const auto key = kind.empty() ? view->reuseIdentifier()
                                  : supplementaryKey(kind, view->reuseIdentifier());
    reusable_[key].push_back(view);
}

// A supplementary view does not know its kind, so it is looked up in visibleViews_. Callers must
// therefore erase the entry after this call, not before; a view not found there is taken off
// screen but not pooled.
void UICollectionView::recycle(const std::shared_ptr<UICollectionReusableView>& view) {
    view->removeFromSuperview();
    const bool isCell = std::dynamic_pointer_cast<UICollectionViewCell>(view) != nullptr;
    if (isCell) {
        reusable_[view->reuseIdentifier()].push_back(view);
        return;
    }
    for (const auto& [key, shown] : visibleViews_) {
        if (shown == view) {
            reusable_[supplementaryKey(key.first, view->reuseIdentifier())].push_back(view);
            return;
        }
    }
}

// ---- Content -----------------------------------------------------------------------------------

void UICollectionView::readCounts() {
    itemCounts_.clear();
    // Set before the source is asked, so a source that calls numberOfSections() or numberOfItems()
    // while answering gets the counts read so far instead of starting another read. Without a
    // source there are zero sections, and negative answers count as zero.
    countsRead_ = true;
    const auto source = dataSource();
    if (!source) return;
    const int sections = std::max(0, source->numberOfSections(*this));
    for (int section = 0; section < sections; ++section)
        itemCounts_.push_back(std::max(0, source->numberOfItemsInSection(*this, section)));
}

int UICollectionView::numberOfSections() {
    if (!countsRead_) readCounts();
    return static_cast<int>(itemCounts_.size());
}

int UICollectionView::numberOfItems(int inSection) {
    if (!countsRead_) readCounts();
    if (inSection < 0 || inSection >= static_cast<int>(itemCounts_.size())) return 0;
    return itemCounts_[static_cast<std::size_t>(inSection)];
}

void UICollectionView::removeAllVisibleViews() {
    // Loops over copies, because removeCell() and the erase below change the maps being emptied.
    const auto cells = visibleCells_;
    for (const auto& [path, cell] : cells) removeCell(path);
    const auto views = visibleViews_;
    for (const auto& [key, view] : views) {
        recycle(view);
        visibleViews_.erase(key);
    }
}

// The cell is pooled and forgotten before the delegate hears of it, so cellForItem(at) is already
// null inside didEndDisplaying. The path is read again after the erase, so it must not be a
// reference to the key inside visibleCells_; callers pass paths from a copy.
void UICollectionView::removeCell(const IndexPath& at) {
    const auto found = visibleCells_.find(at);
    if (found == visibleCells_.end()) return;
    const auto cell = found->second;
    recycle(cell);
    visibleCells_.erase(found);
    if (const auto delegate = collectionViewDelegate()) delegate->didEndDisplaying(*this, *cell, at);
}

// Drops views, selection and highlight at once but does not ask the data source: the counts are
// read again at the next count query or layout preparation.
void UICollectionView::reloadData() {
    removeAllVisibleViews();
    selected_.clear();
    highlighted_.reset();
    countsRead_ = false;
    layoutWasInvalidated();
}

void UICollectionView::layoutWasInvalidated() {
    layoutValid_ = false;
    setNeedsLayout();
}

void UICollectionView::prepareLayoutIfNeeded() {
    // Linked on each call, even with a valid layout, so that a layout brought in by
    // setCollectionViewLayout() knows its view before it is used.
    layout_->collectionView_ = std::static_pointer_cast<UICollectionView>(shared_from_this());
    if (layoutValid_) return;
    // Set before the work, not after: a call that comes back here from prepare() returns at once
    // instead of recursing, and an invalidation made during prepare() is not overwritten.
    layoutValid_ = true;
    // layoutSubviews() compares against this size to notice that the bounds were resized.
    preparedSize_ = bounds().size;
    if (!countsRead_) readCounts();
    layout_->prepare();
    setContentSize(layout_->collectionViewContentSize());
}

// ---- What is on screen -------------------------------------------------------------------------

void UICollectionView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    // A new bounds size lays the content out again for the new width (or height).
    if (bounds().size != preparedSize_) layoutValid_ = false;
    prepareLayoutIfNeeded();
    updateVisibleViews();
}

void UICollectionView::didScroll() {
    UIScrollView::didScroll();
    prepareLayoutIfNeeded();
    updateVisibleViews();
}

void UICollectionView::updateVisibleViews() {
    // Data source and delegate callbacks below may scroll or lay out this view; the nested call is
    // dropped so that the maps do not change under the running pass.
    if (updatingVisibleViews_) return;
    updatingVisibleViews_ = true;
    // The bounds' origin is the content offset, so this is the visible part in the layout's
    // coordinates: 600 high and scrolled by 200, it spans y 200 to 800. Empty bounds want no
    // elements, which recycles all the views shown.
    const auto visible = bounds();
    const auto elements =
        visible.isEmpty() ? std::vector<UICollectionViewLayoutAttributes>{}
                          : layout_->layoutAttributesForElements(visible);
    std::set<IndexPath> wantedCells;
    std::set<SupplementaryKey> wantedViews;
    for (const auto& element : elements) {
        // A layout may return more than was asked for; elements outside the bounds do not count as
        // wanted.
        if (!element.frame.intersects(visible)) continue;
        if (element.category == UICollectionViewLayoutAttributes::Category::cell)
            wantedCells.insert(element.indexPath);
        else
            wantedViews.insert({element.kind, element.indexPath});
    }
    // Leaving views are recycled before new ones are shown, so that the data source can dequeue
    // them for the items coming in during the same pass.
    const auto cells = visibleCells_;
    for (const auto& [path, cell] : cells)
        if (!wantedCells.count(path)) removeCell(path);
    const auto views = visibleViews_;
    for (const auto& [key, view] : views) {
        if (wantedViews.count(key)) continue;
        recycle(view);
        visibleViews_.erase(key);
    }
    for (const auto& element : elements) show(element);
    updatingVisibleViews_ = false;
}

void UICollectionView::show(const UICollectionViewLayoutAttributes& attributes) {
    // Reads the bounds afresh, since callbacks for an earlier element of the pass may have
    // scrolled the view.
    if (!attributes.frame.intersects(bounds())) return;
    const auto delegate = collectionViewDelegate();
    if (attributes.category == UICollectionViewLayoutAttributes::Category::cell) {
        if (const auto found = visibleCells_.find(attributes.indexPath); found != visibleCells_.end()) {
            // A cell already on screen is only moved; neither data source nor delegate is asked.
            // This is also how cells kept through a batch update reach their new places.
            found->second->setFrame(attributes.frame);
            return;
        }
        const auto source = dataSource();
        if (!source) return;
        auto cell = source->cellForItemAt(*this, attributes.indexPath);
        assert(cell && "the data source gave no cell");
        cell->setFrame(attributes.frame);
        // Reuse cleared the cell's own flag, so the state comes back from selected_. It is applied
        // after the data source has filled the cell.
        cell->setSelected(selected_.count(attributes.indexPath) > 0);
        // Attaches the content view even if the data source never touched it, with the cell's
        // final frame already set.
        static_cast<void>(cell->contentView());
        // The delegate runs before the cell is added and recorded, so cellForItem() does not find
        // it yet during willDisplay.
        if (delegate) delegate->willDisplay(*this, *cell, attributes.indexPath);
        addSubview(cell);
        visibleCells_.emplace(attributes.indexPath, std::move(cell));
        return;
    }
    const SupplementaryKey key{attributes.kind, attributes.indexPath};
    if (const auto found = visibleViews_.find(key); found != visibleViews_.end()) {
        found->second->setFrame(attributes.frame);
        return;
    }
    const auto source = dataSource();
    if (!source) return;
    auto view =
        source->viewForSupplementaryElementOfKind(*this, attributes.kind, attributes.indexPath);
    // Having no view is allowed here, unlike for cells. Nothing is recorded then, so the data
    // source is asked again on the next pass.
    if (!view) return;
    view->setFrame(attributes.frame);
    if (delegate)
        delegate->willDisplaySupplementaryView(*this, *view, attributes.kind, attributes.indexPath);
    addSubview(view);
    visibleViews_.emplace(key, std::move(view));
}

// Null means the item has no cell on screen, not that the item does not exist.
std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItem(const IndexPath& at) const {
    const auto found = visibleCells_.find(at);
    return found == visibleCells_.end() ? nullptr : found->second;
}

// Comes in index path order, the order of the map, and so matches indexPathsForVisibleItems()
// entry by entry.
std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const {
    std::vector<std::shared_ptr<UICollectionViewCell>> cells;
    for (const auto& [path, cell] : visibleCells_) cells.push_back(cell);
    return cells;
}

std::vector<IndexPath> UICollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> paths;
    for (const auto& [path, cell] : visibleCells_) paths.push_back(path);
    return paths;
}

std::shared_ptr<UICollectionReusableView>
UICollectionView::supplementaryView(const std::string& forElementKind, const IndexPath& at) const {
    const auto found = visibleViews_.find({forElementKind, at});
    return found == visibleViews_.end() ? nullptr : found->second;
}

// Compares addresses, so a cell that has gone back to the pool has no index path.
std::optional<IndexPath> UICollectionView::indexPath(const UICollectionViewCell& forCell) const {
    for (const auto& [path, cell] : visibleCells_)
        if (cell.get() == &forCell) return path;
    return std::nullopt;
}

std::optional<IndexPath> UICollectionView::indexPathForItem(CGPoint at) {
    prepareLayoutIfNeeded();
    // The 1 by 1 rectangle only narrows down the candidates; contains() decides. The layout is
    // asked rather than the visible cells, so the point, in content coordinates, may also lie off
    // screen.
    for (const auto& element : layout_->layoutAttributesForElements(CGRect(at, {1, 1}))) {
        if (element.category == UICollectionViewLayoutAttributes::Category::cell &&
            element.frame.contains(at))
            return element.indexPath;
    }
    return std::nullopt;
}

std::optional<UICollectionViewLayoutAttributes>
UICollectionView::layoutAttributesForItem(const IndexPath& at) {
    prepareLayoutIfNeeded();
    return layout_->layoutAttributesForItem(at);
}

CGPoint UICollectionView::targetContentOffsetForEndedDrag(CGPoint proposed, CGPoint velocity) const {
    return layout_->targetContentOffset(proposed, velocity);
}

// ---- Selection and highlight -------------------------------------------------------------------

std::vector<IndexPath> UICollectionView::indexPathsForSelectedItems() const {
    return {selected_.begin(), selected_.end()};
}

// No path clears the whole selection; with single selection a path replaces the others, and with
// multiple selection it is added. The delegate and the itemSelected_ and itemDeselected_ subjects
// are not told, which only selectByTap() does.
void UICollectionView::selectItem(const std::optional<IndexPath>& at, bool animated,
                                  unsigned scrollPosition) {
    if (!allowsMultipleSelection_ || !at) {
        // Walks a copy of the selection, as deselectItem() erases from selected_.
        for (const auto& path : indexPathsForSelectedItems())
            if (!at || path != *at) deselectItem(path, false);
    }
    if (!at) return;
    // Recorded even if the item is off screen; show() marks its cell when it appears.
    selected_.insert(*at);
    if (const auto cell = cellForItem(*at)) cell->setSelected(true);
    if (scrollPosition != UICollectionViewScrollPosition::none)
        scrollToItem(*at, scrollPosition, animated);
}

void UICollectionView::deselectItem(const IndexPath& at, bool animated) {
    (void)animated;
    selected_.erase(at);
    if (const auto cell = cellForItem(at)) cell->setSelected(false);
}

void UICollectionView::setHighlightedItem(const std::optional<IndexPath>& at) {
    if (highlighted_ == at) return;
    const auto delegate = collectionViewDelegate();
    if (highlighted_) {
        const auto previous = *highlighted_;
        // Cleared before the cell and the delegate are called, so that a callback which comes back
        // here does not unhighlight the same item twice.
        highlighted_.reset();
        if (const auto cell = cellForItem(previous)) cell->setHighlighted(false);
        if (delegate) delegate->didUnhighlightItemAt(*this, previous);
    }
    if (!at) return;
    // A refusal leaves highlighted_ empty, so touchesEnded() finds no pressed item and the tap
    // does not select either.
    if (delegate && !delegate->shouldHighlightItemAt(*this, *at)) return;
    highlighted_ = at;
    if (const auto cell = cellForItem(*at)) cell->setHighlighted(true);
    if (delegate) delegate->didHighlightItemAt(*this, *at);
}

// With multiple selection, tapping a selected item deselects it. Otherwise shouldSelectItemAt is
// asked first, and a refusal leaves the old selection alone. With single selection and item 1
// selected, a tap on item 3 asks about 3, reports 1 deselected, then 3 selected. Tapping 3 again
// reports it selected once more.
void UICollectionView::selectByTap(const IndexPath& at) {
    const auto delegate = collectionViewDelegate();
    if (allowsMultipleSelection_ && selected_.count(at)) {
        deselectItem(at, false);
        if (delegate) delegate->didDeselectItemAt(*this, at);
        itemDeselected_.onNext(at);
        return;
    }
    if (delegate && !delegate->shouldSelectItemAt(*this, at)) return;
    if (!allowsMultipleSelection_) {
        for (const auto& path : indexPathsForSelectedItems()) {
            if (path == at) continue;
            deselectItem(path, false);
            if (delegate) delegate->didDeselectItemAt(*this, path);
            itemDeselected_.onNext(path);
        }
    }
    // The state and the cell are updated before the delegate and subscribers are told, so they
    // already see the new selection.
    selected_.insert(at);
    if (const auto cell = cellForItem(at)) cell->setSelected(true);
    if (delegate) delegate->didSelectItemAt(*this, at);
    itemSelected_.onNext(at);
}

void UICollectionView::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    (void)event;
    // This is the only check of allowsSelection_: without a highlight from here, touchesEnded()
    // has nothing to select.
    if (!allowsSelection_ || touches.empty()) return;
    setHighlightedItem(indexPathForItem(touches.front()->location(this)));
}

// The highlight stays on the item first pressed while the finger moves; where it is lifted decides
// in touchesEnded().
void UICollectionView::touchesMoved(const UITouchSet& touches, const UIEvent* event) {
    (void)touches;
    (void)event;
}

void UICollectionView::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    (void)event;
    // Copied first, because clearing the highlight empties highlighted_. The item is thus
    // unhighlighted before any selection callback, and it is selected only if the finger lifts
    // over the same item.
    const auto pressed = highlighted_;
    setHighlightedItem(std::nullopt);
    if (!pressed || touches.empty()) return;
    if (indexPathForItem(touches.front()->location(this)) == pressed) selectByTap(*pressed);
}

void UICollectionView::touchesCancelled(const UITouchSet& touches, const UIEvent* event) {
    (void)touches;
    (void)event;
    setHighlightedItem(std::nullopt);
}

// ---- Scrolling ---------------------------------------------------------------------------------

void UICollectionView::scrollToItem(const IndexPath& at, unsigned scrollPosition, bool animated) {
    const auto attributes = layoutAttributesForItem(at);
    if (!attributes) return;
    const auto frame = attributes->frame;
    const auto size = bounds().size;
    using Position = UICollectionViewScrollPosition;
    auto offset = contentOffset();
    // Positions are bit flags, one per axis at most being useful: on the same axis the later test
    // wins. For an item at y 1000, 100 high, in bounds 600 high, top gives 1000, centred 1050 -
    // 300 = 750 and bottom 1100 - 600 = 500. An axis without a flag keeps its present offset.
    if (scrollPosition & Position::top) offset.y = frame.minY();
    if (scrollPosition & Position::centeredVertically) offset.y = frame.midY() - size.height / 2;
    if (scrollPosition & Position::bottom) offset.y = frame.maxY() - size.height;
    if (scrollPosition & Position::left) offset.x = frame.minX();
    if (scrollPosition & Position::centeredHorizontally) offset.x = frame.midX() - size.width / 2;
    if (scrollPosition & Position::right) offset.x = frame.maxX() - size.width;
    const auto low = minimumContentOffset();
    const auto high = maximumContentOffset();
    // std::clamp needs its low end not to exceed its high end. Should high.y be -300 with low.y at
    // 0, std::max makes both ends 0 and the offset becomes 0.
    offset.x = std::clamp(offset.x, low.x, std::max(low.x, high.x));
    offset.y = std::clamp(offset.y, low.y, std::max(low.y, high.y));
    setContentOffset(offset, animated);
}
