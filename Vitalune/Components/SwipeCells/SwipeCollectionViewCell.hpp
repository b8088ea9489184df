#pragma once
// A collection cell whose content view slides sideways to uncover action buttons. The cell owns
// one SwipeController, answers its questions by asking its own delegate (held weakly) with the
// collection view and its index path, closes the list's open cells when a touch lands elsewhere
// or the list starts to scroll, keeps the item's selection across a swipe, resets itself on
// reuse and when it leaves the window, and offers its actions to accessibility. Main queue only.

#include "Vitalune/Components/SwipeCells/SwipeAction.hpp"
#include "Vitalune/Components/SwipeCells/SwipeActionsView.hpp"
#include "Vitalune/Components/SwipeCells/SwipeCellSupport.hpp"
#include "Vitalune/Components/SwipeCells/SwipeController.hpp"

#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UIGestureRecognizer.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UICollectionView;

class SwipeCollectionViewCellDelegate {
public:
    virtual ~SwipeCollectionViewCellDelegate() = default;
    // None or an empty list: that side does not open.
    [[nodiscard]] virtual std::optional<std::vector<std::shared_ptr<SwipeAction>>>
    editActionsForItemAt(UICollectionView& collectionView, const IndexPath& indexPath,
                         SwipeActionsOrientation orientation) = 0;
    [[nodiscard]] virtual SwipeOptions editActionsOptionsForItemAt(UICollectionView&,
                                                                   const IndexPath&,
                                                                   SwipeActionsOrientation) {
        return {};
    }
    virtual void willBeginEditingItemAt(UICollectionView&, const IndexPath&,
                                        SwipeActionsOrientation) {}
    virtual void didEndEditingItemAt(UICollectionView&, const std::optional<IndexPath>&,
                                     SwipeActionsOrientation) {}
    // The part of the list that is really visible (for example above a toolbar).
    [[nodiscard]] virtual std::optional<CGRect> visibleRect(UICollectionView&) {
        return std::nullopt;
    }
};

class SwipeCollectionViewCell : public UICollectionViewCell,
                                public Swipeable,
                                public SwipeControllerDelegate {
public:
    SwipeCollectionViewCell();
    explicit SwipeCollectionViewCell(const CGRect& frame);
    ~SwipeCollectionViewCell() override;

    [[nodiscard]] std::string className() const override { return "SwipeCollectionViewCell"; }

    std::weak_ptr<SwipeCollectionViewCellDelegate> delegate;
    // Whether the item was selected when the swipe began, so that it is selected again after.
    bool isPreviouslySelected = false;

    [[nodiscard]] std::shared_ptr<UICollectionView> collectionView() const {
        return collectionView_.lock();
    }

    // The content's sideways offset (points): negative while the right-hand actions show.
    [[nodiscard]] CGFloat swipeOffset();
    // 0 closes, a positive offset opens the left side, a negative one the right side.
    void setSwipeOffset(CGFloat offset, bool animated, std::function<void(bool)> completion = {});
    void showSwipe(SwipeActionsOrientation orientation, bool animated,
                   std::function<void(bool)> completion = {});
    void hideSwipe(bool animated, std::function<void(bool)> completion = {});
    // The buttons of the side that shows, in the strip's order (the delegate's last action
    // first); empty while closed.
    [[nodiscard]] const std::vector<std::shared_ptr<SwipeActionButton>>& actionButtons() const;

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
    // The actions view while open (none without one), else the subview at the index.
    [[nodiscard]] std::shared_ptr<UIView> accessibilityElement(int index);
    // 0 for an actions view while open, else the subview's index; -1 (not found) otherwise.
    [[nodiscard]] int indexOfAccessibilityElement(const UIView& element);
    // The first right action, the first left one, then the other right and left ones.
    // The first right action, the first left one, then the other right and left ones.
    [[nodiscard]] std::vector<SwipeAccessibilityCustomAction> swipeCustomActions();
    // The same as the screen reader's actions, each performing its action here; the view's own
    // list when there are none.
    [[nodiscard]] std::vector<UIAccessibilityCustomAction> accessibilityCustomActions() override;
    // Runs the action's handler; a destructive action whose side fills with automatic deletion
    // also deletes the item. False without a list.
    bool performAccessibilityCustomAction(const SwipeAccessibilityCustomAction& custom);

    // While not closed the frame keeps its x.
    void setFrame(const CGRect& frame) override;
    void setHighlighted(bool highlighted) override;
    void prepareForReuse() override;
    void layoutSubviews() override;
    void didMoveToSuperview() override;
    void willMoveToWindow(UIWindow* newWindow) override;
    [[nodiscard]] bool pointInside(const CGPoint& point, const UIEvent* event) const override;
    [[nodiscard]] std::shared_ptr<UIView> hitTest(const CGPoint& point,
                                                  const UIEvent* event) override;
    [[nodiscard]] bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;
    // An open swipe takes its open offset again under the new traits.
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

private:
    void attachToList();
    void restoreSelection();
    void enableListRecognizers();

    mutable std::shared_ptr<SwipeController> controller_;
    std::weak_ptr<UICollectionView> collectionView_;
    std::optional<UIGestureRecognizer::ActionID> listPanTarget_;
};

// The list's visible cells that are swipe collection cells, in the list's order.
[[nodiscard]] std::vector<std::shared_ptr<SwipeCollectionViewCell>>
visibleSwipeCells(const UICollectionView& list);
