/*
 * Maps class names to delegate factories, then starts the application by making the named
 * delegate, installing it, launching and running the main loop.
 */
#include "UIKit/UIApplicationMain.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/RunLoop.hpp"

#include <cstdlib>
#include <map>
#include <mutex>

namespace {

struct DelegateClasses {
    std::mutex mutex; // guards factories
    std::map<std::string, UIApplicationDelegateFactory> factories;
};

DelegateClasses& delegateClasses() {
    // Built on first use, so registration also works from static initialisers in other source
    // files.
    static DelegateClasses classes;
    return classes;
}

[[noreturn]] void stop(const std::string& message) {
    Foundation::Console::shared().print(message);
    std::abort();
}

} // namespace

void UIApplicationRegisterDelegateClass(const std::string& name,
                                        UIApplicationDelegateFactory factory) {
    auto& classes = delegateClasses();
    const std::lock_guard lock(classes.mutex);
    // Registering a name again replaces its factory.
    classes.factories[name] = std::move(factory);
}

std::shared_ptr<UIApplicationDelegate> UIApplicationMakeDelegate(const std::string& name) {
    UIApplicationDelegateFactory factory;
    {
        auto& classes = delegateClasses();
        const std::lock_guard lock(classes.mutex);
        const auto found = classes.factories.find(name);
        if (found == classes.factories.end()) return nullptr;
        // Copied so the factory runs after the lock is released; one that registers or makes
        // another delegate would otherwise lock the same mutex twice.
        factory = found->second;
    }
    return factory();
}

int UIApplicationMain(int, char**, const std::optional<std::string>& principalClassName,
                      const std::string& delegateClassName) {
    if (principalClassName) stop("Unknown application class " + *principalClassName);
    auto delegate = UIApplicationMakeDelegate(delegateClassName);
    // Reached for an unregistered name and also when the factory returns null.
    if (!delegate) stop("Unknown application delegate class " + delegateClassName);
    UIApplicationLifecycle::setDelegate(std::move(delegate));
    // The delegate must be installed by now to hear didFinishLaunching; its answer is ignored and
    // the loop runs regardless.
    UIApplicationLifecycle::launch();
    Foundation::RunLoop::main().run();
    return 0;
}
