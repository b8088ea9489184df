/*
 * Makes a collection view cell swipeable by standing between a swipe controller, the enclosing
 * list and a delegate that supplies the actions. The controller is made on first use; entering a
 * view hierarchy finds the list and hooks its pan to the controller, while reuse or leaving the
 * window resets the swipe. The list and the delegate are held weakly, so methods lock them at each
 * use and give an empty answer or do nothing when one they need is gone. The swipe state decides
 * how framing, highlighting and accessibility behave.
 */
#include "Vitalune/Components/SwipeCells/SwipeCollectionViewCell.hpp"

#include "Vitalune/Components/SwipeCells/SwipeActionsView.hpp"

#include "UIKit/UIAccessibility.hpp"
#include "UIKit/UICollectionView.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"

#include <algorithm>

SwipeCollectionViewCell::SwipeCollectionViewCell() : SwipeCollectionViewCell(CGRect::zero()) {}

SwipeCollectionViewCell::SwipeCollectionViewCell(const CGRect& frame)
    : UICollectionViewCell(frame) {}

SwipeCollectionViewCell::~SwipeCollectionViewCell() {
    // The recognizer belongs to the list and can outlive the cell, so the target added by
    // attachToList is taken off here. If the list is already gone there is nothing to undo.
    const auto list = collectionView_.lock();
    if (list && listPanTarget_) list->panGestureRecognizer()->removeTarget(*listPanTarget_);
}

// Builds the controller on the first call and returns the same one afterwards. The cell must
// already be owned by a shared_ptr, because shared_from_this fails without one, so a constructor
// must not call this.
std::shared_ptr<SwipeController> SwipeCollectionViewCell::swipeController() const {
    if (controller_) return controller_;
    auto* self = const_cast<SwipeCollectionViewCell*>(this);
    const auto cell = std::static_pointer_cast<SwipeCollectionViewCell>(self->shared_from_this());
    self->contentView()->setClipsToBounds(false);
    controller_ = SwipeController::make(cell, self->contentView());
    controller_->delegate = std::static_pointer_cast<SwipeControllerDelegate>(cell);
    // May still be empty at this point; attachToList sets it again once the list is found.
    controller_->scrollView = collectionView_;
    return controller_;
}

std::optional<IndexPath> SwipeCollectionViewCell::indexPath() const {
    const auto list = collectionView_.lock();
    return list ? list->indexPath(*this) : std::nullopt;
}

// ---- Swipe operations --------------------------------------------------------------------------

CGFloat SwipeCollectionViewCell::swipeOffset() {
    // The signed distance between the two centres. With bounds from 0 to 300 and a content frame
    // of the same width starting at -80, it is 70 - 150 = -80, the direction that uncovers the
    // right side.
    return contentView()->frame().midX() - bounds().midX();
}

void SwipeCollectionViewCell::setSwipeOffset(CGFloat offset, bool animated,
                                             std::function<void(bool)> completion) {
    swipeController()->setSwipeOffset(offset, animated, std::move(completion));
}

void SwipeCollectionViewCell::showSwipe(SwipeActionsOrientation orientation, bool animated,
                                        std::function<void(bool)> completion) {
    // The sign names the side, positive for left and negative for right. The magnitude is no real
    // position, so the stopping place is left to the controller.
    setSwipeOffset(orientation == SwipeActionsOrientation::left ? greatestFiniteMagnitude
                                                                : -greatestFiniteMagnitude,
                   animated, std::move(completion));
}

void SwipeCollectionViewCell::hideSwipe(bool animated, std::function<void(bool)> completion) {
    swipeController()->hideSwipe(animated, std::move(completion));
}

const std::vector<std::shared_ptr<SwipeActionButton>>& SwipeCollectionViewCell::actionButtons() const {
    // Gives the reference something to refer to while no strip exists. With a strip, the result
    // refers to the strip's own list and must not be kept past its life.
    static const std::vector<std::shared_ptr<SwipeActionButton>> none;
    return actionsView ? actionsView->buttons() : none;
}

// ---- The controller's questions ----------------------------------------------------------------

