#pragma once
// The input driver of tests and the command-line tool: fingers that touch down, move, hold and
// lift on the simulated clock (taps, presses, pans, swipes and scroll drags are made of them),
// typing into text inputs, finders over a view tree, and the logs of haptics and opened
// addresses. Touches go through the window's hit test and the event dispatcher exactly as a
// person's would. Main queue only.
//
// tap(view) first waits (on the clock, up to 2 s) for a present or dismiss transition to end, as
// a person waits for a screen, then checks that a person could tap the view (in a window, shown
// and opaque enough along its chain, taking touches along its chain, its centre on screen and not
// covered by another view, no transition holding touches back) and throws UIInputError naming
// what is wrong.
// tap(window, point) simply touches the point: where nothing takes the touch (or a transition
// runs), nothing happens.

#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/URL.hpp"
#include "UIKit/UIImpactFeedbackGenerator.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class UIScrollView;
class UITouch;
class UIView;
class UIWindow;

class UIInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct UIInputScrollOptions {
    // False: the finger stops before it lifts, so the content does not coast on.
    bool decelerate = true;
};

class UIInput {
public:
    // Seconds a tap's finger stays down.
    static constexpr double tapDuration = 0.05;

    // One finger on the glass. Moving and holding advance the clock by the time they take.
    // A finger still down when it goes is cancelled.
    class Finger {
    public:
        Finger(std::shared_ptr<UIWindow> window, CGPoint point);
        Finger(Finger&& other) noexcept;
        Finger& operator=(Finger&&) = delete;
        Finger(const Finger&) = delete;
        ~Finger();

        // Moves to `point` (window coordinates) `seconds` from now.
        void moveTo(CGPoint point, double seconds = 1.0 / 60.0);
        // Moves by `delta` in `steps` equal moves over `seconds`.
        void drag(CGPoint delta, double seconds, int steps);
        // Stays still for `seconds` (no event: the touch's time moves on, so a lift after more
        // than UIPanGestureRecognizer::stillTime reports no speed).
        void hold(double seconds);
        void lift();
        void cancel();

        [[nodiscard]] bool isDown() const { return touch_ != nullptr; }
        [[nodiscard]] CGPoint location() const { return location_; }
        // The view the touch landed on (null when nothing took it).
        [[nodiscard]] std::shared_ptr<UIView> hitView() const;

    private:
        std::shared_ptr<UIWindow> window_;
        std::shared_ptr<UITouch> touch_;
        CGPoint location_;
    };

    // ---- Touches.
    // Touches down at the centre of a reachable `view` (throws UIInputError otherwise).
    [[nodiscard]] static Finger touchDown(const std::shared_ptr<UIView>& view);
    [[nodiscard]] static Finger touchDown(const std::shared_ptr<UIWindow>& window, CGPoint point);
    static void tap(const std::shared_ptr<UIView>& view);
    static void tap(const std::shared_ptr<UIWindow>& window, CGPoint point);
    // Holds a reachable view's centre for `seconds`, then lifts.
    static void longPress(const std::shared_ptr<UIView>& view, double seconds);
    // From `from` to `to` in `view`'s coordinates, in `steps` moves over `seconds`, lifting at
    // the last one (so the pan ends with the drag's speed).
    static void pan(const std::shared_ptr<UIView>& view, CGPoint from, CGPoint to, double seconds,
                    int steps = 10);
    // A quick 120-point flick from the view's centre in one direction of
    // UISwipeGestureRecognizer::Direction (right, left, up or down).
    static void swipe(const std::shared_ptr<UIView>& view, unsigned direction);
    // The same flick from a point of the window (in its coordinates), whatever lies there.
    static void swipe(const std::shared_ptr<UIWindow>& window, CGPoint point, unsigned direction);

