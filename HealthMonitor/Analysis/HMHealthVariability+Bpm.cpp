// Heart-rate records: the derived rates, the uniformity grade and their keyed form.

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"

#include "HealthMonitor/Analysis/detail/KeyedJson.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

using HMHealthMonitor::DecodingError;
using HMHealthMonitor::detail::readInteger;
using HMHealthMonitor::detail::readNumber;
using HMHealthMonitor::detail::readNumbers;
using HMHealthMonitor::detail::readRecord;
using HMHealthMonitor::detail::writeNumber;
using HMHealthMonitor::detail::writeNumbers;

HMHealthVariability::Bpm::Uniformity::Uniformity(double value) : value(value) {
    if (value <= 75) {
        state = State::low;
    } else if (value <= 95) {
        state = State::medium;
    } else {
        // NaN lands here too: it is neither at most 75 nor at most 95.
        state = State::normal;
    }
}

HMHealthVariability::Bpm::Bpm(double lastBpm, Uniformity uniformity,
                              std::vector<double> rrIntervals, std::vector<double> rrBpmIntervals)
    : last(lastBpm), uniformity(uniformity), rrIntervals(std::move(rrIntervals)),
      rrBpmIntervals(std::move(rrBpmIntervals)) {
    const auto& rates = this->rrBpmIntervals;
    if (rates.empty()) {
        min = max = mean = lastBpm;
        return;
    }
    const auto [smallest, largest] = std::minmax_element(rates.begin(), rates.end());
    min = 60000 / *largest;
    max = 60000 / *smallest;
    double sum = 0;
    for (const double interval : rates)
        sum += interval;
    mean = 60000 / (sum / static_cast<double>(rates.size()));
}

void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Bpm::Uniformity& value) {
    json = nlohmann::ordered_json::object();
    writeNumber(json, "value", value.value);
    json["state"] = static_cast<int>(value.state);
}

void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Bpm::Uniformity& value) {
    using State = HMHealthVariability::Bpm::Uniformity::State;
    HMHealthVariability::Bpm::Uniformity read;
    read.value = readNumber(json, "value");
    const auto rawState = readInteger(json, "state");
    if (rawState < 0 || rawState > 2)
        throw DecodingError("state", "key \"state\" holds " + std::to_string(rawState) +
                                         ", which is no uniformity state");
    read.state = static_cast<State>(rawState);
    value = read;
}

void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Bpm& value) {
    json = nlohmann::ordered_json::object();
    writeNumber(json, "last", value.last);
    writeNumber(json, "min", value.min);
    writeNumber(json, "max", value.max);
    writeNumber(json, "mean", value.mean);
    to_json(json["uniformity"], value.uniformity);
    writeNumbers(json, "rrIntervals", value.rrIntervals);
    writeNumbers(json, "rrBpmIntervals", value.rrBpmIntervals);
}

void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Bpm& value) {
    HMHealthVariability::Bpm read;
    read.last = readNumber(json, "last");
    read.min = readNumber(json, "min");
    read.max = readNumber(json, "max");
    read.mean = readNumber(json, "mean");
    read.uniformity = readRecord<HMHealthVariability::Bpm::Uniformity>(json, "uniformity");
    read.rrIntervals = readNumbers(json, "rrIntervals");
    read.rrBpmIntervals = readNumbers(json, "rrBpmIntervals");
    value = std::move(read);
}
