#include "UIKit/UIApplication.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"

#include <cassert>

std::shared_ptr<UIApplication> UIApplication::shared() {
    return Foundation::Process::current().shared<UIApplication>();
}

void UIApplication::setIdleTimerDisabled(bool disabled) {
    assert(Foundation::isMainThread() && "the application is touched on the main queue");
    idleTimerDisabled_ = disabled;
}
