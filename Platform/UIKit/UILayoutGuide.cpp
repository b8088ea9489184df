/*
 * Works out where a guide lies and hands out the anchors that constraints are built from. Each
 * anchor getter goes through anchor(), which pairs an attribute with a weak reference to the
 * guide. A free guide reports the frame last stored by setSolvedFrame(), while the built-in kinds
 * compute theirs from the owner at every call.
 */
#include "UIKit/UILayoutGuide.hpp"

#include "UIKit/UIView.hpp"

UILayoutGuide::~UILayoutGuide() = default;

std::shared_ptr<UIView> UILayoutGuide::owningView() const {
    if (!owner_) return nullptr;
    // Null when no shared_ptr owns the view, since the raw owner pointer is turned into a shared
    // one through the view's own weak reference.
    return std::static_pointer_cast<UIView>(owner_->weak_from_this().lock());
}

void UILayoutGuide::setOwningView(UIView* view) {
    if (owner_ == view) return;
    // Called on both sides of the assignment: the first call runs while layoutContainer() still
    // answers the old view, the second once it answers the new one.
    setNeedsConstraintUpdate();
    owner_ = view;
    setNeedsConstraintUpdate();
}

CGRect UILayoutGuide::layoutFrame() const {
    if (!owner_) return solvedFrame_;
    switch (kind_) {
    case Kind::free:
        return solvedFrame_;
    case Kind::safeArea:
        // The rectangle starts at zero and takes just the size from the bounds, so a shifted
        // bounds origin does not move it. A 400 by 800 view with insets of 50 at the top and 30 at
        // the bottom gives {0, 50, 400, 720}.
        return UIEdgeInsetsInsetRect(CGRect({0, 0}, owner_->bounds().size),
                                     owner_->safeAreaInsets());
    case Kind::layoutMargins:
        return UIEdgeInsetsInsetRect(CGRect({0, 0}, owner_->bounds().size),
                                     owner_->layoutMargins());
    }
    return solvedFrame_;
}

std::weak_ptr<detail::LayoutItem> UILayoutGuide::weakLayoutItem() {
    return std::static_pointer_cast<detail::LayoutItem>(weak_from_this().lock());
}

NSLayoutAnchor UILayoutGuide::anchor(NSLayoutAttribute attribute) {
    return NSLayoutAnchor(weakLayoutItem(), attribute);
}

NSLayoutXAxisAnchor UILayoutGuide::leftAnchor() {
    return anchor(NSLayoutAttribute::left);
}
NSLayoutXAxisAnchor UILayoutGuide::rightAnchor() {
    return anchor(NSLayoutAttribute::right);
}
NSLayoutXAxisAnchor UILayoutGuide::leadingAnchor() {
    return anchor(NSLayoutAttribute::leading);
}
NSLayoutXAxisAnchor UILayoutGuide::trailingAnchor() {
    return anchor(NSLayoutAttribute::trailing);
}
NSLayoutXAxisAnchor UILayoutGuide::centerXAnchor() {
    return anchor(NSLayoutAttribute::centerX);
}
NSLayoutYAxisAnchor UILayoutGuide::topAnchor() {
    return anchor(NSLayoutAttribute::top);
}
NSLayoutYAxisAnchor UILayoutGuide::bottomAnchor() {
    return anchor(NSLayoutAttribute::bottom);
}
NSLayoutYAxisAnchor UILayoutGuide::centerYAnchor() {
    return anchor(NSLayoutAttribute::centerY);
}
NSLayoutDimension UILayoutGuide::widthAnchor() {
    return anchor(NSLayoutAttribute::width);
}
NSLayoutDimension UILayoutGuide::heightAnchor() {
    return anchor(NSLayoutAttribute::height);
}
