#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+AverageBeat.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

namespace HMHealthMonitor::Private::RRInterval {

double AverageBeat::narrowReachOf(double expected, double step) {
    return std::max(Properties::upstrokeReach * expected, Properties::upstrokeReachFrames * step);
}

bool AverageBeat::driftedFrom(double period, double from) {
    return std::abs(period - from) > Properties::templateDrift * from;
}

bool AverageBeat::templateFormed() const {
    return grid_.beats >= Properties::templateBeats && grid_.period > 0;
}

std::int64_t AverageBeat::knownUpstrokes() const {
    return std::count_if(upstrokeOffsets_.begin(), upstrokeOffsets_.end(),
                         [](double offset) { return offset != Properties::emptySlot; });
}

double AverageBeat::timingDue(double beat, double period, double step) const {
    // Half a period past the place the upstroke is expected, and two frames for its rise.
    return beat + upstrokeOffset() + period / 2 + 2 * std::max(step, 0.0);
}

double AverageBeat::upstrokeOffset() const {
    // The median of the last upstrokes' distances from their beats' rough times; 0 without any.
    const double offset =
        Detection::recentMedian<Properties::upstrokeCount>(upstrokeOffsets_, upstrokeIndex_);
    return std::isnan(offset) ? 0 : offset;
}

AverageBeat::Rises AverageBeat::risesNear(const RecentFrames& frames, double centre, double period,
                                          double reach) const {
    // The values fed within half a period of `centre`: a window that holds one upstroke of the
    // pulse.
    Window x{};
    Window t{};
    const std::size_t n = frames.fed(centre - period / 2, centre + period / 2, x, t);
    if (n < 7) return {};
    Rises rises;
    // Frame noise, from the median size of the second differences (a pulse curves over few of
    // them), per frame.
    Window curves{};
    for (std::size_t i = 1; i + 1 < n; ++i)
        curves[i - 1] = std::abs(x[i + 1] - 2 * x[i] + x[i - 1]);
    const auto middle = curves.begin() + static_cast<std::ptrdiff_t>((n - 2) / 2);
    std::nth_element(curves.begin(), middle, curves.begin() + static_cast<std::ptrdiff_t>(n - 2));
    rises.noise = *middle / 0.6745 / std::sqrt(6.0);
    const double step = (t[n - 1] - t[0]) / static_cast<double>(n - 1);
    // The steepest rise within `reach` of the centre, by differences over one frame either side
    // (`wide`: over two as well, which frame noise moves less), a peak of them (not the edge of
    // the reach), and how many times it stands clear of the noise in them; NaN: none.
    const auto steepestRise = [&](bool wide) -> std::pair<double, double> {
        const double far = wide ? 1 : 0;
        const auto riseAt = [&](std::size_t i) {
            return x[i + 1] - x[i - 1] + far * (x[i + 2] - x[i - 2]);
        };
        std::size_t best = 0;
        double steepest = -INFINITY;
        for (std::size_t i = 3; i + 3 < n; ++i) {
            if (std::abs(t[i] - centre) > reach) continue;
            if (riseAt(i) > steepest) {
                steepest = riseAt(i);
                best = i;
            }
        }
        if (best < 3 || best + 3 >= n) return {NAN, 0};
        if (!(std::abs(t[best - 1] - centre) <= reach && std::abs(t[best + 1] - centre) <= reach)) {
            return {NAN, 0};
        }
        const double rise = riseAt(best);
        // Between frames: the top of a parabola through the rises at the frame and either side.
        const double offset =
            Detection::parabolaTop(riseAt(best - 1), rise, riseAt(best + 1)).offset;
        return {t[best] + offset * step, rise / std::sqrt(2 * (1 + far * far))};
    };
    std::tie(rises.narrow, rises.narrowRise) = steepestRise(false);
    std::tie(rises.wide, rises.wideRise) = steepestRise(true);
    return rises;
}

double AverageBeat::Rises::upstroke(double noiseHint, bool hintForClear, bool* sharp,
                                    double* clearWide) const {
    // Where the average beat explains the values better, what it leaves is the noise a far clear
    // rise is told by, and with `hintForClear` a clear one too.
    const double hinted = std::min(noise, std::isnan(noiseHint) ? INFINITY : noiseHint);
    // A rise clear of the noise in the wide differences has its place by them, whichever times
    // it (a period is measured between two beats placed the same way).
    const bool wideClear =
        !std::isnan(wide) && wideRise > Properties::clearRise * (hintForClear ? hinted : noise);
    if (clearWide) *clearWide = wideClear ? wide : NAN;
    // A rise far clear of the noise is timed by the narrow differences; a noisier one by the wide,
    // and not at all when it does not stand clear of their noise either.
    if (!std::isnan(narrow) && narrowRise > Properties::sharpRise * hinted) {
        if (sharp) *sharp = true;
        return narrow;
    }
    return wideClear ? wide : NAN;
}

double AverageBeat::fittedZero(const RecentFrames& frames, double beat, double expected) const {
    // The pulse's fundamental fitted over half an expected period centred on the rough crossing
    // (least squares, a sine and a cosine of that period): its upward zero is the beat. It uses
    // every frame of the rise, where the crossing alone uses two, so frame noise moves it less.
    if (!(expected > 0)) return NAN;
    const double omega = 2 * M_PI / expected;
    double ss = 0, sc = 0, cc = 0, xs = 0, xc = 0;
    long used = 0;
    for (std::int64_t back = 1; back <= frames.count(); ++back) {
        const auto& sample = frames.back(back);
        const double x = sample.filtered;
        const double t = sample.time;
        const double u = omega * (t - beat);
        if (u < -M_PI / 2) break;
        if (u > M_PI / 2) continue;
        const double sn = std::sin(u);
        const double cs = std::cos(u);
        ss += sn * sn;
        sc += sn * cs;
        cc += cs * cs;
        xs += x * sn;
        xc += x * cs;
        used += 1;
    }
    const double det = ss * cc - sc * sc;
    if (used < 4 || !(std::abs(det) > 1e-12)) return NAN;
    const double a = (xs * cc - xc * sc) / det; // sine
    const double b = (xc * ss - xs * sc) / det; // cosine
    if (!(a > 0)) return NAN;
    const double shift = std::atan(-b / a) / omega;
    if (!(std::abs(shift) < expected / 8)) return NAN;
    return std::round((beat + shift) * 1e6) / 1e6;
}

void AverageBeat::learnTemplate(const RecentFrames& frames, double reference, double period,
                                double step) {
    if (!(period > 0)) return;
    if (grid_.period > 0 &&
        driftedFrom(period, grid_.period)) {
        grid_.period = 0;
    }
    if (!(grid_.period > 0)) {
        grid_.shape.fill(0);
        grid_.sums.fill(0);
        grid_.counts.fill(0);
        grid_.beats = 0;
        grid_.period = period;
        grid_.zero = 0;
        grid_.anchor = 0;
        grid_.steepest = 0;
        grid_.scale = 1;
        grid_.step = (step > 0 ? step : Properties::nominalFrame) / 4;
    }
    // Half a period after the beat's place on the grid (the values fed so far), and before it
    // half a period and the reach a later beat is looked for in.
    const auto middle = static_cast<std::int64_t>(Properties::templateLength / 2);
    const auto length = static_cast<std::int64_t>(Properties::templateLength);
    const double h = grid_.step;
    const double span = static_cast<double>(middle) * h;
    const double before =
        std::min(span, grid_.period / 2 + Properties::upstrokeReachFrames * 4 * h);
    const double after = std::min(span, grid_.period / 2 + Properties::upstrokeReachFrames * 4 * h);
    Window x{};
    Window t{};
    const auto n = frames.detrended(reference - before, reference + after, x, t);
    if (n < 7) return;
    // Each value goes into the grid points within a frame of its place, weighed by its nearness
    // (a beat's frames fall at another place between the grid points each time, so the average
    // sees the beat's shape finer than a frame); older beats weigh less and less.
    // (The older beats' weights are not scaled down each time: the new beat's is scaled up, and
    // all of them are brought back down now and then.)
    grid_.scale /= 1 - 1 / Properties::templateWeight;
    if (grid_.scale > 1e100) {
        for (std::size_t i = 0; i < Properties::templateLength; ++i) {
            grid_.sums[i] /= grid_.scale;
            grid_.counts[i] /= grid_.scale;
        }
        grid_.scale = 1;
    }
    std::int64_t touchedFrom = length;
    std::int64_t touchedTo = -1;
    for (std::size_t k = 0; k < n; ++k) {
        const double at = (t[k] - reference) / h + static_cast<double>(middle);
        const auto below = static_cast<std::int64_t>(std::floor(at));
        for (std::int64_t i = below - 3; i <= below + 4; ++i) {
            if (i < 0 || i >= length) continue;
            const double w = 1 - std::abs(at - static_cast<double>(i)) / Properties::templateKernel;
            if (!(w > 0)) continue;
            grid_.sums[static_cast<std::size_t>(i)] += grid_.scale * w * x[k];
            grid_.counts[static_cast<std::size_t>(i)] += grid_.scale * w;
            touchedFrom = std::min(touchedFrom, i);
            touchedTo = std::max(touchedTo, i);
        }
    }
    for (std::int64_t i = touchedFrom; i <= touchedTo; ++i) {
        const auto at = static_cast<std::size_t>(i);
        grid_.shape[at] = grid_.counts[at] > 0 ? grid_.sums[at] / grid_.counts[at] : 0;
    }
    grid_.beats += 1;
    // The average beat's place: the upward zero of its fundamental over the period around the
    // grid's middle, which all of the beat sets and no single frame moves far. Once it is
    // templateMove grid steps or more from the middle, the grid is moved under it by whole steps
    // (not at half a step: a zero that rests near half a step, as it does right after a move,
    // would have the grid moved to and fro with every beat).
    // Over the same span either side of the middle, as far as the average beat is known on both
    // (a span cut short on one side only moves the fitted zero by milliseconds whenever the grid
    // is moved under it).
    const double known = Properties::templateKnown * grid_.scale;
    auto half = std::min<std::int64_t>(middle, std::llround(grid_.period / 2 / h));
    while (half > 0 && !(grid_.counts[static_cast<std::size_t>(middle - half)] > known &&
                         grid_.counts[static_cast<std::size_t>(middle + half)] > known)) {
        --half;
    }
    const double omega = 2 * M_PI / grid_.period;
    double sine = 0;
    double cosine = 0;
    // The sine and cosine of each grid point's phase, by turning those of the first one.
    const double turnSine = std::sin(omega * h);
    const double turnCosine = std::cos(omega * h);
    double phaseSine = std::sin(-omega * static_cast<double>(half) * h);
    double phaseCosine = std::cos(-omega * static_cast<double>(half) * h);
    for (std::int64_t i = middle - half; i <= middle + half; ++i) {
        if (grid_.counts[static_cast<std::size_t>(i)] > known) {
            sine += grid_.shape[static_cast<std::size_t>(i)] * phaseSine;
            cosine += grid_.shape[static_cast<std::size_t>(i)] * phaseCosine;
        }
        const double nextSine = phaseSine * turnCosine + phaseCosine * turnSine;
        phaseCosine = phaseCosine * turnCosine - phaseSine * turnSine;
        phaseSine = nextSine;
    }
    grid_.zero = sine == 0 && cosine == 0 ? 0 : -std::atan2(cosine, sine) / omega;
    // Where its steepest rise lay before this beat, on the grid as it stands now (grid points).
    std::int64_t steepestBefore = grid_.beats > 1 ? middle + std::llround(grid_.steepest / h) : middle;
    // The first beat sets where the average beat's place lies on the grid; from then on it moves
    // only with the grid, by whole steps. The zero fitted anew each time moves by a few tenths of
    // a millisecond with each beat's noise, and by up to 2 ms whenever the grid is moved under it
    // (its span then takes in other grid points): beats are timed by the one fixed place.
    if (grid_.beats == 1) grid_.anchor = grid_.zero;
    const bool farOff = std::abs(grid_.zero) >= Properties::templateMove * h;
    if (const auto move = farOff ? static_cast<std::int64_t>(std::lround(grid_.zero / h)) : 0;
        move != 0) {
        const auto shifted = [&](std::array<double, Properties::templateLength>& a) {
            if (std::abs(move) >= length) {
                a.fill(0);
            } else if (move > 0) {
                std::copy(a.begin() + move, a.end(), a.begin());
                std::fill(a.end() - move, a.end(), 0.0);
            } else {
                std::copy_backward(a.begin(), a.end() + move, a.end());
                std::fill(a.begin(), a.begin() - move, 0.0);
            }
        };
        shifted(grid_.shape);
        shifted(grid_.sums);
        shifted(grid_.counts);
        grid_.zero -= static_cast<double>(move) * h;
        grid_.anchor -= static_cast<double>(move) * h;
        steepestBefore -= move;
    }
    // Its steepest rise within a quarter period of that place (where the steepest frames of a
    // beat are looked for), and how long the rise lasts: from the lowest point in the quarter
    // period before it to the highest in the quarter period after it, at its pace.
    const auto quarter = std::min<std::int64_t>(middle - 3, std::llround(grid_.period / 4 / h));
    const auto riseAt = [&](std::int64_t i) {
        return grid_.shape[static_cast<std::size_t>(i + 2)] -
               grid_.shape[static_cast<std::size_t>(i - 2)];
    };
    std::int64_t steepest = middle;
    for (std::int64_t i = middle - quarter; i <= middle + quarter; ++i) {
        if (riseAt(i) > riseAt(steepest)) steepest = i;
    }
    // A slow rise has two or more places about as steep: the one it had (the steepest within a
    // frame of it) stays while it is keptSteepness as steep as the steepest. Each beat's noise
    // moves which of them is steepest, and each beat is laid under the average by that place:
    // moved to and fro between two places a third of a period apart, the beats' periods came out
    // a third of a period long, then short, with the rate right and the RMSSD four times the
    // beats' own.
    if (grid_.beats > 1 && steepestBefore >= middle - quarter && steepestBefore <= middle + quarter) {
        std::int64_t nearBefore = steepestBefore;
        const auto from = std::max<std::int64_t>(middle - quarter, steepestBefore - 4);
        const auto to = std::min<std::int64_t>(middle + quarter, steepestBefore + 4);
        for (std::int64_t i = from; i <= to; ++i) {
            if (riseAt(i) > riseAt(nearBefore)) nearBefore = i;
        }
        if (riseAt(nearBefore) >= Properties::keptSteepness * riseAt(steepest)) steepest = nearBefore;
    }
    const double sub =
        Detection::parabolaTop(riseAt(steepest - 1), riseAt(steepest), riseAt(steepest + 1)).offset;
    grid_.steepest = (static_cast<double>(steepest - middle) + sub) * h;
    double lowest = INFINITY;
    double highest = -INFINITY;
    for (std::int64_t i = std::max<std::int64_t>(0, steepest - quarter);
         i <= std::min<std::int64_t>(length - 1, steepest + quarter); ++i) {
        if (i <= steepest) lowest = std::min(lowest, grid_.shape[static_cast<std::size_t>(i)]);
        if (i >= steepest) highest = std::max(highest, grid_.shape[static_cast<std::size_t>(i)]);
    }
    const double pace = riseAt(steepest) / (4 * h);
    grid_.rise = pace > 0 ? (highest - lowest) / pace : 0;
}

double AverageBeat::templateUpstroke(const RecentFrames& frames, double centre, double period,
                                     double reach, double* noise, double* unexplained,
                                     double* match, double rhythmCentre) const {
    if (!templateFormed() || driftedFrom(period, grid_.period)) return NAN;
    const auto middle = static_cast<std::int64_t>(Properties::templateLength / 2);
    const double h = grid_.step;
    // The values from half a period before the place looked at to half a period after it, as far
    // as the average beat is known on either side of every shift tried.
    std::int64_t lowest = middle;
    std::int64_t highest = middle;
    const double known = Properties::templateKnown * grid_.scale;
    while (lowest > 0 && grid_.counts[static_cast<std::size_t>(lowest - 1)] > known)
        --lowest;
    while (highest + 1 < static_cast<std::int64_t>(Properties::templateLength) &&
           grid_.counts[static_cast<std::size_t>(highest + 1)] > known) {
        ++highest;
    }
    const double from =
        centre + std::max(-period / 2, static_cast<double>(lowest - middle) * h + reach);
    const double to =
        centre + std::min(period / 2, static_cast<double>(highest - middle) * h - reach);
    if (!(to - from > period / 2)) return NAN;
    Window x{};
    Window t{};
    Trend trend;
    const auto n = frames.detrended(from, to, x, t, &trend);
    if (n < 6 || !(trend.spreadTime > 0) || !(trend.bendPower > 0)) return NAN;
    double power = 0;
    for (std::size_t i = 0; i < n; ++i)
        power += x[i] * x[i];
    if (!(power > 0)) return NAN;
    // The correlation with the average beat shifted by j eighths of a frame, worked out once.
    const auto steps = std::min<std::int64_t>(
        static_cast<std::int64_t>(std::floor(reach / (h / 2))), Properties::templateShifts);
    std::array<double, 2 * Properties::templateShifts + 1> scores{};
    scores.fill(NAN);
    // Each frame's place on the grid with no shift (its grid point below and the share of the way
    // to the next, and the same half a grid step earlier: a shift of an odd number of eighths of
    // a frame), and its time from the frames' mean.
    std::array<std::int64_t, RecentFrames::length> evenPoint{}, oddPoint{};
    Window evenShare{}, oddShare{}, fromMean{};
    for (std::size_t i = 0; i < n; ++i) {
        const double place = (t[i] - centre) / h + static_cast<double>(middle);
        evenPoint[i] = static_cast<std::int64_t>(std::floor(place));
        evenShare[i] = place - static_cast<double>(evenPoint[i]);
        oddPoint[i] = static_cast<std::int64_t>(std::floor(place - 0.5));
        oddShare[i] = place - 0.5 - static_cast<double>(oddPoint[i]);
        fromMean[i] = t[i] - trend.meanTime;
    }
    const auto lastPoint = static_cast<std::int64_t>(Properties::templateLength) - 2;
    const auto score = [&](std::int64_t j) {
        auto& memo = scores[static_cast<std::size_t>(j + steps)];
        if (!std::isnan(memo)) return memo;
        // A shift of j eighths of a frame moves each frame j / 2 grid steps earlier on the grid.
        const bool odd = (j % 2) != 0;
        const std::int64_t whole = odd ? (j - 1) / 2 : j / 2;
        const auto& points = odd ? oddPoint : evenPoint;
        const auto& shares = odd ? oddShare : evenShare;
        double xt = 0, tt = 0, ts = 0, tl = 0, tb = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const auto b =
                static_cast<std::size_t>(std::clamp<std::int64_t>(points[i] - whole, 0, lastPoint));
            const double v = grid_.shape[b] + shares[i] * (grid_.shape[b + 1] - grid_.shape[b]);
            xt += x[i] * v;
            tt += v * v;
            ts += v;
            tl += v * fromMean[i];
            tb += v * trend.bend[i];
        }
        // The average beat's spread over these frames less its own parabola, as the values' was
        // taken out.
        const double spread = tt - ts * ts / static_cast<double>(n) - tl * tl / trend.spreadTime -
                              tb * tb / trend.bendPower;
        memo = spread > 0 ? xt / std::sqrt(spread * power) : -1;
        return memo;
    };
    // Half a frame apart first, then an eighth around the best of those.
    constexpr std::int64_t coarse = 4;
    std::int64_t best = 0;
    for (std::int64_t j = -steps / coarse * coarse; j <= steps; j += coarse) {
        if (score(j) > score(best)) best = j;
    }
    const auto fineFrom = std::max(-steps, best - coarse + 1);
    const auto fineTo = std::min(steps, best + coarse - 1);
    for (std::int64_t j = fineFrom; j <= fineTo; ++j) {
        if (score(j) > score(best)) best = j;
    }
    if (best <= -steps || best >= steps) {
        // Best at the edge, fitting there closely, on the side where the rhythm puts the beat
        // (rhythmSearchShare of the reach or more away): a finger shift moved the rough time off
        // the beat by more than the reach, and the beat lies where the rhythm says. Looked for
        // there once.
        const double searched = static_cast<double>(steps) * h / 2;
        const double towards = rhythmCentre - centre;
        if (towards * static_cast<double>(best) > 0 &&
            std::abs(towards) > Properties::rhythmSearchShare * searched &&
            score(best) > Properties::beyondReachMatch) {
            return templateUpstroke(frames, rhythmCentre, period, reach, noise, unexplained, match);
        }
        return NAN;
    }
    const double peak = score(best);
    if (match) *match = peak;
    if (!(peak > Properties::templateMatch)) return NAN;
    if (unexplained) *unexplained = 1 - peak * peak;
    // The frame noise: what the average beat leaves unexplained (a parabola and the beat's size
    // are fitted as well).
    if (noise && n > 5) {
        *noise = std::sqrt(power * std::max(0.0, 1 - peak * peak) / static_cast<double>(n - 5));
    }
    const double offset = Detection::parabolaTop(score(best - 1), peak, score(best + 1)).offset;
    return centre + (static_cast<double>(best) + offset) * h / 2;
}

