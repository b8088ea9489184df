/*
 * Runs a tenth-order recursive band-pass over the values one at a time and works out its
 * coefficients. The design goes from analogue poles through the bilinear transform to a
 * polynomial, whose lower coefficients become the feedback weights and whose response at the
 * centre gives the gain. Filtering keeps the last eleven scaled inputs and outputs, so values must
 * come in frame order, and a reset is needed before an unrelated run of them.
 */
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+HueFilter.hpp"

#include <cmath>
#include <complex>
#include <numbers>

namespace HMHealthMonitor::Private::RRInterval {
namespace {

using Complex = std::complex<double>;

// Coefficients of the product of (z - root) over the roots, lowest power first.
std::vector<Complex> expand(const std::vector<Complex>& roots) {
    std::vector<Complex> coefficients{Complex(1)};
    for (const auto& root : roots) {
        std::vector<Complex> next(coefficients.size() + 1, Complex(0));
        // Multiplying by z moves each coefficient up one place, and the root's share stays put:
        // roots 1 and -1 give {-1, 1}, then {-1, 0, 1}.
        for (std::size_t i = 0; i < coefficients.size(); ++i) {
            next[i + 1] += coefficients[i];
            next[i] -= root * coefficients[i];
        }
        coefficients = std::move(next);
    }
    return coefficients;
}

Complex evaluate(const std::vector<Complex>& coefficients, Complex z) {
    Complex sum(0);
    for (auto it = coefficients.rbegin(); it != coefficients.rend(); ++it) sum = sum * z + *it;
    return sum;
}

} // namespace

// Corners are fractions of the frame rate and must lie between 0 and 0.5, low before high, as the
// tangent blows up at 0.5.
HueFilter::Design HueFilter::butterworthBandPass(double lowCorner, double highCorner) {
    constexpr int order = 5;
    constexpr double pi = std::numbers::pi;
    // Left-half-plane poles of the analogue low-pass prototype.
    std::vector<Complex> prototype;
    for (int i = 0; i < 2 * order; ++i) {
        const double theta = (order % 2 == 1) ? i * pi / order : (i + 0.5) * pi / order;
        const Complex pole = std::polar(1.0, theta);
        if (pole.real() < 0) prototype.push_back(pole);
    }
    // Pre-warped corners, in radians per sample of the analogue prototype.
    const double w1 = 2 * pi * (std::tan(pi * lowCorner) / pi);
    const double w2 = 2 * pi * (std::tan(pi * highCorner) / pi);
    const double w0 = std::sqrt(w1 * w2);
    const double bandwidth = w2 - w1;
    std::vector<Complex> analogue;
    for (const auto& pole : prototype) {
        const Complex half = 0.5 * pole * bandwidth;
        // Each prototype pole p gives the two roots of s² - p·bandwidth·s + w0² = 0, so five poles
        // become ten.
        const Complex root = std::sqrt(1.0 - (w0 / half) * (w0 / half));
        analogue.push_back(half * (1.0 + root));
        analogue.push_back(half * (1.0 - root));
    }
    // Bilinear transform; the analogue zeros at 0 and infinity land on +1 and -1.
    std::vector<Complex> poles;
    for (const auto& s : analogue) poles.push_back((2.0 + s) / (2.0 - s));
    std::vector<Complex> zeros;
    for (int i = 0; i < order; ++i) {
        zeros.emplace_back(1.0);
        zeros.emplace_back(-1.0);
    }
    const auto top = expand(zeros);
    const auto bottom = expand(poles);

    Design design;
    const double leading = bottom.back().real();
    for (std::size_t i = 0; i < design.feedback.size(); ++i) {
        // Complex poles come in conjugate pairs, so the imaginary parts are only rounding. Index 0
        // weighs the oldest output, the order process() reads.
        design.feedback[i] = -bottom[i].real() / leading;
    }
    // Unity gain where the analogue centre frequency lands.
    const double centre = std::atan(w0 / 2) / pi;
    const Complex z = std::polar(1.0, 2 * pi * centre);
    design.gain = std::abs(evaluate(top, z) / evaluate(bottom, z));
    return design;
}

const HueFilter::Design& HueFilter::heartRateDesign() {
    // 0.5 to 4 Hz (30 to 240 bpm) at 30 frames a second; at another frame rate the band scales
    // with it.
    static const Design design = butterworthBandPass(0.5 / 30.0, 4.0 / 30.0);
    return design;
}

const HueFilter::Design& HueFilter::wideBandDesign() {
    static const Design design{18.94427025,
                               {-0.0, 0.0357796363, -0.1476158522, 0.3992561394, -1.1743136181,
                                2.4692165842, -3.3820859632, 3.9628972812, -4.38325949,
                                3.2101976096}};
    return design;
}

double HueFilter::process(double x) {
    // A NaN let into the outputs would come back through the feedback for good, so such a value
    // leaves the state untouched.
    if (!std::isfinite(x)) return 0;
    if (xv_.empty()) xv_.assign(numberOfZeros + 1, 0.0);
    if (yv_.empty()) yv_.assign(numberOfPoles + 1, 0.0);
    for (int i = 0; i < 10; ++i) xv_[i] = xv_[i + 1];
    xv_[10] = x / design_.gain;
    for (int i = 0; i < 10; ++i) yv_[i] = yv_[i + 1];
    // The numerator (z² - 1)⁵ written out, with weights 1, 5 and 10; they sum to zero, so a
    // constant level is cancelled.
    double y = (xv_[10] - xv_[0]) + 5 * (xv_[2] - xv_[8]) + 10 * (xv_[6] - xv_[4]);
    for (int i = 0; i < 10; ++i) y += design_.feedback[i] * yv_[i];
    yv_[10] = y;
    return y;
}

void HueFilter::reset() {
    xv_.clear();
    yv_.clear();
    xv_.assign(numberOfZeros + 1, 0.0);
    yv_.assign(numberOfPoles + 1, 0.0);
}

} // namespace HMHealthMonitor::Private::RRInterval
