#include "Network/NetworkError.hpp"

namespace Network {

NetworkError::NetworkError(const std::string& message, std::string url)
    : std::runtime_error(message + " (" + url + ")"), url_(std::move(url)) {}

} // namespace Network
