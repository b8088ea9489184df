/*
 * Gathers small, separate helpers for views: border lines, corner masks, a fade transition,
 * emptying a stack view, counting text lines, damping a drag and finding a view's controller.
 * Several read the view's bounds at the moment of the call, so they give useful results only after
 * layout and do not follow later size changes.
 */
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAMediaTimingFunction.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSLayoutConstraint.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"

#include <cmath>
#include <limits>
#include <vector>

namespace {

std::shared_ptr<UIView> addBorder(UIView& view, const UIColor& color, CGFloat thickness,
                                  CGFloat leftInset, CGFloat rightInset, bool atTop) {
    auto border = Foundation::makeShared<UIView>();
    border->setBackgroundColor(color);
    // Must come before the constraints, which refer to the superview. Each call adds one more
    // border; the returned view is the caller's handle for removing or changing it.
    view.addSubview(border);
    border->makeConstraints([&](ConstraintMaker& make) {
        (atTop ? make.top() : make.bottom()).equalToSuperview();
        make.left().equalToSuperview().inset(leftInset);
        make.right().equalToSuperview().inset(rightInset);
        make.height().equalTo(thickness);
    });
    return border;
}

// Keeps `ratio` of the part of `value` beyond `limit` from `middle`.
CGFloat damp(CGFloat value, CGFloat middle, CGFloat limit, CGFloat ratio) {
    const CGFloat distance = std::abs(value - middle);
    if (distance <= limit) return value;
    // With middle 100, limit 50 and ratio 0.2, a value of 180 is 30 too far and becomes 156, which
    // is the limit at 150 plus a fifth of 30; 20 becomes 44 in the same way. A ratio of 1 damps
    // nothing and 0 stops at the limit.
    const CGFloat excess = distance - limit;
    return value >= middle ? value - (1 - ratio) * excess : value + (1 - ratio) * excess;
}

} // namespace

std::shared_ptr<UIView> addTopBorder(UIView& view, const UIColor& color, CGFloat thickness,
                                     CGFloat leftInset, CGFloat rightInset) {
    return addBorder(view, color, thickness, leftInset, rightInset, true);
}

std::shared_ptr<UIView> addBottomBorder(UIView& view, const UIColor& color, CGFloat thickness,
                                        CGFloat leftInset, CGFloat rightInset) {
    return addBorder(view, color, thickness, leftInset, rightInset, false);
}

void roundCorners(UIView& view, UIRectCorner corners, CGFloat radius) {
    // The path is fixed to the current bounds, so a resized view needs another call. The mask
    // takes the place of any mask the layer had.
    const auto path = UIBezierPath::make(view.bounds(), corners, CGSize{radius, radius});
    auto mask = Foundation::makeShared<CAShapeLayer>();
    mask->setPath(path->cgPath());
    view.layer()->setMask(mask);
}

void fadeTransition(UIView& view, Foundation::TimeInterval duration) {
    auto fade = Foundation::makeShared<CATransition>();
    fade->setType("fade");
    fade->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut));
    fade->setDuration(duration);
    // Call this before changing the view's content, so that the change is what gets faded.
    view.layer()->add(fade, "fade");
}

void removeAllArrangedSubviewsAndConstraints(UIStackView& stackView) {
    std::vector<std::shared_ptr<UIView>> removed;
    // Iterates over a copy, because each pass takes a view out of the stack's own list.
    for (const auto& view : std::vector(stackView.arrangedSubviews())) {
        // This only ends the stack's arranging of the view, which is still a subview until the
        // last loop removes it.
        stackView.removeArrangedSubview(view);
        removed.push_back(view);
    }
    // Collects the constraints held by the removed views themselves, such as a fixed height; a
    // view used again afterwards needs them set anew.
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints;
    for (const auto& view : removed) {
        constraints.insert(constraints.end(), view->constraints().begin(), view->constraints().end());
    }
    NSLayoutConstraint::deactivate(constraints);
    for (const auto& view : removed) {
        view->removeFromSuperview();
    }
}

std::size_t textLineCount(const UILabel& label) {
    if (label.text().empty()) return 0;
    // Measures the whole text in the label's font at its current width with no height limit, so
    // the count may exceed the lines the label shows.
    const auto rect = NSString::boundingRect(
        label.text(), CGSize{label.bounds().size.width, std::numeric_limits<CGFloat>::max()},
        NSStringDrawingOptions::usesLineFragmentOrigin,
        {{NSAttributedString::Key::font, label.font()}});
    const CGFloat lineHeight = label.font().lineHeight();
    if (lineHeight <= 0) return 0;
    // Measured heights come rounded up to a small fraction of a point: one line measures a hair
    // more than the font's line height, which is no second line.
    constexpr CGFloat rounding = 1e-3;
    // With a line height of 20, a measured 40.01 gives 2.0005 - 0.001 and rounds up to 2; without
    // the subtraction it would be 3.
    return static_cast<std::size_t>(std::ceil(rect.size.height / lineHeight - rounding));
}

CGPoint dampedTranslation(const UIPanGestureRecognizer& pan, const UIView* in, CGSize limit,
                          CGPoint startCenter, CGFloat ratio) {
    const CGPoint t = pan.translation(in);
    const auto view = pan.view();
    if (!view) return t;
    const CGRect bounds = view->bounds();
    // Each axis is damped by itself, so a drag held back sideways can still move freely up and
    // down.
    return {damp(t.x + startCenter.x, bounds.midX(), limit.width, ratio),
            damp(t.y + startCenter.y, bounds.midY(), limit.height, ratio)};
}

namespace {

std::shared_ptr<UIViewController> controllerOf(const UIView& view,
                                               const std::shared_ptr<UIViewController>& root) {
    if (!root) return nullptr;
    // Asks only for a view that is already loaded, so the search does not make controllers load
    // theirs.
    if (root->viewIfLoaded().get() == &view) return root;
    // Depth first: children and all below them come before anything the controller presents.
    for (const auto& child : root->children())
        if (auto found = controllerOf(view, child)) return found;
    return controllerOf(view, root->presentedViewController());
}

} // namespace

std::shared_ptr<UIViewController> nearestViewController(const UIView& view) {
    const auto window = view.window();
    if (!window) return nullptr;
    // Climbs from the view itself through its superviews and stops at the first that is some
    // controller's root view, which makes the result the innermost one. A view outside a window
    // gives nothing, as the search starts from the window's root controller.
    for (const UIView* at = &view; at; ) {
        if (auto found = controllerOf(*at, window->rootViewController())) return found;
        const auto up = at->superview();
        at = up.get();
    }
    return nullptr;
}
