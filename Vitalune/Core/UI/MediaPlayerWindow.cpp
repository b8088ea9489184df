/*
 * Keeps one weak reference in the process's shared slot, so something else must own the window;
 * once that owner releases it, window() gives null.
 */
#include "Vitalune/Core/UI/MediaPlayerWindow.hpp"

#include "Foundation/Process.hpp"

namespace {

struct Slot {
    std::weak_ptr<UIWindow> window;
};

} // namespace

std::shared_ptr<UIWindow> MediaPlayerWindow::window() {
    return Foundation::Process::current().shared<Slot>()->window.lock();
}

void MediaPlayerWindow::setWindow(const std::shared_ptr<UIWindow>& window) {
    Foundation::Process::current().shared<Slot>()->window = window;
}
