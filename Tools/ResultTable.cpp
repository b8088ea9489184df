/*
 * Prints a result record as aligned text rows on standard output and builds a small JSON object
 * with its LF/HF figures. printResultTable() reads the nested parts of the record, formats its
 * measures with fixed() and sends each row through printRow(); whether a reason for leaving out
 * the spectrum is given decides which rows appear.
 */
#include "ResultTable.hpp"

#include "CommandOutput.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <iostream>

namespace Tools {

// Every monitor other than ppg is called "device".
std::string sourceWord(HMHealthVariability::Source::Monitor monitor) {
    return monitor == HMHealthVariability::Source::Monitor::ppg ? "camera" : "device";
}

std::string fixed(double value, int decimals) {
    // snprintf cuts text that does not fit, so at most 63 characters come back. fixed(812.345, 1)
    // gives "812.3"; a value that is not finite gives text such as "inf" or "nan".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

void printRow(const std::string& name, const std::string& value, const std::string& unit) {
    std::string padded = name;
    // Pads or cuts to 20 bytes; a name that long would touch the value, as no space is added.
    padded.resize(20, ' ');
    std::cout << padded << value << (unit.empty() ? "" : " " + unit) << '\n';
}

void printResultTable(const HMHealthVariability& r, std::size_t count,
                      const std::optional<std::string>& spectralLeftOut) {
    // A reason that is present switches the spectrum off, even if its text is empty.
    const bool spectral = !spectralLeftOut;
    const auto& s = r.statistical;
    const auto& absolute = r.spectral.frequency.absolute;
    const auto& relative = r.spectral.frequency.relative;
    const auto& balance = r.bio.balance;
    printRow("intervals", std::to_string(count),
             "(source " + sourceWord(r.source.monitor) +
                 (r.source.monitor == HMHealthVariability::Source::Monitor::ppg ? ", corrected)"
                                                                                : ", uncorrected)"));
    printRow("heart rate", fixed(r.bpm.mean, 1),
             "bpm (min " + fixed(r.bpm.min, 1) + ", max " + fixed(r.bpm.max, 1) + ")");
    printRow("uniformity", fixed(r.bpm.uniformity.value, 2),
             std::string("% (") + uniformityName(static_cast<int>(r.bpm.uniformity.state)) + ")");
    printRow("AVRR", fixed(s.avrr), "ms");
    printRow("RMSSD", fixed(s.rmssd), "ms");
    printRow("SDNN", fixed(s.sdnn), "ms");
    printRow("pNN50", fixed(s.pnn50), "%");
    printRow("CV", fixed(s.cv), "%");
    if (spectral) printRow("respiratory rate", fixed(s.respiratoryRate), "/min");
    printRow("HRV score", fixed(s.hrvScore.elite),
             "(elite), " + fixed(s.hrvScore.ithlete) + " (ithlete)");
    printRow("stress index", fixed(r.geometric.stressIndex));
    if (spectral) {
        printRow("total power", fixed(absolute.total), "ms²");
        printRow("VLF power", fixed(absolute.vlf), "ms² (" + fixed(relative.vlfPercent, 1) + " %)");
        printRow("LF power", fixed(absolute.lf), "ms² (" + fixed(relative.lfPercent, 1) + " %)");
        printRow("HF power", fixed(absolute.hf), "ms² (" + fixed(relative.hfPercent, 1) + " %)");
        // Printed as computed: with an HF power of zero the row shows "inf" or "nan", where
        // lfhfJSON() leaves the ratio out.
        printRow("LF/HF ratio", fixed(absolute.lf / absolute.hf));
        printRow("PARS", fixed(r.spectral.pars));
    } else {
        printRow("spectrum", "left out: " + *spectralLeftOut);
    }
    if (spectral) printRow("energy", fixed(r.bio.energy));
    printRow("stress", fixed(r.bio.stress));
    if (!spectral) return;
    printRow("tension", fixed(r.bio.tension));
    printRow("balance", fixed(balance.health), "(health)");
    printRow("  autonomic", fixed(balance.autonomic));
    printRow("  correlation", fixed(balance.correlation));
    printRow("  harmony", fixed(balance.harmony));
    printRow("  brain-body", fixed(balance.brainBody));
    printRow("  weighted LF/HF", fixed(balance.lfhfRatio),
             "(LF/HF at most 14, times LF / 500 and HF / 300 ms², each at most 1)");
}

nlohmann::ordered_json lfhfJSON(const HMHealthVariability& record) {
    const auto& absolute = record.spectral.frequency.absolute;
    // Starts as an empty object so that the result is {} and not null when both figures are left
    // out.
    nlohmann::ordered_json ratios = nlohmann::ordered_json::object();
    // JSON has no infinity or NaN. LF 300 over HF 150 gives 2, while HF 0 gives a value that is
    // not finite and so no key.
    if (const double ratio = absolute.lf / absolute.hf; std::isfinite(ratio))
        ratios["ratio"] = ratio;
    if (std::isfinite(record.bio.balance.lfhfRatio))
        ratios["weighted"] = record.bio.balance.lfhfRatio;
    return ratios;
}

} // namespace Tools
