#include "Foundation/NotificationCenter.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/detail/ObserverSlot.hpp"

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
        receiver.queue->async(
            [slot = receiver.slot, notification] { slot->deliver(notification); });
    }
}

ObservationToken NotificationCenter::addObserver(Notification::Name name,
                                                 std::optional<DispatchQueue> queue, Block block) {
    auto slot = std::make_shared<Slot>(std::move(block));
    {
        std::lock_guard lock(mutex_);
        std::erase_if(entries_, [](const Entry& entry) { return entry.slot->isCancelled(); });
        entries_.push_back({std::move(name), std::move(queue), slot});
    }
    return Slot::token(slot);
}

} // namespace Foundation
