// The hand-run evaluation of the engine's heart rate: it reads every real trace of a folder in
// windows of a minute and a table of generated recordings through the engine and through the
// plain peer, and prints per set the share rated, the share of the rated within the bound, and the
// median and worst error, for what the app stores (the collector's pulse verdict, then the
// interval pass with its refusal, and the record's mean rate over the kept entries), for the
// collector alone (its verdict and the mean of its running rates), for the peer and for the peer
// gated on its periodicity. The
// pulse verdict's bound is then set leave-one-subject-out: fitted on the other subjects' windows
// (as they stand, with a breathing-paced rate and made weak) with the generated table, the small
// generated pulses and the recordings that carry no pulse, boundMargin above the highest quality
// of a rate off by more than its bound, and reported on the subject held back, each subject in
// turn. The generated sets are read on four seeds and the small pulses on two, so that the fit
// sees the rarer wrong readings near the bound. A second generated table (40 to 200 bpm,
// diastolic waves of 0.2 to 0.7 of the systolic peak, a slow wander of the baseline up to the
// pulse's height) is never fitted on: it is reported at the shipped bound only.
//
// The reference oximeters show an average of the last several seconds of beats, so their reading
// runs behind the window it is compared with. Their delay is fitted on each subject's traces
// against the peer's beats (never the engine's), and every held-back figure of a real trace is
// printed a second time judged against the reference read that many seconds later, the delay
// being the median of the other subjects' (windows whose later reference runs past the end of
// the recording are left out of those rows and counted). The misses show both references.
//
//   pulse-evaluation TRACE_FOLDER [--quick] [--list] [--seconds S]
//   pulse-evaluation --diastolic [--quick]   (the tall diastolic waves' table alone: DiastolicTable)
//
// TRACE_FOLDER holds trace-<subject>-<hand>.csv and reference-<subject>.csv; --quick reads one
// seed of the generated table (its fit is then not the shipped one); --list prints every
// recording's outcome as well; --seconds sets the windows' length (60 by default).

#include "PulseEvaluation/DiastolicTable.hpp"
#include "PulseEvaluation/PhoneFrames.hpp"
#include "PulseEvaluation/PulseEvaluation.hpp"

#include "RecordingGenerator/FingertipRecording.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Collector.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace PulseEvaluation;
using HMHealthMonitor::Private::RRInterval::Collector;
using RecordingGenerator::FingertipRecording;

// One recording's outcome for the engine and the peer.
struct Outcome {
    std::string name;
    std::string subject; // empty: not a real trace
    double truth = 0;    // bpm; 0: no pulse
    double bound = 5;    // bpm: a rate further off is wrong
    bool steady = true;  // the reference rate held within steadySpread over the window
    bool hasRate = false;
    double engineBpm = 0;
    double quality = 0;
    HMHealthMonitor::PulseQuality pulse;
    bool reliable = false;
    double storedBpm = 0; // the record's mean rate were the verdict to rate it; 0: the pass refused
    std::size_t collected = 0, leftOut = 0; // entries of the interval pass
    double firstRate = INFINITY;
    Peer::Reading peer;
    // ms: the RMSSD of the intervals the pass kept (NaN: fewer than two), and of the peer's beats
    // after the first 5 s (successive differences over 300 ms, a beat it lost or doubled, left
    // out).
    double storedRmssd = NAN, peerRmssd = NAN;
    // A real window's reference read d seconds later (index d; NaN past the end) and its spread.
    std::vector<double> laterTruth, laterSpread;
};

Outcome outcomeOf(const FingertipRecording& recording, std::string name, std::string subject,
                  double truth) {
    const auto reading = readingOf(recording);
    Outcome o;
    o.name = std::move(name);
    o.subject = std::move(subject);
    o.truth = truth;
    o.hasRate = !reading.bpms.empty();
    o.engineBpm = reading.meanBpm;
    o.quality = reading.pulse.quality;
    o.pulse = reading.pulse;
    o.reliable = reading.rated();
    o.storedBpm = reading.storedBpm;
    o.collected = reading.finished.cleaning.collected;
    o.leftOut = reading.finished.cleaning.leftOut;
    o.firstRate = reading.firstQuickRate;
    const auto colours = meanColours(recording);
    const double fs = recording.options().framesPerSecond;
    o.peer = Peer::read(colours, fs);
    o.storedRmssd = rmssdOf(reading.finished.rrIntervals);
    o.peerRmssd = rmssdOf(Peer::intervals(Peer::beats(colours, fs)));
    return o;
}

// The figures of one set for one reader: how many were rated, how many of those within the
// bound, and the errors of the rated.
struct Figures {
    int recordings = 0;
    int rated = 0;
    int within = 0;
    std::vector<double> errors;

