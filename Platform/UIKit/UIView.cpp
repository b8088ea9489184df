/*
 * Keeps a tree of views in step with a tree of layers: geometry and appearance live in the layer,
 * while the subview order, the weak and raw superview links, tint, traits and display flags live
 * in the view. Setters of animatable values write to the layer through one helper, which also
 * records keyframe steps. The insertion methods meet in one place that sends the hooks, detaches
 * the view from its old superview, links it and passes tint, window and traits down the subtree;
 * removal shares the detaching step. Coordinate conversion and hit-testing work over the same
 * tree.
 */
#include "UIKit/UIView.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"

#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIWindow.hpp"
#include "UIKit/detail/LayoutEngine.hpp"
#include "UIKit/detail/ViewAnimation.hpp"
#include "UIKit/detail/ViewGeometry.hpp"
#include "UIKit/detail/ViewLayerDelegate.hpp"

#include <algorithm>
#include <cassert>
#include <cxxabi.h>
#include <typeinfo>
#include <utility>

namespace {

UIView::GestureRecognizerAttachHook gestureAttachHook = nullptr;

// Turns a type into its bare class name. The search for the last "::" stops at the first '<', so
// ns::Box<std::string> gives the head ns::Box, the separator at 2 and the result Box<std::string>.
// A name that cannot be demangled is used as it is.
std::string demangledClassName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : type.name();
    std::free(raw);
    // Unqualified: drop namespaces and enclosing classes, but keep template arguments whole.
    const auto bracket = name.find('<');
    const auto head = name.substr(0, bracket);
    const auto colon = head.rfind("::");
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

} // namespace

UIView::UIView() : UIView(CGRect::zero()) {}

UIView::UIView(const CGRect& frame) : UIView(frame, nullptr) {}

UIView::UIView(const CGRect& frame, std::shared_ptr<CALayer> layer)
    : layer_(layer ? std::move(layer) : Foundation::makeShared<CALayer>()),
      layerDelegate_(Foundation::makeShared<detail::ViewLayerDelegate>(*this)) {
    // The frame is set before the delegate exists, so a view made inside an animation block
    // starts where it is put.
    layer_->setFrame(frame.standardized());
    // Content is drawn at the screen's pixel density, so pictures at that scale are sharp.
    layer_->setContentsScale(UIScreen::mainScreen()->scale());
    layer_->setDelegate(layerDelegate_);
}

UIView::~UIView() {
    // This view's constraints go first, while it can still be named; the notifications they send
    // stop at this dying view (a tree whose root is going gets no new layout).
    dying_ = true;
    deactivateAllConstraints();
    layerDelegate_->detach();
    // Subviews and guides may outlive this view (held elsewhere) with constraints of their own:
    // they forget it now, so that nothing they do later, their own teardown included, reaches it.
    for (const auto& subview : subviews_) {
        // The weak link expires by itself, but the raw pointer would keep pointing at freed
        // memory, and it is the one the upward walks follow.
        subview->superviewRaw_ = nullptr;
        subview->superview_.reset();
    }
    for (const auto& guide : guides_)
        guide->setOwningView(nullptr);
    for (const auto* guide : {&safeAreaGuide_, &marginsGuide_})
        if (*guide) (*guide)->setOwningView(nullptr);
}

// typeid looks at the run-time type, so subclasses get their own name without overriding this;
// during construction or destruction it gives the class whose constructor or destructor is
// running.
std::string UIView::className() const {
    return demangledClassName(typeid(*this));
}

// ---- Geometry

namespace {

// A change of an animatable layer property through a view: inside a keyframe block the step is
// recorded; otherwise the layer's action (from the open block, if any) animates it.
template <class Set> void changeLayer(CALayer& layer, const char* key, const Set& set) {
    // The old value must be read before set() runs, and the step is recorded after it, when the
    // layer already holds the new value. Outside a keyframe block there is no old value and only
    // set() runs.
    const auto before = detail::valueBeforeKeyframeChange(layer, key);
    set();
    if (before) detail::recordKeyframeChange(layer, key, before);
}

} // namespace

CGRect UIView::frame() const {
    return layer_->frame();
}

