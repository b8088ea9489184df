/*
 * Builds and lays out the strip of buttons uncovered by swiping a cell. It is created through
 * make(), because the button handlers need a weak pointer to an already shared strip. Each new
 * width goes through setVisibleWidth, which renews the layout context, lets the transition layout
 * shift and place the wrappers, then queues a report to the actions' transition delegates.
 * Actions, buttons and subviews share one order, the reverse of the order given, and are matched
 * by index. Expansion sets a flag that layoutSubviews reads.
 */
#include "Vitalune/Components/SwipeCells/SwipeActionsView.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImpactFeedbackGenerator.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"
#include "UIKit/UIVisualEffectView.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

// ---- Transition layouts ---------------------------------------------------------------------

void BorderTransitionLayout::placeButton(UIView& view, int index,
                                         const ActionsViewLayoutContext& c) const {
    const auto w = c.contentSize.width;
    const auto n = static_cast<CGFloat>(c.numberOfActions);
    auto frame = view.frame();
    // The wrappers spread evenly over the content width, plus any gap left when elastic overscroll
    // makes the content narrower than the visible part. With two actions, 240 visible and 210 of
    // content, the right side gets 30 and 135; the left side gets the same values negated.
    frame.origin.x = scale(c.orientation) * (c.visibleWidth - w + w * index / n);
    view.setFrame(frame);
}

std::vector<CGFloat> BorderTransitionLayout::visibleWidths(const ActionsViewLayoutContext& c) const {
    const auto w = c.contentSize.width;
    const auto n = static_cast<CGFloat>(c.numberOfActions);
    // Every button shows an equal share plus the elastic gap: 105 + 30 = 135 in the case of two
    // actions, 240 visible and 210 of content. Without actions the vector is empty, so the
    // quotient by zero reaches no entry.
    return std::vector<CGFloat>(static_cast<std::size_t>(std::max(0, c.numberOfActions)),
                                w / n + (c.visibleWidth - w));
}

void DragTransitionLayout::containerDidChangeVisibleWidth(UIView& view,
                                                          const ActionsViewLayoutContext& c) const {
    auto bounds = view.bounds();
    // Moving the bounds origin shifts all wrappers at once, so placeButton can keep fixed
    // positions. The shift is zero until elastic overscroll makes the content width differ from
    // the visible width.
    bounds.origin.x = scale(c.orientation) * (c.contentSize.width - c.visibleWidth);
    view.setBounds(bounds);
}

void DragTransitionLayout::placeButton(UIView& view, int index,
                                       const ActionsViewLayoutContext& c) const {
    auto frame = view.frame();
    frame.origin.x = scale(c.orientation) * index * c.minimumButtonWidth;
    view.setFrame(frame);
}

// The visible width is handed out from index 0 upwards, each button taking at most one button
// width. With 74-point buttons and 100 visible, three actions show 74, 26 and 0.
std::vector<CGFloat> DragTransitionLayout::visibleWidths(const ActionsViewLayoutContext& c) const {
    std::vector<CGFloat> widths;
    for (int i = 0; i < c.numberOfActions; ++i)
        widths.push_back(std::max<CGFloat>(
            0, std::min(c.minimumButtonWidth, c.visibleWidth - i * c.minimumButtonWidth)));
    return widths;
}

void RevealTransitionLayout::containerDidChangeVisibleWidth(
    UIView& view, const ActionsViewLayoutContext& c) const {
    auto bounds = view.bounds();
    // The origin starts a whole strip away and reaches zero when every button is uncovered. With
    // three 74-point buttons and 100 visible on the right, it is 122, so the window shows the last
    // button fully and 26 points of the middle one.
    bounds.origin.x =
        scale(c.orientation) * (c.minimumButtonWidth * c.numberOfActions - c.visibleWidth);
    view.setBounds(bounds);
}

// The buttons appear from the highest index down, so the drag widths apply in reverse: 0, 26, 74
// instead of 74, 26, 0.
std::vector<CGFloat> RevealTransitionLayout::visibleWidths(const ActionsViewLayoutContext& c) const {
    auto widths = DragTransitionLayout::visibleWidths(c);
    std::reverse(widths.begin(), widths.end());
    return widths;
}

