/*
 * Drives the interface as a person would, with fingers, a scroll wheel and keys, and finds views
 * in the tree. View-based gestures first pass reachableWindow, then a Finger hit-tests its window
 * and reports its touch to the shared event dispatcher until it is lifted or cancelled. Time
 * passes by advancing the main run loop, so timers and animations run between touch events. Typing
 * skips touches: it makes the view first responder and calls its key input directly. Input that
 * cannot be carried out mostly ends in a UIInputError that says why.
 */
#include "UIKit/UIInput.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIEvent.hpp"
#include "UIKit/UIEventDispatcher.hpp"
#include "UIKit/UIKeyboard.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "UIKit/UITextField.hpp"
#include "UIKit/UITextView.hpp"
#include "UIKit/UIToolbar.hpp"
#include "UIKit/UITouch.hpp"
#include "UIKit/UIWindow.hpp"

#include <algorithm>

namespace {
using Foundation::RunLoop;

void advance(double seconds) {
    // Zero or negative time leaves the run loop alone, so not even work that is already due runs
    // here.
    if (seconds > 0) RunLoop::main().advance(seconds);
}

CGPoint centerInWindow(const UIView& view) {
    const auto b = view.bounds();
    // Converting to a null view gives window coordinates, which the hit tests expect.
    return view.convert(CGPoint{b.midX(), b.midY()}, nullptr);
}

std::shared_ptr<UIWindow> windowOf(const std::shared_ptr<UIView>& view) {
    if (auto window = std::dynamic_pointer_cast<UIWindow>(view)) return window;
    return view->window();
}

// The longest a finger waits for a present or dismiss transition to end before it lands.
constexpr double transitionWait = 2;

// The order matters: a running transition gets time to finish, then layout is brought up to date,
// and only then is the view tested, because the test relies on final frames. If the transition
// outlasts the wait, the test reports it as the reason.
std::shared_ptr<UIWindow> reachableWindow(const std::shared_ptr<UIView>& view) {
    if (!view) throw UIInputError("no view to touch");
    // As a person does, the finger waits for a screen coming up or going away.
    const auto dispatcher = UIEventDispatcher::shared();
    if (dispatcher->isTransitioning())
        Foundation::RunLoop::main().runUntil([&] { return !dispatcher->isTransitioning(); },
                                             transitionWait);
    if (const auto window = windowOf(view)) window->layoutIfNeeded();
    if (const auto reason = UIInput::unreachableReason(*view))
        throw UIInputError(view->className() + " cannot be touched: " + *reason);
    return windowOf(view);
}

UIKeyInput& keyInput(const std::shared_ptr<UIView>& view) {
    auto* input = dynamic_cast<UIKeyInput*>(view.get());
    // A null view also lands here, since casting a null pointer yields null, so the code below can
    // rely on a view.
    if (!input) throw UIInputError("cannot type into " + (view ? view->className() : "nothing"));
    // Focus is requested only when the view lacks it, so repeated typing does not trigger becoming
    // first responder again.
    if (!view->isFirstResponder() && !view->becomeFirstResponder())
        throw UIInputError(view->className() + " did not become first responder");
    return *input;
}

// The UTF-8 sequences of a text, one per character.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length: "é" starts with 0xC3, which is below 0xE0, so two bytes
        // are taken. A combining mark is a sequence of its own and is therefore inserted
        // separately from its base letter.
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        result.push_back(text.substr(i, length));
        i += length;
    }
    return result;
}
} // namespace

// ---- Finger ------------------------------------------------------------------------------------

