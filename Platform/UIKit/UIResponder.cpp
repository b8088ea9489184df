/*
 * Keeps the process's single first responder and forwards touches along the next() chain. All
 * responders share one slot held by the process; taking it over goes through the current holder's
 * resignFirstResponder, which can refuse.
 */
#include "UIKit/UIResponder.hpp"

#include "Foundation/Process.hpp"

namespace {

// The process's first responder, held weakly: a responder that goes away stops being it.
struct FirstResponderSlot {
    std::weak_ptr<UIResponder> responder;
};

FirstResponderSlot& slot() {
    return *Foundation::Process::current().shared<FirstResponderSlot>();
}

} // namespace

UIResponder::~UIResponder() = default;

bool UIResponder::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    // The holder is asked only once this responder can take over; if it refuses, the slot stays
    // unchanged.
    if (auto current = currentFirstResponder(); current && !current->resignFirstResponder())
        return false;
    // The responder must be owned by a shared_ptr, since weak_from_this is empty otherwise.
    slot().responder = weak_from_this();
    return true;
}

bool UIResponder::resignFirstResponder() {
    // Resigning without being first responder succeeds and leaves another holder in place.
    if (!isFirstResponder()) return true;
    if (!canResignFirstResponder()) return false;
    slot().responder.reset();
    return true;
}

bool UIResponder::isFirstResponder() const {
    const auto current = slot().responder.lock();
    return current && current.get() == this;
}

std::shared_ptr<UIResponder> UIResponder::currentFirstResponder() {
    return slot().responder.lock();
}

void UIResponder::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    // Forwarding stops at the first override that does not call on, or where next() is null.
    if (auto n = next()) n->touchesBegan(touches, event);
}

void UIResponder::touchesMoved(const UITouchSet& touches, const UIEvent* event) {
    if (auto n = next()) n->touchesMoved(touches, event);
}

void UIResponder::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    if (auto n = next()) n->touchesEnded(touches, event);
}

void UIResponder::touchesCancelled(const UITouchSet& touches, const UIEvent* event) {
    if (auto n = next()) n->touchesCancelled(touches, event);
}
