#pragma once
// What the table and the collection swipe cells share: the custom action they offer to
// accessibility, its order over both sides, the closing of a list's open cells by a touch
// elsewhere, and whether a side deletes its row by itself. Main queue only.

#include "Vitalune/Components/SwipeCells/SwipeAction.hpp"

#include "UIKit/IndexPath.hpp"
#include "UIKit/UIAccessibility.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Swipeable;

// An action offered to accessibility: its name, and what it belongs to.
struct SwipeAccessibilityCustomAction {
    // None when the action has no accessibility label, no title and no image name.
    [[nodiscard]] static std::optional<SwipeAccessibilityCustomAction>
    make(std::shared_ptr<SwipeAction> action, IndexPath indexPath,
         SwipeActionsOrientation orientation);

    std::string name;
    std::shared_ptr<SwipeAction> action;
    IndexPath indexPath;
    // The side the action belongs to.
    SwipeActionsOrientation orientation;
};

// The first right action, the first left one, then the other right and left ones; actions with
// no name are left out.
[[nodiscard]] std::vector<SwipeAccessibilityCustomAction>
orderedCustomActions(const std::vector<std::shared_ptr<SwipeAction>>& left,
                     const std::vector<std::shared_ptr<SwipeAction>>& right,
                     const IndexPath& indexPath);

// The screen reader's form of `customs`: each named as it is, performed by `perform`.
[[nodiscard]] std::vector<UIAccessibilityCustomAction> screenReaderActions(
    std::vector<SwipeAccessibilityCustomAction> customs,
    const std::function<bool(const SwipeAccessibilityCustomAction&)>& perform);

// When an open cell of `cells` does not contain the touch, every cell closes (animated) and the
// answer is true: the touch is refused.
[[nodiscard]] bool closeOpenCellsOnTouchOutside(
    const std::vector<Swipeable*>& cells, const std::function<bool(const Swipeable&)>& contains);

// The list's visible cells that are of type Cell, in the list's order.
template <class Cell, class List>
[[nodiscard]] std::vector<std::shared_ptr<Cell>> visibleCellsOfType(const List& list) {
    std::vector<std::shared_ptr<Cell>> cells;
    for (const auto& cell : list.visibleCells())
        if (auto typed = std::dynamic_pointer_cast<Cell>(cell)) cells.push_back(std::move(typed));
    return cells;
}

// Whether the side's expansion fills and then deletes by itself.
[[nodiscard]] bool deletesByItself(const SwipeOptions& options);
