/*
 * Mirrors the permission prompt that AppDriver reports as an alert in a separate window. Each
 * update compares the waiting prompt with the one last shown and opens or closes the window to
 * match. A button only passes the answer to AppDriver; the window itself is torn down by a later
 * update, so update has to be called repeatedly.
 */
#include "AppDriver/AppPromptWindow.hpp"

#include "AppDriver/AppDriver.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIAlertAction.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"

#include <utility>

namespace {

struct PromptTexts {
    std::string title;
    std::string message;
    std::string deny;
    std::string allow;
};

PromptTexts texts(AppStep::Prompt prompt, const std::string& app) {
    switch (prompt) {
    case AppStep::Prompt::camera:
        return {app + " would like to use the camera",
                "It reads your pulse from your fingertip on the camera.", "Don't Allow", "OK"};
    case AppStep::Prompt::notifications:
        return {app + " would like to send you notifications",
                "Notifications may be alerts, sounds and badges on its icon.", "Don't Allow",
                "Allow"};
    case AppStep::Prompt::tracking:
        return {"Let " + app + " follow your activity across other companies' apps and websites?",
                "", "Ask Not to Track", "Allow"};
    }
    return {};
}

} // namespace

AppPromptWindow::AppPromptWindow(std::string appName) : appName_(std::move(appName)) {}

AppPromptWindow::~AppPromptWindow() {
    if (window_) window_->setHidden(true);
}

void AppPromptWindow::update() {
    const auto waiting = AppDriver::promptShowing();
    // Equal covers both nothing to show and the same prompt still waiting. If that prompt waits
    // but its alert is gone, close empties shown_, and the following update presents a new alert.
    if (waiting == shown_) {
        // Answered by a click: the alert has gone by itself.
        if (shown_ && root_ && !root_->presentedViewController()) close();
        return;
    }
    // A change from camera to notifications closes one alert and shows the next in the same call.
    // Closing comes first because show overwrites the window pointers without hiding the old
    // window.
    if (shown_) close();
    if (waiting) show(*waiting);
}

void AppPromptWindow::show(AppStep::Prompt prompt) {
    const auto words = texts(prompt, appName_);
    window_ = Foundation::makeShared<UIWindow>(UIScreen::mainScreen()->bounds());
    window_->setWindowLevel(windowLevel);
    root_ = make<UIViewController>();
    // Clear, so the app stays visible around the alert.
    root_->view()->setBackgroundColor(UIColor::clearColor());
    window_->setRootViewController(root_);
    window_->makeVisible();
    alert_ = make<UIAlertController>(words.title,
                                     words.message.empty() ? std::nullopt
                                                           : std::optional(words.message),
                                     UIAlertControllerStyle::alert);
    // Adds the refusing button first, with the cancel style. The handler copies prompt and allow
    // and doesn't capture this, so it stays valid after close drops the alert.
    for (const bool allow : {false, true}) {
        alert_->addAction(Foundation::makeShared<UIAlertAction>(
            allow ? words.allow : words.deny,
            allow ? UIAlertActionStyle::default_ : UIAlertActionStyle::cancel,
            [prompt, allow](UIAlertAction&) { AppDriver::answerPrompt(prompt, allow); }));
    }
    root_->present(alert_, true);
    shown_ = prompt;
}

void AppPromptWindow::close() {
    // Not animated, since the window is hidden right after.
    if (root_ && root_->presentedViewController()) root_->dismiss(false);
    if (window_) window_->setHidden(true);
    window_.reset();
    root_.reset();
    alert_.reset();
    shown_.reset();
}
