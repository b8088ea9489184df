/*
 * Passes a posted notification to the matching observers in the order they were added. Both kinds
 * of observer end up as a slot in entries_; the observer-and-selector kind also has its token
 * stored in registrations_, keyed by the observer's address. Cancelled entries are swept out by
 * the next post or addObserver. mutex_ guards only the lists and is not held while a block runs,
 * so a block may itself post or add observers.
 */
#include "Foundation/NotificationCenter.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/detail/ObserverSlot.hpp"

#include <algorithm>

namespace Foundation {

std::shared_ptr<NotificationCenter> NotificationCenter::defaultCenter() {
    return Process::current().shared<NotificationCenter>();
}

NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::post(Notification::Name name, std::shared_ptr<void> object,
                              Notification::UserInfo userInfo) {
    post(Notification{std::move(name), std::move(object), std::move(userInfo)});
}

void NotificationCenter::post(const Notification& notification) {
    // Copies taken under the lock keep the slots alive during delivery, even if entries_ changes
    // meanwhile.
    std::vector<Entry> receivers;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [](const Entry& entry) { return entry.slot->isCancelled(); });
        for (const auto& entry : entries_) {
            if (entry.name.empty() || entry.name == notification.name) receivers.push_back(entry);
        }
    }
    for (const auto& receiver : receivers) {
        if (!receiver.queue) {
            receiver.slot->deliver(notification);
            continue;
        }
        // The work may run after post() has returned, so it captures its own copy of the
        // notification.
        receiver.queue->async(
            [slot = receiver.slot, notification] { slot->deliver(notification); });
    }
}

ObservationToken NotificationCenter::addObserver(Notification::Name name,
                                                 std::optional<DispatchQueue> queue, Block block) {
    auto slot = Foundation::makeShared<Slot>(std::move(block));
    {
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [](const Entry& entry) { return entry.slot->isCancelled(); });
        entries_.push_back({std::move(name), std::move(queue), slot});
    }
    return Slot::token(slot);
}

void NotificationCenter::addObserver(const std::shared_ptr<void>& observer, Block selector,
                                     Notification::Name name, const std::shared_ptr<void>& object) {
    std::weak_ptr<void> weakObserver = observer;
    std::weak_ptr<void> sender = object;
    // Remembered apart, because a weak_ptr made from null locks to null and would let through only
    // notifications without a sender.
    const bool anySender = !object;
    auto token = addObserver(std::move(name), std::nullopt,
                             [weakObserver, sender, anySender, selector](const Notification& n) {
                                 if (!weakObserver.lock()) return;
                                 if (!anySender && n.object != sender.lock()) return;
                                 selector(n);
                             });
    // Locked only now: the overload called above takes the same non-recursive mutex.
    std::lock_guard lock(mutex_);
    registrations_.emplace_back(observer.get(), std::move(token));
}

void NotificationCenter::removeObserver(const void* observer) {
    // Ending a token waits for a callback running on another thread, which may itself need mutex_
    // to post, so the tokens are collected here and outlive the lock.
    std::vector<ObservationToken> ended;
    {
        std::lock_guard lock(mutex_);
        for (auto it = registrations_.begin(); it != registrations_.end();) {
            if (it->first != observer) {
                ++it;
                continue;
            }
            ended.push_back(std::move(it->second));
            it = registrations_.erase(it);
        }
    }
    // The tokens end here, with the center's lock released.
}

std::size_t NotificationCenter::registrationCount(const void* observer) {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        registrations_.begin(), registrations_.end(),
        [observer](const auto& registration) { return registration.first == observer; }));
}

} // namespace Foundation