// Splits the frame into bounds size and center, keeping the bounds origin. Frame {10, 20, 100, 50}
// with anchor point (0.5, 0.5) gives size 100 x 50 and center (60, 45). Going through setBounds()
// and setCenter() means that an unchanged part starts no animation and that a new size marks
// layout.
void UIView::setFrame(const CGRect& frame) {
    const CGRect f = frame.standardized();
    const CGPoint anchor = layer_->anchorPoint();
    setBounds(CGRect(bounds().origin, f.size));
    setCenter({f.minX() + anchor.x * f.width(), f.minY() + anchor.y * f.height()});
}

CGRect UIView::bounds() const {
    return layer_->bounds();
}

void UIView::setBounds(const CGRect& bounds) {
    const CGRect b = bounds.standardized();
    const CGRect old = layer_->bounds();
    if (b == old) return;
    changeLayer(*layer_, "bounds", [&] { layer_->setBounds(b); });
    // Moving only the origin, as scrolling does, asks for neither layout nor drawing here.
    if (b.size != old.size) didChangeBoundsSize();
}

CGPoint UIView::center() const {
    return layer_->position();
}

std::vector<UIAccessibilityCustomAction> UIView::accessibilityCustomActions() {
    return accessibilityCustomActions_;
}

void UIView::setAccessibilityCustomActions(std::vector<UIAccessibilityCustomAction> actions) {
    accessibilityCustomActions_ = std::move(actions);
}

void UIView::setCenter(const CGPoint& center) {
    if (center == layer_->position()) return;
    changeLayer(*layer_, "position", [&] { layer_->setPosition(center); });
}

CGAffineTransform UIView::transform() const {
    return layer_->affineTransform();
}

void UIView::setTransform(const CGAffineTransform& transform) {
    changeLayer(*layer_, "transform", [&] { layer_->setAffineTransform(transform); });
}

void UIView::didChangeBoundsSize() {
    setNeedsLayout();
    if (contentMode_ == UIViewContentMode::redraw || drawsContent_) markNeedsDisplay();
}

// ---- Appearance

CGFloat UIView::alpha() const {
    return layer_->opacity();
}

void UIView::setAlpha(CGFloat alpha) {
    const CGFloat a = std::clamp<CGFloat>(alpha, 0, 1);
    changeLayer(*layer_, "opacity", [&] { layer_->setOpacity(a); });
}

bool UIView::isHidden() const {
    return layer_->isHidden();
}

UIUserInterfaceStyle UIView::effectiveUserInterfaceStyle() const {
    for (const UIView* view = this; view; view = view->superviewRaw_) {
        if (view->interfaceStyle_ != UIUserInterfaceStyle::unspecified)
            return view->interfaceStyle_;
    }
    return UIScreen::mainScreen()->traitCollection().userInterfaceStyle;
}

void UIView::setHidden(bool hidden) {
    if (hidden == layer_->isHidden()) return;
    layer_->setHidden(hidden);
    if (auto* parent = superviewRaw_) parent->setNeedsLayout();
    hiddenDidChange();
}

bool UIView::clipsToBounds() const {
    return layer_->masksToBounds();
}

void UIView::setClipsToBounds(bool clips) {
    layer_->setMasksToBounds(clips);
}

std::optional<UIColor> UIView::backgroundColor() const {
    const auto& color = layer_->backgroundColor();
    if (!color) return std::nullopt;
    return UIColor(*color);
}

void UIView::setBackgroundColor(std::optional<UIColor> color) {
    std::optional<CGColor> cg;
    if (color) cg = color->cgColor();
    changeLayer(*layer_, "backgroundColor", [&] { layer_->setBackgroundColor(cg); });
}

UIColor UIView::tintColor() const {
    for (const UIView* v = this; v; v = v->superviewRaw_)
        if (v->tintColor_) return *v->tintColor_;
    return {0, 122.0 / 255.0, 1, 1};
}

void UIView::setTintColor(std::optional<UIColor> color) {
    if (color == tintColor_) return;
    tintColor_ = color;
    propagateTintColorChange();
}

// Stops at a subview with its own tint colour: everything below it inherits from there, so its
// effective colour did not change.
void UIView::propagateTintColorChange() {
    tintColorDidChange();
    for (const auto& subview : subviews_)
        if (!subview->tintColor_) subview->propagateTintColorChange();
}

void UIView::setContentMode(UIViewContentMode mode) {
    contentMode_ = mode;
}

