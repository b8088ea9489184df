/*
 * Keeps a constraint and its two items in step. Activation registers it with both: the first item
 * gets a shared pointer and so owns it, the second only a plain pointer back. Changes to constant
 * or priority raise the version and, while active, ask the first item for a layout pass, whereas
 * switching on or off marks both items for a constraint update. Deactivation and a dying item undo
 * the registration.
 */
#include "UIKit/NSLayoutConstraint.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/detail/LayoutItem.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <ostream>

using detail::isDimension;

std::ostream& operator<<(std::ostream& out, NSLayoutAttribute attribute) {
    switch (attribute) {
    case NSLayoutAttribute::notAnAttribute:
        return out << "notAnAttribute";
    case NSLayoutAttribute::left:
        return out << "left";
    case NSLayoutAttribute::right:
        return out << "right";
    case NSLayoutAttribute::top:
        return out << "top";
    case NSLayoutAttribute::bottom:
        return out << "bottom";
    case NSLayoutAttribute::leading:
        return out << "leading";
    case NSLayoutAttribute::trailing:
        return out << "trailing";
    case NSLayoutAttribute::width:
        return out << "width";
    case NSLayoutAttribute::height:
        return out << "height";
    case NSLayoutAttribute::centerX:
        return out << "centerX";
    case NSLayoutAttribute::centerY:
        return out << "centerY";
    }
    return out << "?";
}

std::ostream& operator<<(std::ostream& out, NSLayoutRelation relation) {
    switch (relation) {
    case NSLayoutRelation::lessThanOrEqual:
        return out << "<=";
    case NSLayoutRelation::equal:
        return out << "==";
    case NSLayoutRelation::greaterThanOrEqual:
        return out << ">=";
    }
    return out << "?";
}

// Each item is kept twice: the weak handle tells whether it still lives, the plain pointer serves
// for calls and comparisons. Without a second item the second attribute is forced to
// notAnAttribute, whatever was passed.
NSLayoutConstraint::NSLayoutConstraint(const std::shared_ptr<detail::LayoutItem>& first,
                                       NSLayoutAttribute firstAttribute, NSLayoutRelation relation,
                                       const std::shared_ptr<detail::LayoutItem>& second,
                                       NSLayoutAttribute secondAttribute, CGFloat multiplier,
                                       CGFloat constant)
    : firstWeak_(first), secondWeak_(second), first_(first.get()), second_(second.get()),
      firstAttribute_(firstAttribute),
      secondAttribute_(second ? secondAttribute : NSLayoutAttribute::notAnAttribute),
      relation_(relation), multiplier_(multiplier), constant_(constant) {
    assert(first && "a constraint needs a first item");
    assert(firstAttribute != NSLayoutAttribute::notAnAttribute &&
           "a constraint needs a first attribute");
    assert((!second || isDimension(firstAttribute) == isDimension(secondAttribute_)) &&
           "a dimension can only be related to a dimension");
    // `width == 20` passes; `left == 20` does not, as a position needs another item to be measured
    // from.
    assert((second || isDimension(firstAttribute)) &&
           "only a dimension can be related to a constant alone");
}

NSLayoutConstraint::~NSLayoutConstraint() = default;

std::shared_ptr<NSLayoutConstraint>
NSLayoutConstraint::make(const std::shared_ptr<detail::LayoutItem>& first,
                         NSLayoutAttribute firstAttribute, NSLayoutRelation relation,
                         const std::shared_ptr<detail::LayoutItem>& second,
                         NSLayoutAttribute secondAttribute, CGFloat multiplier, CGFloat constant) {
    return Foundation::makeShared<NSLayoutConstraint>(first, firstAttribute, relation, second,
                                                      secondAttribute, multiplier, constant);
}

std::shared_ptr<detail::LayoutItem> NSLayoutConstraint::firstItem() const {
    return first_ ? firstWeak_.lock() : nullptr;
}

std::shared_ptr<detail::LayoutItem> NSLayoutConstraint::secondItem() const {
    return second_ ? secondWeak_.lock() : nullptr;
}

