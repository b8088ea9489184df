#pragma once
// Notifications by name within the process: app life-cycle events, the messaging token, and so
// on. A poster's notification goes to every observer of its name (or of all names), synchronously
// on the poster's thread, or through the queue an observer named. `defaultCenter()` is a shared
// instance of the Process. Thread-safe; observers are called with no lock of the center held.

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/ObservationToken.hpp"
#include "Foundation/PropertyListValue.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Foundation {

namespace detail {
template <class... Args> class ObserverSlot;
}

struct Notification {
    using Name = std::string;
    using UserInfo = PropertyListValue::Dictionary;

    Name name;
    // The posting object, compared by identity only; may be null.
    std::shared_ptr<void> object;
    UserInfo userInfo;
};

class NotificationCenter {
public:
    using Block = std::function<void(const Notification&)>;

    // `NotificationCenter.default`.
    [[nodiscard]] static std::shared_ptr<NotificationCenter> defaultCenter();

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;
    ~NotificationCenter();

    void post(Notification::Name name, std::shared_ptr<void> object = nullptr,
              Notification::UserInfo userInfo = {});
    void post(const Notification& notification);

    // Calls `block` for every notification of `name` (an empty name: every notification), in
    // posting order: at once on the poster's thread when `queue` is nullopt, else as work queued
    // on `queue`. Stops when the token goes; queued deliveries not yet run are then dropped.
    [[nodiscard]] ObservationToken addObserver(Notification::Name name,
                                               std::optional<DispatchQueue> queue, Block block);

    // Calls `selector` for every notification of `name` from `object` (from any sender when it is
    // null), at once on the poster's thread, for as long as `observer` lives and until
    // removeObserver(observer). Registering twice delivers twice.
    void addObserver(const std::shared_ptr<void>& observer, Block selector, Notification::Name name,
                     const std::shared_ptr<void>& object = nullptr);
    // Ends every registration of `observer` made by the call above.
    void removeObserver(const void* observer);
    // How many such registrations `observer` has.
    [[nodiscard]] std::size_t registrationCount(const void* observer);

private:
    using Slot = detail::ObserverSlot<const Notification&>;
    struct Entry {
        Notification::Name name;
        std::optional<DispatchQueue> queue;
        std::shared_ptr<Slot> slot;
    };

    std::mutex mutex_; // guards entries_ and registrations_
    std::vector<Entry> entries_;
    std::vector<std::pair<const void*, ObservationToken>> registrations_;
};

} // namespace Foundation
