#pragma once
// An observation that lasts as long as its token: destroying (or invalidating) the token stops it.
// Returned by UserDefaults::observe and NotificationCenter::addObserver. Move-only; any thread.

#include <functional>
#include <utility>

namespace Foundation {

class [[nodiscard]] ObservationToken {
public:
    ObservationToken() = default;
    explicit ObservationToken(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    ObservationToken(ObservationToken&& other) noexcept
        : cancel_(std::exchange(other.cancel_, {})) {}
    ObservationToken& operator=(ObservationToken&& other) noexcept {
        if (this != &other) {
            invalidate();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    ObservationToken(const ObservationToken&) = delete;
    ObservationToken& operator=(const ObservationToken&) = delete;
    ~ObservationToken() { invalidate(); }

    // Stops the observation; once this returns, the callback is not running on another thread and
    // is never called again. Idempotent.
    void invalidate() noexcept {
        if (auto cancel = std::exchange(cancel_, {})) cancel();
    }
    [[nodiscard]] bool isActive() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

} // namespace Foundation
