/*
 * Connects a table row to its swipe controller and to the table around it. When the row enters a
 * view tree, attachToTable finds the enclosing table, hands it to the controller and listens to
 * the table's pan, so that scrolling reaches the controller. From then on the controller moves the
 * row and calls back here, and those answers come from the row's delegate, looked up with the
 * table and the current index path. The table, the delegate and the index path are read afresh on
 * each call, and a missing one ends the call or gives an empty answer. The swipe state shared with
 * the controller steers the frame, highlight and accessibility overrides.
 */
#include "Vitalune/Components/SwipeCells/SwipeTableViewCell.hpp"

#include "Vitalune/Components/SwipeCells/SwipeActionsView.hpp"

#include "UIKit/UIAccessibility.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UITableView.hpp"

// The actions lie beside the row, outside its bounds, so clipping would cut them off.
// prepareForReuse sets this again.
SwipeTableViewCell::SwipeTableViewCell() { setClipsToBounds(false); }

// The table's pan recogniser can outlive this row, so the target added in attachToTable is taken
// off by its id.
SwipeTableViewCell::~SwipeTableViewCell() {
    const auto table = tableView_.lock();
    if (table && tablePanTarget_) table->panGestureRecognizer()->removeTarget(*tablePanTarget_);
}

// Can't run in the constructor: shared_from_this needs the cell to be owned by a shared_ptr
// already. The controller refers back to the cell only weakly, so owning it here makes no cycle.
// If it is made before the row has a table, scrollView starts empty and attachToTable fills it in.
std::shared_ptr<SwipeController> SwipeTableViewCell::swipeController() const {
    if (controller_) return controller_;
    auto* self = const_cast<SwipeTableViewCell*>(this);
    const auto cell = std::static_pointer_cast<SwipeTableViewCell>(self->shared_from_this());
    controller_ = SwipeController::make(cell, cell);
    controller_->delegate = std::static_pointer_cast<SwipeControllerDelegate>(cell);
    controller_->scrollView = tableView_;
    return controller_;
}

std::optional<IndexPath> SwipeTableViewCell::indexPath() const {
    const auto table = tableView_.lock();
    return table ? table->indexPath(*this) : std::nullopt;
}

// ---- Swipe operations --------------------------------------------------------------------------

CGFloat SwipeTableViewCell::swipeOffset() const { return frame().midX() - bounds().midX(); }

void SwipeTableViewCell::setSwipeOffset(CGFloat offset, bool animated,
                                        std::function<void(bool)> completion) {
    swipeController()->setSwipeOffset(offset, animated, std::move(completion));
}

void SwipeTableViewCell::showSwipe(SwipeActionsOrientation orientation, bool animated,
                                   std::function<void(bool)> completion) {
    // The sign picks the side and the extreme size means "fully open", so no width has to be known
    // here.
    setSwipeOffset(orientation == SwipeActionsOrientation::left ? greatestFiniteMagnitude
                                                                : -greatestFiniteMagnitude,
                   animated, std::move(completion));
}

void SwipeTableViewCell::hideSwipe(bool animated, std::function<void(bool)> completion) {
    swipeController()->hideSwipe(animated, std::move(completion));
}

void SwipeTableViewCell::resetSelectedState() {
    const auto table = tableView_.lock();
    if (isPreviouslySelected && table)
        if (const auto at = indexPath()) table->selectRow(*at, false, 0);
    // Cleared even when nothing could be selected, so an old flag can't select a row after a later
    // swipe.
    isPreviouslySelected = false;
}

// ---- The controller's questions ----------------------------------------------------------------

std::optional<std::vector<std::shared_ptr<SwipeAction>>>
SwipeTableViewCell::actionsForSwipe(SwipeController&, SwipeActionsOrientation orientation) {
    const auto table = tableView_.lock();
    const auto at = indexPath();
    const auto owner = delegate.lock();
    // Without a table, a path or a delegate the answer is none, which keeps the side shut.
    if (!table || !at || !owner) return std::nullopt;
    return owner->editActionsForRowAt(*table, *at, orientation);
}

SwipeOptions SwipeTableViewCell::optionsForSwipe(SwipeController&,
                                                 SwipeActionsOrientation orientation) {
    const auto table = tableView_.lock();
    const auto at = indexPath();
    const auto owner = delegate.lock();
    if (!table || !at || !owner) return {};
    return owner->editActionsOptionsForRowAt(*table, *at, orientation);
}

