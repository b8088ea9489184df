#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Cleaning.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace HMHealthMonitor::Private::RRInterval {

namespace {

using Properties = IntervalPass::Properties;


// The runs of the lists: entries from one start of the detectors to the next. Each entry's run
// begins at `first[i]` and ends before `end[i]`; neighbours are taken within a run only, as the
// entries either side of a restart lie seconds apart and were timed by detectors that knew
// nothing of each other.
struct Runs {
    std::vector<std::size_t> first;
    std::vector<std::size_t> end;

    // The entries within `reach` of `i` in its run: [from, to).
    [[nodiscard]] std::pair<std::size_t, std::size_t> around(std::size_t i,
                                                             std::size_t reach) const {
        return {std::max(first[i], i - std::min(i, reach)), std::min(end[i], i + reach + 1)};
    }
};

Runs runsOf(const std::vector<IntervalEvidence>& evidence, std::size_t n) {
    Runs runs{std::vector<std::size_t>(n), std::vector<std::size_t>(n)};
    std::size_t start = 0;
    for (std::size_t i = 0; i <= n; ++i) {
        const bool restarts = i == n || (i > 0 && i < evidence.size() && evidence[i].restarted);
        if (!restarts) continue;
        for (auto j = start; j < i; ++j) {
            runs.first[j] = start;
            runs.end[j] = i;
        }
        start = i;
    }
    return runs;
}

// The entries within shiftEdges of a marked one in their run and those the detector dropped a
// beat in; then the first shiftEdges of a run whose run before ends so spoiled: the end of a shift
// starts the detectors again, and the first periods they time are its fading edge (the finger
// settling while their rings fill again).
std::vector<bool> widenedInRuns(const std::vector<bool>& marked,
                                const std::vector<IntervalEvidence>& evidence, const Runs& runs) {
    const auto n = marked.size();
    std::vector<bool> spoiled(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        const auto [from, to] = runs.around(i, Properties::shiftEdges);
        spoiled[i] = (i < evidence.size() && evidence[i].dropped > 0) ||
                     std::any_of(marked.begin() + static_cast<std::ptrdiff_t>(from),
                                 marked.begin() + static_cast<std::ptrdiff_t>(to),
                                 [](bool b) { return b; });
    }
    for (std::size_t i = 0; i < n; ++i) {
        const auto start = runs.first[i];
        if (start > 0 && spoiled[start - 1] && i - start < Properties::shiftEdges) spoiled[i] = true;
    }
    return spoiled;
}

// The unspoiled entries of `rr` within `reach` of entry `i` in its run, or as far as leastAround
// of them take, into `around`; returns the reach taken.
std::size_t unspoiledAround(const std::vector<double>& rr, const std::vector<bool>& spoiled,
                            const Runs& runs, std::size_t i, std::size_t reach,
                            std::vector<double>& around) {
    for (auto wider = reach;; ++wider) {
        const auto [from, to] = runs.around(i, wider);
        around.clear();
        for (auto j = from; j < to; ++j) {
            if (!spoiled[j]) around.push_back(rr[j]);
        }
        const bool wholeRun = from == runs.first[i] && to == runs.end[i];
        if (around.size() >= Properties::leastAround || wholeRun) return wider;
    }
}

// The median absolute deviation of `values` from their median `middle`, scaled to a standard
// deviation.
double spreadOf(const std::vector<double>& values, double middle, std::vector<double>& deviations) {
    deviations.clear();
    for (const double v : values) deviations.push_back(std::abs(v - middle));
    return Properties::deviationScale * median(deviations);
}

// The entries of `rr` further from the median of their unspoiled neighbours (within `reach`, or
// as far as leastAround of them take) than the spread allows: `factor` times the larger of the
// neighbours' spread (spreadOf) and that of the unspoiled entries within spreadReach, and at
// least leastTolerance of the neighbours' median.
std::vector<bool> farFromNeighbours(const std::vector<double>& rr, const std::vector<bool>& spoiled,
                                    const Runs& runs,
                                    std::size_t reach = Properties::medianReach,
                                    double leastTolerance = Properties::leastTolerance,
                                    double factor = Properties::spreadFactor) {
    const auto n = rr.size();
    std::vector<bool> far(n, false);
    std::vector<double> around;
    std::vector<double> spreadOver;
    std::vector<double> deviations;
    for (std::size_t i = 0; i < n; ++i) {
        if (spoiled[i]) continue;
        const auto taken = unspoiledAround(rr, spoiled, runs, i, reach, around);
        const double middle = median(around);
        double spread = spreadOf(around, middle, deviations);
        if (taken < Properties::spreadReach) {
            unspoiledAround(rr, spoiled, runs, i, Properties::spreadReach, spreadOver);
            spread = std::max(spread, spreadOf(spreadOver, median(spreadOver), deviations));
        }
        const double tolerance = std::max(factor * spread, leastTolerance * middle);
        far[i] = !(std::abs(rr[i] - middle) <= tolerance);
    }
    return far;
}

// Marks in `spoiled` the entries a run starts with while its detectors settle: from the run's
// start on, past the entries already spoiled, each lying further from the median of its unspoiled
// neighbours than the run's own spread allows, up to the first that lies within it. Detectors
// started again time their first periods before their filter and rings have settled, tens of ms
// off, which at a slow pulse is less than leastTolerance can tell; the run's spread can, and no
// floor is needed for entries already suspect for where they lie. The first run is left as it
// is: the measurement starts once the detectors have settled.
void markSettling(const std::vector<double>& rr, const Runs& runs, std::vector<bool>& spoiled) {
    const auto n = spoiled.size();
    const auto far = farFromNeighbours(rr, spoiled, runs, Properties::medianReach, 0);
    for (std::size_t start = 0; start < n; start = runs.end[start]) {
        if (start == 0) continue;
        for (auto i = start; i < runs.end[start] && (spoiled[i] || far[i]); ++i) spoiled[i] = true;
    }
}

// The sizes of the successive differences of `rr` from entry `from` to entry `to` (not
// included) that are not nil, after those already in `steps`: an entry repeats the one before
// where no beat ended in its second.
void stepsOf(const std::vector<double>& rr, std::size_t from, std::size_t to,
             std::vector<double>& steps) {
    for (auto i = from + 1; i < to; ++i)
        if (rr[i] != rr[i - 1]) steps.push_back(std::abs(rr[i] - rr[i - 1]));
}

// The entries of `rr` that jump away from the entry before and back at the next that differs from
// them, each step beyond spikeFactor times the run's usual step (the median of its successive
// differences that are not nil: stepsOf), or the two together beyond lopsidedSpike times that with
// the smaller beyond half of it: a beat timed early or late between two in their place. It steps
// away by as much as it is off and back by as much, or by twice as much where the next entry holds
// the period after it (the entries, one a second, hold every other period or so of a fast pulse). A
// pulse paced by the breathing or jittered beat to beat moves a step or two of its usual size from
// one entry to the next, and over the few seconds of the neighbours' spread by many of them. The
// spikes whose two steps together pass lopsidedSpike times the jump are `clear` as well: a pulse
// jittered beat to beat has now and then a period of its own that steps just past the jump either
// side. Those whose smaller step passes wanderSpike times the jump lie `beyondWander`: further out
// of place than a phone's wander bends a beat.
struct Spikes {
    std::vector<bool> outOfPlace;
    std::vector<bool> clear;
    std::vector<bool> beyondWander;
};
Spikes spikesOf(const std::vector<double>& rr, const Runs& runs, std::size_t n) {
    Spikes spikes{std::vector<bool>(n, false), std::vector<bool>(n, false),
                  std::vector<bool>(n, false)};
    std::vector<double> steps;
    for (std::size_t start = 0; start < n; start = runs.end[start]) {
        const auto end = runs.end[start];
        steps.clear();
        stepsOf(rr, start, end, steps);
        if (steps.size() < Properties::meanReach) continue;
        const double jump = Properties::spikeFactor * median(steps);
        for (auto i = start + 1; i + 1 < end; ++i) {
            auto next = i + 1;
            while (next + 1 < end && rr[next] == rr[i]) ++next;
            const double in = rr[i] - rr[i - 1], out = rr[next] - rr[i];
            const double smaller = std::min(std::abs(in), std::abs(out));
            const double both = std::abs(in) + std::abs(out);
            const bool opposite = in * out < 0;
            const bool clear = both > Properties::lopsidedSpike * jump;
            spikes.outOfPlace[i] = opposite && (smaller > jump || (smaller > jump / 2 && clear));
            spikes.clear[i] = spikes.outOfPlace[i] && clear;
            spikes.beyondWander[i] = opposite && smaller > Properties::wanderSpike * jump;
        }
    }
    return spikes;
}

// The share of a beat's power the average beat leaves, from their correlation (0: none tried).
double misfit(const IntervalEvidence& evidence) {
    const double match = std::clamp(evidence.match, 0.0, 1.0);
    return 1 - match * match;
}

// Whether the average beat was laid over none of the beats of entry `i` (misfit nil): a beat bent
// so that its upstroke stands clear of no other rise is placed without the average.
bool unlaid(const std::vector<IntervalEvidence>& evidence, std::size_t i) {
    return i < evidence.size() && misfit(evidence[i]) == 0;
}

// The median misfit of the measurement's entries whose beats the average beat was laid over
// (NaN: none).
double usualMisfit(const std::vector<IntervalEvidence>& evidence, std::size_t n) {
    std::vector<double> misfits;
    for (std::size_t i = 0; i < std::min(n, evidence.size()); ++i) {
        if (misfit(evidence[i]) > 0) misfits.push_back(misfit(evidence[i]));
    }
    return misfits.empty() ? NAN : median(misfits);
}

// The entries whose beats fit poorly: their misfit above poorFit times the measurement's median
// `usual` (usualMisfit).
std::vector<bool> poorFitsOf(const std::vector<IntervalEvidence>& evidence, std::size_t n,
                             double usual) {
    std::vector<bool> poor(n, false);
    for (std::size_t i = 0; i < std::min(n, evidence.size()) && !std::isnan(usual); ++i)
        poor[i] = misfit(evidence[i]) > Properties::poorFit * usual;
    return poor;
}

// The median of the first `n` (at least one) of `values`.
double typicalOf(const std::vector<double>& values, std::size_t n) {
    return median(
        std::vector<double>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n)));
}

