#pragma once
// The property every keyed-record reader is fuzzed for: a text either fails to decode with an
// exception, or decodes to a value that encodes and decodes back to itself. (The JSON parser
// refuses numbers beyond the double range, so decoded values are finite.)

#include "FuzzSupport.hpp"

#include <nlohmann/json.hpp>

#include <exception>

namespace FuzzSupport {

// Decodes `json` as T; when that succeeds, the encoded value must decode to an equal T.
template <class T, class Json> void checkRoundTrip(const Json& json, const char* typeName) {
    T value;
    try {
        value = json.template get<T>();
    } catch (const std::exception&) {
        return;
    }
    Json encoded = value;
    T again;
    try {
        again = Json::parse(encoded.dump()).template get<T>();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: the encoded value does not decode: %s\n%s\n", typeName,
                     error.what(), encoded.dump().c_str());
        std::abort();
    }
    check(again == value, typeName);
}

} // namespace FuzzSupport
