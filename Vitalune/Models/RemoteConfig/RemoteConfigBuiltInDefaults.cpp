/*
 * Loads the bundled defaults document and keeps both its decoded records and the raw JSON. The
 * first call of shared builds the instance from resourcePath, and the constructor reads, parses
 * and decodes in that order, throwing at the first failure. Only shared turns such a failure into
 * the end of the process; code that constructs the class directly receives the exception.
 */
#include "Vitalune/Models/RemoteConfig/RemoteConfigBuiltInDefaults.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

RemoteConfigBuiltInDefaults& RemoteConfigBuiltInDefaults::shared() {
    return *Foundation::Process::current().shared<RemoteConfigBuiltInDefaults>([] {
        try {
            return Foundation::makeShared<RemoteConfigBuiltInDefaults>(resourcePath());
        } catch (const std::exception& error) {
            Foundation::print(std::string("RemoteConfig: built-in defaults unusable: ") +
                              error.what());
            std::abort();
        }
    });
}

std::filesystem::path RemoteConfigBuiltInDefaults::resourcePath() {
    return Foundation::Bundle::main()->resourcePath() / "RemoteConfig" /
           "RemoteConfigDefaults.json";
}

RemoteConfigBuiltInDefaults::RemoteConfigBuiltInDefaults(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions switched off, malformed text yields a discarded value, which the next line
    // turns into an error that names the file.
    const auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) throw std::runtime_error(path.string() + " is not JSON");
    RemoteConfigJSON::requireObject(document, {});
    // "organic" is decoded first, so when both records are broken the error speaks of that one.
    mediaSource_ = RemoteConfigJSON::required(document, "organic", {}, MediaSourceSettings::decode);
    appstoreVersion_ =
        RemoteConfigJSON::required(document, "appstore_version", {}, AppstoreVersion::decode);
    document_ = document;
}

std::optional<nlohmann::json> RemoteConfigBuiltInDefaults::value(const std::string& key) const {
    const auto found = document_.find(key);
    // A key that is present with a null value returns a JSON null, not nullopt.
    if (found == document_.end()) return std::nullopt;
    return *found;
}
