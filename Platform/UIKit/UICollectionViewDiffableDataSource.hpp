/*
 * Keeps the snapshot a view is showing and answers the view's count and cell questions from it.
 * Applying a later snapshot numbers the identifiers of both, so that equal ones share a number,
 * computes the difference on those numbers and hands it to the view as one batch. The stored
 * snapshot is replaced before the view is told, since the view reads its new counts and cells back
 * through the data source.
 */
#pragma once
// A collection view's data source over snapshots of section and item identifiers: applying a new
// snapshot sends the view one batch update that turns the shown snapshot into it (items marked
// for reload get new cells), the first one a reload. Identifiers need only ==. The data source
// must be made the view's data source (setDataSource) before the first apply. Main queue only.

#include "UIKit/UICollectionView.hpp"
#include "UIKit/UICollectionViewUpdates+Difference.hpp"

#include <algorithm>
#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// An ordered list of sections with their items, plus the items marked for reload. sections_ and
// items_ run in parallel: the items of sections_[i] are items_[i], so both must grow together.
template <class SectionIdentifier, class ItemIdentifier> class NSDiffableDataSourceSnapshot {
public:
    void appendSections(const std::vector<SectionIdentifier>& sections) {
        for (const auto& section : sections) {
            sections_.push_back(section);
            items_.emplace_back();
        }
    }
    // To the last section when none is named (there must be one).
    void appendItems(const std::vector<ItemIdentifier>& items,
                     const std::optional<SectionIdentifier>& toSection = std::nullopt) {
        // Wraps to a huge value when there are no sections, and a named section that isn't found
        // gives size(); the assert rejects both.
        auto index = sections_.size() - 1;
        if (toSection)
            index = static_cast<std::size_t>(
                std::find(sections_.begin(), sections_.end(), *toSection) - sections_.begin());
        assert(index < sections_.size() && "items go into a section of the snapshot");
        items_[index].insert(items_[index].end(), items.begin(), items.end());
    }
    // Marks are not checked against the items held: marking twice changes nothing, and a mark for
    // an absent item has no effect.
    void reloadItems(const std::vector<ItemIdentifier>& items) {
        reloaded_.insert(reloaded_.end(), items.begin(), items.end());
    }

    [[nodiscard]] const std::vector<SectionIdentifier>& sectionIdentifiers() const {
        return sections_;
    }
    // An index out of range throws std::out_of_range. The reference lasts only as long as the
    // snapshot is neither changed nor destroyed.
    [[nodiscard]] const std::vector<ItemIdentifier>& itemIdentifiers(std::size_t inSection) const {
        return items_.at(inSection);
    }
    [[nodiscard]] std::size_t numberOfItems() const {
        std::size_t count = 0;
        for (const auto& items : items_) count += items.size();
        return count;
    }
    [[nodiscard]] bool isReloaded(const ItemIdentifier& item) const {
        return std::find(reloaded_.begin(), reloaded_.end(), item) != reloaded_.end();
    }
    void clearReloads() { reloaded_.clear(); }

private:
    std::vector<SectionIdentifier> sections_;
    std::vector<std::vector<ItemIdentifier>> items_;
    std::vector<ItemIdentifier> reloaded_;
};

