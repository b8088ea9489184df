/*
 * Composes the error's message from domain and code, and writes its user-info as one JSON object.
 */
#include "Vitalune/Services/Network/NetworkServiceError.hpp"

#include <nlohmann/json.hpp>

#include <utility>

using Json = nlohmann::ordered_json;

// The base class is initialised first, so the message reads domain before it is moved from.
NetworkServiceError::NetworkServiceError(std::string domain, int code, UserInfo userInfo)
    : std::runtime_error(domain + " error " + std::to_string(code)), domain_(std::move(domain)),
      code_(code), userInfo_(std::move(userInfo)) {}

std::string NetworkServiceError::userInfoText() const {
    std::string text = "{";
    for (const auto& [key, value] : userInfo_) {
        if (text.size() > 1) text += ',';
        // Only the key is encoded; the value already is JSON text, and encoding it again would
        // quote it twice.
        text += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace) + ":" + value;
    }
    return text + "}";
}
