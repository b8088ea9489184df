#pragma once
// Registration and dequeue of a table view's cells and header-footer views by class, under the
// class's plain type name. A dequeued view of another class (a class registered under another's
// name) stops the program with a message naming the class asked for. Main queue only.

#include "UIKit/IndexPath.hpp"
#include "UIKit/UITableView.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionReusableView+ReuseIdentifier.hpp"

#include <memory>

template <class Cell> void registerCell(UITableView& view) {
    view.registerClass<Cell>(reuseIdentifier<Cell>());
}

template <class View> void registerHeaderFooter(UITableView& view) {
    view.registerHeaderFooter<View>(reuseIdentifier<View>());
}

// `ReusableCell.dequeue(_:for:)`.
template <class Cell>
[[nodiscard]] std::shared_ptr<Cell> dequeueReusableCell(UITableView& view, const IndexPath& indexPath) {
    const auto name = reuseIdentifier<Cell>();
    auto cell = std::dynamic_pointer_cast<Cell>(view.dequeueReusableCell(name, indexPath));
    if (!cell) stopOnWrongDequeue("Could not dequeue reusable cell with " + name + " reuse identifier.");
    return cell;
}

// `UITableView.dequeueCell(_:for:)`.
template <class Cell>
[[nodiscard]] std::shared_ptr<Cell> dequeueCell(UITableView& view, const IndexPath& indexPath) {
    const auto name = reuseIdentifier<Cell>();
    auto cell = std::dynamic_pointer_cast<Cell>(view.dequeueReusableCell(name, indexPath));
    if (!cell) stopOnWrongDequeue("Could not dequeue cell with identifier: " + name);
    return cell;
}

// `UITableView.dequeueHeaderFooter(_:)`: also stops when nothing comes.
template <class View> [[nodiscard]] std::shared_ptr<View> dequeueHeaderFooter(UITableView& view) {
    const auto name = reuseIdentifier<View>();
    auto header = std::dynamic_pointer_cast<View>(view.dequeueReusableHeaderFooterView(name));
    if (!header) stopOnWrongDequeue("Could not dequeue header with identifier: " + name);
    return header;
}
