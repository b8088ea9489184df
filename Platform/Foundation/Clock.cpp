#include "Foundation/Clock.hpp"

#include "Foundation/Process.hpp"

#include <cassert>
#include <chrono>

namespace Foundation {
namespace {

TimeInterval steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

TimeInterval systemReferenceSeconds() {
    using namespace std::chrono;
    constexpr double unixToReference = 978307200.0; // 1970-01-01 to 2001-01-01
    return duration<double>(system_clock::now().time_since_epoch()).count() - unixToReference;
}

} // namespace

Clock::Clock(ClockMode mode, TimeInterval startMediaTime, TimeInterval startReferenceTime)
    : mode_(mode), simulatedMediaTime_(startMediaTime),
      referenceOffset_(startReferenceTime - startMediaTime) {
    if (mode_ == ClockMode::live) {
        // Live media time starts at startMediaTime too, so both modes read alike; live dates
        // follow the system clock.
        liveStart_ = steadySeconds() - startMediaTime;
        referenceOffset_ = systemReferenceSeconds() - startMediaTime;
    }
}

TimeInterval Clock::mediaTime() const {
    if (mode_ == ClockMode::simulated) return simulatedMediaTime_.load();
    return steadySeconds() - liveStart_;
}

TimeInterval Clock::referenceTime() const { return mediaTime() + referenceOffset_.load(); }

void Clock::setSimulatedMediaTime(TimeInterval mediaTime) {
    assert(mode_ == ClockMode::simulated && "only a simulated clock is moved by hand");
    assert(mediaTime >= simulatedMediaTime_.load() && "the clock never goes backwards");
    simulatedMediaTime_ = mediaTime;
}

void Clock::setReferenceTime(TimeInterval referenceTime) {
    referenceOffset_ = referenceTime - mediaTime();
}

TimeInterval currentMediaTime() { return Process::current().clock().mediaTime(); }
TimeInterval currentReferenceTime() { return Process::current().clock().referenceTime(); }

} // namespace Foundation
