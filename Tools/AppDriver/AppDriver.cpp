#include "AppDriver/AppDriver.hpp"

#include "AppDriver/AppRemoteSettings.hpp"
#include "Messages.hpp"
#include "Foundation/Shared.hpp"

#include "AuthenticationServices/ASAuthorization.hpp"
#include "GoogleSignIn/GIDSignIn.hpp"

#include "Vitalune/Application/AppCoordinator.hpp"
#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Application/Dependencies+Launch.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Services/Network/NetworkService.hpp"
#include "Vitalune/Core/UI/UIViewController+TopMost.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/InsightsCoordinator.hpp"
#include "Vitalune/Reusable/QWFluidSegmentedControl.hpp"
#include "Vitalune/Reusable/SliderButtonView.hpp"
#include "AVFoundation/AVAudioSession.hpp"
#include "AVFoundation/AVCaptureDevice.hpp"
#include "AVFoundation/AVCaptureRecordingSource.hpp"
#include "AppTrackingTransparency/ATTrackingManager.hpp"
#include "Backend/Attribution.hpp"
#include "Backend/Firestore.hpp"
#include "Backend/RemoteConfig.hpp"
#include "Backend/RemoteConfigDocumentSource.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CADisplayLink.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UIEventDispatcher.hpp"
#include "UIKit/UIPickerView.hpp"
#include "UIKit/UIEventDispatcher.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UISegmentedControl.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "UIKit/UITabBar.hpp"
#include "UIKit/UITableViewCell.hpp"
#include "UIKit/UITabBarItem.hpp"
#include "UIKit/UITextField.hpp"
#include "UIKit/UITextInput.hpp"
#include "UIKit/UITextView.hpp"
#include "UIKit/UIToolbar.hpp"
#include "UIKit/UITouch.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

// Comes in three shapes. A plain view has window, view and point; a tab item has the bar as its
// view and its index in `item`; an alert's action has `alert` and `action` set while window and
// view are null. Callers test `alert`, `view` or `window` before they use the rest.
struct AppDriver::Target {
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIView> view;
    // A tab bar's item (the view is the bar).
    std::optional<std::size_t> item;
    // An alert's action (no view).
    std::shared_ptr<UIAlertController> alert;
    std::string action;
    // Where a finger lands, in the window's coordinates.
    CGPoint point;
};