UIInput::Finger::Finger(std::shared_ptr<UIWindow> window, CGPoint point)
    : window_(std::move(window)), location_(point) {
    if (!window_) throw UIInputError("no window to touch");
    // Pending layout is applied first, so the hit test sees views where they will be drawn.
    window_->layoutIfNeeded();
    // A finger's hit test carries an event; probes that only ask what lies under a point pass
    // none, so a view may act on a real touch alone (an open swipe row closes, say).
    const UIEvent event({}, Foundation::currentMediaTime());
    const auto hit = window_->hitTest(point, &event);
    touch_ = Foundation::makeShared<UITouch>(window_, hit, point, Foundation::currentMediaTime());
    // From here on the touch is down and must end in lift or cancel; the destructor cancels it if
    // neither was called.
    UIEventDispatcher::shared()->touchBegan(touch_, hit);
}

// Moving empties the source's touch, so its destructor does not cancel the touch that now belongs
// to the new finger.
UIInput::Finger::Finger(Finger&& other) noexcept
    : window_(std::move(other.window_)), touch_(std::move(other.touch_)),
      location_(other.location_) {}

UIInput::Finger::~Finger() {
    // This covers a finger abandoned midway, for example when an exception leaves a gesture before
    // its lift.
    if (touch_) cancel();
}

std::shared_ptr<UIView> UIInput::Finger::hitView() const {
    return touch_ ? touch_->view() : nullptr;
}

void UIInput::Finger::moveTo(CGPoint point, double seconds) {
    if (!touch_) throw UIInputError("the finger is not down");
    // Time passes before the position changes, so whatever runs meanwhile still sees the finger at
    // its old place, and the move is stamped with the later time.
    advance(seconds);
    location_ = point;
    touch_->update(UITouch::Phase::moved, point, Foundation::currentMediaTime());
    UIEventDispatcher::shared()->touchMoved(touch_);
}

void UIInput::Finger::drag(CGPoint delta, double seconds, int steps) {
    if (steps < 1) steps = 1;
    const auto start = location_;
    for (int i = 1; i <= steps; ++i) {
        // Each point is computed from the start, so rounding does not add up and the last step,
        // with f equal to 1, covers the full delta. A delta of 120 in 4 steps over 0.1 s moves to
        // 30, 60, 90 and 120, with 0.025 s before each.
        const auto f = static_cast<CGFloat>(i) / steps;
        moveTo({start.x + delta.x * f, start.y + delta.y * f}, seconds / steps);
    }
}

void UIInput::Finger::hold(double seconds) {
    if (!touch_) throw UIInputError("the finger is not down");
    advance(seconds);
    // A finger that stays still sends no event; its touch only ages.
    touch_->update(UITouch::Phase::stationary, location_, Foundation::currentMediaTime());
}

void UIInput::Finger::lift() {
    if (!touch_) throw UIInputError("the finger is not down");
    // The touch leaves the finger before the dispatcher is told, so code run by the event finds
    // this finger already up, and the destructor has nothing left to cancel.
    const auto touch = std::move(touch_);
    touch->update(UITouch::Phase::ended, location_, Foundation::currentMediaTime());
    UIEventDispatcher::shared()->touchEnded(touch);
}

void UIInput::Finger::cancel() {
    // Cancelling a finger that is already up does nothing, unlike lift, which throws.
    if (!touch_) return;
    const auto touch = std::move(touch_);
    touch->update(UITouch::Phase::cancelled, location_, Foundation::currentMediaTime());
    UIEventDispatcher::shared()->touchCancelled(touch);
}

// ---- Gestures ----------------------------------------------------------------------------------

UIInput::Finger UIInput::touchDown(const std::shared_ptr<UIView>& view) {
    const auto window = reachableWindow(view);
    return Finger(window, centerInWindow(*view));
}

UIInput::Finger UIInput::touchDown(const std::shared_ptr<UIWindow>& window, CGPoint point) {
    // A bare point gets no reachability check and no wait for transitions; the touch goes to
    // whatever the hit test finds there.
    return Finger(window, point);
}

void UIInput::tap(const std::shared_ptr<UIView>& view) {
    auto finger = touchDown(view);
    // The run loop advances while the finger is down, so work that depends on the length of the
    // press can run before the lift.
    advance(tapDuration);
    finger.lift();
}

