/*
 * Picks one animation for the whole screen and writes it as modifiers into the context's target
 * states for the two controllers' root views. process ignores the view lists it is given; it asks
 * chosenAnimation for the kind, gives both root views a common base state, then adds what that
 * kind needs, with distances from slideOffset. For many kinds it also sets on the context which
 * view is inserted first. It needs a transition with both controllers, their views loaded, and a
 * context; lacking any of these it changes nothing.
 */
#include "Vitalune/Components/Transitions/DefaultAnimationPreprocessor.hpp"

#include "Vitalune/Components/Transitions/CAMediaTimingFunction+Zeph.hpp"
#include "Vitalune/Components/Transitions/UIViewController+Zeph.hpp"
#include "Vitalune/Components/Transitions/ZephAnimator.hpp"
#include "Vitalune/Components/Transitions/ZephContext.hpp"
#include "Vitalune/Components/Transitions/ZephModifier.hpp"
#include "Vitalune/Components/Transitions/ZephTransition.hpp"
#include "Vitalune/Extensions/UIKit/UIColor+Components.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UIView.hpp"

#include <cassert>

namespace {

using Type = ZephDefaultAnimationType;
using Case = Type::Case;
using Direction = Type::Direction;

} // namespace

// The sign follows from comparing the direction with `appearing`. In a container 400 wide,
// direction left gives an appearing view x = 400, so it enters from the right, and a disappearing
// one x = -400. A given size replaces the container's, and with neither a size nor a context the
// offset is zero. `transposed` swaps the axes at the end, turning (400, 0) into (0, 400).
CGPoint DefaultAnimationPreprocessor::slideOffset(Direction direction, bool appearing,
                                                  std::optional<CGSize> size,
                                                  bool transposed) const {
    CGSize s = size.value_or(CGSize{});
    if (!size)
        if (const auto working = context()) s = working->container()->bounds().size;
    CGPoint p{};
    if (direction == Direction::left || direction == Direction::right)
        p = {((direction == Direction::right) == appearing) ? -s.width : s.width, 0};
    else
        p = {0, ((direction == Direction::down) == appearing) ? -s.height : s.height};
    if (transposed) std::swap(p.x, p.y);
    return p;
}

// Settles the kind in stages: the transition's own setting, then a controller's setting if that is
// automatic, then the unwrapping of selectBy, then a fallback by transition type. Empty means
// there is no transition or a side is missing, which differs from `none`, a real answer that asks
// for no default animation.
std::optional<ZephDefaultAnimationType> DefaultAnimationPreprocessor::chosenAnimation() const {
    const auto transition = zeph();
    if (!transition) return std::nullopt;
    const auto& to = transition->toViewController();
    const auto& from = transition->fromViewController();
    if (!to || !from) return std::nullopt;
    auto candidate = transition->defaultAnimation();
    if (candidate.kind() == Case::auto_) {
        const auto navigation = to->navigationController();
        const auto tabs = to->tabBarController();
        if (transition->inNavigationController() && navigation) {
            // The leading :: is needed because the member zeph() hides the free function inside
            // this class.
            candidate = ::zeph(std::static_pointer_cast<UIViewController>(navigation))
                            .config()
                            .navigationAnimation;
        } else if (transition->inTabBarController() && tabs) {
            candidate =
                ::zeph(std::static_pointer_cast<UIViewController>(tabs)).config().tabBarAnimation;
        } else {
            // Presenting reads the incoming controller and dismissing the outgoing one, so the
            // same modal controller's setting governs both ways.
            const auto& controller = transition->isPresenting() ? to : from;
            candidate = ::zeph(controller).config().modalAnimation;
        }
    }
    // A member chosen from a selectBy may itself be one: it is resolved by the same rule.
    while (candidate.kind() == Case::selectBy) {
        // Taken as a separate value before the assignment, so overwriting the candidate cannot
        // disturb the member being read.
        const Type member =
            transition->isPresenting() ? candidate.presenting() : candidate.dismissing();
        candidate = member;
    }
    // Reached when the settings, or the selectBy member they led to, are still automatic. An
    // animator able to handle either root view then suppresses the default. An animation chosen
    // explicitly skips this test and is returned even if such an animator exists.
    if (candidate.kind() == Case::auto_) {
        const auto toView = to->view();
        const auto fromView = from->view();
        for (const auto& animator : transition->animators())
            if (animator->canAnimate(toView, true) || animator->canAnimate(fromView, false))
                return Type::none();
        const auto d =
            Type::direction(transition->defaultAnimationDirectionStrategy(), transition->isPresenting());
        if (transition->inNavigationController())
            candidate = Type::push(d);
        else if (transition->inTabBarController())
            candidate = Type::slide(d);
        else
            candidate = Type::fade();
    }
    return candidate;
}

