#pragma once
// The media-time line of layers and animations: seconds from the process clock, which is simulated
// in tests. Readable on any thread.

#include "Foundation/TimeInterval.hpp"

using CFTimeInterval = Foundation::TimeInterval;

// Now, in seconds of media time (the process clock's monotonic line).
[[nodiscard]] CFTimeInterval CACurrentMediaTime();

// How an animation shows outside its active time: `removed` shows nothing, `forwards` holds the
// end value afterwards, `backwards` shows the start value before it begins, `both` does both.
enum class CAMediaTimingFillMode { removed, forwards, backwards, both };
