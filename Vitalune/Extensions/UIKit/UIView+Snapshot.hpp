#pragma once
// A picture of a view as it shows now: its layer rendered into an image of its bounds' size, at
// one pixel per point or at the main screen's scale. Main queue only.

#include <memory>

class UIImage;
class UIView;

// Throws CGContextError when the bitmap cannot be made (an empty bounds size makes an empty image).
[[nodiscard]] std::shared_ptr<UIImage> snapshotImage(UIView& view);
// `UIView.asImage()`: the same at the main screen's scale.
[[nodiscard]] std::shared_ptr<UIImage> asImage(UIView& view);