namespace {

// The text a view shows, when it is one that shows a text a selector can name.
// A date picker's day as a `pick` step writes it: "YYYY-MM-DD" in the app's calendar.
std::string dayText(Foundation::Date date) {
    // Year, month and day are read in the current calendar and time zone settings, so the same
    // instant can give another day elsewhere. The fifth of March 2024 becomes "2024-03-05": ten
    // characters and the terminator, which fit the 16 bytes of the buffer.
    const auto calendar = Foundation::Calendar::current();
    const auto parts = calendar.dateComponents({Foundation::Calendar::Component::year,
                                                Foundation::Calendar::Component::month,
                                                Foundation::Calendar::Component::day},
                                               date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.year.value_or(0),
                  parts.month.value_or(0), parts.day.value_or(0));
    return text;
}

// An absent result means that the view is of a kind that shows no text here, while an empty string
// means a text view or control with nothing in it. The difference matters to find() and
// scrollTo(), which compare the result with a selector's text: an absent text equals no string, so
// a plain container cannot match.
std::optional<std::string> shownText(const UIView& view) {
    if (const auto* picker = dynamic_cast<const UIDatePicker*>(&view))
        return dayText(picker->date());
    if (const auto* button = dynamic_cast<const UIButton*>(&view)) {
        // A title set as styled text is the title a person reads.
        if (const auto styled = button->currentAttributedTitle(); styled && !styled->string().empty())
            return styled->string();
        return button->currentTitle();
    }
    if (const auto* label = dynamic_cast<const UILabel*>(&view)) return label->text();
    if (const auto* field = dynamic_cast<const UITextField*>(&view)) {
        // A secure field draws a dot for each UTF-16 unit of its text, and is read so here.
        if (!field->isSecureTextEntry()) return field->text();
        // An "a" followed by an emoji outside the basic plane is three UTF-16 units and reads as
        // three dots. Since selectors and report() go through this function, a secure field is
        // matched by its dots and printed as dots, not by what was typed.
        std::string dots;
        for (std::size_t i = 0; i < utf16Length(field->text()); ++i)
            dots += "\u2022";
        return dots;
    }
    if (const auto* text = dynamic_cast<const UITextView*>(&view)) return text->text();
    return std::nullopt;
}

// Whether the view is a button's own title label (a selector names the button, not its label).
bool isButtonTitle(const UIView& view) {
    // The label is compared by identity with the button's own title label, so another label that
    // an app adds inside a button is still found and reported by itself. Without this test one
    // button would match its text twice, once as the button and once as the label.
    auto* button = dynamic_cast<UIButton*>(view.superviewPointer());
    return button && dynamic_cast<const UILabel*>(&view) && button->titleLabel().get() == &view;
}

// Every view of the tree, front-most first (the reverse of the order they are drawn in).
void collectFrontFirst(const std::shared_ptr<UIView>& view,
                       std::vector<std::shared_ptr<UIView>>& out) {
    // Subviews are walked from last to first and each view is added after its subtree. For a view
    // A with subviews B and C, where C holds D, the order is D, C, B, A. Exactly reversed that is
    // A, B, C, D, the drawing order, which report() relies on. The output is appended to, so
    // several windows can share one list.
    const auto& subviews = view->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
        collectFrontFirst(*it, out);
    out.push_back(view);
}

// The four numbers are x, y, width and height, not two corners.
std::string frameText(const CGRect& f) {
    std::ostringstream out;
    out << '(' << f.minX() << ", " << f.minY() << ", " << f.width() << ", " << f.height() << ')';
    return out.str();
}

// Builds the name used in reports and error messages, for example UIButton #save "Save". The
// identifier and the text are left out when they are empty, so a bare container is told by its
// class name.
std::string describe(const UIView& view) {
    std::string text = view.className();
    if (!view.accessibilityIdentifier().empty()) text += " #" + view.accessibilityIdentifier();
    if (const auto shown = shownText(view); shown && !shown->empty())
        text += " \"" + *shown + '"';
    return text;
}

// The result ends up in messages such as "covered by the camera permission prompt". The empty
// string after the switch serves a value outside the enumerators.
std::string promptName(AppStep::Prompt prompt) {
    switch (prompt) {
    case AppStep::Prompt::camera: return "camera";
    case AppStep::Prompt::notifications: return "notifications";
    case AppStep::Prompt::tracking: return "tracking";
    }
    return "";
}


// ---- Scrolling a view into sight.

bool isBar(const UIView& view) {
    return dynamic_cast<const UINavigationBar*>(&view) || dynamic_cast<const UITabBar*>(&view) ||
           dynamic_cast<const UIToolbar*>(&view);
}

// Why a person cannot see the view at all (hidden or transparent along its chain), if so.
std::optional<std::string> invisible(const UIView& view) {
    // The walk begins at the view itself and goes up to the window, so the nearest cause is the
    // one told: "it is hidden" before a container above it that is hidden too.
    for (const UIView* v = &view; v; v = v->superviewPointer()) {
        const auto who = v == &view ? std::string("it") : describe(*v) + " above it";
        if (v->isHidden()) return who + " is hidden";
        // Alpha is tested view by view and not multiplied along the chain. The limit of 0.01 is
        // the one under which UIKit's hit test passes a view over, so what counts as transparent
        // here agrees with what takes no touch.
        if (v->alpha() < 0.01) return who + " is transparent";
    }
    return std::nullopt;
}

// The part of `area` (window coordinates) where content shows: inside the window's safe area,
// above and below the bars that lie over it and are not inside `inside` (a bar in the area's
// upper half trims its top, any other its bottom).
CGRect clearOfBars(const std::shared_ptr<UIWindow>& window, CGRect area, const UIView* inside) {
    // In a window 400 by 800 with safe insets of 50 at the top and 30 at the bottom, the area
    // starts as y 50 to 770. A navigation bar at 50 to 94 has its middle above the area's middle
    // and trims the top to 94; a tab bar at 720 to 800 trims the bottom to 720. Content shows from
    // 94 to 720.
    const auto b = window->bounds();
    const auto safe = window->safeAreaInsets();
    area = area.intersection({b.minX() + safe.left, b.minY() + safe.top,
                              b.width() - safe.left - safe.right,
                              b.height() - safe.top - safe.bottom});
    if (area.isEmpty()) return area;
    std::vector<std::shared_ptr<UIView>> views;
    collectFrontFirst(window, views);
    for (const auto& bar : views) {
        // An invisible bar covers nothing. A bar inside `inside` belongs to the content being
        // measured, so trimming by it would cut away part of the very view that is to be dragged.
        if (!isBar(*bar) || invisible(*bar) || (inside && bar->isDescendant(*inside))) continue;
        const auto frame = bar->convert(bar->bounds(), nullptr);
        if (!frame.intersects(area)) continue;
        CGFloat top = area.minY();
        CGFloat bottom = area.maxY();
        if (frame.midY() < area.midY()) top = std::max(top, frame.maxY());
        else bottom = std::min(bottom, frame.minY());
        // Bars that meet or overlap leave no room. The empty rectangle is a signal that
        // neededShift() and pageDownFrontList() test for, where a negative height would give wrong
        // spans.
        if (bottom <= top) return {};
        area = {area.minX(), top, area.width(), bottom - top};
    }
    return area;
}

// The scroll views that hold `view`, innermost first.
std::vector<std::shared_ptr<UIScrollView>> enclosingScrollViews(const UIView& view) {
    // The search begins at the superview, so a scroll view does not count as its own holder.
    // Callers that want the visible part of a scroll view itself therefore intersect shownArea()
    // with its bounds as well.
    std::vector<std::shared_ptr<UIScrollView>> chain;
    for (UIView* v = view.superviewPointer(); v; v = v->superviewPointer())
        if (auto scrollView = std::dynamic_pointer_cast<UIScrollView>(v->shared_from_this()))
            chain.push_back(std::move(scrollView));
    return chain;
}

// Where content inside `view` shows on screen: its window's clear part, cut by every scroll view
// that holds it (each shows only its own bounds).
CGRect shownArea(const std::shared_ptr<UIWindow>& window, const UIView& view,
                 const UIView* inside) {
    // All rectangles are in the window's coordinates before they are intersected. Nested lists
    // shrink the area step by step: a carousel 200 points high inside a list leaves at most those
    // 200 points for its cards.
    auto area = window->bounds();
    for (const auto& scrollView : enclosingScrollViews(view))
        area = area.intersection(scrollView->convert(scrollView->bounds(), nullptr));
    return clearOfBars(window, area, inside);
}

// How far the content must move along one axis (towards larger offsets when positive) for the
// span [low, high] to show within [from, to]: all of it when it fits, else its middle.
CGFloat neededShift(CGFloat low, CGFloat high, CGFloat from, CGFloat to) {
    // Half a point of tolerance absorbs rounding. Within it the result is an exact 0, which
    // scrollTo() compares against to know that the view has arrived; without it a fraction of a
    // point would ask for one more drag.
    constexpr CGFloat tolerance = 0.5;
    // With 100 to 600 visible, a span of 700 to 740 gives 140, and after that shift it stands at
    // 560 to 600. A span of 20 to 60 gives -80. In both cases the nearest edge is used, so the
    // content moves no further than it has to.
    if (high - low <= to - from) {
        if (low < from - tolerance) return low - from;
        if (high > to + tolerance) return high - to;
        return 0;
    }
    // A span longer than the area cannot show whole, so its middle decides. With 100 to 600
    // visible, a span of 0 to 900 has its middle at 450 and stays put, while 800 to 1600 has it at
    // 1200 and needs 1200 - 350 = 850.
    const auto middle = (low + high) / 2;
    if (middle >= from && middle <= to) return 0;
    return middle - (from + to) / 2;
}

// Works out both axes on their own. An empty area has no span to fit into, so there the distance
// between the two centres is used, which still gives a direction to move in.
CGPoint neededShift(const CGRect& frame, const CGRect& area) {
    if (area.isEmpty()) return {frame.midX() - area.midX(), frame.midY() - area.midY()};
    return {neededShift(frame.minX(), frame.maxX(), area.minX(), area.maxX()),
            neededShift(frame.minY(), frame.maxY(), area.minY(), area.maxY())};
}

// Whether a finger that lands at `point` drags `scrollView` along the axis (vertical or not):
// the touch lands inside it, with no scroll view between that scrolls the same way.
bool dragsScrollView(const std::shared_ptr<UIWindow>& window, CGPoint point,
                     const UIScrollView& scrollView, bool vertical) {
    // The hit must be the scroll view or something inside it; a floating button or an overlay at
    // this point would take the finger instead.
    const auto hit = window->hitTest(point, nullptr);
    if (!hit || (hit.get() != &scrollView && !hit->isDescendant(scrollView))) return false;
    for (const UIView* v = hit.get(); v && v != &scrollView; v = v->superviewPointer()) {
        const auto* inner = dynamic_cast<const UIScrollView*>(v);
        if (!inner || !inner->isScrollEnabled()) continue;
        // An inner scroll view gets in the way when it has more than half a point to travel on the
        // same axis. A sideways carousel inside a vertical list lets a vertical stroke through to
        // the list, but would keep a horizontal one for itself.
        const auto range = vertical ? inner->maximumContentOffset().y - inner->minimumContentOffset().y
                                    : inner->maximumContentOffset().x - inner->minimumContentOffset().x;
        if (range > 0.5) return false;
    }
    return true;
}

// Drags the content of `scrollView` by `shift` (already within its offsets) as a finger does, in
// strokes that stay inside `area` (window coordinates), holding still before each lift so the
// content rests where the finger left it. Returns whether the content moved; when it did not,
// `why` says what kept the finger from it.
bool dragContent(const std::shared_ptr<UIWindow>& window,
                 const std::shared_ptr<UIScrollView>& scrollView, CGPoint shift, CGRect area,
                 std::string& why) {
    // The margin keeps the finger off the area's rim. `slack` is twice the distance a pan needs
    // before it begins, so a stroke of that length is sure to be taken as a pan.
    constexpr CGFloat margin = 12;
    constexpr CGFloat slack = 2 * UIPanGestureRecognizer::threshold;
    const auto reach = CGSize{area.width() - 2 * margin, area.height() - 2 * margin};
    // Beyond refusing hopeless cases, this keeps the clamps below valid. With reach at least twice
    // the slack, the largest stroke, reach - slack, is no less than the slack; with less reach the
    // lower limit could exceed the upper one, which std::clamp does not allow.
    if (reach.width < 2 * slack || reach.height < 2 * slack) {
        why = describe(*scrollView) + " shows too little of itself to be dragged";
        return false;
    }
    // The distance left is counted from this starting offset before each stroke, not by adding up
    // the strokes made. A stroke that falls short or overshoots is thus made good by the next one.
    const auto start = scrollView->contentOffset();
    auto& loop = Foundation::RunLoop::main();
    // Long ways take several strokes. With a reach of 600 and a slack of 20, a shift of 1000 is
    // done as 580 and then 420. The loop ends once less than half a point is left on both axes;
    // the count of 400 bounds it in case the content keeps moving without getting there.
    for (int stroke = 0; stroke < 400; ++stroke) {
        const auto offset = scrollView->contentOffset();
        const CGPoint left{start.x + shift.x - offset.x, start.y + shift.y - offset.y};
        if (std::abs(left.x) < 0.5 && std::abs(left.y) < 0.5) break;
        // The finger moves against the offset, at most what the area leaves it.
        const CGPoint move{-std::clamp(left.x, -reach.width + slack, reach.width - slack),
                           -std::clamp(left.y, -reach.height + slack, reach.height - slack)};
        const bool vertical = std::abs(move.y) >= std::abs(move.x);
        std::optional<CGPoint> from;
        // The stroke is centred in the area: it starts half its length before the middle and ends
        // as far beyond it. For a straight stroke the position across it is free, and the middle
        // is tried first, then points nearer the sides, to get past an inner scroll view or a
        // floating control.
        for (const CGFloat across : {0.5, 0.25, 0.75, 0.1, 0.9}) {
            CGPoint point{area.midX() - move.x / 2, area.midY() - move.y / 2};
            if (vertical && std::abs(move.x) < 0.5) point.x = area.minX() + area.width() * across;
            if (!vertical && std::abs(move.y) < 0.5) point.y = area.minY() + area.height() * across;
            if (dragsScrollView(window, point, *scrollView, vertical)) {
                from = point;
                break;
            }
        }
        // Every tried position was taken by something else. The hit test in the middle is made for
        // the message alone, to name the view that lies there.
        if (!from) {
            const CGPoint middle{area.midX(), area.midY()};
            const auto hit = window->hitTest(middle, nullptr);
            why = describe(*scrollView) + ' ' +
                  frameText(scrollView->convert(scrollView->bounds(), nullptr)) +
                  (hit ? " is covered by " + describe(*hit) + " where a finger would drag it"
                       : " takes no touch where a finger would drag it");
            break;
        }
        UIInput::Finger finger(window, *from);
        // A move shorter than the pan's threshold goes out past it and comes back, so the pan
        // begins and ends on the exact distance.
        const auto length = std::hypot(move.x, move.y);
        // With a move of 5 and a slack of 20, k is 4: the finger goes out 20 and comes back 15,
        // which leaves the content 5 further on. The lower limit of 0.001 keeps the division away
        // from zero.
        if (length < slack) {
            const auto k = slack / std::max<CGFloat>(length, 0.001);
            const CGPoint out{move.x * k, move.y * k};
            finger.drag(out, 0.15, 5);
            finger.drag({move.x - out.x, move.y - out.y}, 0.15, 5);
        } else {
            finger.drag(move, 0.3, 10);
        }
        finger.hold(0.1);
        finger.lift();
        // The offset is read again for the next stroke, so the content must have come to rest
        // first. The wait has a limit of 10, after which the loop goes on with the offset as it
        // stands.
        loop.runUntil([&] { return !scrollView->isDecelerating() && !scrollView->isScrollAnimating(); },
                      10);
        window->layoutIfNeeded();
        // One stroke without any effect ends the attempt, since repeating it would go on to the
        // 400 strokes for nothing. This covers a drag that the app refuses or that springs back.
        if (scrollView->contentOffset() == offset) {
            why = describe(*scrollView) + " does not follow the finger";
            break;
        }
    }
    // Part of the way counts as moved, even when `why` was filled in by a later stroke. scrollTo()
    // then measures again and decides on its next pass whether more is needed.
    return scrollView->contentOffset() != start;
}

} // namespace

