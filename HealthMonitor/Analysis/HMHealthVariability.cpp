/*
 * Converts a whole measurement and several of its parts to and from keyed JSON, and judges whether
 * a camera's RMSSD stands clear of the noise of its own beat timing. For that judgement the stored
 * RMSSD is first traced back to the measured one, from the beat intervals where there are at least
 * two, and then compared with twice a floor looked up by mean heart rate. Writers and readers nest
 * as the records do, and a reader here assigns its target only after all its keys have been read,
 * so a failed read leaves the target as it was.
 */
#include "HealthMonitor/Analysis/HMHealthVariability.hpp"

#include "HealthMonitor/Analysis/detail/KeyedJson.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

using HMHealthMonitor::DecodingError;
using HMHealthMonitor::detail::readDate;
using HMHealthMonitor::detail::readInteger;
using HMHealthMonitor::detail::readNumber;
using HMHealthMonitor::detail::readRecord;
using HMHealthMonitor::detail::readText;
using HMHealthMonitor::detail::writeDate;
using HMHealthMonitor::detail::writeNumber;

// A step lookup, not an interpolation: 74 bpm lies between 70 (3.0) and 80 (2.6) and gives 3.0.
// The rates must stay in ascending order, because the first entry not below `bpm` ends the search.
double HMHealthVariability::cameraRmssdFloor(double bpm) {
    // Six recordings at each rate (150 s, 48x36, seeds 1 to 6), their RMSSDs in quadrature;
    // between rates, the higher of the two neighbours (the floor moves with where the frames fall
    // on the beat, not smoothly with the rate).
    constexpr std::array<std::array<double, 2>, 12> floors{{{50, 3.5}, {60, 3.3}, {70, 3.0},
                                                            {80, 2.6}, {90, 2.5}, {100, 2.4},
                                                            {110, 2.7}, {120, 1.9}, {130, 2.5},
                                                            {140, 2.6}, {150, 2.0}, {160, 4.5}}};
    // Written as a negation so that NaN, for which every comparison is false, also ends here and
    // gives the 50 bpm floor of 3.5.
    if (!(bpm > floors.front()[0])) return floors.front()[1];
    for (std::size_t i = 1; i < floors.size(); ++i) {
        // A rate exactly on an entry is grouped with the entry below it: 70 gives the higher of
        // 3.3 and 3.0, so 3.3 and not its own 3.0.
        if (bpm <= floors[i][0]) return std::max(floors[i - 1][1], floors[i][1]);
    }
    // Reached only above 160 bpm.
    return floors.back()[1];
}

// Needs at least two intervals, which the overload below checks before calling; a single one would
// give 0 / 0, NaN. For 800, 810, 790 the differences are 10 and -20, the squares add up to 500,
// and the root of 500 / 2 is about 15.8 ms.
double HMHealthVariability::measuredRmssd(std::span<const double> x) {
    double squares = 0;
    // Written `i + 1 < size` because the size is unsigned: `size - 1` would wrap round to a huge
    // bound for an empty span.
    for (std::size_t i = 0; i + 1 < x.size(); ++i)
        squares += (x[i + 1] - x[i]) * (x[i + 1] - x[i]);
    return std::sqrt(squares / static_cast<double>(x.size() - 1));
}

std::optional<double> HMHealthVariability::measuredRmssd(const Bpm& bpm, double storedRmssd,
                                                         Source::Monitor monitor) {
    // Two intervals give the first difference. From there on the intervals decide alone, and
    // `storedRmssd` is ignored for either monitor.
    if (bpm.rrIntervals.size() >= 2) return measuredRmssd(bpm.rrIntervals);
    // The correction applies to a camera only, so an imported value stands as it is. For a camera,
    // a corrected value came from above 22 and so lies above 22 / 3.6, about 6.11. A stored 5 is
    // therefore as measured, while a stored 10 may be 10 or a corrected 36, and nothing is
    // returned.
    if (monitor == Source::Monitor::healthKit ||
        storedRmssd <= cameraRmssdCorrectedAbove / cameraRmssdDivisor)
        return storedRmssd;
    return std::nullopt;
}

