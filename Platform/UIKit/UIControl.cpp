/*
 * Follows one touch from down to up or cancel, turns it into events, and holds the state bits a
 * subclass draws from. The touch methods update the tracking flags, then the highlight, then call
 * sendActions, which runs the matching closures. following_ is set by touchesBegan and gates the
 * move, end and cancel steps, so these do nothing without a touch that began here. The selected
 * and highlighted setters report to assignment observers first and call stateDidChange only on a
 * real change.
 */
#include "UIKit/UIControl.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "UIKit/UITouch.hpp"

#include <algorithm>
#include <cassert>

UIControl::UIControl() = default;
UIControl::UIControl(const CGRect& frame) : UIView(frame) {}

void UIControl::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // enabled_ is already false here, so the look and the touchCancel actions that the cancel sets
    // off see a disabled control.
    if (!enabled) cancelTracking(nullptr);
    stateDidChange();
}

void UIControl::setSelected(bool selected) {
    // Observers run before selected_ is written: one that asks isSelected() still gets the old
    // value, while its argument is the new one.
    notifyAssignment(AssignedState::selected, selected);
    if (selected_ == selected) return;
    selected_ = selected;
    stateDidChange();
}

void UIControl::setHighlighted(bool highlighted) {
    notifyAssignment(AssignedState::highlighted, highlighted);
    const bool changed = highlighted_ != highlighted;
    highlighted_ = highlighted;
    if (changed) stateDidChange();
}

UIControl::ActionID UIControl::observeAssignments(AssignedState state,
                                                  AssignmentObserver observer) {
    // Targets and observers draw their ids from one counter, so an id from one list matches
    // nothing in the other.
    const auto id = nextTargetID_++;
    assignmentObservers_.push_back({id, state, std::move(observer)});
    return id;
}

void UIControl::removeAssignmentObserver(ActionID id) {
    std::erase_if(assignmentObservers_, [id](const Assignment& a) { return a.id == id; });
}

void UIControl::notifyAssignment(AssignedState state, bool value) {
    // Copied first, so an observer may add or remove observers; one removed during the pass still
    // hears this value.
    std::vector<AssignmentObserver> observers;
    for (const auto& assignment : assignmentObservers_)
        if (assignment.state == state) observers.push_back(assignment.observer);
    for (const auto& observer : observers)
        observer(value);
}

UIControl::State UIControl::state() const {
    auto state = State::normal;
    if (highlighted_) state = state | State::highlighted;
    if (!enabled_) state = state | State::disabled;
    if (selected_) state = state | State::selected;
    return state;
}

void UIControl::setContentHorizontalAlignment(UIControlContentHorizontalAlignment alignment) {
    horizontalAlignment_ = alignment;
    setNeedsLayout();
}

void UIControl::setContentVerticalAlignment(UIControlContentVerticalAlignment alignment) {
    verticalAlignment_ = alignment;
    setNeedsLayout();
}

UIControl::ActionID UIControl::addTarget(Event events, Action action) {
    const auto id = nextTargetID_++;
    targets_.push_back({id, events, std::move(action)});
    return id;
}

void UIControl::removeTarget(ActionID id) {
    std::erase_if(targets_, [id](const Target& target) { return target.id == id; });
}

UIControl::Event UIControl::allControlEvents() const {
    auto events = Event::none;
    for (const auto& target : targets_)
        events = events | target.events;
    return events;
}

void UIControl::sendActions(Event events) {
    assert(Foundation::isMainThread() && "controls are touched on the main queue");
    // An action may add or remove targets, or release the control's last owner.
    const auto keepAlive = weak_from_this().lock();
    // A matching action is copied once, however many of `events` its mask shares.
    std::vector<Action> actions;
    for (const auto& target : targets_)
        if (intersects(target.events, events)) actions.push_back(target.action);
    for (const auto& action : actions)
        action();
}

bool UIControl::isInside(const UITouch& touch) const {
    const auto point = touch.location(this);
    // A negative inset grows the box: bounds of 100 by 40 at the origin take x from -70 to 170 and
    // y from -70 to 110.
    return bounds().insetBy(-trackingSlop, -trackingSlop).contains(point);
}

bool UIControl::beginTracking(const UITouch&, const UIEvent*) {
    return true;
}
bool UIControl::continueTracking(const UITouch&, const UIEvent*) {
    return true;
}
void UIControl::endTracking(const UITouch*, const UIEvent*) {}

void UIControl::cancelTracking(const UIEvent*) {
    // The flags fall before any callback, so a touchCancel action that disables the control comes
    // back to this test and sends no second cancel.
    if (!following_) return;
    following_ = false;
    tracking_ = false;
    touchInside_ = false;
    setHighlighted(false);
    sendActions(Event::touchCancel);
}

void UIControl::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    if (!enabled_ || touches.empty()) return;
    const auto& touch = *touches.front();
    following_ = true;
    touchInside_ = true;
    tracking_ = beginTracking(touch, event);
    setHighlighted(true);
    sendActions(touch.tapCount() > 1 ? Event::touchDown | Event::touchDownRepeat
                                     : Event::touchDown);
}

void UIControl::touchesMoved(const UITouchSet& touches, const UIEvent* event) {
    if (!following_ || touches.empty()) return;
    const auto& touch = *touches.front();
    const bool wasInside = touchInside_;
    touchInside_ = isInside(touch);
    // A false answer stops further continueTracking calls for this touch; highlight and drag
    // events go on, as they depend on following_.
    if (tracking_) tracking_ = continueTracking(touch, event);
    setHighlighted(touchInside_);
    auto events = touchInside_ ? Event::touchDragInside : Event::touchDragOutside;
    if (touchInside_ && !wasInside) events = events | Event::touchDragEnter;
    if (!touchInside_ && wasInside) events = events | Event::touchDragExit;
    sendActions(events);
}

void UIControl::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    if (!following_ || touches.empty()) return;
    const auto& touch = *touches.front();
    const bool inside = isInside(touch);
    following_ = false;
    tracking_ = false;
    endTracking(&touch, event);
    touchInside_ = false;
    setHighlighted(false);
    sendActions(inside ? Event::touchUpInside : Event::touchUpOutside);
    // A second call, so these actions run after the touchUpInside ones, and an action registered
    // for both events runs twice.
    if (inside) sendActions(Event::primaryActionTriggered);
}

void UIControl::touchesCancelled(const UITouchSet&, const UIEvent* event) {
    cancelTracking(event);
}
