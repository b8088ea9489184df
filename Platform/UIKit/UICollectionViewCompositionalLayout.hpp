#pragma once
// A collection view layout composed per section: a section provider gives, for each section index
// and the list's width, a section made of one group repeated down the list until the section's
// items are placed. A group lays its items side by side (horizontal) or one under another
// (vertical), `count` of them sharing its length less the spacing between them; its size and
// its items' sizes are dimensions: a fraction of the container's width or height, absolute
// points, or an estimate (taken as the length itself, cells are not measured). Sections stack
// vertically, each inset by its content insets (leading is left); groups follow one another with
// the inter-group spacing. Main queue only.

#include "UIKit/UICollectionViewLayout.hpp"

#include <functional>
#include <memory>
#include <vector>

// Insets along the reading direction (left to right here: leading is left).
struct NSDirectionalEdgeInsets {
    CGFloat top = 0;
    CGFloat leading = 0;
    CGFloat bottom = 0;
    CGFloat trailing = 0;
    bool operator==(const NSDirectionalEdgeInsets&) const = default;
};

// One length of a layout size, against the container it is resolved in.
class NSCollectionLayoutDimension {
public:
    enum class Kind { fractionalWidth, fractionalHeight, absolute, estimated };

    [[nodiscard]] static NSCollectionLayoutDimension fractionalWidth(CGFloat fraction) {
        return {Kind::fractionalWidth, fraction};
    }
    [[nodiscard]] static NSCollectionLayoutDimension fractionalHeight(CGFloat fraction) {
        return {Kind::fractionalHeight, fraction};
    }
    [[nodiscard]] static NSCollectionLayoutDimension absolute(CGFloat points) {
        return {Kind::absolute, points};
    }
    [[nodiscard]] static NSCollectionLayoutDimension estimated(CGFloat points) {
        return {Kind::estimated, points};
    }

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] CGFloat value() const { return value_; }
    // Points in a container of `container` size.
    [[nodiscard]] CGFloat resolve(CGSize container) const;

    bool operator==(const NSCollectionLayoutDimension&) const = default;

private:
    NSCollectionLayoutDimension(Kind kind, CGFloat value) : kind_(kind), value_(value) {}
    Kind kind_;
    CGFloat value_;
};

struct NSCollectionLayoutSize {
    NSCollectionLayoutDimension widthDimension;
    NSCollectionLayoutDimension heightDimension;
    // Points in a container of `container` size.
    [[nodiscard]] CGSize resolve(CGSize container) const;
};

// An item of a group: its size against the group.
struct NSCollectionLayoutItem {
    NSCollectionLayoutSize layoutSize;
};

// `count` copies of one item along an axis, `interItemSpacing` points apart. When the group's
// length is shared (count > 1) each item gets (length - spacing) / count along the axis and its
// own size across it.
struct NSCollectionLayoutGroup {
    enum class Axis { horizontal, vertical };

    [[nodiscard]] static NSCollectionLayoutGroup
    horizontal(NSCollectionLayoutSize layoutSize, NSCollectionLayoutItem subitem, int count = 1);
    [[nodiscard]] static NSCollectionLayoutGroup
    vertical(NSCollectionLayoutSize layoutSize, NSCollectionLayoutItem subitem, int count = 1);

    Axis axis = Axis::horizontal;
    NSCollectionLayoutSize layoutSize;
    NSCollectionLayoutItem subitem;
    int count = 1;
    CGFloat interItemSpacing = 0;
};

struct NSCollectionLayoutSection {
    explicit NSCollectionLayoutSection(NSCollectionLayoutGroup group) : group(std::move(group)) {}

    NSCollectionLayoutGroup group;
    CGFloat interGroupSpacing = 0;
    NSDirectionalEdgeInsets contentInsets;
};

// What a section provider is told: the list's size.
struct NSCollectionLayoutEnvironment {
    CGSize containerSize;
};

class UICollectionViewCompositionalLayout : public UICollectionViewLayout {
public:
    using SectionProvider =
        std::function<NSCollectionLayoutSection(int section, const NSCollectionLayoutEnvironment&)>;

    explicit UICollectionViewCompositionalLayout(SectionProvider sectionProvider);

    void prepare() override;
    [[nodiscard]] CGSize collectionViewContentSize() const override { return contentSize_; }
    [[nodiscard]] std::vector<UICollectionViewLayoutAttributes>
    layoutAttributesForElements(const CGRect& rect) const override;
    [[nodiscard]] std::optional<UICollectionViewLayoutAttributes>
    layoutAttributesForItem(const IndexPath& indexPath) const override;

private:
    // Lays `items` items of `section` out from `top`; returns where the next section begins.
    CGFloat layOutSection(const NSCollectionLayoutSection& section, int index, int items,
                          CGFloat top, CGFloat width);

    SectionProvider sectionProvider_;
    std::vector<std::vector<UICollectionViewLayoutAttributes>> sections_;
    CGSize contentSize_;
};