    void add(bool rated_, double bpm, double truth, double bound) {
        ++recordings;
        if (!rated_) return;
        ++rated;
        if (truth <= 0) {
            errors.push_back(INFINITY);
            return;
        }
        const double e = std::abs(bpm - truth);
        errors.push_back(e);
        if (e <= bound) ++within;
    }
    [[nodiscard]] double worst() const {
        return errors.empty() ? NAN : *std::max_element(errors.begin(), errors.end());
    }
    // "within / worst" in a few characters: the same windows judged against another reference.
    [[nodiscard]] std::string withinText() const {
        char line[48];
        std::snprintf(line, sizeof line, "%.0f/%.1f", rated ? 100.0 * within / rated : NAN,
                      worst());
        return line;
    }
    // "rated / within / worst" in a few characters.
    [[nodiscard]] std::string brief() const {
        char line[16];
        std::snprintf(line, sizeof line, "%.0f/", recordings ? 100.0 * rated / recordings : NAN);
        return line + withinText();
    }
    [[nodiscard]] std::string text() const {
        char line[160];
        std::snprintf(line, sizeof line, "%3.0f %% | %3.0f %% | %5.2f | %5.1f",
                      recordings ? 100.0 * rated / recordings : NAN,
                      rated ? 100.0 * within / rated : NAN, median(errors), worst());
        return line;
    }
};

struct Set {
    std::string name;
    double bound = 5;
    std::vector<Outcome> outcomes;
};

