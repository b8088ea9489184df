/*
 * Turns a cell's swipe actions into named accessibility entries, and answers whether a touch must
 * close open cells and whether a side's expansion deletes its row. Entries flow from
 * orderedCustomActions, which names them through make, into screenReaderActions, which ties each
 * one to the caller's perform. Nothing is kept between calls.
 */
#include "Vitalune/Components/SwipeCells/SwipeCellSupport.hpp"

#include "Vitalune/Components/SwipeCells/SwipeController.hpp"

#include "UIKit/UIImage.hpp"

std::optional<SwipeAccessibilityCustomAction>
SwipeAccessibilityCustomAction::make(std::shared_ptr<SwipeAction> action, IndexPath indexPath,
                                     SwipeActionsOrientation orientation) {
    // A label that is set wins over the title even when it is an empty string, because only its
    // presence is tested.
    auto name = action->accessibilityLabel ? action->accessibilityLabel : action->title;
    if (!name && action->image && !action->image->accessibilityIdentifier().empty())
        name = action->image->accessibilityIdentifier();
    if (!name) return std::nullopt;
    return SwipeAccessibilityCustomAction{*name, std::move(action), indexPath, orientation};
}

std::vector<SwipeAccessibilityCustomAction>
orderedCustomActions(const std::vector<std::shared_ptr<SwipeAction>>& left,
                     const std::vector<std::shared_ptr<SwipeAction>>& right,
                     const IndexPath& indexPath) {
    std::vector<std::pair<std::shared_ptr<SwipeAction>, SwipeActionsOrientation>> ordered;
    // With right actions A, B and left actions C, D the order is A, C, B, D.
    if (!right.empty()) ordered.emplace_back(right.front(), SwipeActionsOrientation::right);
    if (!left.empty()) ordered.emplace_back(left.front(), SwipeActionsOrientation::left);
    for (std::size_t i = 1; i < right.size(); ++i)
        ordered.emplace_back(right[i], SwipeActionsOrientation::right);
    for (std::size_t i = 1; i < left.size(); ++i)
        ordered.emplace_back(left[i], SwipeActionsOrientation::left);
    std::vector<SwipeAccessibilityCustomAction> customs;
    for (const auto& [action, orientation] : ordered)
        if (auto custom = SwipeAccessibilityCustomAction::make(action, indexPath, orientation))
            customs.push_back(std::move(*custom));
    return customs;
}

std::vector<UIAccessibilityCustomAction> screenReaderActions(
    std::vector<SwipeAccessibilityCustomAction> customs,
    const std::function<bool(const SwipeAccessibilityCustomAction&)>& perform) {
    std::vector<UIAccessibilityCustomAction> actions;
    for (auto& custom : customs) {
        // Copied first, because the capture below moves the whole entry, name included, into the
        // closure.
        auto name = custom.name;
        actions.push_back({std::move(name), [perform, custom = std::move(custom)] {
                               return perform(custom);
                           }});
    }
    return actions;
}

bool closeOpenCellsOnTouchOutside(const std::vector<Swipeable*>& cells,
                                  const std::function<bool(const Swipeable&)>& contains) {
    for (const auto* cell : cells) {
        const bool open = cell->state == SwipeState::left || cell->state == SwipeState::right;
        // Only cells resting open on a side count here; a cell in another state never starts the
        // closing.
        if (!open || contains(*cell)) continue;
        for (const auto* each : cells)
            if (const auto controller = each->swipeController()) controller->hideSwipe(true);
        // Leaving at the first match means hideSwipe goes out once per cell, even with several
        // open.
        return true;
    }
    return false;
}

bool deletesByItself(const SwipeOptions& options) {
    const auto& style = options.expansionStyle;
    // No expansion style, no fill, or a fill with another fulfilment style all give false.
    return style && style->completionAnimation.fill &&
           style->completionAnimation.fill->autoFulFillmentStyle ==
               ExpansionFulfillmentStyle::deletion;
}