// The entries of a stretch of a run that the average beat fits worse than usual throughout, while
// the entries within bentReach either side (all in the run) span less than bentSpread of the
// measurement's median interval `typical`: `clearly` where their median misfit lies above bentFit
// times the measurement's median misfit `usual`, `weakly` where it lies above swungFit times that
// while their median colour swing lies above swungSwing or their median step (stepsOf) above
// unsteadyStep times the measurement's (its runs' steps).
struct BentStretches {
    std::vector<bool> clearly;
    std::vector<bool> weakly;
};
BentStretches bentStretchesOf(const std::vector<double>& rr,
                              const std::vector<IntervalEvidence>& evidence, const Runs& runs,
                              std::size_t n, double usual, double typical) {
    BentStretches bent{std::vector<bool>(n, false), std::vector<bool>(n, false)};
    if (std::isnan(usual)) return bent;
    std::vector<double> misfits;
    std::vector<double> swings;
    std::vector<double> steps;
    for (std::size_t start = 0; start < n; start = runs.end[start])
        stepsOf(rr, start, runs.end[start], steps);
    const double usualStep = steps.empty() ? NAN : median(steps);
    for (std::size_t i = 0; i < std::min(n, evidence.size()); ++i) {
        const auto [from, to] = runs.around(i, Properties::bentReach);
        if (to - from < 2 * Properties::bentReach + 1) continue;
        const auto [lowest, highest] =
            std::minmax_element(rr.begin() + static_cast<std::ptrdiff_t>(from),
                                rr.begin() + static_cast<std::ptrdiff_t>(to));
        if (!(*highest - *lowest < Properties::bentSpread * typical)) continue;
        misfits.clear();
        swings.clear();
        for (auto j = from; j < to; ++j) {
            misfits.push_back(j < evidence.size() ? misfit(evidence[j]) : 0);
            swings.push_back(j < evidence.size() ? evidence[j].swing : 0);
        }
        const auto unsteady = [&] {
            steps.clear();
            stepsOf(rr, from, to, steps);
            return !steps.empty() && median(steps) > Properties::unsteadyStep * usualStep;
        };
        const double fit = median(misfits);
        bent.clearly[i] = fit > Properties::bentFit * usual;
        bent.weakly[i] = fit > Properties::swungFit * usual &&
                         (median(swings) > Properties::swungSwing || unsteady());
    }
    return bent;
}