// ---- Button and wrapper -----------------------------------------------------------------------

SwipeActionButton::SwipeActionButton(const SwipeAction& action) : UIButton(CGRect::zero()) {
    setContentHorizontalAlignment(UIControlContentHorizontalAlignment::center);
    const auto tint = action.textColor.value_or(UIColor::whiteColor());
    setTintColor(tint);
    // Missing highlighted values fall back to the normal ones, so a press changes only what the
    // action specifies, apart from the background, which darkens by a 10% black by default.
    const auto highlightedText = action.highlightedTextColor.value_or(tint);
    highlightedBackgroundColor =
        action.highlightedBackgroundColor.value_or(UIColor::blackColor().withAlphaComponent(0.1));
    titleLabel()->setFont(action.font.value_or(UIFont::systemFont(15, UIFont::Weight::medium)));
    titleLabel()->setTextAlignment(NSTextAlignment::center);
    titleLabel()->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    titleLabel()->setNumberOfLines(0);
    // The driver and the tests find the button by its action's identifier.
    if (action.identifier) setAccessibilityIdentifier(*action.identifier);
    setTitle(action.title);
    setTitleColor(tint);
    setTitleColor(highlightedText, State::highlighted);
    setImage(action.image);
    setImage(action.highlightedImage ? action.highlightedImage : action.image, State::highlighted);
}

void SwipeActionButton::stateDidChange() {
    UIButton::stateDidChange();
    if (!shouldHighlight) return;
    // Outside a press the button is clear, which lets the wrapper's fill show through. Actions
    // without a fill are left alone, because addWrapper turns shouldHighlight off for them.
    setBackgroundColor(isHighlighted() ? highlightedBackgroundColor : UIColor::clearColor());
}

CGSize SwipeActionButton::titleBoundingSize(CGSize size) const {
    const auto title = currentTitle();
    if (!title || title->empty()) return CGSize::zero();
    // The label exists from construction on (the constructor sets its font).
    const auto label = const_cast<SwipeActionButton*>(this)->titleLabel();
    // The result is rounded out to whole points, so that a fractional text width does not cut off
    // or rewrap the title.
    return NSString::boundingRect(*title, size, NSStringDrawingOptions::usesLineFragmentOrigin,
                                  {{NSAttributedString::Key::font, label->font()}})
        .integral()
        .size;
}

// The band is as high as the tallest image in the strip, not this button's own, which keeps titles
// level between buttons with images of different heights. A button without an image reserves
// nothing.
CGFloat SwipeActionButton::imageBandHeight() const {
    return currentImage() ? maximumImageHeight : 0;
}

CGFloat SwipeActionButton::effectiveSpacing() const {
    const auto title = currentTitle();
    const bool hasTitle = title && !title->empty();
    return hasTitle && currentImage() && maximumImageHeight > 0 ? spacing : 0;
}

CGRect SwipeActionButton::contentAlignmentRect() const {
    const auto content = contentRect(bounds());
    const CGFloat unbounded = std::numeric_limits<CGFloat>::max();
    // For first-baseline alignment the title is measured without a width limit, so wrapping does
    // not add to its height and first lines stay level. With a 24-point band, 8 of spacing,
    // 18-point lines and 84 points of content, the block is 50 high and starts at 17, even when
    // the title wraps to two lines. Plain centring would count both lines, giving 68 and a start
    // at 8.
    const auto titleHeight =
        verticalAlignment == SwipeVerticalAlignment::centerFirstBaseline
            ? titleBoundingSize({unbounded, unbounded}).height
            : titleBoundingSize(content.size).height;
    const CGFloat height = imageBandHeight() + effectiveSpacing() + titleHeight;
    return {content.minX(), content.minY() + (content.height() - height) / 2, content.width(),
            height};
}

