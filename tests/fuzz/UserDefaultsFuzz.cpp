// The user-defaults file of a suite: loaded, read through every typed getter, written back on a
// change, and loaded again by a fresh reader that must see the same values.

#include "FuzzSupport.hpp"

#include "Foundation/UserDefaults.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The keys the file names at top level (when it is a JSON object), so the getters read them.
std::vector<std::string> keysOf(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> keys{"missing"};
    const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!json.is_object()) return keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    return keys;
}

// A value's stored form, which tells NaN from NaN apart from any other number.
std::string encoded(const std::optional<Foundation::PropertyListValue>& value) {
    if (!value) return "absent";
    return nlohmann::json(*value).dump();
}

void readEveryWay(const Foundation::UserDefaults& defaults, const std::string& key) {
    (void)defaults.object(key);
    (void)defaults.boolForKey(key);
    (void)defaults.integer(key);
    (void)defaults.doubleForKey(key);
    (void)defaults.string(key);
    (void)defaults.optionalBool(key);
    (void)defaults.optionalString(key);
    (void)defaults.stringDictionary(key);
    (void)defaults.optionalInt(key);
    (void)defaults.optionalDouble(key);
    (void)defaults.optionalDate(key);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::launchQuietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = FuzzSupport::writeScratchFile("Fuzz.json", data, size);
    const auto keys = keysOf(data, size);
    Foundation::UserDefaults defaults("Fuzz", file);
    for (const auto& key : keys)
        readEveryWay(defaults, key);

    defaults.set(Foundation::PropertyListValue(std::int64_t{7}), "fuzz.written");
    const Foundation::UserDefaults reread("Fuzz", file);
    for (const auto& key : keys)
        FuzzSupport::check(encoded(reread.object(key)) == encoded(defaults.object(key)),
                           "a value changed on its way through the file");
    FuzzSupport::check(reread.integer("fuzz.written") == 7, "the written value was lost");
    FuzzSupport::forgetLog();
    return 0;
}
