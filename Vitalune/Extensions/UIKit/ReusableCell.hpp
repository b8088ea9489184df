#pragma once
// The typed dequeue of a collection view's cell by its class, under the class's reuse identifier
// (its plain type name). A cell of another class (another class registered under the same name)
// is a registration fault: the program stops with "Could not dequeue reusable cell with <name>
// reuse identifier.". An identifier never registered is refused by the collection view itself.
// Main queue only.

#include "UIKit/UICollectionView.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionReusableView+ReuseIdentifier.hpp"

#include <memory>

template <class Cell>
[[nodiscard]] std::shared_ptr<Cell> dequeueReusableCell(UICollectionView& view,
                                                        const IndexPath& indexPath) {
    const auto name = reuseIdentifier<Cell>();
    auto cell = std::dynamic_pointer_cast<Cell>(view.dequeueReusableCell(name, indexPath));
    if (!cell)
        stopOnWrongDequeue("Could not dequeue reusable cell with " + name + " reuse identifier.");
    return cell;
}
