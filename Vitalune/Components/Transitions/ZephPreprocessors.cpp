/*
 * Rewrites, step by step, the target states that the transition's context keeps for each view. A
 * step reads a state, changes its own copy and stores it back with setTargetState; the context is
 * the only thing the steps share. Order matters: pairing writes the `source` id that the geometry
 * step looks up, and cascading comes last, so it replaces delays that pairing has copied. The
 * context is fetched anew in each helper, and a step whose context is gone does nothing.
 */
#include "Vitalune/Components/Transitions/ZephPreprocessors.hpp"

#include "Vitalune/Components/Transitions/UIView+Zeph.hpp"
#include "Vitalune/Components/Transitions/ZephContext.hpp"
#include "Vitalune/Components/Transitions/ZephModifier.hpp"
#include "Vitalune/Components/Transitions/ZephTransition.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UITableView.hpp"
#include "UIKit/UIView.hpp"

#include <algorithm>

namespace {

// A table's cells live in its first subview.
std::shared_ptr<UIView> contentView(const std::shared_ptr<UIView>& view) {
    // A table without subviews stands for itself, since front() on an empty list is undefined.
    if (std::dynamic_pointer_cast<UITableView>(view) && !view->subviews().empty())
        return view->subviews().front();
    return view;
}

} // namespace

void IgnoreSubviewModifiersPreprocessor::process(const std::vector<std::shared_ptr<UIView>>& from,
                                                 const std::vector<std::shared_ptr<UIView>>& to) {
    clearSubviewStates(from);
    clearSubviewStates(to);
}

void IgnoreSubviewModifiersPreprocessor::clearSubviewStates(
    const std::vector<std::shared_ptr<UIView>>& views) {
    const auto working = context();
    if (!working) return;
    for (const auto& view : views) {
        const auto state = working->targetState(*view);
        // A stored false is not the same as an absent value: absent leaves the subviews alone,
        // while false still clears the direct subviews and true clears the whole subtree.
        if (!state || !state->ignoreSubviewModifiers) continue;
        const auto content = contentView(view);
        if (*state->ignoreSubviewModifiers) {
            clearDescendantStates(content);
            continue;
        }
        // With false, children lose their states but grandchildren keep theirs.
        for (const auto& subview : content->subviews()) working->setTargetState(subview, std::nullopt);
    }
}

// Clears depth first below `view`, whose own state stays. It uses the context without a test, so
// it may be called only while the transition has one, as clearSubviewStates has checked.
void IgnoreSubviewModifiersPreprocessor::clearDescendantStates(const std::shared_ptr<UIView>& view) {
    const auto working = context();
    for (const auto& subview : view->subviews()) {
        working->setTargetState(subview, std::nullopt);
        clearDescendantStates(subview);
    }
}

void ConditionalPreprocessor::process(const std::vector<std::shared_ptr<UIView>>& from,
                                      const std::vector<std::shared_ptr<UIView>>& to) {
    applyConditions(from, false);
    applyConditions(to, true);
}

void ConditionalPreprocessor::applyConditions(const std::vector<std::shared_ptr<UIView>>& views,
                                              bool isAppearing) {
    const auto working = context();
    if (!working) return;
    for (const auto& view : views) {
        const auto state = working->targetState(*view);
        if (!state || !state->conditionalModifiers) continue;
        // The loop runs over the list as it was before any condition matched; conditional
        // modifiers added by a matching pair are not evaluated in this pass.
        const auto pairs = *state->conditionalModifiers;
        for (const auto& [condition, modifiers] : pairs) {
            // An empty std::function would throw when called, so a pair without a condition is
            // skipped.
            if (!condition || !condition(ZephConditionalContext(zeph(), view, isAppearing))) continue;
            // Read again for each pair, so that matches add up: if the first and third conditions
            // hold, the third's modifiers are applied on top of the first's result. Starting from
            // `state` would lose the first's.
            auto current = working->targetState(*view).value_or(ZephTargetState());
            current.append(modifiers);
            working->setTargetState(view, std::move(current));
        }
    }
}