AverageBeat::BeatShift AverageBeat::shift(const RecentFrames& frames, double beat, double expected,
                                          double step, const BeatShift& beforeLast,
                                          double beforeLastBeat, bool steady) const {
    if (!(expected > 0)) return {};
    BeatShift shift;
    // Once a few upstrokes are known, this one is looked for near their place only: a pulse may
    // rise steeply twice in a beat. Not those found while the detector missed beats: a detector
    // started again inside a shift, its expected period twice the pulse's for a while, may find
    // each beat's upstroke at the next beat's, and would look there ever after.
    const bool stale = upstrokesStale(expected);
    const auto known = stale ? 0 : knownUpstrokes();
    const double narrowReach = narrowReachOf(expected, step);
    const double reach = known >= Properties::upstrokesToNarrow ? narrowReach : expected / 2;
    // The resonator's crossings follow the mean rhythm, not each beat, so an upstroke's distance
    // from them drifts with the breathing: it is looked for where the beat before had its own,
    // unless that one is far from the median of the last ones.
    double offset = stale ? 0 : upstrokeOffset();
    if (!stale && !std::isnan(beforeLast.upstroke) &&
        std::abs(beforeLast.upstroke - offset) <= reach) {
        offset = beforeLast.upstroke;
    }
    // The average beat is laid over this one with its steepest rise where this beat's is
    // expected (it is begun from beats whose upstrokes were found). Where it matches, its place
    // times the beat: it weighs every frame of the beat by how steep the average is there, so
    // frame noise moves it least, and a period between two such places keeps no bias of where the
    // frames fell on the rise. What it leaves unexplained is the frame noise the steepest rise
    // must stand clear of, where it is less than the values' own second differences say; a rise
    // over many frames has no one steepest place (a sine's), and there the values' own noise
    // tells whether it stands clear at all.
    struct Search {
        Rises rises;
        double rise = NAN;
        double wide = NAN;
        bool sharp = false;
    };
    const auto searchAt = [&](double centre) {
        Search found{risesNear(frames, centre, expected, reach)};
        found.rise = found.rises.upstroke(NAN, false, &found.sharp, &found.wide);
        return found;
    };
    Search found = searchAt(beat + offset);
    // No rise stands clear near the rough time, the beat before was bent and the rhythm is
    // steady: a finger shift bends the beats and moves the resonator's crossings with them, by up
    // to a sixth of a period at a slow pulse (beyond the reach), while the rhythm still holds.
    // The upstroke is looked for where the rhythm puts it. (Not where the rhythm varies much: a
    // real series' beats lie far from that place, and another rise would be found there.)
    // The share of power the average beat usually leaves, over the last beats.
    const double usual =
        Detection::recentMedian<Properties::upstrokeCount>(unexplained_, unexplainedIndex_);
    const bool bentBefore = beforeLast.unexplained > Properties::bentBefore * usual;
    // Where the rhythm puts the upstroke: the beat before's and the expected period on (NaN: the
    // beat before has none).
    const double predicted = beforeLastBeat + beforeLast.upstroke + expected;
    if (std::isnan(found.rise) && std::isnan(found.wide) && steady && bentBefore &&
        known >= Properties::upstrokesToNarrow && !std::isnan(beforeLast.upstroke)) {
        if (std::abs(predicted - (beat + offset)) > Properties::rhythmSearchShare * reach) {
            Search there = searchAt(predicted);
            if (!std::isnan(there.rise) || !std::isnan(there.wide)) found = there;
        }
    }
    auto& [rises, rise, wide, sharp] = found;
    double noise = NAN;
    const bool broad = grid_.rise >= Properties::templateBroadFrames * 4 * grid_.step;
    double unexplained = NAN;
    // Where the average's rise is steep, it is laid only within a frame of the beat's own
    // steepest rise, where that stands clear: a short rise leaves the rest of a fast beat (the
    // diastolic wave) to match as well a third of a period away.
    const double own = !std::isnan(wide) ? wide : rise;
    const bool steep = grid_.rise < Properties::templateRiseFrames * 4 * grid_.step;
    const bool atRise = steep && !std::isnan(own);
    // Not laid at the own rise, the average beat may be laid where the rhythm puts the beat,
    // should it fit best at the edge of its reach on that side.
    const double rhythmCentre = atRise || stale ? NAN : predicted - grid_.steepest;
    const double grid = templateUpstroke(frames, (atRise ? own : beat + offset) - grid_.steepest,
                                         expected, std::min(reach, atRise ? step : narrowReach),
                                         &noise, &unexplained, &shift.match, rhythmCentre);
    if (!sharp && !std::isnan(noise)) {
        rise = rises.upstroke(noise, !broad, &sharp, &wide);
    }
    const auto relative = [&](double time) { return std::round(time * 1e6) / 1e6 - beat; };
    if (!std::isnan(rise)) shift.rise = relative(rise);
    if (!std::isnan(wide)) shift.wide = relative(wide);
    shift.sharp = sharp;
    // A beat the average explains far worse than the last ones is not of its shape (a beat cut
    // short, a flat cycle after it): its steepest frames place it, not the whole.
    const bool usualShape = !(unexplained > Properties::unusualShape * usual);
    if (!std::isnan(unexplained)) shift.unexplained = unexplained;
    if (!std::isnan(grid) && usualShape) {
        shift.grid = grid - beat;
        shift.matched = relative(grid + grid_.anchor);
        shift.broad = broad;
    }
    const bool byRise = !std::isnan(shift.rise) && (shift.sharp || !shift.broad);
    shift.upstroke = byRise                    ? shift.rise
                     : !std::isnan(shift.grid) ? shift.grid + grid_.steepest
                                               : shift.rise;
    const double fitted = fittedZero(frames, beat, expected);
    if (!std::isnan(fitted)) shift.fitted = fitted - beat;
    return shift;
}

