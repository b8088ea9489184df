/*
 * Stores the transition settings on the views themselves, gathers the views that take part in a
 * transition, and wraps rendered pictures of views. Getters go through a read that falls back to
 * shared defaults, while setters write to the view's own record. transitionViews applies those
 * switches while walking the tree. The layer helpers at the end work on bare layers and use no
 * settings.
 */
#include "Vitalune/Components/Transitions/UIView+Zeph.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UICollectionView.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UIImageContext.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UITableViewCell.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Components/Transitions/ZephStringParsing.hpp"

namespace {

// Returns a reference to the view's own record or to one static set of defaults, so asking does
// not require a record. Don't keep the reference beyond the view's life.
const ZephViewSettings& read(const UIView& view) {
    static const ZephViewSettings defaults;
    const auto* settings = view.settingsIfAny<ZephViewSettings>();
    return settings ? *settings : defaults;
}

// A disabled view removes its whole subtree, whereas isEnabledForSubviews set to false keeps the
// view and drops just its descendants. Being hidden is not enough to be left out: that happens to
// direct children of collection and stack views and to table cells, and their subviews go with
// them. Parents are pushed before children.
void collect(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<UIView>>& out) {
    const auto& settings = read(*view);
    if (!settings.isEnabled) return;
    if (view->isHidden()) {
        const auto superview = view->superview();
        if (std::dynamic_pointer_cast<UICollectionView>(superview) ||
            std::dynamic_pointer_cast<UIStackView>(superview) ||
            std::dynamic_pointer_cast<UITableViewCell>(view))
            return;
    }
    out.push_back(view);
    if (!settings.isEnabledForSubviews) return;
    for (const auto& subview : view->subviews()) collect(subview, out);
}

} // namespace

std::optional<std::string> ZephExtension<UIView>::id() const { return read(*base_).id; }
void ZephExtension<UIView>::setID(std::optional<std::string> id) {
    base_->settings<ZephViewSettings>().id = std::move(id);
}
bool ZephExtension<UIView>::isEnabled() const { return read(*base_).isEnabled; }
void ZephExtension<UIView>::setEnabled(bool enabled) {
    base_->settings<ZephViewSettings>().isEnabled = enabled;
}
bool ZephExtension<UIView>::isEnabledForSubviews() const {
    return read(*base_).isEnabledForSubviews;
}
void ZephExtension<UIView>::setEnabledForSubviews(bool enabled) {
    base_->settings<ZephViewSettings>().isEnabledForSubviews = enabled;
}
std::optional<ZephModifiers> ZephExtension<UIView>::modifiers() const {
    return read(*base_).modifiers;
}
void ZephExtension<UIView>::setModifiers(std::optional<ZephModifiers> modifiers) {
    base_->settings<ZephViewSettings>().modifiers = std::move(modifiers);
}
void ZephExtension<UIView>::setModifierString(const std::optional<std::string>& text) {
    setModifiers(text ? parseModifierList(*text) : std::nullopt);
}
std::optional<CGFloat> ZephExtension<UIView>::storedAlpha() const {
    return read(*base_).storedAlpha;
}
void ZephExtension<UIView>::setStoredAlpha(std::optional<CGFloat> alpha) {
    base_->settings<ZephViewSettings>().storedAlpha = alpha;
}

std::vector<std::shared_ptr<UIView>> ZephExtension<UIView>::transitionViews() const {
    std::vector<std::shared_ptr<UIView>> views;
    collect(base_, views);
    return views;
}

std::shared_ptr<UIView> ZephExtension<UIView>::renderedSnapshotView() const {
    const auto bounds = base_->bounds();
    // An image context that could not be made leaves the current context as it was.
    const auto outer = UIGraphicsGetCurrentContext();
    // A scale of 0 makes UIKit use the screen's scale, so the picture keeps the view's sharpness.
    UIGraphicsBeginImageContextWithOptions(bounds.size, base_->isOpaque(), 0);
    const auto context = UIGraphicsGetCurrentContext();
    if (!context || context == outer) {
        UIGraphicsEndImageContext();
        return Foundation::makeShared<UIView>();
    }
    base_->layer()->render(*context);
    const auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    const auto imageView = Foundation::makeShared<UIImageView>(image);
    imageView->setFrame(bounds);
    return SnapshotWrapperView::make(imageView);
}

// The content is added here and not in the constructor, because no shared_ptr owns the wrapper
// until makeShared returns. A wrapper constructed directly has no subview yet.
std::shared_ptr<SnapshotWrapperView> SnapshotWrapperView::make(std::shared_ptr<UIView> content) {
    auto wrapper = Foundation::makeShared<SnapshotWrapperView>(std::move(content));
    wrapper->addSubview(wrapper->contentView_);
    return wrapper;
}

SnapshotWrapperView::SnapshotWrapperView(std::shared_ptr<UIView> content)
    : contentView_(std::move(content)) {
    // Reads the member, since the parameter has been moved from. The content must not be null.
    setFrame(contentView_->frame());
}

void SnapshotWrapperView::layoutSubviews() {
    UIView::layoutSubviews();
    const auto b = bounds();
    // Size and centre are set instead of the frame, which UIKit leaves undefined under a
    // non-identity transform. The content also keeps its bounds origin. A wrapper of 100 by 60 at
    // origin zero puts the centre at (50, 30).
    auto contentBounds = contentView_->bounds();
    contentBounds.size = b.size;
    contentView_->setBounds(contentBounds);
    contentView_->setCenter({b.origin.x + b.size.width * 0.5, b.origin.y + b.size.height * 0.5});
}

// The walk starts at the superlayer, so the layer's own transform is always included. A null
// target, or one that is not an ancestor, lets it run to a window's layer or the top of the tree.
// Layer positions play no part in the result.
CATransform3D ZephLayer::accumulatedTransform(const CALayer& layer, const CALayer* target) {
    auto result = layer.transform();
    for (auto current = layer.superlayer(); current; current = current->superlayer()) {
        if (current.get() == target) break;
        if (dynamic_cast<UIWindow*>(UIView::viewForLayer(*current))) break;
        result = CATransform3DConcat(current->transform(), result);
    }
    return result;
}

void ZephLayer::removeZephPrefixedAnimations(CALayer& layer) {
    for (const auto& key : layer.animationKeys())
        if (key.rfind("zeph.", 0) == 0) layer.removeAnimation(key);
}