void UIInput::tap(const std::shared_ptr<UIWindow>& window, CGPoint point) {
    auto finger = touchDown(window, point);
    advance(tapDuration);
    finger.lift();
}

void UIInput::longPress(const std::shared_ptr<UIView>& view, double seconds) {
    auto finger = touchDown(view);
    finger.hold(seconds);
    finger.lift();
}

void UIInput::pan(const std::shared_ptr<UIView>& view, CGPoint from, CGPoint to, double seconds,
                  int steps) {
    // Only the view's centre is tested for reach, not the point where the pan starts.
    const auto window = reachableWindow(view);
    const auto start = view->convert(from, nullptr);
    // Both ends are fixed in window coordinates before the finger lands, so the path stays the
    // same even if the view moves under the finger.
    const auto end = view->convert(to, nullptr);
    Finger finger(window, start);
    finger.drag({end.x - start.x, end.y - start.y}, seconds, steps);
    finger.lift();
}

namespace {

// The finger's way for a swipe in one direction of UISwipeGestureRecognizer::Direction.
CGPoint swipeDelta(unsigned direction) {
    constexpr CGFloat distance = 120;
    // The first matching bit wins, in the order right, left, up, down, so a mask of several
    // directions swipes in just one. The y axis grows downwards, which makes up negative.
    if (direction & UISwipeGestureRecognizer::Direction::right) return {distance, 0};
    if (direction & UISwipeGestureRecognizer::Direction::left) return {-distance, 0};
    if (direction & UISwipeGestureRecognizer::Direction::up) return {0, -distance};
    if (direction & UISwipeGestureRecognizer::Direction::down) return {0, distance};
    throw UIInputError("no swipe direction");
}

} // namespace

void UIInput::swipe(const std::shared_ptr<UIView>& view, unsigned direction) {
    // An invalid direction throws here, before any touch has begun.
    const auto delta = swipeDelta(direction);
    auto finger = touchDown(view);
    finger.drag(delta, 0.1, 4);
    finger.lift();
}

void UIInput::swipe(const std::shared_ptr<UIWindow>& window, CGPoint point, unsigned direction) {
    const auto delta = swipeDelta(direction);
    auto finger = touchDown(window, point);
    finger.drag(delta, 0.1, 4);
    finger.lift();
}

void UIInput::scroll(const std::shared_ptr<UIScrollView>& scrollView, CGPoint delta,
                     ScrollOptions options) {
    auto finger = touchDown(scrollView);
    // The finger moves against the content offset.
    finger.drag({-delta.x, -delta.y}, 0.3, 10);
    // Resting before the lift leaves the finger without recent movement, so the scroll view has no
    // speed to carry on with.
    if (!options.decelerate) finger.hold(0.1);
    finger.lift();
    // Returns once the scroll view has come to rest, or after 10 s at the latest.
    RunLoop::main().runUntil([&] { return !scrollView->isDecelerating(); }, 10);
}

namespace {

// Where the content offset of `scrollView` may rest along one axis: from the inset's start to
// its end past the content.
struct OffsetRange {
    CGFloat low = 0, high = 0;
    // Content smaller than the bounds puts high below low, which std::clamp does not allow.
    // Content 300 high in bounds of 500 without insets gives low 0 and high -200; raising high to
    // low pins the offset at 0.
    [[nodiscard]] CGFloat clamp(CGFloat v) const { return std::clamp(v, low, std::max(low, high)); }
};

OffsetRange verticalRange(const UIScrollView& scrollView) {
    const auto inset = scrollView.adjustedContentInset();
    // With insets of 20 at the top and 30 at the bottom, content 1000 high in bounds of 600 may
    // rest from -20 to 430.
    return {-inset.top,
            scrollView.contentSize().height + inset.bottom - scrollView.bounds().height()};
}

OffsetRange horizontalRange(const UIScrollView& scrollView) {
    const auto inset = scrollView.adjustedContentInset();
    return {-inset.left,
            scrollView.contentSize().width + inset.right - scrollView.bounds().width()};
}

// The offset a wheel's `delta` takes `scrollView` to.
CGPoint wheeledOffset(const UIScrollView& scrollView, CGPoint delta) {
    const CGPoint at = scrollView.contentOffset();
    // An axis the wheel does not turn keeps its offset unclamped, so a vertical turn never shifts
    // the view sideways.
    const CGFloat x = delta.x == 0 ? at.x : horizontalRange(scrollView).clamp(at.x + delta.x);
    const CGFloat y = delta.y == 0 ? at.y : verticalRange(scrollView).clamp(at.y + delta.y);
    return {x, y};
}

} // namespace

