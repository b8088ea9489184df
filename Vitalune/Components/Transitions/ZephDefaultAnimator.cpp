/*
 * Gives each animated view a context, settles how long each context runs, and passes seeking,
 * resuming and changes of state on to them. animate() fills the map of contexts that the other
 * calls go through, and clean() empties it; with an empty map, seeking does nothing and resuming
 * returns 0. The transition is held weakly and asked for its working context whenever that is
 * needed.
 */
#include "Vitalune/Components/Transitions/ZephDefaultAnimator.hpp"

#include "Vitalune/Components/Transitions/ZephContext.hpp"
#include "Vitalune/Components/Transitions/ZephTransition.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIView.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

std::shared_ptr<ZephContext> ZephDefaultAnimatorBase::context() const {
    const auto transition = zeph_.lock();
    return transition ? transition->context() : nullptr;
}

bool ZephDefaultAnimatorBase::canAnimate(const std::shared_ptr<UIView>& view, bool appearing) {
    const auto working = context();
    assert(working && "the transition is running");
    if (!working) return false;
    const auto state = working->targetState(*view);
    // A view without a target state is turned down before the context kind is asked.
    if (!state) return false;
    return contextCanAnimate(*view, *state, appearing);
}

void ZephDefaultAnimatorBase::makeViewContext(const std::shared_ptr<UIView>& view, bool appearing) {
    const auto working = context();
    const auto snapshot = working->snapshotView(view);
    auto state = working->targetState(*view);
    assert(state && "an animated view has a target state");
    viewContexts_.set(view, makeContext(snapshot, state.value_or(ZephTargetState()), appearing));
}

double ZephDefaultAnimatorBase::animate(const std::vector<std::shared_ptr<UIView>>& fromViews,
                                        const std::vector<std::shared_ptr<UIView>>& toViews) {
    for (const auto& view : fromViews) makeViewContext(view, false);
    // The map replaces the entry of a view it already holds, so a view in both lists ends with the
    // appearing context.
    for (const auto& view : toViews) makeViewContext(view, true);
    double maximum = 0;
    for (const auto& [view, context] : viewContexts_.entries()) {
        const auto d = context->targetState().duration;
        double candidate = 0;
        if (d && !std::isinf(*d)) {
            context->setDuration(*d);
            candidate = *d;
        } else {
            // Reached without a duration or with an infinite one. Both estimates count towards the
            // maximum, but only the missing duration is set here; an infinite one has to wait
            // until all candidates are known.
            candidate = estimatedDuration(*context->snapshot(), context->targetState());
            if (!d) context->setDuration(candidate);
        }
        maximum = std::max(maximum, candidate);
    }
    for (const auto& [view, context] : viewContexts_.entries()) {
        const auto d = context->targetState().duration;
        // With candidates 0.5 and 0.3, a view that matches the longest runs for 0.5, or longer if
        // a context started before it reported more.
        if (d && std::isinf(*d) && *d > 0) context->setDuration(maximum);
        maximum = std::max(maximum, context->beginAnimations());
    }
    return maximum;
}

double ZephDefaultAnimatorBase::estimatedDuration(const UIView& snapshot,
                                                  const ZephTargetState& targetState) const {
    const auto& layer = *snapshot.layer();
    const auto p = layer.position();
    const auto s = layer.bounds().size;
    const auto t = layer.transform();
    const auto p2 = targetState.position.value_or(p);
    const auto s2 = targetState.size.value_or(s);
    const auto t2 = targetState.transform.value_or(t);
    const auto a = CATransform3DGetAffineTransform(t);
    const auto a2 = CATransform3DGetAffineTransform(t2);
    // Transforming the origin yields just the translation part, which is added to the layer's
    // position.
    const auto o = CGPoint{0, 0}.applying(a);
    const auto o2 = CGPoint{0, 0}.applying(a2);
    const double moved = std::hypot((p.x + o.x) - (p2.x + o2.x), (p.y + o.y) - (p2.y + o2.y));
    const auto sa = s.applying(a);
    const auto sb = s2.applying(a2);
    const double resized = std::hypot(sa.width - sb.width, sa.height - sb.height);
    double m = moved + resized;
    // This must come before std::min, which would let a NaN through.
    if (!std::isfinite(m)) m = 500;
    // A move by (30, 40) is 50 points and a size change of (60, 80) is 100, so m is 150 and the
    // result 0.258 s. The cap of 500 gives about 0.375 s.
    return 0.208 + std::min(m, 500.0) / 3000;
}

void ZephDefaultAnimatorBase::seekTo(double timePassed) {
    for (const auto& [view, context] : viewContexts_.entries()) context->seekTo(timePassed);
}

double ZephDefaultAnimatorBase::resume(double timePassed, bool reverse) {
    double maximum = 0;
    for (const auto& [view, context] : viewContexts_.entries()) {
        // Only views without a duration of their own are stretched, so that a full estimate still
        // fits after the time already passed: duration 0.3, estimate 0.25 and 0.2 s passed give
        // 0.45.
        if (!context->targetState().duration)
            context->setDuration(std::max(
                context->duration(),
                estimatedDuration(*context->snapshot(), context->targetState()) + timePassed));
        maximum = std::max(maximum, context->resume(timePassed, reverse));
    }
    return maximum;
}

void ZephDefaultAnimatorBase::apply(const ZephTargetState& state,
                                    const std::shared_ptr<UIView>& view) {
    // A view that has no context is ignored.
    if (const auto* context = viewContexts_.find(view.get())) (*context)->apply(state);
}

void ZephDefaultAnimatorBase::changeTarget(const ZephTargetState& state, bool isDestination,
                                           const std::shared_ptr<UIView>& view) {
    if (const auto* context = viewContexts_.find(view.get()))
        (*context)->changeTarget(state, isDestination);
}

void ZephDefaultAnimatorBase::clean() {
    // The contexts clean up while the map still holds them and their views; clearing first would
    // leave nothing to go through.
    for (const auto& [view, context] : viewContexts_.entries()) context->clean();
    viewContexts_.clear();
}
