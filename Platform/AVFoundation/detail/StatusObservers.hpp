#pragma once
// The observers of one status value of a player or an item: each hears every new value until its
// token goes. Owned by the object whose status it is; main queue only.

#include "Foundation/ObservationToken.hpp"
#include "Foundation/Shared.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace AVFoundationDetail {

template <class Status> class StatusObservers {
public:
    [[nodiscard]] Foundation::ObservationToken add(std::function<void(Status)> handler) {
        auto slot = Foundation::makeShared<std::function<void(Status)>>(std::move(handler));
        slots_.push_back(slot);
        std::weak_ptr<std::function<void(Status)>> weak = slot;
        return Foundation::ObservationToken([weak] {
            if (const auto found = weak.lock()) *found = nullptr;
        });
    }

    // A handler may add or cancel observers; those added now hear the next value.
    void notify(Status status) {
        std::erase_if(slots_, [](const auto& slot) { return !*slot; });
        const auto slots = slots_;
        for (const auto& slot : slots) {
            const auto handler = *slot;
            if (handler) handler(status);
        }
    }

private:
    std::vector<std::shared_ptr<std::function<void(Status)>>> slots_;
};

} // namespace AVFoundationDetail
