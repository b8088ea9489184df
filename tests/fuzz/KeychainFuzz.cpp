// The keychain file: loaded, read, written back on a change, and loaded again by a fresh reader
// that must see the same items.

#include "FuzzSupport.hpp"

#include "Foundation/FileError.hpp"
#include "Foundation/Keychain.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::launchQuietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = FuzzSupport::writeScratchFile("keychain.json", data, size);
    // A key the input will hardly contain, so the absent result is compared across the rewrite as
    // well.
    std::vector<std::string> keys{"missing"};
    const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    // Parsing with exceptions off yields a discarded value for bad text, which is no object, so
    // only "missing" is looked up then.
    if (json.is_object()) {
        for (const auto& [key, value] : json.items())
            keys.push_back(key);
    }
    try {
        Foundation::Keychain keychain(file);
        std::vector<std::optional<std::string>> values;
        // Read before set(), which rewrites the file.
        for (const auto& key : keys)
            values.push_back(keychain.get(key));
        // The value comes first, then the key.
        keychain.set("value", "fuzz.written");
        Foundation::Keychain reread(file);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The input may itself contain this key; its earlier value has just been replaced, so
            // it cannot be compared.
            if (keys[i] == "fuzz.written") continue;
            FuzzSupport::check(reread.get(keys[i]) == values[i],
                               "an item changed on its way through the file");
        }
        FuzzSupport::check(reread.get("fuzz.written") == "value", "the written item was lost");
    } catch (const Foundation::FileError&) {
    }
    FuzzSupport::forgetLog();
    return 0;
}
