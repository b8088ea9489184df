/*
 * Reads and writes one VoiceOver flag in an object the current process hands out, so both
 * functions see the same state.
 */
#include "UIKit/UIAccessibility.hpp"

#include "Foundation/Process.hpp"

#include <memory>

namespace {

struct VoiceOverStatus {
    bool running = false;
};

VoiceOverStatus& status() {
    return *Foundation::Process::current().shared<VoiceOverStatus>();
}

} // namespace

namespace UIAccessibility {

bool isVoiceOverRunning() { return status().running; }
void setVoiceOverRunning(bool running) { status().running = running; }

} // namespace UIAccessibility