void printHeader() {
    std::printf("| set | n | app stored | within | median | worst | collector rated | within | "
                "median | worst | peer rated | within | median | worst | gated peer rated | within "
                "| median | worst | first rate s |\n"
                "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
}

// `rated`: the collector's verdict on an outcome (the code's own, or a fitted bound); the app
// stores what it rates and the interval pass then keeps.
void printRow(const std::string& name, double bound, const std::vector<const Outcome*>& outcomes,
              const std::function<bool(const Outcome&)>& rated) {
    Figures app, engine, peer, gated;
    std::vector<double> first;
    for (const auto* o : outcomes) {
        app.add(rated(*o) && o->storedBpm > 0, o->storedBpm, o->truth, bound);
        engine.add(rated(*o), o->engineBpm, o->truth, bound);
        peer.add(o->peer.bpm > 0, o->peer.bpm, o->truth, bound);
        gated.add(o->peer.bpm > 0 && o->peer.periodicity >= Peer::gate, o->peer.bpm, o->truth,
                  bound);
        first.push_back(o->firstRate);
    }
    std::printf("| %s (±%.0f) | %zu | %s | %s | %s | %s | %.1f |\n", name.c_str(), bound,
                outcomes.size(), app.text().c_str(), engine.text().c_str(), peer.text().c_str(),
                gated.text().c_str(), median(first));
}

std::vector<const Outcome*> all(const Set& set) {
    std::vector<const Outcome*> list;
    for (const auto& o : set.outcomes) list.push_back(&o);
    return list;
}

const auto codeVerdict = [](const Outcome& o) { return o.reliable; };

// How far above the highest quality of a wrong rate the fitted bound lies: about the deviation
// of one recording's quality between seeds of its frame noise near the bound (0.04 to 0.06).
constexpr double boundMargin = 0.05;

// A minute on a lens whose red saturates under the torch: green 40 with blue 0 (lens 0), green
// 70 with blue following it (1), or green 0 with the pulse in red and blue (2); no breathing drift.
RecordingGenerator::Options saturatedMinute(int lens, std::uint64_t seed) {
    RecordingGenerator::Options options;
    options.width = 16;
    options.height = 16;
    options.seconds = 60;
    options.drift = 0;
    options.seed = seed;
    options.red = 252.4;
    options.green = lens == 1 ? 70 : 40;
    options.blue = lens == 0 ? 0 : 30;
    if (lens == 1) options.blueShare = 0.4;
    if (lens == 2) {
        options.red = 246.5;
        options.pulseIn = RecordingGenerator::PulseChannels::redAndBlue;
    }
    return options;
}

// Small pulses on a lens whose red saturates under the torch (green 40 with blue 0, green 70 with
// blue following it, or green 0 with the pulse in red and blue): 0.15 to 1 green level from
// trough to crest, frame noise up to half of it, a slow wander of the baseline or none, on seeds
// from `seed` on.
void addSmallPulses(Set& set, std::uint64_t seed) {
    for (const double height : {0.15, 0.3, 0.5, 1.0}) {
        for (const double noiseShare : {0.0, 0.1, 0.25, 0.5}) {
            for (const double bpm : {60.0, 75.0, 90.0, 105.0, 120.0}) {
                for (int lens = 0; lens < 3; ++lens) {
                    for (const double wander : {0.0, 2.0}) {
                        auto options = saturatedMinute(lens, ++seed);
                        options.bpm = bpm;
                        options.variability = std::min(40.0, 60000 / bpm / 10);
                        options.jitter = 15;
                        options.amplitude = height / 2;
                        options.noise = noiseShare * height;
                        options.pressureDrift = wander * height;
                        char name[96];
                        std::snprintf(name, sizeof name,
                                      "small %.2f, noise %.2f, %.0f bpm, lens %d, wander %.0f",
                                      height, noiseShare, bpm, lens, wander);
                        const FingertipRecording recording(options);
                        set.outcomes.push_back(
                            outcomeOf(recording, name, "", *recording.trueMeanBpm()));
                        set.outcomes.back().bound = set.bound;
                    }
                }
            }
        }
    }
}

// The small pulses on two seeds of each.
Set smallPulses() {
    Set set{"small pulses on saturated red", 3, {}};
    addSmallPulses(set, 40000);
    addSmallPulses(set, 60000);
    return set;
}

// Recordings that carry no pulse: frame noise with or without a wandering baseline, and a finger
// that shifts without a pulse, on three lenses.
std::vector<Outcome> noPulse() {
    std::vector<Outcome> list;
    std::uint64_t seed = 9000;
    for (const double noise : {0.05, 0.15, 0.3, 0.6}) {
        for (const double wander : {0.0, 0.5, 3.0}) {
            for (const bool motion : {false, true}) {
                for (int lens = 0; lens < 3; ++lens) {
                    auto options = saturatedMinute(lens, ++seed);
                    options.amplitude = 0;
                    options.noise = noise;
                    options.pressureDrift = wander;
                    if (motion) addFingerShifts(options);
                    char name[96];
                    std::snprintf(name, sizeof name, "noise %.2f, wander %.1f, %s, lens %d", noise,
                                  wander, motion ? "motion" : "still", lens);
                    list.push_back(outcomeOf(FingertipRecording(options), name, "", 0));
                }
            }
        }
    }
    return list;
}

// A window whose reference moves by this much (bpm, highest less lowest second) has no one rate
// to compare with: it is shown, not fitted on.
constexpr double steadySpread = 6;

Outcome traceOutcome(const TraceWindow& window, double gain, std::uint64_t seed,
                     const PhoneRendering* phone = nullptr) {
    RecordingGenerator::Options options;
    options.width = 16;
    options.height = 16;
    options.colourTrace = window.colours;
    options.amplitude = 0;
    options.drift = 0;
    options.traceGain = gain;
    // The trace's own noise scaled down with it is made up to its whole again.
    options.noise = gain >= 1 ? 0 : traceNoise(window.colours) * std::sqrt(1 - gain * gain);
    options.seconds = static_cast<double>(window.colours.size()) / 30;
    options.seed = seed;
    if (phone) renderAsPhone(options, *phone, gain * pulseHeight(window.colours, 30));
    auto outcome =
        outcomeOf(FingertipRecording(options), window.name, window.subject, window.referenceBpm);
    outcome.steady = window.referenceSpread < steadySpread;
    outcome.laterTruth = window.laterReference;
    outcome.laterSpread = window.laterSpread;
    return outcome;
}

// Real windows judged against their reference read `delay` s later, those where it runs past the
// end left out and counted.
struct JudgedLater {
    std::vector<Outcome> outcomes;
    std::size_t leftOut = 0;
    [[nodiscard]] std::vector<const Outcome*> list(bool steadyOnly = false) const {
        std::vector<const Outcome*> kept;
        for (const auto& o : outcomes)
            if (!steadyOnly || o.steady) kept.push_back(&o);
        return kept;
    }
};

JudgedLater judgedLater(const std::vector<const Outcome*>& list, int delay) {
    JudgedLater judged;
    const auto d = static_cast<std::size_t>(delay);
    for (const auto* o : list) {
        if (delay < 0 || d >= o->laterTruth.size() || std::isnan(o->laterTruth[d])) {
            ++judged.leftOut;
            continue;
        }
        Outcome later = *o;
        later.truth = o->laterTruth[d];
        later.steady = o->laterSpread[d] < steadySpread;
        judged.outcomes.push_back(std::move(later));
    }
    return judged;
}

std::string laterLabel(int delay, std::size_t leftOut) {
    char text[96];
    std::snprintf(text, sizeof text, ", reference %d s later (%zu left out)", delay, leftOut);
    return text;
}

// The oximeters' delay fitted on each subject's traces against the peer's beats, and the delay
// each subject's windows are judged at when it is held back (the median of the others').
struct Delays {
    std::map<std::string, int> fitted, heldBack;
    std::map<std::string, std::vector<double>> mismatch; // per subject, at 0 to longestDelay s
};

Delays delaysOf(const std::vector<Trace>& traces) {
    std::map<std::string, std::vector<RateSeries>> series;
    for (const auto& trace : traces) {
        const auto beats = Peer::beats(trace.colours, 30);
        series[trace.subject].push_back(
            {trace.reference, beatRate(beats, trace.colours.size() / 30)});
    }
    Delays delays;
    for (const auto& [subject, of] : series) {
        delays.fitted[subject] = fittedDelay(of);
        for (int d = 0; d <= longestDelay; ++d)
            delays.mismatch[subject].push_back(delayMatch(of, d).mismatch);
    }
    for (const auto& [subject, fitted] : delays.fitted)
        delays.heldBack[subject] = heldBackDelay(delays.fitted, subject);
    return delays;
}

// A real window's reference read at its subject's held-back delay; NaN where that runs past the
// end, and for a generated recording.
double heldBackTruth(const Outcome& o, const Delays& delays) {
    const auto found = delays.heldBack.find(o.subject);
    if (found == delays.heldBack.end() || found->second < 0) return NAN;
    const auto d = static_cast<std::size_t>(found->second);
    return d < o.laterTruth.size() ? o.laterTruth[d] : NAN;
}

void printDelays(const Delays& delays) {
    std::printf("\n## The oximeters' delay: the reference read d s later against the peer's "
                "beats (mean absolute difference per second over both hands, bpm, each at most "
                "%.0f; none: the peer's rate agrees in fewer than half the seconds)\n\n"
                "| subject | fitted on itself | used held back |",
                misreadBeyond);
    for (int d = 0; d <= longestDelay; ++d) std::printf(" %d s |", d);
    std::printf("\n|---|---|---|");
    for (int d = 0; d <= longestDelay; ++d) std::printf("---|");
    std::printf("\n");
    for (const auto& [subject, fitted] : delays.fitted) {
        const auto delay = [](int d) { return d < 0 ? std::string("none") : std::to_string(d); };
        std::printf("| %s | %s | %s |", subject.c_str(), delay(fitted).c_str(),
                    delay(delays.heldBack.at(subject)).c_str());
        for (const double m : delays.mismatch.at(subject)) std::printf(" %.2f |", m);
        std::printf("\n");
    }
}

// The highest quality on `fit` of a rate off by more than its bound, or of one given where there
// is no pulse (of the real windows, those with a steady reference; a contradicted rate is a
// retake whatever its quality): a bound above it rates every recording of the set right or not
// at all. 0 where there is none.
double wrongEdge(const std::vector<const Outcome*>& fit) {
    double broken = 0;
    for (const auto* o : fit) {
        if (!o->hasRate || !o->steady || o->pulse.rateContradicted) continue;
        const bool wrong = o->truth <= 0 || std::abs(o->engineBpm - o->truth) > o->bound;
        if (wrong) broken = std::max(broken, o->quality);
    }
    return broken;
}

} // namespace

