#pragma once
// Classifies how much the phone moves during a measurement from accelerometer readings: every
// 11th reading, the population variance of the 10 norms collected before it gives rest, slow or
// fast. Owned by the RR interval service. Readings are handled on the motion queue; state() is read
// on the frame queue and reset() runs on the thread that stops a measurement, so the state and the
// norm list are guarded by a mutex.

#include "Foundation/DispatchQueue.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace HMHealthMonitor::Private {

enum class MotionState { rest, slow, fast };

} // namespace HMHealthMonitor::Private

namespace HMHealthMonitor::Private::RRInterval {

class MotionService : public std::enable_shared_from_this<MotionService> {
public:
    struct Properties {
        static constexpr double lowerBound = 0.013;
        static constexpr double upperBound = 0.05;
        static constexpr double accelerometerUpdateInterval = 0.05; // s
        static constexpr std::size_t normsPerDecision = 10;
        static constexpr double lowPassFilterPercentage = 15;
        static constexpr int decimals = 3;
    };

    // One reading in g, raw and smoothed.
    struct Acceleration {
        double xRaw = 0, xFiltered = 0, yRaw = 0, yFiltered = 0, zRaw = 0, zFiltered = 0;
    };

    MotionService();
    MotionService(const MotionService&) = delete;
    MotionService& operator=(const MotionService&) = delete;
    ~MotionService();

    // Starts accelerometer updates to the motion queue (each call asks again, with a new handler).
    void start();
    void stop();

    // One accelerometer reading (g).
    void handleReading(double x, double y, double z);
    // State back to rest, collected norms dropped.
    void reset();

    [[nodiscard]] MotionState state() const;
    [[nodiscard]] double variance() const;
    [[nodiscard]] Acceleration acceleration() const;
    [[nodiscard]] std::size_t collectedNorms() const;

    // Rounds to three decimals, halves away from zero.
    [[nodiscard]] static double rounded(double value);
    // The rounded population variance of the norms, as the decision computes it.
    [[nodiscard]] static double varianceOf(const std::vector<double>& norms);
    // The class of a variance; nullopt (state kept) for one that is not a number.
    [[nodiscard]] static std::optional<MotionState> classify(double variance);

private:
    std::shared_ptr<class MotionManagerHolder> motionManager_; // made at first start()
    Foundation::DispatchQueue queue_;
    mutable std::mutex mutex_; // guards everything below
    MotionState state_ = MotionState::rest;
    Acceleration acceleration_;
    std::vector<double> euclideanNormInASecond_;
    double variance_ = 0;
};

} // namespace HMHealthMonitor::Private::RRInterval
