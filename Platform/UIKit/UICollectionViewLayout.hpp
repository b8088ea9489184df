#pragma once
// Where a collection view's cells and supplementary views go. The collection view asks its layout
// to prepare() after each invalidation, then for the content size and for the attributes of what
// lies in a rect; when a drag ends it asks for the offset to settle at. Owned by its collection
// view (which it knows weakly); main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/IndexPath.hpp"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UICollectionView;

// The kinds of supplementary views a flow layout places.
struct UICollectionElementKind {
    static constexpr const char* sectionHeader = "UICollectionElementKindSectionHeader";
    static constexpr const char* sectionFooter = "UICollectionElementKindSectionFooter";
};

struct UICollectionViewLayoutAttributes {
    enum class Category { cell, supplementaryView };

    Category category = Category::cell;
    // The supplementary kind; empty for a cell.
    std::string kind;
    IndexPath indexPath;
    CGRect frame;

    bool operator==(const UICollectionViewLayoutAttributes&) const = default;
};

std::ostream& operator<<(std::ostream& out, const UICollectionViewLayoutAttributes& attributes);

class UICollectionViewLayout {
public:
    UICollectionViewLayout() = default;
    UICollectionViewLayout(const UICollectionViewLayout&) = delete;
    UICollectionViewLayout& operator=(const UICollectionViewLayout&) = delete;
    virtual ~UICollectionViewLayout() = default;

    // The collection view that shows it; null when none does.
    [[nodiscard]] std::shared_ptr<UICollectionView> collectionView() const {
        return collectionView_.lock();
    }

    // Computes what the queries below answer; called by the collection view before it lays out
    // after invalidateLayout().
    virtual void prepare() {}
    void invalidateLayout();

    [[nodiscard]] virtual CGSize collectionViewContentSize() const { return {}; }
    // Everything whose frame meets `rect`, in index order, cells before supplementary views of
    // the same section.
    [[nodiscard]] virtual std::vector<UICollectionViewLayoutAttributes>
    layoutAttributesForElements(const CGRect& rect) const {
        (void)rect;
        return {};
    }
    [[nodiscard]] virtual std::optional<UICollectionViewLayoutAttributes>
    layoutAttributesForItem(const IndexPath& indexPath) const {
        (void)indexPath;
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<UICollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryView(const std::string& kind, const IndexPath& indexPath) const {
        (void)kind;
        (void)indexPath;
        return std::nullopt;
    }
    // Where a drag released at `proposedContentOffset` with `velocity` (points per millisecond,
    // positive as the offset grows) comes to rest; the proposal by default.
    [[nodiscard]] virtual CGPoint targetContentOffset(CGPoint proposedContentOffset,
                                                      CGPoint velocity) const {
        (void)velocity;
        return proposedContentOffset;
    }

private:
    friend class UICollectionView;
    std::weak_ptr<UICollectionView> collectionView_;
};
