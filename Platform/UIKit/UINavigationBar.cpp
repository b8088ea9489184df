/*
 * Lays out and paints a navigation bar from a stack of items whose last element is on top. Changes
 * to the stack, to the watched top item or to the large-title preference go through
 * itemsChanged(), which records whether a large title shows, rebuilds the custom views and asks
 * for layout and drawing. Custom views become subviews, placed by constraints or by frames, while
 * plain titles, button titles and the back control are computed by textRuns() and painted in
 * draw(). Both paths measure from the same content strip. While a swipe back runs, rebuilding, hit
 * testing and text drawing stand still.
 */
#include "UIKit/UINavigationBar.hpp"

#include "UIKit/NSLayoutAnchor.hpp"
#include "UIKit/NSLayoutConstraint.hpp"
#include "UIKit/UIBarButtonItem.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "UIKit/detail/ScrollEdge.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "QuartzCore/CALayer.hpp"

#include <algorithm>

namespace {

// Used by installItemViews(), placeItemViews() and textRuns() alike; the first two walk the same
// row and have to advance by the same amounts, or constrained and framed views would drift apart.
constexpr CGFloat itemSpacing = 8;
// The large title's left edge and the gap between its last line and the bar's bottom.
constexpr CGFloat largeTitleInset = 16;
constexpr CGFloat largeTitleBottomGap = 8;

// The enumerators run from 0 to 3 and index the four slots of backgroundImages_, so a new metric
// needs a larger array.
std::size_t metricsIndex(UIBarMetrics metrics) {
    return static_cast<std::size_t>(metrics);
}

CGSize itemViewSize(UIView& view) {
    if (view.translatesAutoresizingMaskIntoConstraints()) return view.bounds().size;
    // Fitting to a zero target asks for the smallest size the view's own constraints allow, so the
    // width is known without waiting for a layout pass.
    return view.systemLayoutSizeFitting({0, 0});
}

// A title view that keeps its frame takes its intrinsic size on each axis that has one, else its
// own bounds; never wider than `maxWidth`.
CGSize titleViewSize(const UIView& view, CGFloat maxWidth) {
    const auto intrinsic = view.intrinsicContentSize();
    const auto bounds = view.bounds().size;
    const CGFloat width = intrinsic.width != UIViewNoIntrinsicMetric ? intrinsic.width : bounds.width;
    const CGFloat height =
        intrinsic.height != UIViewNoIntrinsicMetric ? intrinsic.height : bounds.height;
    // The inner max keeps the upper bound from going below the lower one, which std::clamp does
    // not permit: with a maxWidth of -20 the range becomes 0...0 and the width 0.
    return {std::clamp<CGFloat>(width, 0, std::max<CGFloat>(0, maxWidth)), std::max<CGFloat>(0, height)};
}

NSAttributedString::Attributes withDefaults(NSAttributedString::Attributes attributes,
                                            const UIColor& color, const UIFont& font) {
    // emplace() leaves a key that is already there untouched, so the caller's colour or font wins
    // and just the missing ones are filled in.
    attributes.emplace(NSAttributedString::Key::foregroundColor, color);
    attributes.emplace(NSAttributedString::Key::font, font);
    return attributes;
}

// What the bar shows: away from the content's top edge its standard appearance; at the edge its
// scroll-edge appearance, or without one the standard one with no background and no shadow.
UINavigationBarAppearance shownAppearance(const UINavigationBar& bar) {
    if (!detail::ScrollEdge::contentRestsAtTopEdge(bar)) return bar.standardAppearance();
    if (const auto& edgeLook = bar.scrollEdgeAppearance()) return *edgeLook;
    // Works on a copy, so the stored standard appearance keeps its background and the title
    // attributes carry over unchanged.
    auto edge = bar.standardAppearance();
    // A clear colour, not an absent one: without a colour draw() would fall back to the bar tint,
    // white or the light grey.
    edge.backgroundColor = UIColor::clearColor();
    edge.backgroundEffect.reset();
    edge.backgroundImage.reset();
    edge.shadowColor = UIColor::clearColor();
    return edge;
}

} // namespace