// The size comes from the wrapped title but the top comes from contentAlignmentRect, so under
// first-baseline alignment extra lines run on below the centred block.
CGRect SwipeActionButton::titleRect(const CGRect& forContentRect) const {
    const auto size = titleBoundingSize(forContentRect.size);
    const CGFloat top = contentAlignmentRect().minY() + imageBandHeight() + effectiveSpacing();
    return CGRect{forContentRect.midX() - size.width / 2, top, size.width, size.height}.integral();
}

CGRect SwipeActionButton::imageRect(const CGRect& forContentRect) const {
    const auto image = currentImage();
    const CGSize size = image ? image->size() : CGSize::zero();
    // Centres the image within the shared band: a 16-point image in a 24-point band sits 4 points
    // below the band's top.
    const CGFloat top = contentAlignmentRect().minY() + (imageBandHeight() - size.height) / 2;
    return {forContentRect.midX() - size.width / 2, top, size.width, size.height};
}

// Only the height is intrinsic; the width is left to the strip, which gives all its buttons the
// same one.
CGSize SwipeActionButton::intrinsicContentSize() const {
    const auto insets = contentEdgeInsets();
    return {UIViewNoIntrinsicMetric, insets.top + contentAlignmentRect().height() + insets.bottom};
}

// The content area sits at the wrapper's right end for left-hand actions and at its left end for
// right-hand ones. addWrapper usually runs before the strip has a size, so layoutSubviews computes
// this rectangle again.
SwipeActionButtonWrapperView::SwipeActionButtonWrapperView(const CGRect& frame,
                                                           const SwipeAction& action,
                                                           SwipeActionsOrientation orientation,
                                                           CGFloat contentWidth)
    : UIView(frame),
      contentRect{{orientation == SwipeActionsOrientation::left ? frame.width() - contentWidth : 0,
                   0},
                  {contentWidth, frame.height()}} {
    applyBackgroundColor(action);
}

void SwipeActionButtonWrapperView::applyBackgroundColor(const SwipeAction& action) {
    if (!action.usesBackgroundColor()) {
        // Without a fill the wrapper must not claim to be opaque, since what lies behind it has to
        // be drawn.
        setOpaque(false);
        return;
    }
    actionBackgroundColor = action.backgroundColor.value_or(
        action.style == SwipeActionStyle::destructive ? UIColor::systemRedColor()
                                                      : UIColor::systemGray3Color());
    // The wrapper is filled with the colour; the background is that fill.
    setBackgroundColor(actionBackgroundColor);
}

// ---- The strip --------------------------------------------------------------------------------

namespace {

std::unique_ptr<SwipeTransitionLayout> makeLayout(SwipeTransitionStyle style) {
    switch (style) {
    case SwipeTransitionStyle::drag:
        return std::make_unique<DragTransitionLayout>();
    case SwipeTransitionStyle::reveal:
        return std::make_unique<RevealTransitionLayout>();
    case SwipeTransitionStyle::border:
        break;
    }
    // Border is also the fallback for a value outside the enumeration.
    return std::make_unique<BorderTransitionLayout>();
}

// Preparing the generator ahead of time reduces the delay of the first impact; setExpansion
// prepares it again after each one.
std::shared_ptr<UIImpactFeedbackGenerator> preparedLightGenerator() {
    auto generator = Foundation::makeShared<UIImpactFeedbackGenerator>(
        UIImpactFeedbackGenerator::FeedbackStyle::light);
    generator->prepare();
    return generator;
}

} // namespace

// The actions are stored in reverse, so the first one given ends up last: it becomes the topmost
// subview and the one that expands.
SwipeActionsView::SwipeActionsView(const UIEdgeInsets& contentEdgeInsets,
                                   const std::shared_ptr<UIView>& safeAreaInsetView,
                                   SwipeOptions options, SwipeActionsOrientation orientation,
                                   std::vector<std::shared_ptr<SwipeAction>> actions)
    : UIView(CGRect::zero()), transitionLayout_(makeLayout(options.transitionStyle)),
      feedbackGenerator_(preparedLightGenerator()), safeAreaInsetView_(safeAreaInsetView),
      contentEdgeInsets_(contentEdgeInsets), orientation_(orientation),
      actions_(actions.rbegin(), actions.rend()), options_(std::move(options)) {
    // The count and orientation are set here so that the first setVisibleWidth call already gets
    // an old width for each action to compare with.
    layoutContext_.numberOfActions = static_cast<int>(actions_.size());
    layoutContext_.orientation = orientation_;
    setClipsToBounds(true);
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setBackgroundColor(options_.backgroundColor.value_or(UIColor::systemGray5Color()));
    layer()->setCornerRadius(5);
}