// The order carries meaning. The process comes first, because clock, sandbox and device settings
// are fixed there; then the settings document, stored documents, camera and prompt modes are put
// in place; the app is launched last, so its start-up code already finds them all.
AppDriver::AppDriver(AppDriverOptions options) : options_(std::move(options)) {
    Foundation::ProcessOptions process;
    if (!options_.sandbox.empty()) {
        std::filesystem::create_directories(options_.sandbox);
        process.sandboxRoot = options_.sandbox;
    }
    process.clockMode = options_.clockMode;
    process.startReferenceTime = options_.startReferenceTime;
    process.datePace = options_.datePace;
    // Keeping the clock and reinstalling both refer to what an earlier run left in the sandbox, so
    // they are switched off when no sandbox folder is given, whatever the options say.
    process.sandboxKeepsClock = options_.sandboxKeepsClock && !options_.sandbox.empty();
    process.reinstall = options_.reinstall && !options_.sandbox.empty();
    process.machineIdentifier = options_.device.machineIdentifier;
    Foundation::Process::launch(process);
    if (options_.timeZone) Foundation::TimeZone::setCurrent(*options_.timeZone);
    // Taken after the process launch, which sets the clock mode and start time; elapsed() counts
    // from here.
    startTime_ = Foundation::currentMediaTime();
    Foundation::Console::shared().setEcho(false);
    UIDevice::current()->setProfile(options_.device);

    if (options_.remoteConfig) {
        Backend::RemoteConfig::shared()->setDocumentSource(
            Foundation::makeShared<AppRemoteSettingsSource>(*options_.remoteConfig));
    }
    if (options_.documents) {
        // The error is passed on as an AppStepError with the option's name in front, so a caller
        // handles bad seed data like any other failure of the driver and can see where it came
        // from.
        try {
            Backend::Firestore::firestore()->seed(*options_.documents);
        } catch (const std::exception& error) {
            throw AppStepError(std::string("--documents: ") + error.what());
        }
    }
    // A camera source handed in as an object wins over a recording's path. The first recording is
    // opened right here, so an unreadable one stops the constructor, unlike the further recordings
    // below.
    auto camera = options_.cameraSource;
    if (!camera && options_.cameraRecording)
        camera = Foundation::makeShared<AVCaptureRecordingSource>(*options_.cameraRecording);
    if (camera) AVCaptureDevice::setFrameSourceForDevices(camera);
    if (!options_.cameraSource && options_.cameraRecording && !options_.moreCameraRecordings.empty()) {
        // One factory per recording. The first returns the recording opened above, so its file is
        // not read twice; the others open their file when they are called, and report a failure on
        // the console instead of throwing into the camera code.
        std::vector<AVCaptureDevice::FrameSourceFactory> starts{[camera] { return camera; }};
        for (const auto& path : options_.moreCameraRecordings)
            starts.emplace_back([path]() -> std::shared_ptr<AVCaptureFrameSource> {
                // A recording that cannot be read shows the camera nothing; the error names it.
                try {
                    return Foundation::makeShared<AVCaptureRecordingSource>(path);
                } catch (const std::exception& error) {
                    Foundation::Console::shared().print(error.what());
                    return nullptr;
                }
            });
        AVCaptureDevice::setFrameSourceSequenceForDevices(std::move(starts));
    }
    if (options_.promptsWaitForAnswer) {
        AVCaptureDevice::setAccessPrompt({.grants = true, .answerDelay = 0, .waitsForAnswer = true});
        UNUserNotificationCenter::current()->setAuthorizationPromptWaitsForAnswer(true);
        ATTrackingManager::setPromptWaitsForAnswer(true);
    }

    // No attribution server answers here: the kit says so when the app starts it, as it would
    // offline, so the launch does not wait for its timeout.
    Backend::Attribution::shared()->feedFailure({"not available"});

    delegate_ = Foundation::makeShared<AppDelegate>();
    // Dependencies are built here when a server address or an adjustment of the services asks for
    // it; otherwise the delegate is left to its own.
    if (options_.serverURL || options_.adjustments.services ||
        options_.adjustments.settingsServices) {
        auto adjustments = options_.adjustments;
        // The new function captures its own copies of the address and of the caller's function. It
        // takes the latter from options_ and not from the local `adjustments`, whose member it
        // replaces. The caller's function runs after the network service has been swapped, so it
        // sees that service and has the last word.
        adjustments.services = [address = options_.serverURL, more = options_.adjustments.services](
                                   Dependencies::Services& services) {
            if (address)
                services.networkService = Foundation::makeShared<NetworkService>(
                    services.userService, ServerSettings::make(*address, "com.vitalune"));
            if (more) more(services);
        };
        delegate_->setDependencies(makeDependencies(std::nullopt, std::move(adjustments)));
    }
    UIApplicationLifecycle::setDelegate(delegate_);
    UIApplicationLifecycle::launch();
    // Without the wait the constructor returns while the app may still be on its splash, and
    // settle() is not called either. Such a caller has to wait by its own steps.
    if (!options_.waitsForFirstRoute) return;
    auto& loop = Foundation::RunLoop::main();
    // Three things must hold together: the coordinator exists, it has left the splash, and no
    // layer is being animated. The last keeps the first step from meeting a screen that is still
    // sliding in.
    const auto routed = [this] {
        const auto& coordinator = delegate_->appCoordinator();
        return coordinator && coordinator->appState() != AppLaunchEntry::splash &&
               !CALayer::hasAnimationInFlight();
    };
    if (!loop.runUntil(routed, options_.launchTimeout)) {
        std::ostringstream message;
        // The state is read again after the time-out, and the first condition that is not met is
        // named, in the same order in which `routed` tests them.
        const auto& coordinator = delegate_->appCoordinator();
        message << "the app took no route within " << options_.launchTimeout << " s of its launch ("
                << (!coordinator ? "no app coordinator"
                    : coordinator->appState() == AppLaunchEntry::splash ? "still on the splash"
                                                                         : "an animation still runs")
                << ")";
        throw AppStepError(message.str());
    }
    settle();
}

// The held finger goes first, without a lift, then the driver's hold on the delegate, and the
// process is ended last, so both are let go while it is still up.
AppDriver::~AppDriver() {
    // The app goes with its process (whose console is quiet), not after it.
    heldFinger_.reset();
    delegate_.reset();
    Foundation::Process::terminate();
}

double AppDriver::elapsed() const { return Foundation::currentMediaTime() - startTime_; }

// Tells whether some animation is still worth waiting for, and remembers what it saw, so the
// answer depends on earlier calls with the same object. Animations on one layer and key path form
// a chain, and each new id adds a link. With a limit of 3, say, the first and second link hold the
// step, and from the third on the chain counts as a loop that starts itself again and no longer
// holds it.
bool AppDriver::SettleAnimations::holdTheStep() {
    bool holds = false;
    for (const auto& animation : CALayer::animationsInFlight()) {
        // An animation that runs this long by itself is treated as part of the resting screen,
        // without waiting for it to repeat.
        if (animation.activeDuration >= longAnimation) continue;
        // Layers are held weakly, so a chain does not keep a removed layer alive. An animation
        // whose layer is gone is skipped here, which also keeps an expired chain from matching, as
        // its null would be compared with a live layer.
        const auto layer = animation.layer.lock();
        if (!layer) continue;
        auto chain = std::find_if(chains_.begin(), chains_.end(), [&](const Chain& c) {
            return c.layer.lock() == layer && c.keyPath == animation.keyPath;
        });
        if (chain == chains_.end()) {
            chains_.push_back({animation.layer, animation.keyPath, {}});
            // push_back may move the vector's storage, so the iterator is taken afresh instead of
            // reusing the old end.
            chain = chains_.end() - 1;
        }
        auto& links = chain->links;
        if (std::find(links.begin(), links.end(), animation.id) == links.end())
            links.push_back(animation.id);
        // There is no early return once something holds. The rest of the animations must still be
        // recorded, or a loop running beside a longer transition would be counted too low.
        if (links.size() < loopingLinks) holds = true;
    }
    return holds;
}

// Runs the app until it is at rest or the settle time-out is used up. Reaching the limit is no
// error: the step simply ends, so an app that animates without end can still be driven. The
// animation record is new for each call, so a loop has to prove itself again in every step.
void AppDriver::settle() {
    auto& loop = Foundation::RunLoop::main();
    loop.runUntilIdle();
    const double limit = Foundation::currentMediaTime() + options_.settleTimeout;
    SettleAnimations animations;
    // Animations first; then, when the app has work queued for the next moments (a flow that
    // closes and opens the next one half a second later), the quiet period, and again while
    // that started animations. Work that repeats (a spinner's frames) keeps no step waiting
    // longer than that.
    for (;;) {
        const double now = Foundation::currentMediaTime();
        if (now >= limit) break;
        loop.runUntil([&] { return !animations.holdTheStep(); }, limit - now);
        const double next = loop.nextDeadline();
        const double after = Foundation::currentMediaTime();
        // A negative deadline means that nothing is queued. The loop also ends when the next work
        // lies beyond the quiet period, or when waiting that long would pass the limit. With a
        // quiet period of 1 and work due in 0.5, the clock is advanced by 1 and the screen is
        // looked at again.
        if (next < 0 || next - after > quietPeriod || after + quietPeriod > limit) break;
        loop.advance(quietPeriod);
        // Another round is made if the quiet period brought new animations to wait for. Work that
        // repeats without animating ends here, after one quiet period.
        if (!animations.holdTheStep()) break;
    }
    loop.runUntilIdle();
}

// Hidden windows are dropped, so neither the searches nor the test for covering windows has to
// deal with them.
std::vector<std::shared_ptr<UIWindow>> AppDriver::visibleWindowsFrontFirst() {
    auto windows = UIWindow::windows();
    std::reverse(windows.begin(), windows.end());
    std::erase_if(windows, [](const auto& window) { return window->isHidden(); });
    return windows;
}

std::shared_ptr<UIViewController> AppDriver::topController() const {
    const auto window = UIWindow::keyWindow();
    if (!window) return nullptr;
    return topMostViewController(window->rootViewController());
}

