/*
 * Builds a table on a collection view. Layout stacks each section's header, rows and footer down
 * the width, and Bridge answers the collection view's data-source and delegate calls by asking the
 * table's own source and delegate. Layout takes its heights from heightOfHeader() and
 * heightOfRow(), while Bridge takes header and footer views from viewForHeader(); these must agree
 * on when a section has a header. Setters that can alter heights invalidate the layout, and a new
 * data source reloads everything.
 */
#include "UIKit/UITableView.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"

#include <algorithm>

namespace {
// Shows any view as a section header or footer, filling it.
class HeaderHolder : public UICollectionReusableView {
public:
    void layoutSubviews() override {
        UICollectionReusableView::layoutSubviews();
        for (const auto& view : subviews()) view->setFrame(bounds());
    }
};
} // namespace

// ---- Layout: sections stacked down the table's width -----------------------------------------

class UITableView::Layout : public UICollectionViewLayout {
public:
    // Rebuilds all frames from scratch. A header of 28 and two rows of 44 land at y 0, 28 and 72,
    // giving a content height of 116. The order of placing is the order on screen, which the
    // binary search in layoutAttributesForElements() depends on, as it does on heights not being
    // negative.
    void prepare() override {
        elements_.clear();
        contentSize_ = {};
        const auto table = std::dynamic_pointer_cast<UITableView>(collectionView());
        if (!table) return;
        // Horizontal insets narrow the elements: bounds 375 wide with 16 on each side give 343.
        // The lower limit of 0 covers insets wider than the table.
        const auto width = std::max<CGFloat>(
            0, table->bounds().width() - table->adjustedContentInset().horizontal());
        CGFloat y = 0;
        const auto place = [&](UICollectionViewLayoutAttributes attributes, CGFloat height) {
            attributes.frame = {0, y, width, height};
            elements_.push_back(std::move(attributes));
            y += height;
        };
        using Category = UICollectionViewLayoutAttributes::Category;
        for (int section = 0; section < table->numberOfSections(); ++section) {
            // A header or footer without height is left out altogether, so no view is requested
            // for it. Rows are placed whatever their height, so that layoutAttributesForItem() can
            // still find them.
            if (const auto h = table->heightOfHeader(section, false); h > 0)
                place({Category::supplementaryView, UICollectionElementKind::sectionHeader,
                       {section, 0}, {}},
                      h);
            for (int row = 0; row < table->numberOfRows(section); ++row)
                place({Category::cell, "", {section, row}, {}}, table->heightOfRow({section, row}));
            if (const auto h = table->heightOfHeader(section, true); h > 0)
                place({Category::supplementaryView, UICollectionElementKind::sectionFooter,
                       {section, 0}, {}},
                      h);
        }
        contentSize_ = {width, y};
    }

    [[nodiscard]] CGSize collectionViewContentSize() const override { return contentSize_; }

    [[nodiscard]] std::vector<UICollectionViewLayoutAttributes>
    layoutAttributesForElements(const CGRect& rect) const override {
        // Elements are stacked, so their bottoms only grow: start at the first below rect's top.
        auto first = std::upper_bound(
            elements_.begin(), elements_.end(), rect.minY(),
            [](CGFloat top, const auto& element) { return top < element.frame.maxY(); });
        // With elements at 0 to 28, 28 to 72 and 72 to 116, a rect from 50 to 100 starts at the
        // second, the first whose bottom lies below 50, and ends after the third. An element that
        // only touches the rect's edge is not included.
        std::vector<UICollectionViewLayoutAttributes> result;
        for (auto it = first; it != elements_.end() && it->frame.minY() < rect.maxY(); ++it)
            if (it->frame.height() > 0) result.push_back(*it);
        return result;
    }

    [[nodiscard]] std::optional<UICollectionViewLayoutAttributes>
    layoutAttributesForItem(const IndexPath& indexPath) const override {
        for (const auto& element : elements_)
            if (element.category == UICollectionViewLayoutAttributes::Category::cell &&
                element.indexPath == indexPath)
                return element;
        return std::nullopt;
    }

