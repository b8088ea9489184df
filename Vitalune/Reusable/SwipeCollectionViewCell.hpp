#pragma once
// A collection cell whose content slides sideways to uncover action buttons. A horizontal pan
// moves the content view; on lifting, the swipe opens to show the buttons when it went past half
// their width, runs the expansion's action (the last one) when it went past the expansion's
// threshold of the cell's width, and closes otherwise. The delegate, held weakly, gives the
// actions of each side (none: that side does not open) and the options. Main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/IndexPath.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIGestureRecognizer.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIImage;
class UIPanGestureRecognizer;
class SwipeCollectionViewCell;

// Left: the actions that a swipe to the right uncovers; right: those a swipe to the left does.
enum class SwipeActionsOrientation { left, right };
enum class SwipeActionStyle { defaultStyle, destructive };

class SwipeAction {
public:
    using Handler = std::function<void(SwipeAction& action, const IndexPath& indexPath)>;

    SwipeAction(SwipeActionStyle style, std::optional<std::string> title, Handler handler)
        : style(style), title(std::move(title)), handler(std::move(handler)) {}

    const SwipeActionStyle style;
    const std::optional<std::string> title;
    Handler handler;
    std::shared_ptr<UIImage> image;
    std::optional<UIColor> backgroundColor;
    // The button's accessibility identifier.
    std::string identifier;
};

// How a long swipe expands to its action; fields not set by a screen keep these defaults.
struct SwipeExpansionStyle {
    // Where the content stops on a full swipe, from the far edge (points).
    CGFloat edgeInset = 0;
    // A full swipe: the content went past this fraction of the cell's width.
    CGFloat touchThreshold = 0.8;
    bool elasticOverscroll = false;
    CGFloat minimumTargetOverscroll = 20;
    CGFloat targetOverscrollElasticity = 0.2;
    CGFloat minimumExpansionTranslation = 8;
};

struct SwipeOptions {
    std::optional<SwipeExpansionStyle> expansionStyle;
    // The width of each action button (points).
    CGFloat buttonWidth = 74;
};

class SwipeCollectionViewCellDelegate {
public:
    virtual ~SwipeCollectionViewCellDelegate() = default;
    [[nodiscard]] virtual std::vector<std::shared_ptr<SwipeAction>>
    editActionsForItemAt(SwipeCollectionViewCell& cell, SwipeActionsOrientation orientation) = 0;
    [[nodiscard]] virtual SwipeOptions editActionsOptionsForItemAt(SwipeCollectionViewCell&,
                                                                   SwipeActionsOrientation) {
        return {};
    }
};

class SwipeCollectionViewCell : public UICollectionViewCell, public UIGestureRecognizerDelegate {
public:
    SwipeCollectionViewCell();
    explicit SwipeCollectionViewCell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "SwipeCollectionViewCell"; }

    std::weak_ptr<SwipeCollectionViewCellDelegate> delegate;

    // The content's sideways offset: negative while the right-hand actions show.
    [[nodiscard]] CGFloat swipeOffset() const { return offset_; }
    // Moves the content; offset 0 closes the actions (and removes their buttons).
    void setSwipeOffset(CGFloat offset, bool animated, std::function<void()> completion = {});
    // The buttons of the side that is open, in action order.
    [[nodiscard]] const std::vector<std::shared_ptr<UIButton>>& actionButtons() const {
        return buttons_;
    }

    void prepareForReuse() override;
    void layoutSubviews() override;

    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;
    bool shouldRecognizeSimultaneously(UIGestureRecognizer& recognizer,
                                       UIGestureRecognizer& other) override;

private:
    void attachPan();
    void panned(UIPanGestureRecognizer& pan);
    void showActions(SwipeActionsOrientation orientation);
    void removeActions();
    void perform(const std::shared_ptr<SwipeAction>& action);
    [[nodiscard]] std::optional<IndexPath> indexPath() const;
    [[nodiscard]] CGFloat actionsWidth() const;

    std::shared_ptr<UIPanGestureRecognizer> pan_;
    std::shared_ptr<UIView> actionsView_;
    std::vector<std::shared_ptr<SwipeAction>> actions_;
    std::vector<std::shared_ptr<UIButton>> buttons_;
    SwipeOptions options_;
    std::optional<SwipeActionsOrientation> shown_;
    CGFloat offset_ = 0;
    CGFloat startOffset_ = 0;
};