std::optional<std::vector<std::shared_ptr<SwipeAction>>>
SwipeCollectionViewCell::actionsForSwipe(SwipeController&, SwipeActionsOrientation orientation) {
    const auto list = collectionView_.lock();
    const auto at = indexPath();
    const auto owner = delegate.lock();
    // Gives no value, rather than an empty list, when the list, the index path or the delegate is
    // lacking.
    if (!list || !at || !owner) return std::nullopt;
    return owner->editActionsForItemAt(*list, *at, orientation);
}

SwipeOptions SwipeCollectionViewCell::optionsForSwipe(SwipeController&,
                                                      SwipeActionsOrientation orientation) {
    const auto list = collectionView_.lock();
    const auto at = indexPath();
    const auto owner = delegate.lock();
    if (!list || !at || !owner) return {};
    return owner->editActionsOptionsForItemAt(*list, *at, orientation);
}

void SwipeCollectionViewCell::swipeWillBegin(SwipeController&,
                                             SwipeActionsOrientation orientation) {
    const auto list = collectionView_.lock();
    const auto at = indexPath();
    if (!list || !at) return;
    // Through the base class: an open cell refuses highlight changes of its own.
    UICollectionViewCell::setHighlighted(false);
    // Must be read before the deselection on the next line, which would otherwise clear what
    // restoreSelection needs to know.
    isPreviouslySelected = isSelected();
    list->deselectItem(*at, false);
    if (const auto owner = delegate.lock()) owner->willBeginEditingItemAt(*list, *at, orientation);
}

void SwipeCollectionViewCell::swipeDidEnd(SwipeController&, SwipeActionsOrientation) {
    const auto list = collectionView_.lock();
    const auto at = indexPath();
    // The side reported below is read from the strip, not from the parameter, so the strip must
    // still exist when the swipe ends. Without it the selection is not restored here and the
    // delegate hears nothing.
    if (!list || !at || !actionsView) return;
    const auto orientation = actionsView->orientation();
    restoreSelection();
    if (const auto owner = delegate.lock()) owner->didEndEditingItemAt(*list, at, orientation);
}

void SwipeCollectionViewCell::swipeDidDelete(SwipeController&, const IndexPath& at) {
    if (const auto list = collectionView_.lock()) list->deleteItems({at});
}

std::optional<CGRect> SwipeCollectionViewCell::visibleArea(SwipeController&, UIScrollView&) {
    const auto list = collectionView_.lock();
    const auto owner = delegate.lock();
    if (!list || !owner) return std::nullopt;
    return owner->visibleRect(*list);
}

void SwipeCollectionViewCell::restoreSelection() {
    const auto list = collectionView_.lock();
    if (isPreviouslySelected && list)
        if (const auto at = indexPath()) list->selectItem(*at, false, 0);
    // Cleared even when nothing could be selected, so that a reused cell does not later select an
    // item it was given afterwards.
    isPreviouslySelected = false;
}

// ---- Accessibility -----------------------------------------------------------------------------

int SwipeCollectionViewCell::accessibilityElementCount() {
    // While the swipe is active the strip is the one element offered; otherwise the direct
    // subviews are. The count, the element lookup and the index lookup must all branch on the same
    // test, or a screen reader would get indices that don't match.
    return isActive(state) ? 1 : static_cast<int>(subviews().size());
}

std::shared_ptr<UIView> SwipeCollectionViewCell::accessibilityElement(int index) {
    if (isActive(state)) return actionsView;
    const auto& views = subviews();
    if (index < 0 || index >= static_cast<int>(views.size())) return nullptr;
    return views[static_cast<std::size_t>(index)];
}

int SwipeCollectionViewCell::indexOfAccessibilityElement(const UIView& element) {
    if (isActive(state)) return dynamic_cast<const SwipeActionsView*>(&element) ? 0 : -1;
    const auto& views = subviews();
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i].get() == &element) return static_cast<int>(i);
    return -1;
}

