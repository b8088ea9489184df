#pragma once
// The outcome of one fetch attempt: success or error, with the instant it was produced (seconds
// since 2001-01-01 00:00 UTC; an instant, not a duration). A value.

#include "Foundation/TimeInterval.hpp"

#include <iosfwd>

struct RemoteConfigStatus {
    enum class Kind { success, error };

    Kind kind = Kind::error;
    Foundation::TimeInterval responseTime = 0;

    [[nodiscard]] static RemoteConfigStatus success(Foundation::TimeInterval responseTime) {
        return {Kind::success, responseTime};
    }
    [[nodiscard]] static RemoteConfigStatus error(Foundation::TimeInterval responseTime) {
        return {Kind::error, responseTime};
    }
    [[nodiscard]] bool isSuccess() const { return kind == Kind::success; }

    bool operator==(const RemoteConfigStatus&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RemoteConfigStatus& status);
