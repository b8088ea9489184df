#pragma once
// The batch update that turns one list of sections into another, by identity: sections and items
// are given as small whole-number identities (equal numbers: the same section or item), and
// `sameContent` says whether an item kept under its identity still looks the same. Sections and
// items that keep their relative order stay; the rest move. A changed item in place is reloaded;
// a changed item that also moves is deleted and inserted. Applying the result to a collection
// view that shows `before` leaves it showing `after`, as a reload would.

#include "UIKit/UICollectionView.hpp"

#include <functional>
#include <vector>

struct SectionedIdentities {
    std::vector<int> sections;
    // One list per section, in the order of `sections`.
    std::vector<std::vector<int>> items;
};

[[nodiscard]] UICollectionViewUpdates
difference(const SectionedIdentities& before, const SectionedIdentities& after,
           const std::function<bool(const IndexPath& before, const IndexPath& after)>& sameContent);
