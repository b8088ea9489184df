#pragma once
// The permission prompts (camera, notifications, tracking) as a desktop window shows them: while
// one waits for its answer, an alert in a window of its own above every other asks the person,
// and a click on one of its two buttons answers it, as the `answer` step does headless. A prompt
// answered some other way takes its alert away. Main queue only.

#include "AppDriver/AppScript.hpp"

#include <memory>
#include <optional>
#include <string>

class UIAlertController;
class UIViewController;
class UIWindow;

class AppPromptWindow {
public:
    // `appName` is the name the prompts ask for.
    explicit AppPromptWindow(std::string appName);
    ~AppPromptWindow();
    AppPromptWindow(const AppPromptWindow&) = delete;
    AppPromptWindow& operator=(const AppPromptWindow&) = delete;

    // Shows the alert of the prompt waiting now, or takes away one no longer waiting.
    void update();
    // The prompt whose alert is on screen.
    [[nodiscard]] std::optional<AppStep::Prompt> shownPrompt() const { return shown_; }
    [[nodiscard]] std::shared_ptr<UIAlertController> alert() const { return alert_; }

    // Above the alerts of the app's own windows.
    static constexpr double windowLevel = 2100;

private:
    void show(AppStep::Prompt prompt);
    void close();

    std::string appName_;
    std::optional<AppStep::Prompt> shown_;
    std::shared_ptr<UIWindow> window_;
    std::shared_ptr<UIViewController> root_;
    std::shared_ptr<UIAlertController> alert_;
};