// Like the two configurations below, this resets the background and shadow fields and leaves the
// title attributes as they were.
void UINavigationBarAppearance::configureWithDefaultBackground() {
    // With no colour here, draw() is free to choose the bar tint first, then white or light grey.
    backgroundColor.reset();
    backgroundEffect = UIBlurEffect{};
    backgroundImage.reset();
    shadowImage.reset();
    shadowColor = UIColor(0, 0, 0, 0.3);
}

void UINavigationBarAppearance::configureWithOpaqueBackground() {
    // An explicit colour takes precedence over the bar's tint colour in draw().
    backgroundColor = UIColor(1, 1, 1, 1);
    backgroundEffect.reset();
    backgroundImage.reset();
    shadowImage.reset();
    shadowColor = UIColor(0, 0, 0, 0.3);
}

void UINavigationBarAppearance::configureWithTransparentBackground() {
    backgroundColor = UIColor::clearColor();
    backgroundEffect.reset();
    backgroundImage.reset();
    shadowImage.reset();
    shadowColor = UIColor::clearColor();
}

UINavigationBar::UINavigationBar() : UINavigationBar(CGRect::zero()) {}

UINavigationBar::UINavigationBar(const CGRect& frame) : UIView(frame) {
    setNeedsDisplay();
}

UINavigationBar::~UINavigationBar() {
    // Items are shared and can outlive the bar, so none is left with a handler that has nothing to
    // notify.
    for (const auto& item : items_)
        item->setChangeHandler({});
}

void UINavigationBar::watch(const std::shared_ptr<UINavigationItem>& item) {
    // The item is owned by the bar and owns the handler, so a strong pointer here would form a
    // cycle. The bar has to be owned by a shared_ptr by now; otherwise the lock yields null and
    // the handler does nothing.
    std::weak_ptr<UINavigationBar> weak =
        std::static_pointer_cast<UINavigationBar>(weak_from_this().lock());
    item->setChangeHandler([weak] {
        if (auto bar = weak.lock()) bar->itemsChanged();
    });
}

void UINavigationBar::setItems(std::vector<std::shared_ptr<UINavigationItem>> items,
                               bool animated) {
    (void)animated;
    // Has to happen before items_ is replaced: itemsChanged() clears handlers on the current items
    // alone and would miss those that leave.
    for (const auto& item : items_)
        item->setChangeHandler({});
    items_ = std::move(items);
    itemsChanged();
}

void UINavigationBar::pushItem(std::shared_ptr<UINavigationItem> item, bool animated) {
    (void)animated;
    // The item must not be null, since itemsChanged() dereferences each entry. The former top item
    // loses its handler there.
    items_.push_back(std::move(item));
    itemsChanged();
}

std::shared_ptr<UINavigationItem> UINavigationBar::popItem(bool animated) {
    (void)animated;
    if (items_.empty()) return nullptr;
    // This copy keeps the item alive past pop_back() so that it can be returned.
    auto item = items_.back();
    items_.pop_back();
    // The item is no longer in items_, so itemsChanged() cannot clear its handler.
    item->setChangeHandler({});
    itemsChanged();
    return item;
}

std::shared_ptr<UINavigationItem> UINavigationBar::topItem() const {
    return items_.empty() ? nullptr : items_.back();
}

std::shared_ptr<UINavigationItem> UINavigationBar::backItem() const {
    // The size check comes first because the subtraction is unsigned: with one item, size() - 2
    // would wrap to a huge index.
    return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
}

bool UINavigationBar::showsBackControl() const {
    const auto top = topItem();
    return top && showsBackControl(*top, backItem().get());
}

void UINavigationBar::tapBackControl() {
    // backAction_ is tested because calling an empty std::function throws.
    if (showsBackControl() && isUserInteractionEnabled() && backAction_) backAction_();
}

void UINavigationBar::itemsChanged() {
    // During a swipe back the bar keeps showing the two items it began with; the end shows the
    // items as they are by then.
    if (popTransition_) return;
    // Only the top item is watched, so a change below it cannot reorder the views on screen.
    for (const auto& item : items_)
        item->setChangeHandler({});
    if (const auto top = topItem()) watch(top);
    // Recorded before installItemViews(), which reads it to find the strip's centre;
    // contentStrip() and draw() use the same recorded value until the next rebuild.
    largeTitleShown_ = showsLargeTitle();

    for (const auto& view : itemViews_) {
        // A view that has since been moved to another parent stays there; only those still in this
        // bar are taken out.
        if (view->superviewPointer() == this) view->removeFromSuperview();
    }
    // Emptied before installing, because installItemViews() skips any view it finds in this list.
    itemViews_.clear();
    if (const auto top = topItem()) installItemViews(*top);
    setNeedsLayout();
    setNeedsDisplay();
    // The bar's height may have changed with the large title: the owner places it again.
    if (const auto owner = superview()) owner->setNeedsLayout();
}

