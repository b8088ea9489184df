/*
 * Answers questions about a running transition for preprocessors and for the conditions of
 * conditional modifiers. Each call locks the weak references afresh, asks the transition or its
 * context, and gives false or nothing when a needed object is gone. Nothing is cached, so two
 * calls can differ if the transition ends between them.
 */
#include "Vitalune/Components/Transitions/ZephPreprocessor.hpp"

#include "Vitalune/Components/Transitions/ZephContext.hpp"
#include "Vitalune/Components/Transitions/ZephTransition.hpp"
#include "UIKit/UIView.hpp"

void BasePreprocessor::process(const std::vector<std::shared_ptr<UIView>>&,
                               const std::vector<std::shared_ptr<UIView>>&) {}

// Callers hold the returned pointer for the length of their step and must test it for null first.
std::shared_ptr<ZephContext> BasePreprocessor::context() const {
    const auto transition = zeph_.lock();
    return transition ? transition->context() : nullptr;
}

bool ZephConditionalContext::isPresenting() const {
    const auto zeph = zeph_.lock();
    return zeph && zeph->isPresenting();
}

bool ZephConditionalContext::isInTabbarController() const {
    const auto zeph = zeph_.lock();
    return zeph && zeph->inTabBarController();
}

bool ZephConditionalContext::isInNavbarController() const {
    const auto zeph = zeph_.lock();
    return zeph && zeph->inNavigationController();
}

std::shared_ptr<UIView> ZephConditionalContext::matchedView() const {
    const auto zeph = zeph_.lock();
    const auto view = view_.lock();
    // A live transition may still have no context, so that is tested apart from the two weak
    // references.
    if (!zeph || !view || !zeph->context()) return nullptr;
    return zeph->context()->pairedView(*view);
}

std::optional<std::pair<std::shared_ptr<UIView>, std::shared_ptr<UIView>>>
ZephConditionalContext::matchedAncestorView() const {
    const auto zeph = zeph_.lock();
    const auto view = view_.lock();
    if (!zeph || !view || !zeph->context()) return std::nullopt;
    const auto& context = *zeph->context();
    for (auto ancestor = view->superview(); ancestor; ancestor = ancestor->superview()) {
        // Tested before the pair lookup, so the container ends the walk even if it has a pair
        // itself.
        if (ancestor == context.container()) return std::nullopt;
        if (auto paired = context.pairedView(*ancestor)) return std::pair(ancestor, paired);
    }
    // Reached when the superview chain runs out without meeting the container.
    return std::nullopt;
}

std::shared_ptr<UIViewController> ZephConditionalContext::fromViewController() const {
    const auto zeph = zeph_.lock();
    return zeph ? zeph->fromViewController() : nullptr;
}

std::shared_ptr<UIViewController> ZephConditionalContext::toViewController() const {
    const auto zeph = zeph_.lock();
    return zeph ? zeph->toViewController() : nullptr;
}
