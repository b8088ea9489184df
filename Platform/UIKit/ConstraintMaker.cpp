/*
 * Turns chained descriptions into NSLayoutConstraint objects. The chained calls only store
 * attributes, one relation with its target, and adjustments, and return the same description so
 * the chain can go on. The view is not looked at until makeConstraints, which walks the stored
 * attributes and combines each with the shared target, offset, insets, multiplier and priority.
 * Adjustments may therefore come before or after the relation in the chain.
 */
#include "UIKit/ConstraintMaker.hpp"

#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIView.hpp"

#include <cassert>

namespace {

using A = NSLayoutAttribute;

// Chooses which half of a number target applies: size().equalTo(CGSize{40, 20}) gives the width 40
// and the height 20. An attribute not listed here takes the vertical number.
bool isHorizontal(A a) {
    return a == A::left || a == A::right || a == A::leading || a == A::trailing ||
           a == A::centerX || a == A::width;
}

using detail::isDimension;

// What an inset adds to the constant of an attribute.
CGFloat insetFor(A a, const UIEdgeInsets& insets) {
    switch (a) {
    case A::left:
    case A::leading:
        return insets.left;
    case A::top:
        return insets.top;
    case A::right:
    case A::trailing:
        // Negative because a right edge goes inward by moving left: with an inset of 10, a target
        // edge at 300 gives 290.
        return -insets.right;
    case A::bottom:
        return -insets.bottom;
    case A::width:
        return -insets.horizontal();
    case A::height:
        return -insets.vertical();
    default:
        return 0;
    }
}

} // namespace

ConstraintDescription& ConstraintDescription::add(NSLayoutAttribute attribute) {
    attributes_.push_back(attribute);
    return *this;
}

ConstraintDescription& ConstraintDescription::left() {
    return add(A::left);
}
ConstraintDescription& ConstraintDescription::right() {
    return add(A::right);
}
ConstraintDescription& ConstraintDescription::top() {
    return add(A::top);
}
ConstraintDescription& ConstraintDescription::bottom() {
    return add(A::bottom);
}
ConstraintDescription& ConstraintDescription::leading() {
    return add(A::leading);
}
ConstraintDescription& ConstraintDescription::trailing() {
    return add(A::trailing);
}
ConstraintDescription& ConstraintDescription::centerX() {
    return add(A::centerX);
}
ConstraintDescription& ConstraintDescription::centerY() {
    return add(A::centerY);
}
ConstraintDescription& ConstraintDescription::width() {
    return add(A::width);
}
ConstraintDescription& ConstraintDescription::height() {
    return add(A::height);
}

ConstraintDescription& ConstraintDescription::edges() {
    // This is also the order in which makeConstraints returns the four constraints.
    return top().left().bottom().right();
}

ConstraintDescription& ConstraintDescription::size() {
    return width().height();
}

ConstraintDescription& ConstraintDescription::center() {
    return centerX().centerY();
}

ConstraintDescription& ConstraintDescription::relate(NSLayoutRelation relation,
                                                     const ConstraintTarget& target) {
    // Without asserts, a second relation would replace the first one and its target.
    assert(!relation_ && "a description takes one relation");
    relation_ = relation;
    target_ = target;
    return *this;
}

ConstraintDescription& ConstraintDescription::equalTo(const ConstraintTarget& target) {
    return relate(NSLayoutRelation::equal, target);
}

ConstraintDescription& ConstraintDescription::greaterThanOrEqualTo(const ConstraintTarget& target) {
    return relate(NSLayoutRelation::greaterThanOrEqual, target);
}

ConstraintDescription& ConstraintDescription::lessThanOrEqualTo(const ConstraintTarget& target) {
    return relate(NSLayoutRelation::lessThanOrEqual, target);
}

ConstraintDescription& ConstraintDescription::equalToSuperview() {
    return relate(NSLayoutRelation::equal, ConstraintTarget::superview());
}

ConstraintDescription& ConstraintDescription::greaterThanOrEqualToSuperview() {
    return relate(NSLayoutRelation::greaterThanOrEqual, ConstraintTarget::superview());
}

ConstraintDescription& ConstraintDescription::lessThanOrEqualToSuperview() {
    return relate(NSLayoutRelation::lessThanOrEqual, ConstraintTarget::superview());
}

