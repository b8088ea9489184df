#include "UIKit/detail/ViewGeometry.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIWindow.hpp"

namespace detail {

Projection transformToRoot(const UIView& view) {
    Projection result;
    for (const UIView* v = &view; const UIView* parent = v->superviewPointer(); v = parent)
        result = result.then(Projection::placedIn(*v->layer(), *parent->layer()));
    return result;
}

namespace {

constexpr CGPoint nowhere{std::numeric_limits<CGFloat>::infinity(),
                          std::numeric_limits<CGFloat>::infinity()};

} // namespace

CGPoint toRoot(const UIView& view, CGPoint point) {
    return transformToRoot(view).apply(point).value_or(nowhere);
}

CGPoint fromRoot(const UIView& view, CGPoint point) {
    const auto map = transformToRoot(view);
    if (map.isAffine()) {
        // As CGAffineTransform inverts: a map that cannot be inverted is left as it is.
        const CGAffineTransform affine{map.m[0][0], map.m[1][0], map.m[0][1],
                                       map.m[1][1], map.m[0][2], map.m[1][2]};
        return point.applying(affine.inverted());
    }
    const auto inverse = map.inverted();
    if (!inverse) return nowhere;
    return inverse->apply(point).value_or(nowhere);
}

namespace {

// The safe rectangle of `view` in the root's space; `own` receives the view's bounds there.
CGRect safeRectInRoot(const UIView& view, CGRect& own) {
    own = view.convert(view.bounds(), nullptr);
    CGRect safe;
    if (const UIView* parent = view.superviewPointer()) {
        // Only the parent's unsafe margins cover the view: past an edge of the parent where it
        // has none (a screen pushed half off its side, say), the view is not inset.
        CGRect parentOwn;
        const CGRect parentSafe = safeRectInRoot(*parent, parentOwn);
        const auto low = [](CGFloat viewEdge, CGFloat safeEdge, CGFloat parentEdge) {
            return safeEdge > parentEdge ? std::max(viewEdge, safeEdge) : viewEdge;
        };
        const auto high = [](CGFloat viewEdge, CGFloat safeEdge, CGFloat parentEdge) {
            return safeEdge < parentEdge ? std::min(viewEdge, safeEdge) : viewEdge;
        };
        const CGFloat minX = low(own.minX(), parentSafe.minX(), parentOwn.minX());
        const CGFloat minY = low(own.minY(), parentSafe.minY(), parentOwn.minY());
        const CGFloat maxX = high(own.maxX(), parentSafe.maxX(), parentOwn.maxX());
        const CGFloat maxY = high(own.maxY(), parentSafe.maxY(), parentOwn.maxY());
        safe = {minX, minY, maxX - minX, maxY - minY};
        if (maxX <= minX || maxY <= minY) safe = CGRect(own.origin, CGSize::zero());
    } else if (const auto* window = dynamic_cast<const UIWindow*>(&view)) {
        safe = UIEdgeInsetsInsetRect(own, window->windowSafeAreaInsets());
    } else {
        safe = own;
    }
    return UIEdgeInsetsInsetRect(safe, view.additionalSafeAreaInsets());
}

} // namespace

UIEdgeInsets safeAreaInsetsOf(const UIView& view) {
    CGRect own;
    const CGRect safe = safeRectInRoot(view, own);
    return {std::max<CGFloat>(0, safe.minY() - own.minY()),
            std::max<CGFloat>(0, safe.minX() - own.minX()),
            std::max<CGFloat>(0, own.maxY() - safe.maxY()),
            std::max<CGFloat>(0, own.maxX() - safe.maxX())};
}

} // namespace detail
