/*
 * Starts UIKit animations that change a view's transform, alpha or background colour. The slide
 * and bounce calls take their travel from offscreenOffset, add the caller's x and y and use the
 * sum as a translation; the two ways in share springIn and differ only in its spring values. The
 * ways out leave the view moved, scaled or transparent, but not hidden. The animation blocks
 * capture locals by reference, so they rely on being run before the UIView call returns.
 */
#include "Vitalune/Extensions/UIKit/UIView+Animations.hpp"

namespace {

using Transform = CGAffineTransform;
// Cubic mode runs a smooth curve through the keyframe values, while linear mode moves evenly from
// one to the next.
constexpr std::uint64_t cubic = UIViewKeyframeAnimationOptions::calculationModeCubic;
constexpr std::uint64_t linear = UIViewKeyframeAnimationOptions::calculationModeLinear;
constexpr std::uint64_t easeOut = UIViewAnimationOptions::curveEaseOut;

CGPoint plus(CGPoint a, CGFloat x, CGFloat y) {
    return {a.x + x, a.y + y};
}

} // namespace

CGPoint offscreenOffset(const UIView& view, SimpleAnimationEdge edge) {
    const auto superview = view.superview();
    if (!superview) return {0, 0};
    const CGRect frame = view.frame();
    const CGRect outer = superview->frame();
    // For a view at (20, 100) sized 80 × 40 in a 320 × 480 superview, top gives -140, bottom 380,
    // left -100 and right 300: just enough to put the view wholly past that edge.
    switch (edge) {
    case SimpleAnimationEdge::none:
        return {0, 0};
    case SimpleAnimationEdge::top:
        return {0, -frame.maxY()};
    case SimpleAnimationEdge::bottom:
        return {0, outer.height() - frame.minY()};
    case SimpleAnimationEdge::left:
        return {-frame.maxX(), 0};
    case SimpleAnimationEdge::right:
        return {outer.width() - frame.minX(), 0};
    }
    // Reached only for a value outside the enumerators, since each case returns.
    return {0, 0};
}

UIView& shake(UIView& view, SimpleAnimationEdge toward, CGFloat amount,
              Foundation::TimeInterval duration, Foundation::TimeInterval delay,
              UIView::Completion completion) {
    const CGSize size = view.bounds().size;
    CGFloat dx = 0;
    // Bottom and none both start from this downward move; they part in the loop, where only none
    // turns the direction.
    CGFloat dy = size.height * amount;
    if (toward == SimpleAnimationEdge::left) {
        dx = -size.width * amount;
        dy = 0;
    } else if (toward == SimpleAnimationEdge::right) {
        dx = size.width * amount;
        dy = 0;
    } else if (toward == SimpleAnimationEdge::top) {
        dy = -size.height * amount;
    }
    constexpr double step = 0.125;
    UIView::animateKeyframes(
        duration, delay, cubic,
        [&] {
            // For right with a width of 100 and an amount of 0.1 the offsets are 10, -8.5, 7.23,
            // -6.14 and so on, swinging to alternate sides. Seven swings fill 7/8 of the duration
            // and leave the last eighth for the return.
            for (int i = 0; i < 7; ++i) {
                // A copy for this step, because dx and dy change further down before the next
                // keyframe is added.
                const Transform offset = Transform::translation(dx, dy);
                UIView::addKeyframe(i * step, step, [&] { view.setTransform(offset); });
                // For none, (0, 10) is turned to (10, 0) and damped to (-8.5, 0), so the next
                // swing goes sideways; the turn on every other step makes the shake use both axes.
                if (toward == SimpleAnimationEdge::none && i % 2 == 0) {
                    const CGFloat turned = dx;
                    dx = dy;
                    dy = -turned;
                }
                dx *= -0.85;
                dy *= -0.85;
            }
            UIView::addKeyframe(7 * step, step, [&] { view.setTransform(Transform::identity()); });
        },
        std::move(completion));
    return view;
}

UIView& hop(UIView& view, SimpleAnimationEdge toward, CGFloat amount,
            Foundation::TimeInterval duration, Foundation::TimeInterval delay,
            UIView::Completion completion) {
    const CGSize size = view.bounds().size;
    CGFloat dx = 0;
    CGFloat dy = 0;
    CGFloat grow = 0;
    switch (toward) {
    case SimpleAnimationEdge::right:
        dx = size.width * amount;
        break;
    case SimpleAnimationEdge::left:
        dx = -size.width * amount;
        break;
    case SimpleAnimationEdge::top:
        dy = -size.height * amount;
        break;
    case SimpleAnimationEdge::bottom:
        dy = size.height * amount;
        break;
    case SimpleAnimationEdge::none:
        // Without an edge nothing moves: an amount of 0.2 gives a grow of 0.1, so the view swells
        // to 1.1 and then, on the second hop, to 1.05.
        grow = amount * 0.5;
        break;
    }
    const Transform far = Transform::translation(dx, dy).scaledBy(1 + grow, 1 + grow);
    const Transform near =
        Transform::translation(dx / 2, dy / 2).scaledBy(1 + grow / 2, 1 + grow / 2);
    UIView::animateKeyframes(
        duration, delay, linear,
        [&] {
            // The parts 0.28, 0.28, 0.28 and 0.16 add up to the whole duration, so the final
            // return is the quickest and ends exactly with the animation.
            UIView::addKeyframe(0, 0.28, [&] { view.setTransform(far); });
            UIView::addKeyframe(0.28, 0.28, [&] { view.setTransform(Transform::identity()); });
            UIView::addKeyframe(0.56, 0.28, [&] { view.setTransform(near); });
            UIView::addKeyframe(0.84, 0.16, [&] { view.setTransform(Transform::identity()); });
        },
        std::move(completion));
    return view;
}