void UIView::setMask(std::shared_ptr<UIView> mask) {
    // The mask is not in subviews_, so this member is what keeps it alive for the view, and
    // displayIfNeeded() has to visit it separately.
    mask_ = std::move(mask);
    layer_->setMask(mask_ ? mask_->layer_ : nullptr);
}

const std::shared_ptr<CALayer>& UIView::layer() const {
    return layer_;
}

std::shared_ptr<UIView> UIView::viewWithTag(std::int64_t tag) {
    if (tag_ == tag) return std::static_pointer_cast<UIView>(shared_from_this());
    for (const auto& subview : subviews_)
        if (auto found = subview->viewWithTag(tag)) return found;
    return nullptr;
}

// ---- The view tree

void UIView::addSubview(const std::shared_ptr<UIView>& view) {
    insertSubviewAt(view, subviews_.size());
}

void UIView::insertSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    insertSubviewAt(view, index);
}

void UIView::insertSubviewAbove(const std::shared_ptr<UIView>& view,
                                const std::shared_ptr<UIView>& sibling) {
    const auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    if (it == subviews_.end()) return addSubview(view);
    std::size_t index = static_cast<std::size_t>(it - subviews_.begin()) + 1;
    // The index is meant for the list after the view was taken out. With [A, B, C], putting A
    // above B starts at 2; A sits before that, so it becomes 1, and [B, C] turns into [B, A, C].
    if (view->superviewRaw_ == this) {
        const auto own = std::find(subviews_.begin(), subviews_.end(), view);
        if (static_cast<std::size_t>(own - subviews_.begin()) < index) --index;
    }
    insertSubviewAt(view, index);
}

void UIView::insertSubviewBelow(const std::shared_ptr<UIView>& view,
                                const std::shared_ptr<UIView>& sibling) {
    const auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    if (it == subviews_.end()) return insertSubviewAt(view, 0);
    std::size_t index = static_cast<std::size_t>(it - subviews_.begin());
    if (view->superviewRaw_ == this) {
        const auto own = std::find(subviews_.begin(), subviews_.end(), view);
        if (static_cast<std::size_t>(own - subviews_.begin()) < index) --index;
    }
    insertSubviewAt(view, index);
}

void UIView::bringSubviewToFront(const std::shared_ptr<UIView>& view) {
    if (view && view->superviewRaw_ == this) insertSubviewAt(view, subviews_.size());
}

void UIView::sendSubviewToBack(const std::shared_ptr<UIView>& view) {
    if (view && view->superviewRaw_ == this) insertSubviewAt(view, 0);
}

// The insertion methods above all end here. A view already in this list is only reordered and
// hears no hooks. Otherwise the order is will-hooks, detaching from the old superview, linking,
// then did-hooks, so each override sees the tree on its side of the change. The assertions vanish
// in builds with NDEBUG, so callers must keep their conditions: main thread, no null, no cycle.
void UIView::insertSubviewAt(const std::shared_ptr<UIView>& view, std::size_t index) {
    assert(Foundation::isMainThread() && "views are used on the main queue");
    assert(view && "adding a null subview");
    assert(view.get() != this && "a view cannot be its own subview");
    assert(!isDescendant(*view) && "adding an ancestor as a subview");
    if (view->superviewRaw_ == this) {
        // A move within this view: order only.
        auto keep = view;
        // `view` may be a reference into subviews_ itself, such as subviews()[0], so the copy
        // above is what gets inserted after this erase.
        std::erase(subviews_, view);
        // Callers may pass the size from before the erase: bringing a view to the front of three
        // passes 3, which is clamped to 2.
        index = std::min(index, subviews_.size());
        subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
        placeSublayer(index);
        return;
    }
    auto keep = view;
    // Both windows are read before any link changes, since window() finds them by walking up the
    // superviews.
    UIWindow* oldWindow = keep->window().get();
    UIWindow* newWindow = window().get();
    keep->willMoveToSuperview(this);
    if (oldWindow != newWindow) keep->willMoveToWindow(newWindow);
    if (keep->superviewRaw_) keep->detachFromSuperview();
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    placeSublayer(index);
    keep->superview_ = std::static_pointer_cast<UIView>(shared_from_this());
    keep->superviewRaw_ = this;
    // The subtree joins this tree's layout: its own engine (if it was laid out alone) goes.
    keep->engine_.reset();
    setNeedsUpdateConstraints();
    keep->setNeedsLayout();
    if (!keep->tintColor_) keep->propagateTintColorChange();
    didAddSubview(*keep);
    keep->didMoveToSuperview();
    if (oldWindow == newWindow) return;
    std::optional<UITraitCollection> traits;
    if (newWindow) traits = UIScreen::mainScreen()->traitCollection();
    keep->propagateWindow(oldWindow, newWindow, traits);
}