int main(int argc, char** argv) {
    const char* const usage =
        "usage: pulse-evaluation TRACE_FOLDER [--seconds S] [--quick] [--list]\n"
        "       pulse-evaluation --diastolic [--quick]\n"
        "  --seconds S  windows of S seconds of each trace (20 to 600; 60 unless told)\n"
        "  --quick      one seed of the generated tables (the fit then is not the shipped one)\n"
        "  --list       every recording's figures as well\n"
        "  --diastolic  the tall-diastolic-wave and alternating-pulse tables alone\n";
    std::string folder;
    bool quick = false;
    bool list = false;
    bool diastolic = false;
    double seconds = 60;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) quick = true;
        else if (std::strcmp(argv[i], "--diastolic") == 0) diastolic = true;
        else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            char* end = nullptr;
            seconds = std::strtod(argv[++i], &end);
            if (*end != '\0' || !(seconds >= 20 && seconds <= 600)) {
                std::cerr << "pulse-evaluation: --seconds takes 20 to 600\n";
                return 2;
            }
        } else if (std::strcmp(argv[i], "--list") == 0)
            list = true;
        else if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << usage;
            return 0;
        } else folder = argv[i];
    }
    if (diastolic) return printDiastolicTable(quick) > 0 ? 1 : 0;
    if (folder.empty()) {
        std::cerr << usage;
        return 2;
    }
    std::vector<Trace> recorded;
    std::vector<TraceWindow> windows;
    try {
        recorded = traces(folder);
        windows = traceWindows(recorded, seconds);
    } catch (const std::exception& error) {
        std::cerr << "pulse-evaluation: " << error.what() << '\n';
        return 2;
    }
    if (windows.empty()) {
        std::cerr << "pulse-evaluation: no trace windows in " << folder << '\n';
        return 2;
    }

    Set real{"real traces (as they stand, and with a breathing-paced rate ±15 %)", 5, {}},
        weak{"real traces made weak (1/10, 1/20, 1/40 of the pulse)", 5, {}};
    std::uint64_t seed = 100;
    for (const auto& window : windows) {
        real.outcomes.push_back(traceOutcome(window, 1, ++seed));
        TraceWindow paced = window;
        paced.colours = breathingPaced(window.colours, 0.15, 0.2, 30);
        real.outcomes.push_back(traceOutcome(paced, 1, ++seed));
        real.outcomes.back().name += " breathing";
        for (const double gain : {0.1, 0.05, 0.025}) {
            weak.outcomes.push_back(traceOutcome(window, gain, ++seed));
            weak.outcomes.back().name += " at " + std::to_string(gain).substr(0, 5);
        }
    }
    // Every window as a phone's frames (never fitted on): one set per rendering but the plain one,
    // the plain one being the real set as it stands.
    std::vector<Set> phoneSets;
    std::map<std::string, std::vector<double>> heights; // per subject, of its windows
    for (const auto& window : windows)
        heights[window.subject].push_back(pulseHeight(window.colours, 30));
    {
        std::uint64_t pseed = 700000;
        for (const auto& rendering : phoneRenderings()) {
            if (rendering.lens == PhoneLens::plain && rendering.wanderTimes == 0) continue;
            Set set{"phone: " + rendering.name, 5, {}};
            for (const auto& window : windows)
            {
                set.outcomes.push_back(traceOutcome(window, 1, ++pseed, &rendering));
                set.outcomes.back().name += ", " + rendering.name;
            }
            phoneSets.push_back(std::move(set));
        }
    }
    // Generated as a phone's frames, kept out of every fit: pulses of 0.3 to 6 levels, a wander of
    // 2 to 10 times them with the exposure's steps, two lenses, 40 to 200 bpm.
    const double phoneHeights[] = {0.3, 1, 2, 6};
    const double phoneWanders[] = {2, 5, 10};
    const PhoneLens phoneLenses[] = {PhoneLens::redClipped, PhoneLens::greenZero};
    Set phoneGenerated{"kept out: generated as a phone's frames", 5, {}};
    {
        std::uint64_t pseed = 800000;
        for (const double height : phoneHeights)
            for (const double wander : phoneWanders)
                for (const auto lens : phoneLenses)
                    for (const double bpm : {40.0, 60.0, 90.0, 120.0, 150.0, 180.0, 200.0}) {
                        const FingertipRecording recording(
                            phoneMinute(bpm, height, wander, lens, ++pseed));
                        char what[112];
                        std::snprintf(what, sizeof what, "%.0f bpm, pulse %.1f levels, wander %.0fx, %s",
                                      bpm, height, wander,
                                      lens == PhoneLens::redClipped ? "red clipped" : "green 0");
                        phoneGenerated.outcomes.push_back(
                            outcomeOf(recording, what, "", *recording.trueMeanBpm()));
                    }
    }
    const Delays delays = delaysOf(recorded);
    const std::vector<Outcome> none = noPulse();
    const Set small = smallPulses();

    // The generated table: seven rates, the hue away from the wrap or crossing it at three levels
    // of the pulse, four levels of frame noise.
    const double rates[] = {40, 60, 90, 120, 150, 180, 200};
    const double noises[] = {0, 1.0 / 12, 1.0 / 6, 1.0 / 3};
    const std::optional<double> wraps[] = {std::nullopt, 0.2, 0.5, 0.8};
    std::vector<Set> generatedSets;
    std::uint64_t gseed = 1;
    for (const double noise : noises) {
        char name[64];
        std::snprintf(name, sizeof name, "generated, noise %.2f of the pulse", noise);
        Set set{name, noise <= 1.0 / 6 + 1e-9 ? 3.0 : 5.0, {}};
        for (const double bpm : rates) {
            for (const auto& wrap : wraps) {
                for (int s = 0; s < (quick ? 1 : 4); ++s) {
                    const FingertipRecording recording(generatedMinute(bpm, noise, wrap, ++gseed));
                    char what[96];
                    std::snprintf(what, sizeof what, "%.0f bpm, noise %.2f, wrap %s", bpm, noise,
                                  wrap ? std::to_string(*wrap).substr(0, 3).c_str() : "none");
                    set.outcomes.push_back(outcomeOf(recording, what, "", *recording.trueMeanBpm()));
                }
            }
        }
        generatedSets.push_back(std::move(set));
    }
    // The table kept out of every fit: seven rates, three diastolic waves, three levels of slow
    // wander of the baseline (none, half and all of the pulse's height), four levels of frame
    // noise; bound 5 bpm throughout.
    const double diastolics[] = {0.2, 0.45, 0.7};
    const double drifts[] = {0, 0.5, 1};
    std::vector<Set> shapeSets;
    std::uint64_t sseed = 500000;
    for (const double noise : noises) {
        char name[80];
        std::snprintf(name, sizeof name, "kept out: diastolic and wander, noise %.2f of the pulse",
                      noise);
        Set set{name, 5, {}};
        for (const double bpm : rates) {
            for (const double diastolic : diastolics) {
                for (const double drift : drifts) {
                    for (int s = 0; s < (quick ? 1 : 2); ++s) {
                        const FingertipRecording recording(
                            generatedMinute(bpm, noise, std::nullopt, ++sseed, diastolic, drift));
                        char what[96];
                        std::snprintf(what, sizeof what,
                                      "%.0f bpm, noise %.2f, diastolic %.2f, wander %.1f", bpm,
                                      noise, diastolic, drift);
                        set.outcomes.push_back(
                            outcomeOf(recording, what, "", *recording.trueMeanBpm()));
                    }
                }
            }
        }
        shapeSets.push_back(std::move(set));
    }

    printDelays(delays);
    std::printf("\n## The engine's verdict as built (bound %.3f)\n\n",
                Collector::Propertirs::minQuality);
    printHeader();
    std::vector<std::string> subjects;
    for (const auto& o : real.outcomes)
        if (std::find(subjects.begin(), subjects.end(), o.subject) == subjects.end())
            subjects.push_back(o.subject);
    for (const Set* set : {&real, &weak}) {
        printRow(set->name, set->bound, all(*set), codeVerdict);
        std::vector<const Outcome*> steady;
        for (const auto& o : set->outcomes)
            if (o.steady) steady.push_back(&o);
        printRow(set->name + ", steady reference", set->bound, steady, codeVerdict);
        for (const auto& subject : subjects) {
            std::vector<const Outcome*> of;
            for (const auto& o : set->outcomes)
                if (o.subject == subject) of.push_back(&o);
            printRow(set->name + ", subject " + subject, set->bound, of, codeVerdict);
            const int delay = delays.heldBack.at(subject);
            const auto later = judgedLater(of, delay);
            printRow(set->name + ", subject " + subject + laterLabel(delay, later.leftOut),
                     set->bound, later.list(), codeVerdict);
        }
    }
    for (const auto& set : generatedSets) {
        printRow(set.name, set.bound, all(set), codeVerdict);
        for (const bool wrapped : {false, true}) {
            std::vector<const Outcome*> of;
            for (const auto& o : set.outcomes)
                if ((o.name.find("wrap none") == std::string::npos) == wrapped) of.push_back(&o);
            printRow(set.name + (wrapped ? ", hue wrap" : ", no wrap"), set.bound, of, codeVerdict);
        }
    }
    for (const auto& set : shapeSets) {
        printRow(set.name, set.bound, all(set), codeVerdict);
        // The recordings whose name holds `key`, as the row `label`.
        const auto part = [&](const char* key, const char* label) {
            std::vector<const Outcome*> of;
            for (const auto& o : set.outcomes)
                if (o.name.find(key) != std::string::npos) of.push_back(&o);
            printRow(set.name + label, set.bound, of, codeVerdict);
        };
        char key[32], label[48];
        for (const double diastolic : diastolics) {
            std::snprintf(key, sizeof key, "diastolic %.2f,", diastolic);
            std::snprintf(label, sizeof label, ", diastolic %.2f", diastolic);
            part(key, label);
        }
        for (const double drift : drifts) {
            std::snprintf(key, sizeof key, "wander %.1f", drift);
            std::snprintf(label, sizeof label, ", wander %.1f of the height", drift);
            part(key, label);
        }
    }
    printRow(small.name, small.bound, all(small), codeVerdict);
    printRow(phoneGenerated.name, 5, all(phoneGenerated), codeVerdict);
    {
        const auto part = [&](const std::string& key, const std::string& label) {
            std::vector<const Outcome*> of;
            for (const auto& o : phoneGenerated.outcomes)
                if (o.name.find(key) != std::string::npos) of.push_back(&o);
            printRow(phoneGenerated.name + label, 5, of, codeVerdict);
        };
        char key[48];
        for (const double height : phoneHeights) {
            std::snprintf(key, sizeof key, "pulse %.1f levels", height);
            part(key, std::string(", ") + key);
        }
        for (const double wander : phoneWanders) {
            std::snprintf(key, sizeof key, "wander %.0fx", wander);
            part(key, std::string(", ") + key + " the pulse");
        }
        part("red clipped", ", red clipped, green 40");
        part("green 0", ", green 0");
    }
    for (const auto& set : phoneSets) {
        printRow(set.name, set.bound, all(set), codeVerdict);
        for (const auto& subject : subjects) {
            std::vector<const Outcome*> of;
            for (const auto& o : set.outcomes)
                if (o.subject == subject) of.push_back(&o);
            printRow(set.name + ", subject " + subject, set.bound, of, codeVerdict);
        }
    }
    {
        std::vector<const Outcome*> of;
        for (const auto& o : none) of.push_back(&o);
        printRow("no pulse (noise, wander, motion)", 5, of, codeVerdict);
    }

    // Leave one subject out: the bound fitted on the other subjects' windows (as they stand and
    // weak), the generated recordings and the recordings without a pulse, and the figures on the
    // held-back subject.
    std::map<std::string, double> phoneBounds; // the bound fitted without each subject
    std::printf("\n## The verdict's bound fitted leaving one subject out, figures fitted and held "
                "back\n\n");
    printHeader();
    for (const auto& held : subjects) {
        std::vector<const Outcome*> fit, fitReal, heldReal, fitWeak, heldWeak;
        for (const auto& o : none) fit.push_back(&o);
        for (const auto& o : small.outcomes) fit.push_back(&o);
        for (const auto& set : generatedSets)
            for (const auto& o : set.outcomes) fit.push_back(&o);
        for (const auto& o : real.outcomes) (o.subject == held ? heldReal : fitReal).push_back(&o);
        for (const auto& o : weak.outcomes) (o.subject == held ? heldWeak : fitWeak).push_back(&o);
        fit.insert(fit.end(), fitReal.begin(), fitReal.end());
        fit.insert(fit.end(), fitWeak.begin(), fitWeak.end());
        const double edge = wrongEdge(fit);
        const double bound = edge + boundMargin;
        const auto verdict = [bound](const Outcome& o) {
            return o.hasRate && o.quality >= bound && !o.pulse.rateContradicted;
        };
        char label[96];
        std::snprintf(label, sizeof label, "edge %.3f, bound %.3f, without %s", edge, bound,
                      held.c_str());
        const auto only = [](const std::vector<const Outcome*>& list, bool paced, bool steady) {
            std::vector<const Outcome*> kept;
            for (const auto* o : list) {
                if ((o->name.find(" breathing") != std::string::npos) != paced) continue;
                if (steady && !o->steady) continue;
                kept.push_back(o);
            }
            return kept;
        };
        const int delay = delays.heldBack.at(held);
        const auto standing = judgedLater(only(heldReal, false, false), delay);
        const auto paced = judgedLater(only(heldReal, true, false), delay);
        const auto weakLater = judgedLater(heldWeak, delay);
        printRow(std::string(label) + ": real, fitted", 5, fitReal, verdict);
        printRow(std::string(label) + ": real as they stand, held back", 5,
                 only(heldReal, false, false), verdict);
        printRow(std::string(label) + ": real as they stand, held back" +
                     laterLabel(delay, standing.leftOut),
                 5, standing.list(), verdict);
        printRow(std::string(label) + ": real as they stand, steady reference, held back", 5,
                 only(heldReal, false, true), verdict);
        printRow(std::string(label) + ": real as they stand, steady reference, held back" +
                     laterLabel(delay, standing.leftOut),
                 5, standing.list(true), verdict);
        printRow(std::string(label) + ": breathing-paced, held back", 5,
                 only(heldReal, true, false), verdict);
        printRow(std::string(label) + ": breathing-paced, held back" +
                     laterLabel(delay, paced.leftOut),
                 5, paced.list(), verdict);
        printRow(std::string(label) + ": weak, fitted", 5, fitWeak, verdict);
        printRow(std::string(label) + ": weak, held back", 5, heldWeak, verdict);
        printRow(std::string(label) + ": weak, held back" + laterLabel(delay, weakLater.leftOut),
                 5, weakLater.list(), verdict);
        for (const auto& set : phoneSets) {
            std::vector<const Outcome*> of;
            for (const auto& o : set.outcomes)
                if (o.subject == held) of.push_back(&o);
            const auto later = judgedLater(of, delay);
            printRow(std::string(label) + ": " + set.name + ", held back", 5, of, verdict);
            printRow(std::string(label) + ": " + set.name + ", held back" +
                         laterLabel(delay, later.leftOut),
                     5, later.list(), verdict);
        }
        phoneBounds[held] = bound;
    }
    // One line a held-back subject, one column a rendering (the real windows as they stand for the
    // plain one), at the bound fitted without the subject: what the app stores (rated, within 5
    // bpm, worst), and the peer, each with its within share and worst against the reference read
    // the held-back delay later.
    std::printf("\n## Each subject held back, plain and as a phone's frames: app stored %% / within "
                "5 %% / worst bpm (within %% / worst against the reference read later) ‖ peer "
                "rated %% / within %% / worst (the same read later)\n\n| subject | height "
                "(levels) |");
    for (const auto& rendering : phoneRenderings()) std::printf(" %s |", rendering.name.c_str());
    std::printf("\n|---|---|");
    for (std::size_t i = 0; i < phoneRenderings().size(); ++i) std::printf("---|");
    std::printf("\n");
    for (const auto& held : subjects) {
        const double bound = phoneBounds.at(held);
        std::printf("| %s | %.1f |", held.c_str(), median(heights.at(held)));
        for (std::size_t r = 0; r < phoneRenderings().size(); ++r) {
            std::vector<const Outcome*> of;
            const auto& outcomes = r == 0 ? real.outcomes : phoneSets[r - 1].outcomes;
            for (const auto& o : outcomes)
                if (o.subject == held && o.name.find(" breathing") == std::string::npos)
                    of.push_back(&o);
            Figures app, peer, appLater, peerLater;
            const auto judge = [&](const Outcome& o, Figures& appFigures, Figures& peerFigures) {
                const bool stored = o.hasRate && o.quality >= bound &&
                                    !o.pulse.rateContradicted && o.storedBpm > 0;
                appFigures.add(stored, o.storedBpm, o.truth, 5);
                peerFigures.add(o.peer.bpm > 0, o.peer.bpm, o.truth, 5);
            };
            for (const auto* o : of) judge(*o, app, peer);
            for (const auto& o : judgedLater(of, delays.heldBack.at(held)).outcomes)
                judge(o, appLater, peerLater);
            std::printf(" %s (%s) ‖ %s (%s) |", app.brief().c_str(), appLater.withinText().c_str(),
                        peer.brief().c_str(), peerLater.withinText().c_str());
        }
        std::printf("\n");
    }
    {
        std::vector<const Outcome*> fit;
        for (const auto& o : none) fit.push_back(&o);
        for (const auto& o : small.outcomes) fit.push_back(&o);
        for (const auto& set : generatedSets)
            for (const auto& o : set.outcomes) fit.push_back(&o);
        for (const Set* set : {&real, &weak})
            for (const auto& o : set->outcomes) fit.push_back(&o);
        std::printf(
            "\nOn all subjects: the highest quality of a wrong rate %.3f, the bound with its "
            "margin %.3f, the verdict's %.3f\n",
            wrongEdge(fit), wrongEdge(fit) + boundMargin, Collector::Propertirs::minQuality);
    }

    std::printf("\n## Off by more than the bound, or not stored, where the peer was right\n\n");
    for (const Set* set : {&real, &weak}) {
        for (const auto& o : set->outcomes) {
            const bool stored = o.reliable && o.storedBpm > 0;
            // Off, or not stored where the peer was right, judged against `truth`.
            const auto missed = [&](double truth) {
                const bool engineRight = o.reliable && std::abs(o.engineBpm - truth) <= set->bound;
                const bool appRight = stored && std::abs(o.storedBpm - truth) <= set->bound;
                const bool peerRight = o.peer.bpm > 0 && std::abs(o.peer.bpm - truth) <= set->bound;
                return (o.reliable && !engineRight) || (stored && !appRight) ||
                       (!stored && peerRight && set == &real);
            };
            const int delay = delays.heldBack.at(o.subject);
            const double later = heldBackTruth(o, delays);
            if (!missed(o.truth) && !(!std::isnan(later) && missed(later))) continue;
            char laterText[48];
            if (std::isnan(later)) std::snprintf(laterText, sizeof laterText, "past the end");
            else std::snprintf(laterText, sizeof laterText, "%.1f", later);
            std::printf("- %s %s: reference %.1f (%d s later %s), stored %.1f (%zu of %zu left "
                        "out), collector %.1f (quality %.2f, %s), peer %.1f\n",
                        set->name.c_str(), o.name.c_str(), o.truth, delay, laterText, o.storedBpm,
                        o.leftOut, o.collected, o.engineBpm, o.quality,
                        o.reliable                 ? (stored ? "rated" : "rated, pass refused")
                        : o.pulse.rateContradicted ? "refused, rate contradicted"
                                                   : "refused",
                        o.peer.bpm);
        }
    }
    for (const Set* set : {&small}) {
        for (const auto& o : set->outcomes) {
            if (o.reliable && std::abs(o.engineBpm - o.truth) > set->bound)
                std::printf("- %s: truth %.1f, engine %.1f (quality %.2f, rated)\n", o.name.c_str(),
                            o.truth, o.engineBpm, o.quality);
        }
    }
    for (const auto& set : shapeSets) {
        for (const auto& o : set.outcomes) {
            const bool stored = o.reliable && o.storedBpm > 0;
            if ((o.reliable && std::abs(o.engineBpm - o.truth) > set.bound) ||
                (stored && std::abs(o.storedBpm - o.truth) > set.bound))
                std::printf("- %s: truth %.1f, collector %.1f (quality %.2f, rated), stored %.1f\n",
                            o.name.c_str(), o.truth, o.engineBpm, o.quality, o.storedBpm);
        }
    }
    // As a phone's frames: the real windows the app stores more than 5 bpm off, and the generated
    // ones it does not store or stores off.
    for (const auto& set : phoneSets) {
        for (const auto& o : set.outcomes) {
            const bool stored = o.reliable && o.storedBpm > 0;
            if (!stored || std::abs(o.storedBpm - o.truth) <= set.bound) continue;
            std::printf("- %s %s: reference %.1f, stored %.1f (%zu of %zu left out), collector "
                        "%.1f (quality %.2f), peer %.1f\n",
                        set.name.c_str(), o.name.c_str(), o.truth, o.storedBpm, o.leftOut,
                        o.collected, o.engineBpm, o.quality, o.peer.bpm);
        }
    }
    for (const auto& o : phoneGenerated.outcomes) {
        const bool stored = o.reliable && o.storedBpm > 0;
        if (stored && std::abs(o.storedBpm - o.truth) <= phoneGenerated.bound) continue;
        std::printf("- phone %s: truth %.1f, stored %.1f (%zu of %zu left out), collector %.1f "
                    "(quality %.2f, %s), peer %.1f\n",
                    o.name.c_str(), o.truth, o.storedBpm, o.leftOut, o.collected, o.engineBpm,
                    o.quality, o.reliable ? "rated" : "refused", o.peer.bpm);
    }
    for (const auto& set : generatedSets) {
        for (const auto& o : set.outcomes) {
            const bool stored = o.reliable && o.storedBpm > 0;
            if (stored && std::abs(o.engineBpm - o.truth) <= set.bound &&
                std::abs(o.storedBpm - o.truth) <= set.bound)
                continue;
            std::printf("- %s: truth %.1f, collector %.1f (quality %.2f, %s), stored %.1f (%zu of "
                        "%zu left out)\n",
                        o.name.c_str(), o.truth, o.engineBpm, o.quality,
                        o.reliable ? "rated" : "refused", o.storedBpm, o.leftOut, o.collected);
        }
    }
    if (list) {
        std::printf("\n## Every recording\n\n| recording | truth | stored | left out | engine | "
                    "quality | verdict | peer | peer periodicity | periodicity | dropped | prominence | agreement | "
                    "consistency "
                    "| steadiness | steady | fundamental ratio | half stronger | second beats' shape | "
                    "contradicted | truth read at the held-back delay | RMSSD kept, ms | peer's RMSSD, ms |\n"
                    "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
        const auto print = [&delays](const Outcome& o) {
            std::printf(
                "| %s | %.1f | %.1f | %zu/%zu | %.1f | %.3f | %s | %.1f | %.2f | %.2f | %.2f | %.1f | %.2f | "
                "%.2f | %.2f | %s | %.2f | %.2f | %.2f | %s | %.1f | %.1f | %.1f |\n",
                o.name.c_str(), o.truth, o.reliable ? o.storedBpm : 0.0, o.leftOut, o.collected,
                o.engineBpm, o.quality, o.reliable ? "rated" : "refused", o.peer.bpm, o.peer.periodicity, o.pulse.periodicity, o.pulse.droppedShare,
                o.pulse.prominence, o.pulse.agreement, o.pulse.consistency, o.pulse.steadiness,
                o.steady ? "yes" : "no", o.pulse.fundamentalRatio, o.pulse.halfStronger,
                o.pulse.gentleness, o.pulse.rateContradicted ? "yes" : "no", heldBackTruth(o, delays),
                o.storedRmssd, o.peerRmssd);
        };
        for (const Set* set : {&real, &weak})
            for (const auto& o : set->outcomes) print(o);
        for (const auto& set : generatedSets)
            for (const auto& o : set.outcomes) print(o);
        for (const auto& set : shapeSets)
            for (const auto& o : set.outcomes)
                print(o);
        for (const auto& o : small.outcomes) print(o);
        for (const auto& o : none) print(o);
        for (const auto& set : phoneSets)
            for (const auto& o : set.outcomes) print(o);
        for (const auto& o : phoneGenerated.outcomes) print(o);
    }
    for (const auto& o : none) {
        if (o.reliable)
            std::printf("- no pulse, %s: rated %.1f (quality %.2f)\n", o.name.c_str(), o.engineBpm,
                        o.quality);
    }
    return 0;
}
