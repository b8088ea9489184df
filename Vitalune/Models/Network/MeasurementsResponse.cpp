/*
 * Reads and writes one page of measurements from the server and turns its entries into stored
 * records. Decoding is strict: one malformed entry fails the page. Conversion comes later and is
 * lenient: toHealthVariability rebuilds the nested result parts from the flat numbers, and
 * healthVariabilities drops an entry whose date cannot be read and keeps the rest. The reader and
 * the writer share one list of reals, so their keys for these stay the same.
 */
#include "Vitalune/Models/Network/MeasurementsResponse.hpp"

#include "Vitalune/Models/Network/detail/ServerJSON.hpp"

#include "Foundation/Console.hpp"

#include <ostream>

using ServerJSON::date;
using ServerJSON::integer;
using ServerJSON::Json;
using ServerJSON::requiredMember;
using ServerJSON::text;
using Measurement = MeasurementsResponse::Measurement;

namespace {

// Hands out the reals by reference so that the reader can fill them. bpm_avg is among them, since
// it is a real here, while AddMeasurementRequestData keeps it as an integer.
template <class F> void forEachReal(Measurement& m, F f) {
    f("bpm_avg", m.bpm_avg);
    f("balanceScore", m.balanceScore);
    f("balance_autonomic", m.balance_autonomic);
    f("balance_correlation", m.balance_correlation);
    f("balance_brain_body", m.balance_brain_body);
    f("energy", m.energy);
    f("stress", m.stress);
    f("tension", m.tension);
    f("hrv", m.hrv);
    f("hrv_ithlete", m.hrv_ithlete);
    f("rmssd", m.rmssd);
    f("sddn", m.sddn);
    f("pnn50", m.pnn50);
    f("avnn", m.avnn);
    f("cv", m.cv);
    f("vlf", m.vlf);
    f("vlf_percent", m.vlf_percent);
    f("lf", m.lf);
    f("lf_percent", m.lf_percent);
    f("hf", m.hf);
    f("hf_percent", m.hf_percent);
    f("pars", m.pars);
    f("total", m.total);
    f("stressIndex", m.stressIndex);
    f("respiratoryRate", m.respiratoryRate);
}

} // namespace

std::optional<HealthVariability> Measurement::toHealthVariability() const {
    const auto date = ServerJSON::date(measurementDate);
    // Decoding reads the date as plain text, so a malformed one first shows here.
    if (!date) return std::nullopt;
    using HM = HMHealthVariability;
    // The uniformity is not among the decoded values, so it is made from the average alone.
    const HM::Bpm bpm(bpm_avg, HM::Bpm::Uniformity(bpm_avg), rrIntervals, rrBpmIntervals);
    // The values go in by position and are all doubles, so a swapped pair would compile and mix up
    // the results unnoticed.
    const HM::Statistical statistical{avnn, rmssd,          sddn, pnn50, {hrv, hrv_ithlete},
                                      cv,   respiratoryRate};
    const HM::Geometric geometric{stressIndex};
    // The bands run hf, lf, vlf here, the reverse of their order on the wire.
    const HM::Spectral spectral{pars,
                                {{total, hf, lf, vlf}, {hf_percent, lf_percent, vlf_percent}}};
    const auto balance = HM::Bio::Balance::make(balance_autonomic, balance_correlation,
                                                balance_brain_body, lf, hf, vlf, balanceScore);
    const HM::Bio bio{energy, stress, tension, balance};
    // "WEB" counts as ppg, so such a record sent again through AddMeasurementRequestData goes out
    // as "CAMERA". Any other text, an unknown one included, gives healthKit.
    const auto monitor = (source == "CAMERA" || source == "WEB") ? HM::Source::Monitor::ppg
                                                                 : HM::Source::Monitor::healthKit;
    return HealthVariability(id, *date, true, bpm, statistical, geometric, spectral, bio,
                             HM::Source{monitor, source_version});
}

std::vector<HealthVariability> MeasurementsResponse::healthVariabilities() const {
    std::vector<HealthVariability> result;
    result.reserve(data.size());
    for (const auto& measurement : data) {
        if (auto record = measurement.toHealthVariability()) {
            result.push_back(std::move(*record));
            continue;
        }
        // One unreadable date costs only its own entry: of three entries with one bad date, two
        // are returned, in their order, and the console names the skipped one.
        Foundation::print("Skipped downloaded measurement " + measurement.id +
                          ": its date cannot be read: " + measurement.measurementDate);
    }
    return result;
}