    [[nodiscard]] std::optional<UICollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryView(const std::string& kind,
                                         const IndexPath& indexPath) const override {
        // Only the section of the index path counts, as a section has at most one element of each
        // kind. Cells carry an empty kind, so a header or footer kind never matches them.
        for (const auto& element : elements_)
            if (element.kind == kind && element.indexPath.section == indexPath.section)
                return element;
        return std::nullopt;
    }

private:
    // Top to bottom, as prepare() placed them; the queries only read it, so they answer from the
    // last prepare().
    std::vector<UICollectionViewLayoutAttributes> elements_;
    CGSize contentSize_;
};

// ---- Bridge: the table's questions as a collection view's -------------------------------------

class UITableView::Bridge : public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    explicit Bridge(UITableView& table) : table_(table) {}

    int numberOfSections(UICollectionView&) override {
        const auto source = table_.tableDataSource();
        // Without a data source the table has no sections, and so prepare() places nothing.
        return source ? source->numberOfSections(table_) : 0;
    }
    int numberOfItemsInSection(UICollectionView&, int section) override {
        const auto source = table_.tableDataSource();
        return source ? source->numberOfRowsInSection(table_, section) : 0;
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView&,
                                                        const IndexPath& path) override {
        return table_.tableDataSource()->cellForRowAt(table_, path);
    }
    std::shared_ptr<UICollectionReusableView>
    viewForSupplementaryElementOfKind(UICollectionView&, const std::string& kind,
                                      const IndexPath& path) override {
        const auto view =
            table_.viewForHeader(path.section, kind == UICollectionElementKind::sectionFooter);
        // Null when neither the delegate nor a title provides a view for this section.
        if (!view) return nullptr;
        if (auto reusable = std::dynamic_pointer_cast<UICollectionReusableView>(view))
            return reusable;
        // Any view may be a header: it is shown filling a plain holder.
        auto holder = Foundation::makeShared<HeaderHolder>();
        // headerView() undoes this wrapping by returning the holder's first subview, so the
        // wrapped view must stay first.
        holder->addSubview(view);
        return holder;
    }

    void didSelectItemAt(UICollectionView&, const IndexPath& path) override {
        if (const auto d = table_.tableDelegate()) d->didSelectRowAt(table_, path);
    }
    void didDeselectItemAt(UICollectionView&, const IndexPath& path) override {
        if (const auto d = table_.tableDelegate()) d->didDeselectRowAt(table_, path);
    }
    void didHighlightItemAt(UICollectionView&, const IndexPath& path) override {
        if (const auto d = table_.tableDelegate()) d->didHighlightRowAt(table_, path);
    }
    void didUnhighlightItemAt(UICollectionView&, const IndexPath& path) override {
        if (const auto d = table_.tableDelegate()) d->didUnhighlightRowAt(table_, path);
    }
    // Row callbacks take a UITableViewCell, so a cell of another class is not reported to the
    // delegate.
    void willDisplay(UICollectionView&, UICollectionViewCell& cell, const IndexPath& path) override {
        const auto d = table_.tableDelegate();
        if (auto* row = dynamic_cast<UITableViewCell*>(&cell); d && row) d->willDisplay(table_, *row, path);
    }
    void didEndDisplaying(UICollectionView&, UICollectionViewCell& cell,
                          const IndexPath& path) override {
        const auto d = table_.tableDelegate();
        if (auto* row = dynamic_cast<UITableViewCell*>(&cell); d && row)
            d->didEndDisplaying(table_, *row, path);
    }

    void scrollViewDidScroll(UIScrollView& view) override {
        if (const auto d = table_.tableDelegate()) d->scrollViewDidScroll(view);
    }
    void scrollViewWillBeginDragging(UIScrollView& view) override {
        if (const auto d = table_.tableDelegate()) d->scrollViewWillBeginDragging(view);
    }
    // `target` is passed on by reference, so a delegate's change to the resting point gets back to
    // the scroll view.
    void scrollViewWillEndDragging(UIScrollView& view, CGPoint velocity, CGPoint& target) override {
        if (const auto d = table_.tableDelegate()) d->scrollViewWillEndDragging(view, velocity, target);
    }
    void scrollViewDidEndDragging(UIScrollView& view, bool decelerate) override {
        if (const auto d = table_.tableDelegate()) d->scrollViewDidEndDragging(view, decelerate);
    }
    void scrollViewWillBeginDecelerating(UIScrollView& view) override {
        if (const auto d = table_.tableDelegate()) d->scrollViewWillBeginDecelerating(view);
    }
    void scrollViewDidEndDecelerating(UIScrollView& view) override {
        if (const auto d = table_.tableDelegate()) d->scrollViewDidEndDecelerating(view);
    }
    void scrollViewDidEndScrollingAnimation(UIScrollView& view) override {
        if (const auto d = table_.tableDelegate()) d->scrollViewDidEndScrollingAnimation(view);
    }

