#pragma once
// Accelerometer sample lists for the motion manager: the phone lies still, except in the given time
// ranges, where it is shaken (the acceleration's length alternates between 0.8 g and 1.3 g from
// one reading to the next).

#include "CoreMotion/CMAccelerometerData.hpp"
#include "RecordingGenerator/FingertipRecording.hpp"

#include <vector>

namespace RecordingGenerator {

// Samples for readings every `interval` seconds (counted from the start of the updates) that see
// shaking inside `shaking` and a phone lying still elsewhere. Sample times sit half an interval
// before each reading, so rounding of the reading times cannot shift them.
[[nodiscard]] std::vector<CMAccelerometerSample>
motionSamples(const std::vector<TimeRange>& shaking, double interval = 0.05);

} // namespace RecordingGenerator
