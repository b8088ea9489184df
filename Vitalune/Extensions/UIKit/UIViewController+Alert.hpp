#pragma once
// `UIViewController.showAlert(title:message:actions:)`: presents, animated, an alert with one
// action from the controller it is called on. Main queue.

#include "UIKit/UIAlertAction.hpp"

#include <optional>
#include <string>

class UIViewController;

void showAlert(UIViewController& from, std::optional<std::string> title,
               std::optional<std::string> message, const std::string& actionTitle,
               UIAlertActionStyle style, UIAlertAction::Handler handler);
