#pragma once
// The table of tall diastolic waves, kept out of every fit: generated minutes at 40 to 180 bpm
// whose diastolic wave is 0.3 to 0.8 of the systolic peak, 0.25 to 0.6 of the beat after it (a
// wave half a beat on looks like a beat of its own at twice the rate, but rises gently), and
// alternating pulses whose every second beat is lower at the same pace (beats of their own, each
// with a steep upstroke). Per recording: what the app stores, its error in bpm, or a retake.

#include <cstdint>

namespace PulseEvaluation {

// Prints the tables (markdown) to standard output, once with one seed per recording from `seed`
// on (the seeds the pulse verdict's shape check was chosen on) and once from `seed` + 100000
// (held out); half the rates with `quick`. Returns how many stored results lie more than 5 bpm
// off.
int printDiastolicTable(bool quick, std::uint64_t seed = 700000);

} // namespace PulseEvaluation
