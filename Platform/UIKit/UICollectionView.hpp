#pragma once
// A scroll view of cells and supplementary views placed by its layout and asked of its data
// source. Only what meets the visible bounds is alive in the tree: a view that scrolls out is
// removed and kept for reuse under its identifier, and dequeue hands it back after
// prepareForReuse(). Views are made by the factory registered for an identifier (so a class can
// be registered under another's name). A finger down on a cell highlights it, lifting on it
// selects it; a drag that scrolls cancels both. Batch updates (UICollectionView+Updates.cpp) keep
// the cells of items that survive and ask for the rest. Main queue only.
//
// The data source and delegate are held weakly. Counts are read from the data source at
// reloadData and after each batch update, and cached in between.

#include "Foundation/Shared.hpp"
#include "UIKit/IndexPath.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UICollectionViewLayout.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIViewController+Construction.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class UICollectionView;
class UICollectionViewFlowLayout;

class UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;
    [[nodiscard]] virtual int numberOfSections(UICollectionView&) { return 1; }
    [[nodiscard]] virtual int numberOfItemsInSection(UICollectionView& view, int section) = 0;
    // Dequeues (or makes) and configures the cell; never null.
    [[nodiscard]] virtual std::shared_ptr<UICollectionViewCell>
    cellForItemAt(UICollectionView& view, const IndexPath& indexPath) = 0;
    // Null: no view of that kind there.
    [[nodiscard]] virtual std::shared_ptr<UICollectionReusableView>
    viewForSupplementaryElementOfKind(UICollectionView& view, const std::string& kind,
                                      const IndexPath& indexPath) {
        (void)view;
        (void)kind;
        (void)indexPath;
        return nullptr;
    }
};

class UICollectionViewDelegate : public UIScrollViewDelegate {
public:
    [[nodiscard]] virtual bool shouldHighlightItemAt(UICollectionView&, const IndexPath&) {
        return true;
    }
    virtual void didHighlightItemAt(UICollectionView&, const IndexPath&) {}
    virtual void didUnhighlightItemAt(UICollectionView&, const IndexPath&) {}
    [[nodiscard]] virtual bool shouldSelectItemAt(UICollectionView&, const IndexPath&) {
        return true;
    }
    virtual void didSelectItemAt(UICollectionView&, const IndexPath&) {}
    virtual void didDeselectItemAt(UICollectionView&, const IndexPath&) {}
    virtual void willDisplay(UICollectionView&, UICollectionViewCell&, const IndexPath&) {}
    virtual void didEndDisplaying(UICollectionView&, UICollectionViewCell&, const IndexPath&) {}
    virtual void willDisplaySupplementaryView(UICollectionView&, UICollectionReusableView&,
                                              const std::string& kind, const IndexPath&) {
        (void)kind;
    }
};