ConstraintDescription& ConstraintDescription::offset(CGFloat amount) {
    // Offsets add up, so offset(5).offset(3) shifts by 8. The sign is the same for every
    // attribute, unlike an inset's.
    offset_ += amount;
    return *this;
}

ConstraintDescription& ConstraintDescription::inset(CGFloat amount) {
    return inset(UIEdgeInsets::all(amount));
}

ConstraintDescription& ConstraintDescription::inset(const UIEdgeInsets& insets) {
    // Insets add up as well: inset(10).inset(5) moves each edge inward by 15.
    insets_ = insets_ + insets;
    return *this;
}

ConstraintDescription& ConstraintDescription::multipliedBy(CGFloat multiplier) {
    // Factors combine, so multipliedBy(0.5).dividedBy(2) leaves 0.25. Offset and insets are not
    // scaled.
    multiplier_ *= multiplier;
    return *this;
}

ConstraintDescription& ConstraintDescription::dividedBy(CGFloat divisor) {
    assert(divisor != 0 && "dividing a constraint by zero");
    multiplier_ /= divisor;
    return *this;
}

ConstraintDescription& ConstraintDescription::priority(UILayoutPriority priority) {
    // The last priority given wins; it does not combine with an earlier one.
    priority_ = priority;
    return *this;
}

std::vector<std::shared_ptr<NSLayoutConstraint>>
ConstraintDescription::makeConstraints(UIView& view) const {
    assert(relation_ && target_ && "a constraint description needs a relation and a target");
    std::vector<std::shared_ptr<NSLayoutConstraint>> made;
    const auto self = static_cast<detail::LayoutItem&>(view).weakLayoutItem().lock();
    // Constraints are made from a shared pointer to the view, so a view whose weak item has
    // expired gets none.
    if (!self) return made;
    // Called only for targets that need it, so a view without a superview can still take a fixed
    // size or relate to another view. Where asserts are off, a missing superview yields null and
    // the attribute is skipped below.
    const auto superview = [&]() -> std::shared_ptr<detail::LayoutItem> {
        const auto parent = view.superview();
        assert(parent && "a constraint to the superview of a view without one");
        if (!parent) return nullptr;
        return static_cast<detail::LayoutItem&>(*parent).weakLayoutItem().lock();
    };
    for (const A attribute : attributes_) {
        // With inset(10).offset(2), left gets 10 + 2 = 12 and right gets -10 + 2 = -8.
        const CGFloat extra = offset_ + insetFor(attribute, insets_);
        std::shared_ptr<detail::LayoutItem> second;
        A secondAttribute = attribute;
        CGFloat multiplier = multiplier_;
        CGFloat constant = extra;
        switch (target_->kind()) {
        case ConstraintTarget::Kind::item:
            second = target_->item();
            break;
        case ConstraintTarget::Kind::anchor:
            second = target_->item();
            // The anchor's own attribute replaces the default of the same attribute, which lets a
            // top be tied to another view's bottom.
            secondAttribute = target_->attribute();
            break;
        case ConstraintTarget::Kind::superview:
            second = superview();
            break;
        case ConstraintTarget::Kind::number: {
            const CGFloat value =
                isHorizontal(attribute) ? target_->horizontalValue() : target_->verticalValue();
            // A dimension against a number has no second item, so the multiplier is folded into
            // the constant: width().equalTo(100).multipliedBy(0.5).offset(4) becomes 100 * 0.5 + 4
            // = 54.
            if (isDimension(attribute)) {
                secondAttribute = A::notAnAttribute;
                multiplier = 1;
                constant = value * multiplier_ + extra;
            } else {
                // An edge or centre at a distance from the superview's same attribute.
                second = superview();
                // The stored multiplier plays no part here. The number is added with its own sign,
                // so right().equalTo(-20) lies 20 inside the superview's right edge and
                // left().equalTo(20).offset(5) lies 25 inside the left one.
                multiplier = 1;
                constant = value + extra;
            }
            break;
        }
        }
        // Only a plain dimension may go without a second item; with a null target the attribute
        // gets no constraint.
        if (secondAttribute != A::notAnAttribute && !second) continue;
        auto c = NSLayoutConstraint::make(self, attribute, *relation_, second, secondAttribute,
                                          multiplier, constant);
        c->setPriority(priority_);
        made.push_back(std::move(c));
    }
    return made;
}
