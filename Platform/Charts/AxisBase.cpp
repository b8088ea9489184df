/*
 * Turns a data range into the axis's range in use, its label positions and their texts.
 * calculate() pads the range, lets custom ends replace the result and then has computeEntries()
 * place the labels. The decimals found there are read back by the default formatter through the
 * axis, so label() fits the current step only after calculate() has run.
 */
#include "Charts/AxisBase.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

void AxisBase::setLabelCount(int count, bool force) {
    labelCount_ = std::clamp(count, 1, 50);
    forceLabels_ = force;
}

std::string AxisBase::label(double value) const {
    const auto& formatter = valueFormatter ? *valueFormatter
                                           : static_cast<const AxisValueFormatter&>(*defaultFormatter_);
    return formatter.stringForValue(value, this);
}

void AxisBase::calculate(double dataMinimum, double dataMaximum) {
    auto [low, high] = padded(dataMinimum, dataMaximum);
    if (customMinimum_) low = *customMinimum_;
    if (customMaximum_) high = *customMaximum_;
    if (!std::isfinite(low)) low = 0;
    if (!std::isfinite(high)) high = low;
    // Two custom ends are kept even when equal or reversed; computeEntries() then gives just the
    // minimum as a label.
    if (high - low <= 0 && !(customMinimum_ && customMaximum_)) {
        // An empty range gets one unit, on the side that is not fixed.
        if (customMaximum_) {
            low = high - 1;
        } else {
            high = low + 1;
        }
    }
    minimum_ = low;
    maximum_ = high;
    computeEntries();
}

void AxisBase::computeEntries() {
    entries_.clear();
    const double range = maximum_ - minimum_;
    if (!(range > 0) || labelCount_ <= 0) {
        decimals_ = 0;
        if (std::isfinite(minimum_)) entries_.push_back(minimum_);
        return;
    }
    double step = 0;
    if (forceLabels_) {
        step = labelCount_ > 1 ? range / (labelCount_ - 1) : range;
        for (int i = 0; i < labelCount_; ++i) entries_.push_back(minimum_ + step * i);
    } else {
        // A range of 0 to 117 with 6 labels gives raw 19.5, magnitude 10 and step 10, hence 12
        // labels: cutting the step down can exceed the label count.
        const double raw = range / labelCount_;
        const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
        step = std::floor(raw / magnitude) * magnitude;
        if (granularityEnabled && step < granularity_) step = granularity_;
        // The small slack keeps a start that misses a multiple of the step only by rounding.
        const double first = std::ceil(minimum_ / step - 1e-9) * step;
        for (double v = first; v <= maximum_ + step * 1e-9; v += step) {
            // Repeated addition can leave a tiny remainder where 0 is meant, which would otherwise
            // be handed to the formatter.
            entries_.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
            // Bounds the list, also when the step is too small to change v at all.
            if (entries_.size() > 1000) break;
        }
    }
    // A step that is not a positive finite number (a range too wide for doubles) shows whole
    // numbers.
    const double digits = std::ceil(-std::log10(step) - 1e-9);
    // A step of 0.5 needs 1 decimal and 0.02 needs 2.
    decimals_ = step >= 1 || !std::isfinite(digits) ? 0 : static_cast<int>(digits);
}

std::pair<double, double> YAxis::padded(double minimum, double maximum) const {
    // A range starting at 0 (bars, shares) keeps its start.
    const double range = std::abs(maximum - minimum);
    // Data from 10 to 20 with shares of 0.1 becomes 9 to 21.
    return {minimum == 0 ? 0.0 : minimum - range * spaceBottom, maximum + range * spaceTop};
}

std::string IndexAxisValueFormatter::stringForValue(double value, const AxisBase*) const {
    if (!std::isfinite(value)) return {};
    const double index = std::round(value);
    if (index < 0 || index >= static_cast<double>(values.size())) return {};
    return values[static_cast<std::size_t>(index)];
}

std::string DefaultAxisValueFormatter::stringForValue(double value, const AxisBase* axis) const {
    if (!std::isfinite(value)) return {};
    const int places = std::clamp(decimals.value_or(axis ? axis->decimals() : 0), 0, 10);
    const double scale = std::pow(10.0, places);
    const double rounded = std::round(value * scale) / scale;
    char buffer[64];
    // A rounded zero may be negative; writing plain 0.0 avoids "-0".
    std::snprintf(buffer, sizeof buffer, "%.*f", places, rounded == 0 ? 0.0 : rounded);
    const std::string plain = buffer;
    // Thousands separators in the whole part.
    const std::size_t sign = plain.starts_with('-') ? 1 : 0;
    const std::size_t end = std::min(plain.find('.'), plain.size());
    std::string text = plain.substr(0, sign);
    for (std::size_t i = sign; i < end; ++i) {
        // Counts digits from the right end of the whole part: 1234567 gets commas before the 2 and
        // the 5.
        if (i > sign && (end - i) % 3 == 0) text += ',';
        text += plain[i];
    }
    text += plain.substr(end);
    return text;
}
