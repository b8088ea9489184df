// Settings documents read at start-up: the REST server's settings resource and the outside
// services' key files (the non-secret resource and the secrets file).

#include "FuzzSupport.hpp"

#include "Vitalune/Services/Network/ServerSettings.hpp"

#include "Backend/ServiceKeys.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::launchQuietProcess();
    return 0;
}

// Passes one scratch file through three loads. Each has its own try block, so a refusal by one
// still lets the next see the bytes. Only the loader's own error type counts as a refusal; other
// exceptions leave the function.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = FuzzSupport::writeScratchFile("settings.json", data, size);
    try {
        const auto settings = ServerSettings::load(path);
        FuzzSupport::check(!settings.errorDomain.empty(), "an empty error domain was accepted");
        // Both tests are needed: infinity is greater than zero, so only isfinite stops it.
        FuzzSupport::check(std::isfinite(settings.requestTimeout) && settings.requestTimeout > 0,
                           "a bad time-out was accepted");
        // An absent address passes. One that is present needs the closing slash: an ending of
        // "api/v1" fails.
        FuzzSupport::check(!settings.baseURL || settings.baseURL->absoluteString().ends_with("api/v1/"),
                           "a base address not ending in api/v1/ was accepted");
    } catch (const ServerSettingsError&) {
    }
    try {
        (void)Backend::ServiceKeys::load(path, std::nullopt);
    } catch (const Backend::ServiceKeysError&) {
    }
    // Here the input is the second argument, where above it was the first.
    try {
        (void)Backend::ServiceKeys::load(FuzzSupport::scratchDirectory() / "none.json", path);
    } catch (const Backend::ServiceKeysError&) {
    }
    FuzzSupport::forgetLog();
    return 0;
}