std::shared_ptr<UIScrollView> UIInput::scrollWheel(const std::shared_ptr<UIWindow>& window,
                                                   CGPoint point, CGPoint delta) {
    if (!window || (delta.x == 0 && delta.y == 0)) return nullptr;
    window->layoutIfNeeded();
    // The search climbs from the innermost view under the point to its ancestors.
    for (auto view = window->hitTest(point, nullptr); view; view = view->superview()) {
        const auto scrollView = std::dynamic_pointer_cast<UIScrollView>(view);
        if (!scrollView || !scrollView->isScrollEnabled()) continue;
        const CGPoint to = wheeledOffset(*scrollView, delta);
        // A scroll view already at its limit passes the wheel on, so an inner list at its end lets
        // the enclosing one scroll. If none can move, the result is null.
        if (to == scrollView->contentOffset()) continue;
        scrollView->setContentOffset(to);
        return scrollView;
    }
    return nullptr;
}

// ---- Typing ------------------------------------------------------------------------------------

void UIInput::type(const std::shared_ptr<UIView>& textInput, const std::string& text) {
    // Each character is a separate insertion, as with key presses, so the input reacts to every
    // step; paste hands over the whole text in one call.
    auto& input = keyInput(textInput);
    for (const auto& character : characters(text))
        input.insertText(character);
}

void UIInput::paste(const std::shared_ptr<UIView>& textInput, const std::string& text) {
    keyInput(textInput).insertText(text);
}

void UIInput::backspace(const std::shared_ptr<UIView>& textInput, int count) {
    // The view becomes first responder even when a count of zero or less deletes nothing.
    auto& input = keyInput(textInput);
    for (int i = 0; i < count; ++i)
        input.deleteBackward();
}

void UIInput::pressReturn(const std::shared_ptr<UIView>& textInput) {
    keyInput(textInput).returnKeyPressed();
}

namespace {

bool hasReturnKey(const UIView& textInput) {
    const auto* field = dynamic_cast<const UITextField*>(&textInput);
    // Only text fields can lack the key here; other inputs, text views included, count as having
    // one whatever their keyboard.
    if (!field) return true;
    switch (field->keyboardType()) {
    case UIKeyboardType::numberPad:
    case UIKeyboardType::asciiCapableNumberPad:
    case UIKeyboardType::phonePad:
    case UIKeyboardType::decimalPad: return false;
    default: return true;
    }
}

// The control's action is sent directly, without a touch, so the checks a finger would meet are
// made here first: the control must exist, be enabled and be reachable.
void pressBarControl(const std::shared_ptr<UIControl>& control, const char* key) {
    if (!control) throw UIInputError(std::string("the keyboard's bar has no control for ") + key);
    if (!control->isEnabled()) throw UIInputError(std::string(key) + ": its control is disabled");
    if (const auto reason = UIInput::unreachableReason(*control))
        throw UIInputError(std::string(key) + ": its control cannot be pressed: " + *reason);
    control->sendActions(UIControlEvents::touchUpInside);
}

} // namespace