// When several prompts are up at once, the first in this order is the one reported: camera,
// notifications, tracking. An answer step names its prompt itself and does not depend on this
// order.
std::optional<AppStep::Prompt> AppDriver::promptShowing() {
    using P = AppStep::Prompt;
    if (AVCaptureDevice::isAccessPromptShowing(AVMediaType::video)) return P::camera;
    if (UNUserNotificationCenter::current()->isAuthorizationPromptShowing()) return P::notifications;
    if (ATTrackingManager::isPromptShowing()) return P::tracking;
    return std::nullopt;
}

std::optional<std::string> AppDriver::promptOnScreen() const {
    if (const auto prompt = promptShowing()) return promptName(*prompt);
    return std::nullopt;
}

// Gives the reason why a finger at `point`, in the window's coordinates, would not reach the view,
// or nothing when it would. Causes along the view's own chain are tested before position, prompts,
// other windows and the hit test, so that "it is disabled" is told rather than a vague "covered
// by" the view behind it. find(), scrollTo() and report() share this judgement, so what is printed
// as tappable is what a tap accepts.
std::optional<std::string> AppDriver::unreachable(const UIView& view, CGPoint point) const {
    const auto window = view.window();
    if (!window) return "it is not in a window";
    if (window->isHidden()) return "its window is hidden";
    // A view above it that takes no touches lets a finger through; that still reaches it when
    // the touch lands on a list's cell that holds it (a tap on a row's text selects the row).
    std::optional<std::string> passedThrough;
    for (const UIView* v = &view; v; v = v->superviewPointer()) {
        const auto who = v == &view ? std::string("it") : describe(*v) + " above it";
        if (v->isHidden()) return who + " is hidden";
        if (v->alpha() < 0.01) return who + " is transparent";
        // A control that refuses touches lets a finger through to what lies under it, which a
        // hit test cannot tell from a tap on the control itself.
        const auto* control = dynamic_cast<const UIControl*>(v);
        if (control && !v->isUserInteractionEnabled())
            return who + " does not take touches (userInteractionEnabled is false)";
        if (control && !control->isEnabled()) return who + " is disabled (enabled is false)";
        // Noted, not returned, because the hit test below can still excuse it. The view itself is
        // left out: a label takes no touches of its own, and a touch on it goes to what holds it.
        if (v != &view && !v->isUserInteractionEnabled() && !passedThrough)
            passedThrough = who + " does not take touches";
        if (v->isAnimatingWithoutTouches())
            return who + " is being animated (an animation that takes no touches runs on it)";
    }
    if (!window->bounds().contains(point)) return "its centre " + frameText({point, {0, 0}}) +
                                                  " is off screen";
    if (const auto prompt = promptOnScreen())
        return "it is covered by the " + *prompt + " permission prompt";
    // Windows may stand off the screen's origin, so the point goes through screen coordinates.
    // Point (20, 30) in a window at (0, 700) is (20, 730) on screen and (20, 130) in a front
    // window that starts at (0, 600).
    const CGPoint onScreen{point.x + window->frame().minX(), point.y + window->frame().minY()};
    for (const auto& front : visibleWindowsFrontFirst()) {
        // The list runs from front to back, so at the view's own window all those in front of it
        // have been tested; windows behind it cannot cover it.
        if (front == window) break;
        const CGPoint inFront{onScreen.x - front->frame().minX(), onScreen.y - front->frame().minY()};
        if (const auto hit = front->hitTest(inFront, nullptr))
            return "it is covered by " + describe(*hit) + " of a window in front";
    }
    const auto hit = window->hitTest(point, nullptr);
    // The pass-through is excused when the touch lands on a view that contains this one and that
    // view is, or lies in, a table or collection cell. In any other case the note taken above
    // becomes the answer.
    if (passedThrough) {
        if (!hit || !view.isDescendant(*hit)) return passedThrough;
        bool inCell = false;
        for (const UIView* v = hit.get(); v && !inCell; v = v->superviewPointer())
            inCell = dynamic_cast<const UICollectionViewCell*>(v) || dynamic_cast<const UITableViewCell*>(v);
        if (!inCell) return passedThrough;
    }
    if (!hit) return "nothing takes a touch at its centre";
    // Three hits are fine: the view itself, something inside it, or something that contains it,
    // such as the button around a label. A view from another branch of the tree means that it lies
    // on top.
    if (hit.get() != &view && !hit->isDescendant(view) && !view.isDescendant(*hit))
        return "it is covered by " + describe(*hit) + ' ' + frameText(hit->convert(hit->bounds(), nullptr));
    return std::nullopt;
}

// Called by find() when a text was matched but cannot be touched itself. Looks for what a person
// would be tapping when aiming at that text: a view around it that accepts the touch, or a control
// laid over it. Null means that there is no such view and the refusal stands.
std::shared_ptr<UIView> AppDriver::controlOver(const UIView& view, CGPoint point) const {
    const auto window = view.window();
    if (!window) return nullptr;
    auto hit = window->hitTest(point, nullptr);
    // A text inside a plain view that takes no touches (a segmented control's titles) is tapped
    // through the view that the hit test finds around it; a control that refuses touches on the
    // way keeps refusing them.
    if (hit && hit.get() != &view && view.isDescendant(*hit) && !unreachable(*hit, point)) {
        bool refusingControl = false;
        // The walk includes the text's own view and stops short of the hit one. A disabled button
        // therefore keeps its refusal, instead of having the tap handed to the container behind
        // it.
        for (const UIView* v = &view; v && v != hit.get(); v = v->superviewPointer())
            refusingControl = refusingControl || dynamic_cast<const UIControl*>(v) != nullptr;
        if (!refusingControl) return hit;
    }
    while (hit && !std::dynamic_pointer_cast<UIControl>(hit)) hit = hit->superview();
    // From the hit view the search has climbed to the nearest control. A control that contains the
    // text was already judged above, so what is left to accept is one beside it in the tree.
    if (!hit || hit.get() == &view || view.isDescendant(*hit)) return nullptr;
    const auto text = view.convert(view.bounds(), nullptr);
    const auto cover = hit->convert(hit->bounds(), nullptr);
    // The control must lie over the middle of the text. A clear button across a whole card
    // qualifies for the card's caption; one that merely touches the caption's end does not.
    if (!cover.contains(CGPoint{text.midX(), text.midY()})) return nullptr;
    return unreachable(*hit, point) ? nullptr : hit;
}

// Returns the first match that a finger can reach, going from the front window to the back and
// from front to back within each. A match that is refused does not end the search: if a covered
// "Done" and a free "Done" are both on screen, the free one is taken. The throw comes after all
// windows have been searched.
AppDriver::Target AppDriver::find(const AppSelector& selector) const {
    if (selector.kind == AppSelector::Kind::text) {
        // An alert's actions are looked at first, by title. A disabled action is passed over, and
        // if none fits, the search goes on among the views.
        if (const auto alert = std::dynamic_pointer_cast<UIAlertController>(topController())) {
            for (const auto& action : alert->actions()) {
                if (action->title() == selector.value && action->isEnabled())
                    return Target{nullptr, nullptr, std::nullopt, alert, selector.value, {}};
            }
        }
    }
    // Keeps every refused match with its reason. The first entry is the front-most one, and that
    // is the one the error message explains.
    std::vector<std::pair<Target, std::string>> refused;
    for (const auto& window : visibleWindowsFrontFirst()) {
        // Pending layout is carried out first, as the frames and points read below would otherwise
        // be those of the previous pass.
        window->layoutIfNeeded();
        std::vector<std::shared_ptr<UIView>> views;
        collectFrontFirst(window, views);
        for (const auto& view : views) {
            std::vector<Target> candidates;
            if (const auto bar = std::dynamic_pointer_cast<UITabBar>(view)) {
                const auto& items = bar->items();
                for (std::size_t i = 0; i < items.size(); ++i) {
                    // Items are drawn by the bar and are not views of the tree, so they are
                    // matched here and aimed at through the bar's frame for the item.
                    const bool matches = selector.kind == AppSelector::Kind::identifier
                                             ? items[i]->accessibilityIdentifier() == selector.value
                                             : items[i]->title() == selector.value;
                    if (!matches) continue;
                    const auto frame = bar->itemFrame(i);
                    candidates.push_back({window, bar, i, nullptr, "",
                                          bar->convert(CGPoint{frame.midX(), frame.midY()},
                                                       nullptr)});
                }
            }
            // A segment by its title, where a finger lands on it.
            if (const auto control = std::dynamic_pointer_cast<UISegmentedControl>(view);
                control && selector.kind == AppSelector::Kind::text) {
                for (int i = 0; i < control->numberOfSegments(); ++i) {
                    if (control->titleForSegment(i) != selector.value) continue;
                    const auto frame = control->segmentFrame(i);
                    candidates.push_back(
                        {window, control, std::nullopt, nullptr, "",
                         control->convert(CGPoint{frame.midX(), frame.midY()}, nullptr)});
                }
            }
            // The same for the fluid segmented control, whose titles pass touches to the tap
            // areas beside its selector.
            if (const auto control = std::dynamic_pointer_cast<QWFluidSegmentedControl>(view);
                control && selector.kind == AppSelector::Kind::text) {
                const auto& titles = control->segmentViews();
                for (std::size_t i = 0; i < titles.size(); ++i) {
                    if (shownText(*titles[i]) != selector.value) continue;
                    const auto frame = control->segmentFrame(static_cast<int>(i));
                    candidates.push_back(
                        {window, control, std::nullopt, nullptr, "",
                         control->convert(CGPoint{frame.midX(), frame.midY()}, nullptr)});
                }
            }
            // A button's title label is left out, so the match falls on the button and the touch
            // on the button's middle, even where the label sits to one side.
            const bool matches = selector.kind == AppSelector::Kind::identifier
                                     ? view->accessibilityIdentifier() == selector.value
                                     : !isButtonTitle(*view) && shownText(*view) == selector.value;
            if (matches) {
                const auto b = view->bounds();
                candidates.push_back({window, view, std::nullopt, nullptr, "",
                                      view->convert(CGPoint{b.midX(), b.midY()}, nullptr)});
            }
            for (auto& candidate : candidates) {
                auto reason = unreachable(*candidate.view, candidate.point);
                // The substitute is sought for matches by text alone. An identifier names one
                // particular view, and tapping another in its place would hide that the named one
                // is out of reach.
                if (reason && matches && candidate.view == view &&
                    selector.kind == AppSelector::Kind::text) {
                    if (auto control = controlOver(*view, candidate.point)) {
                        // The view is replaced but the point stays, so the finger still lands on
                        // the middle of the text.
                        candidate.view = std::move(control);
                        reason.reset();
                    }
                }
                // unreachable() reports a view's own refusal of touches when the view is a
                // control. A tab bar is tested here, or a touch that falls to the bar's container
                // would pass as a hit on the item.
                if (!reason && candidate.item && !candidate.view->isUserInteractionEnabled())
                    reason = "its bar does not take touches";
                if (!reason && candidate.item &&
                    !std::static_pointer_cast<UITabBar>(candidate.view)->items()[*candidate.item]
                         ->isEnabled())
                    reason = "the item is disabled";
                if (!reason) return candidate;
                refused.emplace_back(std::move(candidate), std::move(*reason));
            }
        }
    }
    if (refused.empty()) throw AppStepError("no view matches " + selector.description());
    const auto& [first, reason] = refused.front();
    std::string what = first.item ? "tab item " + selector.description() : describe(*first.view);
    throw AppStepError(selector.description() + " cannot be tapped: " + what + ' ' +
                       frameText(first.view->convert(first.view->bounds(), nullptr)) + ": " +
                       reason);
}

