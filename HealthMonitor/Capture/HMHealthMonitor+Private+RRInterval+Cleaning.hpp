#pragma once
// The interval pass of a finished measurement: the entries of its interval lists that the
// capture's own evidence or their neighbours show to be spoiled are left out of both lists, entry
// for entry, before any figure is computed from them, and a measurement left with too little is
// refused. The spectrum's own artefact pass then runs on what is left, as it does on any series.
//
// Each rule names the function that applies it (IntervalPass::clean runs them in turn):
// - the lists fall into runs, each from one start of the detectors to the next (a shift's end or
//   a lifted finger starts them again, seconds after the entry before): an entry's neighbours and
//   the edges either side of a shift are taken within its run; only a shift's end reaches into
//   the next run (below) (runsOf, Runs::around);
// - an entry of `rrIntervals` is spoiled when, in the seconds its latest period was timed, the
//   phone moved fast or the colour swung beyond any a still fingertip shows (shiftSwing)
//   (clean), when it lies at half a period or one and a half of it from the measurement's median
//   while many entries do, or when its mean of recent periods lies so (the detector lost the
//   rhythm: lostRhythm, outOfRhythm), when the detector dropped or bridged a beat since the entry
//   before (widenedInRuns),
//   or when it lies further from the median of its unspoiled neighbours than their own spread,
//   or that of the minute around them, allows (a steady pulse's entries lie within a few ms of
//   each other, a breathing rhythm's within tens), judged last with the shifts found left out of
//   the medians, an entry that lay so among all its neighbours staying far outside a phone's
//   wander, as does a clear beat out of place far from the rhythm of the whole measurement whose
//   beats fit worse than usual (farFromNeighbours, farSpikeFit);
// - below that, the colour alone does not spoil an entry: a still fingertip's own trace swings
//   as far as the colour watch calls a shift now and then (its pulse swelling, its pressure
//   easing), with its beats as regular as ever. A stretch of a run that swings so is a shift when
//   its beats show it: one of its entries has a lost beat, fits the detector's average beat
//   poorly (poorFit: misfit, poorFitsOf), lies far from the rhythm of the whole measurement (a
//   run timed wholly inside a shift has no steady neighbours of its own), or is one of the weaker
//   signs below; in a phone's wander (raisedSwingOf), whose beats are bent more often, a poor fit
//   does not show it and an entry lies far only from that rhythm and its own neighbours both
//   (markShiftingSwings);
// - an entry far from its neighbours or with a lost beat while the colour swings more than usual
//   (raisedSwing, or the measurement's own raised swing where a phone's wander moves it more:
//   raisedSwingOf), or one that jumps away from the entries either side and back by several
//   times its run's usual step while the colour swings more than usual (more still where it
//   only just jumps so: spikeSwing), or by more still while its beats fit poorly, with no
//   phone's wander (a beat out of place that a varied pulse's spread hides from the far test:
//   spikesOf),
//   one with a lost beat right after the detectors started again, two entries side by side
//   whose beats fit poorly while the colour swings more than raisedSwing at either, or a stretch
//   of a steady rhythm whose beats all fit a little worse than usual while the colour swings a
//   little more than usual through it, or while they step further than usual, with no phone's
//   wander, or one whose beats all fit worse than usual, in a wander too (bentStretchesOf),
//   count as ones the capture spoiled too: a weak shift shows itself so (clean,
//   poorFitsTogether); within endedReach of a swing the colour watch saw end with the detectors
//   started again there is no wander's excuse (endedShiftsOf), nor for poorRun beats in a row
//   that fit poorly or lie out of place (poorRunsOf), nor for a beat far further out of place
//   than a wander bends one that the far test does not find (wanderSpike);
// - a shift spoils the shiftEdges entries either side of it in its run (its edges reach the
//   periods that border it) and, where it ends its run, the first shiftEdges of the next one (the
//   finger settling while the detectors, started again, fill their rings), and the means after it
//   as well (widenedInRuns; the means: clean);
// - a run after a restart starts with the detectors settling: its first entries that lie beyond
//   the run's own spread from their neighbours go too, up to the first that lies within it (their
//   first periods are tens of ms off, less than leastTolerance of a slow pulse's period)
//   (markSettling);
// - the entry of `rrBpmIntervals` beside it, the mean of the periods of the last 10 s, is spoiled
//   while such an entry lies less than meanReach entries before it, or an entry with a lost beat
//   that lay so (a detector still lost after a shift counts false periods into its means) or
//   lay anywhere in a measurement with lost beats in more than lostOften of its entries, unless
//   the detectors were started again after it (their mean then holds nothing from before; a
//   lifted finger starts them again too, so the entries after it are judged on their own), or
//   unless every such entry showed its shift by its beats' fit or place alone (no swing beyond
//   shiftSwing, no lost beat or rhythm, no moving phone) and the mean agrees with the intervals
//   kept over its reach, within a share of it or within their own standard error where they vary
//   much (timedFalsePeriods, agreesWithKept) (clean);
// - a measurement with more than lostShare of its entries, where the colour was still, at
//   lostLong times its median or more holds two rates, one twice the other (a diastolic wave
//   counted as a beat for most of it, or every other beat skipped for that long), and is refused
//   as such, whatever is left out (slowerRhythm);
// - a measurement with more than mostLeftOut of its entries left out, or fewer than leastKept
//   kept, is refused (clean).
//
// Pure: the same lists and evidence give the same result.

