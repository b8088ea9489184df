#pragma once
// The constraint maker: a small language for a view's constraints, used inside
// UIView::makeConstraints / remakeConstraints / updateConstraints:
//
//     view->makeConstraints([&](ConstraintMaker& make) {
//         make.edges().equalToSuperview().inset(10);
//         make.top().equalTo(icon->bottomAnchor()).offset(15);
//         make.width().equalTo(other).multipliedBy(0.25).priority(500);
//         make.height().greaterThanOrEqualTo(1);
//     });
//
// Each description names one or more attributes of the view, a relation and a target; it becomes
// one NSLayoutConstraint per attribute when the block ends. Targets: a view or a layout guide
// (its same attribute), an anchor (that attribute), or a number (a dimension's constant; for an
// edge or centre, the superview's same attribute plus the number). Main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/NSLayoutAnchor.hpp"
#include "UIKit/UIGeometry.hpp"

#include <deque>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class UIView;
class UILayoutGuide;

// What a description relates its attributes to.
class ConstraintTarget {
public:
    template <class V>
    requires std::is_base_of_v<UIView, V> ConstraintTarget(const std::shared_ptr<V>& view)
        : item_(std::static_pointer_cast<detail::LayoutItem>(view)), kind_(Kind::item) {}
    template <class G>
    requires std::is_base_of_v<UILayoutGuide, G> ConstraintTarget(const std::shared_ptr<G>& guide)
        : item_(std::static_pointer_cast<detail::LayoutItem>(guide)), kind_(Kind::item) {}
    ConstraintTarget(const NSLayoutAnchor& anchor)
        : item_(anchor.item()), attribute_(anchor.attribute()), kind_(Kind::anchor) {}
    ConstraintTarget(double value) : kind_(Kind::number), size_{value, value} {}
    ConstraintTarget(int value) : ConstraintTarget(static_cast<double>(value)) {}
    // For size (width, height) and center (x, y) descriptions.
    ConstraintTarget(const CGSize& size) : kind_(Kind::number), size_(size) {}
    ConstraintTarget(const CGPoint& point) : kind_(Kind::number), size_{point.x, point.y} {}

    enum class Kind { item, anchor, number, superview };
    [[nodiscard]] static ConstraintTarget superview() { return ConstraintTarget(Kind::superview); }

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] const std::shared_ptr<detail::LayoutItem>& item() const { return item_; }
    [[nodiscard]] NSLayoutAttribute attribute() const { return attribute_; }
    // The number for a horizontal attribute (or a single number), and for a vertical one.
    [[nodiscard]] CGFloat horizontalValue() const { return size_.width; }
    [[nodiscard]] CGFloat verticalValue() const { return size_.height; }

private:
    explicit ConstraintTarget(Kind kind) : kind_(kind) {}

    std::shared_ptr<detail::LayoutItem> item_;
    NSLayoutAttribute attribute_ = NSLayoutAttribute::notAnAttribute;
    Kind kind_;
    CGSize size_;
};

// One description: attributes, then a relation and target, then adjustments.
class ConstraintDescription {
public:
    // More attributes for the same relation: `make.left().right().equalToSuperview()`.
    ConstraintDescription& left();
    ConstraintDescription& right();
    ConstraintDescription& top();
    ConstraintDescription& bottom();
    ConstraintDescription& leading();
    ConstraintDescription& trailing();
    ConstraintDescription& centerX();
    ConstraintDescription& centerY();
    ConstraintDescription& width();
    ConstraintDescription& height();
    ConstraintDescription& edges();
    ConstraintDescription& size();
    ConstraintDescription& center();

    ConstraintDescription& equalTo(const ConstraintTarget& target);
    ConstraintDescription& greaterThanOrEqualTo(const ConstraintTarget& target);
    ConstraintDescription& lessThanOrEqualTo(const ConstraintTarget& target);
    ConstraintDescription& equalToSuperview();
    ConstraintDescription& greaterThanOrEqualToSuperview();
    ConstraintDescription& lessThanOrEqualToSuperview();

    // Adds `amount` to every constant.
    ConstraintDescription& offset(CGFloat amount);
    // Moves edges inward: + for left, top, leading; − for right, bottom, trailing; a width or
    // height loses both of its insets; centres are unchanged.
    ConstraintDescription& inset(CGFloat amount);
    ConstraintDescription& inset(const UIEdgeInsets& insets);
    ConstraintDescription& multipliedBy(CGFloat multiplier);
    ConstraintDescription& dividedBy(CGFloat divisor);
    ConstraintDescription& priority(UILayoutPriority priority);

    // The constraints this description stands for, for `view` (the view being constrained).
    // Inactive; asserts that a relation was given.
    [[nodiscard]] std::vector<std::shared_ptr<NSLayoutConstraint>>
    makeConstraints(UIView& view) const;

private:
    ConstraintDescription& add(NSLayoutAttribute attribute);
    ConstraintDescription& relate(NSLayoutRelation relation, const ConstraintTarget& target);

    std::vector<NSLayoutAttribute> attributes_;
    std::optional<NSLayoutRelation> relation_;
    std::optional<ConstraintTarget> target_;
    CGFloat offset_ = 0;
    UIEdgeInsets insets_;
    CGFloat multiplier_ = 1;
    UILayoutPriority priority_ = UILayoutPriorityLevel::required;
};

class ConstraintMaker {
public:
    ConstraintMaker() = default;
    ConstraintMaker(const ConstraintMaker&) = delete;
    ConstraintMaker& operator=(const ConstraintMaker&) = delete;

    // Each starts a new description.
    ConstraintDescription& left() { return begin().left(); }
    ConstraintDescription& right() { return begin().right(); }
    ConstraintDescription& top() { return begin().top(); }
    ConstraintDescription& bottom() { return begin().bottom(); }
    ConstraintDescription& leading() { return begin().leading(); }
    ConstraintDescription& trailing() { return begin().trailing(); }
    ConstraintDescription& centerX() { return begin().centerX(); }
    ConstraintDescription& centerY() { return begin().centerY(); }
    ConstraintDescription& width() { return begin().width(); }
    ConstraintDescription& height() { return begin().height(); }
    ConstraintDescription& edges() { return begin().edges(); }
    ConstraintDescription& size() { return begin().size(); }
    ConstraintDescription& center() { return begin().center(); }

    [[nodiscard]] const std::deque<ConstraintDescription>& descriptions() const {
        return descriptions_;
    }

private:
    ConstraintDescription& begin() { return descriptions_.emplace_back(); }

    // A deque keeps references to earlier descriptions valid while later ones are added.
    std::deque<ConstraintDescription> descriptions_;
};