void UINavigationBar::installItemViews(const UINavigationItem& item) {
    // Item views are centred on the content strip, which sits above the large-title strip.
    const CGFloat stripCentre = -contentHeight / 2 - (largeTitleShown_ ? largeTitleHeight : 0);
    CGFloat leading = itemInset;
    CGFloat trailing = itemInset;
    // Items stand side by side from the bar's edges inwards, whether they keep their frames
    // (placed by layoutSubviews) or are constrained (placed here).
    const auto place = [&](const std::shared_ptr<UIView>& view, bool left) {
        const CGFloat width = itemViewSize(*view).width;
        // A view the bar shows already (another item's too, during a swipe back) stays as it is.
        if (std::find(itemViews_.begin(), itemViews_.end(), view) != itemViews_.end()) {
            (left ? leading : trailing) += width + itemSpacing;
            return;
        }
        // The view joins the bar before its constraints are activated, as they tie it to the bar's
        // anchors and need both in one hierarchy.
        addSubview(view);
        itemViews_.push_back(view);
        if (view->translatesAutoresizingMaskIntoConstraints()) {
            (left ? leading : trailing) += width + itemSpacing;
            return;
        }
        // Offsets are fixed at this moment. With a first left view 40 wide, the second starts at
        // 16 + 40 + 8 = 64.
        std::vector<std::shared_ptr<NSLayoutConstraint>> constraints{
            view->centerYAnchor().constraintEqualTo(bottomAnchor(), stripCentre)};
        if (left)
            constraints.push_back(view->leadingAnchor().constraintEqualTo(leadingAnchor(), leading));
        else
            constraints.push_back(
                view->trailingAnchor().constraintEqualTo(trailingAnchor(), -trailing));
        NSLayoutConstraint::activate(constraints);
        (left ? leading : trailing) += width + itemSpacing;
    };
    // Buttons without a custom view get no subview; textRuns() supplies their titles.
    for (const auto& button : item.leftBarButtonItems()) {
        if (button->customView()) place(button->customView(), true);
    }
    for (const auto& button : item.rightBarButtonItems()) {
        if (button->customView()) place(button->customView(), false);
    }
    if (const auto& titleView = item.titleView();
        titleView && std::find(itemViews_.begin(), itemViews_.end(), titleView) == itemViews_.end()) {
        addSubview(titleView);
        itemViews_.push_back(titleView);
        // A title view that keeps its frame is left to placeItemViews(), which also limits its
        // width.
        if (!titleView->translatesAutoresizingMaskIntoConstraints()) {
            NSLayoutConstraint::activate(
                {titleView->centerXAnchor().constraintEqualTo(centerXAnchor()),
                 titleView->centerYAnchor().constraintEqualTo(bottomAnchor(), stripCentre)});
        }
    }
}

bool UINavigationBar::showsLargeTitle() const {
    // Asks the live top item, whereas largeTitleShown_ holds the answer from the last rebuild; the
    // two can differ while a swipe back holds rebuilding off.
    const auto top = topItem();
    return prefersLargeTitles_ && top && !top->titleView() && top->title() &&
           !top->title()->empty() &&
           top->largeTitleDisplayMode() != UINavigationItem::LargeTitleDisplayMode::never;
}

CGFloat UINavigationBar::barHeight() const {
    return contentHeight + (showsLargeTitle() ? largeTitleHeight : 0);
}

CGRect UINavigationBar::contentStrip() const {
    const auto b = bounds();
    const CGFloat below = largeTitleShown_ ? largeTitleHeight : 0;
    // The strip is found from the bottom up, leaving spare height above it. In a bar 140 tall with
    // a large title, it starts at 140 - 44 - 52 = 44. A bar too short for both strips gives a top
    // of 0 and a reduced height, never a negative one.
    const CGFloat top = std::max<CGFloat>(0, b.size.height - contentHeight - below);
    return {b.origin.x, b.origin.y + top, b.size.width,
            std::max<CGFloat>(0, std::min(contentHeight, b.size.height - below))};
}