// Needs subviews_ to be updated already, because the layer's place is found from the view that now
// follows it.
void UIView::placeSublayer(std::size_t index) {
    // A subview's layer sits just below the layer of the subview above it; the topmost subview's
    // layer goes on top of every sublayer.
    const auto& layer = subviews_[index]->layer_;
    if (index + 1 < subviews_.size())
        layer_->insertSublayer(layer, subviews_[index + 1]->layer_.get());
    else
        layer_->addSublayer(layer);
}

// Cuts every link to the superview, which must exist. willRemoveSubview() is called while the view
// is still in place. setNeedsUpdateConstraints() is called on both sides: on the old superview,
// and on this view once the links are cut, when it is the root of its own tree.
void UIView::detachFromSuperview() {
    UIView* parent = superviewRaw_;
    parent->willRemoveSubview(*this);
    parent->setNeedsUpdateConstraints();
    auto keep = std::static_pointer_cast<UIView>(shared_from_this());
    std::erase(parent->subviews_, keep);
    layer_->removeFromSuperlayer();
    superviewRaw_ = nullptr;
    superview_.reset();
    setNeedsUpdateConstraints();
}

void UIView::removeFromSuperview() {
    if (!superviewRaw_) return;
    auto keep = std::static_pointer_cast<UIView>(shared_from_this());
    UIWindow* oldWindow = window().get();
    willMoveToSuperview(nullptr);
    if (oldWindow) willMoveToWindow(nullptr);
    detachFromSuperview();
    didMoveToSuperview();
    if (oldWindow) propagateWindow(oldWindow, nullptr, std::nullopt);
}

void UIView::propagateWindow(UIWindow* oldWindow, UIWindow* newWindow,
                             const std::optional<UITraitCollection>& traits) {
    // willMoveToWindow was called on the moved view itself by the caller; descendants hear both
    // hooks here.
    didMoveToWindow();
    if (traits) noticeTraits(*traits);
    // The hooks may add or remove subviews, so the loop runs over a copy, which also keeps each
    // subview alive until its turn.
    for (const auto& subview : std::vector(subviews_)) {
        subview->willMoveToWindow(newWindow);
        subview->propagateWindow(oldWindow, newWindow, traits);
    }
    // Each level starts its own walk down, so a grandchild of the moved view hears
    // safeAreaInsetsDidChange() three times: from itself, its superview and the moved view.
    // Overrides have to bear repeated calls.
    propagateSafeAreaChange();
}

void UIView::propagateTraits(const UITraitCollection& traits) {
    noticeTraits(traits);
    for (const auto& subview : std::vector(subviews_))
        subview->propagateTraits(traits);
}

void UIView::noticeTraits(const UITraitCollection& traits) {
    if (seenTraits_ == traits) return;
    // Stored before the hooks run, so a nested call with the same traits from an override ends at
    // the check above.
    const auto previous = std::exchange(seenTraits_, traits);
    // A layer drawn at the scale it was made under would be blurred, or too fine, under another.
    if (const CGFloat scale = contentsScaleForScreen(traits.displayScale);
        scale > 0 && layer_->contentsScale() != scale) {
        layer_->setContentsScale(scale);
        setNeedsDisplay();
    }
    traitCollectionDidChange(previous);
}

bool UIView::isDescendant(const UIView& ancestor) const {
    for (const UIView* v = this; v; v = v->superviewRaw_)
        if (v == &ancestor) return true;
    return false;
}

UIView* UIView::treeRoot() {
    UIView* v = this;
    while (v->superviewRaw_)
        v = v->superviewRaw_;
    return v;
}

std::shared_ptr<UIWindow> UIView::window() const {
    const UIView* v = this;
    while (v->superviewRaw_)
        v = v->superviewRaw_;
    auto* window = dynamic_cast<const UIWindow*>(v);
    if (!window) return nullptr;
    return std::static_pointer_cast<UIWindow>(
        std::const_pointer_cast<UIResponder>(window->weak_from_this().lock()));
}

