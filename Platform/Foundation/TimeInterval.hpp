#pragma once

namespace Foundation {

// Seconds, as a double, at every interface that speaks of durations or instants.
using TimeInterval = double;

} // namespace Foundation
