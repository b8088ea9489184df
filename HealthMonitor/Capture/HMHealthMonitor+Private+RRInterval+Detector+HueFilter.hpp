#pragma once
// The band-pass filter in front of each peak detector: a fifth-order Butterworth band-pass (ten
// poles, ten zeros) in direct form, working per sample. Owned by one detector and touched under the
// detector's lock only.
//
// The pass band is given in fractions of the sample rate. The default covers heart rates, 0.5 to
// 4 Hz at the camera's 30 frames a second: a band placed higher attenuates a resting pulse's
// fundamental below its harmonics, and the detector then counts two or three beats per heartbeat.

#include <array>
#include <vector>

namespace HMHealthMonitor::Private::RRInterval {

class HueFilter {
public:
    static constexpr long numberOfZeros = 10;
    static constexpr long numberOfPoles = 10;

    // Coefficients of one design. The feed-forward part is always (1 - z^-2)^5.
    struct Design {
        double gain = 1;                  // the input is divided by it (unity gain at the centre)
        std::array<double, 10> feedback{}; // applied to output history entries 0..9
    };

    // The Butterworth band-pass between `lowCorner` and `highCorner` (fractions of the sample
    // rate, 0 < low < high < 0.5), by the bilinear transform with pre-warped corners.
    [[nodiscard]] static Design butterworthBandPass(double lowCorner, double highCorner);
    // The design in use: 0.5 to 4 Hz at 30 samples a second.
    [[nodiscard]] static const Design& heartRateDesign();
    // The design with corners at 0.05 and 0.30 of the sample rate, to ten decimals.
    [[nodiscard]] static const Design& wideBandDesign();

    HueFilter() : HueFilter(heartRateDesign()) {}
    explicit HueFilter(const Design& design) : design_(design) {}

    // Filters one sample. A non-finite sample is not taken into the histories; it gives 0.
    double process(double x);
    // Replaces both histories by zeros.
    void reset();

    [[nodiscard]] const std::vector<double>& inputHistory() const { return xv_; }
    [[nodiscard]] const std::vector<double>& outputHistory() const { return yv_; }
    [[nodiscard]] const Design& design() const { return design_; }

private:
    Design design_;
    std::vector<double> xv_; // made at first use; entry 10 is the newest scaled input
    std::vector<double> yv_; // made at first use; entry 10 is the newest output
};

} // namespace HMHealthMonitor::Private::RRInterval