void to_json(nlohmann::ordered_json& json, const Measurement& value) {
    Json out = Json::object();
    out["id"] = value.id;
    out["userId"] = value.userId;
    out["measurementDate"] = value.measurementDate;
    out["rrIntervalCount"] = value.rrIntervalCount;
    out["rrIntervals"] = value.rrIntervals;
    out["rrBpmIntervals"] = value.rrBpmIntervals;
    // forEachReal takes a changeable measurement, so a copy is walked in place of the constant
    // argument.
    auto copy = value;
    forEachReal(copy, [&](const char* key, double& real) { out[key] = real; });
    out["source"] = value.source;
    out["source_version"] = value.source_version;
    json = std::move(out);
}

void from_json(const nlohmann::ordered_json& json, Measurement& value) {
    Measurement m;
    m.id = ServerJSON::required(json, "id", text);
    m.userId = ServerJSON::required(json, "userId", text);
    m.measurementDate = ServerJSON::required(json, "measurementDate", text);
    m.rrIntervalCount = ServerJSON::required(json, "rrIntervalCount", integer);
    m.rrIntervals = ServerJSON::required(json, "rrIntervals", ServerJSON::numbers);
    m.rrBpmIntervals = ServerJSON::required(json, "rrBpmIntervals", ServerJSON::numbers);
    // The key comes from the shared list, so a real added there becomes required here at once.
    forEachReal(m, [&](const char* key, double& real) {
        real = ServerJSON::required(json, key, ServerJSON::number);
    });
    m.source = ServerJSON::required(json, "source", text);
    m.source_version = ServerJSON::required(json, "source_version", integer);
    value = std::move(m);
}

void to_json(nlohmann::ordered_json& json, const MeasurementsResponse::Pagination& value) {
    json = Json{{"limit", value.limit},
                {"total", value.total},
                {"page", value.page},
                {"pages", value.pages}};
}

void from_json(const nlohmann::ordered_json& json, MeasurementsResponse::Pagination& value) {
    MeasurementsResponse::Pagination p;
    p.limit = ServerJSON::required(json, "limit", integer);
    p.total = ServerJSON::required(json, "total", integer);
    p.page = ServerJSON::required(json, "page", integer);
    p.pages = ServerJSON::required(json, "pages", integer);
    value = p;
}

void to_json(nlohmann::ordered_json& json, const MeasurementsResponse& value) {
    // Made a list at once: without entries a default value would be written as null, which
    // from_json refuses.
    Json data = Json::array();
    for (const auto& measurement : value.data)
        data.push_back(measurement);
    json = Json{{"data", std::move(data)}, {"pagination", value.pagination}};
}

void from_json(const nlohmann::ordered_json& json, MeasurementsResponse& value) {
    MeasurementsResponse response;
    const auto& data = requiredMember(json, "data");
    if (!data.is_array())
        throw HMHealthMonitor::DecodingError("data", "key \"data\" holds no list");
    for (const auto& element : data) {
        // One entry of the wrong kind throws and the caller gets no partial page, since value is
        // set only at the end.
        if (!element.is_object())
            throw HMHealthMonitor::DecodingError("data", "an element of \"data\" is no object");
        response.data.push_back(element.get<Measurement>());
    }
    const auto& pagination = requiredMember(json, "pagination");
    if (!pagination.is_object())
        throw HMHealthMonitor::DecodingError("pagination", "key \"pagination\" holds no object");
    response.pagination = pagination.get<MeasurementsResponse::Pagination>();
    value = std::move(response);
}

std::ostream& operator<<(std::ostream& out, const Measurement& value) {
    return out << "Measurement(" << value.id << ", " << value.measurementDate << ", "
               << value.source << ")";
}

std::ostream& operator<<(std::ostream& out, const MeasurementsResponse& value) {
    // The first number counts the entries of this page, the second is the total the server
    // reports, as in "20 of 45, page 1 of 3".
    return out << "MeasurementsResponse(" << value.data.size() << " of " << value.pagination.total
               << ", page " << value.pagination.page << " of " << value.pagination.pages << ")";
}
