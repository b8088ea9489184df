#include "UIKit/UIGraphics.hpp"

#include "CoreGraphics/CGContext.hpp"

#include <vector>

namespace {

// Drawing is confined to the thread that pushed the context, so each thread keeps its own stack;
// it is empty between drawing blocks, so nothing in it outlives a process relaunch.
thread_local std::vector<std::shared_ptr<CGContext>> contextStack;

} // namespace

std::shared_ptr<CGContext> UIGraphicsGetCurrentContext() {
    if (contextStack.empty()) return nullptr;
    return contextStack.back();
}

void UIGraphicsPushContext(std::shared_ptr<CGContext> context) {
    contextStack.push_back(std::move(context));
}

void UIGraphicsPopContext() {
    if (!contextStack.empty()) contextStack.pop_back();
}
