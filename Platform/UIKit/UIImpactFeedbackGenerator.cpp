/*
 * Records haptic impacts in one log that every generator of the current process shares, so reading
 * or clearing it concerns them all.
 */
#include "UIKit/UIImpactFeedbackGenerator.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"

#include <algorithm>
#include <cassert>

namespace {
struct HapticsLog {
    std::vector<UIImpactFeedbackGenerator::Impact> impacts;
};

HapticsLog& hapticsLog() {
    return *Foundation::Process::current().shared<HapticsLog>();
}
} // namespace

void UIImpactFeedbackGenerator::impactOccurred() {
    impactOccurred(1.0);
}

void UIImpactFeedbackGenerator::impactOccurred(double intensity) {
    assert(Foundation::isMainThread() && "haptics are driven from the main queue");
    // The stored intensity is the clamped one: 1.7 is logged as 1 and -0.5 as 0.
    hapticsLog().impacts.push_back(
        {style_, std::clamp(intensity, 0.0, 1.0), Foundation::currentMediaTime()});
}

std::vector<UIImpactFeedbackGenerator::Impact> UIImpactFeedbackGenerator::log() {
    // Callers get a copy, which a later impact or clearLog leaves unchanged.
    return hapticsLog().impacts;
}

void UIImpactFeedbackGenerator::clearLog() {
    hapticsLog().impacts.clear();
}
