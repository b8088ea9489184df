#include "UIKit/UITabBar.hpp"

#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIBezierPath.hpp"
#include "UIKit/UIControl.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UITabBarItem.hpp"
#include "UIKit/UITouch.hpp"
#include "UIKit/UIWindow.hpp"

#include "CoreGraphics/CGContext.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr CGFloat imageSide = 25;
constexpr CGFloat imageTop = 5;
constexpr CGFloat titleFontSize = 10;
// A badge is a capsule at least `badgeHeight` wide, its left edge `badgeOverlap` points inside
// the image's right edge and its top `badgeRise` points above the image; an empty value is a dot.
constexpr CGFloat badgeHeight = 18;
constexpr CGFloat badgeOverlap = 8;
constexpr CGFloat badgeRise = 3;
constexpr CGFloat badgePadding = 5;
constexpr CGFloat badgeFontSize = 13;
constexpr CGFloat dotSide = 10;

UIColor badgeColour() {
    return UIColor(1, 0.231, 0.188, 1);
}

NSAttributedString::Attributes badgeAttributes() {
    return {{NSAttributedString::Key::font, UIFont::systemFont(badgeFontSize)},
            {NSAttributedString::Key::foregroundColor, UIColor(1, 1, 1, 1)}};
}

} // namespace

UITabBar::UITabBar() : UITabBar(CGRect::zero()) {}

UITabBar::UITabBar(const CGRect& frame) : UIView(frame) {
    setNeedsDisplay();
}

UITabBar::~UITabBar() {
    for (const auto& item : items_)
        item->setChangeHandler({});
}

void UITabBar::watchItems() {
    std::weak_ptr<UITabBar> weak = std::static_pointer_cast<UITabBar>(weak_from_this().lock());
    for (const auto& item : items_) {
        item->setChangeHandler([weak] {
            if (auto bar = weak.lock()) bar->setNeedsDisplay();
        });
    }
}

void UITabBar::setItems(std::vector<std::shared_ptr<UITabBarItem>> items, bool animated) {
    (void)animated;
    for (const auto& item : items_)
        item->setChangeHandler({});
    items_ = std::move(items);
    if (std::find(items_.begin(), items_.end(), selectedItem_) == items_.end())
        selectedItem_.reset();
    watchItems();
    setNeedsDisplay();
}

void UITabBar::setSelectedItem(std::shared_ptr<UITabBarItem> item) {
    selectedItem_ = std::move(item);
    setNeedsDisplay();
}

void UITabBar::setTranslucent(bool translucent) {
    translucent_ = translucent;
    setNeedsDisplay();
}

void UITabBar::setBarTintColor(std::optional<UIColor> color) {
    barTintColor_ = std::move(color);
    setNeedsDisplay();
}

void UITabBar::setUnselectedItemTintColor(std::optional<UIColor> color) {
    unselectedTint_ = std::move(color);
    setNeedsDisplay();
}

void UITabBar::setBackgroundImage(std::shared_ptr<UIImage> image) {
    backgroundImage_ = std::move(image);
    setNeedsDisplay();
}

void UITabBar::setShadowImage(std::shared_ptr<UIImage> image) {
    shadowImage_ = std::move(image);
    setNeedsDisplay();
}

bool UITabBar::tapItem(std::size_t index) {
    if (index >= items_.size() || !items_[index]->isEnabled() || isHidden() ||
        !isUserInteractionEnabled())
        return false;
    if (tapHandler_) tapHandler_(items_[index]);
    return true;
}

CGRect UITabBar::itemFrame(std::size_t index) const {
    const auto b = bounds();
    if (items_.empty()) return CGRect::zero();
    const CGFloat width = b.size.width / static_cast<CGFloat>(items_.size());
    return {b.origin.x + width * static_cast<CGFloat>(index), b.origin.y, width,
            std::min(contentHeight, b.size.height)};
}

std::optional<std::size_t> UITabBar::itemIndex(const CGPoint& point) const {
    for (std::size_t index = 0; index < items_.size(); ++index)
        if (itemFrame(index).contains(point)) return index;
    return std::nullopt;
}

void UITabBar::touchesBegan(const UITouchSet& touches, const UIEvent* /*event*/) {
    touchedItem_.reset();
    if (!touches.empty()) touchedItem_ = itemIndex(touches.front()->location(this));
}

void UITabBar::touchesMoved(const UITouchSet& /*touches*/, const UIEvent* /*event*/) {}

void UITabBar::touchesEnded(const UITouchSet& touches, const UIEvent* /*event*/) {
    const auto began = touchedItem_;
    touchedItem_.reset();
    if (!began || touches.empty()) return;
    if (itemIndex(touches.front()->location(this)) == began) tapItem(*began);
}