std::shared_ptr<SwipeActionsView>
SwipeActionsView::make(const UIEdgeInsets& contentEdgeInsets, const CGSize& maxSize,
                       const std::shared_ptr<UIView>& safeAreaInsetView, SwipeOptions options,
                       SwipeActionsOrientation orientation,
                       std::vector<std::shared_ptr<SwipeAction>> actions) {
    auto view = std::shared_ptr<SwipeActionsView>(new SwipeActionsView(
        contentEdgeInsets, safeAreaInsetView, std::move(options), orientation, std::move(actions)));
    // Kept out of the constructor because shared_from_this() works only once a shared pointer owns
    // the strip.
    view->makeButtons(maxSize);
    return view;
}

void SwipeActionsView::makeButtons(const CGSize& maxSize) {
    const auto count = static_cast<CGFloat>(actions_.size());
    // The strip owns its buttons and they own their handlers, so strong captures of either would
    // form a cycle and neither would be freed.
    const auto weak = std::weak_ptr(std::static_pointer_cast<SwipeActionsView>(shared_from_this()));
    for (const auto& action : actions_) {
        auto button = Foundation::makeShared<SwipeActionButton>(*action);
        button->addTarget(UIControl::Event::touchUpInside,
                          [weak, held = std::weak_ptr(button)] {
                              const auto self = weak.lock();
                              const auto tapped = held.lock();
                              if (self && tapped) self->actionTapped(*tapped);
                          });
        button->spacing = options_.buttonSpacing.value_or(8);
        button->setContentEdgeInsets(UIEdgeInsets::all(options_.buttonPadding.value_or(8)));
        buttons_.push_back(std::move(button));
    }
    if (actions_.empty()) return;
    // The default limit shares out the available width less 30 points: 390 for three actions gives
    // 120 each, and the default minimum is then 74. The empty strip has already returned, so the
    // count is not zero here.
    const auto maximum = options_.maximumButtonWidth.value_or((maxSize.width - 30) / count);
    const auto minimum = options_.minimumButtonWidth.value_or(std::min<CGFloat>(maximum, 74));
    minimumButtonWidth_ = minimum;
    for (const auto& button : buttons_) {
        // A limit of zero or less, as from a very narrow cell, counts as no limit, so the titles
        // can still be measured and given room.
        const auto limit = maximum > 0 ? maximum : greatestFiniteMagnitude;
        CGFloat titleWidth = 0;
        if (const auto title = button->currentTitle()) {
            const NSAttributedString::Attributes attributes{
                {NSAttributedString::Key::font, button->titleLabel()->font()}};
            titleWidth = std::ceil(NSString::boundingRect(*title, {limit, greatestFiniteMagnitude},
                                                          NSStringDrawingOptions::usesLineFragmentOrigin,
                                                          attributes)
                                       .width());
        }
        const auto image = button->currentImage();
        const CGFloat imageWidth = image ? image->size().width : 0;
        const auto insets = button->contentEdgeInsets();
        const auto preferred =
            std::min(std::max(titleWidth, imageWidth) + insets.left + insets.right, limit);
        // The widest button sets the width of all of them. With a minimum of 74, a 70-point title
        // and 8 points of padding on each side, every button becomes 86 wide. The limit caps only
        // the measured width; a configured minimum above it stands.
        minimumButtonWidth_ = std::max(minimumButtonWidth_, preferred);
    }
    // Wrappers come last because each takes the final common button width.
    for (std::size_t i = 0; i < buttons_.size(); ++i) addWrapper(i);
}