double AverageBeat::periodChange(const BeatShift& later, const BeatShift& earlier) {
    // Both beats placed the same way (each way has a bias of its own that moves with where the
    // frames fall on the beat, so two ways mixed would move the period by that much): by their
    // steepest rises over one frame where both stand far clear of the noise (frames all but free
    // of it); else by the average beat laid over them, by their steepest rises over two frames
    // either side, by the fit, the first both have. NaN: none both have.
    const auto both = [&](double BeatShift::*member) {
        return !std::isnan(later.*member) && !std::isnan(earlier.*member);
    };
    if (later.sharp && earlier.sharp && both(&BeatShift::rise)) return later.rise - earlier.rise;
    if (both(&BeatShift::matched)) return later.matched - earlier.matched;
    if (both(&BeatShift::wide)) return later.wide - earlier.wide;
    if (both(&BeatShift::fitted)) return later.fitted - earlier.fitted;
    return NAN;
}

bool AverageBeat::upstrokesAstray(double expected, double step) const {
    if (knownUpstrokes() < Properties::upstrokesToNarrow || upstrokesStale(expected)) return false;
    double lowest = INFINITY, highest = -INFINITY;
    for (const double offset : upstrokeOffsets_) {
        if (offset == Properties::emptySlot) continue;
        lowest = std::min(lowest, offset);
        highest = std::max(highest, offset);
    }
    return highest - lowest > narrowReachOf(expected, step) ||
           driftedFrom(expected, upstrokesPeriod_) ||
           (templateFormed() && driftedFrom(expected, grid_.period));
}