// An alert's action is triggered on the controller, since its target has no view or point. Any
// other target gets a real touch at its point, which goes through the app's hit testing like a
// person's.
void AppDriver::tap(const AppSelector& selector) {
    waitOutTransitions();
    const auto target = find(selector);
    if (target.alert) {
        if (!target.alert->tapAction(target.action))
            throw AppStepError("the alert's " + selector.description() + " cannot be tapped");
    } else {
        UIInput::tap(target.window, target.point);
    }
    settle();
}

std::shared_ptr<UIView> AppDriver::firstResponder() {
    for (const auto& window : visibleWindowsFrontFirst()) {
        std::vector<std::shared_ptr<UIView>> views;
        collectFrontFirst(window, views);
        for (const auto& view : views)
            if (view->isFirstResponder()) return view;
    }
    return nullptr;
}

void AppDriver::type(const std::string& text, const std::optional<AppSelector>& into) {
    enterText(text, into, &UIInput::type);
}

void AppDriver::paste(const std::string& text, const std::optional<AppSelector>& into) {
    enterText(text, into, &UIInput::paste);
}

// Shared by type() and paste(), which differ in the UIInput function handed in as `entry`. With a
// selector the view it finds is used, otherwise the view that has the keyboard. Input errors are
// turned into AppStepError, the type in which the other steps report failure.
void AppDriver::enterText(const std::string& text, const std::optional<AppSelector>& into,
                          void (*entry)(const std::shared_ptr<UIView>&, const std::string&)) {
    waitOutTransitions();
    std::shared_ptr<UIView> input;
    if (into) {
        const auto target = find(*into);
        if (!target.view) throw AppStepError("cannot type into the alert's " + into->description());
        input = target.view;
    } else {
        input = firstResponder();
        if (!input) throw AppStepError("no text input has the keyboard (name one with \"into\")");
    }
    try {
        entry(input, text);
    } catch (const UIInputError& e) {
        throw AppStepError(e.what());
    }
    settle();
}

// Without a selector the gesture goes to the top controller's view, which is the whole front
// screen. `verb` is used in the messages.
std::shared_ptr<UIView> AppDriver::gestureTarget(const std::optional<AppSelector>& on,
                                                 const std::string& verb) const {
    std::shared_ptr<UIView> view;
    if (on) {
        const auto target = find(*on);
        if (!target.view) throw AppStepError("cannot " + verb + " the alert's " + on->description());
        view = target.view;
    } else if (const auto top = topController()) {
        view = top->view();
    }
    if (!view) throw AppStepError("nothing on screen to " + verb);
    // find() already refuses views under a prompt; this test is for the path without a selector,
    // which does not go through find().
    if (const auto prompt = promptOnScreen())
        throw AppStepError("the screen is covered by the " + *prompt + " permission prompt");
    return view;
}

namespace {

// Where a finger touches down to swipe in from the left edge of `view`'s window: its edge, half
// way down.
std::pair<std::shared_ptr<UIWindow>, CGPoint> leftEdge(const UIView& view) {
    const auto window = view.window();
    if (!window) throw AppStepError("nothing on screen to swipe from the edge");
    return {window, CGPoint{0, window->bounds().midY()}};
}

} // namespace

// The first drag puts the finger down and later ones move the same finger on, so "left 100" and
// then "up 50" make one bent path. While a finger is held, `on` and `fromEdge` have no effect. The
// finger stays down until lift(), which run() calls before a step that does not keep it.
void AppDriver::drag(AppStep::Direction direction, double points,
                     const std::optional<AppSelector>& on, bool fromEdge) {
    if (!heldFinger_) {
        waitOutTransitions();
        const auto view = gestureTarget(fromEdge ? std::nullopt : on, "drag");
        try {
            // The finger goes down where a person touches what `on` names: a segment's title,
            // not the middle of the control that holds it.
            if (fromEdge) {
                const auto [window, point] = leftEdge(*view);
                // Without `on` the empty Target has no window, and the touch goes down on the view
                // from gestureTarget(), the whole screen.
                heldFinger_.emplace(UIInput::touchDown(window, point));
            } else if (const auto target = on ? find(*on) : Target{}; target.window)
                heldFinger_.emplace(UIInput::touchDown(target.window, target.point));
            else
                heldFinger_.emplace(UIInput::touchDown(view));
        } catch (const UIInputError& e) {
            throw AppStepError(e.what());
        }
    }
    using D = AppStep::Direction;
    // y grows downwards, so up is a negative distance: up by 50 is (0, -50).
    const CGPoint delta = direction == D::left    ? CGPoint{-points, 0}
                          : direction == D::right ? CGPoint{points, 0}
                          : direction == D::up    ? CGPoint{0, -points}
                                                  : CGPoint{0, points};
    // The app is run until idle here and not settled, as the gesture is still under way; settle()
    // comes with the lift.
    heldFinger_->drag(delta, 0.5, 15);
    // The window's next pass shows the last move.
    Foundation::RunLoop::main().runUntilIdle();
}

// Does nothing when no finger is down, so it can be called before any step. The finger is
// forgotten before the app settles.
void AppDriver::lift() {
    if (!heldFinger_) return;
    heldFinger_->lift();
    heldFinger_.reset();
    settle();
}

void AppDriver::swipe(AppStep::Direction direction, const std::optional<AppSelector>& on) {
    waitOutTransitions();
    const auto view = gestureTarget(on, "swipe");
    // A slide-to-act control takes a swipe to the right as a drag of its thumb to the far end.
    if (direction == AppStep::Direction::right) {
        // The search climbs from the target, so naming the slider's label is enough. The thumb is
        // dragged from its own centre by the slider's full width, which is at least the way to its
        // far end. An ordinary swipe is sent when no such control is found.
        for (auto v = view; v; v = v->superview()) {
            const auto slider = std::dynamic_pointer_cast<SliderButtonView>(v);
            if (!slider) continue;
            const auto thumb = slider->inactiveThumbView;
            const auto centre = CGPoint{thumb->bounds().width() / 2, thumb->bounds().height() / 2};
            try {
                UIInput::pan(thumb, centre, {centre.x + slider->bounds().width(), centre.y}, 0.3);
            } catch (const UIInputError& e) {
                throw AppStepError(e.what());
            }
            settle();
            return;
        }
    }
    using D = UISwipeGestureRecognizer::Direction;
    const unsigned code = direction == AppStep::Direction::left    ? D::left
                          : direction == AppStep::Direction::right ? D::right
                          : direction == AppStep::Direction::up    ? D::up
                                                                   : D::down;
    try {
        // A text takes no touches itself: the finger lands on it and moves what lies under it.
        const auto window = view->window();
        if (!view->isUserInteractionEnabled() && window) {
            const auto bounds = view->bounds();
            UIInput::swipe(window, view->convert(CGPoint{bounds.midX(), bounds.midY()}, nullptr),
                           code);
        } else {
            UIInput::swipe(view, code);
        }
    } catch (const UIInputError& e) {
        throw AppStepError(e.what());
    }
    settle();
}

// Uses the top screen's view just to get at its window; the swipe itself starts at x = 0, half way
// down, and goes right.
void AppDriver::swipeFromEdge() {
    waitOutTransitions();
    const auto [window, point] = leftEdge(*gestureTarget(std::nullopt, "swipe"));
    try {
        UIInput::swipe(window, point, UISwipeGestureRecognizer::Direction::right);
    } catch (const UIInputError& e) {
        throw AppStepError(e.what());
    }
    settle();
}

