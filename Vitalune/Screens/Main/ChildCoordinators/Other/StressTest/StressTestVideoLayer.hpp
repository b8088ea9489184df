#pragma once
// The stress test's one video layer on the step on screen: each step that shows the exercise's
// video holds it in a view of its own over the still picture. Main queue only.

#include <memory>

class CALayer;
class UIView;

// Moves `layer` onto `videoView` (a view inside `root`): lays `root` out at once so that the layer
// takes the video area's final size even before the first layout, and shows `videoView`. None
// leaves `videoView` hidden, so the still under it shows.
void attachVideoLayer(UIView& root, UIView& videoView, const std::shared_ptr<CALayer>& layer);
// After a layout: keeps `layer` at `videoView`'s bounds while it is still there (a later step may
// have taken it).
void fitVideoLayer(const UIView& videoView, const std::shared_ptr<CALayer>& layer);