// The entries from the first to the last of poorRun or more in a row in a run whose beats fit
// poorly (`poor`) or lie out of place between two in theirs (`spikes`), the entries `unlaid`
// between them not breaking the row.
std::vector<bool> poorRunsOf(const std::vector<IntervalEvidence>& evidence,
                             const std::vector<bool>& poor, const std::vector<bool>& spikes,
                             const Runs& runs) {
    const auto n = poor.size();
    const auto shows = [&](std::size_t i) { return poor[i] || spikes[i]; };
    std::vector<bool> inRun(n, false);
    for (std::size_t i = 0; i < n;) {
        if (!shows(i)) {
            ++i;
            continue;
        }
        std::size_t count = 0;
        auto last = i;
        for (auto j = i; j < runs.end[i] && (shows(j) || unlaid(evidence, j)); ++j) {
            if (!shows(j)) continue;
            count += 1;
            last = j;
        }
        for (auto k = i; count >= Properties::poorRun && k <= last; ++k) inRun[k] = true;
        i = last + 1;
    }
    return inRun;
}

// Whether entry `i`'s colour swings as far as the colour watch calls a shift.
bool swingsAsShift(const std::vector<IntervalEvidence>& evidence, std::size_t i) {
    return i < evidence.size() && evidence[i].swing > ColourWatch::Properties::shiftingRatio;
}

