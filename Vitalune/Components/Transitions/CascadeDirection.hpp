#pragma once
// The order in which a cascade staggers the subviews of a view: by their frames' edges, from a
// centre outwards or inwards. Read from its name, with leading and trailing resolved against the
// reading direction of the current language when the name is read. Value type.

#include "CoreGraphics/CGGeometry.hpp"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string_view>

class UIView;

class CascadeDirection {
public:
    enum class Kind { topToBottom, bottomToTop, leftToRight, rightToLeft, radial, inverseRadial };

    CascadeDirection() = default;
    explicit CascadeDirection(Kind kind, CGPoint center = {}) : kind_(kind), center_(center) {}
    [[nodiscard]] static CascadeDirection radial(CGPoint center) { return CascadeDirection(Kind::radial, center); }
    [[nodiscard]] static CascadeDirection inverseRadial(CGPoint center) {
        return CascadeDirection(Kind::inverseRadial, center);
    }
    // "topToBottom", "bottomToTop", "leftToRight", "rightToLeft", "leadingToTrailing",
    // "trailingToLeading" (exactly so); nothing for any other name.
    [[nodiscard]] static std::optional<CascadeDirection> named(std::string_view name);

    [[nodiscard]] Kind kind() const { return kind_; }
    // The centre of the radial kinds, in the cascading view's coordinates.
    [[nodiscard]] CGPoint center() const { return center_; }

    // This direction's ordering of two subviews of one view (frames and centres in that view's
    // coordinates): whether `a` starts before `b`. A strict weak ordering for a stable sort.
    [[nodiscard]] bool comesBefore(const UIView& a, const UIView& b) const;
    [[nodiscard]] static bool topToBottomOrder(const UIView& a, const UIView& b);
    [[nodiscard]] static bool bottomToTopOrder(const UIView& a, const UIView& b);
    [[nodiscard]] static bool leftToRightOrder(const UIView& a, const UIView& b);
    [[nodiscard]] static bool rightToLeftOrder(const UIView& a, const UIView& b);
    [[nodiscard]] static std::function<bool(const UIView&, const UIView&)> radialOrder(CGPoint center);
    [[nodiscard]] static std::function<bool(const UIView&, const UIView&)>
    inverseRadialOrder(CGPoint center);
    // leftToRight, or rightToLeft when the current language is written right to left; and the
    // other way round.
    [[nodiscard]] static CascadeDirection leadingToTrailing();
    [[nodiscard]] static CascadeDirection trailingToLeading();

    bool operator==(const CascadeDirection&) const = default;

private:
    Kind kind_ = Kind::topToBottom;
    CGPoint center_{};
};

std::ostream& operator<<(std::ostream& out, const CascadeDirection& direction);