std::shared_ptr<UIResponder> UIView::next() const {
    return superview();
}

// ---- Safe area and margins

UIEdgeInsets UIView::safeAreaInsets() const {
    return detail::safeAreaInsetsOf(*this);
}

void UIView::setAdditionalSafeAreaInsets(const UIEdgeInsets& insets) {
    if (insets == additionalSafeArea_) return;
    additionalSafeArea_ = insets;
    propagateSafeAreaChange();
}

void UIView::propagateSafeAreaChange() {
    safeAreaInsetsDidChange();
    setNeedsLayout();
    for (const auto& subview : subviews_)
        subview->propagateSafeAreaChange();
}

// Made on first use and kept apart from guides_, so layoutGuides() does not list it and the
// destructor has to clear its owner on its own.
const std::shared_ptr<UILayoutGuide>& UIView::safeAreaLayoutGuide() {
    if (!safeAreaGuide_) {
        safeAreaGuide_ = Foundation::makeShared<UILayoutGuide>(UILayoutGuide::Kind::safeArea);
        safeAreaGuide_->setIdentifier("UIViewSafeAreaLayoutGuide");
        safeAreaGuide_->setOwningView(this);
    }
    return safeAreaGuide_;
}

void UIView::setLayoutMargins(const UIEdgeInsets& margins) {
    if (margins == layoutMargins_) return;
    layoutMargins_ = margins;
    layoutMarginsDidChange();
    setNeedsLayout();
}

const std::shared_ptr<UILayoutGuide>& UIView::layoutMarginsGuide() {
    if (!marginsGuide_) {
        marginsGuide_ = Foundation::makeShared<UILayoutGuide>(UILayoutGuide::Kind::layoutMargins);
        marginsGuide_->setIdentifier("UIViewLayoutMarginsGuide");
        marginsGuide_->setOwningView(this);
    }
    return marginsGuide_;
}

void UIView::addLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide) {
    assert(guide && guide->kind() == UILayoutGuide::Kind::free && "only free guides can be added");
    if (std::find(guides_.begin(), guides_.end(), guide) != guides_.end()) return;
    if (auto old = guide->owningView()) old->removeLayoutGuide(guide);
    guides_.push_back(guide);
    guide->setOwningView(this);
    setNeedsUpdateConstraints();
}

void UIView::removeLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide) {
    const auto it = std::find(guides_.begin(), guides_.end(), guide);
    if (it == guides_.end()) return;
    guide->setOwningView(nullptr);
    guides_.erase(it);
    setNeedsUpdateConstraints();
}

// ---- Drawing

void UIView::setNeedsDisplay() {
    markNeedsDisplay();
}

void UIView::markNeedsDisplay() {
    // Without this flag displayIfNeeded() would pass over the layer of a plain view, or of one
    // whose first draw was the default.
    drawsContent_ = true;
    layer_->setNeedsDisplay();
    scheduleWindowPass();
}

void UIView::draw(const CGRect& rect) {
    (void)rect;
    // Reaching this body tells displayIfNeeded() that nothing was drawn. An override that calls
    // the inherited draw() sets the flag too, and looks like one that draws nothing until display
    // is asked for.
    drawIsDefault_ = true;
}

void UIView::displayIfNeeded() {
    // Returns before displayedOnce_ is touched, so a hidden view gets its first draw once it is
    // shown; its subviews and mask wait as well.
    if (isHidden()) return;
    const CGSize size = bounds().size;
    // Plain views, windows and stack views draw nothing of their own: no need to find out (a
    // long column of a stack view would need a bitmap past the largest one there is).
    const bool plain = typeid(*this) == typeid(UIView) || typeid(*this) == typeid(UIWindow) ||
                       typeid(*this) == typeid(UIStackView);
    if (!displayedOnce_ && plain) displayedOnce_ = true;
    if (!displayedOnce_ && size.width > 0 && size.height > 0) {
        // The first display tells whether the view draws anything of its own.
        displayedOnce_ = true;
        // The flag is cleared, a draw is forced, and the default draw() sets the flag again. A
        // view that ends up there leaves drawsContent_ as it was, normally false, and later passes
        // go straight on to its subviews.
        drawIsDefault_ = false;
        layer_->setNeedsDisplay();
        layer_->displayIfNeeded();
        if (!drawIsDefault_) drawsContent_ = true;
    } else if (drawsContent_) {
        layer_->displayIfNeeded();
    }
    for (const auto& subview : std::vector(subviews_))
        subview->displayIfNeeded();
    if (const auto mask = mask_) mask->displayIfNeeded();
}

