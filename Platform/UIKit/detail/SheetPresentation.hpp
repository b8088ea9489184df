#pragma once
// A presented page or form sheet as a finger meets it: rounded top corners, a dimming of what is
// behind it, and a pan that follows a drag down and, let go past a third of the sheet's height,
// swipes it away (through its presentation controller, which may refuse) or lets it spring back.
// The presented controller calls these as its presentation runs; the dimming view keeps the
// state. Main queue only.

#include "CoreGraphics/CGGeometry.hpp"

#include <memory>

class UIView;
class UIViewController;

namespace detail::SheetPresentation {

// The corner radius of a sheet's top corners, in points.
constexpr CGFloat cornerRadius = 10;
// The dimming's opacity over what is behind a sheet at rest.
constexpr CGFloat dimming = 0.4;

// `sheet` (the presented controller's view) has just been put in `container`: the dimming goes
// below it (fading in when animated) and the pan on it.
void willPresent(const std::shared_ptr<UIViewController>& presented,
                 const std::shared_ptr<UIView>& container, const std::shared_ptr<UIView>& sheet,
                 bool animated);
// The sheet's dismissal starts: animated, it goes down the rest of the way as the dimming fades.
void willDismiss(UIView& sheet, bool animated);
// The sheet is off screen (or its presentation failed): the dimming and the pan go and the sheet
// stands where it was laid.
void didEnd(UIView& sheet);

// The dimming under `sheet`, if it is a presented sheet.
[[nodiscard]] std::shared_ptr<UIView> dimmingView(const UIView& sheet);

} // namespace detail::SheetPresentation