std::vector<SwipeAccessibilityCustomAction> SwipeCollectionViewCell::swipeCustomActions() {
    const auto list = collectionView_.lock();
    const auto at = indexPath();
    if (!list || !at) return {};
    const auto owner = delegate.lock();
    // Runs once per side. C++ does not fix which of the two arguments below is evaluated first, so
    // the delegate's answers must not depend on the order it is asked in.
    const auto side = [&](SwipeActionsOrientation orientation) {
        if (!owner) return std::vector<std::shared_ptr<SwipeAction>>{};
        return owner->editActionsForItemAt(*list, *at, orientation).value_or(
            std::vector<std::shared_ptr<SwipeAction>>{});
    };
    return orderedCustomActions(side(SwipeActionsOrientation::left),
                                side(SwipeActionsOrientation::right), *at);
}

std::vector<UIAccessibilityCustomAction> SwipeCollectionViewCell::accessibilityCustomActions() {
    auto customs = swipeCustomActions();
    // Without a list, a delegate or a single named action, the base class's actions apply.
    if (customs.empty()) return UIView::accessibilityCustomActions();
    // The returned closures may be kept longer than the cell. A weak pointer avoids keeping the
    // cell alive, and performing an action after it has gone answers false.
    const auto weak = std::weak_ptr(std::static_pointer_cast<SwipeCollectionViewCell>(shared_from_this()));
    return screenReaderActions(std::move(customs), [weak](const SwipeAccessibilityCustomAction& custom) {
        const auto self = weak.lock();
        return self && self->performAccessibilityCustomAction(custom);
    });
}

bool SwipeCollectionViewCell::performAccessibilityCustomAction(
    const SwipeAccessibilityCustomAction& custom) {
    const auto list = collectionView_.lock();
    if (!list) return false;
    const auto& action = custom.action;
    // The handler runs before any deletion, and both use the index path stored when the action was
    // listed, not the cell's present one.
    if (action->handler) action->handler(*action, custom.indexPath);
    // Any other style is finished once its handler has run, whatever the side's options say.
    if (action->style != SwipeActionStyle::destructive) return true;
    // The item goes here only when its side deletes by itself; otherwise the handler's screen
    // decides (a confirmation first, say).
    const auto owner = delegate.lock();
    const auto options = owner ? owner->editActionsOptionsForItemAt(*list, custom.indexPath,
                                                                    custom.orientation)
                               : SwipeOptions{};
    if (deletesByItself(options)) list->deleteItems({custom.indexPath});
    return true;
}

// ---- Platform behaviour ------------------------------------------------------------------------

void SwipeCollectionViewCell::setFrame(const CGRect& frame) {
    // An open or moving cell keeps its place across the list's layout.
    if (state == SwipeState::center) {
        UICollectionViewCell::setFrame(frame);
        return;
    }
    // Only y and the size are taken from the list. With the cell at x = -40, an incoming x of 0 is
    // dropped and -40 stays.
    UICollectionViewCell::setFrame({{this->frame().minX(), frame.minY()}, frame.size});
}

void SwipeCollectionViewCell::setHighlighted(bool highlighted) {
    // Clearing is ignored as well as setting, so a highlight has to be removed before the state
    // leaves center or through the base class.
    if (state != SwipeState::center) return;
    UICollectionViewCell::setHighlighted(highlighted);
}

void SwipeCollectionViewCell::enableListRecognizers() {
    const auto list = collectionView_.lock();
    if (!list) return;
    // The list's own pan is left as it is. The others end up enabled, no matter what had turned
    // them off.
    for (const auto& recognizer : list->gestureRecognizers())
        if (recognizer != list->panGestureRecognizer()) recognizer->setEnabled(true);
}

void SwipeCollectionViewCell::prepareForReuse() {
    UICollectionViewCell::prepareForReuse();
    contentView()->setClipsToBounds(false);
    // Comes before the frame is set, so the content ends up filling the bounds wherever the reset
    // leaves it. The selection is restored last, after the swipe is over.
    swipeController()->reset();
    contentView()->setFrame(bounds());
    enableListRecognizers();
    restoreSelection();
}

void SwipeCollectionViewCell::layoutSubviews() {
    const auto controller = swipeController();
    // Read before the base class lays out, since that may set the content's frame and lose the
    // swiped position.
    const auto offset = contentView()->frame().minX();
    UICollectionViewCell::layoutSubviews();
    // The list's layout never moves an open or moving cell's content sideways.
    if (state != SwipeState::center) {
        auto frame = contentView()->frame();
        frame.origin.x = offset;
        contentView()->setFrame(frame);
    }
    // Done last, so that the strip is pinned against the content's final frame.
    controller->pinActionsView();
}

