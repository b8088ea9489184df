#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+Rhythm.hpp"

#include <algorithm>

namespace HMHealthMonitor::Private::RRInterval {

double RhythmCheck::rhythm(double expected, double fundamental) {
    // The period of the spectrum's fundamental over the last seconds, where it lies near the
    // expected period: the beats found move neither (an expected period may be pulled short by
    // beats placed off their own, or be one the signal's correlation took a beat and a half
    // long); the expected period where it is far from it (the spectrum took a harmonic).
    if (fundamental > 0 && std::abs(fundamental / expected - 1) <= Properties::rhythmAgreement)
        return fundamental;
    return expected;
}

RhythmCheck::Edges RhythmCheck::edgesBetween(const RecentFrames& frames, double step, double from,
                                             double to, double sign, double gap) const {
    // The rises over two frames either side (frame noise moves them less than over one) at the
    // frames fed from `from` to `to`.
    Window x{};
    Window t{};
    const double frame = step > 0 ? step : Properties::nominalFrame;
    const std::size_t n = frames.fed(from - 2.5 * frame, to + 2.5 * frame, x, t);
    Edges edges;
    if (n < 7) return edges;
    edges.whole = t[0] <= from - 1.5 * frame && t[n - 1] >= to;
    Window rise{};
    for (std::size_t i = 2; i + 2 < n; ++i)
        rise[i] = x[i + 1] - x[i - 1] + x[i + 2] - x[i - 2];
    const auto inside = [&](std::size_t i) { return t[i] >= from && t[i] < to; };
    for (std::size_t i = 2; i + 2 < n; ++i) {
        if (!inside(i)) continue;
        if (rise[i] > edges.rise) edges.rise = rise[i], edges.riseAt = t[i];
        if (-rise[i] > edges.fall) edges.fall = -rise[i], edges.fallAt = t[i];
    }
    if (sign == 0) return edges;
    // The edges that way: peaks of the rises at least prominentEdge of the steepest, steepest
    // first, each `gap` or more from those counted.
    const double steepest = sign > 0 ? edges.rise : edges.fall;
    const double least = Properties::prominentEdge * steepest;
    std::array<std::size_t, RecentFrames::length> peaks{};
    std::size_t count = 0;
    for (std::size_t i = 3; i + 3 < n; ++i) {
        const double r = sign * rise[i];
        if (inside(i) && r >= least && r >= sign * rise[i - 1] && r > sign * rise[i + 1])
            peaks[count++] = i;
    }
    std::sort(peaks.begin(), peaks.begin() + static_cast<std::ptrdiff_t>(count),
              [&](std::size_t a, std::size_t b) { return sign * rise[a] > sign * rise[b]; });
    std::array<double, 3> counted{};
    for (std::size_t k = 0; k < count && edges.prominent < counted.size(); ++k) {
        const double at = t[peaks[k]];
        const bool apart = std::none_of(
            counted.begin(), counted.begin() + static_cast<std::ptrdiff_t>(edges.prominent),
            [&](double c) { return std::abs(at - c) < gap; });
        if (apart) counted[edges.prominent++] = at;
    }
    return edges;
}

void RhythmCheck::noteSharpEdge(const RecentFrames& frames, double beat, double rhythm,
                                double step) {
    // The steepest rise and fall in the rhythm's span before the rough time: each beat has one
    // of each there, wherever the rough times fall on its shape.
    const Edges edges = edgesBetween(frames, step, beat - rhythm, beat, 0, 0);
    if (!edges.whole || !(edges.rise > 0 && edges.fall > 0)) return;
    const auto at = static_cast<std::size_t>(edgeIndex_);
    riseOffsets_[at] = edges.riseAt - beat;
    fallOffsets_[at] = edges.fallAt - beat;
    edgeBeats_ += 1;
    const double weight = std::max(1.0 / static_cast<double>(edgeBeats_), Properties::shapeWeight);
    sharpness_ += weight * (std::log(edges.rise / edges.fall) - sharpness_);
    edgeIndex_ = (edgeIndex_ + 1) % static_cast<std::int64_t>(riseOffsets_.size());
}

bool RhythmCheck::spansMissedBeat(const RecentFrames& frames, double beat, double d, double rhythm,
                                  double step) const {
    if (!(d > Properties::bridgeCheckShare * rhythm)) return false;
    // The sharper way of the pulse's shape (it rises steeply and falls slowly, or the other way
    // round, as a hue falls at each beat) by the last beats, and where its steepest edge lies
    // from the rough times: their mean place on the rhythm's cycle. Where neither way is clearly
    // the sharper (a pulse lost in frame noise), no edge can be told from the noise.
    if (edgeBeats_ < static_cast<std::int64_t>(riseOffsets_.size()) ||
        !(std::abs(sharpness_) >= Properties::clearShape))
        return false;
    const double sign = sharpness_ > 0 ? 1 : -1;
    const auto& offsets = sign > 0 ? riseOffsets_ : fallOffsets_;
    double sine = 0;
    double cosine = 0;
    for (const double offset : offsets) {
        sine += std::sin(2 * M_PI * offset / rhythm);
        cosine += std::cos(2 * M_PI * offset / rhythm);
    }
    double edge = std::atan2(sine, cosine) / (2 * M_PI) * rhythm;
    if (edge > 0) edge -= rhythm;
    // The period's span, moved back to start and end half a cycle from that edge (within the
    // values kept): each beat's own edge lies in it once per beat the period spans, wherever
    // its two beats fell within half a cycle of their edges. Two steep edges a good part of the
    // rhythm apart are two beats.
    const double lead = edge + rhythm / 2 <= 0 ? edge + rhythm / 2 : edge - rhythm / 2;
    const Edges edges = edgesBetween(frames, step, beat - d + lead, beat + lead, sign,
                                     Properties::prominentGap * rhythm);
    return edges.whole && edges.prominent >= 2;
}

double RhythmCheck::gentleness(const RecentFrames& frames, double period) const {
    // The beats `period` apart from the steepest rise of the values kept (each the steepest rise
    // within a quarter period of a period on from the one before, so that a varying rate is
    // followed), in the pulse's sharp way, over two frames (frame noise moves that less). A beat
    // rises steeply and falls slowly; a diastolic wave rises about as gently as it falls and
    // climbs less. Each one's shape: its rise over the steepest fall in the half period after it,
    // times its rise over the height it climbs (from the lowest value in the half period before
    // it to the highest in the half period after it). Every second one from the tallest against
    // the others (the tallest, not the steepest: that choice would favour its own shape).
    if (!(period > 0)) return NAN;
    Window x{};
    Window t{};
    const std::size_t n = frames.fed(-INFINITY, INFINITY, x, t);
    if (n < 7) return NAN;
    const double sign = sharpness_ < -Properties::clearShape ? -1 : 1;
    const auto riseAt = [&](std::size_t i) { return sign * (x[i + 1] - x[i - 1]); };
    const auto steepestNear = [&](double from, double to) -> std::size_t {
        std::size_t best = 0;
        for (std::size_t i = 1; i + 1 < n; ++i) {
            if (t[i] < from || t[i] > to) continue;
            if (best == 0 || riseAt(i) > riseAt(best)) best = i;
        }
        return best;
    };
    const double first = t[0] + period / 4;
    const double last = t[n - 1] - period / 2;
    const std::size_t top = steepestNear(first, last);
    if (top == 0) return NAN;
    // The beats' places in time order.
    std::array<std::size_t, RecentFrames::length> at{};
    std::size_t beats = 0;
    for (const double way : {-1.0, 1.0}) {
        std::size_t from = top;
        std::array<std::size_t, RecentFrames::length> found{};
        std::size_t count = 0;
        while (true) {
            const double centre = t[from] + way * period;
            if (centre < first || centre > last) break;
            from = steepestNear(centre - period / 4, centre + period / 4);
            if (from == 0) break;
            found[count++] = from;
        }
        if (way < 0) {
            for (std::size_t k = count; k > 0; --k)
                at[beats++] = found[k - 1];
            at[beats++] = top;
        } else {
            for (std::size_t k = 0; k < count; ++k)
                at[beats++] = found[k];
        }
    }
    if (beats < 2) return NAN;
    std::array<double, RecentFrames::length> shapes{};
    std::array<double, RecentFrames::length> heights{};
    std::size_t tallest = 0;
    for (std::size_t k = 0; k < beats; ++k) {
        const std::size_t i = at[k];
        double fall = 0;
        double low = INFINITY;
        double high = -INFINITY;
        for (std::size_t j = 0; j < n; ++j) {
            if (t[j] >= t[i] - period / 2 && j < i) low = std::min(low, sign * x[j]);
            if (t[j] <= t[i] + period / 2 && j >= i) high = std::max(high, sign * x[j]);
            if (j > i && j + 1 < n && t[j] <= t[i] + period / 2) fall = std::max(fall, -riseAt(j));
        }
        const double rise = riseAt(i);
        heights[k] = high - low;
        shapes[k] = fall > 0 && high > low && rise > 0 ? rise / fall * rise / (high - low) : NAN;
        if (heights[k] > heights[tallest]) tallest = k;
    }
    std::array<double, RecentFrames::length> even{};
    std::array<double, RecentFrames::length> odd{};
    std::size_t evens = 0;
    std::size_t odds = 0;
    for (std::size_t k = 0; k < beats; ++k) {
        if (std::isnan(shapes[k])) return NAN;
        const bool same = (k > tallest ? k - tallest : tallest - k) % 2 == 0;
        (same ? even[evens++] : odd[odds++]) = shapes[k];
    }
    const auto middle = [](std::array<double, RecentFrames::length>& values, std::size_t count) {
        std::sort(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count));
        return count % 2 == 1 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
    };
    const double strong = middle(even, evens);
    return odds > 0 && strong > 0 ? middle(odd, odds) / strong : NAN;
}

} // namespace HMHealthMonitor::Private::RRInterval
