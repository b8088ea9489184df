#pragma once
// A table view's data source over snapshots of section and item identifiers, as the collection
// view's (UICollectionViewDiffableDataSource.hpp): applying a snapshot sends the table one batch
// update, the first one a reload. Made the table's data source before the first apply. Main
// queue only.

#include "UIKit/UICollectionViewDiffableDataSource.hpp"
#include "UIKit/UITableView.hpp"

#include <functional>
#include <memory>

template <class SectionIdentifier, class ItemIdentifier>
class UITableViewDiffableDataSource : public UITableViewDataSource,
                                      public DiffableSnapshotStore<SectionIdentifier, ItemIdentifier> {
public:
    using CellProvider = std::function<std::shared_ptr<UITableViewCell>(
        UITableView&, const IndexPath&, const ItemIdentifier&)>;

    explicit UITableViewDiffableDataSource(CellProvider cellProvider)
        : cellProvider_(std::move(cellProvider)) {}

    int numberOfSections(UITableView&) override { return this->sectionCount(); }
    int numberOfRowsInSection(UITableView&, int section) override { return this->itemCount(section); }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& view, const IndexPath& at) override {
        return cellProvider_(view, at, *this->itemIdentifier(at));
    }

private:
    CellProvider cellProvider_;
};