void UITabBar::touchesCancelled(const UITouchSet& /*touches*/, const UIEvent* /*event*/) {
    touchedItem_.reset();
}

CGRect UITabBar::imageFrame(std::size_t index) const {
    const auto frame = itemFrame(index);
    return {frame.midX() - imageSide / 2, frame.origin.y + imageTop, imageSide, imageSide};
}

CGRect UITabBar::badgeFrame(std::size_t index) const {
    if (index >= items_.size()) return CGRect::zero();
    const auto& value = items_[index]->badgeValue();
    if (!value) return CGRect::zero();
    const auto image = imageFrame(index);
    const CGFloat left = image.maxX() - badgeOverlap;
    if (value->empty()) return {left, image.origin.y, dotSide, dotSide};
    const auto text = NSAttributedString::make(*value, badgeAttributes());
    const CGFloat textWidth =
        text->boundingRect({1000, badgeHeight}, NSStringDrawingOptions::usesLineFragmentOrigin)
            .size.width;
    const CGFloat width = std::max(badgeHeight, std::ceil(textWidth) + 2 * badgePadding);
    return {left, image.origin.y - badgeRise, width, badgeHeight};
}

CGSize UITabBar::sizeThatFits(const CGSize& size) const {
    CGFloat bottom = 0;
    if (const auto window = this->window()) bottom = window->windowSafeAreaInsets().bottom;
    return {size.width, contentHeight + bottom};
}

void UITabBar::draw(const CGRect& rect) {
    (void)rect;
    const auto context = UIGraphicsGetCurrentContext();
    if (!context) return;
    const auto b = bounds();
    std::optional<UIColor> background = barTintColor_;
    if (!background && !backgroundColor())
        background = translucent_ ? UIColor(0.97, 0.97, 0.97, 1) : UIColor(1, 1, 1, 1);
    if (background) {
        context->setFillColor(background->cgColor());
        context->fill(b);
    }
    if (backgroundImage_) backgroundImage_->draw(b);
    if (!shadowImage_) {
        context->setFillColor(UIColor(0, 0, 0, 0.3).cgColor());
        context->fill({b.origin.x, b.origin.y, b.size.width, 0.5});
    }
    const UIColor selectedTint = tintColor();
    const UIColor unselectedTint = unselectedTint_.value_or(UIColor(0.6, 0.6, 0.6, 1));
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const auto& item = items_[index];
        const bool selected = item == selectedItem_;
        const auto frame = itemFrame(index);
        const UIColor color = !item->isEnabled() ? UIColor(0.8, 0.8, 0.8, 1)
                              : selected         ? selectedTint
                                                 : unselectedTint;
        if (const auto image = selected ? item->selectedImage() : item->image()) {
            const bool original = image->renderingMode() == UIImage::RenderingMode::alwaysOriginal;
            (original ? image : image->withTintColor(color))->draw(imageFrame(index));
        }
        drawBadge(*context, index);
        if (!item->title() || item->title()->empty()) continue;
        // The item's own attributes for its state win over the bar's defaults.
        auto attributes =
            item->titleTextAttributes(selected ? UIControlState::selected : UIControlState::normal);
        attributes.emplace(NSAttributedString::Key::font,
                           UIFont::systemFont(titleFontSize, UIFont::Weight::medium));
        attributes.emplace(NSAttributedString::Key::foregroundColor, color);
        const auto title = NSAttributedString::make(*item->title(), std::move(attributes));
        const auto size = title
                              ->boundingRect({frame.size.width, frame.size.height},
                                             NSStringDrawingOptions::usesLineFragmentOrigin)
                              .size;
        title->draw(
            CGRect{frame.midX() - size.width / 2, frame.origin.y + 33, size.width, size.height},
            *context);
    }
}

void UITabBar::drawBadge(CGContext& context, std::size_t index) const {
    const auto frame = badgeFrame(index);
    if (frame.size.width <= 0) return;
    const auto capsule = UIBezierPath::make(frame, frame.size.height / 2);
    context.setFillColor(badgeColour().cgColor());
    context.addPath(capsule->cgPath());
    context.fillPath();
    const auto& value = *items_[index]->badgeValue();
    if (value.empty()) return;
    const auto text = NSAttributedString::make(value, badgeAttributes());
    const auto size =
        text->boundingRect({frame.size.width, frame.size.height},
                           NSStringDrawingOptions::usesLineFragmentOrigin)
            .size;
    text->draw(CGRect{frame.midX() - size.width / 2, frame.midY() - size.height / 2, size.width,
                      size.height},
               context);
}