private:
    // The bridge is owned by the table and dies with it.
    UITableView& table_;
};

// ---- The table ---------------------------------------------------------------------------------

UITableView::UITableView(const CGRect& frame, Style style)
    : UICollectionView(frame, Foundation::makeShared<Layout>()), style_(style),
      bridge_(Foundation::makeShared<Bridge>(*this)) {
    // The qualified calls reach the collection view's setters, which the table's own setters of
    // the same names hide. The collection view talks only to the bridge, while the table's source
    // and delegate are kept separately and looked up on each call.
    UICollectionView::setDataSource(bridge_);
    UICollectionView::setDelegate(bridge_);
}

UITableView::~UITableView() = default;

void UITableView::setDataSource(std::weak_ptr<UITableViewDataSource> dataSource) {
    tableDataSource_ = std::move(dataSource);
    reloadData();
}

void UITableView::setDelegate(const std::shared_ptr<UITableViewDelegate>& delegate) {
    tableDelegate_ = delegate;
    // The delegate can supply row, header and footer heights, so frames worked out with the
    // earlier one no longer hold.
    layoutWasInvalidated();
}

// Zero or more is a fixed height for rows the delegate gives none for; a negative value makes
// heightOfRow() measure the cells.
void UITableView::setRowHeight(CGFloat height) {
    rowHeight_ = height;
    layoutWasInvalidated();
}

// A negative value leaves the height to the delegate's view, the title or the style. Zero counts
// as a fixed height and removes headers the delegate gives no height for.
void UITableView::setSectionHeaderHeight(CGFloat height) {
    sectionHeaderHeight_ = height;
    layoutWasInvalidated();
}

void UITableView::setSectionFooterHeight(CGFloat height) {
    sectionFooterHeight_ = height;
    layoutWasInvalidated();
}

// Null when the dequeued cell is not a UITableViewCell.
std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& withIdentifier,
                                                                  const IndexPath& indexPath) {
    return std::dynamic_pointer_cast<UITableViewCell>(
        UICollectionView::dequeueReusableCell(withIdentifier, indexPath));
}

std::shared_ptr<UITableViewHeaderFooterView>
UITableView::dequeueReusableHeaderFooterView(const std::string& withIdentifier) {
    // An identifier that was not registered gives null here and never reaches the collection
    // view's dequeue.
    if (!isRegistered(headerFooterKind, withIdentifier)) return nullptr;
    return std::dynamic_pointer_cast<UITableViewHeaderFooterView>(
        dequeueReusableSupplementaryView(headerFooterKind, withIdentifier, {}));
}

std::shared_ptr<UITableViewCell> UITableView::cellForRow(const IndexPath& at) const {
    return std::dynamic_pointer_cast<UITableViewCell>(cellForItem(at));
}

// With several rows selected, this is the first one the collection view lists.
std::optional<IndexPath> UITableView::indexPathForSelectedRow() const {
    const auto selected = indexPathsForSelectedItems();
    if (selected.empty()) return std::nullopt;
    return selected.front();
}

std::optional<CGRect> UITableView::rectForRow(const IndexPath& at) {
    const auto attributes = layoutAttributesForItem(at);
    if (!attributes) return std::nullopt;
    return attributes->frame;
}

std::shared_ptr<UIView> UITableView::headerView(int forSection) const {
    const auto holder = supplementaryView(UICollectionElementKind::sectionHeader, {forSection, 0});
    // A UITableViewHeaderFooterView is itself the header; otherwise the view given by the delegate
    // is looked for inside its holder.
    if (!holder || std::dynamic_pointer_cast<UITableViewHeaderFooterView>(holder)) return holder;
    return holder->subviews().empty() ? holder : holder->subviews().front();
}

