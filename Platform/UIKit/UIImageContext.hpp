#pragma once
// Image contexts: a bitmap to draw into that becomes the current context (UIGraphics.hpp) until
// it is ended, from which an image of what was drawn can be taken. They nest, per thread. An
// empty size (or one too large for a bitmap) makes no context: the current context stays as it
// was and no image can be taken.

#include "CoreGraphics/CGGeometry.hpp"

#include <memory>

class UIImage;

// `scale` pixels per point; 0: the main screen's scale. An opaque context has no see-through
// pixels: what nothing covers is black.
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale);
// What the innermost image context holds now; none when it made no bitmap or there is none.
[[nodiscard]] std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext();
// Ends the innermost image context; ignored when there is none.
void UIGraphicsEndImageContext();