CGSize UINavigationBar::sizeThatFits(const CGSize& size) const {
    // The proposed height is ignored. A top safe area of 20 with a large title gives 20 + 44 + 52
    // = 116.
    return {size.width, safeAreaInsets().top + barHeight()};
}

std::shared_ptr<UIView> UINavigationBar::hitTest(const CGPoint& point, const UIEvent* event) {
    // Half of one item and half of the other take no touches.
    if (popTransition_) return nullptr;
    // Subviews are tried first, so an item view keeps its touches even where the back control
    // shows.
    auto hit = UIView::hitTest(point, event);
    if (hit.get() != this) return hit;
    if (showsBackControl() && contentStrip().contains(point)) return hit;
    return nullptr;
}

void UINavigationBar::placeItemViews(const UINavigationItem& item) {
    const auto strip = contentStrip();
    // Constrained items take their place in the row too, so the ones around them do not overlap.
    CGFloat leading = strip.origin.x + itemInset;
    for (const auto& button : item.leftBarButtonItems()) {
        const auto& view = button->customView();
        if (!view) continue;
        const auto size = itemViewSize(*view);
        if (view->translatesAutoresizingMaskIntoConstraints())
            view->setFrame({leading, strip.midY() - size.height / 2, size.width, size.height});
        leading += size.width + itemSpacing;
    }
    CGFloat trailing = strip.maxX() - itemInset;
    for (const auto& button : item.rightBarButtonItems()) {
        const auto& view = button->customView();
        if (!view) continue;
        const auto size = itemViewSize(*view);
        // Frames start at the left edge, so the width comes off before placing and the spacing
        // after it.
        trailing -= size.width;
        if (view->translatesAutoresizingMaskIntoConstraints())
            view->setFrame({trailing, strip.midY() - size.height / 2, size.width, size.height});
        trailing -= itemSpacing;
    }
    if (const auto& titleView = item.titleView();
        titleView && titleView->translatesAutoresizingMaskIntoConstraints()) {
        // Centred on the bar, as wide as the items on both sides leave it.
        const CGFloat side = std::max(leading - strip.origin.x, strip.maxX() - trailing);
        // The wider side counts twice to keep the title centred. In a bar 320 wide with one left
        // view of 40, the left takes 16 + 40 + 8 = 64 and the empty right 16, which leaves 320 - 2
        // * 64 = 192.
        const auto size = titleViewSize(*titleView, strip.size.width - 2 * side);
        titleView->setFrame({strip.midX() - size.width / 2, strip.midY() - size.height / 2,
                             size.width, size.height});
    }
}

void UINavigationBar::draw(const CGRect& rect) {
    (void)rect;
    const auto context = UIGraphicsGetCurrentContext();
    if (!context) return;
    const auto bounds = this->bounds();
    const auto appearance = shownAppearance(*this);
    // The first match wins: the appearance's colour, the bar tint, white for an opaque bar, then
    // light grey standing in for an effect. A new translucent bar ends at the grey; if nothing
    // matches, no fill is painted.
    std::optional<UIColor> background = appearance.backgroundColor;
    if (!background) background = barTintColor_;
    if (!background && !translucent_) background = UIColor(1, 1, 1, 1);
    if (!background && appearance.backgroundEffect) background = UIColor(0.97, 0.97, 0.97, 1);
    // A colour of its own lies over the effect, which shows as an effect view shows it: what is
    // below blurred, under the effect's tint (so a clear colour leaves the blur and tint alone).
    // An opaque colour hides the blur, which is then not made.
    const bool effectShows = appearance.backgroundColor && appearance.backgroundEffect;
    // Set on each draw, with 0 clearing a radius left by an earlier appearance. effectShows
    // implies the appearance has a colour, so background holds a value when its alpha is read.
    layer()->setBackdropBlurRadius(effectShows && background->alpha() < 1
                                       ? appearance.backgroundEffect->blurRadius
                                       : 0);
    if (effectShows) {
        context->setFillColor(
            appearance.backgroundEffect->effectiveTint(effectiveUserInterfaceStyle()).cgColor());
        context->fill(bounds);
    }
    if (background) {
        context->setFillColor(background->cgColor());
        context->fill(bounds);
    }
    if (appearance.shadowColor && !shadowImage_) {
        context->setFillColor(appearance.shadowColor->cgColor());
        // The lowest half point inside the bounds, painted after the background so that it stays
        // visible.
        context->fill({bounds.origin.x, bounds.maxY() - 0.5, bounds.size.width, 0.5});
    }

    // During a swipe back the transition's own views show the items.
    if (popTransition_) return;
    if (const auto top = topItem()) {
        // Uses the recorded large-title state, so the text agrees with the strip the item views
        // were placed in.
        for (const auto& run : textRuns(*top, backItem().get(), largeTitleShown_))
            run.text->draw(run.frame, *context);
    }
}

