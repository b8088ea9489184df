#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Evidence.hpp"

#include <algorithm>
#include <cmath>

namespace HMHealthMonitor::Private::RRInterval {

double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    return (*std::max_element(values.begin(), middle) + *middle) / 2;
}

namespace {

// How far the values move, less their least-squares straight line over time.
double movement(const std::vector<double>& values, const std::vector<double>& times) {
    const auto n = static_cast<double>(values.size());
    double meanT = 0, meanV = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        meanT += times[i];
        meanV += values[i];
    }
    meanT /= n;
    meanV /= n;
    double covariance = 0, variance = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        covariance += (times[i] - meanT) * (values[i] - meanV);
        variance += (times[i] - meanT) * (times[i] - meanT);
    }
    const double slope = variance > 0 ? covariance / variance : 0;
    double lowest = INFINITY, highest = -INFINITY;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double rest = values[i] - meanV - slope * (times[i] - meanT);
        lowest = std::min(lowest, rest);
        highest = std::max(highest, rest);
    }
    return highest - lowest;
}

} // namespace

bool ColourWatch::feed(double value, double time) {
    if (!started_) {
        started_ = true;
        windowStart_ = time;
    }
    shiftEnded_ = false;
    if (time - windowStart_ >= Properties::windowSeconds) {
        closeWindow();
        windowStart_ = time;
    }
    values_.push_back(value);
    times_.push_back(time);
    return shiftEnded_;
}

void ColourWatch::closeWindow() {
    std::vector<double> values = previousValues_;
    std::vector<double> times = previousTimes_;
    values.insert(values.end(), values_.begin(), values_.end());
    times.insert(times.end(), times_.begin(), times_.end());
    previousValues_ = std::move(values_);
    previousTimes_ = std::move(times_);
    values_.clear();
    times_.clear();
    // A span of fewer than three frames (the first window, or frames that stopped) is not judged.
    if (values.size() < 3 || previousValues_.size() == values.size()) return;
    const double moved = movement(values, times);
    Span span{times.back(), 0};
    if (usual_.size() >= Properties::leastUsualSpans) {
        const double usual = median(usual_);
        span.ratio = usual > 0 ? moved / usual : 1;
    }
    const bool shifting = span.ratio > Properties::shiftingRatio;
    shiftEnded_ = count(moved, shifting);
    spans_.push_back(span);
    const double since = span.end - Properties::entryReach;
    std::erase_if(spans_, [&](const Span& s) { return s.end < since; });
    if (firstJudged_) return;
    first_.push_back({span.end, moved, shifting});
    if (judgeFirstSpans() || first_.size() >= Properties::firstSpans) {
        firstJudged_ = true;
        first_.clear();
        entryTimes_.clear();
    }
}

bool ColourWatch::count(double moved, bool shifting) {
    // A calm span, and the brief row of shifting ones it ends.
    if (!shifting) {
        if (std::isfinite(moved)) {
            usual_.insert(usual_.end(), brief_.begin(), brief_.end());
            usual_.push_back(moved);
        }
        brief_.clear();
    }
    // Only a shift of leastShiftSpans spans in a row starts the detectors again when it ends, and
    // so does every end after it until calmSpans spans in a row have not shifted: a slow wander
    // swings one span in two, a finger that shifts swings several in a row, then on and off as
    // it settles.
    shiftingSpans_ = shifting ? shiftingSpans_ + 1 : 0;
    calmSpans_ = shifting ? 0 : calmSpans_ + 1;
    if (shiftingSpans_ >= Properties::leastShiftSpans) shiftSeen_ = true;
    // Among the first spans a shift may be most of those known: there the usual learns none.
    if (shifting && firstJudged_ && std::isfinite(moved)) brief_.push_back(moved);
    if (shiftingSpans_ >= Properties::longShiftSpans) brief_.clear();
    const bool ended = shifting_ && !shifting && shiftSeen_;
    if (calmSpans_ >= Properties::calmSpans) shiftSeen_ = false;
    shifting_ = shifting;
    return ended;
}

double ColourWatch::swingAt(const std::vector<Span>& spans, double time) {
    double swing = 0;
    for (const auto& span : spans) {
        if (span.end <= time && span.end >= time - Properties::entryReach)
            swing = std::max(swing, span.ratio);
    }
    return swing;
}

