// The bodies of the REST server's replies: the measurement page, the signed-in profile and its
// user record (decoded like the client does: parse, then the record's strict reader), and the
// JSON object an error reply carries as user-info.

#include "FuzzSupport.hpp"
#include "KeyedRecordCheck.hpp"

#include "Vitalune/Models/Network/AuthProfileResponse+Coding.hpp"
#include "Vitalune/Models/Network/MeasurementsResponse.hpp"
#include "Vitalune/Services/Network/NetworkServiceError.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::launchQuietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    using FuzzSupport::checkRoundTrip;
    checkRoundTrip<MeasurementsResponse>(json, "MeasurementsResponse");
    try {
        // A downloaded page becomes the app's records.
        for (const auto& measurement : json.get<MeasurementsResponse>().data)
            (void)measurement.toHealthVariability();
    } catch (const std::exception&) {
    }
    checkRoundTrip<AuthProfileResponse>(json, "AuthProfileResponse");
    checkRoundTrip<AuthProfileResponse::User>(json, "AuthProfileResponse::User");

    if (!json.is_object()) return 0;
    NetworkServiceError::UserInfo info;
    for (const auto& [key, value] : json.items())
        info.emplace_back(key, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    const NetworkServiceError error("fuzz", 400, std::move(info));
    const auto text = error.userInfoText();
    FuzzSupport::check(!nlohmann::json::parse(text, nullptr, false).is_discarded(),
                       "the user-info text is no JSON object");
    FuzzSupport::forgetLog();
    return 0;
}