void UITableView::insertRows(const std::vector<IndexPath>& at, RowAnimation) { insertItems(at); }
void UITableView::deleteRows(const std::vector<IndexPath>& at, RowAnimation) { deleteItems(at); }
void UITableView::reloadRows(const std::vector<IndexPath>& at, RowAnimation) { reloadItems(at); }

std::shared_ptr<UIView> UITableView::delegateHeaderView(int section, bool footer) {
    const auto delegate = tableDelegate();
    if (!delegate) return nullptr;
    return footer ? delegate->viewForFooterInSection(*this, section)
                  : delegate->viewForHeaderInSection(*this, section);
}

std::optional<std::string> UITableView::headerTitle(int section, bool footer) {
    const auto source = tableDataSource();
    // Titles exist for headers only, so a footer without a delegate view has no view at all.
    if (footer || !source) return std::nullopt;
    return source->titleForHeaderInSection(*this, section);
}

// The delegate's view wins over the source's title. A title header is created anew on each call
// and does not come from the reuse pool.
std::shared_ptr<UIView> UITableView::viewForHeader(int section, bool footer) {
    if (auto view = delegateHeaderView(section, footer)) return view;
    const auto title = headerTitle(section, footer);
    if (!title) return nullptr;
    auto header = Foundation::makeShared<UITableViewHeaderFooterView>();
    header->textLabel()->setText(*title);
    return header;
}

// The first answer wins: the delegate's height, the table's fixed height, the measured delegate
// view, the title's standard height, then the style's default. The order matters because a fixed
// height spares the delegate from building a view just to be measured.
CGFloat UITableView::heightOfHeader(int section, bool footer) {
    if (const auto delegate = tableDelegate()) {
        const auto height = footer ? delegate->heightForFooterInSection(*this, section)
                                   : delegate->heightForHeaderInSection(*this, section);
        // Tests that a height was given, not that it is non-zero, so a delegate can return 0 to
        // drop a header.
        if (height) return *height;
    }
    const auto fixed = footer ? sectionFooterHeight_ : sectionHeaderHeight_;
    if (fixed >= 0) return fixed;
    // This view is used for measuring only. viewForHeader() asks the delegate again for the one to
    // show, so a section's view may be requested more than once.
    if (const auto view = delegateHeaderView(section, footer)) {
        const auto measured = view->systemLayoutSizeFitting({bounds().width(), 0}).height;
        return measured > 0 ? measured : titleHeaderHeight;
    }
    if (headerTitle(section, footer)) return titleHeaderHeight;
    // With no view and no title a plain section takes no space, while any other style still gets a
    // gap between sections.
    return style_ == Style::plain ? 0 : groupedSectionSpacing;
}

// prepare() calls this for every row, not just those on screen. When neither the delegate nor
// rowHeight_ gives a height, a table of 1,000 rows asks its source for 1,000 cells in one pass.
CGFloat UITableView::heightOfRow(const IndexPath& path) {
    if (const auto delegate = tableDelegate())
        if (const auto height = delegate->heightForRowAt(*this, path)) return *height;
    if (rowHeight_ >= 0) return rowHeight_;
    const auto source = tableDataSource();
    if (!source) return estimatedRowHeight_;
    const auto cell = source->cellForRowAt(*this, path);
    const auto width = bounds().width();
    // The cell gets its real width before measuring, so that its content wraps as it will when
    // shown.
    cell->setFrame({0, 0, width, estimatedRowHeight_});
    // Width is required and height has only the fitting priority, so the content keeps the full
    // width and takes the smallest height its constraints allow.
    const auto height = cell->contentView()
                            ->systemLayoutSizeFitting({width, 0}, UILayoutPriorityLevel::required,
                                                      UILayoutPriorityLevel::fittingSizeLevel)
                            .height;
    // The cell was needed for its size only. Handing it back lets a later dequeue use it, where
    // otherwise each measured row would leave a cell behind.
    enqueueForReuse(cell);
    // Content whose constraints yield no height measures 0, and the estimate keeps such a row
    // visible.
    return height > 0 ? height : estimatedRowHeight_;
}