void UIView::setNeedsDisplay(const CGRect& rect) {
    (void)rect;
    setNeedsDisplay();
}

// ---- Hit-testing and coordinates

bool UIView::pointInside(const CGPoint& point, const UIEvent* event) const {
    (void)event;
    return bounds().contains(point);
}

bool UIView::isAnimatingWithoutTouches() const {
    return touchlessAnimations_ && !touchlessAnimations_->keys.empty();
}

std::shared_ptr<UIView> UIView::hitTest(const CGPoint& point, const UIEvent* event) {
    // alpha() is the layer's own value, which an animation sets to its end at once, so a view
    // fading to 0 takes no touches from the start.
    if (isHidden() || !userInteractionEnabled_ || isAnimatingWithoutTouches() || alpha() < 0.01)
        return nullptr;
    if (!pointInside(point, event)) return nullptr;
    // Runs from the last subview, the frontmost, to the first, and gives each the point in its own
    // bounds space. The first hit wins; with none, the view itself is the answer.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        const auto subview = *it;
        if (auto hit = subview->hitTest(subview->convertFrom(point, this), event)) return hit;
    }
    return std::static_pointer_cast<UIView>(shared_from_this());
}

CGAffineTransform UIView::transformToSuperview() const {
    return layer_->transformToSuperlayer();
}

// Goes through the root's space: up from this view, then down into `to`. Both views have to be in
// the same tree for the result to mean anything.
CGPoint UIView::convert(const CGPoint& point, const UIView* to) const {
    const CGPoint inRoot = detail::toRoot(*this, point);
    return to ? detail::fromRoot(*to, inRoot) : inRoot;
}

CGPoint UIView::convertFrom(const CGPoint& point, const UIView* from) const {
    const CGPoint inRoot = from ? detail::toRoot(*from, point) : point;
    return detail::fromRoot(*this, inRoot);
}

// All four corners are needed because of rotation: a 100 x 50 rectangle turned by 45 degrees
// covers about 106 x 106, while two opposite corners alone would give about 35 x 106. The result
// is the upright box around them.
CGRect UIView::convert(const CGRect& rect, const UIView* to) const {
    const CGRect r = rect.standardized();
    const CGPoint corners[] = {
        {r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.minX(), r.maxY()}, {r.maxX(), r.maxY()}};
    return detail::boundingBox(corners, [&](const CGPoint& p) { return convert(p, to); });
}

CGRect UIView::convertFrom(const CGRect& rect, const UIView* from) const {
    const CGRect r = rect.standardized();
    const CGPoint corners[] = {
        {r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.minX(), r.maxY()}, {r.maxX(), r.maxY()}};
    return detail::boundingBox(corners, [&](const CGPoint& p) { return convertFrom(p, from); });
}

// ---- Gesture recognisers

void UIView::addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    if (!recognizer) return;
    if (std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer) !=
        gestureRecognizers_.end())
        return;
    gestureRecognizers_.push_back(recognizer);
    if (gestureAttachHook) gestureAttachHook(*recognizer, this);
}

void UIView::removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    const auto it = std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer);
    if (it == gestureRecognizers_.end()) return;
    // The erase may drop the last listed reference, and the hook still needs the recogniser.
    const auto keep = *it;
    gestureRecognizers_.erase(it);
    if (gestureAttachHook) gestureAttachHook(*keep, nullptr);
}

void UIView::setGestureRecognizerAttachHook(GestureRecognizerAttachHook hook) {
    gestureAttachHook = hook;
}

// Only layers whose delegate is a ViewLayerDelegate lead back to a view; a layer with no delegate,
// or with another kind, gives null.
UIView* UIView::viewForLayer(const CALayer& layer) {
    const auto delegate = std::dynamic_pointer_cast<detail::ViewLayerDelegate>(layer.delegate());
    return delegate ? delegate->view() : nullptr;
}