// Walks the destination views only, since a pair needs both sides; a view without an id, or whose
// id has no source view, keeps its state unchanged.
void MatchPreprocessor::process(const std::vector<std::shared_ptr<UIView>>&,
                                const std::vector<std::shared_ptr<UIView>>& toViews) {
    const auto working = context();
    if (!working) return;
    for (const auto& tv : toViews) {
        const auto id = ::zeph(tv).id();
        if (!id) continue;
        const auto fv = working->sourceView(*id);
        if (!fv) continue;
        auto to = working->targetState(*tv).value_or(ZephTargetState());
        auto from = working->targetState(*fv).value_or(ZephTargetState());
        to.source = *id;
        from.source = *id;
        // Copied even where the destination has nothing set, so the source view's own timing
        // modifiers are dropped and both halves of the pair move in step.
        from.arc = to.arc;
        from.duration = to.duration;
        from.timingFunction = to.timingFunction;
        from.delay = to.delay;
        from.spring = to.spring;
        const bool translucent =
            !fv->isOpaque() || fv->alpha() < 1 || !tv->isOpaque() || tv->alpha() < 1;
        // Either side can veto the cross-fade with nonFade. For two opaque views at alpha 1 only
        // one side fades; with one of them at alpha 0.9 both do.
        const bool crossFades = translucent && !to.nonFade && !from.nonFade;
        // The view that always fades depends on insertion order: the source view when the
        // destination is inserted first, otherwise the destination view. An opacity of 0 is the
        // far end of the animation, the near end being the view's own appearance.
        if (working->insertToViewFirst()) {
            from.opacity = 0.0f;
            if (crossFades) {
                to.opacity = 0.0f;
            } else {
                // Drops any opacity set by a modifier, so this side stays at its own opacity while
                // the other fades.
                to.opacity.reset();
                // The pair would otherwise show two shadows. The fading side gives up its shadow
                // only if the other side can show one, that is, does not clip to its bounds and
                // has displayShadow on.
                if (!tv->layer()->masksToBounds() && to.displayShadow) from.displayShadow = false;
            }
        } else {
            to.opacity = 0.0f;
            if (crossFades) {
                from.opacity = 0.0f;
            } else {
                from.opacity.reset();
                if (!fv->layer()->masksToBounds() && from.displayShadow) to.displayShadow = false;
            }
        }
        working->setTargetState(tv, std::move(to));
        working->setTargetState(fv, std::move(from));
    }
}

// Looks in the opposite direction for each side: source views search the destination views and
// destination views search the source views. An id with no counterpart leaves the state as it was.
void SourcePreprocessor::process(const std::vector<std::shared_ptr<UIView>>& fromViews,
                                 const std::vector<std::shared_ptr<UIView>>& toViews) {
    const auto working = context();
    if (!working) return;
    for (const auto& view : fromViews) {
        const auto state = working->targetState(*view);
        if (!state || !state->source) continue;
        if (const auto other = working->destinationView(*state->source))
            takeSourceGeometry(view, other);
    }
    for (const auto& view : toViews) {
        const auto state = working->targetState(*view);
        if (!state || !state->source) continue;
        if (const auto other = working->sourceView(*state->source)) takeSourceGeometry(view, other);
    }
}

