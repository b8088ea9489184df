#pragma once
// A table row that slides as a whole to uncover action buttons beside it. The cell owns one
// SwipeController and is its moving container; it answers the controller's questions by asking
// its own delegate (held weakly) with the table and its index path, closes the table's open rows
// when a touch lands elsewhere or the table starts to scroll, keeps the row's selection across a
// swipe, keeps its place while open and resets itself on reuse. Main queue only.

#include "Vitalune/Components/SwipeCells/SwipeAction.hpp"
#include "Vitalune/Components/SwipeCells/SwipeCellSupport.hpp"
#include "Vitalune/Components/SwipeCells/SwipeController.hpp"

#include "UIKit/UIGestureRecognizer.hpp"
#include "UIKit/UITableViewCell.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class UITableView;

class SwipeTableViewCellDelegate {
public:
    virtual ~SwipeTableViewCellDelegate() = default;
    // None or an empty list: that side does not open.
    [[nodiscard]] virtual std::optional<std::vector<std::shared_ptr<SwipeAction>>>
    editActionsForRowAt(UITableView& tableView, const IndexPath& indexPath,
                        SwipeActionsOrientation orientation) = 0;
    [[nodiscard]] virtual SwipeOptions editActionsOptionsForRowAt(UITableView&, const IndexPath&,
                                                                  SwipeActionsOrientation) {
        return {};
    }
    virtual void willBeginEditingRowAt(UITableView&, const IndexPath&, SwipeActionsOrientation) {}
    virtual void didEndEditingRowAt(UITableView&, const std::optional<IndexPath>&,
                                    SwipeActionsOrientation) {}
    // The part of the table that is really visible (for example above a toolbar).
    [[nodiscard]] virtual std::optional<CGRect> visibleRect(UITableView&) { return std::nullopt; }
};

class SwipeTableViewCell : public UITableViewCell,
                           public Swipeable,
                           public SwipeControllerDelegate {
public:
    SwipeTableViewCell();
    ~SwipeTableViewCell() override;

    [[nodiscard]] std::string className() const override { return "SwipeTableViewCell"; }

    std::weak_ptr<SwipeTableViewCellDelegate> delegate;
    // Whether the row was selected when the swipe began, so that it is selected again after.
    bool isPreviouslySelected = false;

    [[nodiscard]] std::shared_ptr<UITableView> tableView() const { return tableView_.lock(); }

    // The row's sideways offset (points): negative while the right-hand actions show.
    [[nodiscard]] CGFloat swipeOffset() const;
    // 0 closes, a positive offset opens the left side, a negative one the right side.
    void setSwipeOffset(CGFloat offset, bool animated, std::function<void(bool)> completion = {});
    void showSwipe(SwipeActionsOrientation orientation, bool animated,
                   std::function<void(bool)> completion = {});
    void hideSwipe(bool animated, std::function<void(bool)> completion = {});
    // Selects the row again when it was selected as the swipe began; clears the flag.
    void resetSelectedState();

    // ---- Swipeable
    [[nodiscard]] UIView& swipeableView() override { return *this; }
    [[nodiscard]] const UIView& swipeableView() const override { return *this; }
    [[nodiscard]] std::optional<IndexPath> indexPath() const override;
    [[nodiscard]] std::shared_ptr<SwipeController> swipeController() const override;

    // ---- SwipeControllerDelegate
    bool mayBeginSwipe(SwipeController&, SwipeActionsOrientation) override { return true; }
    std::optional<std::vector<std::shared_ptr<SwipeAction>>>
    actionsForSwipe(SwipeController& controller, SwipeActionsOrientation orientation) override;
    SwipeOptions optionsForSwipe(SwipeController& controller,
                                 SwipeActionsOrientation orientation) override;
    void swipeWillBegin(SwipeController& controller, SwipeActionsOrientation orientation) override;
    void swipeDidEnd(SwipeController& controller, SwipeActionsOrientation orientation) override;
    void swipeDidDelete(SwipeController& controller, const IndexPath& at) override;
    std::optional<CGRect> visibleArea(SwipeController& controller,
                                      UIScrollView& scrollView) override;

    // ---- Accessibility: while open or moving, the actions view is the one element.
    [[nodiscard]] int accessibilityElementCount();
    // The first right action, the first left one, then the other right and left ones.
    [[nodiscard]] std::vector<SwipeAccessibilityCustomAction> swipeCustomActions();
    // The same as the screen reader's actions, each performing its action here; the view's own
    // list when there are none.
    [[nodiscard]] std::vector<UIAccessibilityCustomAction> accessibilityCustomActions() override;
    // Runs the action's handler; a destructive action whose side fills with automatic deletion
    // also deletes the row, fading. False without a table.
    bool performAccessibilityCustomAction(const SwipeAccessibilityCustomAction& custom);

    // While not closed the frame keeps its x, and the margins are those saved when the actions
    // showed.
    void setFrame(const CGRect& frame) override;
    [[nodiscard]] UIEdgeInsets layoutMargins() const override;
    void setHighlighted(bool highlighted) override;
    void prepareForReuse() override;
    void didMoveToSuperview() override;
    // Inside: the point's y lies strictly within the row (any x, so the buttons beside it count).
    [[nodiscard]] bool pointInside(const CGPoint& point, const UIEvent* event) const override;
    [[nodiscard]] bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;
    // An open swipe takes its open offset again under the new traits.
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

private:
    void attachToTable();

    // Made on first use: the cell is its own container, which needs it shared.
    mutable std::shared_ptr<SwipeController> controller_;
    std::weak_ptr<UITableView> tableView_;
    std::optional<UIGestureRecognizer::ActionID> tablePanTarget_;
};

// The table's visible cells that are swipe table cells, in the table's order.
[[nodiscard]] std::vector<std::shared_ptr<SwipeTableViewCell>>
visibleSwipeCells(const UITableView& table);
