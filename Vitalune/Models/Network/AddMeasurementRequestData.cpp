/*
 * Flattens a stored measurement into the record sent to the server and moves that record to and
 * from JSON. The constructor copies the parts, rounds the interval lists and turns the monitor
 * into a source text. Writing ends in to_json, which refuses numbers that are not finite; encode
 * asks isEncodable first and so answers with false instead of an exception. One list of reals,
 * forEachReal, serves the check and the writer, while the reader names its keys itself.
 */
#include "Vitalune/Models/Network/AddMeasurementRequestData.hpp"

#include "Vitalune/Models/Network/detail/ServerJSON.hpp"

#include "HealthMonitor/Analysis/Double+Numeric.hpp"

#include <cmath>
#include <ostream>

using ServerJSON::dateText;
using ServerJSON::integer;
using ServerJSON::Json;
using ServerJSON::requireFinite;
using ServerJSON::text;

namespace {

// Rounds to two decimals, halves away from zero: 812.3456 becomes 81234.56, then 81235, then
// 812.35. Infinite and NaN values stay so, which leaves them for isEncodable to find.
std::vector<double> roundedToHundredths(const std::vector<double>& values) {
    std::vector<double> result;
    result.reserve(values.size());
    for (const double value : values)
        result.push_back(std::round(value * 100.0) / 100.0);
    return result;
}

// The reals of the record with their keys, in key order.
template <class F> void forEachReal(const AddMeasurementRequestData& r, F f) {
    // The order matters: the four balance reals must come first and "energy" right after them,
    // because to_json uses that key to tell which reals it has already written. A real added after
    // "energy" is checked and written without further work, but from_json needs its own line for
    // it.
    f("balanceScore", r.balanceScore);
    f("balance_autonomic", r.balance_autonomic);
    f("balance_correlation", r.balance_correlation);
    f("balance_brain_body", r.balance_brain_body);
    f("energy", r.energy);
    f("stress", r.stress);
    f("tension", r.tension);
    f("hrv", r.hrv);
    f("hrv_ithlete", r.hrv_ithlete);
    f("rmssd", r.rmssd);
    f("sddn", r.sddn);
    f("pnn50", r.pnn50);
    f("avnn", r.avnn);
    f("cv", r.cv);
    f("vlf", r.vlf);
    f("vlf_percent", r.vlf_percent);
    f("lf", r.lf);
    f("lf_percent", r.lf_percent);
    f("hf", r.hf);
    f("hf_percent", r.hf_percent);
    f("pars", r.pars);
    f("total", r.total);
    f("stressIndex", r.stressIndex);
    f("respiratoryRate", r.respiratoryRate);
}

} // namespace

// The count is taken from the stored list, whose length rounding does not change. Readiness,
// accuracy and heart age pass through as given, so an absent one stays absent in the record. Every
// monitor other than ppg is sent as "HEALTH_KIT".
AddMeasurementRequestData::AddMeasurementRequestData(const HealthVariability& healthVariability,
                                                     std::optional<std::int64_t> readiness_,
                                                     std::optional<std::int64_t> accuracy_,
                                                     std::optional<std::int64_t> heartAge)
    : id(healthVariability.id), measurementDate(dateText(healthVariability.date)),
      rrIntervalCount(static_cast<std::int64_t>(healthVariability.bpm.rrIntervals.size())),
      rrIntervals(roundedToHundredths(healthVariability.bpm.rrIntervals)),
      rrBpmIntervals(roundedToHundredths(healthVariability.bpm.rrBpmIntervals)),
      bpm_avg(HMHealthMonitor::toRoundedInt(healthVariability.bpm.mean)),
      balanceScore(healthVariability.bio.balance.health),
      balance_autonomic(healthVariability.bio.balance.autonomic),
      balance_correlation(healthVariability.bio.balance.correlation),
      balance_brain_body(healthVariability.bio.balance.brainBody), readiness(readiness_),
      accuracy(accuracy_), heart_age(heartAge), energy(healthVariability.bio.energy),
      stress(healthVariability.bio.stress), tension(healthVariability.bio.tension),
      hrv(healthVariability.statistical.hrvScore.elite),
      hrv_ithlete(healthVariability.statistical.hrvScore.ithlete),
      rmssd(healthVariability.statistical.rmssd), sddn(healthVariability.statistical.sdnn),
      pnn50(healthVariability.statistical.pnn50), avnn(healthVariability.statistical.avrr),
      cv(healthVariability.statistical.cv), vlf(healthVariability.spectral.frequency.absolute.vlf),
      vlf_percent(healthVariability.spectral.frequency.relative.vlfPercent),
      lf(healthVariability.spectral.frequency.absolute.lf),
      lf_percent(healthVariability.spectral.frequency.relative.lfPercent),
      hf(healthVariability.spectral.frequency.absolute.hf),
      hf_percent(healthVariability.spectral.frequency.relative.hfPercent),
      pars(healthVariability.spectral.pars),
      total(healthVariability.spectral.frequency.absolute.total),
      stressIndex(healthVariability.geometric.stressIndex),
      respiratoryRate(healthVariability.statistical.respiratoryRate),
      source(healthVariability.source.monitor == HMHealthVariability::Source::Monitor::ppg
                 ? "CAMERA"
                 : "HEALTH_KIT"),
      source_version(healthVariability.source.version) {}