bool HMHealthVariability::rmssdAtCameraLimit(double meanBpm, double measuredRmssd,
                                             Source::Monitor monitor) {
    // The comparison is strict: at 74 bpm the floor is 3.0, so 5.9 ms is at the limit and 6.0 is
    // not. A NaN RMSSD compares false and so does not count as at the limit.
    return monitor == Source::Monitor::ppg && measuredRmssd < 2 * cameraRmssdFloor(meanBpm);
}

bool HMHealthVariability::rmssdAtCameraLimit(const Bpm& bpm, double storedRmssd,
                                             Source::Monitor monitor) {
    const auto measured = measuredRmssd(bpm, storedRmssd, monitor);
    // An unknown measured value gives false, so false means "not shown to be at the limit" and not
    // "clear of it".
    return measured && rmssdAtCameraLimit(bpm.mean, *measured, monitor);
}

bool HMHealthVariability::rmssdAtCameraLimit() const {
    return rmssdAtCameraLimit(bpm, statistical.rmssd, source.monitor);
}

void to_json(nlohmann::ordered_json& json,
             const HMHealthVariability::Statistical::HRVScore& value) {
    json = nlohmann::ordered_json::object();
    writeNumber(json, "elite", value.elite);
    writeNumber(json, "ithlete", value.ithlete);
}

void from_json(const nlohmann::ordered_json& json,
               HMHealthVariability::Statistical::HRVScore& value) {
    HMHealthVariability::Statistical::HRVScore read;
    read.elite = readNumber(json, "elite");
    read.ithlete = readNumber(json, "ithlete");
    value = read;
}

void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Statistical& value) {
    json = nlohmann::ordered_json::object();
    writeNumber(json, "avrr", value.avrr);
    writeNumber(json, "rmssd", value.rmssd);
    writeNumber(json, "sdnn", value.sdnn);
    writeNumber(json, "pnn50", value.pnn50);
    // Nested between the numbers because key order follows field order; moving this call would
    // move the key in the output.
    to_json(json["hrvScore"], value.hrvScore);
    writeNumber(json, "cv", value.cv);
    writeNumber(json, "respiratoryRate", value.respiratoryRate);
}

void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Statistical& value) {
    HMHealthVariability::Statistical read;
    read.avrr = readNumber(json, "avrr");
    read.rmssd = readNumber(json, "rmssd");
    read.sdnn = readNumber(json, "sdnn");
    read.pnn50 = readNumber(json, "pnn50");
    read.hrvScore = readRecord<HMHealthVariability::Statistical::HRVScore>(json, "hrvScore");
    read.cv = readNumber(json, "cv");
    read.respiratoryRate = readNumber(json, "respiratoryRate");
    value = read;
}

void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Geometric& value) {
    json = nlohmann::ordered_json::object();
    writeNumber(json, "stressIndex", value.stressIndex);
}

void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Geometric& value) {
    // The number is read before the assignment takes place, so a throw leaves `value` alone
    // without a separate local.
    value = HMHealthVariability::Geometric{readNumber(json, "stressIndex")};
}

std::optional<HMHealthVariability::Source::Monitor>
HMHealthVariability::Source::monitorFromRawValue(std::int64_t rawValue) {
    if (rawValue == 0) return Monitor::ppg;
    if (rawValue == 1) return Monitor::healthKit;
    return std::nullopt;
}

void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Source& value) {
    json = nlohmann::ordered_json::object();
    // The enumerator's number is what gets stored, so it has to agree with `monitorFromRawValue`;
    // renumbering Monitor would change what existing records mean.
    json["monitor"] = static_cast<int>(value.monitor);
    json["version"] = value.version;
}