void DefaultAnimationPreprocessor::process(const std::vector<std::shared_ptr<UIView>>&,
                                           const std::vector<std::shared_ptr<UIView>>&) {
    const auto transition = zeph();
    if (!transition) return;
    const auto& toController = transition->toViewController();
    const auto& fromController = transition->fromViewController();
    if (!toController || !fromController || !toController->isViewLoaded() ||
        !fromController->isViewLoaded())
        return;
    const auto working = context();
    // With assertions compiled out, the check that follows still returns before the context is
    // used.
    assert(working && "the transition has its context while it prepares");
    if (!working) return;
    const auto animation = chosenAnimation();
    if (!animation || animation->kind() == Case::none) return;

    const auto toView = toController->view();
    const auto fromView = fromController->view();
    // Drops whatever state the view had, while append below keeps it and adds to its end. The
    // order of calls therefore matters: a replace after an append loses the appended modifiers.
    const auto replace = [&](const std::shared_ptr<UIView>& view, const ZephModifiers& modifiers) {
        working->setTargetState(view, ZephTargetState(modifiers));
    };
    const auto append = [&](const std::shared_ptr<UIView>& view, const ZephModifiers& modifiers) {
        auto state = working->targetState(*view).value_or(ZephTargetState());
        state.append(modifiers);
        working->setTargetState(view, std::move(state));
    };

    // Both views start from the same curve and duration, and modifiers set on them earlier are
    // discarded.
    for (const auto& view : {fromView, toView})
        replace(view, {ZephModifier::timingFunction(ZephTimingFunctions::standard()),
                       ZephModifier::duration(0.35)});

    const auto black = UIColor::blackColor();
    const ZephModifiers shadowList = {ZephModifier::shadowOpacity(0.5), ZephModifier::shadowColor(black),
                                      ZephModifier::shadowRadius(5), ZephModifier::shadowOffset({0, 0}),
                                      ZephModifier::masksToBounds(false)};
    const auto shadowOpacity0 = ZephModifier::shadowOpacity(0);
    // The shadow modifiers are nested in beginWith while shadowOpacity0 stays outside it. The
    // cases below give the two together to the view that crosses the full container, so keep them
    // paired.
    const auto beginShadow = ZephModifier::beginWith(shadowList);
    const auto overlay = ZephModifier::overlay(black, 0.1);
    const auto decel = ZephModifier::timingFunction(ZephTimingFunctions::deceleration());
    const auto d = animation->direction();
    // The divisor shortens the travel to make one view lag behind the other. For a push to the
    // left in a container 390 wide, the outgoing view's offset is -390 / 3 = -130 while the
    // incoming one's is the full 390. slideOffset is virtual, so an override changes the distance
    // in every case that slides.
    const auto slide = [&](bool appearing, double divisor) {
        const auto p = slideOffset(d, appearing, std::nullopt, false);
        return ZephModifier::translate(p.x / divisor, p.y / divisor, 0);
    };

    switch (animation->kind()) {
    case Case::push:
        working->setInsertToViewFirst(false);
        append(fromView, {slide(false, 3), overlay, decel});
        append(toView, {slide(true, 1), shadowOpacity0, beginShadow, decel});
        break;
    case Case::pull:
        working->setInsertToViewFirst(true);
        append(fromView, {slide(false, 1), shadowOpacity0, beginShadow});
        append(toView, {slide(true, 3), overlay});
        break;
    case Case::cover:
        working->setInsertToViewFirst(false);
        append(fromView, {overlay, decel});
        append(toView, {slide(true, 1), shadowOpacity0, beginShadow, decel});
        break;
    case Case::uncover:
        working->setInsertToViewFirst(true);
        append(fromView, {slide(false, 1), shadowOpacity0, beginShadow});
        append(toView, {overlay});
        break;
    // Both views move the same full distance, so their edges stay together and neither covers the
    // other. The insertion flag is left as it was.
    case Case::slide:
        append(fromView, {slide(false, 1)});
        append(toView, {slide(true, 1)});
        break;
    case Case::zoomSlide:
        append(fromView, {slide(false, 1), ZephModifier::scale(0.8)});
        append(toView, {slide(true, 1), ZephModifier::scale(0.8)});
        break;
    case Case::pageIn:
        working->setInsertToViewFirst(false);
        append(fromView, {ZephModifier::scale(0.7), overlay, decel});
        append(toView, {slide(true, 1), shadowOpacity0, beginShadow, decel});
        break;
    case Case::pageOut:
        working->setInsertToViewFirst(true);
        append(fromView, {slide(false, 1), shadowOpacity0, beginShadow});
        append(toView, {ZephModifier::scale(0.7), overlay});
        break;
    case Case::zoom:
        working->setInsertToViewFirst(false);
        append(fromView, {ZephModifier::scale(1.3)});
        append(toView, {ZephModifier::scale(0.7)});
        break;
    case Case::zoomOut:
        working->setInsertToViewFirst(true);
        append(fromView, {ZephModifier::fade()});
        append(toView, {ZephModifier::scale(1.3)});
        break;
    // Here replace throws away the base curve and the 0.35 duration for the views that fade. A
    // view that is not replaced keeps them, and both then get durationMatchLongest appended.
    case Case::fade: {
        if (transition->isPresenting() || !transition->fromOverFullScreen())
            replace(toView, {ZephModifier::fade()});
        // No background colour on an opaque view counts as not translucent. A background with
        // alpha 0.5 makes the outgoing view fade too, in either direction.
        const auto background = fromView->backgroundColor();
        const bool translucent =
            !fromView->isOpaque() || (background && rgbaComponents(*background).alpha < 1);
        if ((!transition->isPresenting() && transition->toOverFullScreen()) || translucent)
            replace(fromView, {ZephModifier::fade()});
        append(toView, {ZephModifier::durationMatchLongest()});
        append(fromView, {ZephModifier::durationMatchLongest()});
        break;
    }
    // A kind without a case keeps just the base curve and duration.
    default: break;
    }
}
