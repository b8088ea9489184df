#pragma once
// A picture of a view as it shows now: its layer rendered into an image of its bounds' size (one
// pixel per point). Main queue only.

#include <memory>

class UIImage;
class UIView;

// Throws CGContextError when the bitmap cannot be made (an empty bounds size makes an empty image).
[[nodiscard]] std::shared_ptr<UIImage> snapshotImage(UIView& view);
