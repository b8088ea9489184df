#pragma once
// One registered callback, shared between its owner's list and its token. Delivery holds the
// slot's own (recursive) lock, so cancelling waits for a delivery running on another thread and a
// callback may cancel its own slot.

#include "Foundation/ObservationToken.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace Foundation::detail {

template <class... Args> class ObserverSlot {
public:
    explicit ObserverSlot(std::function<void(Args...)> callback) : callback_(std::move(callback)) {}

    void deliver(Args... args) {
        std::lock_guard lock(mutex_);
        if (callback_) callback_(args...);
    }
    void cancel() noexcept {
        cancelled_ = true;
        std::function<void(Args...)> dropped;
        std::lock_guard lock(mutex_);
        dropped.swap(callback_);
    }
    // Lock-free, so an owner may prune its list under its own lock.
    [[nodiscard]] bool isCancelled() const { return cancelled_; }
    // Held by observe() while it hands out the first value, so later changes queue up behind it.
    [[nodiscard]] std::recursive_mutex& mutex() { return mutex_; }

    static ObservationToken token(const std::shared_ptr<ObserverSlot>& slot) {
        return ObservationToken([slot] { slot->cancel(); });
    }

private:
    std::recursive_mutex mutex_; // guards callback_ and serialises deliveries
    std::function<void(Args...)> callback_;
    std::atomic<bool> cancelled_ = false;
};

} // namespace Foundation::detail