void SwipeActionsView::addWrapper(std::size_t index) {
    const auto& action = actions_[index];
    const auto& button = buttons_[index];
    const auto wrapper = Foundation::makeShared<SwipeActionButtonWrapperView>(
        CGRect{{0, 0}, bounds().size}, *action, orientation_, minimumButtonWidth_);
    wrapper->addSubview(button);
    if (action->backgroundEffect) {
        auto effect = Foundation::makeShared<UIVisualEffectView>(action->backgroundEffect);
        effect->setFrame(wrapper->frame());
        // With an effect the wrapper goes inside the effect view's content view, as UIKit
        // requires. Either way exactly one direct subview is added per action, which keeps the
        // subview indices in step with the actions.
        effect->contentView()->addSubview(wrapper);
        addSubview(effect);
    } else {
        addSubview(wrapper);
    }
    // The maximum is taken over all actions, so every button receives the same value whatever its
    // own image.
    CGFloat tallest = 0;
    for (const auto& each : actions_)
        if (each->image) tallest = std::max(tallest, each->image->size().height);
    button->maximumImageHeight = tallest;
    button->verticalAlignment = options_.buttonVerticalAlignment;
    button->shouldHighlight = action->usesBackgroundColor();
}

// Uses the inset on the side where the actions lie, and zero once the weakly held view is gone.
CGFloat SwipeActionsView::safeAreaMargin() const {
    const auto view = safeAreaInsetView_.lock();
    if (!view) return 0;
    const auto insets = view->safeAreaInsets();
    return orientation_ == SwipeActionsOrientation::right ? insets.right : insets.left;
}

CGFloat SwipeActionsView::naturalWidth() const {
    // Three 74-point buttons beside a 34-point inset give 256.
    return minimumButtonWidth_ * static_cast<CGFloat>(actions_.size()) + safeAreaMargin();
}

CGSize SwipeActionsView::contentSize() const {
    auto width = visibleWidth_;
    const auto natural = naturalWidth();
    if (options_.expansionStyle && options_.expansionStyle->elasticOverscroll &&
        visibleWidth_ >= natural)
        width = natural + 0.25 * (visibleWidth_ - natural);
    return {width, bounds().height()};
}

std::shared_ptr<SwipeAction> SwipeActionsView::expansionAction() const {
    if (!options_.expansionStyle || actions_.empty()) return nullptr;
    return actions_.back();
}

std::shared_ptr<const SwipeExpanding> SwipeActionsView::effectiveExpansionDelegate() const {
    // A configured delegate wins. Otherwise the neighbours fade only when the expanding action has
    // no fill of its own to cover them. Each call may return a new object, so nothing should be
    // kept in it between expanding and collapsing.
    if (options_.expansionDelegate) return options_.expansionDelegate;
    if (options_.expansionStyle && !actions_.empty() && !actions_.back()->usesBackgroundColor())
        return Foundation::makeShared<ScaleAndAlphaExpansion>(
            ScaleAndAlphaExpansion::defaultExpansion());
    return nullptr;
}

ActionsViewLayoutContext SwipeActionsView::freshContext() const {
    return {static_cast<int>(actions_.size()), orientation_, contentSize(), visibleWidth_,
            minimumButtonWidth_};
}

void SwipeActionsView::setVisibleWidth(CGFloat width) {
    // The safe-area margin is taken off first because the buttons do not use it, and widths
    // smaller than the margin count as zero.
    visibleWidth_ = std::max<CGFloat>(0, width - safeAreaMargin());
    // The old widths must be read before the context is replaced, or old and new would be equal
    // and no delegate would be told.
    auto old = transitionLayout_->visibleWidths(layoutContext_);
    layoutContext_ = freshContext();
    // The bounds shift comes before the forced layout, because the expanded wrapper is aligned to
    // the bounds origin. Layout reads the stored context, so replacing it has to come first as
    // well.
    transitionLayout_->containerDidChangeVisibleWidth(*this, layoutContext_);
    setNeedsLayout();
    layoutIfNeeded();
    auto now = transitionLayout_->visibleWidths(layoutContext_);
    // The callbacks see the layout already applied.
    Foundation::DispatchQueue::main().async(
        [weak = std::weak_ptr(std::static_pointer_cast<SwipeActionsView>(shared_from_this())),
         old = std::move(old), now = std::move(now)] {
            if (const auto self = weak.lock()) self->reportWidthChange(old, now);
        });
}

