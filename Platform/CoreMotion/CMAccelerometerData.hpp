#pragma once
// Accelerometer readings, in units of g. A phone lying still, screen up, reads (0, 0, -1).

#include "Foundation/TimeInterval.hpp"

#include <optional>

struct CMAcceleration {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const CMAcceleration&) const = default;
};

struct CMAccelerometerData {
    CMAcceleration acceleration;
    // When the reading was taken, in media time (seconds).
    Foundation::TimeInterval timestamp = 0;

    bool operator==(const CMAccelerometerData&) const = default;
};

// One prescribed reading of a sample list: from `time` (seconds since the updates started) on, the
// accelerometer reads `acceleration`; none means it reports an error instead of data.
struct CMAccelerometerSample {
    Foundation::TimeInterval time = 0;
    std::optional<CMAcceleration> acceleration = CMAcceleration{0, 0, -1};

    bool operator==(const CMAccelerometerSample&) const = default;
};
