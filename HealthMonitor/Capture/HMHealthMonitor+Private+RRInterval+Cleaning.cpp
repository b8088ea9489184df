#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Cleaning.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace HMHealthMonitor::Private::RRInterval {

namespace {

using Properties = IntervalPass::Properties;

// Whether the capture saw a shift, a lifted finger or a moving phone around the entry.
bool capturedSpoiled(const IntervalEvidence& evidence) {
    return evidence.swing > ColourWatch::Properties::shiftingRatio || evidence.unseen > 0;
}

// The entries of `rr` further from the median of their unspoiled neighbours than their own spread
// allows: spreadFactor times the neighbours' median absolute deviation (scaled to a standard
// deviation), and at least leastTolerance of the median.
std::vector<bool> farFromNeighbours(const std::vector<double>& rr, const std::vector<bool>& spoiled) {
    const auto n = rr.size();
    std::vector<bool> far(n, false);
    std::vector<double> around;
    std::vector<double> deviations;
    for (std::size_t i = 0; i < n; ++i) {
        if (spoiled[i]) continue;
        around.clear();
        const auto from = i - std::min(i, Properties::medianReach);
        const auto to = std::min(n, i + Properties::medianReach + 1);
        for (auto j = from; j < to; ++j) {
            if (!spoiled[j]) around.push_back(rr[j]);
        }
        const double middle = median(around);
        deviations.clear();
        for (const double v : around) deviations.push_back(std::abs(v - middle));
        const double spread = Properties::deviationScale * median(deviations);
        const double tolerance =
            std::max(Properties::spreadFactor * spread, Properties::leastTolerance * middle);
        far[i] = !(std::abs(rr[i] - middle) <= tolerance);
    }
    return far;
}

// The share of a beat's power the average beat leaves, from their correlation (0: none tried).
double misfit(const IntervalEvidence& evidence) {
    const double match = std::clamp(evidence.match, 0.0, 1.0);
    return 1 - match * match;
}

// The entries whose beats fit poorly beside another that does, while the colour swings more than
// usual at one of the two: poorly is poorFit times the measurement's median misfit.
std::vector<bool> poorFitsTogether(const std::vector<IntervalEvidence>& evidence, std::size_t n) {
    std::vector<double> misfits;
    for (std::size_t i = 0; i < std::min(n, evidence.size()); ++i) {
        if (misfit(evidence[i]) > 0) misfits.push_back(misfit(evidence[i]));
    }
    std::vector<bool> together(n, false);
    if (misfits.empty()) return together;
    const double usual = median(misfits);
    const auto poor = [&](std::size_t i) {
        return i < evidence.size() && misfit(evidence[i]) > Properties::poorFit * usual;
    };
    const auto raised = [&](std::size_t i) {
        return i < evidence.size() && evidence[i].swing > Properties::raisedSwing;
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (poor(i) && poor(i + 1) && (raised(i) || raised(i + 1))) {
            together[i] = true;
            together[i + 1] = true;
        }
    }
    return together;
}

} // namespace

CleanedIntervals IntervalPass::clean(const std::vector<double>& rrIntervals,
                                     const std::vector<double>& rrBpmIntervals,
                                     const std::vector<IntervalEvidence>& evidence) {
    const auto n = std::min(rrIntervals.size(), rrBpmIntervals.size());
    const auto at = [&](std::size_t i) {
        return i < evidence.size() ? evidence[i] : IntervalEvidence{};
    };
    // The entries within shiftEdges of a marked one, and those the detector dropped a beat in.
    const auto widened = [&](const std::vector<bool>& marked) {
        std::vector<bool> spoiled(n, false);
        for (std::size_t i = 0; i < n; ++i) {
            const auto from = i - std::min(i, Properties::shiftEdges);
            const auto to = std::min(n, i + Properties::shiftEdges + 1);
            spoiled[i] = at(i).dropped > 0 ||
                         std::any_of(marked.begin() + static_cast<std::ptrdiff_t>(from),
                                     marked.begin() + static_cast<std::ptrdiff_t>(to),
                                     [](bool b) { return b; });
        }
        return spoiled;
    };
    std::vector<bool> seen(n, false); // the capture's evidence, before widening
    for (std::size_t i = 0; i < n; ++i) seen[i] = capturedSpoiled(at(i));
    // Weaker signs of a shift, each made of two that a clean measurement shows now and then
    // alone: a false period or a lost beat while the colour swings more than usual is a shift
    // too weak for the colour alone to tell, and a beat lost as soon as the detectors have
    // started again (after a shift or a lifted finger) shows that the finger had not settled.
    // Two poor fits side by side while the colour swings more than usual: the shift bent the
    // beats the detector timed.
    const auto farBefore = farFromNeighbours(rrIntervals, widened(seen));
    const auto poorFits = poorFitsTogether(evidence, n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto e = at(i);
        const bool raised = e.swing > Properties::raisedSwing;
        seen[i] = seen[i] || ((farBefore[i] || e.dropped > 0) && raised) ||
                  (e.dropped > 0 && e.restarted) || poorFits[i];
    }
    const auto spoiled = widened(seen);
    // Judged again against their neighbours, with the shifts found now left out of the medians.
    const auto far = farFromNeighbours(rrIntervals, spoiled);

    CleanedIntervals result;
    result.cleaning.collected = n;
    std::size_t sinceSeen = Properties::meanReach; // entries since the last one the capture spoiled
    for (std::size_t i = 0; i < n; ++i) {
        if (at(i).restarted) sinceSeen = Properties::meanReach;
        // A beat lost while the means still hold a shift's periods: the detector had not found
        // the rhythm again, and the means after it hold the false periods of that loss as well.
        const bool stillLost = at(i).dropped > 0 && sinceSeen + 1 < Properties::meanReach;
        sinceSeen = seen[i] || stillLost ? 0 : sinceSeen + 1;
        const bool meanSpoiled = sinceSeen < Properties::meanReach;
        if (spoiled[i] || far[i] || meanSpoiled) {
            result.cleaning.leftOut += 1;
            if (i + 1 == n) result.lastKept = false;
            continue;
        }
        result.rrIntervals.push_back(rrIntervals[i]);
        result.rrBpmIntervals.push_back(rrBpmIntervals[i]);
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
