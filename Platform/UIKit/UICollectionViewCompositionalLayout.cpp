/*
 * Turns a list of sections from the provider into fixed cell frames, then answers the view's
 * questions from them. prepare() asks the provider for each section in turn and has layOutSection
 * place its items, handing the bottom of one section on as the top of the next. Dimensions resolve
 * from the outside in: the group against the section's inset width, then the item against the
 * group. The queries read only what the last prepare() stored, so they follow a change of data or
 * bounds only once it has run again.
 */
#include "UIKit/UICollectionViewCompositionalLayout.hpp"

#include "UIKit/UICollectionView.hpp"

#include <algorithm>

CGFloat NSCollectionLayoutDimension::resolve(CGSize container) const {
    switch (kind_) {
    case Kind::fractionalWidth:
        return container.width * value_;
    case Kind::fractionalHeight:
        return container.height * value_;
    case Kind::absolute:
    case Kind::estimated:
        return value_;
    }
    // Reached only if kind_ holds none of the enumerators.
    return 0;
}

CGSize NSCollectionLayoutSize::resolve(CGSize container) const {
    return {widthDimension.resolve(container), heightDimension.resolve(container)};
}

NSCollectionLayoutGroup NSCollectionLayoutGroup::horizontal(NSCollectionLayoutSize layoutSize,
                                                            NSCollectionLayoutItem subitem,
                                                            int count) {
    // At least one, because layOutSection divides by the count and steps its item loop by it.
    // Spacing starts at 0 and can be set on the returned group.
    return {Axis::horizontal, layoutSize, subitem, std::max(count, 1), 0};
}

NSCollectionLayoutGroup NSCollectionLayoutGroup::vertical(NSCollectionLayoutSize layoutSize,
                                                          NSCollectionLayoutItem subitem,
                                                          int count) {
    return {Axis::vertical, layoutSize, subitem, std::max(count, 1), 0};
}

UICollectionViewCompositionalLayout::UICollectionViewCompositionalLayout(
    SectionProvider sectionProvider)
    : sectionProvider_(std::move(sectionProvider)) {}

void UICollectionViewCompositionalLayout::prepare() {
    // With no view or no provider the layout stays empty, with zero content size, rather than
    // keeping old frames.
    sections_.clear();
    contentSize_ = {};
    const auto view = collectionView();
    if (!view || !sectionProvider_) return;
    const auto size = view->bounds().size;
    const int count = view->numberOfSections();
    CGFloat top = 0;
    for (int section = 0; section < count; ++section) {
        // Added before the layout call, which fills sections_.back(). An empty section gets its
        // entry too, so positions in sections_ match section indexes.
        sections_.emplace_back();
        const auto layout = sectionProvider_(section, {size});
        top = layOutSection(layout, section, view->numberOfItems(section), top, size.width);
    }
    contentSize_ = {size.width, top};
}

CGFloat UICollectionViewCompositionalLayout::layOutSection(const NSCollectionLayoutSection& section,
                                                           int index, int items, CGFloat top,
                                                           CGFloat width) {
    const auto& insets = section.contentInsets;
    const auto& group = section.group;
    // The height is 0, so a group height given as a fraction of the container's height resolves to
    // 0; fractions of the width work for either side.
    const CGSize container{std::max<CGFloat>(width - insets.leading - insets.trailing, 0), 0};
    const auto groupSize = group.layoutSize.resolve(container);
    const bool horizontal = group.axis == NSCollectionLayoutGroup::Axis::horizontal;
    const CGFloat gaps = group.interItemSpacing * static_cast<CGFloat>(group.count - 1);
    // For example, width 390 with 16 leading and trailing leaves 358; a full-width group of two
    // items 10 apart gives each (358 - 10) / 2 = 174, at x 16 and 200.
    const CGFloat along = ((horizontal ? groupSize.width : groupSize.height) - gaps) /
                          static_cast<CGFloat>(group.count);
    const auto own = group.subitem.layoutSize.resolve(groupSize);
    // A lone item keeps its own size on both axes, so a half-width item fills only half of its
    // group.
    const CGSize itemSize = group.count == 1 ? own
                            : horizontal     ? CGSize{along, own.height}
                                             : CGSize{own.width, along};
    auto& placed = sections_.back();
    CGFloat y = top + insets.top;
    for (int item = 0; item < items; item += group.count) {
        if (item > 0) y += section.interGroupSpacing;
        // The second test stops a last group that is only partly filled.
        for (int slot = 0; slot < group.count && item + slot < items; ++slot) {
            const CGFloat step = static_cast<CGFloat>(slot) * (along + group.interItemSpacing);
            CGRect frame{insets.leading, y, itemSize.width, itemSize.height};
            if (horizontal)
                frame.origin.x += step;
            else
                frame.origin.y += step;
            placed.push_back({UICollectionViewLayoutAttributes::Category::cell,
                              {},
                              IndexPath{index, item + slot},
                              frame});
        }
        // Moves on by the group's full height, whatever the heights of its items or the number of
        // slots filled. Three groups 100 high, 12 apart, with insets of 8 above and below take
        // 340.
        y += groupSize.height;
    }
    return y + insets.bottom;
}

std::vector<UICollectionViewLayoutAttributes>
UICollectionViewCompositionalLayout::layoutAttributesForElements(const CGRect& rect) const {
    std::vector<UICollectionViewLayoutAttributes> found;
    // Tests each stored frame, so the cost grows with the whole list; results come in section,
    // then item order.
    for (const auto& section : sections_)
        for (const auto& attributes : section)
            if (attributes.frame.intersects(rect)) found.push_back(attributes);
    return found;
}

std::optional<UICollectionViewLayoutAttributes>
UICollectionViewCompositionalLayout::layoutAttributesForItem(const IndexPath& indexPath) const {
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(sections_.size()))
        return std::nullopt;
    const auto& section = sections_[static_cast<std::size_t>(indexPath.section)];
    if (indexPath.item < 0 || indexPath.item >= static_cast<int>(section.size()))
        return std::nullopt;
    // Items were pushed in index order, one entry each, so the item index is also the position
    // here.
    return section[static_cast<std::size_t>(indexPath.item)];
}