void SwipeActionsView::reportWidthChange(const std::vector<CGFloat>& old,
                                         const std::vector<CGFloat>& now) {
    const auto& views = subviews();
    for (std::size_t i = 0; i < old.size() && i < now.size() && i < actions_.size(); ++i) {
        // Buttons whose visible width did not change are skipped, so under drag or reveal a
        // delegate hears nothing while its button is fully hidden or fully shown.
        if (old[i] == now[i]) continue;
        const auto& delegate = actions_[i]->transitionDelegate;
        if (!delegate) continue;
        SwipeActionTransitioningContext context;
        context.actionIdentifier = actions_[i]->identifier;
        context.button = i < buttons_.size() ? buttons_[i] : nullptr;
        // A zero button width gives a non-finite share, which no integer conversion meets.
        context.newPercentVisible = now[i] / minimumButtonWidth_;
        context.oldPercentVisible = old[i] / minimumButtonWidth_;
        context.wrapperView = i < views.size() ? views[i] : nullptr;
        delegate->didTransition(context);
    }
}

void SwipeActionTransitioningContext::setBackgroundColor(std::optional<UIColor> color) const {
    if (wrapperView) wrapperView->setBackgroundColor(std::move(color));
}

std::shared_ptr<ScaleTransition> ScaleTransition::defaultTransition() {
    return Foundation::makeShared<ScaleTransition>(0.15, CGFloat{0.8}, CGFloat{0.5});
}

void ScaleTransition::didTransition(const SwipeActionTransitioningContext& context) {
    const auto button = context.button;
    if (!button) return;
    const auto scale = initialScale;
    // A button just coming into view is shrunk at once, without animation. This precedes the
    // threshold tests so that a fast swipe from 0 straight past the threshold still has a small
    // size to grow from.
    if (context.oldPercentVisible == 0) button->setTransform(CGAffineTransform::scale(scale, scale));
    // Only a crossing starts an animation, not every move beyond the threshold. With a threshold
    // of 0.5, going from 0.4 to 0.5 grows the button, and going from 0.5 to 0.6 does nothing.
    if (context.oldPercentVisible < threshold && context.newPercentVisible >= threshold) {
        UIView::animate(duration, [button] { button->setTransform(CGAffineTransform::identity()); });
    } else if (context.newPercentVisible < threshold && context.oldPercentVisible >= threshold) {
        UIView::animate(duration,
                        [button, scale] { button->setTransform(CGAffineTransform::scale(scale, scale)); });
    }
}

void SwipeActionsView::layoutSubviews() {
    UIView::layoutSubviews();
    const auto& views = subviews();
    const auto height = bounds().height();
    for (std::size_t i = 0; i < views.size(); ++i) {
        const auto& view = views[i];
        // Each wrapper spans the strip, less the content insets at the top and bottom.
        view->setFrame({{view->frame().minX(), contentEdgeInsets_.top},
                        {bounds().width(),
                         std::max<CGFloat>(0, height - contentEdgeInsets_.top -
                                                  contentEdgeInsets_.bottom)}});
        // Runs after the frame is set because the layouts replace only its x and keep the size and
        // y. A layout pass reuses the context of the last setVisibleWidth call.
        transitionLayout_->placeButton(*view, static_cast<int>(i), layoutContext_);
        if (i < buttons_.size()) {
            const auto wrapper = std::dynamic_pointer_cast<SwipeActionButtonWrapperView>(view);
            if (wrapper) {
                // Left-hand wrappers are placed at negative offsets, so their buttons sit at the
                // right end. In a 400-point strip with 74-point buttons, the drag layout puts
                // buttons 0 and 1 at 326 and 252 on the left side, and at 0 and 74 on the right.
                wrapper->contentRect = {
                    {orientation_ == SwipeActionsOrientation::left
                         ? wrapper->bounds().width() - minimumButtonWidth_
                         : 0,
                     0},
                    {minimumButtonWidth_, wrapper->bounds().height()}};
                buttons_[i]->setFrame(wrapper->contentRect);
            }
        }
    }
    // The last subview lies above the others and is as wide as the strip, so moving it to the
    // leading x covers them. The bounds origin is used rather than 0 because drag and reveal shift
    // it.
    if (expanded_ && !views.empty()) {
        auto frame = views.back()->frame();
        frame.origin.x = bounds().minX();
        views.back()->setFrame(frame);
    }
}

