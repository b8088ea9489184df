#pragma once
// Decoding one remote key into a record: the key's parsed JSON value, serialised back to bytes and
// decoded by the record's own decoder; absent when any step fails. Included only by this library's
// .cpp files (it brings in nlohmann-json).

#include "Backend/RemoteConfig.hpp"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string>

template <class Record>
[[nodiscard]] std::optional<Record> decodeRemoteKey(const Backend::RemoteConfig& client,
                                                    const std::string& key) {
    const auto value = client.configValue(key).jsonValue();
    if (!value) return std::nullopt;
    try {
        return Record::decode(nlohmann::json::parse(value->dump()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
