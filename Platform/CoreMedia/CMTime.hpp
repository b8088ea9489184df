#pragma once
// A rational time: value / timescale seconds. A timescale of 0 marks an invalid time, unless the
// time is indefinite (a valid time of unknown length, such as a duration not yet read). Value type.

#include <cstdint>
#include <iosfwd>

using CMTimeValue = std::int64_t;
using CMTimeScale = std::int32_t;

struct CMTime {
    CMTimeValue value = 0;
    CMTimeScale timescale = 0;
    bool indefinite = false;

    [[nodiscard]] bool isValid() const { return timescale > 0 || indefinite; }
    [[nodiscard]] bool isIndefinite() const { return indefinite; }
    // Equal when both are invalid, both indefinite, or both numeric and the same instant (1/30
    // equals 2/60).
    bool operator==(const CMTime& other) const;
};

inline constexpr CMTime kCMTimeInvalid{};
inline constexpr CMTime kCMTimeZero{0, 1};
inline constexpr CMTime kCMTimeIndefinite{0, 0, true};

[[nodiscard]] CMTime CMTimeMake(CMTimeValue value, CMTimeScale timescale);
// `seconds` rounded to the nearest multiple of 1 / preferredTimescale.
[[nodiscard]] CMTime CMTimeMakeWithSeconds(double seconds, CMTimeScale preferredTimescale);
// NaN for an invalid or indefinite time.
[[nodiscard]] double CMTimeGetSeconds(CMTime time);

std::ostream& operator<<(std::ostream& out, const CMTime& time);

// A stretch of media time: where it starts and how long it lasts. Value type.
struct CMTimeRange {
    CMTime start = kCMTimeZero;
    CMTime duration = kCMTimeZero;

    bool operator==(const CMTimeRange&) const = default;
};
