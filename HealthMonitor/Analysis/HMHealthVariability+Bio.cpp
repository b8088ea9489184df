// Bio records: the two balance initialisers and the keyed form.

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"

#include "HealthMonitor/Analysis/detail/KeyedJson.hpp"

#include <nlohmann/json.hpp>

using HMHealthMonitor::detail::readNumber;
using HMHealthMonitor::detail::readRecord;
using HMHealthMonitor::detail::writeNumber;
using Balance = HMHealthVariability::Bio::Balance;

namespace {

// b when b < a, else a: a NaN `a` passes through, as the weights and the ratio cap need.
double smallerOf(double a, double b) {
    return b < a ? b : a;
}

} // namespace

Balance Balance::make(double autonomic, double correlation, double brainBody, double lf, double hf,
                      double /*vlf*/, double score) {
    const double lfWeight = smallerOf(lf / 500.0, 1.0);
    const double hfWeight = smallerOf(hf / 300.0, 1.0);
    Balance balance;
    balance.correlation = correlation;
    balance.autonomic = autonomic;
    balance.harmony = (correlation * lfWeight) * hfWeight;
    balance.brainBody = brainBody;
    balance.health = score;
    balance.lfhfRatio = (smallerOf(lf / hf, 14.0) * lfWeight) * hfWeight;
    balance.lf = lf;
    balance.hf = hf;
    return balance;
}

Balance Balance::fromStoredValues(double autonomic, double harmony, double brainBody, double health,
                                  double lfhfRatio, double lf, double hf) {
    return Balance{-1.0, autonomic, harmony, brainBody, health, lfhfRatio, lf, hf};
}

void to_json(nlohmann::ordered_json& json, const Balance& value) {
    json = nlohmann::ordered_json::object();
    writeNumber(json, "correlation", value.correlation);
    writeNumber(json, "autonomic", value.autonomic);
    writeNumber(json, "harmony", value.harmony);
    writeNumber(json, "brainBody", value.brainBody);
    writeNumber(json, "health", value.health);
    writeNumber(json, "lfhfRatio", value.lfhfRatio);
    writeNumber(json, "lf", value.lf);
    writeNumber(json, "hf", value.hf);
}

void from_json(const nlohmann::ordered_json& json, Balance& value) {
    Balance read;
    read.correlation = readNumber(json, "correlation");
    read.autonomic = readNumber(json, "autonomic");
    read.harmony = readNumber(json, "harmony");
    read.brainBody = readNumber(json, "brainBody");
    read.health = readNumber(json, "health");
    read.lfhfRatio = readNumber(json, "lfhfRatio");
    read.lf = readNumber(json, "lf");
    read.hf = readNumber(json, "hf");
    value = read;
}

void to_json(nlohmann::ordered_json& json, const HMHealthVariability::Bio& value) {
    json = nlohmann::ordered_json::object();
    writeNumber(json, "energy", value.energy);
    writeNumber(json, "stress", value.stress);
    writeNumber(json, "tension", value.tension);
    to_json(json["balance"], value.balance);
}

void from_json(const nlohmann::ordered_json& json, HMHealthVariability::Bio& value) {
    HMHealthVariability::Bio read;
    read.energy = readNumber(json, "energy");
    read.stress = readNumber(json, "stress");
    read.tension = readNumber(json, "tension");
    read.balance = readRecord<Balance>(json, "balance");
    value = read;
}