std::vector<std::shared_ptr<UIButton>> SwipeActionsView::reversedButtons() const {
    return {buttons_.rbegin(), buttons_.rend()};
}

void SwipeActionsView::setExpansion(bool expanded, bool haptic) {
    // Repeating the current state does nothing, so a pan may call this on every move without
    // repeated impacts or restarted animations.
    if (expanded == expanded_) return;
    expanded_ = expanded;
    if (haptic) {
        feedbackGenerator_.impactOccurred();
        feedbackGenerator_.prepare();
    }
    const auto expansion = effectiveExpansionDelegate();
    const auto timing = expansion ? expansion->animationTimingParameters(reversedButtons(), expanded)
                                  : SwipeExpansionAnimationTimingParameters::defaultParameters();
    // The running animation is stopped where it stands, without finishing, so the new one
    // continues from the current position instead of jumping.
    if (expansionAnimator_ && expansionAnimator_->isRunning()) expansionAnimator_->stopAnimation(true);
    const auto weak = std::weak_ptr(std::static_pointer_cast<SwipeActionsView>(shared_from_this()));
    expansionAnimator_ =
        Foundation::makeShared<UIViewPropertyAnimator>(timing.duration, CGFloat{1}, [weak] {
            // The flag is already updated, so forcing the layout inside the animation block is
            // what makes the wrapper's move animate. The weak pointer keeps the stored animator
            // from holding its own strip.
            if (const auto self = weak.lock()) {
                self->setNeedsLayout();
                self->layoutIfNeeded();
            }
        });
    expansionAnimator_->startAnimation(timing.delay);
    announceExpansion(expanded);
}

void SwipeActionsView::announceExpansion(bool expanded) {
    const auto expansion = effectiveExpansionDelegate();
    if (!expansion || buttons_.empty()) return;
    // After reversal the expanding button comes first and its nearest neighbour next: buttons A,
    // B, C give C as the expanding one and B, A as the others. The empty check above makes front()
    // valid.
    auto others = reversedButtons();
    const auto last = others.front();
    others.erase(others.begin());
    expansion->actionButton(last, expanded, others);
}

std::shared_ptr<UIView> SwipeActionsView::makeDeletionMask() const {
    // The mask begins at the strip's left edge when that is negative and is twice its width. A
    // 400-point strip at −400 gives −400 to 400; one at 400 gives 0 to 800.
    auto mask = Foundation::makeShared<UIView>(CGRect{{std::min<CGFloat>(0, frame().minX()), 0},
                                                      {2 * bounds().width(), bounds().height()}});
    // A mask works by its alpha, so any opaque colour would show the same area.
    mask->setBackgroundColor(UIColor::whiteColor());
    return mask;
}

void SwipeActionsView::actionTapped(const SwipeActionButton& button) {
    // The button is found by identity and its position picks the action. The action's handler is
    // not run here; the delegate decides what follows, and without one the tap has no effect.
    const auto at = std::find_if(buttons_.begin(), buttons_.end(),
                                 [&](const auto& each) { return each.get() == &button; });
    const auto owner = delegate.lock();
    if (at == buttons_.end() || !owner) return;
    owner->actionsView(*this, actions_[static_cast<std::size_t>(at - buttons_.begin())]);
}