// Offers are looked up from the view outwards, so when a cell and the list around it both have an
// action of this name, the cell's is run.
void AppDriver::perform(const std::string& name, const AppSelector& on) {
    waitOutTransitions();
    const auto view = gestureTarget(on, "perform \"" + name + "\" on");
    std::string offered;
    for (auto v = view; v; v = v->superview()) {
        for (const auto& action : v->accessibilityCustomActions()) {
            if (action.name == name) {
                // A missing handler and one that returns false are treated alike: the step fails,
                // because the app has declared that nothing was done.
                if (!action.handler || !action.handler())
                    throw AppStepError("the action \"" + name + "\" of " + on.description() +
                                       " did nothing");
                settle();
                return;
            }
            // Collected in the order of the walk for the error message, which then lists what
            // could have been named, such as "Delete", "Edit".
            offered += (offered.empty() ? "" : ", ") + ('"' + action.name + '"');
        }
    }
    throw AppStepError("no action \"" + name + "\" on " + on.description() +
                       (offered.empty() ? " (it offers none)" : " (offered: " + offered + ")"));
}

// Brings a view into the clear part of the screen with finger strokes instead of setting offsets,
// so the app's scroll handling runs as it does for a person. A pass makes at most one successful
// drag and then starts over, until no shift is needed. The view must also be reachable at its
// centre before the step counts as done.
void AppDriver::scrollTo(const AppSelector& selector) {
    waitOutTransitions();
    if (const auto prompt = promptOnScreen())
        throw AppStepError("cannot scroll to " + selector.description() + ": the screen is covered by the " +
                           *prompt + " permission prompt");
    // Throws each time it is called, and the code after its calls relies on that: past them the
    // view exists and is visible.
    const auto fail = [&](const UIView& view, const std::string& why) {
        throw AppStepError(selector.description() + " cannot be scrolled to: " + describe(view) +
                           ' ' + frameText(view.convert(view.bounds(), nullptr)) + ": " + why);
    };
    // Each pass finds the view anew (lists make and reuse their cells as they scroll), then drags
    // the innermost scroll view that can bring it nearer.
    for (int pass = 0; pass < 100; ++pass) {
        std::shared_ptr<UIWindow> window;
        std::shared_ptr<UIView> view;
        std::optional<std::pair<std::shared_ptr<UIView>, std::string>> unseen;
        for (const auto& w : visibleWindowsFrontFirst()) {
            w->layoutIfNeeded();
            std::vector<std::shared_ptr<UIView>> views;
            collectFrontFirst(w, views);
            for (const auto& v : views) {
                const bool matches = selector.kind == AppSelector::Kind::identifier
                                         ? v->accessibilityIdentifier() == selector.value
                                         : !isButtonTitle(*v) && shownText(*v) == selector.value;
                if (!matches) continue;
                // A hidden match is remembered but does not stop the search, since an old screen
                // below may hold a hidden twin of the text. It is reported when no visible match
                // turns up in any window.
                if (auto why = invisible(*v)) {
                    if (!unseen) unseen.emplace(v, std::move(*why));
                    continue;
                }
                window = w;
                view = v;
                break;
            }
            if (view) break;
        }
        if (!view && unseen) fail(*unseen->first, unseen->second);
        if (!view) {
            // A list makes its rows only as they come on screen: page the front-most list down
            // a screen at a time until the row is made or the list ends.
            if (pageDownFrontList()) continue;
            throw AppStepError("no view matches " + selector.description());
        }

        const auto frame = view->convert(view->bounds(), nullptr);
        const auto shift = neededShift(frame, shownArea(window, *view, nullptr));
        // The comparison with zero is exact on purpose: neededShift() returns a plain 0 inside its
        // tolerance. Being in the clear area is not enough, as something may still lie on top,
        // hence the question to unreachable().
        if (shift.x == 0 && shift.y == 0) {
            if (const auto why = unreachable(*view, {frame.midX(), frame.midY()})) fail(*view, *why);
            settle();
            return;
        }
        const auto chain = enclosingScrollViews(*view);
        if (chain.empty()) fail(*view, "it lies outside the screen's clear area and no scroll view holds it");
        bool moved = false;
        std::string why;
        for (const auto& scrollView : chain) {
            if (!scrollView->isScrollEnabled() || invisible(*scrollView)) continue;
            // The area is cut by the scroll view's own bounds, which shownArea() leaves out. Bars
            // inside this scroll view are not trimmed off, as they belong to its content.
            const auto area = shownArea(window, *scrollView, scrollView.get())
                                  .intersection(scrollView->convert(scrollView->bounds(), nullptr));
            const auto wanted = neededShift(frame, area);
            const auto offset = scrollView->contentOffset();
            const auto low = scrollView->minimumContentOffset();
            const auto high = scrollView->maximumContentOffset();
            // The wish is limited to what the content allows. At offset 0 with a wish of 140 and a
            // maximum of 100, the drag is 100, and the next pass can ask an outer scroll view for
            // the rest. Content shorter than its view can have a maximum below the minimum;
            // std::max keeps the clamp's limits in order then.
            const CGPoint to{std::clamp(offset.x + wanted.x, low.x, std::max(low.x, high.x)),
                             std::clamp(offset.y + wanted.y, low.y, std::max(low.y, high.y))};
            const CGPoint by{to.x - offset.x, to.y - offset.y};
            // This scroll view is at its end or already shows the view, so the next one outwards
            // is tried.
            if (std::abs(by.x) < 0.5 && std::abs(by.y) < 0.5) continue;
            // After a drag the frames measured above are out of date and a list may have reused
            // the cell, so the pass ends here. `why` keeps the latest hindrance for the message in
            // case nothing moved.
            if (dragContent(window, scrollView, by, area, why)) {
                moved = true;
                break;
            }
        }
        if (!moved)
            fail(*view, "no scroll view that holds it can bring it on screen" +
                            (why.empty() ? std::string() : " (" + why + ")"));
    }
    throw AppStepError("cannot scroll to " + selector.description() +
                       ": it does not come to rest on screen");
}

// Returns false when there is nothing left to page, and scrollTo() then reports that no view
// matches. It goes downwards, so rows above the present place are not looked for. A scroll view
// that is already at its end is skipped in favour of the next one in the same window.
bool AppDriver::pageDownFrontList() {
    for (const auto& window : visibleWindowsFrontFirst()) {
        std::vector<std::shared_ptr<UIView>> views;
        collectFrontFirst(window, views);
        for (const auto& v : views) {
            const auto scrollView = std::dynamic_pointer_cast<UIScrollView>(v);
            if (!scrollView || !scrollView->isScrollEnabled() || invisible(*scrollView)) continue;
            const auto area = shownArea(window, *scrollView, scrollView.get())
                                  .intersection(scrollView->convert(scrollView->bounds(), nullptr));
            const auto left = scrollView->maximumContentOffset().y - scrollView->contentOffset().y;
            if (left < 0.5 || area.height() <= 0) continue;
            std::string why;
            // Four fifths of the visible height keep a strip of the old page in sight, so a row at
            // the edge is not jumped over. With 600 visible the drag is 480, or 200 when just 200
            // are left.
            const bool moved =
                dragContent(window, scrollView, {0, std::min(left, area.height() * 0.8)}, area, why);
            settle();
            return moved;
        }
        // Only the front window's lists: what lies behind it is not what a person scrolls.
        return false;
    }
    return false;
}

// The result is not null: a selector that names something else throws here, and
// reachableDatePicker() throws when it finds none.
std::shared_ptr<UIDatePicker> AppDriver::turnableDatePicker(const std::optional<AppSelector>& on) const {
    if (const auto prompt = promptOnScreen())
        throw AppStepError("the screen is covered by the " + *prompt + " permission prompt");
    std::shared_ptr<UIDatePicker> picker;
    if (on) {
        const auto target = find(*on);
        picker = std::dynamic_pointer_cast<UIDatePicker>(target.view);
        if (!picker) throw AppStepError(on->description() + " is no date picker");
    } else {
        picker = reachableDatePicker();
    }
    if (!picker->isEnabled()) throw AppStepError("the date picker is disabled");
    return picker;
}

// The picker's day is kept and the time replaced, with the seconds at zero. A picker at 3 May
// 2024, 09:41:20 that is given 14:30 goes to 3 May 2024, 14:30:00.
void AppDriver::pickTime(int hour, int minute, const std::optional<AppSelector>& on) {
    const auto picker = turnableDatePicker(on);
    using Mode = UIDatePicker::Mode;
    if (picker->datePickerMode() != Mode::time && picker->datePickerMode() != Mode::dateAndTime)
        throw AppStepError("the date picker shows no time of day");
    auto parts = Foundation::Calendar::current().dateComponents(
        {Foundation::Calendar::Component::year, Foundation::Calendar::Component::month,
         Foundation::Calendar::Component::day},
        picker->date());
    parts.hour = hour;
    parts.minute = minute;
    parts.second = 0;
    const auto time = Foundation::Calendar::current().date(parts);
    if (!time) throw AppStepError("no such time on the picker's day");
    picker->pick(*time);
    settle();
}

