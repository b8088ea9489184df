#include "UIKit/detail/ViewGeometry.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIWindow.hpp"

namespace detail {

CGAffineTransform transformToRoot(const UIView& view) {
    CGAffineTransform result;
    for (const UIView* v = &view; v->superviewPointer(); v = v->superviewPointer())
        result = result.concatenating(v->layer()->transformToSuperlayer());
    return result;
}

namespace {

// The safe rectangle of `view` in the root's space; `own` receives the view's bounds there.
CGRect safeRectInRoot(const UIView& view, CGRect& own) {
    own = view.convert(view.bounds(), nullptr);
    CGRect safe;
    if (const UIView* parent = view.superviewPointer()) {
        CGRect parentOwn;
        safe = safeRectInRoot(*parent, parentOwn).intersection(own);
        if (safe.isEmpty()) safe = CGRect(own.origin, CGSize::zero());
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