// The end of the stretch of entries that swing so from entry `i` (one that does) on, before
// `limit`.
std::size_t swingEnd(const std::vector<IntervalEvidence>& evidence, std::size_t i,
                     std::size_t limit) {
    auto end = i + 1;
    while (end < limit && swingsAsShift(evidence, end)) ++end;
    return end;
}

// The first `n` of `values` that lie below lostShort or above lostLong times `typical`, their
// median: half a period or one and a half of it, with the spread a resting pulse shows within a
// minute between.
std::vector<bool> outOfRhythm(const std::vector<double>& values, std::size_t n, double typical) {
    std::vector<bool> out(n, false);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = values[i] < Properties::lostShort * typical ||
                 values[i] > Properties::lostLong * typical;
    return out;
}

// The entries timed while the detector had lost the rhythm: where more than lostShare of the
// entries are out of rhythm (a beat counted twice halves a period, a diastolic wave taken for the
// beat now and then moves one by half of it either way, a beat skipped doubles it), those entries.
// A few such entries are a real beat early or late (an ectopic beat), left out on their own as far
// from their neighbours; many are a detector that no longer follows the beats, whose means of
// recent periods hold them too.
std::vector<bool> lostRhythm(const std::vector<double>& rr, std::size_t n, double typical) {
    auto lost = outOfRhythm(rr, n, typical);
    const auto count = static_cast<std::size_t>(std::count(lost.begin(), lost.end(), true));
    if (!(static_cast<double>(count) > Properties::lostShare * static_cast<double>(n)))
        std::fill(lost.begin(), lost.end(), false);
    return lost;
}

// The entries of a still fingertip (no swing the colour watch calls a shift, no moving phone)
// that lie above lostLong times the measurement's median, where more than lostShare of the entries
// do: a second rhythm of half the rate the rest count. Either the detector counted a diastolic
// wave as a beat for most of the measurement, and these are the pulse's own beats, or it skipped
// every other beat for this long; the entries cannot tell which. (A shifting finger makes the
// detector skip beats too, and its entries are left out for the shift.)
std::size_t slowerRhythm(const std::vector<double>& rr,
                         const std::vector<IntervalEvidence>& evidence, std::size_t n,
                         double typical) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const bool still =
            !swingsAsShift(evidence, i) && (i >= evidence.size() || evidence[i].unseen == 0);
        if (still && rr[i] > Properties::lostLong * typical) ++count;
    }
    return static_cast<double>(count) > Properties::lostShare * static_cast<double>(n) ? count : 0;
}

// Whether the capture's evidence of an entry it spoiled shows the detector timing false periods:
// a swing beyond any a still fingertip shows, a beat it lost, a moving phone, or a rhythm lost.
bool timedFalsePeriods(const IntervalEvidence& evidence, bool lostRhythm) {
    return evidence.swing > Properties::shiftSwing || evidence.dropped > 0 ||
           evidence.unseen > 0 || lostRhythm;
}

