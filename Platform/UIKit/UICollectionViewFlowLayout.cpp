/*
 * Computes the frames of a collection view ahead of time and answers queries from the stored
 * result. Each setter invalidates the layout; prepare() then rebuilds sections_ and contentSize_
 * from scratch, running layOutSection() once per section with the end of one as the start of the
 * next. The arithmetic is written once in main and cross lengths, and along() and rectOf()
 * translate from and to x and y. The const queries read only what prepare() stored, so after a
 * change they give the old frames until it runs again.
 */
#include "UIKit/UICollectionViewFlowLayout.hpp"

#include "UIKit/UICollectionView.hpp"

#include <algorithm>
#include <ostream>

namespace {

// A size or rectangle along the scroll axis ("main") and across it ("cross").
struct AxisSize {
    CGFloat main = 0;
    CGFloat cross = 0;
};

// A size 50 wide and 80 high becomes main 80, cross 50 when vertical, and main 50, cross 80 when
// horizontal.
AxisSize along(bool vertical, CGSize size) {
    return vertical ? AxisSize{size.height, size.width} : AxisSize{size.width, size.height};
}

// The way back from along(), with an origin: main is y when vertical and x when horizontal.
CGRect rectOf(bool vertical, CGFloat main, CGFloat cross, AxisSize size) {
    return vertical ? CGRect(cross, main, size.cross, size.main)
                    : CGRect(main, cross, size.main, size.cross);
}

} // namespace

std::ostream& operator<<(std::ostream& out, const UICollectionViewLayoutAttributes& attributes) {
    out << (attributes.category == UICollectionViewLayoutAttributes::Category::cell
                ? std::string("cell")
                : attributes.kind)
        << " " << attributes.indexPath << " " << attributes.frame;
    return out;
}

// A layout that no collection view shows has nobody to tell; its setters then just store the
// value.
void UICollectionViewLayout::invalidateLayout() {
    if (const auto view = collectionView()) view->layoutWasInvalidated();
}