std::optional<std::string> UINavigationBar::backTitle(const UINavigationItem& below) {
    // A back button item decides alone, even without a title: the item's own title is then not
    // used and textRuns() shows just the chevron.
    if (below.backBarButtonItem()) return below.backBarButtonItem()->title();
    return below.title();
}

bool UINavigationBar::showsBackControl(const UINavigationItem& item, const UINavigationItem* below) {
    // The null test comes first; textRuns() relies on it when it dereferences `below` for the back
    // title.
    return below && !item.hidesBackButton() && item.leftBarButtonItems().empty();
}

std::vector<UINavigationBar::TextRun>
UINavigationBar::textRuns(const UINavigationItem& item, const UINavigationItem* below,
                          bool largeTitle) const {
    std::vector<TextRun> runs;
    const auto strip = contentStrip();
    // One line of text, vertically centred on the strip, starting at `x` (or ending there).
    const auto add = [&](TextRun::Role role, const std::string& text,
                         NSAttributedString::Attributes attributes, CGFloat x, bool alignRight) {
        auto string = NSAttributedString::make(text, std::move(attributes));
        const auto size = string
                              ->boundingRect({strip.size.width, strip.size.height},
                                             NSStringDrawingOptions::usesLineFragmentOrigin)
                              .size;
        const CGFloat left = alignRight ? x - size.width : x;
        runs.push_back({role, std::move(string),
                        CGRect{left, strip.midY() - size.height / 2, size.width, size.height}});
        // The width lets the caller place what follows, whichever side the text was aligned to.
        return size.width;
    };
    const UIColor tint = tintColor();
    const auto buttonAttributes = withDefaults({}, tint, UIFont::systemFont(17));
    if (largeTitle) {
        runs.push_back(largeTitleRun(item));
    } else if (!item.titleView() && item.title() && !item.title()->empty()) {
        const auto title = NSAttributedString::make(*item.title(), titleAttributes());
        const auto size = title
                              ->boundingRect({strip.size.width, strip.size.height},
                                             NSStringDrawingOptions::usesLineFragmentOrigin)
                              .size;
        runs.push_back({TextRun::Role::title, title,
                        CGRect{strip.midX() - size.width / 2, strip.midY() - size.height / 2,
                               size.width, size.height}});
    }
    if (showsBackControl(item, below)) {
        // The chevron's measured width sets where the back title begins: if it is 12 wide, the
        // title starts 8 + 12 = 20 from the strip's left edge.
        const CGFloat chevron =
            add(TextRun::Role::backChevron, "\u2039 ", buttonAttributes, strip.origin.x + sideInset,
                false);
        if (const auto text = backTitle(*below); text && !text->empty())
            add(TextRun::Role::backTitle, *text, buttonAttributes,
                strip.origin.x + sideInset + chevron, false);
    }
    CGFloat leading = strip.origin.x + itemInset;
    // A button's title, or nothing for one without: each still takes its spacing.
    const auto button = [&](const UIBarButtonItem& item, CGFloat x, bool alignRight) {
        const auto& title = item.title();
        if (!title || title->empty()) return CGFloat(0);
        return add(TextRun::Role::button, *title, buttonAttributes, x, alignRight);
    };
    for (const auto& left : item.leftBarButtonItems()) {
        if (left->customView() || left->isHidden()) continue;
        leading += button(*left, leading, false) + itemSpacing;
    }
    CGFloat trailing = strip.maxX() - itemInset;
    for (const auto& right : item.rightBarButtonItems()) {
        if (right->customView() || right->isHidden()) continue;
        // `trailing` is the right edge of the next title. From 304, a title 40 wide covers
        // 264...304 and the next one ends at 256.
        trailing -= button(*right, trailing, true) + itemSpacing;
    }
    return runs;
}

