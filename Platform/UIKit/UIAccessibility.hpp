#pragma once
// The screen reader's status and the actions a view offers it. Nothing reads the screen here:
// whether VoiceOver runs is a setting of the current process (off after every launch), which
// tests and the driver turn on; a custom action is a name and a callback that tests and the
// driver perform. Main queue only.

#include <functional>
#include <string>

namespace UIAccessibility {

[[nodiscard]] bool isVoiceOverRunning();
void setVoiceOverRunning(bool running);

} // namespace UIAccessibility

// One action a view offers the screen reader beside its default one (say, "Delete" on a row).
struct UIAccessibilityCustomAction {
    std::string name;
    // True when the action was performed.
    std::function<bool()> handler;
};