void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Source& value) {
    const auto rawMonitor = readInteger(json, "monitor");
    const auto monitor = HMHealthVariability::Source::monitorFromRawValue(rawMonitor);
    // An integer outside the enumeration, such as 2, is refused here instead of being cast to a
    // Monitor without a name. This comes before "version" is read, so with both keys bad the error
    // names "monitor".
    if (!monitor)
        throw DecodingError("monitor", "key \"monitor\" holds " + std::to_string(rawMonitor) +
                                           ", which is no monitor");
    const auto version = readInteger(json, "version");
    value = HMHealthVariability::Source{*monitor, version};
}

const char* HMHealthVariability::Profile::rawValue(Gender gender) {
    // Whatever is not female yields "male", so a further enumerator would need its own case here
    // and in `genderFromRawValue`.
    return gender == Gender::female ? "female" : "male";
}

std::optional<HMHealthVariability::Profile::Gender>
HMHealthVariability::Profile::genderFromRawValue(const std::string& rawValue) {
    if (rawValue == "female") return Gender::female;
    if (rawValue == "male") return Gender::male;
    return std::nullopt;
}

void to_json(nlohmann::ordered_json& json, const HMHealthVariability& value) {
    json = nlohmann::ordered_json::object();
    json["id"] = value.id;
    writeDate(json, "date", value.date);
    to_json(json["bpm"], value.bpm);
    to_json(json["statistical"], value.statistical);
    to_json(json["geometric"], value.geometric);
    to_json(json["spectral"], value.spectral);
    to_json(json["bio"], value.bio);
    to_json(json["source"], value.source);
}

// Keys are looked up in field order, which settles which error is reported when several are bad.
// The parts are checked one by one but not against each other: a stored mean rate that disagrees
// with the intervals is accepted.
void from_json(const nlohmann::ordered_json& json, HMHealthVariability& value) {
    HMHealthVariability read;
    read.id = readText(json, "id");
    read.date = readDate(json, "date");
    read.bpm = readRecord<HMHealthVariability::Bpm>(json, "bpm");
    read.statistical = readRecord<HMHealthVariability::Statistical>(json, "statistical");
    read.geometric = readRecord<HMHealthVariability::Geometric>(json, "geometric");
    read.spectral = readRecord<HMHealthVariability::Spectral>(json, "spectral");
    read.bio = readRecord<HMHealthVariability::Bio>(json, "bio");
    read.source = readRecord<HMHealthVariability::Source>(json, "source");
    // Moved, so the id and the two interval lists are handed over and not copied.
    value = std::move(read);
}

std::ostream& operator<<(std::ostream& out, const HMHealthVariability::Bpm::Uniformity& value) {
    return HMHealthMonitor::detail::printKeyed(out, value);
}
std::ostream& operator<<(std::ostream& out, const HMHealthVariability::Bpm& value) {
    return HMHealthMonitor::detail::printKeyed(out, value);
}
std::ostream& operator<<(std::ostream& out, const HMHealthVariability::Statistical& value) {
    return HMHealthMonitor::detail::printKeyed(out, value);
}
std::ostream& operator<<(std::ostream& out, const HMHealthVariability::Geometric& value) {
    return HMHealthMonitor::detail::printKeyed(out, value);
}
std::ostream& operator<<(std::ostream& out, const HMHealthVariability::Spectral& value) {
    return HMHealthMonitor::detail::printKeyed(out, value);
}
std::ostream& operator<<(std::ostream& out, const HMHealthVariability::Bio& value) {
    return HMHealthMonitor::detail::printKeyed(out, value);
}
std::ostream& operator<<(std::ostream& out, const HMHealthVariability::Source& value) {
    return HMHealthMonitor::detail::printKeyed(out, value);
}
std::ostream& operator<<(std::ostream& out, const HMHealthVariability& value) {
    return HMHealthMonitor::detail::printKeyed(out, value);
}