NSAttributedString::Attributes UINavigationBar::titleAttributes() const {
    auto attributes = standardAppearance_.titleTextAttributes;
    // Three layers, strongest first: attributes set on the bar, those of the standard appearance,
    // then the defaults for colour and font.
    for (const auto& [key, value] : titleAttributes_)
        attributes.insert_or_assign(key, value);
    return withDefaults(std::move(attributes), UIColor(0, 0, 0, 1),
                        UIFont::systemFont(17, UIFont::Weight::semibold));
}

UINavigationBar::TextRun UINavigationBar::largeTitleRun(const UINavigationItem& item) const {
    auto attributes = standardAppearance_.largeTitleTextAttributes;
    for (const auto& [key, value] : largeTitleAttributes_)
        attributes.insert_or_assign(key, value);
    attributes = withDefaults(std::move(attributes), UIColor(0, 0, 0, 1),
                              UIFont::systemFont(34, UIFont::Weight::bold));
    const auto b = bounds();
    const CGFloat width = std::max<CGFloat>(0, b.size.width - 2 * largeTitleInset);
    auto title = NSAttributedString::make(item.title().value_or(""), std::move(attributes));
    const auto size =
        title->boundingRect({width, largeTitleHeight}, NSStringDrawingOptions::usesLineFragmentOrigin)
            .size;
    // Text taller than the strip is limited to the strip's height, so the frame never exceeds 52.
    const CGFloat height = std::min(size.height, largeTitleHeight);
    // Placed from the bottom up: in a bar 96 tall, a title 41 high starts at 96 - 8 - 41 = 47. The
    // frame takes the full width between the insets, not the measured text width.
    return {TextRun::Role::largeTitle, std::move(title),
            CGRect{b.origin.x + largeTitleInset, b.maxY() - largeTitleBottomGap - height, width,
                   height}};
}

void UINavigationBar::setStandardAppearance(UINavigationBarAppearance appearance) {
    standardAppearance_ = std::move(appearance);
    setNeedsDisplay();
}

void UINavigationBar::setCompactAppearance(std::optional<UINavigationBarAppearance> appearance) {
    // shownAppearance() chooses between the standard and scroll-edge looks, so storing this one
    // asks for no redraw.
    compactAppearance_ = std::move(appearance);
}

void UINavigationBar::setScrollEdgeAppearance(std::optional<UINavigationBarAppearance> appearance) {
    scrollEdgeAppearance_ = std::move(appearance);
    setNeedsDisplay();
}

void UINavigationBar::setBarTintColor(std::optional<UIColor> color) {
    barTintColor_ = std::move(color);
    setNeedsDisplay();
}

void UINavigationBar::setTitleTextAttributes(NSAttributedString::Attributes attributes) {
    titleAttributes_ = std::move(attributes);
    setNeedsDisplay();
}

void UINavigationBar::setLargeTitleTextAttributes(NSAttributedString::Attributes attributes) {
    largeTitleAttributes_ = std::move(attributes);
    setNeedsDisplay();
}

void UINavigationBar::setPrefersLargeTitles(bool prefers) {
    if (prefersLargeTitles_ == prefers) return;
    prefersLargeTitles_ = prefers;
    // A redraw alone would not do: the preference can change the bar's height and the strip's
    // position, so views are rebuilt and the owner lays out again.
    itemsChanged();
}

void UINavigationBar::setTranslucent(bool translucent) {
    translucent_ = translucent;
    setNeedsDisplay();
}

std::shared_ptr<UIImage> UINavigationBar::backgroundImage(UIBarMetrics metrics) const {
    return backgroundImages_[metricsIndex(metrics)];
}

void UINavigationBar::setBackgroundImage(std::shared_ptr<UIImage> image, UIBarMetrics metrics) {
    backgroundImages_[metricsIndex(metrics)] = std::move(image);
    setNeedsDisplay();
}

void UINavigationBar::setShadowImage(std::shared_ptr<UIImage> image) {
    shadowImage_ = std::move(image);
    setNeedsDisplay();
}