#include "HealthMonitor/Capture/HMHealthMonitor+MeasureState.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Evidence.hpp"

#include <cstddef>
#include <vector>

namespace HMHealthMonitor::Private::RRInterval {

struct CleanedIntervals {
    std::vector<double> rrIntervals;
    std::vector<double> rrBpmIntervals;
    IntervalCleaning cleaning;
    bool lastKept = true; // the last entry of the lists is among those kept
};

struct IntervalPass {
    struct Properties {
        // Entries: one a second, so ten is the detector's 10 s window of recent periods.
        static constexpr std::size_t meanReach = 10;
        // After a shift whose only signs were its beats' fit or place, a mean entry within this
        // share of the mean of the intervals kept over its reach holds none of its periods.
        static constexpr double meanAgreement = 0.02;
        // Or within this many standard errors of that mean, where its entries vary more.
        static constexpr double meanErrors = 2;
        // Entries either side of one the capture spoiled that are left out with it (a shift
        // swells and fades: its edges move the periods less than the colour watch can tell).
        static constexpr std::size_t shiftEdges = 2;
        // An entry is far from its neighbours (medianReach either side) beyond spreadFactor
        // times their spread (1.4826 times their median absolute deviation: a standard
        // deviation for normal spreads), or that of the entries within spreadReach either side
        // where it is larger, and beyond leastTolerance of their median. A median absolute
        // deviation of ten entries, some of them repeats of the one before, is at times half a
        // jittered pulse's own spread, and its own long and short beats then lie beyond five
        // times it; that of the fifty around holds within a few ms, so four times the larger of
        // the two keeps those beats and still takes a shift's false periods, while a stretch
        // whose rhythm bends (a deep breath) spreads the ten more than the fifty. (Over generated
        // still fingertips of pulses varying by 8 to 40 ms beat to beat, over 73 seeds of the
        // finger-shift table, 86 of their entries were left out with the ten's spread and five
        // times it, 13 with these.) The whole measurement's rhythm (a run timed inside a shift
        // judged against it) takes its spread from all its entries, and rhythmSpreadFactor times
        // it.
        static constexpr std::size_t medianReach = 5;
        // Where fewer unspoiled entries than this (the entry among them) lie within that reach,
        // it widens in the entry's run until so many do: of one or two, an entry lies within any
        // spread they show (the first entry of a measurement whose next ones a shift spoiled was
        // judged against itself alone).
        static constexpr std::size_t leastAround = 3;
        static constexpr double deviationScale = 1.4826;
        static constexpr std::size_t spreadReach = 25;
        static constexpr double spreadFactor = 4;
        static constexpr double rhythmSpreadFactor = 5;
        static constexpr double leastTolerance = 0.05;
        // A colour swing above this times the usual movement is a shift whatever the beats show:
        // a still fingertip's own swing stays below it in 998 entries of 1000 on real traces.
        static constexpr double shiftSwing = 2.5;
        // A detector that lost the rhythm: more than lostShare of the entries below lostShort or
        // above lostLong times the measurement's median (half a period and one and a half of it,
        // with the spread a resting pulse's rate shows within a minute between them).
        static constexpr double lostShort = 0.65;
        static constexpr double lostLong = 1.45;
        static constexpr double lostShare = 0.15;
        // Where more than this share of the entries has a lost beat, each lost beat spoils the
        // means after it (one beat lost in thirty moves a mean by 3 %: 5 bpm at 180), not only
        // one lost while the means still hold a shift.
        static constexpr double lostOften = 0.1;
        // An entry that steps away from the one before and back at the next by more than this
        // times the usual step of its run each time is a beat out of place (spikesOf).
        static constexpr double spikeFactor = 4;
        // Or whose two steps, one of them smaller than that, come to more than this times it
        // together, the smaller more than half of it: a beat out of place steps back by twice as
        // much as it stepped away where the next entry holds the period after it. (2.5: over 388
        // one-minute windows of real fingertips 7 more entries are left out, all in one window,
        // and none of the generated clean recordings'; 4 of 25 measurements whose result a shift
        // over a varying pulse had changed come out right.) A spike whose beats fit poorly is a
        // shift's only where its steps come to more than this together as well: a pulse
        // jittered by 40 ms steps just past the jump either side of a long period of its own now
        // and then, and that beat fits poorly by its place alone. (Over the real windows, as
        // they stand and as a phone's frames, 51 fewer entries are left out, in 9 windows; a
        // clean 75 bpm jittered by 40 ms keeps 5 more, its RMSSD 14.4 -> 15.7 ms against 15.0
        // over every beat it was made of; 5 of 21 measurements whose result a shift had
        // changed come out right.)
        static constexpr double lopsidedSpike = 2.5;
        // A colour swing above this times the usual movement is raised (about one entry in five
        // of a clean fingertip's lies above it): an entry far from its neighbours there, or with
        // a lost beat there, is taken for a shift, as one the colour watch saw is.
        static constexpr double raisedSwing = 1.2;
        // A spike that is not clear (its steps together under lopsidedSpike times the jump)
        // shows a shift in a raised swing only above this one: one entry in ten of a still
        // fingertip's swings above it (one in five above raisedSwing), and a pulse jittered by
        // 40 ms has a long period of its own that steps just past the jump either side now and
        // then. (A clean 75 bpm jittered so, whose own 915-ms period lay in a swing of 1.21,
        // keeps its 6 entries around it: RMSSD 16.8 -> 17.8 ms against 17.9 over every beat it
        // was made of; over the real windows 16 fewer entries are left out, in 3 windows, and 3
        // of 16 measurements whose result a shift had changed come out right. From 1.4 on, one
        // over a pulse paced by the breathing is changed, its shift's spike at 1.34.)
        static constexpr double spikeSwing = 1.25;
        // Where the raisedShare of a measurement's entries that swing most lie above more than
        // wanderingSwing (a phone's wander of several times the pulse: its spans move by far more
        // than each other), the swing they lie above is the raised one instead.
        static constexpr double raisedShare = 0.2;
        static constexpr double wanderingSwing = 1.3;
        // An entry whose beats the detector's average beat explains this many times worse than
        // it usually does in the measurement (the share of the beat's power it leaves, against
        // the median share) fits poorly. Two poor fits side by side while the colour swings more
        // than usual are a shift: a shifting finger bends the beats it lies over, while a real
        // long beat fits poorly on its own, and a clean measurement's poor fits lie apart.
        // (Six: one entry in twenty of a real fingertip's passes it alone; two side by side in a
        // raised swing came in about one 120-s measurement in eight.)
        static constexpr double poorFit = 6;
        // A stretch of bentReach entries either side of one whose median misfit lies above
        // bentFit times the measurement's median, its entries all within bentSpread of the
        // measurement's median, is bent by a shift (bentStretchesOf). A real fingertip's beats
        // fit worse for a while where the rhythm varies much (each beat's shape then changes
        // with the beats around it): not where it is steady. (Three: the median of eleven
        // steady entries lies above it in about one 60-s window in 150 of real fingertips and
        // generated pulses without a shift, and a 20-s shift of 2 levels over a jittered pulse
        // lifts it to 3 to 4.4.) In a phone's wander too: it bends a beat here and there, not
        // eleven in a row (of the 418 real and generated one-minute windows with a wander, 2
        // show such a stretch that nothing else left out; two 20-s shifts of 4 levels over a
        // pulse jittered by 8 ms raise the swing as a wander does and reach 3.5 and 5, and
        // stored an RMSSD of 15.5 and 15.8 ms against 11.1 and 11.3 when a wander excused
        // them).
        static constexpr std::size_t bentReach = 5;
        static constexpr double bentFit = 3;
        static constexpr double bentSpread = 0.1;
        // Or whose median misfit lies above swungFit times the usual while the median swing of
        // those entries lies above swungSwing: a weak shift bends the beats a little and swings
        // the colour a little through its seconds, each of which a real fingertip shows alone
        // (of 388 one-minute windows of real fingertips, 20 reach a median misfit of twice the
        // usual somewhere and 242 a median swing above 1.15, 3 both at one entry; generated
        // pulses without a shift neither). Two 20-s shifts of 2 levels over a pulse jittered by
        // 8 ms reach both in some of their seconds, the swing no further than 1.2.
        static constexpr double swungFit = 2;
        static constexpr double swungSwing = 1.15;
        // Or above swungFit times the usual while the median step from one of those entries to
        // the next lies above unsteadyStep times the measurement's median step: such a shift
        // moves the beats it bends, the colour no further than usual, by 5 to 16 ms one way and
        // the next the other, where a steady pulse's beats fit worse for a while with their
        // times as steady as ever. (A pulse jittered by 8 ms under shifts of 2 to 6 levels for
        // 10 to 40 s steps up to 1.6 to 3.6 times its usual step through them, and stored an
        // RMSSD of 11.2 to 15.9 ms against 9.4 to 13.2 at the same moments; over the real
        // fingertips' windows, as they stand and as a phone's frames, 17 more entries are left
        // out, in 4 windows.)
        static constexpr double unsteadyStep = 1.3;
        // In a phone's wander this many entries in a row whose beats fit poorly or lie out of
        // place (spikesOf), with none between that fits well in its place, are a shift
        // (poorRunsOf). (Five: of the 487 one-minute windows of real and generated fingertips
        // whose swing a phone's wander raises, 9 show a row so long; of 32 two-minute
        // measurements that two shifts of 20 s and 4 to 20 levels raise so, 28 show rows of five
        // to twelve.)
        static constexpr std::size_t poorRun = 5;
        // In a phone's wander, an entry that steps away from the one before and back at the next
        // by more than this times its run's jump (spikeFactor times its usual step) each time is
        // a shift's, in however short a row, where its neighbours' spread hides it from the far
        // test: a wander bends a beat by far less. (Over the real fingertips' windows as a
        // phone's frames, 231 beats out of place in a wander: none past 3.6 times but one among
        // a measurement's first entries, at 5.6; a shift of 6 levels over a pulse jittered by
        // 8 ms timed beats 9 to 15 times off, in rows of three that the poor fits beside them did
        // not lengthen to five, and two measurements of seeds made after the rules before it
        // stored an RMSSD of 28.4 and 30.0 ms against 12.5 and 12.1. Anywhere from 6 to 10 gives
        // the same; no real window changes.)
        static constexpr double wanderSpike = 7;
        // A clear spike (spikesOf) that lies far from the rhythm of the whole measurement and
        // whose beats fit this many times worse than usual is a false period, left out alone,
        // though its neighbours' spread hides it from the far test (a pulse jittered by 40 ms
        // spreads them by 200 ms and more). (Three, half a poor fit: a shift of 2 levels over
        // such a pulse timed a beat 190 ms early, a clear spike at 5.1 times the usual misfit,
        // and two measurements under such shifts stored an RMSSD of 18.7 and 17.4 ms against
        // 15.1; a real RR series' early beats fit as well as any, at 0.8. Over the real
        // fingertips' windows, as they stand and as a phone's frames, 4 more entries are left
        // out, in 4 windows.)
        static constexpr double farSpikeFit = 3;
        // Entries this near a stretch that swings as the colour watch calls a shift and ended
        // with the detectors started again are judged as a still fingertip's are, whatever the
        // measurement's wander (endedShiftsOf): such a stretch with its swelling and fading
        // edges is a shift, not a wander.
        static constexpr std::size_t endedReach = 4;
        // A measurement is refused when more than this share of its entries is left out, or
        // fewer than leastKept remain. Each entry left out is left out for its own signs, so
        // what is kept is the clean part: a phone's wander of ten times the pulse leaves out 40
        // to 50 % of some still fingertips' minutes (a beat timed off here and there, with its
        // neighbours and the means after it) whose kept half gives the rate within 5 bpm.
        static constexpr double mostLeftOut = 0.5;
        static constexpr std::size_t leastKept = 20;
    };

    // `evidence` goes entry for entry beside the lists (missing entries count as clean). The
    // lists are as long as each other; a refused measurement keeps no entry.
    [[nodiscard]] static CleanedIntervals clean(const std::vector<double>& rrIntervals,
                                                const std::vector<double>& rrBpmIntervals,
                                                const std::vector<IntervalEvidence>& evidence);
};

} // namespace HMHealthMonitor::Private::RRInterval
