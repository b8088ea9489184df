// The strict readers of the keyed records built on the engine's result: the full and the light
// record, and the app's stored measurement records that embed or mirror them.

#include "FuzzSupport.hpp"
#include "KeyedRecordCheck.hpp"

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"
#include "HealthMonitor/Analysis/HMLightHealthVariability.hpp"
#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"
#include "Vitalune/Models/Storage/HealthResponse.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Models/Storage/PulseWrist.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::launchQuietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    using FuzzSupport::checkRoundTrip;
    checkRoundTrip<HMHealthVariability>(json, "HMHealthVariability");
    checkRoundTrip<HMLightHealthVariability>(json, "HMLightHealthVariability");
    checkRoundTrip<HealthVariability>(json, "HealthVariability");
    checkRoundTrip<HealthResponse>(json, "HealthResponse");
    checkRoundTrip<PulseWrist>(json, "PulseWrist");
    checkRoundTrip<BloodPressureMeasurement>(json, "BloodPressureMeasurement");
    FuzzSupport::forgetLog();
    return 0;
}
