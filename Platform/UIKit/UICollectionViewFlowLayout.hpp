#pragma once
// The line-by-line layout of a collection view. Vertical: each section is its header (full
// width, the header reference height), the section inset's top, its items in rows from the left
// (the interitem spacing between neighbours, a row as tall as its tallest item with the others
// centred in it, the line spacing between rows), the inset's bottom, then its footer.
// Horizontal: the same turned a quarter, items filling columns from the top and sections running
// left to right. Sizes, insets and spacings come from the collection view's delegate when it is
// a UICollectionViewDelegateFlowLayout that answers, else from the properties. Main queue only.

#include "UIKit/UICollectionViewLayout.hpp"
#include "UIKit/UIGeometry.hpp"

#include <optional>
#include <vector>

class UICollectionView;

enum class UICollectionViewScrollDirection { vertical, horizontal };

class UICollectionViewFlowLayout : public UICollectionViewLayout {
public:
    [[nodiscard]] UICollectionViewScrollDirection scrollDirection() const { return direction_; }
    void setScrollDirection(UICollectionViewScrollDirection direction);
    // {50, 50} by default.
    [[nodiscard]] CGSize itemSize() const { return itemSize_; }
    void setItemSize(CGSize size);
    // Between rows (columns when horizontal); 10 by default.
    [[nodiscard]] CGFloat minimumLineSpacing() const { return lineSpacing_; }
    void setMinimumLineSpacing(CGFloat spacing);
    // Between neighbours in a row; 10 by default.
    [[nodiscard]] CGFloat minimumInteritemSpacing() const { return interitemSpacing_; }
    void setMinimumInteritemSpacing(CGFloat spacing);
    [[nodiscard]] UIEdgeInsets sectionInset() const { return sectionInset_; }
    void setSectionInset(const UIEdgeInsets& inset);
    // Only the height counts when vertical, only the width when horizontal; zero: no view.
    [[nodiscard]] CGSize headerReferenceSize() const { return headerSize_; }
    void setHeaderReferenceSize(CGSize size);
    [[nodiscard]] CGSize footerReferenceSize() const { return footerSize_; }
    void setFooterReferenceSize(CGSize size);

    void prepare() override;
    [[nodiscard]] CGSize collectionViewContentSize() const override { return contentSize_; }
    [[nodiscard]] std::vector<UICollectionViewLayoutAttributes>
    layoutAttributesForElements(const CGRect& rect) const override;
    [[nodiscard]] std::optional<UICollectionViewLayoutAttributes>
    layoutAttributesForItem(const IndexPath& indexPath) const override;
    [[nodiscard]] std::optional<UICollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryView(const std::string& kind,
                                         const IndexPath& indexPath) const override;

private:
    struct Section {
        CGRect frame; // everything of the section, header to footer
        std::optional<UICollectionViewLayoutAttributes> header;
        std::optional<UICollectionViewLayoutAttributes> footer;
        std::vector<UICollectionViewLayoutAttributes> items;
    };
    // Metrics of one section, from the delegate or the properties.
    struct Metrics {
        UIEdgeInsets inset;
        CGFloat lineSpacing = 0;
        CGFloat interitemSpacing = 0;
        CGSize header;
        CGSize footer;
    };

    [[nodiscard]] Metrics metrics(UICollectionView& view, int section) const;
    // Lays one section out from `start` along the scroll axis; returns where the next begins.
    CGFloat layOutSection(UICollectionView& view, int section, CGFloat start, CGFloat crossLength);

    UICollectionViewScrollDirection direction_ = UICollectionViewScrollDirection::vertical;
    CGSize itemSize_{50, 50};
    CGFloat lineSpacing_ = 10;
    CGFloat interitemSpacing_ = 10;
    UIEdgeInsets sectionInset_;
    CGSize headerSize_;
    CGSize footerSize_;
    std::vector<Section> sections_;
    CGSize contentSize_;
};
