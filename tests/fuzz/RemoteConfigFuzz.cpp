// Remote-configuration documents: the fetched document of remote key to value, then every value
// through each record decoder that reads a remote key (as the typed settings view decodes them).
// A document read must nest no deeper than the readers' limit; its dictionary
// (remote_config.dict) reaches deep nesting in a few steps.

#include "FuzzSupport.hpp"

#include "Vitalune/Models/PodcastSource.hpp"
#include "Vitalune/Models/RemoteConfig/AppstoreVersion.hpp"
#include "Vitalune/Models/RemoteConfig/ConfiguratedText.hpp"
#include "Vitalune/Models/RemoteConfig/LocalizedText.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/RemoteConfig/PushesConfigSettings.hpp"
#include "Vitalune/Models/RemoteConfig/RateUsConfigSettings.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigTabSettings.hpp"

#include "Backend/RemoteConfig.hpp"
#include "Foundation/JSONNesting.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace {

template <class Record> void decodeAs(const nlohmann::json& json) {
    try {
        (void)Record::decode(json);
    } catch (const std::exception&) {
    }
}

void decodeValue(const std::string& text) {
    const auto json = Backend::RemoteConfigValue(text, Backend::RemoteConfigSource::remote).jsonValue();
    if (!json) return;
    decodeAs<MediaSourceSettings>(*json);
    decodeAs<AppstoreVersion>(*json);
    decodeAs<PodcastSource>(*json);
    decodeAs<RateUsConfigSettings>(*json);
    decodeAs<PushesConfigSettings>(*json);
    decodeAs<PushInfo>(*json);
    decodeAs<RemoteConfigTabSettings>(*json);
    decodeAs<LocalizedText>(*json);
    decodeAs<ConfiguratedText>(*json);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::launchQuietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto values = Backend::decodeRemoteConfigDocument(bytes);
        FuzzSupport::check(Foundation::isJSONNestingWithin(bytes),
                           "a document nested deeper than the limit was read");
        for (const auto& [key, value] : values)
            decodeValue(value);
    } catch (const Backend::RemoteConfigFetchError&) {
        // Not a document: the value decoders still see the bytes, as a single remote value.
        decodeValue(bytes);
    }
    FuzzSupport::forgetLog();
    return 0;
}
