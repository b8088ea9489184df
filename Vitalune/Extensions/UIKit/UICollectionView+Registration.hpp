#pragma once
// Registration and dequeue of a collection view's cells, headers and footers by class, under the
// class's plain type name. A dequeued cell of another class (a class registered under another's
// name) stops the program with "Could not dequeue cell with identifier: <name>"; a header or
// footer of another class gives nothing. Main queue only.

#include "UIKit/UICollectionView.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionReusableView+ReuseIdentifier.hpp"

#include <memory>

// `register(_:)`: one cell class.
template <class Cell> void registerCell(UICollectionView& view) {
    view.registerClass<Cell>(reuseIdentifier<Cell>());
}

// Any number of cell classes, in the given order.
template <class... Cells> void registerCells(UICollectionView& view) {
    (registerCell<Cells>(view), ...);
}

// A reusable-view class for any supplementary kind.
template <class View> void registerSupplementary(UICollectionView& view, const std::string& ofKind) {
    view.registerClass<View>(ofKind, reuseIdentifier<View>());
}

template <class View> void registerHeader(UICollectionView& view) {
    registerSupplementary<View>(view, UICollectionElementKind::sectionHeader);
}

template <class View> void registerFooter(UICollectionView& view) {
    registerSupplementary<View>(view, UICollectionElementKind::sectionFooter);
}

template <class Cell>
[[nodiscard]] std::shared_ptr<Cell> dequeue(UICollectionView& view, const IndexPath& indexPath) {
    const auto name = reuseIdentifier<Cell>();
    auto cell = std::dynamic_pointer_cast<Cell>(view.dequeueReusableCell(name, indexPath));
    if (!cell) stopOnWrongDequeue("Could not dequeue cell with identifier: " + name);
    return cell;
}

template <class View>
[[nodiscard]] std::shared_ptr<View> dequeueSupplementary(UICollectionView& view,
                                                         const std::string& ofKind,
                                                         const IndexPath& indexPath) {
    return std::dynamic_pointer_cast<View>(
        view.dequeueReusableSupplementaryView(ofKind, reuseIdentifier<View>(), indexPath));
}

template <class View>
[[nodiscard]] std::shared_ptr<View> dequeueHeader(UICollectionView& view,
                                                  const IndexPath& indexPath) {
    return dequeueSupplementary<View>(view, UICollectionElementKind::sectionHeader, indexPath);
}

template <class View>
[[nodiscard]] std::shared_ptr<View> dequeueFooter(UICollectionView& view,
                                                  const IndexPath& indexPath) {
    return dequeueSupplementary<View>(view, UICollectionElementKind::sectionFooter, indexPath);
}

// The visible cell at the index path as that class; nothing when there is none or it has another.
template <class Cell>
[[nodiscard]] std::shared_ptr<Cell> cellForItem(const UICollectionView& view,
                                                const IndexPath& indexPath) {
    return std::dynamic_pointer_cast<Cell>(view.cellForItem(indexPath));
}