// The value is stored before the view is told, so a view that reacts at once sees the new one. As
// in the other setters, setting an equal value invalidates too.
void UICollectionViewFlowLayout::setScrollDirection(UICollectionViewScrollDirection direction) {
    direction_ = direction;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setItemSize(CGSize size) {
    itemSize_ = size;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumLineSpacing(CGFloat spacing) {
    lineSpacing_ = spacing;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumInteritemSpacing(CGFloat spacing) {
    interitemSpacing_ = spacing;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setSectionInset(const UIEdgeInsets& inset) {
    sectionInset_ = inset;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setHeaderReferenceSize(CGSize size) {
    headerSize_ = size;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setFooterReferenceSize(CGSize size) {
    footerSize_ = size;
    invalidateLayout();
}

// Starts from the properties and lets the delegate replace them one by one: an empty optional
// keeps the property, so a delegate may answer for the inset alone. Asked anew for each section,
// so sections can differ.
UICollectionViewFlowLayout::Metrics UICollectionViewFlowLayout::metrics(UICollectionView& view,
                                                                        int section) const {
    Metrics m{sectionInset_, lineSpacing_, interitemSpacing_, headerSize_, footerSize_};
    const auto delegate = std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(
        view.collectionViewDelegate());
    if (!delegate) return m;
    auto& layout = const_cast<UICollectionViewFlowLayout&>(*this);
    if (const auto v = delegate->insetForSectionAt(view, layout, section)) m.inset = *v;
    if (const auto v = delegate->minimumLineSpacingForSectionAt(view, layout, section))
        m.lineSpacing = *v;
    if (const auto v = delegate->minimumInteritemSpacingForSectionAt(view, layout, section))
        m.interitemSpacing = *v;
    if (const auto v = delegate->referenceSizeForHeaderInSection(view, layout, section)) m.header = *v;
    if (const auto v = delegate->referenceSizeForFooterInSection(view, layout, section)) m.footer = *v;
    return m;
}

void UICollectionViewFlowLayout::prepare() {
    // Cleared before the early return, so a layout without a view reports no elements instead of
    // stale frames.
    sections_.clear();
    contentSize_ = {};
    const auto view = collectionView();
    if (!view) return;
    const bool vertical = direction_ == UICollectionViewScrollDirection::vertical;
    const auto insets = view->adjustedContentInset();
    const auto bounds = view->bounds().size;
    // A view 320 wide with insets of 10 on both sides leaves 300. Insets larger than the view
    // would give a negative length, which the clamp turns into zero.
    const auto crossLength =
        std::max<CGFloat>(0, vertical ? bounds.width - insets.horizontal()
                                      : bounds.height - insets.vertical());
    CGFloat end = 0;
    const int count = view->numberOfSections();
    for (int section = 0; section < count; ++section)
        end = layOutSection(*view, section, end, crossLength);
    contentSize_ = vertical ? CGSize{crossLength, end} : CGSize{end, crossLength};
}

// Appends exactly one entry to sections_, even for a section without items, which is why the
// queries can use the section number as an index. Items are placed in one greedy pass: each joins
// the open line if it fits, else it closes that line and starts another.
CGFloat UICollectionViewFlowLayout::layOutSection(UICollectionView& view, int section,
                                                  CGFloat start, CGFloat crossLength) {
    const bool vertical = direction_ == UICollectionViewScrollDirection::vertical;
    const auto m = metrics(view, section);
    const auto delegate = std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(
        view.collectionViewDelegate());
    // Insets along the scroll axis (before, after) and across it (start, end).
    const CGFloat mainBefore = vertical ? m.inset.top : m.inset.left;
    const CGFloat mainAfter = vertical ? m.inset.bottom : m.inset.right;
    const CGFloat crossStart = vertical ? m.inset.left : m.inset.top;
    const CGFloat crossEnd = crossLength - (vertical ? m.inset.right : m.inset.bottom);

    Section laid;
    CGFloat main = start;
    // Only the main length of the reference size is used. The header spans the whole cross length
    // from 0, because the section inset surrounds the items and not the header or footer.
    if (const auto header = along(vertical, m.header); header.main > 0) {
        laid.header = UICollectionViewLayoutAttributes{
            UICollectionViewLayoutAttributes::Category::supplementaryView,
            UICollectionElementKind::sectionHeader, IndexPath{section, 0},
            rectOf(vertical, main, 0, {header.main, crossLength})};
        main += header.main;
    }
    main += mainBefore;

    const int items = view.numberOfItems(section);
    std::size_t lineBegin = 0;
    CGFloat cross = crossStart;
    CGFloat lineDepth = 0;
    // Centres the items of the finished line across its depth, then starts the next line.
    const auto closeLine = [&] {
        for (auto i = lineBegin; i < laid.items.size(); ++i) {
            auto& frame = laid.items[i].frame;
            const auto depth = vertical ? frame.height() : frame.width();
            const auto shift = (lineDepth - depth) / 2;
            frame = vertical ? frame.offsetBy(0, shift) : frame.offsetBy(shift, 0);
        }
        main += lineDepth;
        lineBegin = laid.items.size();
        lineDepth = 0;
        cross = crossStart;
    };
    for (int item = 0; item < items; ++item) {
        const IndexPath path{section, item};
        CGSize size = itemSize_;
        if (delegate) {
            if (const auto v = delegate->sizeForItemAt(view, *this, path)) size = *v;
        }
        const auto s = along(vertical, size);
        const bool first = laid.items.size() == lineBegin;
        // The first item of a line is placed even if it is longer than the line, so an oversized
        // item leaves no empty line before it. With a cross length of 320, no insets, items of 50
        // and a spacing of 10, the fifth item ends at 290; the sixth would reach 290 + 10 + 50 =
        // 350, so it wraps.
        if (!first && cross + m.interitemSpacing + s.cross > crossEnd) {
            closeLine();
            // Added here and not in closeLine(), which also ends the last line, so no line spacing
            // trails the items.
            main += m.lineSpacing;
        }
        // Tested again because closeLine() may just have started a new line, whose first item sits
        // at crossStart without spacing.
        if (laid.items.size() != lineBegin) cross += m.interitemSpacing;
        laid.items.push_back({UICollectionViewLayoutAttributes::Category::cell, "", path,
                              rectOf(vertical, main, cross, s)});
        cross += s.cross;
        lineDepth = std::max(lineDepth, s.main);
    }
    if (laid.items.size() != lineBegin) closeLine();
    main += mainAfter;

    if (const auto footer = along(vertical, m.footer); footer.main > 0) {
        laid.footer = UICollectionViewLayoutAttributes{
            UICollectionViewLayoutAttributes::Category::supplementaryView,
            UICollectionElementKind::sectionFooter, IndexPath{section, 0},
            rectOf(vertical, main, 0, {footer.main, crossLength})};
        main += footer.main;
    }
    laid.frame = rectOf(vertical, start, 0, {main - start, crossLength});
    sections_.push_back(std::move(laid));
    return main;
}

std::vector<UICollectionViewLayoutAttributes>
UICollectionViewFlowLayout::layoutAttributesForElements(const CGRect& rect) const {
    std::vector<UICollectionViewLayoutAttributes> result;
    for (const auto& section : sections_) {
        // An empty section still has a zero-depth frame; a header alone may stick out of it.
        if (!section.frame.intersects(rect) && !section.frame.isEmpty()) continue;
        for (const auto& item : section.items)
            if (item.frame.intersects(rect)) result.push_back(item);
        if (section.header && section.header->frame.intersects(rect))
            result.push_back(*section.header);
        if (section.footer && section.footer->frame.intersects(rect))
            result.push_back(*section.footer);
    }
    return result;
}

std::optional<UICollectionViewLayoutAttributes>
UICollectionViewFlowLayout::layoutAttributesForItem(const IndexPath& indexPath) const {
    // Checked against the last prepare(), so an item the view has gained since then gives nullopt.
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(sections_.size()))
        return std::nullopt;
    const auto& items = sections_[static_cast<std::size_t>(indexPath.section)].items;
    if (indexPath.item < 0 || indexPath.item >= static_cast<int>(items.size())) return std::nullopt;
    return items[static_cast<std::size_t>(indexPath.item)];
}

std::optional<UICollectionViewLayoutAttributes>
UICollectionViewFlowLayout::layoutAttributesForSupplementaryView(const std::string& kind,
                                                                 const IndexPath& indexPath) const {
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(sections_.size()))
        return std::nullopt;
    const auto& section = sections_[static_cast<std::size_t>(indexPath.section)];
    // The item part of the path is ignored, as a section has at most one header and one footer.
    // The optional is itself empty when the reference size had no positive main length.
    if (kind == UICollectionElementKind::sectionHeader) return section.header;
    if (kind == UICollectionElementKind::sectionFooter) return section.footer;
    return std::nullopt;
}