void AverageBeat::forgetUpstrokes() {
    upstrokeOffsets_.fill(Properties::emptySlot);
    upstrokeIndex_ = 0;
    upstrokesPeriod_ = 0;
}

void AverageBeat::learn(const RecentFrames& frames, const BeatShift& shift, double beat,
                        double expected, double step) {
    if (!std::isnan(shift.unexplained)) {
        unexplained_[static_cast<std::size_t>(unexplainedIndex_)] = shift.unexplained;
        unexplainedIndex_ =
            (unexplainedIndex_ + 1) % static_cast<std::int64_t>(unexplained_.size());
    }
    // A beat that neither a rise near the known upstrokes (enough of them to narrow the search)
    // nor the average beat placed. Such beats for seconds in a row: the upstrokes were found at a
    // rhythm the detector has since left (started again inside a shift, it may count false beats
    // for a few seconds, or find its first upstrokes each at another place), and the average
    // beat, learnt from too few beats or at that rhythm's period, cannot be laid. Looked for near
    // those upstrokes no rise is found, so nothing is learnt and the beats are timed without
    // either for the rest of the measurement: the upstrokes are forgotten, and the next are
    // looked for over half a period again.
    if (std::isnan(shift.upstroke) && expected > 0 && upstrokesAstray(expected, step)) {
        unplaced_ += expected;
        if (unplaced_ >= Properties::unplacedSeconds) {
            forgetUpstrokes();
            unplaced_ = 0;
        }
    }
    if (!std::isnan(shift.upstroke)) {
        unplaced_ = 0;
        // The beat goes into the average at its place on the average's grid.
        const double onGrid =
            !std::isnan(shift.grid) ? shift.grid : shift.upstroke - grid_.steepest;
        learnTemplate(frames, beat + onGrid, expected, step);
        if (upstrokesStale(expected)) forgetUpstrokes();
        if (!(upstrokesPeriod_ > 0)) upstrokesPeriod_ = expected;
        upstrokeOffsets_[static_cast<std::size_t>(upstrokeIndex_)] = shift.upstroke;
        upstrokeIndex_ = (upstrokeIndex_ + 1) % static_cast<std::int64_t>(upstrokeOffsets_.size());
    }
}

} // namespace HMHealthMonitor::Private::RRInterval
