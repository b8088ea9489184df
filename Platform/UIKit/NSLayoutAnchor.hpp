#pragma once
// An anchor names one attribute (an edge, a centre or a dimension) of a view or a layout guide and
// makes constraints against another anchor or a constant. A cheap value that holds its item
// weakly; main queue only. Constraints made here are inactive until activated.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/NSLayoutConstraint.hpp"

#include <memory>

class NSLayoutAnchor {
public:
    NSLayoutAnchor(std::weak_ptr<detail::LayoutItem> item, NSLayoutAttribute attribute)
        : item_(std::move(item)), attribute_(attribute) {}

    [[nodiscard]] std::shared_ptr<detail::LayoutItem> item() const { return item_.lock(); }
    [[nodiscard]] NSLayoutAttribute attribute() const { return attribute_; }

    // this = other + constant (relations as named).
    [[nodiscard]] std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const NSLayoutAnchor& other,
                                                                        CGFloat constant = 0) const;
    [[nodiscard]] std::shared_ptr<NSLayoutConstraint>
    constraintGreaterThanOrEqualTo(const NSLayoutAnchor& other, CGFloat constant = 0) const;
    [[nodiscard]] std::shared_ptr<NSLayoutConstraint>
    constraintLessThanOrEqualTo(const NSLayoutAnchor& other, CGFloat constant = 0) const;

    // Dimensions only: this = other × multiplier + constant.
    [[nodiscard]] std::shared_ptr<NSLayoutConstraint>
    constraintEqualTo(const NSLayoutAnchor& other, CGFloat multiplier, CGFloat constant) const;
    // Dimensions only: this = constant (or ≥ / ≤).
    [[nodiscard]] std::shared_ptr<NSLayoutConstraint> constraintEqualToConstant(CGFloat c) const;
    [[nodiscard]] std::shared_ptr<NSLayoutConstraint>
    constraintGreaterThanOrEqualToConstant(CGFloat c) const;
    [[nodiscard]] std::shared_ptr<NSLayoutConstraint>
    constraintLessThanOrEqualToConstant(CGFloat c) const;

private:
    std::weak_ptr<detail::LayoutItem> item_;
    NSLayoutAttribute attribute_;
};

// The three kinds of anchor share one type; the names follow what each anchor is for.
using NSLayoutXAxisAnchor = NSLayoutAnchor;
using NSLayoutYAxisAnchor = NSLayoutAnchor;
using NSLayoutDimension = NSLayoutAnchor;
