// Batch updates of a collection view: the recorded changes map every old item to its new place
// (or to nothing), the counts are checked against the data source's new ones, and the visible
// cells of surviving items move to their new index paths; deleted and reloaded items lose their
// cells to the reuse pool and the layout asks for what is missing.
//
// Mapping, per kind (sections, then the items of each new section): the old entries that were
// neither deleted, reloaded nor moved keep their order and fill, in order, the new places that
// were neither inserted nor moved to. A reloaded item is such a survivor whose cell is asked for
// again; a reloaded section is deleted and inserted at the same index.
//
// A reloaded section asks for all its rows again, so item inserts and deletes recorded in it
// only animate; they must still add up: its old count, less its deleted items, plus its
// inserted ones, is the data source's new count.

#include "UIKit/UICollectionView.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "UIKit/detail/FatalError.hpp"

#include <algorithm>
#include <cassert>
#include <map>
#include <set>
#include <string>

namespace {

template <class T> bool contains(const std::vector<T>& values, const T& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

std::string counts(const std::vector<int>& values) {
    std::string text;
    for (const auto value : values) text += (text.empty() ? "" : ", ") + std::to_string(value);
    return "[" + text + "]";
}

// Where each old section goes (nothing: deleted or reloaded).
std::vector<std::optional<int>> mapSections(const UICollectionViewUpdates& u, int oldCount,
                                            int newCount) {
    std::vector<std::optional<int>> map(static_cast<std::size_t>(oldCount));
    std::vector<int> survivors;
    std::vector<int> slots;
    for (const auto& [from, to] : u.movedSections)
        if (from >= 0 && from < oldCount) map[static_cast<std::size_t>(from)] = to;
    for (int s = 0; s < oldCount; ++s) {
        const bool gone = contains(u.deletedSections, s) || contains(u.reloadedSections, s);
        const bool moved = std::any_of(u.movedSections.begin(), u.movedSections.end(),
                                       [s](const auto& move) { return move.first == s; });
        if (!gone && !moved) survivors.push_back(s);
    }
    for (int t = 0; t < newCount; ++t) {
        const bool taken = contains(u.insertedSections, t) || contains(u.reloadedSections, t);
        const bool movedTo = std::any_of(u.movedSections.begin(), u.movedSections.end(),
                                         [t](const auto& move) { return move.second == t; });
        if (!taken && !movedTo) slots.push_back(t);
    }
    if (survivors.size() != slots.size())
        detail::fatalError("Invalid update: invalid number of sections. The number of sections "
                           "after the update (" +
                           std::to_string(newCount) +
                           ") must be equal to the number before the update (" +
                           std::to_string(oldCount) +
                           "), plus or minus the number of sections inserted or deleted");
    for (std::size_t i = 0; i < survivors.size(); ++i)
        map[static_cast<std::size_t>(survivors[i])] = slots[i];
    return map;
}

} // namespace

void UICollectionView::performBatchUpdates(const std::function<void()>& updates,
                                           std::function<void(bool finished)> completion) {
    assert(!batch_ && "batch updates do not nest");
    if (!countsRead_) readCounts();
    batch_ = std::make_unique<UICollectionViewUpdates>();
    if (updates) updates();
    const auto recorded = std::move(batch_);
    apply(*recorded, std::move(completion));
}

void UICollectionView::insertItems(const std::vector<IndexPath>& at) {
    if (!batch_) return performBatchUpdates([&] { insertItems(at); });
    batch_->insertedItems.insert(batch_->insertedItems.end(), at.begin(), at.end());
}

void UICollectionView::deleteItems(const std::vector<IndexPath>& at) {
    if (!batch_) return performBatchUpdates([&] { deleteItems(at); });
    batch_->deletedItems.insert(batch_->deletedItems.end(), at.begin(), at.end());
}

void UICollectionView::reloadItems(const std::vector<IndexPath>& at) {
    if (!batch_) return performBatchUpdates([&] { reloadItems(at); });
    batch_->reloadedItems.insert(batch_->reloadedItems.end(), at.begin(), at.end());
}

void UICollectionView::moveItem(const IndexPath& at, const IndexPath& to) {
    if (!batch_) return performBatchUpdates([&] { moveItem(at, to); });
    batch_->movedItems.emplace_back(at, to);
}

void UICollectionView::insertSections(const std::vector<int>& sections) {
    if (!batch_) return performBatchUpdates([&] { insertSections(sections); });
    batch_->insertedSections.insert(batch_->insertedSections.end(), sections.begin(),
                                    sections.end());
}

void UICollectionView::deleteSections(const std::vector<int>& sections) {
    if (!batch_) return performBatchUpdates([&] { deleteSections(sections); });
    batch_->deletedSections.insert(batch_->deletedSections.end(), sections.begin(),
                                   sections.end());
}

void UICollectionView::reloadSections(const std::vector<int>& sections) {
    if (!batch_) return performBatchUpdates([&] { reloadSections(sections); });
    batch_->reloadedSections.insert(batch_->reloadedSections.end(), sections.begin(),
                                    sections.end());
}

void UICollectionView::moveSection(int section, int toSection) {
    if (!batch_) return performBatchUpdates([&] { moveSection(section, toSection); });
    batch_->movedSections.emplace_back(section, toSection);
}

void UICollectionView::apply(const UICollectionViewUpdates& u,
                             std::function<void(bool finished)> completion) {
    if (!countsRead_) readCounts();
    const auto oldCounts = itemCounts_;
    readCounts();
    const auto& newCounts = itemCounts_;
    const int oldSections = static_cast<int>(oldCounts.size());
    const int newSections = static_cast<int>(newCounts.size());
    const auto sectionMap = mapSections(u, oldSections, newSections);

    for (const int section : u.reloadedSections) {
        if (section < 0 || section >= oldSections || section >= newSections) continue;
        const auto inSection = [section](const std::vector<IndexPath>& paths) {
            return static_cast<int>(std::count_if(paths.begin(), paths.end(), [section](const IndexPath& path) {
                return path.section == section;
            }));
        };
        const int expected = oldCounts[static_cast<std::size_t>(section)] - inSection(u.deletedItems) +
                             inSection(u.insertedItems);
        if (expected != newCounts[static_cast<std::size_t>(section)])
            detail::fatalError("Invalid update: invalid number of items in reloaded section " +
                               std::to_string(section) + ". The counts before the update were " +
                               counts(oldCounts) + " and after it " + counts(newCounts) +
                               "; the inserted and deleted items do not account for the difference");
    }

    // Old index path -> new one, for every item that keeps its cell or is reloaded in place.
    std::map<IndexPath, IndexPath> itemMap;
    for (const auto& [from, to] : u.movedItems) itemMap[from] = to;
    for (int t = 0; t < newSections; ++t) {
        std::vector<IndexPath> survivors;
        for (int s = 0; s < oldSections; ++s) {
            if (sectionMap[static_cast<std::size_t>(s)] != t) continue;
            for (int i = 0; i < oldCounts[static_cast<std::size_t>(s)]; ++i) {
                const IndexPath path{s, i};
                if (contains(u.deletedItems, path) || itemMap.count(path)) continue;
                survivors.push_back(path);
            }
        }
        std::vector<IndexPath> slots;
        // Every item of an inserted or reloaded section is new.
        const bool newSection = contains(u.insertedSections, t) || contains(u.reloadedSections, t);
        for (int i = 0; !newSection && i < newCounts[static_cast<std::size_t>(t)]; ++i) {
            const IndexPath path{t, i};
            const bool movedTo = std::any_of(u.movedItems.begin(), u.movedItems.end(),
                                             [&](const auto& move) { return move.second == path; });
            if (!contains(u.insertedItems, path) && !movedTo) slots.push_back(path);
        }
        if (survivors.size() != slots.size())
            detail::fatalError(
                "Invalid update: invalid number of items in section " + std::to_string(t) +
                ". The counts before the update were " + counts(oldCounts) + " and after it " +
                counts(newCounts) + "; the inserted, deleted and moved items do not account for "
                                    "the difference");
        for (std::size_t i = 0; i < survivors.size(); ++i) itemMap[survivors[i]] = slots[i];
    }

    // Cells of surviving items move to their new paths; the rest go back to the pool.
    const auto visible = visibleCells_;
    std::map<IndexPath, std::shared_ptr<UICollectionViewCell>> moved;
    for (const auto& [path, cell] : visible) {
        const auto to = itemMap.find(path);
        if (to == itemMap.end() || contains(u.reloadedItems, path)) {
            removeCell(path);
            continue;
        }
        moved.emplace(to->second, cell);
    }
    visibleCells_ = std::move(moved);
    std::set<IndexPath> selected;
    for (const auto& path : selected_) {
        const auto to = itemMap.find(path);
        if (to != itemMap.end() && !contains(u.reloadedItems, path)) selected.insert(to->second);
    }
    selected_ = std::move(selected);
    highlighted_.reset();
    const auto views = visibleViews_;
    for (const auto& [key, view] : views) {
        recycle(view);
        visibleViews_.erase(key);
    }

    layoutValid_ = false;
    prepareLayoutIfNeeded();
    updateVisibleViews();
    if (completion)
        Foundation::DispatchQueue::main().async([completion = std::move(completion)] {
            completion(true);
        });
}
