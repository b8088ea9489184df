#pragma once
// Response: what the server answered to one request: the status code, the address that answered,
// the header fields of the final reply and the body bytes. Any status is a response, 3xx, 4xx and
// 5xx included; only transport failures are errors.

#include "Foundation/Data.hpp"
#include "Foundation/URL.hpp"
#include "Network/HTTPHeaders.hpp"

#include <iosfwd>
#include <optional>

namespace Network {

struct Response {
    int statusCode = 0;
    // The address of the reply; redirects are never followed, so it is the request's address.
    std::optional<Foundation::URL> url;
    HTTPHeaders headers;
    Foundation::Data body;

    bool operator==(const Response&) const = default;
};

// Status, address and body size; never the body itself.
std::ostream& operator<<(std::ostream& out, const Response& response);

} // namespace Network