UIView& popIn(UIView& view, CGFloat fromScale, Foundation::TimeInterval duration,
              Foundation::TimeInterval delay, UIView::Completion completion) {
    // The starting state is set outside the animation block, so it applies at once and the spring
    // has something to run from. With a delay, the view stays transparent until the delay is over.
    view.setHidden(false);
    view.setAlpha(0);
    view.setTransform(Transform::scale(fromScale, fromScale));
    UIView::animate(
        duration, delay, 0.55, 3, easeOut,
        [&] {
            view.setTransform(Transform::identity());
            view.setAlpha(1);
        },
        std::move(completion));
    return view;
}

UIView& popOut(UIView& view, CGFloat toScale, Foundation::TimeInterval duration,
               Foundation::TimeInterval delay, UIView::Completion completion) {
    UIView::animateKeyframes(
        duration, delay, cubic,
        [&] {
            UIView::addKeyframe(0, 0.2, [&] { view.setTransform(Transform::scale(1.1, 1.1)); });
            // The same scale as the keyframe before it: this is what holds the view at 1.1 from
            // 0.2 to 0.5 of the duration.
            UIView::addKeyframe(0.2, 0.3, [&] { view.setTransform(Transform::scale(1.1, 1.1)); });
            UIView::addKeyframe(0.5, 0.5, [&] {
                view.setTransform(Transform::scale(toScale, toScale));
                view.setAlpha(0);
            });
        },
        std::move(completion));
    return view;
}

UIView& fadeIn(UIView& view, Foundation::TimeInterval duration, Foundation::TimeInterval delay,
               UIView::Completion completion) {
    // Only visibility and alpha are touched; a view that popOut left scaled down keeps that
    // transform here, while popIn resets it.
    view.setHidden(false);
    view.setAlpha(0);
    UIView::animate(
        duration, delay, UIViewAnimationOptions::curveEaseInOut, [&] { view.setAlpha(1); },
        std::move(completion));
    return view;
}

UIView& fadeOut(UIView& view, Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                UIView::Completion completion) {
    UIView::animate(
        duration, delay, easeOut, [&] { view.setAlpha(0); }, std::move(completion));
    return view;
}

UIView& fadeColor(UIView& view, const UIColor& toColor, Foundation::TimeInterval duration,
                  Foundation::TimeInterval delay, UIView::Completion completion) {
    UIView::animate(
        duration, delay, UIViewAnimationOptions::curveEaseIn,
        [&] { view.setBackgroundColor(toColor); }, std::move(completion));
    return view;
}

namespace {

UIView& springIn(UIView& view, SimpleAnimationEdge from, CGFloat x, CGFloat y,
                 Foundation::TimeInterval duration, Foundation::TimeInterval delay, CGFloat damping,
                 CGFloat velocity, UIView::Completion completion) {
    // The offset is worked out before the transform is set, because a view's frame takes its
    // transform in. From the top, a maxY of 140 and a y of -20 start the view 160 points up.
    const CGPoint offset = plus(offscreenOffset(view, from), x, y);
    view.setTransform(Transform::translation(offset.x, offset.y));
    view.setHidden(false);
    UIView::animate(
        duration, delay, damping, velocity, easeOut,
        [&] {
            view.setTransform(Transform::identity());
            // Brings back a view that was faded out; one already opaque simply moves.
            view.setAlpha(1);
        },
        std::move(completion));
    return view;
}

} // namespace

UIView& slideIn(UIView& view, SimpleAnimationEdge from, CGFloat x, CGFloat y,
                Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                UIView::Completion completion) {
    return springIn(view, from, x, y, duration, delay, 1.0, 2, std::move(completion));
}

UIView& bounceIn(UIView& view, SimpleAnimationEdge from, CGFloat x, CGFloat y,
                 Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                 UIView::Completion completion) {
    return springIn(view, from, x, y, duration, delay, 0.58, 3, std::move(completion));
}

UIView& slideOut(UIView& view, SimpleAnimationEdge to, CGFloat x, CGFloat y,
                 Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                 UIView::Completion completion) {
    const CGPoint offset = plus(offscreenOffset(view, to), x, y);
    // Only the transform changes, so the view stays in its superview at the offset until the
    // transform is set again.
    UIView::animate(
        duration, delay, easeOut,
        [&] { view.setTransform(Transform::translation(offset.x, offset.y)); },
        std::move(completion));
    return view;
}

UIView& bounceOut(UIView& view, SimpleAnimationEdge to, CGFloat x, CGFloat y,
                  Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                  UIView::Completion completion) {
    const CGPoint delta = plus(offscreenOffset(view, to), x, y);
    // For a way out of 380 points down, the view first draws back 76 points up.
    const Transform back = Transform::translation(-0.2 * delta.x, -0.2 * delta.y);
    UIView::animateKeyframes(
        duration, delay, cubic,
        [&] {
            UIView::addKeyframe(0, 0.2, [&] { view.setTransform(back); });
            // Repeats the previous transform to hold the view drawn back until 0.4 of the
            // duration.
            UIView::addKeyframe(0.2, 0.2, [&] { view.setTransform(back); });
            UIView::addKeyframe(
                0.4, 0.6, [&] { view.setTransform(Transform::translation(delta.x, delta.y)); });
        },
        std::move(completion));
    return view;
}