void SwipeCollectionViewCell::didMoveToSuperview() {
    UICollectionViewCell::didMoveToSuperview();
    attachToList();
}

// Walks up to the nearest enclosing collection view. When there is none, as after removal from a
// superview, the earlier list and its pan target stay in place.
void SwipeCollectionViewCell::attachToList() {
    std::shared_ptr<UICollectionView> list;
    for (auto view = superview(); view && !list; view = view->superview())
        list = std::dynamic_pointer_cast<UICollectionView>(view);
    if (!list) return;
    // Removes the earlier target while collectionView_ still names the old list. Without this, a
    // cell added to the same list again would handle each pan twice.
    if (const auto old = collectionView_.lock(); old && listPanTarget_)
        old->panGestureRecognizer()->removeTarget(*listPanTarget_);
    collectionView_ = list;
    const auto controller = swipeController();
    controller->scrollView = list;
    listPanTarget_ = list->panGestureRecognizer()->addTarget(
        [weak = std::weak_ptr(controller)](UIGestureRecognizer& gesture) {
            if (const auto self = weak.lock()) self->handleTablePan(gesture);
        });
}

void SwipeCollectionViewCell::willMoveToWindow(UIWindow* newWindow) {
    UICollectionViewCell::willMoveToWindow(newWindow);
    // Goes on only when the cell leaves its window, which is when the new window is null.
    if (newWindow) return;
    contentView()->setClipsToBounds(false);
    // Tests the member instead of calling swipeController(), so leaving a window never creates a
    // controller.
    if (controller_) controller_->reset();
    enableListRecognizers();
}

bool SwipeCollectionViewCell::pointInside(const CGPoint& point, const UIEvent* event) const {
    const auto parent = superview();
    if (!parent) return false;
    // Frames are expressed in the superview's coordinates, so the point is converted before it is
    // compared with them.
    const auto inParent = convert(point, parent.get());
    const auto list = collectionView_.lock();
    // Only a touch closes the open rows: a hit test without an event is a question about the
    // screen (what lies under this point?) and changes nothing.
    if (event && !UIAccessibility::isVoiceOverRunning() && list) {
        const auto swipeCells = visibleSwipeCells(*list);
        std::vector<Swipeable*> cells;
        for (const auto& cell : swipeCells) cells.push_back(cell.get());
        const auto contains = [&](const Swipeable& cell) {
            // Compares the point with each visible cell's frame in this cell's superview, which
            // relies on the cells sharing that superview.
            return cell.swipeableView().frame().contains(inParent);
        };
        // Despite being const, this call can close every visible swipe cell. Answering false then
        // keeps the touch that closed them from also landing on this cell.
        if (closeOpenCellsOnTouchOutside(cells, contains)) return false;
    }
    return frame().contains(inParent);
}

std::shared_ptr<UIView> SwipeCollectionViewCell::hitTest(const CGPoint& point,
                                                         const UIEvent* event) {
    // The strip is asked first, so a tap on one of its buttons is answered without the base
    // class's search. A miss falls through to that search.
    if (actionsView && !isHidden()) {
        const auto inActions = convert(point, actionsView.get());
        if (auto hit = actionsView->hitTest(inActions, event)) return hit;
    }
    return UICollectionViewCell::hitTest(point, event);
}

bool SwipeCollectionViewCell::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    return swipeController()->gestureRecognizerShouldBegin(recognizer);
}

void SwipeCollectionViewCell::traitCollectionDidChange(
    const std::optional<UITraitCollection>& previous) {
    UICollectionViewCell::traitCollectionDidChange(previous);
    swipeController()->restoreOffsetAfterTraitChange(previous);
}

std::vector<std::shared_ptr<SwipeCollectionViewCell>> visibleSwipeCells(const UICollectionView& list) {
    return visibleCellsOfType<SwipeCollectionViewCell>(list);
}
