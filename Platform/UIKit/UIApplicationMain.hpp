#pragma once
// The process entry of an app: makes the application delegate of the class registered under the
// given name, launches the app and serves the main run loop until it is stopped. Delegate classes
// register by name, as the platform's runtime finds classes by name; the table is the program's,
// not a process's, so a relaunch in a test finds the same classes. Main thread.

#include "UIKit/UIApplication+Lifecycle.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

using UIApplicationDelegateFactory = std::function<std::shared_ptr<UIApplicationDelegate>()>;

// Registers (or replaces) the delegate class `name`.
void UIApplicationRegisterDelegateClass(const std::string& name,
                                        UIApplicationDelegateFactory factory);
// The delegate made by the class `name`, or none for an unknown name.
[[nodiscard]] std::shared_ptr<UIApplicationDelegate>
UIApplicationMakeDelegate(const std::string& name);

// Only the default application class exists: a principal class name other than none stops the
// program, and so does an unknown delegate class. Returns 0 once the main run loop has stopped.
int UIApplicationMain(int argc, char** argv, const std::optional<std::string>& principalClassName,
                      const std::string& delegateClassName);
