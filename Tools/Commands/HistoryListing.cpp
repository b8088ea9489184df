/*
 * Writes stored measurements as a table, CSV or JSON, pulling them from a row source that the
 * caller supplies. Each printer hands that source a lambda, which formats one measurement and
 * writes it before the next arrives. The lambda captures the printer's locals by reference, so the
 * source must make its calls before it returns and must not keep the callback. The running count
 * is the return value, and in the table and the JSON it also marks the first row.
 */
#include "Commands/HistoryListing.hpp"

#include "CommandOutput.hpp"

#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"
#include "Vitalune/Services/HealthMonitor/HealthVariability+EngineRecord.hpp"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace Tools {
namespace {

std::string number(double value, int decimals) {
    char text[32];
    // The size bound cuts an enormous value to 31 characters rather than overrunning the buffer.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "13 of 100" (table) or "100,13" (CSV), or the text for a count that is not kept.
std::string intervals(const HealthVariability& item, bool csv) {
    const auto& count = item.intervalCount;
    // The lone comma makes two empty CSV fields, so a row without a count still has as many
    // columns as the header.
    if (!count) return csv ? "," : "-";
    return csv ? std::to_string(count->collected) + "," + std::to_string(count->leftOut)
               : std::to_string(count->leftOut) + " of " + std::to_string(count->collected);
}

} // namespace

std::size_t printHistoryTable(std::FILE* out, const HMHealthVariability::Profile& profile,
                              const HMMediaSourceSettings& settings, const HistoryRows& rows) {
    // Only the band's word is shown: the interpreter's band alone is asked, not its five texts.
    const HMHealthMonitor::Private::InterpreterService interpreters;
    const auto level = [&](HealthMonitor::InterpretationType type, const HMHealthVariability& record) {
        return interpreters.interpret(HealthMonitor::engineType(type)).range(record, profile, settings).first;
    };
    std::size_t count = 0;
    rows([&](const HealthVariability& item) {
        if (count++ == 0)
            std::fprintf(out, "%-36s %-20s %-10s %-9s %-9s %-22s %-22s %-12s %s\n", "Id", "Date",
                         "Heart rate", "RMSSD", "SDNN", "Stress", "Energy", "Synchronised", "Left out");
        // Converted once, since both levels are read from the same engine record.
        const auto record = engineRecord(item);
        const auto stress = level(HealthMonitor::InterpretationType::stress, record);
        const auto energy = level(HealthMonitor::InterpretationType::energy, record);
        // The temporary strings behind these pointers live until the call ends. The widths are
        // minimums: longer text pushes later columns right and is not cut.
        std::fprintf(out, "%-36s %-20s %-10s %-9s %-9s %-22s %-22s %-12s %s\n", item.id.c_str(),
                     isoDate(item.date).c_str(), (number(item.bpm.mean, 0) + " bpm").c_str(),
                     (number(item.statistical.rmssd, 1) + " ms").c_str(),
                     (number(item.statistical.sdnn, 1) + " ms").c_str(),
                     (number(item.bio.stress, 0) + " " + stress).c_str(),
                     (number(item.bio.energy, 0) + " " + energy).c_str(),
                     item.isSyncedWithBack ? "yes" : "no", intervals(item, false).c_str());
    });
    return count;
}

std::size_t printHistoryCSV(std::FILE* out, const HistoryRows& rows) {
    // Written before any row is asked for, so an empty listing still has its header, unlike the
    // table.
    std::fprintf(out, "id,date,heart_rate,rmssd,sdnn,stress,energy,synchronised,"
                      "intervals_collected,intervals_left_out\n");
    std::size_t count = 0;
    rows([&](const HealthVariability& item) {
        ++count;
        // Nine placeholders fill ten columns, because the last one brings its own comma.
        std::fprintf(out, "%s,%s,%s,%s,%s,%s,%s,%s,%s\n", item.id.c_str(), isoDate(item.date).c_str(),
                     number(item.bpm.mean, 1).c_str(), number(item.statistical.rmssd, 2).c_str(),
                     number(item.statistical.sdnn, 2).c_str(), number(item.bio.stress, 1).c_str(),
                     number(item.bio.energy, 1).c_str(), item.isSyncedWithBack ? "true" : "false",
                     intervals(item, true).c_str());
    });
    return count;
}

std::size_t printHistoryJSON(std::ostream& out, const HistoryRows& rows) {
    std::size_t count = 0;
    rows([&](const HealthVariability& item) {
        // The element's own dump, each of its lines indented one level further.
        std::string text = count++ == 0 ? "[\n  " : ",\n  ";
        // The dump escapes line breaks inside strings, so each raw one met here is layout and can
        // be indented without changing a value.
        for (const char c : measurementJSON(item).dump(2)) {
            text += c;
            if (c == '\n') text += "  ";
        }
        out << text;
    });
    // With no rows the opening bracket was never written, so both are written here.
    out << (count == 0 ? "[]" : "\n]") << '\n';
    return count;
}

} // namespace Tools