    using ScrollOptions = UIInputScrollOptions;
    // Drags the content of `scrollView` by `delta` (positive y moves the content offset down, as
    // a finger moving up does), lifts, then runs the clock until the scroll view has stopped.
    static void scroll(const std::shared_ptr<UIScrollView>& scrollView, CGPoint delta,
                       ScrollOptions options = {});
    static void scroll(const std::shared_ptr<UIScrollView>& scrollView, CGFloat dy,
                       ScrollOptions options = {}) {
        scroll(scrollView, CGPoint{0, dy}, options);
    }

    // A mouse wheel's or a touchpad's scroll at `point` (window coordinates), `delta` points of
    // content along each axis (positive y brings up what lies further down). It goes to the
    // innermost scroll view under the point (as the window's hit test finds it) that scrolls
    // and can still move that way; it moves its content by as much, stopping at the content's
    // ends (no bounce). Returns the scroll view moved, or none (nothing under the point moves
    // that way).
    static std::shared_ptr<UIScrollView> scrollWheel(const std::shared_ptr<UIWindow>& window,
                                                     CGPoint point, CGPoint delta);

    // ---- Typing. The target becomes first responder (showing the keyboard) if it is not yet;
    // then each character is offered as the keyboard would offer it.
    static void type(const std::shared_ptr<UIView>& textInput, const std::string& text);
    // The whole text offered as one change at the end, as the edit menu's Paste offers it.
    static void paste(const std::shared_ptr<UIView>& textInput, const std::string& text);
    static void backspace(const std::shared_ptr<UIView>& textInput, int count = 1);
    static void pressReturn(const std::shared_ptr<UIView>& textInput);
    // A key of a desktop keyboard, for the text input that has the keyboard. Return is the
    // input's return key, unless its keyboard has none (a number pad) and the accessory bar on
    // the keyboard has a default control, which it presses; Escape presses the bar's cancel
    // control. A pressed control sends touchUpInside as a tap would. Throws UIInputError when
    // nothing takes the key (a disabled or hidden control, none given).
    enum class DesktopKey { returnKey, escape };
    static void pressDesktopKey(const std::shared_ptr<UIView>& textInput, DesktopKey key);

    // ---- Reachability: what keeps a person from tapping `view`, or nothing when it is tappable.
    [[nodiscard]] static std::optional<std::string> unreachableReason(const UIView& view);

    // ---- Finders (depth first, back to front).
    using Predicate = std::function<bool(const UIView&)>;
    // A button whose current title is `title`.
    [[nodiscard]] static Predicate byTitle(std::string title);
    // A label, text field or text view showing `text`.
    [[nodiscard]] static Predicate withText(std::string text);
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> find(const std::shared_ptr<UIView>& root,
                                                 const Predicate& matches = {}) {
        std::shared_ptr<T> found;
        visit(root, [&](const std::shared_ptr<UIView>& view) {
            auto typed = std::dynamic_pointer_cast<T>(view);
            if (!typed || (matches && !matches(*view))) return false;
            found = std::move(typed);
            return true;
        });
        return found;
    }
    template <class T>
    [[nodiscard]] static std::vector<std::shared_ptr<T>>
    findAll(const std::shared_ptr<UIView>& root, const Predicate& matches = {}) {
        std::vector<std::shared_ptr<T>> found;
        visit(root, [&](const std::shared_ptr<UIView>& view) {
            auto typed = std::dynamic_pointer_cast<T>(view);
            if (typed && (!matches || matches(*view))) found.push_back(std::move(typed));
            return false;
        });
        return found;
    }

    // ---- Logs of the current process.
    [[nodiscard]] static std::vector<UIImpactFeedbackGenerator::Impact> haptics();
    [[nodiscard]] static std::vector<Foundation::URL> openedURLs();

private:
    // Calls `visitor` on every view of the tree until it returns true.
    static bool visit(const std::shared_ptr<UIView>& view,
                      const std::function<bool(const std::shared_ptr<UIView>&)>& visitor);
};
