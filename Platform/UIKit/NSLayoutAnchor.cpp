/*
 * Builds constraints from anchors: each relation method passes its relation, multiplier and
 * constant to one helper, which takes the items out of the weak anchors and calls
 * NSLayoutConstraint::make. The result is inactive and held by the caller alone, so it dies if
 * dropped before it is activated.
 */
#include "UIKit/NSLayoutAnchor.hpp"

#include "UIKit/detail/LayoutItem.hpp"

namespace {

// A null `second` means a constant alone and becomes a null item with notAnAttribute. item() locks
// a weak pointer, so a first item that is gone arrives as null and trips the constructor's
// assertion.
std::shared_ptr<NSLayoutConstraint> relate(const NSLayoutAnchor& first, NSLayoutRelation relation,
                                           const NSLayoutAnchor* second, CGFloat multiplier,
                                           CGFloat constant) {
    return NSLayoutConstraint::make(
        first.item(), first.attribute(), relation, second ? second->item() : nullptr,
        second ? second->attribute() : NSLayoutAttribute::notAnAttribute, multiplier, constant);
}

} // namespace

std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor::constraintEqualTo(const NSLayoutAnchor& other,
                                                                      CGFloat constant) const {
    return relate(*this, NSLayoutRelation::equal, &other, 1, constant);
}

std::shared_ptr<NSLayoutConstraint>
NSLayoutAnchor::constraintGreaterThanOrEqualTo(const NSLayoutAnchor& other,
                                               CGFloat constant) const {
    return relate(*this, NSLayoutRelation::greaterThanOrEqual, &other, 1, constant);
}

std::shared_ptr<NSLayoutConstraint>
NSLayoutAnchor::constraintLessThanOrEqualTo(const NSLayoutAnchor& other, CGFloat constant) const {
    return relate(*this, NSLayoutRelation::lessThanOrEqual, &other, 1, constant);
}

// With a multiplier of 0.5 and a constant of 10, another width of 200 gives 110. A call with one
// number picks the overload above, where that number is the constant.
std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor::constraintEqualTo(const NSLayoutAnchor& other,
                                                                      CGFloat multiplier,
                                                                      CGFloat constant) const {
    return relate(*this, NSLayoutRelation::equal, &other, multiplier, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor::constraintEqualToConstant(CGFloat c) const {
    return relate(*this, NSLayoutRelation::equal, nullptr, 1, c);
}

std::shared_ptr<NSLayoutConstraint>
NSLayoutAnchor::constraintGreaterThanOrEqualToConstant(CGFloat c) const {
    return relate(*this, NSLayoutRelation::greaterThanOrEqual, nullptr, 1, c);
}

std::shared_ptr<NSLayoutConstraint>
NSLayoutAnchor::constraintLessThanOrEqualToConstant(CGFloat c) const {
    return relate(*this, NSLayoutRelation::lessThanOrEqual, nullptr, 1, c);
}