void SwipeTableViewCell::swipeWillBegin(SwipeController&, SwipeActionsOrientation orientation) {
    const auto table = tableView_.lock();
    const auto at = indexPath();
    if (!table || !at) return;
    // Through the base class: an open row refuses highlight changes of its own.
    UITableViewCell::setHighlighted(false);
    // Must be read before the deselection on the next line, after which it would be false and the
    // selection lost. resetSelectedState uses it when the swipe ends.
    isPreviouslySelected = isSelected();
    table->deselectRow(*at, false);
    if (const auto owner = delegate.lock()) owner->willBeginEditingRowAt(*table, *at, orientation);
}

void SwipeTableViewCell::swipeDidEnd(SwipeController&, SwipeActionsOrientation) {
    const auto table = tableView_.lock();
    const auto at = indexPath();
    // The side comes from the installed actions view, not from the argument, so this has to be
    // called before that view is removed; afterwards it does nothing.
    if (!table || !at || !actionsView) return;
    const auto orientation = actionsView->orientation();
    resetSelectedState();
    if (const auto owner = delegate.lock()) owner->didEndEditingRowAt(*table, at, orientation);
}

void SwipeTableViewCell::swipeDidDelete(SwipeController&, const IndexPath& at) {
    // No row animation here, unlike the accessibility path, which fades the row out.
    if (const auto table = tableView_.lock()) table->deleteRows({at}, UITableView::RowAnimation::none);
}

std::optional<CGRect> SwipeTableViewCell::visibleArea(SwipeController&, UIScrollView&) {
    const auto table = tableView_.lock();
    const auto owner = delegate.lock();
    if (!table || !owner) return std::nullopt;
    return owner->visibleRect(*table);
}

// ---- Accessibility -----------------------------------------------------------------------------

int SwipeTableViewCell::accessibilityElementCount() {
    return isActive(state) ? 1 : static_cast<int>(subviews().size());
}

std::vector<SwipeAccessibilityCustomAction> SwipeTableViewCell::swipeCustomActions() {
    const auto table = tableView_.lock();
    // The path is read once and travels with each custom action; performing one later uses that
    // stored path.
    const auto at = indexPath();
    if (!table || !at) return {};
    const auto owner = delegate.lock();
    const auto side = [&](SwipeActionsOrientation orientation) {
        if (!owner) return std::vector<std::shared_ptr<SwipeAction>>{};
        return owner->editActionsForRowAt(*table, *at, orientation).value_or(
            std::vector<std::shared_ptr<SwipeAction>>{});
    };
    return orderedCustomActions(side(SwipeActionsOrientation::left),
                                side(SwipeActionsOrientation::right), *at);
}

std::vector<UIAccessibilityCustomAction> SwipeTableViewCell::accessibilityCustomActions() {
    auto customs = swipeCustomActions();
    if (customs.empty()) return UIView::accessibilityCustomActions();
    // Held weakly because the returned list may be kept after the row is gone; an action then
    // reports false.
    const auto weak = std::weak_ptr(std::static_pointer_cast<SwipeTableViewCell>(shared_from_this()));
    return screenReaderActions(std::move(customs), [weak](const SwipeAccessibilityCustomAction& custom) {
        const auto self = weak.lock();
        return self && self->performAccessibilityCustomAction(custom);
    });
}

bool SwipeTableViewCell::performAccessibilityCustomAction(
    const SwipeAccessibilityCustomAction& custom) {
    const auto table = tableView_.lock();
    if (!table) return false;
    const auto& action = custom.action;
    // The handler runs before the options are asked for, and the locked table stays alive
    // throughout. An action without a handler still counts as performed.
    if (action->handler) action->handler(*action, custom.indexPath);
    if (action->style != SwipeActionStyle::destructive) return true;
    // The row goes here only when its side deletes by itself; otherwise the handler's screen
    // decides (a confirmation first, say).
    const auto owner = delegate.lock();
    const auto options = owner ? owner->editActionsOptionsForRowAt(*table, custom.indexPath,
                                                                   custom.orientation)
                               : SwipeOptions{};
    if (deletesByItself(options))
        table->deleteRows({custom.indexPath}, UITableView::RowAnimation::fade);
    return true;
}

// ---- Platform behaviour ------------------------------------------------------------------------