bool ColourWatch::judgeFirstSpans() {
    if (first_.size() < 2 * Properties::leastUsualSpans) return false;
    std::vector<double> latest;
    for (auto i = first_.size() / 2; i < first_.size(); ++i) {
        if (!first_[i].shifting && std::isfinite(first_[i].moved)) latest.push_back(first_[i].moved);
    }
    if (latest.size() < Properties::leastUsualSpans) return false;
    const double usual = median(latest);
    if (!(usual > 0)) return false;
    // The first spans judged against that usual.
    std::vector<Span> judged;
    for (const auto& s : first_) judged.push_back({s.end, s.moved / usual});
    const auto shiftsNow = [&](std::size_t i) {
        return judged[i].ratio > Properties::shiftingRatio;
    };
    // The first stretch of leastShiftSpans spans or more that shift against this usual and have
    // ended, that swings beyond firstShiftRatio, and whose end was not seen when it came: its
    // last spans were not seen shifting, leastShiftSpans of them in a row (a shift seen in part
    // started the detectors again while it went on). `from`: where it began (s, its first span's
    // first window); `shiftPeak`: its largest swing (0: none found).
    double from = 0, shiftPeak = 0;
    for (std::size_t i = 0; i < judged.size() && shiftPeak == 0;) {
        if (!shiftsNow(i)) {
            ++i;
            continue;
        }
        auto end = i;
        double peak = 0;
        std::size_t inRow = 0; // spans in a row up to `end` seen shifting when they came
        for (; end < judged.size() && shiftsNow(end); ++end) {
            peak = std::max(peak, judged[end].ratio);
            inRow = first_[end].shifting ? inRow + 1 : 0;
        }
        if (end < judged.size() && end - i >= Properties::leastShiftSpans &&
            inRow < Properties::leastShiftSpans && peak > Properties::firstShiftRatio) {
            from = judged[i].end - 2 * Properties::windowSeconds;
            shiftPeak = peak;
        }
        i = end;
    }
    if (shiftPeak == 0) return false;
    // The usual and the state of the watch as though the first spans had been judged against
    // it as they came.
    usual_.clear();
    shiftingSpans_ = 0;
    calmSpans_ = 0;
    shiftSeen_ = false;
    shifting_ = false;
    for (std::size_t i = 0; i < judged.size(); ++i) count(first_[i].moved, shiftsNow(i));
    for (auto& span : spans_) {
        for (const auto& s : judged) {
            if (s.end == span.end) span.ratio = s.ratio;
        }
    }
    amended_.clear();
    for (const double time : entryTimes_) {
        // The detectors ran on through the shift: what they timed since it began holds it.
        const double swing = swingAt(judged, time);
        amended_.push_back(time >= from ? std::max(swing, shiftPeak) : swing);
    }
    shiftEnded_ = true;
    return true;
}

void ColourWatch::amend(std::vector<IntervalEvidence>& evidence) {
    for (std::size_t i = 0; i < std::min(evidence.size(), amended_.size()); ++i)
        evidence[i].swing = amended_[i];
    amended_.clear();
}

IntervalEvidence ColourWatch::entry(double time, std::int64_t dropped, bool restarted,
                                    double match) {
    IntervalEvidence evidence;
    evidence.dropped = dropped;
    evidence.restarted = restarted;
    evidence.match = std::isnan(match) ? 1 : match;
    evidence.unseen = unseen_;
    unseen_ = 0;
    if (!firstJudged_) entryTimes_.push_back(time);
    evidence.swing = swingAt(spans_, time);
    // The window still open may already be shifting: the entry after this one covers it.
    return evidence;
}

void ColourWatch::restart() {
    values_.clear();
    times_.clear();
    previousValues_.clear();
    previousTimes_.clear();
    started_ = false;
    shifting_ = false;
    shiftingSpans_ = 0;
    calmSpans_ = 0;
    shiftSeen_ = false;
    brief_.clear();
}

void ColourWatch::clear() { *this = ColourWatch(); }

} // namespace HMHealthMonitor::Private::RRInterval
