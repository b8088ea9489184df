/*
 * Measures how far the app's stored rate strays on two kinds of generated minutes and prints the
 * results as markdown. Each grid point becomes one recording with its own seed, is read by
 * `readingOf`, and is reduced to a single error that goes both into the table and into a running
 * tally. The tallies give the summary lines and the returned count of stored rates beyond the
 * bound, so a retake never adds to that count.
 */
#include "PulseEvaluation/DiastolicTable.hpp"

#include "PulseEvaluation/PulseEvaluation.hpp"

#include "RecordingGenerator/FingertipRecording.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace PulseEvaluation {

namespace {

constexpr double bound = 5; // bpm

// What the app keeps of one recording: the stored rate's error (NaN: a retake).
struct Cell {
    double error = NAN;
};

Cell cellOf(const RecordingGenerator::Options& options) {
    const RecordingGenerator::FingertipRecording recording(options);
    const auto reading = readingOf(recording);
    Cell cell;
    // The error is signed: a stored 86.2 against a true 80 is +6.2. Without a stored rate the cell
    // stays NaN, which the tally and the table both take as a retake.
    if (reading.stored()) cell.error = reading.storedBpm - *recording.trueMeanBpm();
    return cell;
}

// The counts of a table: recordings, stored, stored within the bound, the worst error.
struct Tally {
    int recordings = 0;
    int stored = 0;
    int within = 0;
    double worst = 0;
    void add(const Cell& cell) {
        ++recordings;
        // A retake counts as a recording only. This return also keeps NaN away from the
        // comparisons below.
        if (std::isnan(cell.error)) return;
        ++stored;
        // An error of exactly 5 is still within, and `text` marks with the same strict comparison,
        // so the marks in a table agree with its summary.
        if (std::abs(cell.error) <= bound) ++within;
        worst = std::max(worst, std::abs(cell.error));
    }
    void print(const char* what) const {
        std::printf("\n%s: %d recordings, %d stored (%.0f %%), %d of them within %.0f bpm, the "
                    "worst %.1f off; %d more than %.0f off\n",
                    what, recordings, stored, recordings ? 100.0 * stored / recordings : 0.0,
                    within, bound, worst, stored - within, bound);
    }
};

std::string text(const Cell& cell) {
    // NaN has to be caught before the formatting, which would print it as a number.
    if (std::isnan(cell.error)) return "R";
    char out[16];
    std::snprintf(out, sizeof out, "%+.1f%s", cell.error, std::abs(cell.error) > bound ? "!" : "");
    return out;
}

int printTables(bool quick, std::uint64_t seed, const char* which) {
    std::vector<double> rates = {40, 45, 50, 55, 60, 70, 80, 90, 100, 120, 150, 180};
    if (quick) rates = {40, 55, 80, 100, 150, 180};
    const double heights[] = {0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
    const double delays[] = {0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6};
    std::printf("\n## Tall diastolic waves (kept out of every fit), %s: the stored rate less the "
                "truth, bpm (R: a retake, !: more than %.0f off)\n\n| height | delay |",
                which, bound);
    for (const double bpm : rates) std::printf(" %.0f |", bpm);
    std::printf("\n|---|---|");
    for (std::size_t i = 0; i < rates.size(); ++i) std::printf("---|");
    std::printf("\n");
    Tally waves;
    for (const double height : heights) {
        for (const double delay : delays) {
            std::printf("| %.1f | %.2f |", height, delay);
            for (const double bpm : rates) {
                // The seed moves on before each recording, so no two in a run share one and the
                // first uses `seed` + 1. The full run makes 12 x 48 recordings here and 24 below,
                // 600 in all, far fewer than the 100000 between the two sets of seeds, so the sets
                // do not overlap. Changing the order or size of the loops gives every later cell
                // another seed.
                auto options = generatedMinute(bpm, 1.0 / 12, std::nullopt, ++seed, height);
                options.diastolicDelay = delay;
                const Cell cell = cellOf(options);
                waves.add(cell);
                std::printf(" %s |", text(cell).c_str());
            }
            std::printf("\n");
            // Flushed after each row, so a long run shows its rows as they are done.
            std::fflush(stdout);
        }
    }
    waves.print("Tall diastolic waves");

    // Alternating pulses: every second beat lower at the same pace, a diastolic wave of the usual
    // height; each beat is a beat, so the rate is the beats' own.
    const double alternations[] = {0.2, 0.3, 0.4, 0.5};
    // `quick` does not shorten this list: both kinds of run make the same 24 alternating
    // recordings, though with different seeds, as the first table has used up fewer.
    const double alternatingRates[] = {45, 60, 75, 100, 130, 160};
    std::printf("\n## Alternating pulses (every second beat lower by the share, kept out of every "
                "fit), %s: the stored rate less the truth, bpm (R: a retake)\n\n| lower by |",
                which);
    for (const double bpm : alternatingRates) std::printf(" %.0f |", bpm);
    std::printf("\n|---|");
    for (std::size_t i = 0; i < std::size(alternatingRates); ++i) std::printf("---|");
    std::printf("\n");
    Tally alternating;
    for (const double alternation : alternations) {
        std::printf("| %.1f |", alternation);
        for (const double bpm : alternatingRates) {
            auto options = generatedMinute(bpm, 1.0 / 12, std::nullopt, ++seed);
            options.alternation = alternation;
            const Cell cell = cellOf(options);
            alternating.add(cell);
            std::printf(" %s |", text(cell).c_str());
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    alternating.print("Alternating pulses");
    // Stored less within is the number beyond the bound, summed over both tables.
    return (waves.stored - waves.within) + (alternating.stored - alternating.within);
}

} // namespace

int printDiastolicTable(bool quick, std::uint64_t seed) {
    // The shape check's bounds were chosen on the first seeds; the second are held out.
    return printTables(quick, seed, "seeds the shape check was chosen on") +
           printTables(quick, seed + 100000, "held-out seeds");
}

} // namespace PulseEvaluation