bool AddMeasurementRequestData::isEncodable() const {
    bool finite = true;
    // The visitor cannot stop early, so the flag is and-ed and stays false after the first bad
    // real.
    forEachReal(*this, [&](const char*, double value) { finite = finite && std::isfinite(value); });
    const auto allFinite = [](const std::vector<double>& values) {
        for (const double value : values)
            if (!std::isfinite(value)) return false;
        return true;
    };
    // An empty list counts as finite, so a record without intervals can be encoded.
    return finite && allFinite(rrIntervals) && allFinite(rrBpmIntervals);
}

bool AddMeasurementRequestData::encode(nlohmann::ordered_json& json) const {
    if (!isEncodable()) return false;
    to_json(json, *this);
    return true;
}

void to_json(nlohmann::ordered_json& json, const AddMeasurementRequestData& value) {
    // The checks run before anything is built, the lists first: with a NaN in both rrIntervals and
    // energy the error names rrIntervals. JSON has no form for NaN or infinity, and the library
    // would write null in their place.
    requireFinite(value.rrIntervals, "rrIntervals");
    requireFinite(value.rrBpmIntervals, "rrBpmIntervals");
    forEachReal(value, [](const char* key, double real) { requireFinite(real, key); });
    Json out = Json::object();
    out["id"] = value.id;
    out["measurementDate"] = value.measurementDate;
    out["rrIntervalCount"] = value.rrIntervalCount;
    out["rrIntervals"] = value.rrIntervals;
    out["rrBpmIntervals"] = value.rrBpmIntervals;
    out["bpm_avg"] = value.bpm_avg;
    out["balanceScore"] = value.balanceScore;
    out["balance_autonomic"] = value.balance_autonomic;
    out["balance_correlation"] = value.balance_correlation;
    out["balance_brain_body"] = value.balance_brain_body;
    // No key is written for an absent value, rather than a null.
    if (value.readiness) out["readiness"] = *value.readiness;
    if (value.accuracy) out["accuracy"] = *value.accuracy;
    if (value.heart_age) out["heart_age"] = *value.heart_age;
    // This second walk passes over the four balance reals and starts writing at "energy", that one
    // included, so the optional integers keep their place between the two groups.
    bool afterBalance = false;
    forEachReal(value, [&](const char* key, double real) {
        // The four balance reals went in above, before the optional integers.
        if (std::string_view(key) == "energy") afterBalance = true;
        if (afterBalance) out[key] = real;
    });
    out["source"] = value.source;
    out["source_version"] = value.source_version;
    json = std::move(out);
}

void from_json(const nlohmann::ordered_json& json, AddMeasurementRequestData& value) {
    // Filled apart and moved into place at the end, so a failed read leaves the caller's value
    // untouched. The count is taken as sent and is not compared with the length of the list.
    AddMeasurementRequestData r;
    r.id = ServerJSON::required(json, "id", text);
    r.measurementDate = ServerJSON::required(json, "measurementDate", text);
    r.rrIntervalCount = ServerJSON::required(json, "rrIntervalCount", integer);
    r.rrIntervals = ServerJSON::required(json, "rrIntervals", ServerJSON::numbers);
    r.rrBpmIntervals = ServerJSON::required(json, "rrBpmIntervals", ServerJSON::numbers);
    r.bpm_avg = ServerJSON::required(json, "bpm_avg", integer);
    r.readiness = ServerJSON::optional(json, "readiness", integer);
    r.accuracy = ServerJSON::optional(json, "accuracy", integer);
    r.heart_age = ServerJSON::optional(json, "heart_age", integer);
    // forEachReal hands out constant values and cannot fill a record, so the keys are repeated
    // below; they must match its keys or a written record would not read back.
    const auto readReal = [&](const char* key, double& into) {
        into = ServerJSON::required(json, key, ServerJSON::number);
    };
    readReal("balanceScore", r.balanceScore);
    readReal("balance_autonomic", r.balance_autonomic);
    readReal("balance_correlation", r.balance_correlation);
    readReal("balance_brain_body", r.balance_brain_body);
    readReal("energy", r.energy);
    readReal("stress", r.stress);
    readReal("tension", r.tension);
    readReal("hrv", r.hrv);
    readReal("hrv_ithlete", r.hrv_ithlete);
    readReal("rmssd", r.rmssd);
    readReal("sddn", r.sddn);
    readReal("pnn50", r.pnn50);
    readReal("avnn", r.avnn);
    readReal("cv", r.cv);
    readReal("vlf", r.vlf);
    readReal("vlf_percent", r.vlf_percent);
    readReal("lf", r.lf);
    readReal("lf_percent", r.lf_percent);
    readReal("hf", r.hf);
    readReal("hf_percent", r.hf_percent);
    readReal("pars", r.pars);
    readReal("total", r.total);
    readReal("stressIndex", r.stressIndex);
    readReal("respiratoryRate", r.respiratoryRate);
    r.source = ServerJSON::required(json, "source", text);
    r.source_version = ServerJSON::required(json, "source_version", integer);
    value = std::move(r);
}

std::ostream& operator<<(std::ostream& out, const AddMeasurementRequestData& value) {
    out << "AddMeasurementRequestData(" << value.id << ", " << value.measurementDate << ", "
        << value.rrIntervalCount << " intervals, bpm " << value.bpm_avg << ", " << value.source;
    return out << (value.isEncodable() ? ")" : ", not encodable)");
}