// The shown snapshot of a diffable data source and how a new one reaches the view (a collection
// view or a table view, which is one).
template <class SectionIdentifier, class ItemIdentifier> class DiffableSnapshotStore {
public:
    using Snapshot = NSDiffableDataSourceSnapshot<SectionIdentifier, ItemIdentifier>;

    // `animatingDifferences` is accepted for the callers' sake; updates are not animated.
    void apply(UICollectionView& view, Snapshot snapshot, bool animatingDifferences = true) {
        (void)animatingDifferences;
        // There is no shown snapshot to compare with yet, so the view reloads everything, and
        // reload marks have nothing to add.
        if (!applied_) {
            snapshot_ = std::move(snapshot);
            snapshot_.clearReloads();
            applied_ = true;
            view.reloadData();
            return;
        }
        // Both calls share these tables, and that is what makes the numbers comparable: items A,
        // B, C become 0, 1, 2, and a new order C, A, D becomes 2, 0, 3.
        std::vector<SectionIdentifier> sectionIds;
        std::vector<ItemIdentifier> itemIds;
        const auto before = identities(snapshot_, sectionIds, itemIds);
        const auto after = identities(snapshot, sectionIds, itemIds);
        // Kept apart from snapshot_ because the predicate below still needs the reload marks,
        // while the stored copy drops them so that they count for this apply only.
        const auto next = std::move(snapshot);
        snapshot_ = next;
        snapshot_.clearReloads();
        // The predicate answers false for a marked item, finding its identifier by its place in
        // the new snapshot.
        view.apply(difference(before, after, [&](const IndexPath&, const IndexPath& to) {
            return !next.isReloaded(next.itemIdentifiers(static_cast<std::size_t>(to.section))
                                        [static_cast<std::size_t>(to.item)]);
        }));
    }

    [[nodiscard]] const Snapshot& snapshot() const { return snapshot_; }
    // Nothing for a negative index or one past the end, so a stale index path can be asked about.
    // The identifier is returned as a copy.
    [[nodiscard]] std::optional<ItemIdentifier> itemIdentifier(const IndexPath& at) const {
        if (at.section < 0 || static_cast<std::size_t>(at.section) >= snapshot_.sectionIdentifiers().size())
            return std::nullopt;
        const auto& items = snapshot_.itemIdentifiers(static_cast<std::size_t>(at.section));
        if (at.item < 0 || static_cast<std::size_t>(at.item) >= items.size()) return std::nullopt;
        return items[static_cast<std::size_t>(at.item)];
    }

protected:
    [[nodiscard]] int sectionCount() const {
        return static_cast<int>(snapshot_.sectionIdentifiers().size());
    }
    // A section outside the snapshot throws from at(); a negative one does too, as the cast makes
    // it huge.
    [[nodiscard]] int itemCount(int section) const {
        return static_cast<int>(snapshot_.itemIdentifiers(static_cast<std::size_t>(section)).size());
    }

private:
    // The number of a value is its position in `known`, where a new value is appended. The search
    // is linear because identifiers offer only ==, so numbering n distinct items takes on the
    // order of n * n comparisons.
    template <class T> static int idOf(std::vector<T>& known, const T& value) {
        const auto found = std::find(known.begin(), known.end(), value);
        if (found != known.end()) return static_cast<int>(found - known.begin());
        known.push_back(value);
        return static_cast<int>(known.size() - 1);
    }
    static SectionedIdentities identities(const Snapshot& snapshot,
                                          std::vector<SectionIdentifier>& sectionIds,
                                          std::vector<ItemIdentifier>& itemIds) {
        SectionedIdentities result;
        const auto& sections = snapshot.sectionIdentifiers();
        for (std::size_t s = 0; s < sections.size(); ++s) {
            result.sections.push_back(idOf(sectionIds, sections[s]));
            // The reference stays valid through the inner loop, as result.items grows only once
            // per section.
            auto& items = result.items.emplace_back();
            for (const auto& item : snapshot.itemIdentifiers(s)) items.push_back(idOf(itemIds, item));
        }
        return result;
    }

    Snapshot snapshot_;
    // Set by the first apply and never cleared, so an empty first snapshot also counts as shown
    // and the next one goes out as a batch.
    bool applied_ = false;
};

// Joins the view's data source interface to the snapshot store. The base depends on the template
// parameters, so its members are reached through this->.
template <class SectionIdentifier, class ItemIdentifier>
class UICollectionViewDiffableDataSource
    : public UICollectionViewDataSource,
      public DiffableSnapshotStore<SectionIdentifier, ItemIdentifier> {
public:
    using CellProvider = std::function<std::shared_ptr<UICollectionViewCell>(
        UICollectionView&, const IndexPath&, const ItemIdentifier&)>;

    explicit UICollectionViewDiffableDataSource(CellProvider cellProvider)
        : cellProvider_(std::move(cellProvider)) {}

    int numberOfSections(UICollectionView&) override { return this->sectionCount(); }
    int numberOfItemsInSection(UICollectionView&, int section) override {
        return this->itemCount(section);
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& at) override {
        // `at` must lie in the shown snapshot, since the optional is dereferenced without a test;
        // index paths built from the counts above do. The provider must not be empty, or the call
        // throws std::bad_function_call.
        return cellProvider_(view, at, *this->itemIdentifier(at));
    }

private:
    CellProvider cellProvider_;
};
