#pragma once
// The current drawing context: a per-thread stack of contexts that drawing calls without an
// explicit context (UIBezierPath::fill, UIImage::draw, UIColor::setFill) draw into. Renderers push
// their context for the length of a drawing block and pop it afterwards.

#include <memory>

class CGContext;

// The top of this thread's stack; null when nothing is pushed.
[[nodiscard]] std::shared_ptr<CGContext> UIGraphicsGetCurrentContext();
void UIGraphicsPushContext(std::shared_ptr<CGContext> context);
// Ignored when the stack is empty.
void UIGraphicsPopContext();
