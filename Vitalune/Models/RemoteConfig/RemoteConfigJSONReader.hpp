#pragma once
// Strict member readers shared by the records' decoders. Included only by this library's .cpp
// files (it brings in nlohmann-json). The rules match a standard JSON decoder: a required member
// must be present and not null; an optional one may be absent or null; types never convert (a
// number given as text, a 1 in place of true, 100.5 for a whole number all fail). Keys are
// case-sensitive and unknown keys are ignored.

#include "Vitalune/Models/RemoteConfig/RemoteConfigDecodingError.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace RemoteConfigJSON {

inline std::string memberPath(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

inline void requireObject(const nlohmann::json& json, const std::string& path) {
    if (!json.is_object()) throw RemoteConfigDecodingError(path, "expected an object");
}

inline bool asBool(const nlohmann::json& json, const std::string& path) {
    if (!json.is_boolean()) throw RemoteConfigDecodingError(path, "expected a boolean");
    return json.get<bool>();
}

inline std::string asString(const nlohmann::json& json, const std::string& path) {
    if (!json.is_string()) throw RemoteConfigDecodingError(path, "expected a text");
    return json.get<std::string>();
}

inline double asDouble(const nlohmann::json& json, const std::string& path) {
    if (!json.is_number()) throw RemoteConfigDecodingError(path, "expected a number");
    return json.get<double>();
}

// A whole number within 64 signed bits; 100.0 passes, 100.5 does not.
inline std::int64_t asInt64(const nlohmann::json& json, const std::string& path) {
    if (json.is_number_integer() && !json.is_number_unsigned()) return json.get<std::int64_t>();
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(INT64_MAX)) {
            throw RemoteConfigDecodingError(path, "whole number out of range");
        }
        return static_cast<std::int64_t>(value);
    }
    if (json.is_number_float()) {
        const auto value = json.get<double>();
        // 2^63 itself is out of range; every double below it converts exactly.
        if (std::isfinite(value) && std::trunc(value) == value && value >= -9223372036854775808.0 &&
            value < 9223372036854775808.0) {
            return static_cast<std::int64_t>(value);
        }
        throw RemoteConfigDecodingError(path, "expected a whole number");
    }
    throw RemoteConfigDecodingError(path, "expected a whole number");
}

// An object of whole numbers by key (keys taken literally).
inline std::map<std::string, std::int64_t> asCountMap(const nlohmann::json& json,
                                                      const std::string& path) {
    requireObject(json, path);
    std::map<std::string, std::int64_t> counts;
    for (const auto& [name, value] : json.items())
        counts[name] = asInt64(value, memberPath(path, name));
    return counts;
}

// A list read element by element through `read(json, path)`; an element's path is "path[i]". Any
// other value fails with "expected " + `what`.
template <class Read>
auto asList(const nlohmann::json& json, const std::string& path, Read read,
            const char* what = "a list") -> std::vector<decltype(read(json, path))> {
    if (!json.is_array()) throw RemoteConfigDecodingError(path, std::string("expected ") + what);
    std::vector<decltype(read(json, path))> list;
    list.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i)
        list.push_back(read(json[i], path + "[" + std::to_string(i) + "]"));
    return list;
}

inline std::vector<std::string> asStringList(const nlohmann::json& json, const std::string& path) {
    return asList(json, path, asString, "a list of texts");
}

// The member under `key`, or nullptr when it is absent or null.
inline const nlohmann::json* optionalMember(const nlohmann::json& object, const std::string& key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

inline const nlohmann::json& requiredMember(const nlohmann::json& object, const std::string& key,
                                            const std::string& path) {
    const auto* member = optionalMember(object, key);
    if (!member) throw RemoteConfigDecodingError(memberPath(path, key), "required value missing");
    return *member;
}

// Reads an optional member through `read(json, path)`.
template <class Read>
auto optional(const nlohmann::json& object, const std::string& key, const std::string& path,
              Read read) -> std::optional<decltype(read(object, path))> {
    const auto* member = optionalMember(object, key);
    if (!member) return std::nullopt;
    return read(*member, memberPath(path, key));
}

template <class Read>
auto required(const nlohmann::json& object, const std::string& key, const std::string& path,
              Read read) -> decltype(read(object, path)) {
    return read(requiredMember(object, key, path), memberPath(path, key));
}

// A record's coding keys as a table of (case, document key text).
template <class Key, std::size_t N>
using CodingKeyTable = std::array<std::pair<Key, std::string_view>, N>;

// The document key text of `key`; empty for a case the table lacks.
template <class Key, std::size_t N>
std::string_view keyText(const CodingKeyTable<Key, N>& keys, Key key) {
    for (const auto& [k, text] : keys)
        if (k == key) return text;
    return {};
}

// The case whose text is exactly `text` (case-sensitive); none for any other text.
template <class Key, std::size_t N>
std::optional<Key> keyNamed(const CodingKeyTable<Key, N>& keys, std::string_view text) {
    for (const auto& [k, t] : keys)
        if (t == text) return k;
    return std::nullopt;
}

} // namespace RemoteConfigJSON
