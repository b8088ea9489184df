#pragma once
// What the capture saw around each entry of a measurement's interval lists, kept beside them so
// that the finished lists can be cleaned of entries a finger shift, a lifted finger or a lost beat
// spoiled (RRInterval+Cleaning).
//
// A finger that shifts on the lens swings the frame's colour by far more than the pulse does, and
// fast: the detectors take the swing for beats, count false periods while it lasts, and learn a
// beat shape from it that times the beats after it badly for long after. The colour watch follows
// how far the frame values move within each two seconds, less their straight-line trend (a slow
// change of the finger's pressure is no shift), against the usual movement of this measurement
// (the median of the two-second spans that were not a shift's): a pulse moves the values by about
// as much in every span that holds a beat, a shift by several times that. Once the first spans
// are past (below), a brief row of spans that shift (fewer than longShiftSpans) counts in the
// usual when it ends: a phone's wide wander moves some of its spans by 1.5 to 2.5 times the rest
// for a few seconds at a time, and the median of the calmer spans alone is that of its calmer
// part, against which its ordinary spans shift: a wander that grew after the first seconds was
// taken for shifts to the end, and the detectors, started again after each, timed a few entries
// a minute. A longer row is a finger's shift, which over a minute or two would move the median.
//
// When a shift of two spans or more ends the detectors are started again, so that no beat shape
// or rate learnt from it outlives it, and so they are at every end after it until the colour has
// been calm for a few spans (a finger settling swings on and off). A single span alone is no such
// shift: a phone's breathing swings the colour by several times the pulse's height, and with
// windows of exactly 30 frames (as a recording plays them) the spans lock to its four seconds, one
// span in two over a crest; started again after each, the detectors never held a rhythm, and two
// minutes of a plain pulse gave one interval.
//
// The usual movement is learnt from the first spans unjudged, so a finger that shifts in the
// first seconds would be learnt as the usual. Until the first spans are judged again, the
// latest half of them tell the usual once more: a shift of two spans or more among them that
// swings beyond any a still fingertip shows against it (a phone's wander grows and shrinks by
// less) and whose end was not seen when it came is a shift all the same. The usual is learnt
// again without it, the detectors are started again at once, and the swings of the entries timed
// so far are set again: those timed since it began, by detectors that ran on through it, swing as
// far as it does.
//
// One watch per collector, used under the collector's lock.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace HMHealthMonitor::Private::RRInterval {

// The median of `values` (not empty): the middle one, or the mean of the middle two.
[[nodiscard]] double median(std::vector<double> values);

// What the capture saw from the entry before up to one entry of the interval lists.
struct IntervalEvidence {
    // The largest colour swing over the usual one (1: usual; 0: not known yet) in the spans that
    // ended while the entry's latest period was timed.
    double swing = 0;
    // Beats the detector dropped (too soon after the one before) or bridged (a missed beat).
    std::int64_t dropped = 0;
    // Frames taken while the phone moved fast (the detectors kept their rings through them).
    std::int64_t unseen = 0;
    // The detectors were started again since the entry before (the finger was lifted or a shift
    // ended): the entry's mean period holds no period from before.
    bool restarted = false;
    // The detector's average beat against the beats timed since the entry before: the lowest of
    // its correlations with them where it fits each best (1: it was laid over none).
    double match = 1;

    bool operator==(const IntervalEvidence&) const = default;
};

class ColourWatch {
public:
    struct Properties {
        // s: one span of the watch is two windows of this length (a beat of a pulse of 30 bpm
        // or more lies inside every span).
        static constexpr double windowSeconds = 1;
        // A span that moves by more than this times the usual movement is a shift.
        static constexpr double shiftingRatio = 1.5;
        // Usual spans needed before any span is judged.
        static constexpr std::size_t leastUsualSpans = 4;
        // Spans in a row a shift lasts before its end starts the detectors again, and calm spans
        // in a row after which a shift must be that long again.
        static constexpr std::size_t leastShiftSpans = 2;
        static constexpr std::size_t calmSpans = 4;
        // A row of this many spans that shift or more is a finger's shift, which the usual
        // movement does not learn; a shorter one it learns once the row ends (see the file's
        // opening comment).
        static constexpr std::size_t longShiftSpans = 5;
        // s: an entry's evidence covers the spans that ended so long before it (its latest period
        // is at most the detector's longest, 1.625 s, and ended before the entry).
        static constexpr double entryReach = 2.7;
        // The first spans judged again (about 20 s), from twice leastUsualSpans on, against the
        // usual of their latest half; and how far a shift among them swings over that usual.
        static constexpr std::size_t firstSpans = 20;
        static constexpr double firstShiftRatio = 2.5;
    };

    // One frame value (the collector's prepared value) taken at `time` (s). True when a shift
    // has just ended with this frame's window, or one was found among the first spans: the
    // detectors are to start again (and `amend` sets the entries' swings again).
    bool feed(double value, double time);
    // Sets the swings of the entries so far (`evidence`, one per `entry`) again when the first
    // spans were judged again since the last call.
    void amend(std::vector<IntervalEvidence>& evidence);
    // The evidence of an entry closed at `time` with the detector's dropped beats and the worst
    // match of its average beat since the entry before (NaN: none); the frames taken with motion
    // since then are counted in.
    [[nodiscard]] IntervalEvidence entry(double time, std::int64_t dropped, bool restarted,
                                           double match = NAN);
    // A frame taken while the phone moved fast.
    void unseen() { unseen_ += 1; }
    // A frame without a fingertip: the windows open are dropped (the colour before and after a
    // lifted finger is no swing); the usual movement is kept.
    void restart();
    void clear();

private:
    struct Span {
        double end = 0;
        double ratio = 0; // the span's movement over the usual one; 0: not judged
    };
    struct FirstSpan {
        double end = 0;
        double moved = 0;
        bool shifting = false; // as judged when it came
    };
    void closeWindow();
    // Counts in a judged span that moved by `moved`: the usual learns it unless it shifts (or
    // with the brief row of shifting spans it ends), and the rows of shifting and calm spans go
    // on. True when a shift has just ended with it.
    bool count(double moved, bool shifting);
    // The largest ratio of `spans` that ended within entryReach before `time` (0: none).
    static double swingAt(const std::vector<Span>& spans, double time);
    // Judges the first spans again (see the file's opening comment); true when a shift was found
    // among them.
    bool judgeFirstSpans();

    std::vector<double> values_;   // the current window's values and times
    std::vector<double> times_;
    std::vector<double> previousValues_; // the window before
    std::vector<double> previousTimes_;
    double windowStart_ = 0;
    bool started_ = false;
    std::vector<double> usual_;    // movements of the spans that were not a shift's
    std::vector<double> brief_;    // those of the spans shifting in a row, while the row is brief
    std::vector<Span> spans_;      // the spans of the last entryReach seconds
    bool shifting_ = false;        // the latest judged span was a shift
    std::size_t shiftingSpans_ = 0; // judged spans in a row that were
    std::size_t calmSpans_ = 0;     // judged spans in a row that were not
    bool shiftSeen_ = false;        // a shift of leastShiftSpans since calmSpans calm ones
    bool shiftEnded_ = false;
    std::int64_t unseen_ = 0;
    std::vector<FirstSpan> first_;   // the first spans, while they may be judged again
    std::vector<double> entryTimes_; // the entries' times meanwhile
    bool firstJudged_ = false;       // judged again, or firstSpans passed
    std::vector<double> amended_;    // the entries' swings judged again, until amend
};

} // namespace HMHealthMonitor::Private::RRInterval
