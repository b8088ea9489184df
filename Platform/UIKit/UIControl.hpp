#pragma once
// A view that turns touches into control events: target actions per event, the enabled, selected
// and highlighted states, and the tracking of a touch (down, drag inside or outside, up inside or
// outside, cancel). Buttons, switches, page controls, pickers and text fields build on it. Main
// queue only.
//
// Tracking: touch-down highlights the control and sends touchDown; each move sends touchDragInside
// or touchDragOutside (with touchDragEnter / touchDragExit on the crossing) and highlights the
// control while the touch is inside; lifting sends touchUpInside (then primaryActionTriggered) or
// touchUpOutside; a cancelled touch sends touchCancel. "Inside" is the bounds grown by 70 points
// on every side. A disabled control ignores touches; sendActions(for:) fires regardless of
// touches, hit-testing and the enabled state.

#include "UIKit/UIView.hpp"

#include <cstdint>
#include <functional>
#include <vector>

enum class UIControlEvents : std::uint32_t {
    none = 0,
    touchDown = 1u << 0,
    touchDownRepeat = 1u << 1,
    touchDragInside = 1u << 2,
    touchDragOutside = 1u << 3,
    touchDragEnter = 1u << 4,
    touchDragExit = 1u << 5,
    touchUpInside = 1u << 6,
    touchUpOutside = 1u << 7,
    touchCancel = 1u << 8,
    valueChanged = 1u << 12,
    primaryActionTriggered = 1u << 13,
    editingDidBegin = 1u << 16,
    editingChanged = 1u << 17,
    editingDidEnd = 1u << 18,
    editingDidEndOnExit = 1u << 19,
    allTouchEvents = 0x00000FFFu,
    allEditingEvents = 0x000F0000u,
    allEvents = 0xFFFFFFFFu,
};

[[nodiscard]] constexpr UIControlEvents operator|(UIControlEvents a, UIControlEvents b) {
    return static_cast<UIControlEvents>(static_cast<std::uint32_t>(a) |
                                        static_cast<std::uint32_t>(b));
}
[[nodiscard]] constexpr bool intersects(UIControlEvents a, UIControlEvents b) {
    return (static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)) != 0;
}

enum class UIControlState : std::uint32_t {
    normal = 0,
    highlighted = 1u << 0,
    disabled = 1u << 1,
    selected = 1u << 2,
    focused = 1u << 3,
};

[[nodiscard]] constexpr UIControlState operator|(UIControlState a, UIControlState b) {
    return static_cast<UIControlState>(static_cast<std::uint32_t>(a) |
                                       static_cast<std::uint32_t>(b));
}
[[nodiscard]] constexpr bool contains(UIControlState set, UIControlState flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) ==
           static_cast<std::uint32_t>(flag);
}

enum class UIControlContentHorizontalAlignment { center, left, right, fill, leading, trailing };
enum class UIControlContentVerticalAlignment { center, top, bottom, fill };

class UIControl : public UIView {
public:
    using Event = UIControlEvents;
    using State = UIControlState;
    using Action = std::function<void()>;
    using ActionID = std::uint64_t;

    // Points added around the bounds for "inside" while tracking.
    static constexpr CGFloat trackingSlop = 70;

    UIControl();
    explicit UIControl(const CGRect& frame);

    [[nodiscard]] bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    [[nodiscard]] bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    // Called on every assignment, changed or not (subclasses and observers rely on that).
    virtual void setHighlighted(bool highlighted);
    [[nodiscard]] State state() const;

    // Hears every call of the base selected or highlighted setter with the value given, changed
    // or not (a subclass's override reaches it when it calls the base). Observers run in the
    // order they were added.
    enum class AssignedState { selected, highlighted };
    using AssignmentObserver = std::function<void(bool)>;
    ActionID observeAssignments(AssignedState state, AssignmentObserver observer);
    void removeAssignmentObserver(ActionID id);

    [[nodiscard]] UIControlContentHorizontalAlignment contentHorizontalAlignment() const {
        return horizontalAlignment_;
    }
    void setContentHorizontalAlignment(UIControlContentHorizontalAlignment alignment);
    [[nodiscard]] UIControlContentVerticalAlignment contentVerticalAlignment() const {
        return verticalAlignment_;
    }
    void setContentVerticalAlignment(UIControlContentVerticalAlignment alignment);

    // The platform's target-action pair as a closure; it should hold its owner weakly. Actions run
    // in the order they were added.
    ActionID addTarget(Event events, Action action);
    void removeTarget(ActionID id);
    void removeAllTargets() { targets_.clear(); }
    // The union of the events that have actions.
    [[nodiscard]] Event allControlEvents() const;
    // Runs every action registered for any of `events`.
    void sendActions(Event events);

    [[nodiscard]] bool isTracking() const { return tracking_; }
    [[nodiscard]] bool isTouchInside() const { return touchInside_; }

    // Tracking hooks; a subclass that overrides them calls the base.
    virtual bool beginTracking(const UITouch& touch, const UIEvent* event);
    virtual bool continueTracking(const UITouch& touch, const UIEvent* event);
    virtual void endTracking(const UITouch* touch, const UIEvent* event);
    virtual void cancelTracking(const UIEvent* event);

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

protected:
    // The state changed (enabled, selected or highlighted): re-apply the look.
    virtual void stateDidChange() {}
    // Whether `touch` is within the bounds grown by the tracking slop.
    [[nodiscard]] bool isInside(const UITouch& touch) const;

private:
    struct Target {
        ActionID id;
        Event events;
        Action action;
    };

    struct Assignment {
        ActionID id;
        AssignedState state;
        AssignmentObserver observer;
    };
    void notifyAssignment(AssignedState state, bool value);

    std::vector<Target> targets_;
    std::vector<Assignment> assignmentObservers_;
    ActionID nextTargetID_ = 1;
    UIControlContentHorizontalAlignment horizontalAlignment_ =
        UIControlContentHorizontalAlignment::center;
    UIControlContentVerticalAlignment verticalAlignment_ =
        UIControlContentVerticalAlignment::center;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    // A touch that began on this control is being followed.
    bool following_ = false;
    bool tracking_ = false;
    bool touchInside_ = false;
};
