#pragma once

namespace HMHealthMonitor::Private {

// The element of streams that carry no value.
struct Empty {
    bool operator==(const Empty&) const = default;
};

} // namespace HMHealthMonitor::Private