// Accepts three forms, told apart in this order: a time of day, a date with a time, and a date.
// Whatever is neither of the first two is read by position as YYYY-MM-DD, so the caller must have
// made sure of that form.
void AppDriver::pick(const std::string& date, const std::optional<AppSelector>& on) {
    waitOutTransitions();
    if (const auto time = timeOfDay(date)) {
        pickTime(time->first, time->second, on);
        return;
    }
    const auto picker = turnableDatePicker(on);
    const auto calendar = Foundation::Calendar::current();
    if (isCalendarDateAndTime(date)) {
        if (picker->datePickerMode() != UIDatePicker::Mode::dateAndTime)
            throw AppStepError("the date picker shows no date and time of day");
        // Position 11 is past the ten characters of the date and the one that separates it from
        // the time. The result is used without a test, resting on isCalendarDateAndTime() having
        // accepted the text.
        const auto time = timeOfDay(std::string_view(date).substr(11));
        const Foundation::DateComponents moment{std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)),
                                                std::stoi(date.substr(8, 2)), time->first, time->second, 0};
        const auto at = calendar.date(moment);
        // A calendar may carry an impossible day over into the next month: 2024-02-30 would come
        // back as 1 March. Reading the day back and comparing 1 with 30 exposes that.
        if (!at || calendar.component(Foundation::Calendar::Component::day, *at) != *moment.day)
            throw AppStepError(date.substr(0, 10) + " is no day of the calendar");
        picker->pick(*at);
        settle();
        return;
    }
    // The picker's own time of day is kept and only year, month and day are replaced, so choosing
    // a date does not move a picker's hour.
    auto parts = calendar.dateComponents({Foundation::Calendar::Component::hour,
                                          Foundation::Calendar::Component::minute,
                                          Foundation::Calendar::Component::second},
                                         picker->date());
    parts.year = std::stoi(date.substr(0, 4));
    parts.month = std::stoi(date.substr(5, 2));
    parts.day = std::stoi(date.substr(8, 2));
    const auto day = calendar.date(parts);
    if (!day || calendar.component(Foundation::Calendar::Component::day, *day) != *parts.day)
        throw AppStepError(date.substr(0, 10) + " is no day of the calendar");
    picker->pick(*day);
    settle();
}

// The front-most picker whose centre a finger can reach is taken; covered ones are passed over
// without an error as long as another is free.
std::shared_ptr<UIDatePicker> AppDriver::reachableDatePicker() const {
    for (const auto& window : visibleWindowsFrontFirst()) {
        window->layoutIfNeeded();
        std::vector<std::shared_ptr<UIView>> views;
        collectFrontFirst(window, views);
        for (const auto& view : views) {
            const auto picker = std::dynamic_pointer_cast<UIDatePicker>(view);
            if (!picker) continue;
            const auto b = picker->bounds();
            if (!unreachable(*picker, picker->convert(CGPoint{b.midX(), b.midY()}, nullptr)))
                return picker;
        }
    }
    throw AppStepError("no date picker on screen can be turned");
}

// With a selector the named view's subtree is searched, the view itself included, so either a
// wheel or a container around it can be named. An empty result is left to the caller to judge.
std::vector<std::shared_ptr<UIPickerView>>
AppDriver::reachableWheels(const std::optional<AppSelector>& in) const {
    std::vector<std::shared_ptr<UIView>> views;
    if (in) {
        const auto target = find(*in);
        if (!target.view) throw AppStepError(in->description() + " is no view with a wheel");
        collectFrontFirst(target.view, views);
    } else {
        for (const auto& window : visibleWindowsFrontFirst()) {
            window->layoutIfNeeded();
            collectFrontFirst(window, views);
        }
    }
    std::vector<std::shared_ptr<UIPickerView>> wheels;
    for (const auto& view : views) {
        const auto wheel = std::dynamic_pointer_cast<UIPickerView>(view);
        if (!wheel) continue;
        const auto b = wheel->bounds();
        if (!unreachable(*wheel, wheel->convert(CGPoint{b.midX(), b.midY()}, nullptr)))
            wheels.push_back(wheel);
    }
    return wheels;
}

// The first wheel, column and row that bear the text win, in that order; with the same text in two
// columns, the left one is turned. Naming a container narrows the choice.
void AppDriver::pickRow(const std::string& text, const std::optional<AppSelector>& in) {
    waitOutTransitions();
    if (const auto prompt = promptOnScreen())
        throw AppStepError("the screen is covered by the " + *prompt + " permission prompt");
    const auto wheels = reachableWheels(in);
    if (wheels.empty()) throw AppStepError("no wheel on screen can be turned");
    for (const auto& wheel : wheels) {
        for (int component = 0; component < wheel->numberOfComponents(); ++component) {
            int row = -1;
            for (int r = 0; r < wheel->numberOfRows(component) && row < 0; ++r)
                if (wheel->title(r, component) == text) row = r;
            if (row < 0) continue;
            const auto b = wheel->bounds();
            // Columns are taken as equally wide. On a wheel 300 wide with three columns, the
            // second one (component 1) has its centre at 300 * 1.5 / 3 = 150.
            const CGPoint centre{b.size.width * (component + 0.5) / wheel->numberOfComponents(),
                                 b.midY()};
            // No turn is needed, so the wheel is tapped where the row already stands, and the app
            // still receives a touch.
            if (wheel->selectedRow(component) == row) {
                UIInput::tap(wheel->window(), wheel->convert(centre, nullptr));
                settle();
                return;
            }
            // Pans of at most four rows keep the finger on the wheel; each lifts after a rest so
            // the wheel does not coast past the row.
            const CGFloat height = wheel->rowHeight(component);
            // From row 2 to row 12 the pans are 4, 4 and 2 rows. The selected row is read again
            // each time, so a pan that lands a row off is corrected by the next, and the guard
            // ends a wheel that never gets there.
            for (int guard = 0; wheel->selectedRow(component) != row && guard < 200; ++guard) {
                const int left = row - wheel->selectedRow(component);
                const int rows = std::clamp(left, -4, 4);
                auto finger = UIInput::touchDown(wheel->window(), wheel->convert(centre, nullptr));
                // Moving the finger up brings later rows to the middle, hence the minus sign: two
                // rows forward at a height of 32 is a move of -64.
                finger.drag(CGPoint{0, -rows * height}, 0.3, 10);
                finger.hold(0.1);
                finger.lift();
                settle();
            }
            if (wheel->selectedRow(component) != row)
                throw AppStepError("the wheel does not come to rest on \"" + text + "\"");
            return;
        }
    }
    throw AppStepError("no wheel on screen has a row \"" + text + "\"");
}

// The clock is advanced by the full time first and the app settled afterwards, so the step can
// take longer than the seconds asked for.
void AppDriver::wait(double seconds) {
    Foundation::RunLoop::main().advance(seconds);
    settle();
}

// False means that this prompt was not showing, which answer() turns into the step's error.
bool AppDriver::answerPrompt(AppStep::Prompt prompt, bool allow) {
    switch (prompt) {
    case AppStep::Prompt::camera: return AVCaptureDevice::answerAccessPrompt(AVMediaType::video, allow);
    case AppStep::Prompt::notifications:
        return UNUserNotificationCenter::current()->answerAuthorizationPrompt(allow);
    case AppStep::Prompt::tracking:
        return ATTrackingManager::answerPrompt(allow ? ATTrackingManagerAuthorizationStatus::authorized
                                                     : ATTrackingManagerAuthorizationStatus::denied);
    }
    return false;
}

void AppDriver::answer(AppStep::Prompt prompt, bool allow) {
    if (!answerPrompt(prompt, allow))
        throw AppStepError("no " + promptName(prompt) + " permission prompt is showing");
    settle();
}

// Sets the answer in advance for the next sign-in and returns without settling, since nothing in
// the app has changed yet. The step therefore has to come before the tap that starts the sign-in.
void AppDriver::answerProvider(const AppStep& step) {
    using Answer = AppStep::ProviderAnswer;
    if (step.provider == AppStep::Provider::google) {
        GIDSignInStandIn::answerNext(step.providerAnswer == Answer::token
                                         ? std::optional<std::string>(step.text)
                                         : std::nullopt);
        return;
    }
    switch (step.providerAnswer) {
    case Answer::token: ASAuthorizationStandIn::answerNext(ASAuthorizationStandIn::Answer::token(step.text)); break;
    case Answer::noToken: ASAuthorizationStandIn::answerNext(ASAuthorizationStandIn::Answer::noToken()); break;
    case Answer::bytes:
        ASAuthorizationStandIn::answerNext(ASAuthorizationStandIn::Answer::bytes(
            std::vector<std::uint8_t>(step.bytes.begin(), step.bytes.end())));
        break;
    case Answer::cancel: ASAuthorizationStandIn::answerNext(ASAuthorizationStandIn::Answer::cancel()); break;
    }
}

void AppDriver::screenshot(const std::filesystem::path& path) {
    // A bare file name has no parent folder, and there is nothing to create for it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    UIWindow::writeScreenPNG(path, options_.device.scale);
}

// Takes no picture yet. run() films the next step that is not itself a film step; a second film
// step before that replaces the first.
void AppDriver::film(double seconds, const std::filesystem::path& folder) {
    pendingFilm_ = Film{seconds, folder};
}

namespace {

// Searches depth first through the children, and a null start gives null, so the caller can pass
// on what it has without testing it.
std::shared_ptr<InsightsCoordinator> findInsights(const std::shared_ptr<BaseCoordinator>& coordinator) {
    if (!coordinator) return nullptr;
    if (auto insights = std::dynamic_pointer_cast<InsightsCoordinator>(coordinator)) return insights;
    for (const auto& [id, child] : coordinator->childCoordinators())
        if (auto insights = findInsights(child)) return insights;
    return nullptr;
}

} // namespace

void AppDriver::route(const std::string& name) {
    lift();
    if (name != "community") throw AppStepError("no route \"" + name + "\"");
    const auto& app = delegate_->appCoordinator();
    // Each link may be missing while the app is still in its login or start screens. A null is
    // carried along the chain, so a single test below covers every case.
    const auto insights = app ? findInsights(app->baseCoordinator()) : nullptr;
    const auto navigation = insights ? insights->navigationController() : nullptr;
    if (!navigation) throw AppStepError("route community: the app shows no insights tab yet");
    // The tab is chosen as a person chooses it, so that the bar shows it chosen.
    if (const auto tabs = navigation->tabBarController(); tabs && tabs->selectedViewController() != navigation)
        tap(*AppSelector::parse("#tab.insights"));
    // The route runs until the feed closes; the driver waits on the screen, not on the route's end.
    (void)insights->openCommunity().subscribe();
    settle();
}

