/*
 * Keeps the two lists through which constraints and the items they name find each other, and on
 * destruction empties both so that no constraint is left pointing at a dead item. It also creates
 * the solver's unknowns on demand and passes change notices to the owning view, if there is one.
 */
#include "UIKit/detail/LayoutItem.hpp"

#include "UIKit/NSLayoutConstraint.hpp"
#include "UIKit/UIView.hpp"

#include <algorithm>

namespace detail {

LayoutItem::~LayoutItem() {
    deactivateAllConstraints();
}

void LayoutItem::deactivateAllConstraints() noexcept {
    // Copies: deactivation edits both lists.
    const auto held = held_;
    for (const auto& constraint : held)
        constraint->itemWillDisappear(this);
    const auto referencing = referencing_;
    for (auto* constraint : referencing)
        constraint->itemWillDisappear(this);
    // Both lists end up empty, so when a subclass's destructor has already called this, the base
    // destructor's call finds nothing to do.
    held_.clear();
    referencing_.clear();
}

void LayoutItem::holdConstraint(std::shared_ptr<NSLayoutConstraint> constraint) {
    held_.push_back(std::move(constraint));
}

void LayoutItem::releaseConstraint(const NSLayoutConstraint* constraint) {
    std::erase_if(held_, [&](const auto& c) { return c.get() == constraint; });
}

void LayoutItem::addReferencingConstraint(NSLayoutConstraint* constraint) {
    referencing_.push_back(constraint);
}

void LayoutItem::removeReferencingConstraint(const NSLayoutConstraint* constraint) {
    std::erase(referencing_, constraint);
}

LayoutVariables& LayoutItem::variables() {
    // Made on first use; later calls return the same unknowns.
    if (!variables_) variables_ = std::make_unique<LayoutVariables>();
    return *variables_;
}

void LayoutItem::setNeedsConstraintUpdate() const {
    if (auto* view = layoutOwnerView()) view->setNeedsUpdateConstraints();
}

void LayoutItem::setNeedsLayoutPass() const {
    if (auto* view = layoutOwnerView()) view->setNeedsConstraintSolve();
}

} // namespace detail
