#pragma once
// Small view helpers: border lines, rounded selected corners, a cross-fade of the next content
// change, clearing a stack view, the lines a label's text needs and a damped pan translation.
// Main queue.

#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/TimeInterval.hpp"
#include "UIKit/UIBezierPath.hpp"
#include "UIKit/UIColor.hpp"

#include <cstddef>
#include <memory>

class UIViewController;

class UILabel;
class UIPanGestureRecognizer;
class UIStackView;
class UIView;

// A line of `thickness` along the view's top (bottom) edge, inset from its left and right.
std::shared_ptr<UIView> addTopBorder(UIView& view, const UIColor& color, CGFloat thickness,
                                     CGFloat leftInset = 0, CGFloat rightInset = 0);
std::shared_ptr<UIView> addBottomBorder(UIView& view, const UIColor& color, CGFloat thickness,
                                        CGFloat leftInset = 0, CGFloat rightInset = 0);
// Masks the view to its current bounds with only `corners` rounded; call again when it resizes.
void roundCorners(UIView& view, UIRectCorner corners, CGFloat radius);
// The next content change of the view cross-fades over `duration` seconds.
void fadeTransition(UIView& view, Foundation::TimeInterval duration);
// Takes every arranged view out of the stack, deactivates their own constraints and removes them.
void removeAllArrangedSubviewsAndConstraints(UIStackView& stackView);
// The controller nearest up the view's chain: the one whose root view is the view or its nearest
// ancestor that is one, looked for among the controllers of the view's window (children and
// presented ones); null outside a window.
[[nodiscard]] std::shared_ptr<UIViewController> nearestViewController(const UIView& view);
// The lines the label's text needs at its current width (0 without text).
[[nodiscard]] std::size_t textLineCount(const UILabel& label);
// The pan's translation from `startCenter`, keeping only `ratio` of what goes beyond `limit` from
// the centre of the gesture's view.
[[nodiscard]] CGPoint dampedTranslation(const UIPanGestureRecognizer& pan, const UIView* in,
                                        CGSize limit, CGPoint startCenter, CGFloat ratio);
