/*
 * Reports the one window scene, shared through the process, only while there are windows to show.
 */
#include "UIKit/UIScene.hpp"

#include "UIKit/UIWindow.hpp"
#include "Foundation/Process.hpp"

std::vector<std::shared_ptr<UIWindow>> UIWindowScene::windows() const { return UIWindow::windows(); }

std::vector<std::shared_ptr<UIScene>> connectedScenes() {
    if (UIWindow::windows().empty()) return {};
    return {Foundation::Process::current().shared<UIWindowScene>()};
}
