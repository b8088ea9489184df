#pragma once
// UIAlertController: an alert or action sheet with a title, a message and buttons. Presented like
// any controller (over the presenter, which keeps its view and hears no appearance callbacks).
// Each button is a control over its row of the box, so a touch lifted on it taps its action like
// any button; tests and tools can also pick a button with tapAction(). A tap dismisses the alert
// and then runs the action's handler. Main queue only.

#include "UIKit/UIAlertAction.hpp"
#include "UIKit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class UIAlertControllerStyle { actionSheet, alert };

// Where a popover points: a view (held weakly) and a rectangle in its bounds. An action sheet on
// a tablet is shown as a popover pointing there.
class UIPopoverPresentationController {
public:
    [[nodiscard]] std::shared_ptr<UIView> sourceView() const { return sourceView_.lock(); }
    void setSourceView(const std::shared_ptr<UIView>& view) { sourceView_ = view; }
    [[nodiscard]] CGRect sourceRect() const { return sourceRect_; }
    void setSourceRect(const CGRect& rect) { sourceRect_ = rect; }

private:
    std::weak_ptr<UIView> sourceView_;
    CGRect sourceRect_;
};

class UIAlertController : public UIViewController {
public:
    UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                      UIAlertControllerStyle preferredStyle);

    [[nodiscard]] const std::optional<std::string>& message() const { return message_; }
    void setMessage(std::optional<std::string> message) { message_ = std::move(message); }
    [[nodiscard]] UIAlertControllerStyle preferredStyle() const { return preferredStyle_; }
    [[nodiscard]] const std::vector<std::shared_ptr<UIAlertAction>>& actions() const {
        return actions_;
    }
    void addAction(std::shared_ptr<UIAlertAction> action);
    [[nodiscard]] const std::shared_ptr<UIAlertAction>& preferredAction() const {
        return preferredAction_;
    }
    void setPreferredAction(std::shared_ptr<UIAlertAction> action);
    // The popover of an action sheet on a tablet (the device's interface idiom is pad); none for
    // an alert or on a phone.
    [[nodiscard]] std::shared_ptr<UIPopoverPresentationController> popoverPresentationController();

    // The user taps the first enabled button with this title: the alert is dismissed (animated)
    // and the handler runs once it has gone. False when no such button is enabled or the alert
    // is not on screen.
    bool tapAction(const std::string& title);
    // The same for one of this alert's actions (false for a disabled one or another alert's).
    bool tapAction(const std::shared_ptr<UIAlertAction>& action);

    void loadView() override;

private:
    std::optional<std::string> message_;
    std::vector<std::shared_ptr<UIAlertAction>> actions_;
    std::shared_ptr<UIAlertAction> preferredAction_;
    UIAlertControllerStyle preferredStyle_;
    std::shared_ptr<UIPopoverPresentationController> popover_;
    bool tapped_ = false;
};