void NSLayoutConstraint::setConstant(CGFloat constant) {
    // An unchanged value leaves the version alone and asks for no layout pass.
    if (constant == constant_) return;
    constant_ = constant;
    ++version_;
    if (active_) first_->setNeedsLayoutPass();
}

void NSLayoutConstraint::setPriority(UILayoutPriority priority) {
    // Clamped before the comparison: 1500 on a constraint already at 1000 becomes 1000 and changes
    // nothing.
    priority = std::clamp(priority, UILayoutPriority{1}, UILayoutPriorityLevel::required);
    if (priority == priority_) return;
    priority_ = priority;
    ++version_;
    if (active_) first_->setNeedsLayoutPass();
}

void NSLayoutConstraint::setActive(bool active) {
    if (active == active_) return;
    if (active) {
        auto first = firstItem();
        if (!first) return;
        auto second = secondItem();
        // A set pointer with an expired handle means the second item has gone; activation stops
        // before any state has changed.
        if (second_ && !second) return;
        active_ = true;
        // shared_from_this() needs the constraint to be owned by a shared_ptr already, as make()
        // arranges.
        first->holdConstraint(shared_from_this());
        // No ownership is given here, so this pointer must be taken back before the constraint
        // dies, which deactivation does.
        if (second) second->addReferencingConstraint(this);
        first->setNeedsConstraintUpdate();
        if (second) second->setNeedsConstraintUpdate();
        return;
    }
    // Keep this constraint alive until it is fully detached: its first item may hold the last
    // reference.
    const auto self = shared_from_this();
    // Cleared before the items are called, so a nested setActive(false) returns at once.
    active_ = false;
    if (first_) {
        first_->setNeedsConstraintUpdate();
        first_->releaseConstraint(this);
    }
    if (second_) {
        second_->setNeedsConstraintUpdate();
        second_->removeReferencingConstraint(this);
    }
}

void NSLayoutConstraint::activate(
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& c : constraints)
        c->setActive(true);
}

void NSLayoutConstraint::deactivate(
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& c : constraints)
        c->setActive(false);
}

// Uses weak_from_this().lock() and not shared_from_this(), which would throw out of a noexcept
// function if no shared owner were left; `self` is then null.
void NSLayoutConstraint::itemWillDisappear(const detail::LayoutItem* item) noexcept {
    // The item is being destroyed: detach from the other item only, and forget the dying one.
    // The other item may hold the last reference to this constraint.
    const auto self = weak_from_this().lock();
    if (active_) {
        active_ = false;
        if (first_ && first_ != item) {
            first_->setNeedsConstraintUpdate();
            first_->releaseConstraint(this);
        }
        if (second_ && second_ != item) {
            second_->setNeedsConstraintUpdate();
            second_->removeReferencingConstraint(this);
        }
    }
    // Outside the active check, so an inactive constraint forgets the item too. Both pointers
    // match when an item is related to itself, such as its width to its height, and both are
    // cleared.
    if (first_ == item) first_ = nullptr;
    if (second_ == item) second_ = nullptr;
}

std::ostream& operator<<(std::ostream& out, const NSLayoutConstraint& c) {
    const auto* first = c.firstItemPointer();
    out << (first ? first->layoutClassName() : std::string("(gone)")) << '.' << c.firstAttribute()
        << ' ' << c.relation() << ' ';
    // Tests the attribute, not the pointer, so a second item that is gone still prints, as
    // "(gone)". A multiplier of 1 and a constant of 0 are left out; -8 prints as " - 8", its sign
    // moved into the operator.
    if (c.secondAttribute() != NSLayoutAttribute::notAnAttribute) {
        const auto* second = c.secondItemPointer();
        out << (second ? second->layoutClassName() : std::string("(gone)")) << '.'
            << c.secondAttribute();
        if (c.multiplier() != 1) out << " * " << c.multiplier();
        if (c.constant() != 0) out << (c.constant() < 0 ? " - " : " + ") << std::abs(c.constant());
    } else {
        out << c.constant();
    }
    if (c.priority() < UILayoutPriorityLevel::required) out << " @" << c.priority();
    return out;
}
