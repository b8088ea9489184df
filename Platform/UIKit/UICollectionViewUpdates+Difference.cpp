/*
 * Matches sections first, then the items of sections present on both sides. positions() finds what
 * the two lists share, and longestIncreasing() picks the largest group that can stay put, which
 * keeps the moves few. Deletions, reloads and the start of a move are places in `before`;
 * insertions and the end of a move are places in `after`.
 */
#include "UIKit/UICollectionViewUpdates+Difference.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace {

// Positions (into `values`) of a longest strictly increasing subsequence.
std::set<std::size_t> longestIncreasing(const std::vector<int>& values) {
    // tails[k] is the position of the smallest value that ends an increasing run of k + 1 values.
    // previous links each position to the one before it in its run, with values.size() as the end
    // mark. For {1, 2, 0}, the 0 takes the place of the 1 in tails, yet following previous from
    // the 2 still finds positions 0 and 1.
    std::vector<std::size_t> tails;
    std::vector<std::size_t> previous(values.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto place = std::lower_bound(tails.begin(), tails.end(), values[i],
                                            [&](std::size_t t, int v) { return values[t] < v; });
        if (place != tails.begin()) previous[i] = *(place - 1);
        if (place == tails.end())
            tails.push_back(i);
        else
            *place = i;
    }
    std::set<std::size_t> kept;
    for (auto i = tails.empty() ? values.size() : tails.back(); i < values.size(); i = previous[i])
        kept.insert(i);
    return kept;
}

// A repeated identity keeps its last position.
std::map<int, int> positions(const std::vector<int>& ids) {
    std::map<int, int> at;
    for (std::size_t i = 0; i < ids.size(); ++i) at[ids[i]] = static_cast<int>(i);
    return at;
}

} // namespace

UICollectionViewUpdates
difference(const SectionedIdentities& before, const SectionedIdentities& after,
           const std::function<bool(const IndexPath&, const IndexPath&)>& sameContent) {
    UICollectionViewUpdates u;
    const auto oldSections = positions(before.sections);
    const auto newSections = positions(after.sections);

    // Sections: old -> new for those in both; the order-keeping ones stay.
    std::vector<int> matchedOld;
    std::vector<int> matchedNewIndex;
    for (std::size_t s = 0; s < before.sections.size(); ++s) {
        const auto found = newSections.find(before.sections[s]);
        if (found == newSections.end()) {
            u.deletedSections.push_back(static_cast<int>(s));
            continue;
        }
        matchedOld.push_back(static_cast<int>(s));
        matchedNewIndex.push_back(found->second);
    }
    for (std::size_t t = 0; t < after.sections.size(); ++t)
        if (!oldSections.count(after.sections[t])) u.insertedSections.push_back(static_cast<int>(t));
    // matchedNewIndex was filled in old order, so an increasing run in it is a group of sections
    // whose order was kept.
    const auto stableSections = longestIncreasing(matchedNewIndex);
    std::map<int, int> sectionTo; // old section -> new section, for surviving sections
    for (std::size_t i = 0; i < matchedOld.size(); ++i) {
        sectionTo[matchedOld[i]] = matchedNewIndex[i];
        if (!stableSections.count(i)) u.movedSections.emplace_back(matchedOld[i], matchedNewIndex[i]);
    }

    // Items of surviving sections, by identity.
    std::map<int, IndexPath> oldItems;
    // Items of deleted sections are left out: they go with their section, and one that reappears
    // in a surviving section counts as inserted.
    for (const auto& [s, t] : sectionTo)
        for (std::size_t i = 0; i < before.items[static_cast<std::size_t>(s)].size(); ++i)
            oldItems[before.items[static_cast<std::size_t>(s)][i]] = {s, static_cast<int>(i)};
    std::set<IndexPath> kept;
    for (std::size_t t = 0; t < after.sections.size(); ++t) {
        if (!oldSections.count(after.sections[t])) continue; // new with its section
        const auto& items = after.items[t];
        // Candidates for staying: from the old section that became this one, unchanged.
        std::vector<std::pair<IndexPath, IndexPath>> candidates;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const IndexPath to{static_cast<int>(t), static_cast<int>(i)};
            const auto found = oldItems.find(items[i]);
            if (found == oldItems.end()) {
                u.insertedItems.push_back(to);
                continue;
            }
            const auto from = found->second;
            // Marked however the item is reported below, so that the last loop does not delete it
            // a second time.
            kept.insert(from);
            if (sectionTo[from.section] == static_cast<int>(t)) {
                candidates.emplace_back(from, to);
                continue;
            }
            if (sameContent(from, to)) {
                u.movedItems.emplace_back(from, to);
            } else {
                u.deletedItems.push_back(from);
                u.insertedItems.push_back(to);
            }
        }
        // The candidates were collected in new order, where the new indices always ascend and no
        // move would show, so they are put in old order first. Items 7, 8, 9 becoming 9, 7, 8 give
        // {1, 2, 0}: 7 and 8 stay, and 9 moves from 2 to 0.
        std::sort(candidates.begin(), candidates.end());
        std::vector<int> newOrder;
        for (const auto& candidate : candidates) newOrder.push_back(candidate.second.item);
        const auto stable = longestIncreasing(newOrder);
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            const auto& [from, to] = candidates[c];
            const bool same = sameContent(from, to);
            if (stable.count(c)) {
                if (!same) u.reloadedItems.push_back(from);
            } else if (same) {
                u.movedItems.emplace_back(from, to);
            } else {
                u.deletedItems.push_back(from);
                u.insertedItems.push_back(to);
            }
        }
    }
    // Also reaches an item that went into an inserted section: its old place is deleted, and the
    // new section brings it along.
    for (const auto& [id, path] : oldItems)
        if (!kept.count(path)) u.deletedItems.push_back(path);
    // The loop above ran in order of identity, not of path, so the deletions need sorting.
    std::sort(u.deletedItems.begin(), u.deletedItems.end());
    std::sort(u.insertedItems.begin(), u.insertedItems.end());
    return u;
}
