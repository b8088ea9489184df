#pragma once
// The screen reader's status. Nothing reads the screen here: whether VoiceOver runs is a setting
// of the current process (off after every launch), which tests and the driver turn on. Main
// queue only.

namespace UIAccessibility {

[[nodiscard]] bool isVoiceOverRunning();
void setVoiceOverRunning(bool running);

} // namespace UIAccessibility
