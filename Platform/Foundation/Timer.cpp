/*
 * Runs timers as a chain of delayed blocks on the main queue. Scheduling puts the timer in the
 * process's registry and queues a wake-up that holds it weakly; the wake-up checks that it is
 * still the expected one, queues the next if the timer repeats, then runs the block. Invalidating
 * takes the timer out of the registry, which may drop its last owner. A timer's mutex and the
 * registry's mutex are taken one after the other, not nested, and blocks run with neither held.
 */
#include "Foundation/Timer.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Foundation {

// What keeps scheduled timers alive: a shared instance of the process, so every timer still
// scheduled is invalidated when the process ends.
struct Timer::Registry {
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    // The list is swapped out first so that invalidate() runs without the registry's mutex. By now
    // the timers' weak pointers to the registry have expired, so invalidate() skips the search in
    // the list.
    ~Registry() {
        std::vector<std::shared_ptr<Timer>> ending;
        {
            std::lock_guard lock(mutex);
            ending.swap(timers);
        }
        for (const auto& timer : ending) timer->invalidate();
    }

    std::mutex mutex; // guards timers
    std::vector<std::shared_ptr<Timer>> timers;
};

std::shared_ptr<Timer> Timer::scheduledTimer(TimeInterval withTimeInterval, bool repeats,
                                             Block block) {
    auto timer =
        Foundation::makeShared<Timer>(PassKey{}, withTimeInterval, repeats, std::move(block));
    auto registry = Process::current().shared<Registry>();
    {
        std::lock_guard lock(registry->mutex);
        registry->timers.push_back(timer);
    }
    std::lock_guard lock(timer->mutex_);
    timer->registry_ = registry;
    timer->start_ = currentMediaTime();
    timer->scheduleNextLocked(timer->start_);
    return timer;
}

Timer::Timer(PassKey, TimeInterval interval, bool repeats, Block block)
    : interval_(std::max(interval, shortestInterval)), repeats_(repeats),
      block_(Foundation::makeShared<const Block>(std::move(block))) {}

void Timer::scheduleNextLocked(TimeInterval now) {
    // Whole multiples of the interval from the start keep a repeating timer from drifting.
    const auto due = static_cast<long long>(std::floor((now - start_) / interval_));
    // fires_ is the multiple of the interval being waited for. With start 10 and interval 2, a
    // wake-up handled at 17.5 has due 3 and fires_ 1, so fires_ becomes 4 and the next fire is at
    // 18; 14 and 16 are skipped.
    fires_ = std::max(fires_ + 1, due + 1);
    nextFire_ = start_ + static_cast<TimeInterval>(fires_) * interval_;
    // Rounding in the division can leave the result at or before now; one more step puts it in the
    // future.
    if (nextFire_ <= now) nextFire_ = start_ + static_cast<TimeInterval>(++fires_) * interval_;
    const TimeInterval deadline = nextFire_;
    DispatchQueue::main().asyncAfter(DispatchTime{deadline}, [weak = weak_from_this(), deadline] {
        if (const auto timer = weak.lock()) timer->fireIfDue(deadline);
    });
}

void Timer::fireIfDue(TimeInterval deadline) {
    std::shared_ptr<const Block> block;
    {
        std::lock_guard lock(mutex_);
        // The deadline is a copy of nextFire_, so exact comparison of doubles works; a wake-up for
        // any other deadline is ignored.
        if (!valid_ || deadline != nextFire_) return;
        // A second owner keeps the closure alive if the block invalidates its own timer.
        block = block_;
        // Scheduled before the block runs, so an invalidate() inside the block stops it.
        if (repeats_) scheduleNextLocked(currentMediaTime());
    }
    (*block)(*this);
    if (!repeats_) invalidate();
}

void Timer::invalidate() {
    std::shared_ptr<const Block> block;
    std::shared_ptr<Registry> registry;
    {
        std::lock_guard lock(mutex_);
        if (!valid_) return;
        valid_ = false;
        // Moved out so that the closure, and whatever its captures destroy, goes after the locks
        // are released.
        block = std::move(block_);
        registry = registry_.lock();
        registry_.reset();
    }
    std::shared_ptr<Timer> self; // may be the last owner: it goes last, with nothing left to do
    if (registry) {
        std::lock_guard lock(registry->mutex);
        auto& timers = registry->timers;
        const auto found = std::find_if(timers.begin(), timers.end(),
                                        [this](const auto& timer) { return timer.get() == this; });
        if (found != timers.end()) {
            self = std::move(*found);
            timers.erase(found);
        }
    }
    block.reset();
}

bool Timer::isValid() const {
    std::lock_guard lock(mutex_);
    return valid_;
}

Date Timer::fireDate() const {
    auto& clock = Process::current().clock();
    std::lock_guard lock(mutex_);
    // Shifts media time to calendar time by the clocks' present difference: nextFire_ 105 at media
    // time 100 is five seconds after referenceTime().
    return Date{nextFire_ + clock.referenceTime() - clock.mediaTime()};
}

} // namespace Foundation
