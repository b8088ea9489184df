#pragma once
// The on-screen keyboard: the notifications posted as it shows and hides, their user-info entries,
// and the keyboard's frame for the current device. A text field or text view that becomes first
// responder shows it; resigning hides it, unless another one takes it over (a tap from one field
// to the next keeps it up: no hide and show between them). An input's accessory view shows on the keyboard's top
// edge while that input has the keyboard, in a window of its own above the app's windows; below
// it, while the keyboard is up, a window of the keyboard's grey covers the keyboard's area (it
// draws no keys and takes no touches). Main queue only.
//
// User info of both notifications: the frame at the end (a dictionary of "x", "y", "width" and
// "height" doubles, in screen points; a shown keyboard's frame takes in the accessory on top of
// it, as what the keyboard covers), the animation duration (a double, seconds) and the curve
// (an integer; 7 is the keyboard's own curve). An accessory given while the keyboard is up posts
// the show pair again with the frame it covers then.

#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "UIKit/UITextInput.hpp"

#include <memory>
#include <optional>

class UIView;
class UIWindow;

namespace UIKeyboard {

inline const Foundation::Notification::Name willShowNotification = "UIKeyboardWillShowNotification";
inline const Foundation::Notification::Name didShowNotification = "UIKeyboardDidShowNotification";
inline const Foundation::Notification::Name willHideNotification = "UIKeyboardWillHideNotification";
inline const Foundation::Notification::Name didHideNotification = "UIKeyboardDidHideNotification";

inline const char* const frameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
inline const char* const frameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
inline const char* const animationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey";
inline const char* const animationCurveUserInfoKey = "UIKeyboardAnimationCurveUserInfoKey";

// Seconds and curve of the keyboard's slide.
inline constexpr double animationDuration = 0.25;
inline constexpr int animationCurve = 7;
// Points: the height on the current device (UIDeviceProfile) of the keyboard shown last, the
// letters' before any; the keyboard is as wide as the screen.
[[nodiscard]] CGFloat height();
// The height of the keyboard of `type`: a number pad's (digits, decimal, phone) or the letters'.
[[nodiscard]] CGFloat height(UIKeyboardType type);

// The frame of the shown keyboard on the current device's screen: along its bottom edge.
[[nodiscard]] CGRect shownFrame();
// Just below the screen.
[[nodiscard]] CGRect hiddenFrame();
// What the shown keyboard covers: its frame with the accessory shown on top of it, if any.
[[nodiscard]] CGRect coveredFrame();

[[nodiscard]] Foundation::PropertyListValue encode(const CGRect& rect);
// Nothing when `value` is not a dictionary of four numbers.
[[nodiscard]] std::optional<CGRect> decodeRect(const Foundation::PropertyListValue& value);

// The user info of a show or hide notification.
[[nodiscard]] Foundation::Notification::UserInfo userInfo(const CGRect& begin, const CGRect& end);

// The entries of a notification's user info; nothing when missing or of another type.
[[nodiscard]] std::optional<CGRect> frameEnd(const Foundation::Notification::UserInfo& userInfo);
[[nodiscard]] std::optional<double> duration(const Foundation::Notification::UserInfo& userInfo);
[[nodiscard]] std::optional<int> curve(const Foundation::Notification::UserInfo& userInfo);

// Whether the keyboard is up, and posting the will/did pair when that changes. Showing while shown
// posts nothing, as does hiding while hidden, unless what the keyboard covers changes (a number
// pad after the letters, an accessory gone): then the will/did-show pair goes from the one frame
// to the other, and the keyboard's area and the accessory move with it.
[[nodiscard]] bool isShown();
void show(UIKeyboardType type = UIKeyboardType::default_);
void hide();

// The accessory shown on top of the keyboard: as wide as the screen, as high as its frame (or, for
// an empty frame, its intrinsic height), its bottom on the shown keyboard's top. Giving none, or
// another view, takes the one shown off the screen.
void showAccessoryView(const std::shared_ptr<UIView>& view);
[[nodiscard]] std::shared_ptr<UIView> accessoryView();
// The window that holds the accessory; none before the first one is shown.
[[nodiscard]] std::shared_ptr<UIWindow> accessoryWindow();
// The window that draws the keyboard's area; none before the keyboard first shows.
[[nodiscard]] std::shared_ptr<UIWindow> keyboardWindow();
// Above the app's windows, below alerts.
inline constexpr double accessoryWindowLevel = 1500;

} // namespace UIKeyboard