void UIInput::pressDesktopKey(const std::shared_ptr<UIView>& textInput, DesktopKey key) {
    // Focus comes before the accessory view is read, so the bar looked up next is the one showing
    // after this input has taken over the keyboard.
    auto& input = keyInput(textInput);
    const auto bar = std::dynamic_pointer_cast<UIToolbar>(UIKeyboard::accessoryView());
    if (key == DesktopKey::escape) {
        // Without a toolbar, or without a cancel control in it, Escape throws and does not pass
        // silently.
        pressBarControl(bar ? bar->cancelControl() : nullptr, "Escape");
        return;
    }
    // Return goes to the input itself if its keyboard has the key or no bar control can stand in.
    // A number pad field whose bar has a default control presses that control instead.
    if (hasReturnKey(*textInput) || !bar || !bar->defaultControl()) {
        input.returnKeyPressed();
        return;
    }
    pressBarControl(bar->defaultControl(), "Return");
}

// ---- Reachability and finders ------------------------------------------------------------------

std::optional<std::string> UIInput::unreachableReason(const UIView& view) {
    const auto window = view.window();
    if (!window && !dynamic_cast<const UIWindow*>(&view)) return "it is not in a window";
    // Ancestors count as well, because a hidden, transparent or disabled one keeps touches from
    // everything below it.
    for (const UIView* v = &view; v; v = v->superviewPointer()) {
        const auto who = v == &view ? std::string("it") : v->className() + " above it";
        if (v->isHidden()) return who + " is hidden";
        if (v->alpha() < 0.01) return who + " is transparent";
        if (!v->isUserInteractionEnabled()) return who + " does not take touches";
        if (v->isAnimatingWithoutTouches())
            return who + " is being animated (an animation that takes no touches runs on it)";
    }
    if (UIEventDispatcher::shared()->isBlockingTouches())
        return "a present or dismiss transition is running";
    const UIView& top = window ? static_cast<const UIView&>(*window) : view;
    // Only the centre is probed, so a partly visible view passes while its centre is on screen and
    // uncovered.
    const auto point = centerInWindow(view);
    if (!top.bounds().contains(point)) return "its centre is off screen";
    const auto hit = const_cast<UIView&>(top).hitTest(point, nullptr);
    if (!hit) return "nothing takes a touch at its centre";
    // A hit on a descendant is accepted, such as a label inside the view; a hit on a sibling or an
    // ancestor means the view would not get the touch.
    if (hit.get() != &view && !hit->isDescendant(view))
        return "it is covered by " + hit->className();
    return std::nullopt;
}

UIInput::Predicate UIInput::byTitle(std::string title) {
    return [title = std::move(title)](const UIView& view) {
        const auto* button = dynamic_cast<const UIButton*>(&view);
        // The whole title must match, including case; part of it is not enough.
        return button && button->currentTitle() == title;
    };
}

UIInput::Predicate UIInput::withText(std::string text) {
    return [text = std::move(text)](const UIView& view) {
        // The first matching class decides, and a view of any other kind never matches.
        if (const auto* label = dynamic_cast<const UILabel*>(&view)) return label->text() == text;
        if (const auto* field = dynamic_cast<const UITextField*>(&view))
            return field->text() == text;
        if (const auto* textView = dynamic_cast<const UITextView*>(&view))
            return textView->text() == text;
        return false;
    };
}

bool UIInput::visit(const std::shared_ptr<UIView>& view,
                    const std::function<bool(const std::shared_ptr<UIView>&)>& visitor) {
    if (!view) return false;
    // The walk is depth first, a parent before its subviews in their order, and a visitor
    // returning true ends it at once. That true travels up through all levels, so the caller
    // learns whether anything was accepted.
    if (visitor(view)) return true;
    for (const auto& subview : view->subviews())
        if (visit(subview, visitor)) return true;
    return false;
}

std::vector<UIImpactFeedbackGenerator::Impact> UIInput::haptics() {
    return UIImpactFeedbackGenerator::log();
}

std::vector<Foundation::URL> UIInput::openedURLs() {
    return UIApplication::shared()->openedURLs();
}
