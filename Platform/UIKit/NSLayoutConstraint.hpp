#pragma once
// NSLayoutConstraint: one linear relation between attributes of two layout items (views or layout
// guides), `first.attribute  relation  second.attribute × multiplier + constant`, or between one
// attribute and a constant. While active it is held by its first item and takes part in the
// layout of the tree that item is in. Items are held weakly; a constraint whose item goes away is
// deactivated. Shared as std::shared_ptr; main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/UIGeometry.hpp"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace detail {
class LayoutEngine;
class LayoutItem;
}

// Leading and trailing are the left and right edges: text here runs left to right.
enum class NSLayoutAttribute {
    notAnAttribute,
    left,
    right,
    top,
    bottom,
    leading,
    trailing,
    width,
    height,
    centerX,
    centerY
};

enum class NSLayoutRelation { lessThanOrEqual = -1, equal = 0, greaterThanOrEqual = 1 };

namespace detail {
// Width and height: sizes, not positions.
inline bool isDimension(NSLayoutAttribute attribute) {
    return attribute == NSLayoutAttribute::width || attribute == NSLayoutAttribute::height;
}
} // namespace detail

std::ostream& operator<<(std::ostream& out, NSLayoutAttribute attribute);
std::ostream& operator<<(std::ostream& out, NSLayoutRelation relation);

class NSLayoutConstraint : public std::enable_shared_from_this<NSLayoutConstraint> {
public:
    // `second` may be null (then `secondAttribute` is notAnAttribute and the relation is to the
    // constant alone). Asserts that the first item exists and that a dimension is not related to
    // a position.
    NSLayoutConstraint(const std::shared_ptr<detail::LayoutItem>& first,
                       NSLayoutAttribute firstAttribute, NSLayoutRelation relation,
                       const std::shared_ptr<detail::LayoutItem>& second,
                       NSLayoutAttribute secondAttribute, CGFloat multiplier, CGFloat constant);
    ~NSLayoutConstraint();

    [[nodiscard]] static std::shared_ptr<NSLayoutConstraint>
    make(const std::shared_ptr<detail::LayoutItem>& first, NSLayoutAttribute firstAttribute,
         NSLayoutRelation relation, const std::shared_ptr<detail::LayoutItem>& second,
         NSLayoutAttribute secondAttribute, CGFloat multiplier = 1, CGFloat constant = 0);

    // The items; null once they are gone.
    [[nodiscard]] std::shared_ptr<detail::LayoutItem> firstItem() const;
    [[nodiscard]] std::shared_ptr<detail::LayoutItem> secondItem() const;
    // The items without taking ownership, for the layout engine; null once they are gone (an
    // active constraint hears of it from the item, an inactive one sees its handle expire).
    [[nodiscard]] detail::LayoutItem* firstItemPointer() const {
        return first_ && !firstWeak_.expired() ? first_ : nullptr;
    }
    [[nodiscard]] detail::LayoutItem* secondItemPointer() const {
        return second_ && !secondWeak_.expired() ? second_ : nullptr;
    }
    [[nodiscard]] NSLayoutAttribute firstAttribute() const { return firstAttribute_; }
    [[nodiscard]] NSLayoutAttribute secondAttribute() const { return secondAttribute_; }
    [[nodiscard]] NSLayoutRelation relation() const { return relation_; }
    [[nodiscard]] CGFloat multiplier() const { return multiplier_; }

    [[nodiscard]] CGFloat constant() const { return constant_; }
    // May change while active; the next layout pass uses the new value.
    void setConstant(CGFloat constant);
    [[nodiscard]] UILayoutPriority priority() const { return priority_; }
    // Clamped to 1...1000. May change while active.
    void setPriority(UILayoutPriority priority);
    [[nodiscard]] const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    [[nodiscard]] bool isActive() const { return active_; }
    // Activating a constraint whose items are gone does nothing.
    void setActive(bool active);
    static void activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

    // Bumped by every change the solver must see (constant, priority); the layout engine compares
    // it with the version it solved with.
    [[nodiscard]] unsigned version() const { return version_; }

    // Called by an item that is going away: the constraint lets go of it and deactivates.
    void itemWillDisappear(const detail::LayoutItem* item) noexcept;

    // Whether the layout has already reported this constraint as unsatisfiable (it is reported
    // once, however many passes drop it).
    [[nodiscard]] bool conflictReported() const { return conflictReported_; }
    void setConflictReported() { conflictReported_ = true; }

private:
    friend class detail::LayoutEngine;

    std::weak_ptr<detail::LayoutItem> firstWeak_;
    std::weak_ptr<detail::LayoutItem> secondWeak_;
    detail::LayoutItem* first_ = nullptr;
    detail::LayoutItem* second_ = nullptr;
    NSLayoutAttribute firstAttribute_;
    NSLayoutAttribute secondAttribute_;
    NSLayoutRelation relation_;
    CGFloat multiplier_;
    CGFloat constant_;
    UILayoutPriority priority_ = UILayoutPriorityLevel::required;
    std::string identifier_;
    bool active_ = false;
    bool conflictReported_ = false;
    unsigned version_ = 0;
    // Marks of the layout engine's rebuilds: the last one that used the constraint, and the last
    // one that found it already in its solver.
    unsigned usedStamp_ = 0;
    unsigned presentStamp_ = 0;
};

// "first.top == second.bottom × 1 + 15 @750", for logs and test failures.
std::ostream& operator<<(std::ostream& out, const NSLayoutConstraint& constraint);