// Whether the mean of recent periods `mean` of entry `i` lies within meanAgreement of the mean
// of the entries kept of the meanReach up to it in its run (half of them at least), or within
// meanErrors standard errors of that mean: one false period of half a beat among ten moves a mean
// by 5 %, while a mean of every period and one of a period a second differ by under 1 % on a
// steady pulse; the five to ten entries of a slow pulse that varies by a tenth of its period
// tell their own mean no closer than 3 to 4 %.
bool agreesWithKept(const std::vector<double>& rr, double mean, std::size_t i, const Runs& runs,
                    const std::vector<bool>& spoiled, const std::vector<bool>& far) {
    double sum = 0;
    std::size_t count = 0;
    const auto from = std::max(runs.first[i], i + 1 - std::min(i + 1, Properties::meanReach));
    for (auto j = from; j <= i; ++j) {
        if (spoiled[j] || far[j]) continue;
        sum += rr[j];
        ++count;
    }
    if (!(2 * count >= Properties::meanReach)) return false;
    const double kept = sum / static_cast<double>(count);
    double squares = 0;
    for (auto j = from; j <= i; ++j) {
        if (!spoiled[j] && !far[j]) squares += (rr[j] - kept) * (rr[j] - kept);
    }
    const double standardError =
        std::sqrt(squares / static_cast<double>(count - 1) / static_cast<double>(count));
    return std::abs(mean - kept) <=
           std::max(Properties::meanAgreement * mean, Properties::meanErrors * standardError);
}

// The entries within endedReach of a stretch that swings as far as the colour watch calls a shift
// and ends where the detectors were started again (at its next entry or the one after): a shift
// of two spans or more that the watch saw end.
std::vector<bool> endedShiftsOf(const std::vector<IntervalEvidence>& evidence, std::size_t n) {
    const auto m = std::min(n, evidence.size());
    std::vector<bool> ended(n, false);
    for (std::size_t i = 0; i < m;) {
        if (!swingsAsShift(evidence, i)) {
            ++i;
            continue;
        }
        const auto end = swingEnd(evidence, i, m);
        const bool restartsAfter =
            (end < m && evidence[end].restarted) || (end + 1 < m && evidence[end + 1].restarted);
        for (auto k = i - std::min(i, Properties::endedReach);
             restartsAfter && k < std::min(m, end + Properties::endedReach); ++k) {
            ended[k] = true;
        }
        i = end;
    }
    return ended;
}

// The swing above which an entry's colour swings more than usual: raisedSwing, or, where the
// measurement's own swings run higher (a phone's wander of several times the pulse moves some
// spans far more than others), the swing that the raisedShare of its entries that swing most lie
// above: a swing is raised against what this fingertip shows, not against one whose wander is
// the pulse's size. A fingertip that shifts for a good part of the measurement raises that swing
// too, but less than wanderingSwing (1.26 with shifts over 40 s of 120), and raisedSwing holds.
double raisedSwingOf(const std::vector<IntervalEvidence>& evidence, std::size_t n) {
    std::vector<double> swings;
    for (std::size_t i = 0; i < std::min(n, evidence.size()); ++i) {
        if (evidence[i].swing > 0) swings.push_back(evidence[i].swing);
    }
    if (swings.empty()) return Properties::raisedSwing;
    const auto at = swings.begin() +
                    static_cast<std::ptrdiff_t>((1 - Properties::raisedShare) *
                                                static_cast<double>(swings.size() - 1));
    std::nth_element(swings.begin(), at, swings.end());
    return *at > Properties::wanderingSwing ? *at : Properties::raisedSwing;
}

// The entries that fit poorly beside another of their run that does, while the colour swings more
// than usual (raisedSwing) at one of the two; the entries `unlaid` between them do not part them,
// and are marked with them.
std::vector<bool> poorFitsTogether(const std::vector<IntervalEvidence>& evidence,
                                   const std::vector<bool>& poor, const Runs& runs) {
    const auto n = poor.size();
    const auto raised = [&](std::size_t i) {
        return i < evidence.size() && evidence[i].swing > Properties::raisedSwing;
    };
    std::vector<bool> together(n, false);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (!poor[i]) continue;
        auto j = i + 1;
        while (j < runs.end[i] && unlaid(evidence, j)) ++j;
        if (j < runs.end[i] && poor[j] && (raised(i) || raised(j))) {
            for (auto k = i; k <= j; ++k) together[k] = true;
        }
    }
    return together;
}

