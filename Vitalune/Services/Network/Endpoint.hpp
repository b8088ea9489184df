#pragma once
// What the REST client reads of one server operation: the path below the base address, the
// method, the query items, the JSON body and whether the signed-in user's credentials go with it.

#include "Network/HTTPMethod.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <map>
#include <optional>
#include <string>

// Query items by name; an absent value is sent as the bare name, an empty one as "name=".
using QueryParameters = std::map<std::string, std::optional<std::string>>;

class Endpoint {
public:
    virtual ~Endpoint() = default;

    // Relative to the base address, no leading slash; ids in it are percent-encoded as one path
    // segment each.
    [[nodiscard]] virtual std::string path() const = 0;
    [[nodiscard]] virtual Network::HTTPMethod method() const = 0;
    // Nothing means no query part at all.
    [[nodiscard]] virtual std::optional<QueryParameters> queryParameters() const = 0;
    // Writes the JSON body into `json` and returns true; false when the request has no body.
    [[nodiscard]] virtual bool body(nlohmann::ordered_json& json) const = 0;
    // Whether the request carries "Authorization: Bearer <token>" when a token is stored.
    [[nodiscard]] virtual bool carriesCredentials() const = 0;
    // The longest reply body taken (bytes); a longer reply fails the request as too large.
    [[nodiscard]] virtual std::size_t maximumReplySize() const { return defaultMaximumReplySize; }

    // A profile or sign-in reply is a few kilobytes.
    static constexpr std::size_t defaultMaximumReplySize = 2 * 1024 * 1024;
};

// `id` percent-encoded as one path segment: RFC 3986 unreserved characters stay, every other
// byte ("/", "?", "#", "%", ...) is escaped, so an id can never change the rest of the path.
[[nodiscard]] std::string pathSegment(const std::string& id);
