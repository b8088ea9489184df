/*
 * Builds a request's log line by appending to one string, with header values filtered through
 * isSecret().
 */
#include "Network/Request.hpp"

#include <ostream>

namespace Network {

namespace {
// A header whose value must stay out of the logs has to be named here; the others are printed as
// they are.
bool isSecret(std::string_view name) {
    return headerNamesEqual(name, "Authorization") || headerNamesEqual(name, "Proxy-Authorization");
}
} // namespace

std::string redactedDescription(const Request& request) {
    std::string text(rawValue(request.method));
    text += ' ';
    text += request.url.absoluteString();
    for (const auto& [name, value] : request.headers.fields) {
        text += ' ';
        text += name;
        text += ": ";
        text += isSecret(name) ? std::string("<redacted>") : value;
        text += ';';
    }
    text += " body " + std::to_string(request.body.size()) + " bytes";
    return text;
}

std::ostream& operator<<(std::ostream& out, const Request& request) {
    return out << redactedDescription(request);
}

} // namespace Network
