#pragma once
// The motion manager: accelerometer updates at a set interval, handed to a handler on a given
// queue, on the process clock. What the accelerometer reads comes from the process's sample source:
// a list of timed samples, a function of time, or (by default) a phone lying still (0, 0, -1).
// The reading handed out at time t is taken at t, counted from the start of the updates.
//
// Use one manager from one thread at a time; readings are handed out on the handler's queue.
// Destroying the manager stops its updates.

#include "CoreMotion/CMAccelerometerData.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/TimeInterval.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Gets the reading, or no data and the error the accelerometer reported.
using CMAccelerometerHandler =
    std::function<void(const std::optional<CMAccelerometerData>& data, std::exception_ptr error)>;

class CMMotionManager {
public:
    // The shortest interval between readings: 100 a second.
    static constexpr Foundation::TimeInterval minimumUpdateInterval = 0.01;

    CMMotionManager();
    CMMotionManager(const CMMotionManager&) = delete;
    CMMotionManager& operator=(const CMMotionManager&) = delete;
    ~CMMotionManager();

    // Seconds between readings (default 0.1); values below minimumUpdateInterval act as it.
    [[nodiscard]] Foundation::TimeInterval accelerometerUpdateInterval() const;
    void setAccelerometerUpdateInterval(Foundation::TimeInterval interval);
    [[nodiscard]] bool isAccelerometerAvailable() const;
    [[nodiscard]] bool isAccelerometerActive() const;

    // Starts (or restarts, replacing the handler) updates: the first reading one interval from
    // now, then one every interval. Nothing happens when no accelerometer is available.
    void startAccelerometerUpdates(Foundation::DispatchQueue queue, CMAccelerometerHandler handler);
    void stopAccelerometerUpdates();

    // --- Stand-in settings for the current process (tests, the command-line tool) ---
    // A function from seconds since the updates started to the reading (none: an error).
    using SampleFunction = std::function<std::optional<CMAcceleration>(Foundation::TimeInterval)>;
    // Readings follow the list: each sample holds from its time until the next one; before the
    // first sample the phone lies still. The list is sorted by time here.
    static void setAccelerometerSamples(std::vector<CMAccelerometerSample> samples);
    static void setAccelerometerSampleFunction(SampleFunction function);
    // Back to a phone lying still.
    static void resetAccelerometerSource();
    static void setAccelerometerAvailable(bool available);

private:
    struct Updates;
    static void scheduleReading(const std::weak_ptr<Updates>& weakUpdates);

    Foundation::TimeInterval interval_ = 0.1;
    std::shared_ptr<Updates> updates_;
};
