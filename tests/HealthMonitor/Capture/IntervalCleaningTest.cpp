#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Cleaning.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

using HMHealthMonitor::Private::RRInterval::ColourWatch;
using HMHealthMonitor::Private::RRInterval::IntervalEvidence;
using HMHealthMonitor::Private::RRInterval::IntervalPass;

namespace intervalCleaningTest {

// A steady pulse near 800 ms with a few ms of timing noise, as the camera times it.
std::vector<double> steady(std::size_t n) {
    std::vector<double> rr;
    for (std::size_t i = 0; i < n; ++i) rr.push_back(800 + (i % 3 == 0 ? 3 : i % 3 == 1 ? -2 : 0));
    return rr;
}

IntervalEvidence shift() { return {3.0, 0, 0, false}; }
IntervalEvidence unseen() { return {1.0, 0, 4, false}; }
IntervalEvidence dropped() { return {1.0, 1, 0, false}; }
IntervalEvidence restart() { return {1.0, 0, 0, true}; }
IntervalEvidence raised() { return {1.3, 0, 0, false}; } // more than usual, less than a shift
IntervalEvidence lostAfterRestart() { return {1.0, 1, 0, true}; }
IntervalEvidence lostInRaised() { return {1.3, 1, 0, false}; }
// A swing the colour watch calls a shift, below one no still fingertip shows.
IntervalEvidence swinging() { return {1.8, 0, 0, false}; }
// The average beat matched at `match` in a swing of `swing`.
IntervalEvidence fitted(double swing, double match) { return {swing, 0, 0, false, match}; }

struct CleaningCase {
    const char* name;
    std::vector<double> rr;
    std::map<std::size_t, IntervalEvidence> evidence; // the rest are usual
    std::set<std::size_t> leftOut;                    // the entries expected to be left out
    double usualMatch = 1; // the usual entries' match of the average beat (1: none laid)
    std::vector<double> usualSwings = {1.0}; // the usual entries' swings, in turn
    // The means of recent periods where they are not the entry's own interval (ms); the rest are
    // that interval and 1 ms (told apart from it).
    std::map<std::size_t, double> means = {};
};

// A steady pulse whose detectors started again at entry 20 inside a shift, timed its false
// periods of 1300 ms up to entry 25, and started again at its end (entry 26).
std::vector<double> insideShift() {
    auto rr = steady(40);
    for (std::size_t i = 20; i <= 25; ++i) rr[i] = 1300;
    return rr;
}
std::map<std::size_t, IntervalEvidence> shiftedRun() {
    std::map<std::size_t, IntervalEvidence> evidence;
    for (std::size_t i = 20; i <= 25; ++i) evidence[i] = {2.2, 0, 0, i == 20};
    evidence[26] = restart();
    return evidence;
}

// A steady pulse with a shift over entries 20 to 23 whose end starts the detectors again at
// entry 24; they time their first periods off, by `first` at entries 24 and 25 and by `third` at
// entry 26.
std::vector<double> settling(double first, double third) {
    auto rr = steady(40);
    rr[24] = 800 + first;
    rr[25] = 800 + first;
    rr[26] = 800 + third;
    return rr;
}
std::map<std::size_t, IntervalEvidence> shiftThenRestart() {
    return {{20, shift()}, {21, shift()}, {22, shift()}, {23, shift()}, {24, restart()}};
}

// Entries `from` to `to` whose beats the average beat fits at `match` (0.98: 4 % of their power
// left) in a swing of `swing`.
std::map<std::size_t, IntervalEvidence> bentBeats(std::size_t from, std::size_t to,
                                                  double swing = 1.0, double match = 0.98) {
    std::map<std::size_t, IntervalEvidence> evidence;
    for (auto i = from; i <= to; ++i) evidence[i] = fitted(swing, match);
    return evidence;
}
std::map<std::size_t, IntervalEvidence> bentStretch(double swing) { return bentBeats(20, 33, swing); }

// Entries 20 to 33 whose beats the average beat fits a little worse than usual, at 0.9874 (2.5 %
// of their power left), the colour still.
std::map<std::size_t, IntervalEvidence> slightlyBentStretch() {
    return bentBeats(20, 33, 1.0, 0.9874);
}

// A steady pulse whose entries 20 to 33 lie 790 and 810 ms in turn: each beat moved 10 ms one way
// and the next the other, steps of 20 ms against the pulse's own 2 to 5.
std::vector<double> unsteadyStretch() {
    auto rr = steady(60);
    for (std::size_t i = 20; i <= 33; ++i) rr[i] = i % 2 == 0 ? 790 : 810;
    return rr;
}

// Entries `from` to `to` whose beats the average beat fits poorly (a tenth of their power left)
// in a swing of 1.3, but those in `unlaid`, which it was laid over none of.
std::map<std::size_t, IntervalEvidence> poorRow(std::size_t from, std::size_t to,
                                                const std::set<std::size_t>& unlaid) {
    std::map<std::size_t, IntervalEvidence> evidence;
    for (auto i = from; i <= to; ++i) evidence[i] = fitted(1.3, unlaid.count(i) ? 1 : 0.9);
    return evidence;
}

std::set<std::size_t> range(std::size_t from, std::size_t to) {
    std::set<std::size_t> entries;
    for (auto i = from; i <= to; ++i) entries.insert(i);
    return entries;
}


TEST(IntervalCleaningTest, LeavesOutWhatTheCaptureAndTheNeighboursShowSpoiled) {
    auto outlier = steady(40);
    outlier[20] = 1000; // a missed beat's stretch
    auto early = steady(40);
    early[5] = 690; // an extra beat, 14 % early: far for a steady pulse
    auto late = steady(40);
    late[20] = 900; // a beat 100 ms late
    auto slightlyLate = steady(40);
    slightlyLate[30] = 830; // 30 ms: ten times the pulse's spread, under a twentieth of its period
    // A detector that lost the rhythm for twelve seconds: a diastolic wave taken for the beat now
    // and then, each period half or one and a half of the pulse's. A fifth of the entries lie so.
    auto lostForAWhile = steady(60);
    for (std::size_t i = 30; i <= 41; ++i) lostForAWhile[i] = i % 2 == 0 ? 400 : 1200;
    // Two beats out of place in a minute, as a real early beat and a skipped one are.
    auto twoOutOfPlace = steady(60);
    twoOutOfPlace[20] = 400;
    twoOutOfPlace[40] = 1200;
    // A pulse jittered beat to beat (800, 850, 760 ms in turn: steps of 40 to 90, usually 50), with
    // a beat out of place at entry 20: 570 ms, 280 ms below the entry before and 230 below the one
    // after, over four times the usual step, though within the spread of its neighbours (their
    // median 800, its distance 230 against four times 1.4826 times their median deviation of 40).
    // Its means of ten seconds hardly move (803 ms throughout).
    std::vector<double> jittered;
    for (std::size_t i = 0; i < 60; ++i) jittered.push_back(i % 3 == 0 ? 800 : i % 3 == 1 ? 850 : 760);
    jittered[20] = 570;
    // A pulse jittered beat to beat (730 to 870 ms) whose entries 24 to 36 happen to lie within
    // 3 ms of 800, but for a long period of its own at entry 30 (870 ms): 70 ms beyond them, over
    // a twentieth of the period and many times their own deviation, though within four times the
    // spread of the minute around it (1.4826 times its median deviation of 19).
    std::vector<double> jitteredCalm;
    const double jitter[] = {760, 840, 800, 730, 870, 790, 820, 750, 860, 810, 780, 840};
    for (std::size_t i = 0; i < 60; ++i) jitteredCalm.push_back(jitter[i % 12]);
    const double calm[] = {800, 802, 798, 801, 799, 803, 870, 800, 802, 798, 801, 799, 803};
    for (std::size_t i = 0; i < 13; ++i) jitteredCalm[24 + i] = calm[i];
    std::map<std::size_t, double> jitteredMeans;
    for (std::size_t i = 0; i < jittered.size(); ++i) jitteredMeans[i] = 803;
    // The same pulse with a long period of its own at entry 23: 1060 ms, 210 above the entry
    // before and 260 above the one after, each just past four times the usual step (the two
    // together under two and a half times that).
    auto jitteredLong = jittered;
    jitteredLong[23] = 1060;
    // The same pulse with a beat timed 400 ms early at entry 21 between two timed late (950 ms,
    // as are entries 20 and 23): 550 ms below either, a clear beat out of place. Far from the
    // rhythm of the whole measurement (800 ms, its deviation 40), though its neighbours, spread
    // so (their deviation 90 about 850), take it in.
    auto jitteredFarEarly = jittered;
    jitteredFarEarly[19] = 850;
    jitteredFarEarly[20] = 950;
    jitteredFarEarly[21] = 400;
    jitteredFarEarly[22] = 950;
    jitteredFarEarly[23] = 950;
    // A detector that lost the beats for seven seconds: its entries time three beats as one and
    // its means hold them (1900 ms against about 800); too few for a lost rhythm, and each
    // other's neighbours.
    auto lostStretch = steady(100);
    std::map<std::size_t, double> lostStretchMeans;
    for (std::size_t i = 40; i <= 46; ++i) {
        lostStretch[i] = 2400;
        lostStretchMeans[i] = 1900;
    }
    std::vector<double> slowVaried;
    std::map<std::size_t, double> slowVariedMeans;
    for (std::size_t i = 0; i < 40; ++i) {
        slowVaried.push_back(i % 3 == 0 ? 1250 : i % 3 == 1 ? 1400 : 1100);
        slowVariedMeans[i] = 1250;
    }
    auto breathingDip = steady(40);
    const double dip[] = {760, 720, 690, 680, 690, 720, 760};
    for (std::size_t i = 0; i < 7; ++i) breathingDip[18 + i] = dip[i];
    const std::map<std::size_t, IntervalEvidence> dipSwing{
        {20, swinging()}, {21, swinging()}, {22, swinging()}};
    std::vector<double> breathing;
    for (int i = 0; i < 60; ++i) breathing.push_back(800 + 60 * std::sin(2 * std::numbers::pi * i / 5.0));
    auto shortFirst = steady(40);
    shortFirst[0] = 650;
    // A pulse paced by the breathing, four entries a breath (950, 1000, 1050, 1000 ms), with a
    // beat timed 190 ms early at entry 30 beside a shift (poor fits side by side in a raised
    // swing over entries 33 to 36). Among all its neighbours, half of which lie at 1000 as do
    // half the measurement's, it is far: beyond a twentieth of 1000 ms. Once the shift's edges
    // (31 to 38) are left out of them, the six left (25 to 30) spread so that it lies within
    // four times their deviation (140 ms against 148).
    // Its means of ten seconds hold a breath and more (1001 ms throughout).
    std::vector<double> breathingEarly;
    std::map<std::size_t, double> breathingEarlyMeans;
    for (std::size_t i = 0; i < 60; ++i) {
        breathingEarly.push_back(i % 4 == 0 ? 950 : i % 4 == 2 ? 1050 : 1000);
        breathingEarlyMeans[i] = 1001;
    }
    breathingEarly[30] = 860;
    const CleaningCase cases[] = {
        {"clean", steady(40), {}, {}},
        {"breathing rhythm", breathing, {}, {}},
        {"one interval far out", outlier, {}, {20}},
        {"an early beat on a steady pulse", early, {}, {5}},
        // The shift's entry, two either side, and the means of the ten seconds after it.
        {"a shift", steady(40), {{10, shift()}}, range(8, 19)},
        {"a moving phone", steady(40), {{10, unseen()}}, range(8, 19)},
        // Detectors started again after the shift: their means hold nothing from it.
        {"a shift, then a restart", steady(40), {{10, shift()}, {14, restart()}}, range(8, 13)},
        {"a dropped beat", steady(40), {{7, dropped()}}, {7}},
        // Three lost beats in a minute (one entry in twenty): each goes alone, its means stay.
        {"beats lost now and then", steady(60), {{10, dropped()}, {30, dropped()}, {50, dropped()}},
         {10, 30, 50}},
        {"a shift at the end", steady(30), {{29, shift()}}, range(27, 29)},
        // The first entry, 150 ms short, with the edges of a shift at entry 3 spoiling all the
        // rest of its reach: judged against the entries kept beyond them, it is far.
        {"a short first entry beside a shift's edges", shortFirst, {{3, shift()}}, range(0, 12)},
        // A weak shift: a false period while the colour swings more than usual counts as a shift
        // (its edges go too); either sign alone leaves out only itself. Shown by its place
        // alone, its means go only while fewer than half of the ten entries up to them are kept
        // or while they lie more than 2 % from those entries' mean: the means of 23 on agree.
        {"a false period in a raised swing", late, {{20, raised()}}, range(18, 22)},
        {"a false period in the usual swing", late, {}, {20}},
        {"a raised swing alone", steady(40), {{20, raised()}}, {}},
        {"a beat lost in a raised swing", steady(40), {{20, lostInRaised()}}, range(18, 29)},
        // A beat lost as soon as the detectors started again: the shift had not ended. The
        // entries before the restart were timed by the detectors before it, seconds earlier:
        // they are no edges of it.
        {"a beat lost right after a restart", steady(40), {{14, lostAfterRestart()}}, range(14, 23)},
        // Beats the average beat fits poorly (a tenth of their power left against the usual
        // fiftieth): two side by side while the colour swings more than usual are a shift.
        // Their edges reach 23; from 28 on, five of the ten entries up to a mean are kept.
        {"two poor fits in a raised swing", steady(40), {{20, fitted(1.3, 0.9)}, {21, fitted(1.0, 0.9)}},
         range(18, 27), 0.99},
        // The means after them holding a false period (5 % off) go for their ten entries.
        {"two poor fits in a raised swing, the means after them off", steady(40),
         {{20, fitted(1.3, 0.9)}, {21, fitted(1.0, 0.9)}}, range(18, 29), 0.99, {1.0},
         [] {
             std::map<std::size_t, double> means;
             for (std::size_t i = 20; i <= 29; ++i) means[i] = 841;
             return means;
         }()},
        // On a slow pulse that varies by a tenth of its period (1250, 1400, 1100 ms in turn, its
        // means 1250): the five entries kept up to entry 28 lie 2.4 % off on average, within
        // twice their standard error (56 ms), so its mean agrees.
        {"two poor fits in a raised swing on a slow, varied pulse", slowVaried,
         {{20, fitted(1.3, 0.9)}, {21, fitted(1.0, 0.9)}}, range(18, 27), 0.99, {1.0}, slowVariedMeans},
        {"usual fits", steady(40), {}, {}, 0.99},
        {"one poor fit in a raised swing, as a real long beat's", steady(40),
         {{20, fitted(1.3, 0.9)}}, {}, 0.99},
        {"two poor fits in the usual swing", steady(40), {{20, fitted(1.0, 0.9)}, {21, fitted(1.0, 0.9)}},
         {}, 0.99},
        // A phone's wander of several times the pulse moves some spans far more than others: one
        // entry in two swings 1.45 times the usual movement here. A swing is raised against what
        // the measurement's own entries show (the fifth of them that swing most), not against a
        // fingertip with a wander of the pulse's size: a false period in it goes alone within
        // that swing, with its edges beyond it.
        {"a false period in a phone's wander, within its usual swing", late,
         {{20, fitted(1.3, 1)}}, {20}, 1, {1.0, 1.45}},
        {"a false period in a phone's wander, beyond its usual swing", late,
         {{20, fitted(1.48, 1)}}, range(18, 22), 1, {1.0, 1.45}},
        // The wander bends its beats more often: poor fits side by side are its own.
        {"two poor fits in a phone's wander, within its usual swing", steady(40),
         {{20, fitted(1.3, 0.9)}, {21, fitted(1.0, 0.9)}}, {}, 0.99, {1.0, 1.45}},
        {"two poor fits in a phone's wander, beyond its usual swing", steady(40),
         {{20, fitted(1.48, 0.9)}, {21, fitted(1.0, 0.9)}}, {}, 0.99, {1.0, 1.45}},
        {"two poor fits apart in a raised swing", steady(40),
         {{20, fitted(1.3, 0.9)}, {22, fitted(1.3, 0.9)}}, {}, 0.99},
        // Four times the usual misfit, not six.
        {"two fits a little worse than usual in a raised swing", steady(40),
         {{20, fitted(1.3, 0.96)}, {21, fitted(1.3, 0.96)}}, {}, 0.99},
        // A beat lost while the means still hold a shift: its means reach ten entries on.
        {"a beat lost in the means after a shift", steady(60), {{10, shift()}, {16, dropped()}},
         range(8, 25)},
        {"a beat lost once the means after a shift are clean", steady(60),
         {{10, shift()}, {21, dropped()}}, [] { auto s = range(8, 19); s.insert(21); return s; }()},
        // A swing the colour watch calls a shift, with the beats as regular as ever: a still
        // fingertip's own trace swings so now and then.
        {"a swing with steady beats", steady(40), {{20, swinging()}, {21, swinging()}, {22, swinging()}},
         {}},
        // The same swing with a beat lost in it is a shift from its first entry to its last; the
        // means of the ten seconds after the lost beat hold its false period.
        {"a swing with a beat lost in it", steady(40),
         {{20, swinging()}, {21, {1.8, 1, 0, false}}, {22, swinging()}}, range(18, 30)},
        // With a poor fit in it: its edges reach 24, and from 29 on five of the ten entries up
        // to a mean are kept.
        {"a swing with a poor fit in it", steady(40),
         {{20, swinging()}, {21, fitted(1.8, 0.9)}, {22, swinging()}}, range(18, 28), 0.99},
        {"a swing with a poor fit in it, in a phone's wander", steady(40),
         {{20, swinging()}, {21, fitted(1.8, 0.9)}, {22, swinging()}}, {}, 0.99, {1.0, 1.45}},
        // A breathing dip of seven seconds (down to 680 ms) with the colour swinging over its
        // deepest three: those lie far from the rhythm of the whole measurement (beyond a
        // twentieth of 800 ms, its spread being a few ms) though within their neighbours'. Its
        // edges reach 24, and from 29 on five of the ten entries up to a mean are kept. In a
        // phone's wander they lie far from that rhythm alone, as a varied pulse's do.
        {"a breathing dip in a swing", breathingDip, dipSwing, range(18, 28)},
        {"a breathing dip in a swing, in a phone's wander", breathingDip, dipSwing, {}, 1,
         {1.0, 1.45}},
        // The detectors started again inside a shift and timed its false periods: against the
        // whole measurement they are far. The shift's end starts them again; the first two
        // entries after it are its fading edge, the two before its start are not touched.
        {"a run timed inside a shift", insideShift(), shiftedRun(), range(20, 27)},
        // Detectors started again after a shift time their first periods off by tens of ms while
        // they settle: an entry the run begins with lies beyond the run's own spread (here a few
        // ms) though within a twentieth of the period. It goes with the shift's fading edge,
        // while later in a run the twentieth still holds.
        {"a detector still settling after a shift's end", settling(-80, -30), shiftThenRestart(),
         range(18, 26)},
        {"a detector settled after a shift's fading edge", settling(-80, 3), shiftThenRestart(),
         range(18, 25)},
        {"a period 30 ms off within a run", slightlyLate, {}, {}},
        // It goes alone, before the shift's edges; from 43 on five of the ten entries up to a
        // mean are kept.
        {"a beat far from its neighbours beside a shift's edges", breathingEarly,
         poorRow(33, 36, {}), range(30, 42), 0.99, {1.0}, breathingEarlyMeans},
        // Timed while the detector had lost the rhythm: those entries, two either side, and the
        // means of the ten seconds after the last (23 of 60, so still a measurement).
        {"a detector that lost the rhythm", lostForAWhile, {}, range(28, 50)},
        // Their means move by a twelfth of their step or so.
        {"two beats out of place", twoOutOfPlace, {}, {20, 40}, 1, {1.0}, {{20, 770}, {40, 833}}},
        // A beat out of place on a jittered pulse while the colour swings more than usual is a
        // shift: it and its edges go; the means after it agree with the entries kept.
        {"a beat out of place in a raised swing", jittered, {{20, raised()}}, range(18, 22), 1,
         {1.0}, jitteredMeans},
        {"a beat out of place in the usual swing", jittered, {}, {}, 1, {1.0}, jitteredMeans},
        // A jittered pulse's own long period is judged against the spread of the minute around
        // it, not of ten entries that happen to lie close.
        {"a pulse's own long period where its neighbours happen to lie close", jitteredCalm, {},
         {}},
        // One only just out of place (a long period of the pulse's own, as a jittered pulse has
        // now and then) in a swing just above the usual, as one entry in five of a still
        // fingertip's lies, is kept; further above the usual it is a shift's.
        {"a long period of the pulse's own in a swing just above the usual", jitteredLong,
         {{23, fitted(1.22, 1)}}, {}, 1, {1.0}, jitteredMeans},
        {"a long period of the pulse's own in a raised swing", jitteredLong, {{23, raised()}},
         range(21, 25), 1, {1.0}, jitteredMeans},
        // Fitting poorly (a tenth of its power left against the usual fiftieth), it is one too.
        {"a beat out of place that fits poorly", jittered, {{20, fitted(1.0, 0.9)}}, range(18, 22),
         0.99, {1.0}, jitteredMeans},
        {"a beat in its place that fits poorly", jittered, {{19, fitted(1.0, 0.9)}}, {}, 0.99, {1.0},
         jitteredMeans},
        // Fitting worse than usual (4 times the usual misfit, under a poor fit), it is a false
        // period, left out alone; fitting as well as any, it may be the pulse's own early beat.
        {"a clear beat out of place far from the whole rhythm that fits worse than usual",
         jitteredFarEarly, {{21, fitted(1.0, 0.96)}}, {21}, 0.99, {1.0}, jitteredMeans},
        {"a clear beat out of place far from the whole rhythm that fits as usual", jitteredFarEarly,
         {}, {}, 0.99, {1.0}, jitteredMeans},
        // A beat only just out of place fits poorly by its place alone (the half period before
        // its upstroke holds the beat before at another phase than the average beat's): it is
        // the pulse's own.
        {"a long period of the pulse's own that fits poorly", jitteredLong,
         {{23, fitted(1.0, 0.9)}}, {}, 0.99, {1.0}, jitteredMeans},
        // In a phone's wander (one entry in two swinging 1.45 times the usual movement) the
        // spans that swing most are the wander's.
        {"a beat out of place in a phone's wander", jittered, {{20, fitted(1.48, 1)}}, {}, 1,
         {1.0, 1.45}, jitteredMeans},
        // The stretch and two entries either side, and the means of the ten seconds after it.
        {"a stretch of lost beats", lostStretch, {}, range(38, 55), 1, {1.0}, lostStretchMeans},
        // Fourteen seconds of beats the average beat fits worse than usual (4 % of their power
        // left against the usual 1 %: no poor fit) at a steady rhythm, with the colour still: a
        // shift that bends each beat a little. Its edges reach 35, and from 40 on five of the ten
        // entries up to a mean are kept. In a phone's wander as well: the wander bends a beat here
        // and there, not fourteen in a row. At a rhythm that varies by more than a tenth of its
        // period within eleven seconds (a breathing one: 740 to 860 ms) the beats' shapes vary
        // with it.
        {"a stretch of bent beats", steady(60), bentStretch(1.0), range(18, 39), 0.995},
        {"a stretch of bent beats at a rhythm that varies much", breathing, bentStretch(1.0), {},
         0.995},
        {"a stretch of bent beats in a phone's wander", steady(60), bentStretch(1.0),
         range(18, 39), 0.995, {1.0, 1.45}},
        {"a few bent beats", steady(60), bentBeats(20, 24), {}, 0.995},
        // Beats that fit a little worse than usual (2.5 times the usual 1 % left) with the colour
        // still are a shift's where their times step further from each other than the
        // measurement's do: a weak shift moves each beat it bends. With the pulse's own steady
        // times, or stepping so with beats that fit as usual, they are a still fingertip's, and
        // in a phone's wander, which moves the colour and bends beats more, so are they.
        {"a stretch of beats a little bent, timed unsteadily", unsteadyStretch(),
         slightlyBentStretch(), range(18, 39), 0.995},
        {"a stretch of beats a little bent, timed steadily", steady(60), slightlyBentStretch(), {},
         0.995},
        {"a stretch of beats timed unsteadily that fit as usual", unsteadyStretch(), {}, {}, 0.995},
        {"a stretch of beats a little bent, timed unsteadily, in a phone's wander",
         unsteadyStretch(), slightlyBentStretch(), {}, 0.995, {1.0, 1.45}},
        // In a phone's wander, poor fits side by side beside a swing that the colour watch saw end
        // (the detectors started again right after it) are a shift's: the wander's own swings do
        // not end so. The two entries after the restart are its fading edge.
        {"two poor fits in a phone's wander beside a shift that ended", steady(40),
         {{20, fitted(1.3, 0.9)}, {21, fitted(1.0, 0.9)}, {22, swinging()}, {23, swinging()},
          {24, restart()}},
         range(18, 25), 0.99, {1.0, 1.45}},
        {"two poor fits in a phone's wander beside a swing that did not end so", steady(40),
         {{20, fitted(1.3, 0.9)}, {21, fitted(1.0, 0.9)}, {22, swinging()}, {23, swinging()}}, {},
         0.99, {1.0, 1.45}},
        // Five in a row, though, are a shift's, in a phone's wander too: the wander bends a beat
        // here and there, a shift every beat it lies over. A beat the average beat was laid over
        // none of (placed without it) does not break the row. Their edges reach 26 (27), and
        // from 31 (32) on five of the ten entries up to a mean are kept.
        {"five poor fits in a row in a phone's wander", steady(40), poorRow(20, 24, {}),
         range(18, 30), 0.99, {1.0, 1.45}},
        {"five poor fits in a row in a phone's wander, one beat between placed without the average",
         steady(40), poorRow(20, 25, {22}), range(18, 31), 0.99, {1.0, 1.45}},
        {"four poor fits in a row in a phone's wander", steady(40), poorRow(20, 23, {}), {}, 0.99,
         {1.0, 1.45}},
        // A beat out of place between two in theirs (830 ms, 30 ms from either) counts in the
        // row as a poor fit does.
        {"four poor fits and a beat out of place in a row in a phone's wander",
         [] {
             auto rr = steady(40);
             rr[22] = 830;
             return rr;
         }(),
         [] {
             auto row = poorRow(20, 24, {});
             row[22] = fitted(1.3, 0.99);
             return row;
         }(),
         range(18, 30), 0.99, {1.0, 1.45}},
        {"five poor fits in a phone's wander, one beat between fitting well", steady(40),
         [] {
             auto row = poorRow(20, 25, {});
             row[22] = fitted(1.3, 0.99);
             return row;
         }(),
         {}, 0.99, {1.0, 1.45}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<IntervalEvidence> evidence;
        for (std::size_t i = 0; i < c.rr.size(); ++i)
            evidence.push_back({c.usualSwings[i % c.usualSwings.size()], 0, 0, false, c.usualMatch});
        for (const auto& [i, e] : c.evidence) evidence[i] = e;
        std::vector<double> means;
        for (const double v : c.rr) means.push_back(v + 1); // told apart from the intervals
        for (const auto& [i, mean] : c.means) means[i] = mean;
        const auto cleaned = IntervalPass::clean(c.rr, means, evidence);
        std::vector<double> keptRR, keptMeans;
        for (std::size_t i = 0; i < c.rr.size(); ++i) {
            if (c.leftOut.count(i)) continue;
            keptRR.push_back(c.rr[i]);
            keptMeans.push_back(means[i]);
        }
        EXPECT_EQ(cleaned.rrIntervals, keptRR);
        EXPECT_EQ(cleaned.rrBpmIntervals, keptMeans);
        EXPECT_EQ(cleaned.cleaning.collected, c.rr.size());
        EXPECT_EQ(cleaned.cleaning.leftOut, c.leftOut.size());
        EXPECT_EQ(cleaned.lastKept, !c.leftOut.count(c.rr.size() - 1));
        EXPECT_TRUE(cleaned.cleaning.refusal.empty()) << cleaned.cleaning.refusal;
    }
}

// A detector that counted a diastolic wave as a beat for most of a measurement times half
// periods there and the pulse's own elsewhere: the entries hold two rates, one twice the other,
// and the lists cannot tell which is the pulse's. Beats skipped while the finger shifts, a few
// beats skipped, or a short stretch counted twice under the pulse's own rhythm are no such case.
TEST(IntervalCleaningTest, RefusesBeatsCountedAtTwoRates) {
    struct TwoRates {
        const char* name;
        std::size_t slowFrom, slowTo; // the entries at 1330 ms, [from, to); the rest at 665
        bool swingingThere;
        bool refused;
    };
    const TwoRates cases[] = {
        {"the pulse's own beats for the first 13 of 50", 0, 13, false, true},
        {"the same while the finger shifts", 0, 13, true, false},
        {"a few beats skipped (6 of 50)", 20, 26, false, false},
        {"counted twice for 13 of 50 under the pulse's rhythm", 13, 50, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> rr;
        std::vector<IntervalEvidence> evidence(50, IntervalEvidence{1.0, 0, 0, false});
        for (std::size_t i = 0; i < 50; ++i) {
            const bool slow = i >= c.slowFrom && i < c.slowTo;
            rr.push_back((slow ? 1330 : 665) + (i % 3 == 0 ? 3 : i % 3 == 1 ? -2 : 0));
            if (slow && c.swingingThere) evidence[i] = swinging();
        }
        const auto cleaned = IntervalPass::clean(rr, rr, evidence);
        EXPECT_EQ(cleaned.cleaning.twoRates, c.refused) << cleaned.cleaning.refusal;
        if (!c.refused) continue;
        EXPECT_TRUE(cleaned.rrIntervals.empty());
        EXPECT_NE(cleaned.cleaning.refusal.find("two rates"), std::string::npos);
        EXPECT_NE(cleaned.cleaning.refusal.find("13 of 50"), std::string::npos);
    }
}

TEST(IntervalCleaningTest, RefusesAMeasurementLeftWithTooLittle) {
    struct Refusal {
        const char* name;
        std::size_t length;
        std::vector<std::size_t> shifts;
        bool refused;
        std::vector<std::size_t> lostBeats = {};
    };
    const Refusal cases[] = {
        // 12 of 40 left out: a measurement.
        {"one shift", 40, {10}, false},
        // Two shifts of one entry each, far apart, in 50 entries: 2 × 12 = 24 left out, under half,
        // and 26 kept: a measurement.
        {"shifts under half", 50, {10, 35}, false},
        // Two shifts of three seconds each in 50 entries: 2 × 14 = 28 left out, over half.
        {"long shifts", 50, {10, 11, 12, 30, 31, 32}, true},
        // 12 left out of 30 is under half, but only 18 remain.
        {"too few left", 30, {10}, true},
        // A short measurement with nothing spoiled stays a measurement however short.
        {"short and clean", 8, {}, false},
        // A beat lost every eight seconds (seven entries of 60, more than one in ten): each lost
        // beat's false period is in the means of the ten seconds after it, 55 entries in all.
        {"a detector that loses beats often", 60, {}, true, {5, 13, 21, 29, 37, 45, 53}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<IntervalEvidence> evidence(c.length, IntervalEvidence{1.0, 0, 0, false});
        for (const auto i : c.shifts) evidence[i] = shift();
        for (const auto i : c.lostBeats) evidence[i] = dropped();
        const auto rr = steady(c.length);
        const auto cleaned = IntervalPass::clean(rr, rr, evidence);
        EXPECT_EQ(!cleaned.cleaning.refusal.empty(), c.refused) << cleaned.cleaning.refusal;
        if (!c.refused) continue;
        EXPECT_TRUE(cleaned.rrIntervals.empty());
        EXPECT_TRUE(cleaned.rrBpmIntervals.empty());
        EXPECT_NE(cleaned.cleaning.refusal.find(std::to_string(cleaned.cleaning.leftOut) + " of " +
                                                std::to_string(c.length)),
                  std::string::npos)
            << cleaned.cleaning.refusal;
    }
}

TEST(IntervalCleaningTest, MissingEvidenceCountsAsClean) {
    const auto rr = steady(30);
    const auto cleaned = IntervalPass::clean(rr, rr, {});
    EXPECT_EQ(cleaned.rrIntervals, rr);
    EXPECT_EQ(cleaned.cleaning.leftOut, 0u);
}

// The colour watch over a pulse of 1.2 Hz (frames at 30 a second) with a slow pressure drift,
// then a shift of a few times the pulse for five seconds, then the pulse again.
TEST(IntervalCleaningTest, ColourWatchSeesAShiftAndItsEnd) {
    ColourWatch watch;
    const auto value = [](double t) {
        const double pulse = std::sin(2 * std::numbers::pi * 1.2 * t);
        const double drift = 3 * std::sin(2 * std::numbers::pi * 0.03 * t); // no shift
        const bool shifting = t >= 20 && t < 25;
        const double swing = shifting ? 3 * std::sin(2 * std::numbers::pi * 0.7 * t) : 0;
        return pulse + drift + swing;
    };
    std::vector<double> ends;
    double largestBefore = 0, largestDuring = 0, largestAfter = 0;
    for (int k = 0; k < 40 * 30; ++k) {
        const double t = k / 30.0;
        if (watch.feed(value(t), t)) ends.push_back(t);
        if (k % 30 != 29) continue; // an entry a second
        const auto e = watch.entry(t, 0, false);
        double& largest = t < 20 ? largestBefore : t < 28 ? largestDuring : largestAfter;
        largest = std::max(largest, e.swing);
    }
    EXPECT_LT(largestBefore, ColourWatch::Properties::shiftingRatio);
    EXPECT_GT(largestDuring, 2 * ColourWatch::Properties::shiftingRatio);
    EXPECT_LT(largestAfter, ColourWatch::Properties::shiftingRatio);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0], 26, 1.1); // the first span after the shift that moves as usual
}

// The colour watch over the same pulse when the colour swings in its first seconds, before it
// has learnt the usual movement. A finger that shifts by a few times the pulse is found once the
// later spans show the usual: the detectors start again, and the entries timed during the shift
// are given its swing. A first swing of less (a phone's wander, larger for a while) is left as
// it was learnt.
TEST(IntervalCleaningTest, ColourWatchFindsAShiftInTheFirstSeconds) {
    struct Case {
        const char* name;
        double size; // the swing, times the pulse's
        bool found;
    };
    for (const auto& c : std::vector<Case>{{"a shift of three times the pulse", 3, true},
                                           {"a swing of about twice the usual", 1.2, false}}) {
        ColourWatch watch;
        const auto value = [&](double t) {
            const double pulse = std::sin(2 * std::numbers::pi * 1.2 * t);
            const bool shifting = t >= 2 && t < 6;
            return pulse + (shifting ? c.size * std::sin(2 * std::numbers::pi * 0.7 * t) : 0);
        };
        std::vector<double> ends;
        std::vector<IntervalEvidence> evidence;
        std::vector<double> times;
        for (int k = 0; k < 40 * 30; ++k) {
            const double t = k / 30.0;
            if (watch.feed(value(t), t)) {
                ends.push_back(t);
                watch.amend(evidence);
            }
            if (k % 30 != 29) continue;
            evidence.push_back(watch.entry(t, 0, false));
            times.push_back(t);
        }
        // An entry's spans reach back 2.7 s: those from 10 s on lie after the shift.
        double during = 0, after = 0;
        for (std::size_t i = 0; i < evidence.size(); ++i) {
            double& largest = times[i] < 10 ? during : after;
            largest = std::max(largest, evidence[i].swing);
        }
        if (c.found) {
            ASSERT_EQ(ends.size(), 1u) << c.name;
            EXPECT_GT(ends[0], 8) << c.name; // twice the spans it learns the usual from
            EXPECT_LT(ends[0], 21) << c.name;
            EXPECT_GT(during, ColourWatch::Properties::firstShiftRatio) << c.name;
        } else {
            EXPECT_TRUE(ends.empty()) << c.name;
            EXPECT_LT(during, ColourWatch::Properties::firstShiftRatio) << c.name;
        }
        EXPECT_LT(after, ColourWatch::Properties::shiftingRatio) << c.name;
    }
}

// The colour watch over the same pulse with a phone's wander that sets in after the first 20 s
// and stays: a swing at about the breathing's pace whose height rises and falls about its own
// (by 60 % either way) every few seconds. Its first spans are taken for shifts, as a finger that
// starts to move would be, but the wander is learnt as the usual: in the last minute no shift
// ends, and the detectors run on.
TEST(IntervalCleaningTest, ColourWatchLearnsAWanderThatStays) {
    struct Case {
        double height;  // the wander's, times the pulse's
        double seconds; // the period of its rise and fall
    };
    for (const auto& c : std::vector<Case>{{1.0, 5}, {1.0, 7}, {1.2, 5}}) {
        ColourWatch watch;
        const auto value = [&](double t) {
            const double pulse = std::sin(2 * std::numbers::pi * 1.2 * t);
            if (t < 20) return pulse;
            const double rise = std::sin(2 * std::numbers::pi * t / c.seconds);
            const double height = c.height * (1 + 0.6 * rise);
            return pulse + height * std::sin(2 * std::numbers::pi * 0.45 * t);
        };
        std::vector<double> ends;
        for (int k = 0; k < 120 * 30; ++k) {
            const double t = k / 30.0;
            if (watch.feed(value(t), t)) ends.push_back(t);
        }
        const auto late = std::count_if(ends.begin(), ends.end(), [](double t) { return t >= 60; });
        EXPECT_EQ(late, 0) << "wander " << c.height << " times the pulse, rising and falling every "
                           << c.seconds << " s";
    }
}

} // namespace intervalCleaningTest