// Marks in `seen` the swings that the beats show to be shifts: each stretch of a run whose
// entries all swing above the shifting ratio is a shift when one of its entries is already seen
// as one, has a lost beat, or is `shownBy` its beats' place or fit to be one.
void markShiftingSwings(const std::vector<IntervalEvidence>& evidence,
                        const std::vector<bool>& shownBy, const Runs& runs, std::vector<bool>& seen) {
    const auto n = seen.size();
    for (std::size_t i = 0; i < n;) {
        if (!swingsAsShift(evidence, i)) {
            ++i;
            continue;
        }
        const auto end = swingEnd(evidence, i, runs.end[i]);
        bool shown = false;
        for (auto j = i; j < end; ++j)
            shown = shown || seen[j] || evidence[j].dropped > 0 || shownBy[j];
        for (auto j = i; j < end && shown; ++j) seen[j] = true;
        i = end;
    }
}

} // namespace

CleanedIntervals IntervalPass::clean(const std::vector<double>& rrIntervals,
                                     const std::vector<double>& rrBpmIntervals,
                                     const std::vector<IntervalEvidence>& evidence) {
    const auto n = std::min(rrIntervals.size(), rrBpmIntervals.size());
    const auto at = [&](std::size_t i) {
        return i < evidence.size() ? evidence[i] : IntervalEvidence{};
    };
    const auto runs = runsOf(evidence, n);
    const auto widened = [&](const std::vector<bool>& marked) {
        return widenedInRuns(marked, evidence, runs);
    };
    // The capture's evidence, before widening: frames taken while the phone moved fast, a
    // colour swing beyond any a still fingertip shows, or a detector that had lost the rhythm.
    std::vector<bool> seen(n, false);
    // The medians of the lists (NaN: empty) and the measurement's usual misfit of its beats.
    const auto typicalIn = [&](const std::vector<double>& values) {
        return n > 0 ? typicalOf(values, n) : NAN;
    };
    const double typical = typicalIn(rrIntervals);
    const double usual = usualMisfit(evidence, n);
    auto lost = lostRhythm(rrIntervals, n, typical);
    for (std::size_t i = 0; i < n; ++i)
        seen[i] = at(i).unseen > 0 || at(i).swing > Properties::shiftSwing || lost[i];
    // Weaker signs of a shift, each made of two that a clean measurement shows now and then
    // alone: a false period or a lost beat while the colour swings more than usual is a shift
    // too weak for the colour alone to tell, and a beat lost as soon as the detectors have
    // started again (after a shift or a lifted finger) shows that the finger had not settled.
    // Two poor fits side by side while the colour swings more than usual: the shift bent the
    // beats the detector timed. A beat out of place between two in theirs (a spike) while the
    // colour swings more than usual, or a clear one (spikesOf) that the average beat fits
    // poorly, is one too. A jittered pulse's own long or short period, stepping only just past
    // the jump, lies in a swing above the usual now and then (one still fingertip's entry in
    // five), so such a spike needs a swing above spikeSwing; and it fits worse by its place
    // alone: the half period before its upstroke that the average beat is laid over holds the
    // beat before at another phase. The poor fits side by side and the beat out of place count
    // only where no phone's wander raises the swing: in a wander the spans that swing most are
    // the wander's own, and its beats are bent more often. Not around a shift the colour watch
    // saw end, though: a finger that shifts for a good part of the measurement raises its swing
    // as a wander does, and the beats it bent would all be excused.
    // A stretch whose beats the average beat fits worse than usual throughout, at a steady
    // rhythm, is a shift too, in a phone's wander as well: one that bends each beat a little,
    // too little for the colour, for a poor fit alone or for the far test, moves their times by
    // tens of ms, while a wander bends a beat here and there. With no phone's wander, so is one
    // whose beats fit a little worse than usual while the colour swings a little more than usual
    // through it, or while their times step further from each other than the measurement's do
    // (bentStretchesOf).
    // In a phone's wander, poorRun beats in a row that fit poorly or lie out of place are a
    // shift's all the same: the wander bends a beat here and there, a shift every beat it lies
    // over, and two shifts of 20 s in a measurement of two minutes raise its swing as far as a
    // wander does (poorRunsOf). (Without a wander, two poor fits side by side in a raised swing
    // or one beat out of place show it already.) So is a beat out of place by far more than the
    // wander bends one (beyondWander), in a row too short for that, where the spread of the
    // shift's other entries hides it from the far test (one far from its neighbours goes alone,
    // as any false period in a wander does).
    const auto farBefore = farFromNeighbours(rrIntervals, widened(seen), runs);
    const auto poor = poorFitsOf(evidence, n, usual);
    const auto spikes = spikesOf(rrIntervals, runs, n);
    const double raisedSwing = raisedSwingOf(evidence, n);
    const auto endedShift = endedShiftsOf(evidence, n);
    std::vector<bool> wandering(n, raisedSwing != Properties::raisedSwing);
    for (std::size_t i = 0; i < n; ++i)
        wandering[i] = wandering[i] && !endedShift[i];
    const auto poorFits = poorFitsTogether(evidence, poor, runs);
    const auto poorRuns = poorRunsOf(evidence, poor, spikes.outOfPlace, runs);
    const auto bent = bentStretchesOf(rrIntervals, evidence, runs, n, usual, typical);
    for (std::size_t i = 0; i < n; ++i) {
        const auto e = at(i);
        const bool raised = e.swing > raisedSwing;
        const bool spike = spikes.outOfPlace[i] && !wandering[i];
        const bool spikeRaised = spikes.clear[i] || e.swing > Properties::spikeSwing;
        seen[i] = seen[i] || ((farBefore[i] || (spike && spikeRaised) || e.dropped > 0) && raised) ||
                  (spike && spikes.clear[i] && poor[i]) || (e.dropped > 0 && e.restarted) ||
                  ((poorFits[i] || bent.weakly[i]) && !wandering[i]) || bent.clearly[i] ||
                  ((poorRuns[i] || (spikes.beyondWander[i] && !farBefore[i])) && wandering[i]);
    }
    // Means that hold a lost stretch of beats, out of rhythm against the measurement's means: no
    // pulse's rate over ten seconds halves or doubles against the rest of a minute or two, while
    // a detector that lost the beats for most of them counts periods of two or three beats into
    // them (too few such entries for lostRhythm, and each other's neighbours). The detector timed
    // false periods. Marked after the far test above, as the entries beside such a stretch are
    // judged against their own neighbours.
    const auto lostMean = outOfRhythm(rrBpmIntervals, n, typicalIn(rrBpmIntervals));
    for (std::size_t i = 0; i < n; ++i) {
        lost[i] = lost[i] || lostMean[i];
        seen[i] = seen[i] || lostMean[i];
    }
    // A swing is judged against the rhythm of the whole measurement: a run of the detectors that
    // lies wholly inside a shift has no steady neighbours of its own. Its beats show it by lying
    // far from that rhythm or fitting poorly; in a phone's wander, whose beats are bent more
    // often, by lying far from their own neighbours as well: a pulse that varies much (a slow
    // one paced by the breathing) lies far from the whole measurement's rhythm now and then, in
    // the spans the wander swings most as in the others.
    const Runs whole{std::vector<std::size_t>(n, 0), std::vector<std::size_t>(n, n)};
    const auto farAround = farFromNeighbours(rrIntervals, widened(seen), whole, n,
                                             Properties::leastTolerance,
                                             Properties::rhythmSpreadFactor);
    std::vector<bool> shownByBeats(n, false);
    for (std::size_t i = 0; i < n; ++i)
        shownByBeats[i] = wandering[i] ? farAround[i] && farBefore[i] : farAround[i] || poor[i];
    markShiftingSwings(evidence, shownByBeats, runs, seen);
    auto spoiled = widened(seen);
    markSettling(rrIntervals, runs, spoiled);
    // Judged again against their neighbours, with the shifts found now left out of the medians.
    // One far from all its neighbours stays far, outside a phone's wander: a shift's entries
    // left out beside it leave it fewer neighbours, whose spread a pulse paced by the breathing
    // widens (their alternate long and short periods), and would excuse a beat a shift timed
    // a third of a period early. (A 60 bpm pulse so paced under two shifts of 4 levels kept one
    // 690 ms among entries of 960 to 1040 and stored an RMSSD of 21.1 ms against 11.6; over the
    // real fingertips' windows, as they stand and as a phone's frames, 23 more entries are left
    // out, in 12 windows, each alone.) In a wander, where a beat is bent more often, the second
    // judgement alone holds: with the first's there too, a real window as a phone's frames was
    // refused.
    // So is a clear spike far from the rhythm of the whole measurement whose beats fit worse than
    // usual (farSpikeFit), outside a phone's wander: a false period that a varied pulse's spread
    // hides from its neighbours. (`far` is read only beside `spoiled`: an entry spoiled already
    // needs no mark of its own.)
    auto far = farFromNeighbours(rrIntervals, spoiled, runs);
    for (std::size_t i = 0; i < n; ++i) {
        const bool farSpike = spikes.clear[i] && farAround[i] &&
                              misfit(at(i)) > Properties::farSpikeFit * usual;
        far[i] = far[i] || ((farBefore[i] || farSpike) && !wandering[i]);
    }

    // A detector that loses beats often: each lost beat's false period is in the means after it.
    std::size_t lostBeats = 0;
    for (std::size_t i = 0; i < n; ++i)
        lostBeats += at(i).dropped > 0 ? 1 : 0;
    const bool losesOften =
        static_cast<double>(lostBeats) > Properties::lostOften * static_cast<double>(n);

    CleanedIntervals result;
    result.cleaning.collected = n;
    std::size_t sinceSeen = Properties::meanReach; // entries since the last one the capture spoiled
    std::size_t sinceFalse = Properties::meanReach; // since the last that timed false periods
    for (std::size_t i = 0; i < n; ++i) {
        if (at(i).restarted) {
            sinceSeen = Properties::meanReach;
            sinceFalse = Properties::meanReach;
        }
        // A beat lost while the means still hold a shift's periods, or by a detector that loses
        // beats often: the detector had not found the rhythm again, or never held it, and the
        // means after it hold the false periods of that loss as well.
        const bool stillLost =
            at(i).dropped > 0 && (losesOften || sinceSeen + 1 < Properties::meanReach);
        sinceSeen = seen[i] || stillLost ? 0 : sinceSeen + 1;
        sinceFalse = (seen[i] && timedFalsePeriods(at(i), lost[i])) || stillLost ? 0 : sinceFalse + 1;
        // After a shift whose only signs were its beats' fit or place (no swing beyond any a
        // still fingertip shows, no lost beat, no moving phone), a mean that agrees with the
        // periods kept around it holds no false one.
        const bool meanSpoiled =
            sinceSeen < Properties::meanReach &&
            (sinceFalse < Properties::meanReach ||
             !agreesWithKept(rrIntervals, rrBpmIntervals[i], i, runs, spoiled, far));
        if (spoiled[i] || far[i] || meanSpoiled) {
            result.cleaning.leftOut += 1;
            if (i + 1 == n) result.lastKept = false;
            continue;
        }
        result.rrIntervals.push_back(rrIntervals[i]);
        result.rrBpmIntervals.push_back(rrBpmIntervals[i]);
    }

    const auto slower = slowerRhythm(rrIntervals, evidence, n, typical);
    if (slower > 0) {
        char reason[160];
        std::snprintf(reason, sizeof reason,
                      "the beats were counted at two rates, one twice the other: %zu of %zu "
                      "intervals at the slower",
                      slower, n);
        result.cleaning.refusal = reason;
        result.cleaning.twoRates = true;
        result.rrIntervals.clear();
        result.rrBpmIntervals.clear();
        return result;
    }
    const auto kept = result.rrIntervals.size();
    const bool tooMuch = static_cast<double>(result.cleaning.leftOut) >
                         Properties::mostLeftOut * static_cast<double>(n);
    if (n > 0 && (tooMuch || kept < Properties::leastKept) && result.cleaning.leftOut > 0) {
        char reason[160];
        std::snprintf(reason, sizeof reason,
                      "the finger moved or the pulse was lost for too long: %zu of %zu intervals "
                      "were spoiled",
                      result.cleaning.leftOut, n);
        result.cleaning.refusal = reason;
        result.rrIntervals.clear();
        result.rrBpmIntervals.clear();
    }
    return result;
}

} // namespace HMHealthMonitor::Private::RRInterval