void SwipeTableViewCell::setFrame(const CGRect& frame) {
    // The table's layout never moves an open or moving row sideways.
    if (state == SwipeState::center) {
        UITableViewCell::setFrame(frame);
        return;
    }
    // Takes y and size from the table but keeps the current x. With the row at x -80, a layout
    // frame of (0, 120, 375, 44) becomes (-80, 120, 375, 44).
    UITableViewCell::setFrame({{this->frame().minX(), frame.minY()}, frame.size});
}

UIEdgeInsets SwipeTableViewCell::layoutMargins() const {
    // Reads controller_ directly, so merely asking for margins never creates a controller.
    if (frame().minX() == 0 || !controller_) return UITableViewCell::layoutMargins();
    return controller_->originalLayoutMargins();
}

void SwipeTableViewCell::setHighlighted(bool highlighted) {
    // Blocks clearing as well as setting, which is why swipeWillBegin goes through the base class.
    if (state != SwipeState::center) return;
    UITableViewCell::setHighlighted(highlighted);
}

void SwipeTableViewCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    // Comes before the rest because it returns the state to center, and until then setFrame and
    // setHighlighted hold back changes.
    swipeController()->reset();
    setClipsToBounds(false);
    resetSelectedState();
}

void SwipeTableViewCell::didMoveToSuperview() {
    UITableViewCell::didMoveToSuperview();
    attachToTable();
}

void SwipeTableViewCell::attachToTable() {
    std::shared_ptr<UITableView> table;
    // Climbs the whole chain, since the row need not be a direct child of the table; the nearest
    // table wins.
    for (auto view = superview(); view && !table; view = view->superview())
        table = std::dynamic_pointer_cast<UITableView>(view);
    // Also the way out when the row leaves its superview: the old table and target stay recorded
    // until the next attachment or the destructor.
    if (!table) return;
    // Runs even when the table is the same one, so re-adding a row never leaves two targets on one
    // pan.
    if (const auto old = tableView_.lock(); old && tablePanTarget_)
        old->panGestureRecognizer()->removeTarget(*tablePanTarget_);
    tableView_ = table;
    const auto controller = swipeController();
    controller->scrollView = table;
    tablePanTarget_ = table->panGestureRecognizer()->addTarget(
        [weak = std::weak_ptr(controller)](UIGestureRecognizer& gesture) {
            // The closure lives in the table's recogniser, so it must not keep the controller
            // alive.
            if (const auto self = weak.lock()) self->handleTablePan(gesture);
        });
}

bool SwipeTableViewCell::pointInside(const CGPoint& point, const UIEvent* event) const {
    const auto parent = superview();
    if (!parent) return false;
    // Row frames are in the parent's coordinates, so the point is converted before comparing. Both
    // edges are excluded: a row from y 100 to 144 takes 101 but neither 100 nor 144.
    const auto inParent = convert(point, parent.get());
    const auto table = tableView_.lock();
    const auto within = [&](const UIView& row) {
        return inParent.y > row.frame().minY() && inParent.y < row.frame().maxY();
    };
    // Only a touch closes the open rows; a hit test without an event changes nothing.
    if (event && !UIAccessibility::isVoiceOverRunning() && table) {
        // This vector holds the cells strongly while the raw pointers below are in use, so it must
        // outlive them.
        const auto swipeCells = visibleSwipeCells(*table);
        std::vector<Swipeable*> cells;
        for (const auto& cell : swipeCells) cells.push_back(cell.get());
        const auto contains = [&](const Swipeable& cell) { return within(cell.swipeableView()); };
        // On true this row refuses the touch, even if the point lies within it.
        if (closeOpenCellsOnTouchOutside(cells, contains)) return false;
    }
    return within(*this);
}

bool SwipeTableViewCell::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    return swipeController()->gestureRecognizerShouldBegin(recognizer);
}

void SwipeTableViewCell::traitCollectionDidChange(
    const std::optional<UITraitCollection>& previous) {
    // The base class goes first, so the controller works out the open offset after the row has
    // handled its new traits.
    UITableViewCell::traitCollectionDidChange(previous);
    swipeController()->restoreOffsetAfterTraitChange(previous);
}

std::vector<std::shared_ptr<SwipeTableViewCell>> visibleSwipeCells(const UITableView& table) {
    return visibleCellsOfType<SwipeTableViewCell>(table);
}