// Reads the other view's layer and not its target state, so the outcome does not depend on which
// half of a pair is handled first.
void SourcePreprocessor::takeSourceGeometry(const std::shared_ptr<UIView>& view,
                                            const std::shared_ptr<UIView>& sourceView) {
    const auto working = context();
    const auto& container = working->container();
    const auto& s = *sourceView->layer();
    const auto& v = *view->layer();
    auto state = working->targetState(*view).value_or(ZephTargetState());
    // A layer's position is in its superview's coordinates and must be converted to the
    // container's; without a superview it is taken as it stands.
    const auto superview = sourceView->superview();
    state.position =
        superview ? container->convertFrom(s.position(), superview.get()) : s.position();
    state.transform = ZephLayer::accumulatedTransform(s, container->layer().get());
    // A size set by a modifier is discarded even when both sizes agree. A 100x100 view with a
    // 300x200 source gets 300x200; with a 100x100 source it gets no size at all.
    state.size.reset();
    if (v.bounds().size != s.bounds().size) state.size = s.bounds().size;
    // Unlike the shadow values below, a corner radius already in the state wins over the source's.
    if (!state.cornerRadius && v.cornerRadius() != s.cornerRadius())
        state.cornerRadius = s.cornerRadius();
    // From here on a value is written only where the layers differ; where they agree, whatever the
    // state already holds remains.
    if (v.shadowColor() != s.shadowColor()) state.shadowColor = s.shadowColor();
    if (v.shadowOpacity() != s.shadowOpacity()) state.shadowOpacity = static_cast<float>(s.shadowOpacity());
    if (v.shadowOffset() != s.shadowOffset()) state.shadowOffset = s.shadowOffset();
    if (v.shadowRadius() != s.shadowRadius()) state.shadowRadius = s.shadowRadius();
    if (v.shadowPath() != s.shadowPath()) state.shadowPath = s.shadowPath();
    if (v.contentsRect() != s.contentsRect()) state.contentsRect = s.contentsRect();
    if (v.contentsScale() != s.contentsScale()) state.contentsScale = s.contentsScale();
    // Position and transform were worked out against the container, so they hold only for a view
    // placed globally.
    state.coordinateSpace = ZephCoordinateSpace::global;
    working->setTargetState(view, std::move(state));
}

void CascadePreprocessor::process(const std::vector<std::shared_ptr<UIView>>& from,
                                  const std::vector<std::shared_ptr<UIView>>& to) {
    applyCascade(from);
    applyCascade(to);
}

void CascadePreprocessor::applyCascade(const std::vector<std::shared_ptr<UIView>>& views) {
    const auto working = context();
    if (!working) return;
    for (const auto& view : views) {
        const auto state = working->targetState(*view);
        if (!state || !state->cascade) continue;
        const auto cascade = *state->cascade;
        auto subviews = contentView(view)->subviews();
        // The stable sort keeps subviews that the direction ranks equal in their subview order.
        std::stable_sort(subviews.begin(), subviews.end(), [&](const auto& a, const auto& b) {
            return cascade.direction.comesBefore(*a, *b);
        });
        // The delay is read as this view is reached, so a cascade inside another one, if handled
        // later, starts from the delay the outer one gave it. With base 0.1, delta 0.02 and three
        // subviews, the delays are 0.1, 0.12 and 0.14, and the final delay is 0.16.
        const double base = state->delay;
        const double n = static_cast<double>(subviews.size());
        for (std::size_t i = 0; i < subviews.size(); ++i)
            setCascadeDelay(subviews[i], cascade.delayMatchedViews,
                            base + cascade.delta * static_cast<double>(i), base + cascade.delta * n);
    }
}

// Gives a whole subtree one delay. Unpaired views take `delay`; paired ones take `finalDelay` on
// both sides, so the two halves start together after the last step, or are left alone if
// delayMatchedViews is false. The walk goes on below a paired view either way.
void CascadePreprocessor::setCascadeDelay(const std::shared_ptr<UIView>& view,
                                          bool delayMatchedViews, double delay, double finalDelay) {
    const auto working = context();
    const auto setDelay = [&](const std::shared_ptr<UIView>& v, double value) {
        auto state = working->targetState(*v);
        // Views without a state are passed over, so a cascade never creates one.
        if (!state) return;
        state->delay = value;
        working->setTargetState(v, std::move(state));
    };
    const auto paired = working->pairedView(*view);
    if (!paired) {
        setDelay(view, delay);
    } else if (delayMatchedViews) {
        setDelay(view, finalDelay);
        setDelay(paired, finalDelay);
    }
    for (const auto& subview : view->subviews())
        setCascadeDelay(subview, delayMatchedViews, delay, finalDelay);
}