// The flow layout's per-section and per-item questions; nothing means "use the layout's own".
class UICollectionViewDelegateFlowLayout : public UICollectionViewDelegate {
public:
    [[nodiscard]] virtual std::optional<CGSize>
    sizeForItemAt(UICollectionView&, UICollectionViewLayout&, const IndexPath&) {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<UIEdgeInsets>
    insetForSectionAt(UICollectionView&, UICollectionViewLayout&, int) {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<CGFloat>
    minimumLineSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<CGFloat>
    minimumInteritemSpacingForSectionAt(UICollectionView&, UICollectionViewLayout&, int) {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<CGSize>
    referenceSizeForHeaderInSection(UICollectionView&, UICollectionViewLayout&, int) {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<CGSize>
    referenceSizeForFooterInSection(UICollectionView&, UICollectionViewLayout&, int) {
        return std::nullopt;
    }
};

// Where scrollToItem puts the item: one vertical and one horizontal choice may be combined.
struct UICollectionViewScrollPosition {
    static constexpr unsigned none = 0;
    static constexpr unsigned top = 1 << 0;
    static constexpr unsigned centeredVertically = 1 << 1;
    static constexpr unsigned bottom = 1 << 2;
    static constexpr unsigned left = 1 << 3;
    static constexpr unsigned centeredHorizontally = 1 << 4;
    static constexpr unsigned right = 1 << 5;
};

// The changes of one batch update: sections and items as the data source had them before
// (deleted, reloaded, moved from) and after (inserted, moved to).
struct UICollectionViewUpdates {
    std::vector<int> insertedSections;
    std::vector<int> deletedSections;
    std::vector<int> reloadedSections;
    std::vector<std::pair<int, int>> movedSections;
    std::vector<IndexPath> insertedItems;
    std::vector<IndexPath> deletedItems;
    std::vector<IndexPath> reloadedItems;
    std::vector<std::pair<IndexPath, IndexPath>> movedItems;

    [[nodiscard]] bool empty() const;
    bool operator==(const UICollectionViewUpdates&) const = default;
};

class UICollectionView : public UIScrollView {
public:
    template <class View> [[nodiscard]] static std::shared_ptr<View> makeReusable() {
        if constexpr (requires { typename View::TwoPhaseRoot; })
            return make<View>();
        else
            return Foundation::makeShared<View>();
    }

    using CellFactory = std::function<std::shared_ptr<UICollectionViewCell>()>;
    using ViewFactory = std::function<std::shared_ptr<UICollectionReusableView>()>;

    UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);
    ~UICollectionView() override;

    [[nodiscard]] std::string className() const override { return "UICollectionView"; }

    [[nodiscard]] const std::shared_ptr<UICollectionViewLayout>& collectionViewLayout() const {
        return layout_;
    }
    void setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout);

    [[nodiscard]] std::shared_ptr<UICollectionViewDataSource> dataSource() const {
        return dataSource_.lock();
    }
    void setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource);
    [[nodiscard]] std::shared_ptr<UICollectionViewDelegate> collectionViewDelegate() const {
        return collectionDelegate_.lock();
    }
    // Also the scroll view's delegate.
    void setDelegate(const std::shared_ptr<UICollectionViewDelegate>& delegate);

    // ---- Registration and reuse.
    void registerCell(CellFactory factory, const std::string& reuseIdentifier);
    // A class that builds itself in two phases (TwoPhaseRoot) is made with make<Cell>().
    template <class Cell> void registerClass(const std::string& forCellWithReuseIdentifier) {
        registerCell([] { return makeReusable<Cell>(); }, forCellWithReuseIdentifier);
    }
    void registerSupplementaryView(ViewFactory factory, const std::string& kind,
                                   const std::string& reuseIdentifier);
    template <class View>
    void registerClass(const std::string& forSupplementaryViewOfKind,
                       const std::string& withReuseIdentifier) {
        registerSupplementaryView([] { return makeReusable<View>(); },
                                  forSupplementaryViewOfKind, withReuseIdentifier);
    }
    // A view that went off screen (after prepareForReuse) or a new one. An identifier nothing
    // was registered for stops the program, naming it.
    [[nodiscard]] std::shared_ptr<UICollectionViewCell>
    dequeueReusableCell(const std::string& withReuseIdentifier, const IndexPath& indexPath);
    [[nodiscard]] std::shared_ptr<UICollectionReusableView>
    dequeueReusableSupplementaryView(const std::string& ofKind,
                                     const std::string& withReuseIdentifier,
                                     const IndexPath& indexPath);

    // ---- Content.
    [[nodiscard]] int numberOfSections();
    [[nodiscard]] int numberOfItems(int inSection);
    void reloadData();
    // True from reloadData until the view next reads the data source's counts: a batch update
    // then would take the new counts for the old ones, so it is a reload.
    [[nodiscard]] bool hasPendingReload() const { return !countsRead_; }
    // Runs `updates` (which changes the data source and records its changes through the calls
    // below), then moves the cells of surviving items to their new places and asks for the rest.
    // Counts that do not add up stop the program. `completion` runs in a later turn.
    void performBatchUpdates(const std::function<void()>& updates,
                             std::function<void(bool finished)> completion = nullptr);
    void insertItems(const std::vector<IndexPath>& at);
    void deleteItems(const std::vector<IndexPath>& at);
    void reloadItems(const std::vector<IndexPath>& at);
    void moveItem(const IndexPath& at, const IndexPath& to);
    void insertSections(const std::vector<int>& sections);
    void deleteSections(const std::vector<int>& sections);
    void reloadSections(const std::vector<int>& sections);
    void moveSection(int section, int toSection);
    // The whole set of changes at once (what a diffing data source computed).
    void apply(const UICollectionViewUpdates& updates,
               std::function<void(bool finished)> completion = nullptr);

    // ---- What is on screen.
    [[nodiscard]] std::shared_ptr<UICollectionViewCell> cellForItem(const IndexPath& at) const;
    [[nodiscard]] std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
    // In index order.
    [[nodiscard]] std::vector<IndexPath> indexPathsForVisibleItems() const;
    [[nodiscard]] std::shared_ptr<UICollectionReusableView>
    supplementaryView(const std::string& forElementKind, const IndexPath& at) const;
    [[nodiscard]] std::optional<IndexPath> indexPath(const UICollectionViewCell& forCell) const;
    // The item whose frame holds `point` (content coordinates).
    [[nodiscard]] std::optional<IndexPath> indexPathForItem(CGPoint at);
    [[nodiscard]] std::optional<UICollectionViewLayoutAttributes>
    layoutAttributesForItem(const IndexPath& at);
    // Views made by the factories so far (alive or not); a measure of reuse.
    [[nodiscard]] std::size_t createdViewCount() const { return created_; }

    // ---- Selection.
    [[nodiscard]] bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    [[nodiscard]] bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
    [[nodiscard]] std::vector<IndexPath> indexPathsForSelectedItems() const;
    // No delegate calls, as a program's own selection.
    void selectItem(const std::optional<IndexPath>& at, bool animated, unsigned scrollPosition);
    void deselectItem(const IndexPath& at, bool animated);

    // Each item the user selected (by a tap), after the delegate heard of it.
    [[nodiscard]] Rx::Observable<IndexPath> itemSelected() const { return itemSelected_; }
    [[nodiscard]] Rx::Observable<IndexPath> itemDeselected() const { return itemDeselected_; }

    // ---- Scrolling. Puts the item where `scrollPosition` says, kept within the content.
    void scrollToItem(const IndexPath& at, unsigned scrollPosition, bool animated);

    void layoutSubviews() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

    // Called by the layout's invalidateLayout().
    void layoutWasInvalidated();

    // Whether a factory is registered for the supplementary kind and identifier.
    [[nodiscard]] bool isRegistered(const std::string& kind, const std::string& identifier) const;

protected:
    void didScroll() override;
    // Takes a view out of the tree into the reuse pool of its identifier (a supplementary view
    // under `kind`).
    void enqueueForReuse(const std::shared_ptr<UICollectionReusableView>& view,
                         const std::string& kind = "");
    [[nodiscard]] CGPoint targetContentOffsetForEndedDrag(CGPoint proposed,
                                                          CGPoint velocity) const override;

private:
    using SupplementaryKey = std::pair<std::string, IndexPath>;

    void prepareLayoutIfNeeded();
    void readCounts();
    // Brings the tree in line with what the layout shows in the visible bounds.
    void updateVisibleViews();
    void show(const UICollectionViewLayoutAttributes& attributes);
    void recycle(const std::shared_ptr<UICollectionReusableView>& view);
    void removeCell(const IndexPath& at);
    void removeAllVisibleViews();
    void setHighlightedItem(const std::optional<IndexPath>& at);
    void selectByTap(const IndexPath& at);
    std::shared_ptr<UICollectionReusableView> takeReusable(const std::string& key);

    std::shared_ptr<UICollectionViewLayout> layout_;
    std::weak_ptr<UICollectionViewDataSource> dataSource_;
    std::weak_ptr<UICollectionViewDelegate> collectionDelegate_;
    std::map<std::string, CellFactory> cellFactories_;
    // By "<kind>/<identifier>".
    std::map<std::string, ViewFactory> viewFactories_;
    // Views off screen, by identifier (cells) or "<kind>/<identifier>".
    std::map<std::string, std::vector<std::shared_ptr<UICollectionReusableView>>> reusable_;
    std::map<IndexPath, std::shared_ptr<UICollectionViewCell>> visibleCells_;
    std::map<SupplementaryKey, std::shared_ptr<UICollectionReusableView>> visibleViews_;
    std::set<IndexPath> selected_;
    std::optional<IndexPath> highlighted_;
    std::vector<int> itemCounts_;
    // The batch being recorded by performBatchUpdates (null outside one).
    std::unique_ptr<UICollectionViewUpdates> batch_;
    CGSize preparedSize_;
    Rx::PublishSubject<IndexPath> itemSelected_;
    Rx::PublishSubject<IndexPath> itemDeselected_;
    std::size_t created_ = 0;
    bool countsRead_ = false;
    bool layoutValid_ = false;
    bool updatingVisibleViews_ = false;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
};
