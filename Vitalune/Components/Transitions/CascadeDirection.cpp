/*
 * Reads a cascade direction from its name, compares two subviews by it and prints it. A parsed
 * name ends as one of the four edge kinds, since the leading and trailing forms are turned into
 * left or right at once and the radial kinds need a centre that a name cannot give. comesBefore
 * picks the comparison for the stored kind, and the comparisons can also be used on their own.
 * They are all strict, so views at equal positions count as equivalent and a stable sort keeps
 * their given order.
 */
#include "Vitalune/Components/Transitions/CascadeDirection.hpp"

#include "Vitalune/Components/Transitions/ReadingDirection.hpp"
#include "UIKit/UIView.hpp"

#include <cmath>
#include <ostream>

namespace {

CGFloat distance(CGPoint a, CGPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

std::optional<CascadeDirection> CascadeDirection::named(std::string_view name) {
    if (name == "topToBottom") return CascadeDirection(Kind::topToBottom);
    if (name == "bottomToTop") return CascadeDirection(Kind::bottomToTop);
    if (name == "leftToRight") return CascadeDirection(Kind::leftToRight);
    if (name == "rightToLeft") return CascadeDirection(Kind::rightToLeft);
    if (name == "leadingToTrailing") return leadingToTrailing();
    if (name == "trailingToLeading") return trailingToLeading();
    return std::nullopt;
}

// The language is read once, here. The result holds a plain left or right kind, so a later
// language change does not alter it.
CascadeDirection CascadeDirection::leadingToTrailing() {
    return CascadeDirection(isRightToLeftLanguage() ? Kind::rightToLeft : Kind::leftToRight);
}

CascadeDirection CascadeDirection::trailingToLeading() {
    return CascadeDirection(isRightToLeftLanguage() ? Kind::leftToRight : Kind::rightToLeft);
}

bool CascadeDirection::topToBottomOrder(const UIView& a, const UIView& b) {
    return a.frame().minY() < b.frame().minY();
}

bool CascadeDirection::bottomToTopOrder(const UIView& a, const UIView& b) {
    const auto ay = a.frame().maxY(), by = b.frame().maxY();
    // Views sharing a bottom edge are ordered by right edge: with both maxY at 100 and maxX at 50
    // and 80, the one at 80 starts first. The exact comparison keeps the ordering transitive,
    // which a tolerance would not.
    if (ay != by) return ay > by;
    return a.frame().maxX() > b.frame().maxX();
}

bool CascadeDirection::leftToRightOrder(const UIView& a, const UIView& b) {
    return a.frame().minX() < b.frame().minX();
}

bool CascadeDirection::rightToLeftOrder(const UIView& a, const UIView& b) {
    return a.frame().maxX() > b.frame().maxX();
}

std::function<bool(const UIView&, const UIView&)> CascadeDirection::radialOrder(CGPoint center) {
    // The centre is captured by value, so the returned function may outlive the argument.
    return [center](const UIView& a, const UIView& b) {
        return distance(a.center(), center) < distance(b.center(), center);
    };
}

std::function<bool(const UIView&, const UIView&)>
CascadeDirection::inverseRadialOrder(CGPoint center) {
    return [center](const UIView& a, const UIView& b) {
        return distance(a.center(), center) > distance(b.center(), center);
    };
}

bool CascadeDirection::comesBefore(const UIView& a, const UIView& b) const {
    switch (kind_) {
    case Kind::topToBottom: return topToBottomOrder(a, b);
    case Kind::bottomToTop: return bottomToTopOrder(a, b);
    case Kind::leftToRight: return leftToRightOrder(a, b);
    case Kind::rightToLeft: return rightToLeftOrder(a, b);
    case Kind::radial: return radialOrder(center_)(a, b);
    case Kind::inverseRadial: return inverseRadialOrder(center_)(a, b);
    }
    return false;
}

std::ostream& operator<<(std::ostream& out, const CascadeDirection& direction) {
    // Indexed by the enum's value, so the names must stay in the order in which Kind declares its
    // members.
    static constexpr const char* names[] = {"topToBottom", "bottomToTop", "leftToRight",
                                            "rightToLeft", "radial",      "inverseRadial"};
    out << names[static_cast<int>(direction.kind())];
    if (direction.kind() == CascadeDirection::Kind::radial ||
        direction.kind() == CascadeDirection::Kind::inverseRadial)
        out << '(' << direction.center().x << ", " << direction.center().y << ')';
    return out;
}