void AppDriver::rotate(AppStep::Orientation orientation) {
    using O = AppStep::Orientation;
    const auto device = orientation == O::left    ? UIDeviceOrientation::landscapeLeft
                        : orientation == O::right ? UIDeviceOrientation::landscapeRight
                                                  : UIDeviceOrientation::portrait;
    UIDevice::current()->setOrientation(device);
    settle();
}

// Any direction other than down counts as up. The press is queued and may not have happened when
// async() returns; settle() then lets the app run and react.
void AppDriver::pressVolume(AppStep::Direction button) {
    const auto pressed = button == AppStep::Direction::down ? AVAudioSessionVolumeButton::down
                                                            : AVAudioSessionVolumeButton::up;
    Foundation::DispatchQueue::global().async(
        [pressed] { AVAudioSession::sharedInstance()->pressVolumeButton(pressed); });
    settle();
}

// Steps that touch the screen call this before they look for their view, because during a
// transition views are on the move and may belong to a screen that is leaving. When the time-out
// passes, it returns without an error and the step goes on with what is there.
void AppDriver::waitOutTransitions() {
    auto& loop = Foundation::RunLoop::main();
    // A present or dismiss asked for starts its transition in the next turn.
    loop.runUntilIdle();
    const auto dispatcher = UIEventDispatcher::shared();
    if (!dispatcher->isTransitioning()) return;
    loop.runUntil([&dispatcher] { return !dispatcher->isTransitioning(); }, options_.settleTimeout);
}

// Carries out one step. Tap, perform and scrollTo dereference their selector, so a step of these
// kinds must have one; the other kinds pass it on as optional.
void AppDriver::run(const AppStep& step, std::ostream& out) {
    using K = AppStep::Kind;
    // These kinds leave a held finger where it is, which lets a script drag, wait, take a
    // screenshot in mid-gesture and drag on. Before any other kind the finger is lifted.
    const bool holds = step.kind == K::drag || step.kind == K::screenshot || step.kind == K::film ||
                       step.kind == K::print || step.kind == K::wait;
    if (!holds) lift();
    std::shared_ptr<CADisplayLink> camera;
    if (step.kind != K::film) {
        // The exchange empties pendingFilm_ as it takes the film, so one film covers one step. The
        // folder is made and the first picture taken before the step begins.
        if (const auto film = std::exchange(pendingFilm_, std::nullopt)) {
            std::filesystem::create_directories(film->folder);
            // Sixty pictures a second: half a second gives 30, and with the one taken beforehand
            // the files run from 000.png to 030.png.
            const int frames = static_cast<int>(std::lround(film->seconds * 60));
            const auto shoot = [folder = film->folder, scale = options_.device.scale](int index) {
                char name[16];
                std::snprintf(name, sizeof name, "%03d.png", index);
                UIWindow::writeScreenPNG(folder / name, scale);
            };
            shoot(0);
            // The counter lives in a shared int, since the callback is not mutable and could not
            // change a number that it had captured by value.
            auto taken = Foundation::makeShared<int>(0);
            camera = CADisplayLink::make([shoot, taken, frames](CADisplayLink& link) {
                if (*taken >= frames) {
                    link.invalidate();
                    return;
                }
                shoot(++*taken);
            });
            camera->add(Foundation::RunLoop::main());
        }
    }
    switch (step.kind) {
    case AppStep::Kind::film: film(step.seconds, step.text); break;
    case AppStep::Kind::drag: drag(step.direction, step.points, step.selector, step.fromEdge); break;
    case AppStep::Kind::tap: tap(*step.selector); break;
    case AppStep::Kind::type: type(step.text, step.selector); break;
    case AppStep::Kind::paste: paste(step.text, step.selector); break;
    case AppStep::Kind::swipe:
        if (step.fromEdge)
            swipeFromEdge();
        else
            swipe(step.direction, step.selector);
        break;
    case AppStep::Kind::perform: perform(step.text, *step.selector); break;
    case AppStep::Kind::pick: pick(step.text, step.selector); break;
    case AppStep::Kind::pickRow: pickRow(step.text, step.selector); break;
    case AppStep::Kind::wait: wait(step.seconds); break;
    case AppStep::Kind::answer: answer(step.prompt, step.allow); break;
    case AppStep::Kind::provider: answerProvider(step); break;
    case AppStep::Kind::screenshot: screenshot(step.text); break;
    case AppStep::Kind::print: out << Tools::printable(report(), std::string::npos); break;
    case AppStep::Kind::rotate: rotate(step.orientation); break;
    case AppStep::Kind::press: pressVolume(step.direction); break;
    case AppStep::Kind::route: route(step.text); break;
    case AppStep::Kind::scrollTo: scrollTo(*step.selector); break;
    }
    // The pictures are taken while the step runs the main loop. A step that ends sooner than the
    // film's length stops the link here, and the folder then holds fewer pictures.
    if (camera) camera->invalidate();
    // Work that queues itself again at once never lets the app go idle; the step ends anyway.
    if (Foundation::RunLoop::main().stoppedBusy())
        out << "still busy: the app keeps queueing work (step ended)\n";
}

// Lists what a script can name: the top controller, an alert with its actions, a prompt, and then
// the views of each visible window. Tappability comes from unreachable(), so the text tells in
// advance how a tap at that place would be judged.
std::string AppDriver::report() const {
    std::ostringstream out;
    const auto top = topController();
    out << "top: " << (top ? top->className() : std::string("none"));
    if (top && top->title()) out << " \"" << *top->title() << '"';
    out << '\n';
    if (const auto alert = std::dynamic_pointer_cast<UIAlertController>(top)) {
        out << "alert: \"" << alert->title().value_or("") << "\" \""
            << alert->message().value_or("") << '"';
        for (const auto& action : alert->actions())
            out << " [" << action->title().value_or("") << ']';
        out << '\n';
    }
    if (const auto prompt = promptOnScreen()) out << "prompt: " << *prompt << '\n';
    const auto windows = visibleWindowsFrontFirst();
    // Windows are walked from back to front here, against the order in which searches go, to match
    // the drawing order of the views inside them.
    for (auto w = windows.rbegin(); w != windows.rend(); ++w) {
        const auto& window = *w;
        window->layoutIfNeeded();
        std::vector<std::shared_ptr<UIView>> views;
        collectFrontFirst(window, views);
        std::reverse(views.begin(), views.end()); // in drawing order: top to bottom, back to front
        for (const auto& view : views) {
            bool hidden = false;
            for (const UIView* v = view.get(); v; v = v->superviewPointer())
                hidden = hidden || v->isHidden() || v->alpha() < 0.01;
            if (hidden) continue;
            const bool control = dynamic_cast<const UIControl*>(view.get()) != nullptr;
            const auto shown = shownText(*view);
            const auto bar = std::dynamic_pointer_cast<UITabBar>(view);
            // A button's own title label is reported with the button.
            if (isButtonTitle(*view)) continue;
            // Plain containers would swamp the list, so a view needs a reason to appear: it is a
            // control or a tab bar, shows some text, or has an identifier.
            if (!control && !bar && (!shown || shown->empty()) &&
                view->accessibilityIdentifier().empty())
                continue;
            // Frames in the window's points, told on the screen: a window off the screen's
            // origin (the keyboard's bar) shows where it stands.
            const auto onScreen = [&window](const CGRect& inWindow) {
                // A view at (10, 5) in a window whose origin is (0, 700) is printed at (10, 705).
                // This is for the text alone; unreachable() below gets the window's own
                // coordinates, which it expects.
                return CGRect{inWindow.minX() + window->frame().minX(),
                              inWindow.minY() + window->frame().minY(), inWindow.width(),
                              inWindow.height()};
            };
            const auto frame = view->convert(view->bounds(), nullptr);
            out << describe(*view) << ' ' << frameText(onScreen(frame));
            // A plain text without an identifier gets no verdict, which keeps its line short; a
            // tap by its text can still work.
            if (control || !view->accessibilityIdentifier().empty()) {
                const auto reason = unreachable(*view, CGPoint{frame.midX(), frame.midY()});
                out << (reason ? " not tappable: " + *reason : std::string(" tappable"));
            }
            out << '\n';
            // Segments are listed one by one because each can be tapped by its title, and each is
            // judged at its own centre: one end of the control may be covered while the other is
            // free.
            if (const auto control = std::dynamic_pointer_cast<UISegmentedControl>(view)) {
                for (int i = 0; i < control->numberOfSegments(); ++i) {
                    const auto segmentFrame = control->convert(control->segmentFrame(i), nullptr);
                    out << "  segment \"" << control->titleForSegment(i).value_or("") << "\" "
                        << frameText(onScreen(segmentFrame));
                    if (control->selectedSegmentIndex() == i) out << " selected";
                    const auto reason = unreachable(
                        *control, {segmentFrame.midX(), segmentFrame.midY()});
                    out << (reason ? " not tappable: " + *reason : std::string(" tappable"))
                        << '\n';
                }
            }
            if (!bar) continue;
            // The bar's line is followed by one for each item, indented, with the item's own
            // identifier, title and state.
            for (std::size_t i = 0; i < bar->items().size(); ++i) {
                const auto& item = bar->items()[i];
                const auto itemFrame = bar->convert(bar->itemFrame(i), nullptr);
                out << "  tab item";
                if (!item->accessibilityIdentifier().empty())
                    out << " #" << item->accessibilityIdentifier();
                out << " \"" << item->title().value_or("") << "\" " << frameText(onScreen(itemFrame));
                if (bar->selectedItem() == item) out << " selected";
                auto reason = unreachable(*bar, {itemFrame.midX(), itemFrame.midY()});
                if (!reason && !item->isEnabled()) reason = "the item is disabled";
                out << (reason ? " not tappable: " + *reason : std::string(" tappable")) << '\n';
            }
        }
    }
    return out.str();
}

